/*
 * Lets the user edit an operator and two operands for compare, arithmetic and logic statements,
 * one page class for each. The pages share one course: OnInitDialog shows the members and hooks up
 * change marking, while OnApply finds the statement, reads the controls into members or locals,
 * checks both operands, writes the statement and has it redrawn. The statement is written only
 * after both operands pass, so a refusal never leaves it half changed. If the sheet's unit is of
 * another type, OnApply succeeds without doing anything.
 */
#include "editor/statements/PageOpte.h"

#include <cstdint>

#include "common/ValueText.h"
#include "editor/statements/StatementSheet.h"
#include "editor/statements/UnitActOpte.h"

namespace {

using platform::gui::PropertyPage;

// Fills the list `id` with its items, selects `index` and marks the page
// modified on every change of the selection.
void InitList(PropertyPage& page, int id, int index)
{
    // The items are filled in before the index is selected, and the change handler is registered
    // last, after the initial selection has been made.
    if (auto* list = page.GetCombo(id)) {
        FillInitialList(page, id);
        list->SetCurSel(index);
    }
    page.OnSelChange(id, [&page] { page.SetModified(true); });
}

// The handlers keep a reference to the page, not a copy, and are registered with that same page.
// The id list is used up before the call returns, so a temporary list is enough.
void MarkModifiedOnChange(PropertyPage& page, std::initializer_list<int> ids)
{
    for (int id : ids)
        page.OnChange(id, [&page] { page.SetModified(true); });
}

// The selection of the list `id`, or `current` when the page has no list
// or the list no selection.
int SelectionOr(const PropertyPage& page, int id, int current)
{
    // A missing list and a list without a selection both come out as -1 and so lead to the same
    // fallback. Index 0 is a real choice and is returned as such.
    auto* list = page.GetCombo(id);
    const int sel = list ? list->GetCurSel() : -1;
    return sel >= 0 ? sel : current;
}

} // namespace

// ---- CPageCompare ---------------------------------------------------------------

CPageCompare::CPageCompare() : PropertyPage(StatementPageTemplate(kDialogId)) {}

bool CPageCompare::OnInitDialog()
{
    InitList(*this, kIdKind, m_nOperator);
    InitList(*this, kIdFormat, m_nFormat);
    SetItemText(kIdLeft, m_strLeft);
    SetItemText(kIdRight, m_strRight);
    MarkModifiedOnChange(*this, {kIdLeft, kIdRight});
    return true;
}

bool CPageCompare::OnApply()
{
    auto* unit = dynamic_cast<CUnitActOpteCompare*>(SheetUnitOf(*this));
    if (!unit)
        return true;
    if (GetEdit(kIdLeft)) {
        // The fallback is the statement's present operator, not the member, so an empty selection
        // leaves the statement's choice in place. The format works the same way.
        m_nOperator = SelectionOr(*this, kIdKind, unit->m_byOperator);
        m_nFormat = SelectionOr(*this, kIdFormat, unit->m_nFormat);
        m_strLeft = GetItemText(kIdLeft);
        m_strRight = GetItemText(kIdRight);
    }
    // The operands start with the statement's values, which remain when a text holds no number.
    // Both texts go through the scan with the same format here.
    int left = unit->m_nValue, right = unit->m_nRight;
    if (!ScanTypedOperands(*this, {{m_strLeft, m_nFormat, left, kIdLeft}, {m_strRight, m_nFormat, right, kIdRight}}))
        return false;
    unit->m_byOperator = static_cast<uint8_t>(m_nOperator);
    unit->m_nFormat = m_nFormat;
    unit->m_nValue = left;
    unit->m_nRight = right;
    InvalidateSheetUnit(*this);
    return true;
}

// ---- CPageArith -----------------------------------------------------------------

CPageArith::CPageArith() : PropertyPage(StatementPageTemplate(kDialogId)) {}

bool CPageArith::OnInitDialog()
{
    InitList(*this, kIdKind, m_nOperator);
    InitList(*this, kIdLeftFormat, m_nLeftFormat);
    InitList(*this, kIdRightFormat, m_nRightFormat);
    SetItemText(kIdLeft, m_strLeft);
    SetItemText(kIdRight, m_strRight);
    MarkModifiedOnChange(*this, {kIdLeft, kIdRight});
    return true;
}

bool CPageArith::OnApply()
{
    auto* unit = dynamic_cast<CUnitActOpteGeneral*>(SheetUnitOf(*this));
    if (!unit)
        return true;
    if (GetEdit(kIdLeft)) {
        // Operator and formats are settled before the scan, because each text is read by the
        // format chosen beside it: left may be hexadecimal while right is a float.
        m_nOperator = SelectionOr(*this, kIdKind, unit->m_byOperator);
        m_nLeftFormat = SelectionOr(*this, kIdLeftFormat, unit->m_nLeftFormat);
        m_nRightFormat = SelectionOr(*this, kIdRightFormat, unit->m_nRightFormat);
        m_strLeft = GetItemText(kIdLeft);
        m_strRight = GetItemText(kIdRight);
    }
    // Each operand is paired with its own format and edit id, so that left and right can be read
    // differently and a refusal can be tied to the right edit.
    int left = unit->m_nValue, right = unit->m_nRight;
    if (!ScanTypedOperands(*this,
                      {{m_strLeft, m_nLeftFormat, left, kIdLeft}, {m_strRight, m_nRightFormat, right, kIdRight}}))
        return false;
    unit->m_byOperator = static_cast<uint8_t>(m_nOperator);
    unit->m_nLeftFormat = m_nLeftFormat;
    unit->m_nRightFormat = m_nRightFormat;
    unit->m_nValue = left;
    unit->m_nRight = right;
    InvalidateSheetUnit(*this);
    return true;
}

// ---- CPageLogic -----------------------------------------------------------------

CPageLogic::CPageLogic() : PropertyPage(StatementPageTemplate(kDialogId)) {}

bool CPageLogic::OnInitDialog()
{
    if (auto* list = GetCombo(kIdKind)) {
        FillInitialList(*this, kIdKind);
        list->SetCurSel(m_nOperator);
    }
    SetItemText(kIdLeft, std::to_string(m_nLeft));
    SetItemText(kIdRight, std::to_string(m_nRight));
    EnableItem(kIdRight, m_nOperator != kOperatorNot);
    // The handler asks the list for the operator, since m_nOperator is not updated until Apply.
    // Without a selection the fallback -1 differs from kOperatorNot, so the right edit stays
    // enabled.
    OnSelChange(kIdKind, [this] {
        EnableItem(kIdRight, SelectionOr(*this, kIdKind, -1) != kOperatorNot);
        SetModified(true);
    });
    MarkModifiedOnChange(*this, {kIdLeft, kIdRight});
    return true;
}

bool CPageLogic::OnApply()
{
    auto* unit = dynamic_cast<CUnitActOpteLogic*>(SheetUnitOf(*this));
    if (!unit)
        return true;
    // Starts with the members, which are used as they are when the page has no left edit. Parsed
    // numbers go here first, so a bad right text does not leave a new left value in m_nLeft.
    int values[2] = {m_nLeft, m_nRight};
    if (GetEdit(kIdLeft)) {
        m_nOperator = SelectionOr(*this, kIdKind, unit->m_byOperator);
        int i = 0;
        // Both texts are read whatever the operator is, so the right one has to be an integer
        // under Not as well.
        for (int id : {kIdLeft, kIdRight}) {
            const ValueTextResult r = ParseValueText(GetItemText(id), OperandFormat::Dec);
            if (!r.ok())
                return RefuseStatementValue(*this, id, StatementRangeText(INT32_MIN, INT32_MAX));
            values[i++] = r.Bits();
        }
    }
    m_nLeft = values[0];
    m_nRight = values[1];
    unit->m_byOperator = static_cast<uint8_t>(m_nOperator);
    // The statement gets only the truth value: -5 becomes 1 and 0 stays 0, while the members keep
    // the integers as typed.
    unit->m_nValue = m_nLeft != 0 ? 1 : 0;
    unit->m_nRight = m_nRight != 0 ? 1 : 0;
    InvalidateSheetUnit(*this);
    return true;
}
