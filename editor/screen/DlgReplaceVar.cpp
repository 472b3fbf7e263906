/*
 * Lets the user pick a search address, a replacement address and a count, then rewrites the
 * matching bindings of the active document or of the whole project. ChooseAddress and ChangeKind
 * edit the two addresses and enable the Replace button again; Replace stores the settings and
 * starts the run. ReplaceVarRun turns the count into single replacements, and a callback decides
 * where each one is applied. A run needs two addresses, and the dialog's own edits keep them in
 * step by kind: changing the kind converts both, while picking a search address of another kind
 * drops the replacement.
 */
#include "editor/screen/DlgReplaceVar.h"

#include <cassert>
#include <functional>
#include <string>

#include "editor/model/ProjectContext.h"
#include "editor/project/Project.h"
#include "editor/project/TreeNode.h"
#include "editor/screen/PicDoc.h"
#include "editor/screen/PicView.h"
#include "editor/screen/ScreenHost.h"
#include "editor/variables/PlcAddress.h"
#include "editor/variables/UnitVarRead.h"
#include "editor/variables/VarSheetHost.h"
#include "outside/addrpane/CAddrpaneCommon.h"
#include "outside/propsy/CProperty.h"
#include "outside/propsy/PageFields.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/gui/Prompt.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr const char* kSectionSoftware = "software";
constexpr const char* kKeyCount = "ReplaceObjNum";
constexpr const char* kSectionFind = "ReplaceSourceVar";
constexpr const char* kSectionReplace = "ReplaceTargetVar";
// What button 1001 shows while there is no replacement: three ideographic full stops.
constexpr const char* kNoAddressGbk = "\xA1\xA3\xA1\xA3\xA1\xA3";
constexpr unsigned kWholeAddress = 0xFFFF;

std::string OptionDatPath()
{
    return platform::JoinPath(platform::GetProgramDir(), "Option.dat");
}

// A remembered address keeps the number of field values a new part had;
// its object may have another number of fields.
void FitFieldsToObject(CUnitVar& var)
{
    const devopt::DeviceObjectEntry* object =
        FindDeviceObject(var.AddressTable(), var.m_addr.UnitType, var.m_addr.ObjectType);
    // An object that is not found, or one without fields, gives no size to fit to, so the
    // remembered values stay as they are.
    if (!object || object->fields.empty() || object->fields.size() == var.m_addr.SegValue.size())
        return;
    // Only the first value survives the resize: {40} becomes {40, 0} for an object with two
    // fields, and {40, 3} becomes {40} for one with a single field.
    const uint32_t first = var.m_addr.SegValue.empty() ? 0 : var.m_addr.SegValue.front();
    var.m_addr.SegValue.assign(object->fields.size(), 0);
    var.m_addr.SegValue.front() = first;
    var.SyncFieldLinks();
}

// The first object of the address's kind in its table, with its data type
// and one 0 per field; false when the table has none of that kind.
bool TakeFirstObjectOfKind(CUnitVar& var)
{
    PlcAddress& a = var.m_addr;
    return FindDeviceObjectDefaults(var.AddressTable(), a.UnitType, &a.ObjectType, &a.DataType, &a.SegValue);
}

} // namespace

// Resets the object and data type to those of the new kind. Kinds 1 and 2 also cut the field
// values to the first one, while kind 0 leaves their number alone.
void SetReplaceKind(CUnitVar& var, int kind)
{
    PlcAddress& a = var.m_addr;
    a.UnitType = static_cast<uint8_t>(kind);
    a.ObjectType = 0;
    a.IsOut = 1;
    // Station 0 is replaced by 1 before any table lookup; another station number is kept.
    if (a.StationNO == 0)
        a.StationNO = 1;
    switch (kind) {
    case 0:
        a.DataType = 1;
        a.ObjectType = 7;
        break;
    case 1:
    case 2:
        a.DataType = kind == 1 ? 4 : 16;
        if (a.SegValue.size() > 1)
            a.SegValue.resize(1);
        break;
    default: assert(!"unknown kind"); break;
    }
    // The fixed object numbers belong to one device family; elsewhere the
    // address takes the first object of its kind, as a new part does.
    if (!FindDeviceObject(var.AddressTable(), a.UnitType, a.ObjectType) && !TakeFirstObjectOfKind(var)) {
        // The second attempt asks for the same kind, so it can only succeed if IsOut changes which
        // table AddressTable() returns. When that fails too, IsOut goes back to 1.
        a.IsOut = 0;
        if (!TakeFirstObjectOfKind(var))
            a.IsOut = 1;
    }
    // Has to come last, since the steps above may have changed the number of field values.
    var.SyncFieldLinks();
}

void ReplaceVarRun(const CUnitVar& find, const CUnitVar& replace, int count,
                   const std::function<void(CUnit*, CUnit*)>& replaceOne)
{
    // The run counts on private copies, so the caller's two addresses still name the first
    // register afterwards.
    std::unique_ptr<CUnitVar> from = find.CreateSame();
    std::unique_ptr<CUnitVar> to = replace.CreateSame();
    from->CopyVarFrom(find);
    to->CopyVarFrom(replace);
    // The run counts in the first field value, so an address without one replaces nothing.
    if (from->m_addr.SegValue.empty() || to->m_addr.SegValue.empty())
        return;
    uint32_t& f = from->m_addr.SegValue.front();
    uint32_t& r = to->m_addr.SegValue.front();
    int step = 1;
    // Upwards a replacement could meet a register it has just written: then
    // the run is replaced from its last register down.
    if (f < r) {
        // Replacing 100 by 101 with a count of 3 runs 102 to 103, 101 to 102, 100 to 101. Counting
        // up instead, the part moved from 100 to 101 would be caught again by the next step and
        // end at 103.
        f += static_cast<uint32_t>(count - 1);
        r += static_cast<uint32_t>(count - 1);
        step = -1;
    }
    // Both values are unsigned, so adding the step of -1 wraps round and lowers them by one. Other
    // field values stay the same through the whole run.
    for (int i = 0; i < count; ++i, f += step, r += step)
        replaceOne(from.get(), to.get());
}

// Handles one register pair. ReplaceVarRun calls it once per step, so a pair is finished on all
// roots before the next begins, which the order of the run relies on. Roots that are null are
// skipped.
void ReplaceVarInProject(ProjectRoots& roots, CUnit* from, CUnit* to)
{
    CTreeNode* const order[] = {roots.publicNode.get(), roots.screen.get(),      roots.printScreen.get(),
                                roots.pickSave.get(),   roots.alarmScreen.get(), roots.sysScreen.get(),
                                roots.window.get(),     roots.sysWindow.get(),   roots.alarm.get(),
                                roots.print.get()};
    for (CTreeNode* root : order)
        if (root)
            root->ReplaceVar(from, to);
}

CDlgReplaceVar::CDlgReplaceVar(platform::res::DialogTemplate dialogTemplate, ScreenHost& host,
                               platform::gui::Window* parent)
    : Dialog(std::move(dialogTemplate), parent), m_host(host)
{
}

// Defined here because the header only declares CUnitVarRead, and the unique_ptr members need the
// full type to delete it.
CDlgReplaceVar::~CDlgReplaceVar() = default;

const ProjectContext& CDlgReplaceVar::Context() const
{
    CProject* project = m_host.Project();
    return project ? project->Context() : ProjectContext::None();
}

std::unique_ptr<CUnitVarRead> CDlgReplaceVar::MakeVar() const
{
    return std::make_unique<CUnitVarRead>(&Context());
}

bool CDlgReplaceVar::OnInitDialog()
{
    m_nCount = platform::IniFile(OptionDatPath()).GetInt(kSectionSoftware, kKeyCount, 1);
    SetItemInt(kIdCount, m_nCount);
    SetRadioIndex(kIdCurrentScreen, m_host.Options().replaceScope == 0 ? 0 : 1);

    // The entries are added in the order of the kinds 0, 1, 2, so that the combo index can be used
    // directly as UnitType, here and in RefreshCaptions.
    if (platform::gui::ComboBox* type = GetCombo(kIdType))
        for (int id : {kStrBit, kStrRegister, kStrRegisters})
            type->AddString(platform::res::ResString(id));
    for (auto [var, section] : {std::pair{&m_pFind, kSectionFind}, std::pair{&m_pReplace, kSectionReplace}}) {
        // An address that is already set is kept; only a missing one is loaded from its remembered
        // section.
        if (*var)
            continue;
        *var = MakeVar();
        (*var)->LoadDefaultAddress(section);
        FitFieldsToObject(**var);
    }
    RefreshCaptions();

    OnClick(kIdFind, [this] { ChooseAddress(true); });
    OnClick(kIdReplaceWith, [this] { ChooseAddress(false); });
    OnClick(kIdReplace, [this] { Replace(); });
    OnSelChange(kIdType, [this] {
        if (platform::gui::ComboBox* type = GetCombo(kIdType))
            ChangeKind(type->GetCurSel());
    });
    OnChange(kIdCount, [this] { EnableReplace(); });
    for (int id : {kIdCurrentScreen, kIdWholeProject})
        OnClick(id, [this] {
            // Both radio buttons share this handler, which reads the choice back from the group: 0
            // is the active screen, 1 the whole project.
            m_host.Options().replaceScope = GetRadioIndex(kIdCurrentScreen) == 0 ? 0 : 1;
            EnableReplace();
        });
    return true;
}

void CDlgReplaceVar::RefreshCaptions()
{
    if (m_pFind)
        SetItemText(kIdFind, platform::GbkToUtf8(m_pFind->GetAddressText()));
    if (m_pReplace)
        SetItemText(kIdReplaceWith, platform::GbkToUtf8(m_pReplace->GetAddressText()));
    if (platform::gui::ComboBox* type = GetCombo(kIdType); type && m_pFind)
        type->SetCurSel(m_pFind->m_addr.UnitType);
}

void CDlgReplaceVar::EnableReplace(bool enable)
{
    EnableItem(kIdReplace, enable);
}

void CDlgReplaceVar::ChooseAddress(bool find)
{
    // The sheet edits a temporary part, so leaving it without OK changes neither address.
    auto temp = MakeVar();
    if (find) {
        if (m_pFind)
            temp->CopyVarFrom(*m_pFind);
    } else {
        assert(m_pFind);
        if (m_pReplace)
            temp->CopyVarFrom(*m_pReplace);
        // The replacement has to be of the same kind as the search address. If the kinds differ,
        // the sheet starts from a copy of the search address.
        if (m_pFind && temp->m_addr.UnitType != m_pFind->m_addr.UnitType)
            temp->CopyVarFrom(*m_pFind);
    }

    const ProjectContext& project = Context();
    VarSheetHost sheetHost(project.panelPath, project.devices);
    CProperty sheet(platform::res::ResString(kStrObject), sheetHost, nullptr, 0);
    CAddrpaneCommon address(project.plugins.deviceIniPath, project.panelPath);
    address.AddItem(20, 10);
    address.AddStation(0);
    address.AddObject(0);
    // A register also gets a data type to choose, and a run of registers gets their number; a bit
    // gets neither.
    if (temp->m_addr.UnitType == 1)
        address.AddDataType(0);
    else if (temp->m_addr.UnitType == 2)
        address.AddRegNumber(0);
    address.SetVar(0, temp.get());
    address.ItemNoObjNO(0);
    sheet.AddPage(address);

    if (sheet.DoModal() == platform::gui::result::Ok) {
        std::unique_ptr<CUnitVarRead>& var = find ? m_pFind : m_pReplace;
        if (!var)
            var = MakeVar();
        // The old replacement no longer fits a search address of another kind. Dropping it makes
        // Replace return without doing anything until a new one is chosen.
        if (find && var->m_addr.UnitType != temp->m_addr.UnitType) {
            m_pReplace.reset();
            SetItemText(kIdReplaceWith, platform::GbkToUtf8(kNoAddressGbk));
        }
        if (find)
            EnableItem(kIdReplaceWith);
        var->CopyVarFrom(*temp);
        SetItemText(find ? kIdFind : kIdReplaceWith, platform::GbkToUtf8(var->GetAddressText()));
    }
    temp.reset();
    EnableReplace();
}

void CDlgReplaceVar::ChangeKind(int kind)
{
    // A combo without a choice gives a negative index and is ignored. Choosing the present kind
    // again must also change nothing, because SetReplaceKind would reset the chosen object.
    if (!m_pFind || kind < 0 || kind > 2 || kind == m_pFind->m_addr.UnitType)
        return;
    SetReplaceKind(*m_pFind, kind);
    if (m_pReplace)
        SetReplaceKind(*m_pReplace, kind);
    RefreshCaptions();
    EnableReplace();
}

void CDlgReplaceVar::Replace()
{
    if (!m_pFind || !m_pReplace)
        return;
    // A count outside the range is refused: the previous one stays and nothing is replaced.
    if (!propsy::ReadIntField(*this, kIdCount, kMinCount, kMaxCount, m_nCount))
        return;
    const int scope = GetRadioIndex(kIdCurrentScreen) == 0 ? 0 : 1;
    m_host.Options().replaceScope = scope;

    // The count and both addresses are saved before the checks below, so they are remembered even
    // when nothing gets replaced.
    const std::string path = OptionDatPath();
    platform::IniFile ini(path);
    ini.SetString(kSectionSoftware, kKeyCount, std::to_string(m_nCount));
    ini.Save(path);
    m_pFind->SaveDefaultAddress(kSectionFind);
    m_pReplace->SaveDefaultAddress(kSectionReplace);

    // Replacing an address by itself would change nothing, so the run is skipped and the button
    // stays enabled.
    if (m_pFind->IsSameAddress(*m_pReplace, kWholeAddress))
        return;

    if (scope == 0) {
        CPicView* view = m_host.GetActiveView();
        CPicDoc* doc = view ? view->GetDocument() : nullptr;
        // Without an active document the user gets a message, and the button stays enabled for
        // another try.
        if (!doc) {
            platform::gui::MessageBox(platform::res::ResString(kStrNoActiveScreen));
            return;
        }
        ReplaceVarRun(*m_pFind, *m_pReplace, m_nCount, [doc](CUnit* f, CUnit* r) { doc->ReplaceVar(f, r); });
    } else if (CProject* project = m_host.Project()) {
        ProjectRoots& roots = project->Roots();
        ReplaceVarRun(*m_pFind, *m_pReplace, m_nCount,
                      [&roots](CUnit* f, CUnit* r) { ReplaceVarInProject(roots, f, r); });
    }
    // The button stays disabled after a run until an address, the kind, the count or the scope is
    // touched, so a second click does not repeat the same replacement. For 100 to 101, a repeat
    // could move parts that had been on 101 all along.
    EnableReplace(false);
}

void RunReplaceVarDialog(ScreenHost& host, platform::gui::Window* parent)
{
    const auto* resources = platform::res::GetResourceModule().get();
    // Without the dialog's resource nothing opens and no message is shown.
    if (const auto tmpl = resources ? resources->Dialog(CDlgReplaceVar::kDialogId) : std::nullopt) {
        CDlgReplaceVar dialog(*tmpl, host, parent);
        dialog.DoModal();
    }
}
