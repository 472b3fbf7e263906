/*
 * Edits statements that name a window by number: one page pairs the number with a list choice, the
 * other with an action and a mode. Both show their members in OnInitDialog and in OnApply read the
 * window number first, so a refused number returns before the statement is touched.
 */
#include "editor/statements/PageWindow.h"

#include <string>

#include "editor/statements/StatementSheet.h"
#include "editor/statements/UnitActWindow.h"

namespace {

using platform::gui::PropertyPage;

constexpr int64_t kMaxWindowId = 0xFFFF; // the records carry the id as a u16

} // namespace

// ---- CPageCall ------------------------------------------------------------------

CPageCall::CPageCall() : PropertyPage(StatementPageTemplate(kDialogId)) {}

bool CPageCall::OnInitDialog()
{
    SetItemText(kIdWindow, std::to_string(m_nWindowId));
    if (auto* list = GetCombo(kIdPop)) {
        FillInitialList(*this, kIdPop);
        list->SetCurSel(m_nPop);
    }
    // The choice goes into m_nPop as it is made, so OnApply reads only the window number from the
    // controls.
    OnSelChange(kIdPop, [this] {
        if (auto* list = GetCombo(kIdPop))
            m_nPop = list->GetCurSel();
        SetModified(true);
    });
    MarkModifiedOn(*this, {}, {kIdWindow});
    return true;
}

bool CPageCall::OnApply()
{
    auto* unit = dynamic_cast<CUnitActCall*>(SheetUnitOf(*this));
    if (!unit)
        return true;
    if (GetEdit(kIdWindow) && !ReadStatementUnsigned(*this, kIdWindow, kMaxWindowId, m_nWindowId))
        return false;
    PropertyPage::OnApply();
    unit->m_nValue = m_nWindowId;
    unit->m_nPop = m_nPop;
    return true;
}

// ---- CPageWindow ----------------------------------------------------------------

CPageWindow::CPageWindow() : PropertyPage(StatementPageTemplate(kDialogId)) {}

void CPageWindow::EnableModes()
{
    auto* list = GetCombo(kIdAct);
    // The three mode buttons can be used only while the open action is selected; with no list they
    // are disabled as well.
    const bool open = list && list->GetCurSel() == CUnitActWnd::kOpen;
    for (int id : {kIdHide, kIdShow, kIdIndependence})
        EnableItem(id, open);
}

bool CPageWindow::OnInitDialog()
{
    SetItemText(kIdWindow, std::to_string(m_nWindowId));
    if (auto* list = GetCombo(kIdAct)) {
        FillInitialList(*this, kIdAct);
        list->SetCurSel(m_nAct);
    }
    SetRadioIndex(kIdHide, m_nMode);
    // This reads the list's selection, so it has to run after SetCurSel; later changes reach it
    // through the handler below.
    EnableModes();
    OnSelChange(kIdAct, [this] {
        EnableModes();
        SetModified(true);
    });
    MarkModifiedOn(*this, {kIdHide, kIdShow, kIdIndependence}, {kIdWindow});
    return true;
}

bool CPageWindow::OnApply()
{
    auto* unit = dynamic_cast<CUnitActWnd*>(SheetUnitOf(*this));
    if (!unit)
        return true;
    if (GetEdit(kIdWindow)) {
        if (!ReadStatementUnsigned(*this, kIdWindow, kMaxWindowId, m_nWindowId))
            return false;
        if (auto* list = GetCombo(kIdAct))
            m_nAct = list->GetCurSel();
        // The mode is read and stored whatever the action is, even while its buttons are disabled.
        m_nMode = GetRadioIndex(kIdHide);
    }
    PropertyPage::OnApply();
    unit->m_nValue = m_nWindowId;
    unit->m_byAct = static_cast<uint8_t>(m_nAct);
    unit->m_byMode = static_cast<uint8_t>(m_nMode);
    InvalidateSheetUnit(*this);
    return true;
}
