#include "editor/parts/PageTextData.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "editor/model/ProjectContext.h"
#include "editor/model/UnitSheetHost.h"
#include "editor/parts/PartPageTemplate.h"
#include "editor/parts/PositionPage.h"
#include "editor/parts/UnitText.h"
#include "outside/glyphtab/CGlyphtabCommonEx.h"
#include "outside/huetab/CHuetabCommon.h"
#include "outside/propsy/CProperty.h"
#include "platform/NumberText.h"
#include "platform/Text.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kModeIds[] = {CPageTextData::kIdDigital, CPageTextData::kIdText};
constexpr int kKindIds[] = {CPageTextData::kIdDec, CPageTextData::kIdHex, CPageTextData::kIdFloat,
                            CPageTextData::kIdUnsigned};
constexpr int kHAlignIds[] = {CPageTextData::kIdLeft, CPageTextData::kIdCenter, CPageTextData::kIdRight};
constexpr int kVAlignIds[] = {CPageTextData::kIdTop, CPageTextData::kIdMiddle, CPageTextData::kIdBottom};

// Captions of the colour page (string-table ids).
constexpr int kStringTransparentBack = 178; // "Transparent Back "
constexpr int kStringBackColor = 136;       // "Back Color"
constexpr int kStringForeColor = 134;       // "Fore Color"

template <size_t N>
void CheckOne(platform::gui::Dialog& d, const int (&ids)[N], int index)
{
    for (size_t i = 0; i < N; ++i)
        d.CheckButton(ids[i], static_cast<int>(i) == index ? 1 : 0);
}

// The index of the checked button, `fallback` when none is.
template <size_t N>
int CheckedIndex(const platform::gui::Dialog& d, const int (&ids)[N], int fallback)
{
    for (size_t i = 0; i < N; ++i)
        if (d.IsButtonChecked(ids[i]))
            return static_cast<int>(i);
    return fallback;
}

std::string NumberText(const CUnitText& unit)
{
    if (unit.m_nNumKind == CUnitText::kKindFloat)
        return platform::FormatNumber("%f", unit.m_dValue);
    if (unit.m_nNumKind == CUnitText::kKindUnsigned)
        return platform::FormatNumber("%u", static_cast<unsigned>(unit.m_nValue));
    return platform::FormatNumber("%d", unit.m_nValue);
}

// The first `length` bytes of a code-page text, without splitting a double-byte character.
std::string CutText(const std::string& text, size_t length)
{
    if (text.size() <= length)
        return text;
    size_t i = 0;
    while (i < length) {
        const size_t step = static_cast<unsigned char>(text[i]) >= 0x81 && i + 1 < text.size() ? 2 : 1;
        if (i + step > length)
            break;
        i += step;
    }
    return text.substr(0, i);
}

} // namespace

CPageTextData::CPageTextData() : PropertyPage(PartPageTemplate(kDialogId)) {}

void CPageTextData::FillFrom(CUnitText& unit)
{
    m_pUnit = &unit;
    m_nHAlign = unit.m_nHAlign;
    m_nVAlign = unit.m_nVAlign;
    m_nLength = unit.m_nLength;
    m_nDecimals = unit.m_nDecimals;
    m_nMode = unit.m_nMode;
    m_nNumKind = unit.m_nNumKind;
    m_bLeadingZeros = unit.m_bLeadingZeros != 0;
    m_bDefaultFont = unit.m_bDefaultFont != 0;
    if (unit.IsTextMode())
        m_strText = platform::GbkToUtf8(unit.m_strText);
    else
        m_strValue = NumberText(unit);
}

bool CPageTextData::OnInitDialog()
{
    const bool number = m_nMode != CUnitText::kModeText;
    CheckOne(*this, kModeIds, number ? 0 : 1);
    CheckOne(*this, kKindIds, m_nNumKind);
    CheckOne(*this, kHAlignIds, m_nHAlign);
    CheckOne(*this, kVAlignIds, m_nVAlign);
    SetItemText(kIdValue, m_strValue);
    SetItemInt(kIdBitLength, m_nLength);
    SetItemInt(kIdFloatLength, m_nDecimals);
    CheckButton(kIdLeadingZeros, m_bLeadingZeros ? 1 : 0);
    CheckButton(kIdDefaultFont, m_bDefaultFont ? 1 : 0);
    if (platform::gui::EditBox* text = GetEdit(kIdTextContent))
        text->SetLimitText(static_cast<int>(kMaxTextChars));
    SetItemText(kIdTextContent, m_strText);
    EnableForMode(number);

    OnClick(kIdDigital, [this] {
        EnableForMode(true);
        SetModified();
    });
    OnClick(kIdText, [this] {
        EnableForMode(false);
        SetModified();
    });
    for (int id : {kIdDec, kIdHex, kIdFloat, kIdUnsigned, kIdLeft, kIdCenter, kIdRight, kIdTop, kIdMiddle,
                   kIdBottom, kIdLeadingZeros, kIdDefaultFont})
        OnClick(id, [this] { SetModified(); });
    for (int id : {kIdValue, kIdBitLength, kIdFloatLength, kIdTextContent})
        OnChange(id, [this] { SetModified(); });
    return true;
}

// Number mode enables the format, the value, the float length and leading
// zeros; text mode the text content and the default-font flag. The bit
// length serves both.
void CPageTextData::EnableForMode(bool number)
{
    for (int id : kKindIds)
        EnableItem(id, number);
    EnableItem(kIdValue, number);
    EnableItem(kIdFloatLength, number);
    EnableItem(kIdLeadingZeros, number);
    EnableItem(kIdTextContent, !number);
    EnableItem(kIdDefaultFont, !number);
}

void CPageTextData::ReadControls()
{
    m_nMode = CheckedIndex(*this, kModeIds, m_nMode == CUnitText::kModeText ? 1 : 0) == 1 ? CUnitText::kModeText
                                                                                           : CUnitText::kModeNumber;
    m_nNumKind = CheckedIndex(*this, kKindIds, m_nNumKind);
    m_nHAlign = CheckedIndex(*this, kHAlignIds, m_nHAlign);
    m_nVAlign = CheckedIndex(*this, kVAlignIds, m_nVAlign);
    m_bDefaultFont = IsButtonChecked(kIdDefaultFont) != 0;
    m_bLeadingZeros = IsButtonChecked(kIdLeadingZeros) != 0;
    if (auto v = GetItemInt(kIdBitLength))
        m_nLength = static_cast<int>(std::clamp<long long>(*v, 0, 255));
    if (auto v = GetItemInt(kIdFloatLength))
        m_nDecimals = static_cast<int>(std::clamp<long long>(*v, 0, 255));
    m_strValue = GetItemText(kIdValue);
    m_strText = GetItemText(kIdTextContent);
}

void CPageTextData::WriteUnit(CUnitText& unit)
{
    unit.m_nMode = m_nMode;
    unit.m_nNumKind = m_nNumKind;
    unit.m_nHAlign = m_nHAlign;
    unit.m_nVAlign = m_nVAlign;
    unit.m_bDefaultFont = m_bDefaultFont ? 1 : 0;
    if (unit.IsTextMode()) {
        // The record counts the text with its NUL in 16 bits.
        const std::string text = CutText(platform::Utf8ToGbk(m_strText), 0xFFFE);
        if (unit.IsLinked()) {
            // A linked text shows as many characters as the bit length says.
            unit.m_nLength = m_nLength;
            unit.m_strText = CutText(text, static_cast<size_t>(m_nLength));
        } else {
            // The whole text is kept; its length goes into the one-byte field as far as it reaches.
            unit.m_nLength = static_cast<int>(std::min<size_t>(text.size(), 255));
            unit.m_strText = text;
        }
        return;
    }
    if (unit.m_nNumKind == CUnitText::kKindFloat) {
        unit.m_dValue = platform::ParseDouble(m_strValue.c_str());
    } else {
        // Read as a 32-bit long reads it: a number beyond stops at the nearest end.
        const long long typed = std::strtoll(m_strValue.c_str(), nullptr, 10);
        unit.m_nValue = static_cast<int32_t>(std::clamp<long long>(typed, INT32_MIN, INT32_MAX));
        m_strValue = std::to_string(unit.m_nValue);
        SetItemText(kIdValue, m_strValue);
    }
    unit.m_nLength = m_nLength;
    unit.m_nDecimals = m_nDecimals;
    unit.m_bLeadingZeros = m_bLeadingZeros ? 1 : 0;
}

bool CPageTextData::OnApply()
{
    if (!m_pUnit)
        return true;
    ReadControls();
    WriteUnit(*m_pUnit);
    if (m_pView)
        m_pView->InvalidateRect(UnitRect{0, 0, 0x7FFFFFFF, 0x7FFFFFFF});
    SetModified(false);
    return true;
}

int RunTextSheet(CUnitText& unit, UnitView* view)
{
    UnitSheetHost host(unit.Project().panelPath);
    CProperty sheet(unit.GetName(), host);
    sheet.m_pUnit = &unit;
    sheet.m_pView = view;

    CPageTextData display;
    display.FillFrom(unit);
    display.m_pView = view;
    sheet.AddPage(display);

    CGlyphtabCommonEx font;
    font.InitDlgText(&unit, 1);
    font.AddLogfont(&unit.m_logFont);
    font.AddTextEffect(&unit.m_style);
    sheet.AddPage(font);

    CHuetabCommon colors;
    sheet.AddPage(colors); // on its sheet first: the host names the panel folder
    colors.m_pView = view;
    colors.SetCheckBox(platform::res::ResString(kStringTransparentBack), -1, 1);
    colors.AppendCheck(&unit.m_bTransparent);
    colors.AddItem(platform::res::ResString(kStringBackColor), &unit.m_crBack);
    colors.AddItem(platform::res::ResString(kStringForeColor), &unit.m_crFore);
    colors.SetColorTable(GetAppFilePath("\\hmi.ini"));

    std::unique_ptr<CPlacardCommon> position = MakePositionPage(unit);
    sheet.AddPage(*position);

    return sheet.DoModal();
}

int CUnitText::ShowProperties(UnitView* view)
{
    if (GetTemplateType() >= 0 && CUnit::ShowProperties(view) == 1)
        return 1;
    RunTextSheet(*this, view);
    return 1;
}
