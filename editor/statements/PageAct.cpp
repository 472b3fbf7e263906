/*
 * Carries one value from a text edit into the statement of the page's sheet. ReadValue does the
 * parsing and range check without touching the controls or the statement, and OnApply acts on its
 * three outcomes.
 */
#include "editor/statements/PageAct.h"

#include <string>

#include "editor/statements/OperandFormat.h"
#include "editor/statements/StatementOpcode.h"
#include "editor/statements/StatementSheet.h"
#include "editor/statements/UnitAct.h"

CPageAct::CPageAct() : PropertyPage(StatementPageTemplate(kDialogId)) {}

void CPageAct::SetUnsignedWidth(int width)
{
    m_nMin = 0;
    // One byte gives 0..255 and two give 0..65535. Widths of 4 and more take the 32-bit maximum
    // directly, which also keeps the shift below 64 bits.
    m_nMax = width >= 4 ? int64_t{UINT32_MAX} : (int64_t{1} << (8 * width)) - 1;
}

bool CPageAct::ReadsHex(int typeId)
{
    return typeId == StatementType::Input || typeId == StatementType::DatalocationInput;
}

CPageAct::ReadResult CPageAct::ReadValue(int typeId, const std::string& text, int& value) const
{
    const bool hex = ReadsHex(typeId);
    const ValueTextResult r = ParseValueText(text, hex ? OperandFormat::Hex : OperandFormat::Dec);
    if (r.status == ValueTextResult::NoDigits) {
        if (hex)
            return ReadResult::Kept; // no hex digit: the value stays
        value = 0;                   // no decimal digit: 0
        return ReadResult::Stored;
    }
    // In hexadecimal r.value is the unsigned pattern, so "-1" is compared as 4294967295 and
    // refused by a one-byte field.
    if (r.status == ValueTextResult::OutOfRange || r.value < m_nMin || r.value > m_nMax)
        return ReadResult::Refused;
    value = r.Bits();
    return ReadResult::Stored;
}

bool CPageAct::OnInitDialog()
{
    SetItemText(kIdCaption, m_strCaption);
    SetItemText(kIdValue, m_strValue);
    OnChange(kIdValue, [this] { SetModified(true); });
    return true;
}

bool CPageAct::OnApply()
{
    auto* act = dynamic_cast<CUnitAct*>(SheetUnitOf(*this));
    if (!act)
        return true;
    // Without the edit control, the text the sheet builder supplied is parsed instead.
    if (GetEdit(kIdValue))
        m_strValue = GetItemText(kIdValue);
    // Starts from the statement's present value, as ReadValue leaves its output alone for Kept and
    // Refused.
    int value = act->m_nValue;
    switch (ReadValue(act->GetType(), m_strValue, value)) {
    case ReadResult::Refused:
        return RefuseStatementValue(*this, kIdValue, StatementRangeText(m_nMin, m_nMax, ReadsHex(act->GetType())));
    case ReadResult::Kept:
        break;
    case ReadResult::Stored:
        act->m_nValue = value;
        break;
    }
    if (Sheet())
        Sheet()->Invalidate();
    return true;
}
