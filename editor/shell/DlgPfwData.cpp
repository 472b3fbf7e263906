/*
 * Edits a list of register ranges through a list box and two edit fields. Row n of the box stands
 * for m_ranges[n], and add, modify and delete change both sides together to keep it so. Typed
 * numbers stay long long until Refused has passed them through CheckRange; only then are they
 * narrowed to the 32-bit fields of a range. Changing a range carries over the values of the
 * registers that the old and new ranges share.
 */
#include "editor/shell/DlgPfwData.h"

#include <algorithm>

#include "editor/shell/DlgSetPFWData.h"
#include "platform/gui/Prompt.h"

namespace ps = platform::gui::prompt_style;

namespace {

// No is the default button, so pressing Enter at once changes nothing.
bool AskYes(int textId)
{
    return platform::gui::MessageBoxById(textId, {}, ps::YesNo | ps::IconWarning | ps::DefaultButton2)
           == platform::gui::result::Yes;
}

} // namespace

std::string PfwRangeLine(const PfwRange& range)
{
    return "PFW[" + std::to_string(range.first) + "] - PFW[" + std::to_string(range.last) + "]";
}

CDlgPfwData::CDlgPfwData(platform::res::DialogTemplate dialogTemplate, PfwRangeList& ranges, uint32_t pfwWords,
                         std::optional<platform::res::DialogTemplate> gridTemplate, platform::gui::Window* parent)
    : Dialog(std::move(dialogTemplate), parent), m_ranges(ranges), m_pfwWords(pfwWords),
      m_gridTemplate(std::move(gridTemplate))
{
}

bool CDlgPfwData::OnInitDialog()
{
    platform::gui::ListBox* list = GetList(kRangeList);
    for (const PfwRange& range : m_ranges)
        list->AddString(PfwRangeLine(range));
    // With no range there is nothing to modify or delete; OnRangeSelected enables the buttons
    // again once a row is selected.
    if (m_ranges.empty()) {
        EnableItem(kModifyButton, false);
        EnableItem(kDeleteButton, false);
    }
    OnSelChange(kRangeList, [this] { OnRangeSelected(); });
    On(kRangeList, platform::gui::Notify::DoubleClick, [this] { OnOpenGrid(); });
    OnClick(kAddButton, [this] { OnAdd(); });
    OnClick(kModifyButton, [this] { OnModify(); });
    OnClick(kDeleteButton, [this] { OnDelete(); });
    return true;
}

// Returns the text id of the first rule broken, or 0 for a usable range. The 64-bit arguments let
// negative or oversized input be compared before any narrowing. `skip` is the index of the range
// being modified, which may overlap its old self; -1 matches none.
int CDlgPfwData::CheckRange(const PfwRangeList& ranges, long long first, long long last, uint32_t pfwWords, int skip)
{
    if (first < kFirstFreeRegister)
        return kStrStartTooLow;
    if (last < first)
        return kStrStartAfterEnd;
    // Registers count from 0: with 1000 words, 999 is the last one accepted.
    if (last >= pfwWords)
        return kStrPastPfwSize;
    for (size_t i = 0; i < ranges.size(); ++i)
        if (static_cast<int>(i) != skip && first <= ranges[i].last && last >= ranges[i].first)
            return kStrRangeMeets;
    return 0;
}

std::vector<uint16_t> CDlgPfwData::KeepSharedValues(const PfwRange& range, uint32_t first, uint32_t last)
{
    // Needs last >= first, which CheckRange has ensured for the dialog's own calls.
    std::vector<uint16_t> values(size_t{last} - first + 1, 0);
    const uint32_t from = std::max(first, range.first), to = std::min(last, range.last);
    // Going from 100-109 to 105-114 copies registers 105 to 109 from old places 5-9 to new places
    // 0-4; places 5-9 stay 0. Without common registers `from` exceeds `to` and nothing is copied.
    // A value list shorter than its range leaves zeros as well.
    for (uint32_t n = from; n <= to && from <= to; ++n)
        if (n - range.first < range.values.size())
            values[n - first] = range.values[n - range.first];
    return values;
}

bool CDlgPfwData::Refused(long long first, long long last, int skip) const
{
    const int message = CheckRange(m_ranges, first, last, m_pfwWords, skip);
    // This text needs the register count, so it has its own helper.
    if (message == kStrPastPfwSize)
        ShowPfwError(message, m_pfwWords);
    else if (message != 0)
        platform::gui::MessageBoxById(message, {}, ps::IconStop);
    return message != 0;
}

void CDlgPfwData::OnRangeSelected()
{
    const int sel = GetList(kRangeList)->GetCurSel();
    if (sel < 0 || sel >= static_cast<int>(m_ranges.size())) {
        SetItemText(kStartEdit, "");
        SetItemText(kEndEdit, "");
        return;
    }
    SetItemInt(kStartEdit, m_ranges[static_cast<size_t>(sel)].first);
    SetItemInt(kEndEdit, m_ranges[static_cast<size_t>(sel)].last);
    EnableItem(kModifyButton, true);
    EnableItem(kDeleteButton, true);
}

void CDlgPfwData::OnAdd()
{
    const long long first = ReadEdit(kStartEdit), last = ReadEdit(kEndEdit);
    if (Refused(first, last, -1))
        return;
    PfwRange range;
    range.first = static_cast<uint32_t>(first);
    range.last = static_cast<uint32_t>(last);
    range.values.assign(static_cast<size_t>(last - first + 1), 0);
    m_ranges.push_back(std::move(range));
    platform::gui::ListBox* list = GetList(kRangeList);
    list->SetCurSel(list->AddString(PfwRangeLine(m_ranges.back())));
    // Called directly to fill the edit fields from the stored range and to enable the buttons,
    // which are off if the list was empty.
    OnRangeSelected();
}

void CDlgPfwData::OnModify()
{
    platform::gui::ListBox* list = GetList(kRangeList);
    const int sel = list->GetCurSel();
    if (sel < 0 || sel >= static_cast<int>(m_ranges.size()))
        return;
    const long long first = ReadEdit(kStartEdit), last = ReadEdit(kEndEdit);
    PfwRange& range = m_ranges[static_cast<size_t>(sel)];
    // An unchanged range needs no question. One that breaks the first two rules goes on to
    // Refused, so that its message still appears.
    if (first >= kFirstFreeRegister && last >= first && first == range.first && last == range.last)
        return;
    if (Refused(first, last, sel) || !AskYes(kStrChangeRange))
        return;
    // Has to run before first and last are overwritten, since it finds the old values through
    // them.
    range.values = KeepSharedValues(range, static_cast<uint32_t>(first), static_cast<uint32_t>(last));
    range.first = static_cast<uint32_t>(first);
    range.last = static_cast<uint32_t>(last);
    // The row's text is replaced by removing it and inserting the new one at the same index, which
    // keeps the rows in step with m_ranges; the selection is then set again.
    list->DeleteString(sel);
    list->InsertString(sel, PfwRangeLine(range));
    list->SetCurSel(sel);
}

void CDlgPfwData::OnDelete()
{
    platform::gui::ListBox* list = GetList(kRangeList);
    const int sel = list->GetCurSel();
    // The question comes last in the test, so it is asked only when a valid row is selected.
    if (sel < 0 || sel >= static_cast<int>(m_ranges.size()) || !AskYes(kStrDeleteRange))
        return;
    m_ranges.erase(m_ranges.begin() + sel);
    list->DeleteString(sel);
}

void CDlgPfwData::OnOpenGrid()
{
    const int sel = GetList(kRangeList)->GetCurSel();
    // Without a grid template a double click does nothing.
    if (!m_gridTemplate || sel < 0 || sel >= static_cast<int>(m_ranges.size()))
        return;
    CDlgSetPFWData grid(*m_gridTemplate, m_ranges[static_cast<size_t>(sel)], this);
    grid.DoModal();
}
