/*
 * Runs the colour page, which edits colours and flags through pointers its caller binds. Items and
 * check boxes are registered first, OnInitDialog reads the bound values, and the handlers change
 * only the page's own copies until OnApply writes the differences back. The selected list row
 * decides which item the colour box shows, and the check boxes decide whether it can be changed.
 * AddUnit and SetColorTable reach the sheet's host through the page, so the page should be on its
 * sheet before they are called.
 */
#include "outside/huetab/CHuetabCommon.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

#include "outside/function/FunctionLibrary.h"
#include "outside/propsy/CProperty.h"
#include "outside/propsy/PageTemplate.h"
#include "outside/swatchbox/CColorComboBox.h"
#include "platform/Paths.h"
#include "platform/gui/Color.h"

namespace gui = platform::gui;

namespace {

platform::res::DialogTemplate HuetabTemplate()
{
    propsy::TemplateBuilder b(CHuetabCommon::kDialogId, "Color", 220, 150);
    b.List(CHuetabCommon::kIdItems, 7, 7, 206, 70);
    b.Static(-1, "Color:", 7, 85, 30, 8).DropList(CHuetabCommon::kIdColor, 40, 83, 100, 120);
    // The four boxes sit at 103, 114, 125 and 136. They start without a caption, and OnInitDialog
    // shows those that SetCheckBox has filled.
    for (int i = 0; i < CHuetabCommon::kMaxChecks; ++i)
        b.Check(CHuetabCommon::kIdFirstCheck + i, {}, 7, 103 + 11 * i, 200, 10, false);
    return b.Template();
}

// Gives the channels in decimal, red first: Rgb(255, 128, 0) becomes "255, 128, 0".
std::string ColorText(uint32_t c)
{
    return std::to_string(gui::RedOf(c)) + ", " + std::to_string(gui::GreenOf(c)) + ", "
        + std::to_string(gui::BlueOf(c));
}

bool EndsWithIni(const std::string& path)
{
    // Without this, size() - 4 would wrap round for a shorter path.
    if (path.size() < 4)
        return false;
    std::string tail = path.substr(path.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == ".ini";
}

// The hmi.ini that `path` names: the file itself, or hmi.ini in the folder.
// A path that does not exist as given ("\Panel\QD") is taken inside the
// program folder.
std::string HmiIniOf(const std::string& path)
{
    std::string native = platform::StoredToNative(path);
    if (!platform::FindCaseInsensitive(native))
        if (auto inProgram = platform::FindCaseInsensitive(platform::JoinPath(platform::GetProgramDir(), native)))
            native = *inProgram;
    std::error_code ec;
    // The folder test comes first, so a folder whose own name ends in .ini still gets hmi.ini
    // appended. A path that is neither a folder nor an .ini name is treated as a folder. The error
    // code keeps is_directory from throwing.
    if (std::filesystem::is_directory(platform::ResolveCaseInsensitive(native), ec) || !EndsWithIni(native))
        return platform::JoinPath(native, "hmi.ini");
    return native;
}

} // namespace


CHuetabCommon::CHuetabCommon() : PropertyPage(HuetabTemplate()), m_combo(std::make_unique<CColorComboBox>()) {}

CHuetabCommon::~CHuetabCommon() = default;

// A null colour is accepted: the item is listed as 0, 0, 0 but cannot be edited. The returned
// index is what SetCheckBox takes as its item.
int CHuetabCommon::AddItem(const std::string& caption, uint32_t* color, int flag)
{
    m_items.push_back({caption, color, flag});
    return static_cast<int>(m_items.size()) - 1;
}

int CHuetabCommon::SetCheckBox(const std::string& caption, int item, int enableState)
{
    if (static_cast<int>(m_checks.size()) >= kMaxChecks)
        return -1;
    m_checks.push_back({caption, item, enableState});
    return static_cast<int>(m_checks.size()) - 1;
}

// Binding follows the order of the SetCheckBox calls: with two boxes set, the first call binds box
// 0, the second box 1 and a third returns -1. A null flag still uses up its box, which is then
// shown disabled.
int CHuetabCommon::AppendCheck(int* flag, int checkedValue)
{
    if (m_boundChecks >= m_checks.size())
        return -1;
    m_checks[m_boundChecks].flag = flag;
    m_checks[m_boundChecks].checkedValue = checkedValue;
    return static_cast<int>(m_boundChecks++);
}

int CHuetabCommon::AddUnit(CUnit* part)
{
    SheetHost* host = CProperty::HostOf(*this);
    if (!part || !host)
        return 0;
    std::vector<HuetabColorItem> found;
    host->CollectMemberColors(*part, found);
    int added = 0;
    for (const HuetabColorItem& f : found)
        if (f.color) {
            AddItem(f.caption, f.color, 1);
            ++added;
        }
    // Adds up over several calls, while the return value counts this call alone.
    m_unitItems += added;
    return added;
}

int CHuetabCommon::SetColorTable(const std::string& path)
{
    std::string source = path;
    if (SheetHost* host = CProperty::HostOf(*this))
        if (std::string folder = host->PanelFolder(); !folder.empty())
            source = folder;
    // Emptied first, so a failed read leaves no colours from an earlier table.
    m_table.clear();
    if (source.empty())
        return 0;
    const function_api::FunctionLibrary function;
    if (auto colors = function.GetColorTable(HmiIniOf(source)))
        m_table = std::move(*colors);
    m_combo->SetColorList(&m_table);
    return static_cast<int>(m_table.size());
}

bool CHuetabCommon::OnInitDialog()
{
    gui::ListView* list = GetListView(kIdItems);
    if (!list)
        return true;
    list->InsertColumn(0, "Item", 130);
    list->InsertColumn(1, "Color", 90);
    for (size_t i = 0; i < m_items.size(); ++i) {
        Item& item = m_items[i];
        // Both copies start equal, which is how OnApply recognises an item the user left alone.
        item.shown = item.edited = item.color ? *item.color : 0;
        list->InsertItem(static_cast<int>(i), item.caption);
        ShowItemRow(static_cast<int>(i));
    }
    for (size_t i = 0; i < m_checks.size(); ++i) {
        CheckBox& check = m_checks[i];
        const int id = kIdFirstCheck + static_cast<int>(i);
        check.shown = check.flag && *check.flag != 0;
        SetItemText(id, check.caption);
        CheckButton(id, check.shown ? 1 : 0);
        ShowItem(id, true);
        EnableItem(id, check.flag != nullptr);
        OnClick(id, [this, i] { CheckClicked(static_cast<int>(i)); });
    }
    m_combo->SubclassDlgItem(kIdColor, *this);
    OnSelChange(kIdItems, [this] { ShowSelected(); });
    OnSelChange(kIdColor, [this] { ColorChosen(); });
    if (!m_items.empty())
        list->SetSelectedItem(0);
    // Called directly so that the colour box also gets its state when there are no items, in which
    // case it is disabled.
    ShowSelected();
    return true;
}

bool CHuetabCommon::OnApply()
{
    // Compares with the value first read, so choosing another colour and then the old one again
    // writes nothing.
    for (Item& item : m_items)
        if (item.color && item.edited != item.shown) {
            *item.color = item.edited;
            item.shown = item.edited;
        }
    for (size_t i = 0; i < m_checks.size(); ++i) {
        CheckBox& check = m_checks[i];
        const bool checked = IsButtonChecked(kIdFirstCheck + static_cast<int>(i)) == 1;
        // Only a changed state is written: a flag of 5 shows as checked and stays 5. If it is
        // unticked and applied it becomes 0, and ticking it again stores checkedValue.
        if (check.flag && checked != check.shown) {
            *check.flag = checked ? check.checkedValue : 0;
            check.shown = checked;
        }
    }
    return true;
}

// Gives kNoItem for a missing list, no selection or an index outside m_items, so callers can index
// m_items after that one test.
int CHuetabCommon::Selected() const
{
    const gui::ListView* list = GetListView(kIdItems);
    const int index = list ? list->GetSelectedItem() : gui::kNoItem;
    return index >= 0 && index < static_cast<int>(m_items.size()) ? index : gui::kNoItem;
}

void CHuetabCommon::ShowItemRow(int index)
{
    if (gui::ListView* list = GetListView(kIdItems))
        list->SetItemText(index, 1, ColorText(m_items[index].edited));
}

void CHuetabCommon::ShowSelected()
{
    const int index = Selected();
    if (index == gui::kNoItem) {
        EnableItem(kIdColor, false);
        return;
    }
    m_combo->SetCurColor(m_items[index].edited);
    EnableItem(kIdColor, ItemEditable(index));
}

void CHuetabCommon::ColorChosen()
{
    const int index = Selected();
    if (index == gui::kNoItem || !ItemEditable(index))
        return;
    // Goes to the page's copy only; the bound colour changes in OnApply.
    m_items[index].edited = m_combo->GetCurColor();
    ShowItemRow(index);
    SetModified();
}

void CHuetabCommon::CheckClicked(int)
{
    // The clicked box may govern the selected item, so the colour box has its enabled state worked
    // out again.
    ShowSelected();
    SetModified();
}

// Each box that governs the item has to show its enableState; one that does not is enough to lock
// it. With enableState 1, an unticked box gives 0 != 1 and the item is locked. The index must be a
// valid one, as from Selected.
bool CHuetabCommon::ItemEditable(int index) const
{
    for (size_t i = 0; i < m_checks.size(); ++i) {
        const CheckBox& check = m_checks[i];
        if (check.item == index && IsButtonChecked(kIdFirstCheck + static_cast<int>(i)) != check.enableState)
            return false;
    }
    return m_items[index].color != nullptr;
}
