#include "outside/subvarix/CSubvarixCommon.h"

#include <utility>

#include "outside/propsy/CProperty.h"
#include "outside/propsy/PageTemplate.h"
#include "platform/gui/Prompt.h"

namespace gui = platform::gui;

namespace {

platform::res::DialogTemplate SubvarixTemplate()
{
    propsy::TemplateBuilder b(CSubvarixCommon::kDialogId, "Sub Variable", 220, 130);
    b.List(CSubvarixCommon::kIdVars, 7, 7, 206, 90);
    b.Static(-1, "Address:", 7, 106, 35, 8).Edit(CSubvarixCommon::kIdAddress, 45, 104, 168, 12);
    return b.Template();
}

} // namespace

CSubvarixCommon::CSubvarixCommon(std::string deviceIniPath, std::string panelFolder)
    : PropertyPage(SubvarixTemplate()), m_deviceIniPath(std::move(deviceIniPath)),
      m_panelFolder(std::move(panelFolder))
{
}

CSubvarixCommon::~CSubvarixCommon() = default;

int CSubvarixCommon::AddUnit(CUnit* part)
{
    SheetHost* host = CProperty::HostOf(*this);
    if (!part || !host)
        return 0;
    std::vector<CUnit*> found;
    host->CollectVarParts(*part, found);
    int added = 0;
    for (CUnit* var : found)
        if (var) {
            Var entry;
            entry.unit = var;
            m_vars.push_back(std::move(entry));
            ++added;
        }
    return added;
}

bool CSubvarixCommon::OnInitDialog()
{
    gui::ListView* list = GetListView(kIdVars);
    if (!list)
        return true;
    list->InsertColumn(0, "Variable", 110);
    list->InsertColumn(1, "Address", 110);
    SheetHost& host = Host();
    for (size_t i = 0; i < m_vars.size(); ++i) {
        Var& var = m_vars[i];
        var.shown = var.edited = host.VarAddressText(*var.unit);
        list->InsertItem(static_cast<int>(i), host.VarName(*var.unit));
        list->SetItemText(static_cast<int>(i), 1, var.shown);
    }
    OnSelChange(kIdVars, [this] { ShowSelected(); });
    OnChange(kIdAddress, [this] { AddressTyped(); });
    if (!m_vars.empty())
        list->SetSelectedItem(0);
    ShowSelected();
    EnableItem(kIdAddress, !m_vars.empty() && host.EditsVarAddresses());
    return true;
}

bool CSubvarixCommon::OnApply()
{
    for (size_t i = 0; i < m_vars.size(); ++i) {
        Var& var = m_vars[i];
        if (var.edited == var.shown || !Host().EditsVarAddresses())
            continue;
        if (!Host().SetVarAddressText(*var.unit, var.edited, m_deviceIniPath, m_panelFolder)) {
            if (gui::ListView* list = GetListView(kIdVars))
                list->SetSelectedItem(static_cast<int>(i));
            ShowSelected();
            gui::MessageBox("The address \"" + var.edited + "\" is not valid.", {},
                            gui::prompt_style::Ok | gui::prompt_style::IconWarning);
            return false;
        }
        var.shown = var.edited;
    }
    return true;
}

SheetHost& CSubvarixCommon::Host() const
{
    SheetHost* host = CProperty::HostOf(*this);
    return host ? *host : SheetHost::None();
}

int CSubvarixCommon::Selected() const
{
    const gui::ListView* list = GetListView(kIdVars);
    const int index = list ? list->GetSelectedItem() : gui::kNoItem;
    return index >= 0 && index < static_cast<int>(m_vars.size()) ? index : gui::kNoItem;
}

void CSubvarixCommon::ShowSelected()
{
    const int index = Selected();
    if (gui::EditBox* edit = GetEdit(kIdAddress))
        edit->SetText(index == gui::kNoItem ? std::string() : m_vars[index].edited);
}

void CSubvarixCommon::AddressTyped()
{
    const int index = Selected();
    if (index == gui::kNoItem)
        return;
    m_vars[index].edited = GetItemText(kIdAddress);
    if (gui::ListView* list = GetListView(kIdVars))
        list->SetItemText(index, 1, m_vars[index].edited);
    SetModified();
}
