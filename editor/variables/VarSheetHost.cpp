#include "editor/variables/VarSheetHost.h"

#include <utility>

#include "editor/model/VarEnvironment.h"
#include "editor/variables/UnitVar.h"
#include "editor/variables/UnitVarWrite.h"
#include "editor/variables/VarAddressText.h"
#include "platform/Text.h"

namespace {

template <class Fn>
void ForEachUnitBelow(CUnit& unit, Fn&& fn)
{
    for (UnitList* list : {&unit.m_attachList, &unit.m_memberList})
        for (auto& child : *list) {
            fn(*child);
            ForEachUnitBelow(*child, fn);
        }
}

} // namespace

void CollectVarParts(CUnit& container, std::vector<CUnit*>& out)
{
    ForEachUnitBelow(container, [&](CUnit& unit) {
        if (dynamic_cast<CUnitVar*>(&unit))
            out.push_back(&unit);
    });
}

VarSheetHost::VarSheetHost(std::string panelFolder, const VarEnvironment& env)
    : UnitSheetHost(std::move(panelFolder)), m_env(env)
{
}

void VarSheetHost::CollectVarParts(CUnit& container, std::vector<CUnit*>& out)
{
    ::CollectVarParts(container, out);
}

std::string VarSheetHost::VarName(const CUnit& var) const
{
    return var.m_strName.empty() ? var.GetName() : platform::GbkToUtf8(var.m_strName);
}

std::string VarSheetHost::VarAddressText(const CUnit& var) const
{
    const auto* v = dynamic_cast<const CUnitVar*>(&var);
    return v ? platform::GbkToUtf8(v->GetAddressText()) : std::string();
}

bool VarSheetHost::SetVarAddressText(CUnit& var, const std::string& text, const std::string&, const std::string&)
{
    auto* v = dynamic_cast<CUnitVar*>(&var);
    return v && SetVarAddressFromText(*v, text);
}

std::optional<SheetAddress> VarSheetHost::ReadAddress(const CUnitVar& var) const
{
    SheetAddress out;
    static_cast<PlcAddress&>(out) = var.m_addr;
    if (const auto* write = dynamic_cast<const CUnitVarWrite*>(&var))
        out.value = platform::GbkToUtf8(write->m_strValue);
    return out;
}

void VarSheetHost::WriteAddress(CUnitVar& var, const SheetAddress& in)
{
    var.m_addr = in;
    var.SyncFieldLinks();
    if (auto* write = dynamic_cast<CUnitVarWrite*>(&var))
        write->m_strValue = platform::Utf8ToGbk(in.value);
}

const devopt::DeviceObjectList* VarSheetHost::AddressTable(SheetTable table) const
{
    switch (table) {
    case SheetTable::Panel: return &m_env.PanelObjects();
    case SheetTable::Main: return &m_env.MainObjects();
    case SheetTable::Slave: return m_env.HasSlaveDevice() ? &m_env.SlaveObjects() : nullptr;
    }
    return nullptr;
}
