/*
 * Edits three numbers that share one display format, two of them limits that can be switched on
 * and off. OnInitDialog writes them as texts in that format; OnApply reads the texts back in the
 * format then chosen, and touches the statement only after all three have scanned.
 */
#include "editor/statements/PageRange.h"

#include "common/ValueText.h"
#include "editor/statements/StatementSheet.h"
#include "editor/statements/UnitActRange.h"

CPageRange::CPageRange() : PropertyPage(StatementPageTemplate(kDialogId)) {}

bool CPageRange::OnInitDialog()
{
    const OperandFormat format = OperandFormatOf(m_nFormat);
    SetItemText(kIdValue, FormatValueText(m_nValue, format));
    SetItemText(kIdMax, FormatValueText(m_nMax, format));
    SetItemText(kIdMin, FormatValueText(m_nMin, format));
    SetRadioIndex(kIdDec, m_nFormat);
    for (auto [check, edit, on] : {std::tuple{kIdCheckMax, kIdMax, m_bCheckMax}, std::tuple{kIdCheckMin, kIdMin, m_bCheckMin}}) {
        CheckButton(check, on ? 1 : 0);
        EnableItem(edit, on != 0);
        // A click flips the edit's state instead of reading the box; the two agree because both
        // start from the same flag.
        OnClick(check, [this, id = edit] {
            EnableItem(id, !GetEdit(id)->IsEnabled());
            SetModified(true);
        });
    }
    for (int id : {kIdValue, kIdMax, kIdMin})
        OnChange(id, [this] { SetModified(true); });
    for (int id : {kIdDec, kIdHex, kIdFloat, kIdUnsigned})
        OnClick(id, [this] { SetModified(true); });
    return true;
}

bool CPageRange::OnApply()
{
    auto* unit = dynamic_cast<CUnitActRange*>(SheetUnitOf(*this));
    if (!unit)
        return true;
    std::string value, max, min;
    if (GetEdit(kIdValue)) {
        m_nFormat = GetRadioIndex(kIdDec);
        m_bCheckMax = IsButtonChecked(kIdCheckMax) ? 1 : 0;
        m_bCheckMin = IsButtonChecked(kIdCheckMin) ? 1 : 0;
        value = GetItemText(kIdValue);
        max = GetItemText(kIdMax);
        min = GetItemText(kIdMin);
    }
    // Each local starts with the present value, so a text without a number leaves it alone, as do
    // the empty texts of a page with no edits.
    int v = m_nValue, hi = m_nMax, lo = m_nMin;
    // With no button checked, m_nFormat is -1: the texts are scanned as decimal and the statement
    // still gets the -1.
    const int scanFormat = m_nFormat >= 0 && m_nFormat <= 3 ? m_nFormat : 0; // "%d" for any other
    for (auto [text, field, id] : {std::tuple{&value, &v, kIdValue}, std::tuple{&max, &hi, kIdMax},
                                   std::tuple{&min, &lo, kIdMin}})
        if (!ScanOperandText(*text, scanFormat, *field))
            return RefuseStatementValue(*this, id, StatementRangeText(scanFormat));
    m_nValue = v;
    m_nMax = hi;
    m_nMin = lo;
    unit->m_nValue = m_nValue;
    unit->m_nFormat = m_nFormat;
    unit->m_bCheckMax = m_bCheckMax;
    unit->m_nMax = m_nMax;
    unit->m_bCheckMin = m_bCheckMin;
    unit->m_nMin = m_nMin;
    InvalidateSheetUnit(*this);
    return true;
}
