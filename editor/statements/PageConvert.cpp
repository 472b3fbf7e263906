#include "editor/statements/PageConvert.h"

#include "common/ValueText.h"
#include "editor/statements/StatementSheet.h"
#include "editor/statements/UnitActConvert.h"

CPageConvert::CPageConvert() : CPageConvert(kDialogId) {}

CPageConvert::CPageConvert(int dialogId) : PropertyPage(StatementPageTemplate(dialogId)) {}

void CPageConvert::FillFrom(const CUnitActConvert& unit)
{
    m_nSrcFormat = unit.m_nSrcFormat;
    m_nDstFormat = unit.m_nDstFormat;
    m_strSrcMax = TypedOperandText(unit.m_nSrcMax, unit.m_nSrcFormat);
    m_strSrcMin = TypedOperandText(unit.m_nSrcMin, unit.m_nSrcFormat);
    m_strValue = TypedOperandText(unit.m_nValue, unit.m_nSrcFormat);
    m_strDstMax = TypedOperandText(unit.m_nDstMax, unit.m_nDstFormat);
    m_strDstMin = TypedOperandText(unit.m_nDstMin, unit.m_nDstFormat);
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
    if (!ScanTypedOperands(*this, {{m_strSrcMax, m_nSrcFormat, srcMax, kIdSrcMax},
                                   {m_strSrcMin, m_nSrcFormat, srcMin, kIdSrcMin},
                                   {m_strValue, m_nSrcFormat, value, kIdValue},
                                   {m_strDstMax, m_nDstFormat, dstMax, kIdDstMax},
                                   {m_strDstMin, m_nDstFormat, dstMin, kIdDstMin}}))
        return false;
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
