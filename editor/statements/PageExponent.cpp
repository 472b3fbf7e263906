/*
 * Shows two operand texts with their number formats and, on Apply, turns them into the operand
 * values of the sheet's power or root statement. OnInitDialog copies the members into the
 * controls. OnApply copies the controls back into the members, scans both texts, and touches the
 * statement once both have passed.
 */
#include "editor/statements/PageExponent.h"

#include "editor/statements/StatementSheet.h"
#include "editor/statements/UnitActExponent.h"

CPageExponent::CPageExponent() : PropertyPage(StatementPageTemplate(kDialogId)) {}

bool CPageExponent::OnInitDialog()
{
    SetItemText(kIdX, m_strX);
    SetItemText(kIdY, m_strY);
    for (auto [id, index] : {std::pair{kIdFormatX, m_nFormatX}, std::pair{kIdFormatY, m_nFormatY}})
        if (auto* list = GetCombo(id)) {
            FillInitialList(*this, id);
            list->SetCurSel(index);
        }
    for (int id : {kIdX, kIdY})
        OnChange(id, [this] { SetModified(true); });
    for (int id : {kIdFormatX, kIdFormatY})
        OnSelChange(id, [this] { SetModified(true); });
    return true;
}

bool CPageExponent::OnApply()
{
    auto* act = dynamic_cast<CUnitActExponent*>(SheetUnitOf(*this));
    if (!act)
        return true;
    if (GetEdit(kIdX)) {
        m_strX = GetItemText(kIdX);
        m_strY = GetItemText(kIdY);
        m_nFormatX = GetCombo(kIdFormatX) ? GetCombo(kIdFormatX)->GetCurSel() : m_nFormatX;
        m_nFormatY = GetCombo(kIdFormatY) ? GetCombo(kIdFormatY)->GetCurSel() : m_nFormatY;
    }
    // Scanning starts from the statement's own values, so a text without a number leaves its
    // operand as it was. When Y is refused, an X already scanned is dropped with it.
    int x = act->m_nValue;
    int y = act->m_nValueY;
    if (!ScanOperandText(m_strX, m_nFormatX, x))
        return RefuseStatementValue(*this, kIdX, StatementRangeText(m_nFormatX));
    if (!ScanOperandText(m_strY, m_nFormatY, y))
        return RefuseStatementValue(*this, kIdY, StatementRangeText(m_nFormatY));
    act->m_nFormatX = m_nFormatX;
    act->m_nFormatY = m_nFormatY;
    act->m_nValue = x;
    act->m_nValueY = y;
    return true;
}
