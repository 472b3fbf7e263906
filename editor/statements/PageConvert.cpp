#include "editor/statements/PageConvert.h"

#include "common/ValueText.h"
#include "editor/statements/StatementSheet.h"
#include "editor/statements/UnitActConvert.h"

namespace {

// A group's text as the page shows it: 1 "%x", 2 "%f" of the bits, 0 and 3
// "%i"; another format none.
std::string GroupText(int value, int format)
{
    switch (format) {
    case 1: return FormatValueText(value, ValueConversion::Hex);
    case 2: return FormatValueText(value, ValueConversion::Float);
    case 0:
    case 3: return FormatValueText(value, ValueConversion::Integer);
    default: return {};
    }
}

// Reads a group's text into `value`: Hex with "0x" put before it, Float as
// the float's bits, Dec and Unsigned by "%i", another format not at all. No
// number keeps the value; false for a number beyond 32 bits.
bool ScanGroupText(const std::string& text, int format, int& value)
{
    ValueTextResult r;
    switch (format) {
    case 1: r = ParseValueText("0x" + text, ValueConversion::Hex); break;
    case 2: r = ParseValueText(text, ValueConversion::Float); break;
    case 0:
    case 3: r = ParseValueText(text, ValueConversion::Integer); break;
    default: return true;
    }
    if (r.status == ValueTextResult::OutOfRange)
        return false;
    if (r.ok())
        value = r.Bits();
    return true;
}

std::string GroupRangeText(int format)
{
    return format == 0 || format == 3 ? StatementRangeText(INT32_MIN, UINT32_MAX) : StatementRangeText(format);
}

} // namespace

CPageConvert::CPageConvert() : CPageConvert(kDialogId) {}

CPageConvert::CPageConvert(int dialogId) : PropertyPage(StatementPageTemplate(dialogId)) {}

void CPageConvert::FillFrom(const CUnitActConvert& unit)
{
    m_nSrcFormat = unit.m_nSrcFormat;
    m_nDstFormat = unit.m_nDstFormat;
    m_strSrcMax = GroupText(unit.m_nSrcMax, unit.m_nSrcFormat);
    m_strSrcMin = GroupText(unit.m_nSrcMin, unit.m_nSrcFormat);
    m_strValue = GroupText(unit.m_nValue, unit.m_nSrcFormat);
    m_strDstMax = GroupText(unit.m_nDstMax, unit.m_nDstFormat);
    m_strDstMin = GroupText(unit.m_nDstMin, unit.m_nDstFormat);
}

bool CPageConvert::OnInitDialog()
{
    for (auto [id, index] : {std::pair{kIdSrcFormat, m_nSrcFormat}, std::pair{kIdDstFormat, m_nDstFormat}}) {
        if (auto* list = GetCombo(id)) {
            FillInitialList(*this, id);
            list->SetCurSel(index);
        }
        OnSelChange(id, [this] { SetModified(true); });
    }
    for (auto [id, text] : {std::pair{kIdSrcMax, &m_strSrcMax}, std::pair{kIdSrcMin, &m_strSrcMin},
                            std::pair{kIdValue, &m_strValue}, std::pair{kIdDstMax, &m_strDstMax},
                            std::pair{kIdDstMin, &m_strDstMin}}) {
        SetItemText(id, *text);
        OnChange(id, [this] { SetModified(true); });
    }
    return true;
}

bool CPageConvert::ApplyConversion(CUnitActConvert& unit)
{
    if (GetEdit(kIdValue)) {
        m_nSrcFormat = GetCombo(kIdSrcFormat) ? GetCombo(kIdSrcFormat)->GetCurSel() : m_nSrcFormat;
        m_nDstFormat = GetCombo(kIdDstFormat) ? GetCombo(kIdDstFormat)->GetCurSel() : m_nDstFormat;
        m_strSrcMax = GetItemText(kIdSrcMax);
        m_strSrcMin = GetItemText(kIdSrcMin);
        m_strValue = GetItemText(kIdValue);
        m_strDstMax = GetItemText(kIdDstMax);
        m_strDstMin = GetItemText(kIdDstMin);
    }
    int srcMax = unit.m_nSrcMax, srcMin = unit.m_nSrcMin, value = unit.m_nValue;
    int dstMax = unit.m_nDstMax, dstMin = unit.m_nDstMin;
    struct Scan {
        const std::string& text;
        int format;
        int& value;
        int editId;
    };
    const Scan scans[] = {
        {m_strSrcMax, m_nSrcFormat, srcMax, kIdSrcMax}, {m_strSrcMin, m_nSrcFormat, srcMin, kIdSrcMin},
        {m_strValue, m_nSrcFormat, value, kIdValue},    {m_strDstMax, m_nDstFormat, dstMax, kIdDstMax},
        {m_strDstMin, m_nDstFormat, dstMin, kIdDstMin},
    };
    for (const Scan& s : scans)
        if (!ScanGroupText(s.text, s.format, s.value))
            return RefuseStatementValue(*this, s.editId, GroupRangeText(s.format));
    unit.m_nSrcFormat = m_nSrcFormat;
    unit.m_nSrcMax = srcMax;
    unit.m_nSrcMin = srcMin;
    unit.m_nValue = value;
    unit.m_nDstFormat = m_nDstFormat;
    unit.m_nDstMax = dstMax;
    unit.m_nDstMin = dstMin;
    return true;
}

bool CPageConvert::OnApply()
{
    auto* unit = dynamic_cast<CUnitActConvert*>(SheetUnitOf(*this));
    if (!unit)
        return true;
    if (!ApplyConversion(*unit))
        return false;
    InvalidateSheetUnit(*this);
    return true;
}

// ---- CPageConvertEx -------------------------------------------------------------

CPageConvertEx::CPageConvertEx() : CPageConvert(kDialogId) {}

bool CPageConvertEx::OnInitDialog()
{
    CPageConvert::OnInitDialog();
    SetItemText(kIdRatio, FormatValueText(m_nRatio, OperandFormat::Dec));
    OnChange(kIdRatio, [this] { SetModified(true); });
    return true;
}

bool CPageConvertEx::OnApply()
{
    auto* unit = dynamic_cast<CUnitActConvertEx*>(SheetUnitOf(*this));
    if (!unit)
        return true;
    if (GetEdit(kIdRatio)) {
        const std::string text = GetItemText(kIdRatio);
        const std::optional<int64_t> ratio = LeadingDecimal(text);
        const bool whole = ratio && ParseValueText(text, OperandFormat::Dec).ok()
                           && text.find_first_not_of(" \t+-0123456789") == std::string::npos;
        if (!whole || *ratio < CUnitActConvertEx::kRatioMin || *ratio > CUnitActConvertEx::kRatioMax)
            return RefuseStatementValue(*this, kIdRatio,
                                        StatementRangeText(CUnitActConvertEx::kRatioMin, CUnitActConvertEx::kRatioMax));
        m_nRatio = static_cast<int>(*ratio);
    }
    if (!ApplyConversion(*unit))
        return false;
    unit->m_nRatio = m_nRatio;
    InvalidateSheetUnit(*this);
    return true;
}
