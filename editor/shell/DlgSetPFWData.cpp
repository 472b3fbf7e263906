/*
 * Edits the 16-bit values of one register range as text in grid cells. While the dialog runs, the
 * cells hold the only working copy: opening formats the range's values into them, a change of base
 * rewrites them in place, and OK parses them back. The stored base must match the text in the
 * cells, since both the rewrite and OK parse by it.
 */
#include "editor/shell/DlgSetPFWData.h"

#include <cstdio>
#include <vector>

#include "platform/gui/Prompt.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kColumns = 11; // the label column, then "+0" to "+9"

std::string Printf(const char* format, unsigned value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

void ShowPfwError(int textId, long long number)
{
    std::string text = platform::res::ResString(textId);
    // Only the first %d is filled; a text without one is shown as it stands.
    if (const size_t at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, std::to_string(number));
    platform::gui::MessageBox(text, {}, platform::gui::prompt_style::IconStop);
}

CDlgSetPFWData::CDlgSetPFWData(platform::res::DialogTemplate dialogTemplate, PfwRange& range,
                               platform::gui::Window* parent)
    : Dialog(std::move(dialogTemplate), parent), m_range(range)
{
}

std::optional<uint16_t> CDlgSetPFWData::ParseCell(const std::string& text, Base base)
{
    const unsigned radix = base == kHexadecimal ? 16 : 10;
    // Eight digits at most keep the sum within 32 bits, as FFFFFFFF just fits, so the range test
    // below sees the true value. Leading zeros pass: 0000FFFF reads as 65535.
    if (text.empty() || text.size() > 8)
        return std::nullopt;
    unsigned long value = 0;
    for (const char c : text) {
        unsigned digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (radix == 16 && c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (radix == 16 && c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            return std::nullopt;
        value = value * radix + digit;
    }
    if (value > 0xFFFF)
        return std::nullopt;
    return static_cast<uint16_t>(value);
}

std::string CDlgSetPFWData::FormatCell(uint16_t value, Base base)
{
    return Printf(base == kHexadecimal ? "%04X" : "%u", value);
}

bool CDlgSetPFWData::OnInitDialog()
{
    // FillGrid writes decimal text, so the base has to be decimal before it runs.
    m_base = kDecimal;
    SetRadioIndex(kRadioDec, 0);
    OnClick(kRadioDec, [this] { ShowBase(kDecimal); });
    OnClick(kRadioHex, [this] { ShowBase(kHexadecimal); });
    if (m_grid.SubclassDlgItem(kGrid, *this))
        FillGrid();
    return true;
}

void CDlgSetPFWData::FillGrid()
{
    // A range 256 to 275 covers decades 25 to 27 and so takes three value rows; 256 sits in row 1,
    // column 7, and that row is labelled PFW[000000250].
    const uint32_t firstDecade = m_range.first / 10;
    const int valueRows = static_cast<int>(m_range.last / 10 - firstDecade + 1);
    m_grid.SetColumnCount(kColumns);
    m_grid.SetRowCount(valueRows + 1);
    m_grid.SetFixedRowCount(1);
    m_grid.SetFixedColumnCount(1);
    m_grid.SetRowResize(false);
    for (int c = 1; c < kColumns; ++c)
        m_grid.SetItemText(0, c, "+" + std::to_string(c - 1));
    for (int r = 1; r <= valueRows; ++r)
        m_grid.SetItemText(r, 0, "PFW[" + Printf("%08u", firstDecade + static_cast<uint32_t>(r) - 1) + "0]");
    for (uint32_t n = m_range.first; n <= m_range.last; ++n) {
        // Registers beyond the stored values are shown as 0, so a short or empty vector still
        // fills the whole range.
        const size_t at = n - m_range.first;
        const uint16_t value = at < m_range.values.size() ? m_range.values[at] : 0;
        m_grid.SetItemText(RowOf(n, m_range.first), ColumnOf(n), FormatCell(value, kDecimal));
        m_grid.SetItemFormat(RowOf(n, m_range.first), ColumnOf(n), grid_format::Right);
    }
    m_grid.AutoSizeColumns();
}

// A cell that does not read in the shown base keeps its text, so that OK
// refuses it instead of storing a guess.
void CDlgSetPFWData::ShowBase(Base base)
{
    if (base == m_base)
        return;
    for (uint32_t n = m_range.first; n <= m_range.last; ++n) {
        const int row = RowOf(n, m_range.first), column = ColumnOf(n);
        if (const auto value = ParseCell(m_grid.GetItemText(row, column), m_base))
            m_grid.SetItemText(row, column, FormatCell(*value, base));
    }
    // Changed only after the loop, which has to parse the old text by the old base: decimal 10
    // becomes 000A.
    m_base = base;
    m_grid.AutoSizeColumns();
}

void CDlgSetPFWData::OnOK()
{
    // Collected apart from the range, so that a bad cell in the middle leaves the stored values
    // whole. On success there is one value per register, from first to last.
    std::vector<uint16_t> values;
    for (uint32_t n = m_range.first; n <= m_range.last; ++n) {
        const auto value = ParseCell(m_grid.GetItemText(RowOf(n, m_range.first), ColumnOf(n)), m_base);
        if (!value) {
            ShowPfwError(kStrBadValue, n);
            return;
        }
        values.push_back(*value);
    }
    m_range.values = std::move(values);
    EndDialog(platform::gui::result::Ok);
}
