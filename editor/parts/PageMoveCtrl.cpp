// CPageMoveCtrl: the control page of the moving picture.
#include <memory>

#include "editor/model/ProjectContext.h"
#include "editor/parts/PageMoveAnimal.h"
#include "editor/parts/PartPageTemplate.h"
#include "editor/parts/UnitMoveAnimal.h"
#include "editor/variables/UnitVar.h"
#include "editor/variables/VarSheetHost.h"
#include "outside/addrpane/CAddrpaneCommon.h"
#include "outside/propsy/CNoApplySheet.h"

namespace {

// A new variable part of the tool that holds a signal's address, made for
// the part's project with the address its devices give a new part; none
// when no class serves the tool.
std::unique_ptr<CUnitVar> NewSignalVar(const CUnitMoveAnimal& unit)
{
    std::unique_ptr<CUnit> made = unit.CreateForTool(CUnitMoveAnimal::kVarTool);
    auto* var = dynamic_cast<CUnitVar*>(made.get());
    if (!var)
        return nullptr;
    var->BindProject(unit.m_pProject);
    return var->CreateSame();
}

} // namespace

CPageMoveCtrl::CPageMoveCtrl() : PropertyPage(PartPageTemplate(kDialogId)) {}

CPageMoveCtrl::~CPageMoveCtrl() = default;

void CPageMoveCtrl::FillFrom(CUnitMoveAnimal& unit)
{
    m_pUnit = &unit;
    m_bRepeat = unit.m_bRepeat;
    m_pPermitVar = NewSignalVar(unit);
    m_pResetVar = NewSignalVar(unit);
    auto take = [](const LinkRecord& link, CUnitVar* working, int& flag) {
        if (!link.var)
            return;
        flag = 1;
        if (auto* var = dynamic_cast<const CUnitVar*>(link.var); var && working)
            working->CopyVarFrom(*var);
    };
    take(unit.m_linkPermit, m_pPermitVar.get(), m_bPermitCtrl);
    take(unit.m_linkReset, m_pResetVar.get(), m_bResetCtrl);
}

bool CPageMoveCtrl::OnInitDialog()
{
    CheckButton(kIdRepeat, m_bRepeat ? 1 : 0);
    CheckButton(kIdPermitCtrl, m_bPermitCtrl ? 1 : 0);
    CheckButton(kIdResetCtrl, m_bResetCtrl ? 1 : 0);
    EnableItem(kIdPermitAddress, m_bPermitCtrl != 0 && m_pPermitVar);
    EnableItem(kIdResetAddress, m_bResetCtrl != 0 && m_pResetVar);
    if (m_pPermitVar)
        SetItemText(kIdPermitAddress, m_pPermitVar->GetAddressText());
    if (m_pResetVar)
        SetItemText(kIdResetAddress, m_pResetVar->GetAddressText());

    OnClick(kIdRepeat, [this] { SetModified(); });
    OnClick(kIdPermitCtrl, [this] { OnCtrl(kIdPermitCtrl, kIdPermitAddress, m_bPermitCtrl); });
    OnClick(kIdResetCtrl, [this] { OnCtrl(kIdResetCtrl, kIdResetAddress, m_bResetCtrl); });
    OnClick(kIdPermitAddress, [this] { OnAddress(kIdPermitAddress, "Enable", m_pPermitVar.get()); });
    OnClick(kIdResetAddress, [this] { OnAddress(kIdResetAddress, "Reset", m_pResetVar.get()); });
    return true;
}

void CPageMoveCtrl::OnCtrl(int checkId, int buttonId, int& flag)
{
    flag = IsButtonChecked(checkId) ? 1 : 0;
    const CUnitVar* working = buttonId == kIdPermitAddress ? m_pPermitVar.get() : m_pResetVar.get();
    EnableItem(buttonId, flag != 0 && working);
    SetModified();
}

// The address sheet works on the working variable; the part's own variable
// takes its address on OK or Apply of this page.
void CPageMoveCtrl::OnAddress(int buttonId, const std::string& caption, CUnitVar* var)
{
    if (!var || !m_pUnit)
        return;
    const ProjectContext& project = m_pUnit->Project();
    VarSheetHost host(project.panelPath, project.devices);
    CNoApplySheet sheet(caption, host, this, 0);
    CAddrpaneCommon address(project.plugins.deviceIniPath, project.panelPath);
    address.AddItem(20, 10);
    address.AddStation(0);
    address.AddObject(0);
    address.AddDataType(0);
    address.SetVar(0, var);
    sheet.AddPage(address);
    if (sheet.DoModal() != platform::gui::result::Ok)
        return;
    SetItemText(buttonId, var->GetAddressText());
    SetModified();
}

void CPageMoveCtrl::ApplySignal(CUnitMoveAnimal& unit, LinkRecord& link, bool ctrl, const CUnitVar* working)
{
    if (ctrl) {
        if (!link.var) {
            std::unique_ptr<CUnitVar> made = NewSignalVar(unit);
            if (!made)
                return;
            link.Clear();
            link.var = unit.AppendAttached(std::move(made));
        }
        if (auto* var = dynamic_cast<CUnitVar*>(link.var); var && working)
            var->CopyVarFrom(*working);
        return;
    }
    if (link.var) {
        // Only a variable of the part's own list is the part's to delete.
        std::unique_ptr<CUnit> removed = CUnit::TakeUnit(unit.m_attachList, link.var);
        link.var = nullptr;
    }
}

bool CPageMoveCtrl::OnApply()
{
    OnOK();
    if (!m_pUnit)
        return true;
    if (IsCreated()) {
        m_bRepeat = IsButtonChecked(kIdRepeat) ? 1 : 0;
        m_bPermitCtrl = IsButtonChecked(kIdPermitCtrl) ? 1 : 0;
        m_bResetCtrl = IsButtonChecked(kIdResetCtrl) ? 1 : 0;
    }
    m_pUnit->m_bRepeat = m_bRepeat;
    ApplySignal(*m_pUnit, m_pUnit->m_linkPermit, m_bPermitCtrl != 0, m_pPermitVar.get());
    ApplySignal(*m_pUnit, m_pUnit->m_linkReset, m_bResetCtrl != 0, m_pResetVar.get());
    return true;
}
