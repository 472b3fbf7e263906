#include "editor/shell/WindowTriggers.h"

#include <vector>

#include "common/records/AddressBlock.h"
#include "editor/project/TreeNode.h"
#include "editor/statements/UnitAct.h"
#include "editor/variables/UnitVar.h"

namespace {

int IdOf(const CTreeNode& leaf)
{
    return leaf.m_pPic ? leaf.m_pPic->m_nId : CPic::kUnassignedId;
}

// The statement that opens the window: the trigger's first member.
CUnitAct* Opener(CUnit& trigger)
{
    return trigger.m_memberList.empty() ? nullptr : dynamic_cast<CUnitAct*>(trigger.m_memberList.front().get());
}

CUnit* LastMember(CUnit* part)
{
    return part && !part->m_memberList.empty() ? part->m_memberList.back().get() : nullptr;
}

} // namespace

const CTreeNode* FindLastWindowOfRun(const CTreeNode& folder, int firstId)
{
    const auto& leaves = folder.m_children;
    if (leaves.empty() || IdOf(*leaves.front()) > firstId)
        return nullptr;
    size_t last = 0;
    while (last + 1 < leaves.size() && IdOf(*leaves[last + 1]) == IdOf(*leaves[last]) + 1)
        ++last;
    return leaves[last].get();
}

CUnit* FindWindowTrigger(const CPic& screen, int windowId)
{
    for (const auto& part : screen.m_units) {
        if (part->m_memberList.empty())
            continue;
        // The window a member opens is the last one it collects: its
        // children's come first.
        std::vector<uint16_t> ids;
        part->m_memberList.front()->CollectCalledWindows(ids);
        if (!ids.empty() && ids.back() == windowId)
            return part.get();
    }
    return nullptr;
}

CUnitAct* TriggerPopPart(CUnit& trigger)
{
    return trigger.m_attachList.empty() ? nullptr : dynamic_cast<CUnitAct*>(trigger.m_attachList.front().get());
}

CUnitVar* TriggerAddress(CUnit& trigger)
{
    CUnitAct* pop = TriggerPopPart(trigger);
    if (!pop)
        return nullptr;
    for (const auto& attached : pop->m_attachList)
        if (auto* address = dynamic_cast<CUnitVar*>(attached.get()))
            return address;
    return nullptr;
}

bool IsTrigger(CUnit& part)
{
    return Opener(part) && TriggerAddress(part);
}

TriggerRegister ReadRegister(const PlcAddress& a)
{
    TriggerRegister r;
    r.device = a.IsOut != 0;
    r.object = a.ObjectType;
    r.field1 = a.SegValue.empty() ? 0 : static_cast<uint16_t>(a.SegValue[0]);
    r.field2 = a.SegValue.size() >= 2 ? static_cast<uint16_t>(a.SegValue[1]) : TriggerRegister::kNoField;
    r.station = a.StationNO;
    return r;
}

void WriteRegister(CUnitVar& address, const TriggerRegister& value)
{
    PlcAddress& a = address.m_addr;
    a.IsOut = value.device ? 1 : 0;
    if (value.device)
        a.ComNO = kComMain;
    a.UnitType = kUnitBit;
    a.DataType = kDataBit;
    a.ObjectType = static_cast<uint8_t>(value.object);
    a.StationNO = value.station;
    a.SegValue = {value.field1};
    if (value.field2 != TriggerRegister::kNoField)
        a.SegValue.push_back(value.field2);
    address.SyncFieldLinks();
}

bool SetTriggerTarget(CUnit& trigger, int windowId)
{
    CUnitAct* opener = Opener(trigger);
    if (!opener)
        return false;
    opener->m_nValue = windowId;
    return true;
}

void AimTrigger(CUnit& trigger, int windowId, int popPeriod, const TriggerRegister& reg)
{
    SetTriggerTarget(trigger, windowId);
    if (CUnitAct* pop = TriggerPopPart(trigger))
        pop->m_nValue = popPeriod;
    if (CUnitVar* address = TriggerAddress(trigger))
        WriteRegister(*address, reg);
}

void CentreWindowOf(CUnit& trigger, TriggerSize panel, TriggerSize window)
{
    trigger.CommitRect();
    trigger.Move(nullptr, trigger.m_rcCommit.x, trigger.m_rcCommit.y, (panel.width - window.width) / 2,
                 (panel.height - window.height) / 2);
    trigger.CommitRect();
}

bool IsQbSeriesPanel(const std::string& panelFolder)
{
    for (const char* mark : {"Qb", "QB", "qb"})
        if (panelFolder.find(mark) != std::string::npos)
            return true;
    return false;
}

bool SetWindowIdMember(CPic& window, int windowId, bool qbSeries)
{
    CUnit* part = window.m_units.empty() ? nullptr : window.m_units.back().get();
    if (qbSeries)
        part = part && !part->m_memberList.empty() ? part->m_memberList.front().get() : nullptr;
    auto* carrier = dynamic_cast<CUnitAct*>(LastMember(part));
    if (!carrier)
        return false;
    carrier->m_nValue = windowId;
    return true;
}
