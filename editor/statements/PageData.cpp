#include "editor/statements/PageData.h"

#include <cstdint>

#include "common/ValueText.h"
#include "editor/statements/StatementSheet.h"
#include "editor/statements/UnitActData.h"

namespace {

constexpr int64_t kMaxStrLength = 0xFF;

// The numbers a value text may give for a numeric width in a format: a
// signed or an unsigned byte or word for Dec, the unsigned ones for Hex
// and Unsigned; every 32-bit number for DWORD (and for a width out of
// range, which the page does not offer).
struct WidthRange {
    int64_t min;
    int64_t max;
};

WidthRange RangeOf(int width, int format)
{
    const bool dec = OperandFormatOf(format) == OperandFormat::Dec;
    switch (width) {
    case CUnitActDataAssign::kByte: return dec ? WidthRange{-0x80, 0xFF} : WidthRange{0, 0xFF};
    case CUnitActDataAssign::kWord: return dec ? WidthRange{-0x8000, 0xFFFF} : WidthRange{0, 0xFFFF};
    default: return {INT32_MIN, UINT32_MAX};
    }
}

// Refuses a value text that gives a number the width cannot carry; a text
// without a number passes (it is written as 0). A Float text is checked
// only for the range of a float.
bool CheckValueText(platform::gui::PropertyPage& page, int editId, const std::string& text, int width, int format)
{
    const OperandFormat f = OperandFormatOf(format);
    const ValueTextResult r = ParseValueText(text, f);
    if (f == OperandFormat::Float)
        return r.status != ValueTextResult::OutOfRange || RefuseStatementValue(page, editId, StatementRangeText(2));
    const WidthRange range = RangeOf(width, format);
    if (r.status == ValueTextResult::NoDigits)
        return true;
    if (r.status == ValueTextResult::Ok && r.value >= range.min && r.value <= range.max)
        return true;
    return RefuseStatementValue(page, editId,
                                StatementRangeText(range.min, range.max, f == OperandFormat::Hex));
}

} // namespace

// ---- CPageData ------------------------------------------------------------------

CPageData::CPageData() : PropertyPage(StatementPageTemplate(kDialogId)) {}

bool CPageData::OnInitDialog()
{
    if (auto* list = GetCombo(kIdFormat)) {
        FillInitialList(*this, kIdFormat);
        list->SetCurSel(m_nFormat);
    }
    SetItemText(kIdValue, m_strValue);
    OnSelChange(kIdFormat, [this] { SetModified(true); });
    OnChange(kIdValue, [this] { SetModified(true); });
    return true;
}

bool CPageData::OnApply()
{
    auto* unit = dynamic_cast<CUnitActDataValue*>(SheetUnitOf(*this));
    if (!unit)
        return true;
    if (GetEdit(kIdValue)) {
        const int sel = GetCombo(kIdFormat) ? GetCombo(kIdFormat)->GetCurSel() : -1;
        m_nFormat = sel >= 0 ? sel : unit->m_nFormat;
        m_strValue = GetItemText(kIdValue);
    }
    int value = unit->m_nValue;
    if (!ScanTypedOperands(*this, {{m_strValue, m_nFormat, value, kIdValue}}))
        return false;
    unit->m_nFormat = m_nFormat;
    unit->m_nValue = value;
    InvalidateSheetUnit(*this);
    return true;
}

// ---- CPageAssign ----------------------------------------------------------------

CPageAssign::CPageAssign() : PropertyPage(StatementPageTemplate(kDialogId)) {}

void CPageAssign::EnableForWidth(int width)
{
    EnableItem(kIdStrLength, width == kStringWidth);
    for (int id : {kIdDec, kIdHex, kIdFloat, kIdUnsigned})
        EnableItem(id, width != kStringWidth);
}

bool CPageAssign::OnInitDialog()
{
    if (auto* list = GetCombo(kIdBitLength)) {
        FillInitialList(*this, kIdBitLength);
        list->SetCurSel(m_nBitLength);
    }
    SetItemText(kIdStrLength, std::to_string(m_nStrLength));
    SetRadioIndex(kIdDec, m_nFormat);
    SetItemText(kIdSource, m_strSource);
    SetItemText(kIdTarget, m_strTarget);
    EnableForWidth(m_nBitLength);
    OnSelChange(kIdBitLength, [this] { EnableForWidth(GetCombo(kIdBitLength)->GetCurSel()); });
    for (int id : {kIdStrLength, kIdSource, kIdTarget})
        OnChange(id, [this] { SetModified(true); });
    for (int id : {kIdDec, kIdHex, kIdFloat, kIdUnsigned})
        OnClick(id, [this] { SetModified(true); });
    return true;
}

bool CPageAssign::OnApply()
{
    auto* unit = dynamic_cast<CUnitActDataAssign*>(SheetUnitOf(*this));
    if (!unit)
        return true;
    int length = m_nStrLength;
    if (GetEdit(kIdSource)) {
        const int sel = GetCombo(kIdBitLength) ? GetCombo(kIdBitLength)->GetCurSel() : -1;
        m_nBitLength = sel >= 0 ? sel : unit->m_byBitLength;
        m_nFormat = GetRadioIndex(kIdDec);
        m_strSource = GetItemText(kIdSource);
        m_strTarget = GetItemText(kIdTarget);
        const ValueTextResult r = ParseValueText(GetItemText(kIdStrLength), OperandFormat::Dec);
        if (!r.ok() || r.value < 0 || r.value > kMaxStrLength)
            return RefuseStatementValue(*this, kIdStrLength, StatementRangeText(0, kMaxStrLength));
        length = static_cast<int>(r.value);
    }
    if (m_nBitLength != kStringWidth)
        for (auto [id, text] : {std::pair{kIdSource, &m_strSource}, std::pair{kIdTarget, &m_strTarget}})
            if (!CheckValueText(*this, id, *text, m_nBitLength, m_nFormat))
                return false;
    m_nStrLength = length;
    unit->m_nFormat = m_nFormat;
    unit->m_byBitLength = static_cast<uint8_t>(m_nBitLength);
    if (m_nBitLength == kStringWidth) {
        if (m_strSource.size() < static_cast<size_t>(m_nStrLength))
            m_nStrLength = static_cast<int>(m_strSource.size());
        else
            m_strSource.resize(static_cast<size_t>(m_nStrLength));
        SetItemText(kIdStrLength, std::to_string(m_nStrLength));
        SetItemText(kIdSource, m_strSource);
    }
    unit->m_byStrLength = static_cast<uint8_t>(m_nStrLength);
    unit->m_strTarget = m_strTarget;
    unit->m_strSource = m_strSource;
    return PropertyPage::OnApply();
}
