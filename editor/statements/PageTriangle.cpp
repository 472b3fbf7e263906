/*
 * Edits trigonometric calculations, with one page for an operand kept as text in a choice of
 * formats and one for a plain float operand. Both pages store the operand in the statement as a
 * 32-bit int, a float as its bits. A refused operand returns before the first write to the
 * statement, and a successful apply repaints it.
 */
#include "editor/statements/PageTriangle.h"

#include <bit>
#include <charconv>
#include <optional>
#include <string_view>

#include "editor/statements/StatementSheet.h"
#include "editor/statements/UnitActTriangle.h"

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The float of a text that is a number and nothing else (blanks around it
// allowed); none otherwise.
std::optional<float> WholeFloat(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') {
        // from_chars takes no leading plus, so it is removed here. The check after it refuses
        // "+-3", which would otherwise be read as -3.
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-')
            return std::nullopt;
    }
    float v = 0.0f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The end test refuses a number with a tail: "1.5x" stops at the x. A number too large for a
    // float, such as 1e50, comes back as an error code and is refused too.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return v;
}

// The float as the framework shows one: "%.6g".
std::string FloatText(float v)
{
    // to_chars writes no terminating zero, so the string is built from the written range. Six
    // digits with sign and exponent, as in -1.23457e-38, fit the buffer easily.
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(v),
                                         std::chars_format::general, 6);
    return std::string(buffer, end);
}

void MarkModifiedOnClick(platform::gui::PropertyPage& page, std::initializer_list<int> ids)
{
    for (int id : ids)
        page.OnClick(id, [&page] { page.SetModified(true); });
}

} // namespace

// ---- CPageTriangle --------------------------------------------------------------

CPageTriangle::CPageTriangle() : PropertyPage(StatementPageTemplate(kDialogId)) {}

bool CPageTriangle::OnInitDialog()
{
    SetRadioIndex(kIdSin, m_nFunction);
    SetRadioIndex(kIdDec, m_nFormat);
    SetRadioIndex(kIdAngle, m_nUnit);
    SetItemText(kIdOperand, m_strOperand);
    MarkModifiedOnClick(*this, {kIdSin, kIdCos, kIdTan, kIdCtan, kIdDec, kIdHex, kIdFloat, kIdUnsigned, kIdAngle,
                                kIdArc});
    OnChange(kIdOperand, [this] { SetModified(true); });
    return true;
}

bool CPageTriangle::OnApply()
{
    auto* act = dynamic_cast<CUnitActTriangle*>(SheetUnitOf(*this));
    if (!act)
        return true;
    if (GetEdit(kIdOperand)) {
        m_nFunction = GetRadioIndex(kIdSin);
        m_nFormat = GetRadioIndex(kIdDec);
        m_nUnit = GetRadioIndex(kIdAngle);
        m_strOperand = GetItemText(kIdOperand);
    }
    // The statement's present value is the start, so an operand text without a number leaves it as
    // it is.
    int value = act->m_nValue;
    if (!ScanOperandText(m_strOperand, m_nFormat, value))
        return RefuseStatementValue(*this, kIdOperand, StatementRangeText(m_nFormat));
    act->m_nFormat = m_nFormat;
    act->m_byFunction = static_cast<uint8_t>(m_nFunction);
    act->m_nValue = value;
    act->m_byUnit = static_cast<uint8_t>(m_nUnit);
    InvalidateSheetUnit(*this);
    return true;
}

// ---- CPageATriangle -------------------------------------------------------------

CPageATriangle::CPageATriangle() : PropertyPage(StatementPageTemplate(kDialogId)) {}

bool CPageATriangle::OnInitDialog()
{
    SetRadioIndex(kIdArcSin, m_nFunction);
    SetRadioIndex(kIdAngle, m_nUnit);
    SetItemText(kIdOperand, FloatText(m_fOperand));
    MarkModifiedOnClick(*this, {kIdArcSin, kIdArcCos, kIdArcTan, kIdArcCtan, kIdAngle, kIdRadian});
    OnChange(kIdOperand, [this] { SetModified(true); });
    return true;
}

bool CPageATriangle::OnApply()
{
    auto* act = dynamic_cast<CUnitActATriangle*>(SheetUnitOf(*this));
    if (!act)
        return true;
    if (GetEdit(kIdOperand)) {
        // The operand is read before any member is assigned, so a refusal leaves the page's
        // function, unit and float unchanged.
        const std::optional<float> operand = WholeFloat(GetItemText(kIdOperand));
        if (!operand)
            return RefuseStatementValue(*this, kIdOperand, StatementRangeText(2));
        m_fOperand = *operand;
        m_nFunction = GetRadioIndex(kIdArcSin);
        m_nUnit = GetRadioIndex(kIdAngle);
    }
    act->m_byFunction = static_cast<uint8_t>(m_nFunction);
    act->m_byUnit = static_cast<uint8_t>(m_nUnit);
    // The float's bit pattern is stored, not its rounded value: 1.0 becomes 1065353216
    // (0x3F800000).
    act->m_nValue = std::bit_cast<int>(m_fOperand);
    InvalidateSheetUnit(*this);
    return true;
}
