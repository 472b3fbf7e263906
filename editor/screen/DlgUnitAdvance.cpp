// The composite-part editor: its copies, its tree, the tree queries, the
// layout and the remembered window place.
#include "editor/screen/DlgUnitAdvance.h"

#include <algorithm>
#include <cstdio>

#include "editor/model/UnitServices.h"
#include "platform/DebugReport.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/gui/Application.h"
#include "platform/resources/ResourceModule.h"

using platform::gui::TreeItem;

namespace {

// Edits copies of composite parts in a tree whose item data are raw pointers into those copies: a
// part item carries its CUnit, a port item its LinkRecord, an attribute item its UnitAttr, a
// section item 0. SetUnits fills m_units before the dialog runs, OnInitDialog builds the tree from
// it, and TakeUnits or OnCancel gives the parts up. The kind of an item is not stored: KindOf
// works it out from its depth and its section's caption, and OwnerOf and PartOf build on that.
// Parts and tree must change together, since an item outliving its record would hold a dangling
// pointer.
constexpr const char* kSectionPosition = "Position";
constexpr const char* kKeyX = "Advance_X";
constexpr const char* kKeyY = "Advance_Y";
constexpr const char* kKeyW = "Advance_W";
constexpr const char* kKeyH = "Advance_H";

// Buttons in the order the layout stacks them.
constexpr int kStackedButtons[] = {1233, 1235, 1237, 1238, 1239, platform::gui::kIdOk, platform::gui::kIdCancel};

std::string OptionDatPath()
{
    return platform::JoinPath(platform::GetProgramDir(), "Option.dat");
}

// A remembered place is taken only when it has a size and some of it lies
// on a screen.
bool IsUsablePlace(const platform::gui::Rect& r)
{
    // A missing width or height is read as -1, so an incomplete entry in Option.dat already fails
    // here.
    if (r.Width() < 1 || r.Height() < 1)
        return false;
    // The comparisons are strict, so touching edges do not count: on a screen from 0 to 1920, a
    // window with left 1919 passes and one with left 1920 does not. One overlapping screen is
    // enough.
    for (const platform::gui::Rect& screen : platform::gui::ScreenRects())
        if (r.left < screen.right && screen.left < r.right && r.top < screen.bottom && screen.top < r.bottom)
            return true;
    return false;
}

} // namespace

CDlgUnitAdvance::CDlgUnitAdvance(platform::gui::Window* parent, ProjectContext* project)
    : Dialog(platform::res::DialogOrEmpty(kDialogId), parent), m_project(project)
{
}

CDlgUnitAdvance::~CDlgUnitAdvance() = default;

// Appends to m_units, so a second call adds to the first. It has to come before the dialog runs,
// because the tree is filled from m_units once, in OnInitDialog. Null entries are skipped.
void CDlgUnitAdvance::SetUnits(const std::vector<CUnit*>& units)
{
    for (CUnit* unit : units) {
        if (!unit)
            continue;
        if (std::unique_ptr<CUnit> copy = CloneUnit(*unit))
            m_units.push_back(std::move(copy));
        else
            platform::DebugReport("composite editor: a part's record does not read back; it is left out");
    }
}

// Ownership moves out with the list, so this is meant for one call; any tree items still there
// then point at parts the caller owns.
UnitList CDlgUnitAdvance::TakeUnits()
{
    return std::move(m_units);
}

// Usable only after OnInitDialog has bound m_tree to the tree control, as the pointer is
// dereferenced without a test.
platform::gui::TreeView& CDlgUnitAdvance::TreeCtl() const
{
    return *m_tree.Tree();
}

bool CDlgUnitAdvance::OnInitDialog()
{
    // Everything below needs the tree, so without it the dialog cancels itself, which also drops
    // the copies.
    if (!m_tree.SubclassDlgItem(kIdTree, *this)) {
        platform::DebugReport("composite editor: dialog 257 has no tree 1104");
        OnCancel();
        return true;
    }
    // The order must follow SectionKind, whose value less 1 is the index: Contain (1) takes text
    // 0, Float (4) text 3. The texts must be loaded before the tree is filled, since AddSection
    // writes them and SectionOf recognises sections by them.
    const int sections[] = {kStrContainUnit, kStrSelfUnit, kStrSelfProperty, kStrFloatProperty};
    for (size_t i = 0; i < std::size(sections); ++i)
        m_sectionTexts[i] = platform::res::ResString(sections[i]);
    for (int list = 0; list < CColorTreeCtrl::kListCount; ++list)
        m_tree.SetColor(list, kColors[list]);
    UpdateButtons();
    std::vector<std::string> labels;
    // Labels and counter are shared by all the top-level parts and their descendants, which keeps
    // a generated label unique in the whole tree and not just under one parent.
    int counter = 0;
    for (auto& unit : m_units)
        AddUnitToTree(*unit, {}, labels, counter);
    m_tree.Repaint();

    // Hooked up after the filling, so a selection change while items are being inserted does not
    // reach RefreshOffers through this handler.
    OnSelChange(kIdTree, [this] { RefreshOffers(); });
    // n is captured by value because the handlers run long after the loop has ended; button 1233
    // reports 1 and button 1239 reports 5.
    for (int n = 1; n <= 5; ++n)
        OnClick(kActionButtons[n - 1], [this, n] { OnActionButton(n); });
    return true;
}

void CDlgUnitAdvance::OnCancel()
{
    // The item data in the tree dangle from here on, so no query may follow them afterwards. A
    // later TakeUnits has no parts to hand over.
    m_units.clear();
    EndDialog(platform::gui::result::Cancel);
}

// ---- The tree ----------------------------------------------------------------

void CDlgUnitAdvance::AddUnitToTree(CUnit& unit, TreeItem parent, std::vector<std::string>& labels, int& counter)
{
    std::string label;
    // The counter goes up on each try, also after a clash: a part named Lamp at counter 3 gets
    // "Lamp0_(3)", and if that is taken, "Lamp0_(4)".
    do {
        char number[32];
        std::snprintf(number, sizeof number, "%d_(%d)", 0, counter);
        label = unit.GetName() + number;
        ++counter;
    } while (std::find(labels.begin(), labels.end(), label) != labels.end());
    labels.push_back(label);

    platform::gui::TreeView& tree = TreeCtl();
    // The generated label shows only for a part without a name of its own, yet a named part uses
    // up a number too.
    const TreeItem item =
        tree.InsertItem(unit.m_strName.empty() ? label : platform::GbkToUtf8(unit.m_strName), parent);
    tree.SetItemData(item, reinterpret_cast<intptr_t>(&unit));
    m_tree.AddColorItem(0, item);

    // Sections are made only when they have content, in the fixed order Contain, Self, Property,
    // Float. RefreshPortItems relies on that order when it puts a Property section back.
    if (!unit.m_attachList.empty()) {
        const TreeItem section = AddSection(item, SectionKind::Contain);
        for (auto& child : unit.m_attachList)
            AddUnitToTree(*child, section, labels, counter);
    }
    if (!unit.m_memberList.empty()) {
        const TreeItem section = AddSection(item, SectionKind::Self);
        for (auto& child : unit.m_memberList)
            AddUnitToTree(*child, section, labels, counter);
    }
    std::vector<PortInfo> ports;
    unit.GetPortInfo(ports);
    if (!ports.empty())
        AddPortItems(unit, AddSection(item, SectionKind::Property));
    if (!unit.m_attrList.empty()) {
        const TreeItem section = AddSection(item, SectionKind::Float);
        for (UnitAttr& attr : unit.m_attrList) {
            const TreeItem attrItem = tree.InsertItem(platform::GbkToUtf8(attr.name), section);
            tree.SetItemData(attrItem, reinterpret_cast<intptr_t>(&attr));
        }
    }
}

// Appends one item per port in port order, so child i of the section is port i; PortItem depends
// on this. The section must be empty on entry, or the indexes shift.
void CDlgUnitAdvance::AddPortItems(CUnit& unit, TreeItem section)
{
    std::vector<PortInfo> ports;
    unit.GetPortInfo(ports);
    platform::gui::TreeView& tree = TreeCtl();
    for (size_t i = 0; i < ports.size(); ++i) {
        LinkRecord* link = nullptr;
        unit.GetPort(static_cast<int>(i), nullptr, &link);
        const TreeItem portItem = tree.InsertItem(PortCaption(ports[i]), section);
        tree.SetItemData(portItem, reinterpret_cast<intptr_t>(link));
    }
}

// The kind must not be None, which would index the captions at -1. The section becomes the last
// child of the part item.
TreeItem CDlgUnitAdvance::AddSection(TreeItem partItem, SectionKind kind)
{
    const TreeItem section = TreeCtl().InsertItem(m_sectionTexts[static_cast<int>(kind) - 1], partItem);
    TreeCtl().SetItemData(section, 0);
    return section;
}

TreeItem CDlgUnitAdvance::SectionFor(TreeItem partItem, SectionKind kind)
{
    const TreeItem section = FindSection(partItem, kind);
    return section ? section : AddSection(partItem, kind);
}

void CDlgUnitAdvance::RefreshPortItems(TreeItem partItem)
{
    CUnit* unit = PartOf(partItem);
    if (!unit)
        return;
    std::vector<PortInfo> ports;
    unit->GetPortInfo(ports);
    TreeItem section = FindSection(partItem, SectionKind::Property);
    // The same number of items with the same link records in the same order means there is nothing
    // to rebuild, so the existing items and any handles to them stay valid.
    if (section && TreeCtl().GetChildCount(section) == static_cast<int>(ports.size())) {
        bool same = true;
        for (size_t i = 0; i < ports.size() && same; ++i) {
            LinkRecord* link = nullptr;
            unit->GetPort(static_cast<int>(i), nullptr, &link);
            same = TreeCtl().GetItemData(TreeCtl().GetChild(section, static_cast<int>(i)))
                   == reinterpret_cast<intptr_t>(link);
        }
        if (same)
            return;
    }
    // Child 0 is deleted each time because the remaining items move up; counting an index upwards
    // would skip every other one.
    while (section && TreeCtl().GetChildCount(section) > 0)
        m_tree.DeleteItem(TreeCtl().GetChild(section, 0));
    if (ports.empty()) {
        m_tree.DeleteItem(section);
        return;
    }
    if (!section) {
        // In its place among the sections: before "Float Property".
        const TreeItem floated = FindSection(partItem, SectionKind::Float);
        // With children Contain, Self and Float, Float has index 2 and the new section goes in
        // after child 1, Self. Without a Float section it goes after the last child. With index 0
        // there is no predecessor to name, so an empty item is passed.
        const int at = floated ? IndexInParent(floated) : TreeCtl().GetChildCount(partItem);
        section = TreeCtl().InsertItemAfter(m_sectionTexts[static_cast<int>(SectionKind::Property) - 1], partItem,
                                            at > 0 ? TreeCtl().GetChild(partItem, at - 1) : TreeItem{});
    }
    AddPortItems(*unit, section);
}

// Recurses up to the root, which is always a part, and derives each level from the one above. For
// a port of a root part: root is Part, its child is Section, and that section's caption says
// Property, so the item is Port. Items below a port or attribute have no kind.
CDlgUnitAdvance::ItemKind CDlgUnitAdvance::KindOf(TreeItem item) const
{
    if (!item)
        return ItemKind::None;
    const TreeItem parent = TreeCtl().GetParent(item);
    if (!parent)
        return ItemKind::Part;
    switch (KindOf(parent)) {
    case ItemKind::Part: return ItemKind::Section;
    case ItemKind::Section:
        switch (SectionOf(parent)) {
        case SectionKind::Contain:
        case SectionKind::Self: return ItemKind::Part;
        case SectionKind::Property: return ItemKind::Port;
        case SectionKind::Float: return ItemKind::Attribute;
        case SectionKind::None: break;
        }
        platform::DebugReport("composite editor: a section's caption is none of the four");
        return ItemKind::None;
    default: return ItemKind::None;
    }
}

// The caption is the only mark of a section, since its item data is 0. The four texts must
// therefore differ and stay unedited in the tree; if two were equal, the first would win.
CDlgUnitAdvance::SectionKind CDlgUnitAdvance::SectionOf(TreeItem section) const
{
    const std::string text = TreeCtl().GetItemText(section);
    for (int i = 0; i < 4; ++i)
        if (text == m_sectionTexts[i])
            return static_cast<SectionKind>(i + 1);
    return SectionKind::None;
}

TreeItem CDlgUnitAdvance::OwnerOf(TreeItem item) const
{
    switch (KindOf(item)) {
    case ItemKind::Part: return item;
    case ItemKind::Section: return TreeCtl().GetParent(item);
    case ItemKind::Port:
    // Ports and attributes lie two levels below their part, with the section in between.
    case ItemKind::Attribute: return TreeCtl().GetParent(TreeCtl().GetParent(item));
    case ItemKind::None: break;
    }
    return {};
}

TreeItem CDlgUnitAdvance::ContainerOf(TreeItem partItem) const
{
    const TreeItem section = TreeCtl().GetParent(partItem);
    return section ? TreeCtl().GetParent(section) : TreeItem{};
}

TreeItem CDlgUnitAdvance::RootOf(TreeItem item) const
{
    while (TreeItem parent = TreeCtl().GetParent(item))
        item = parent;
    return item;
}

// Accepts an item of any kind: a section, port or attribute gives the part it belongs to. The
// result is null when the item has no owner.
CUnit* CDlgUnitAdvance::PartOf(TreeItem item) const
{
    const TreeItem owner = OwnerOf(item);
    return owner ? reinterpret_cast<CUnit*>(TreeCtl().GetItemData(owner)) : nullptr;
}

TreeItem CDlgUnitAdvance::FindSection(TreeItem partItem, SectionKind kind) const
{
    if (!partItem)
        return {};
    for (int i = 0; i < TreeCtl().GetChildCount(partItem); ++i) {
        const TreeItem section = TreeCtl().GetChild(partItem, i);
        if (SectionOf(section) == kind)
            return section;
    }
    return {};
}

// Searches depth first and returns the first match. `from` itself is not tested, which is why the
// loop over the roots compares each root before descending. The unit is only compared by address,
// never dereferenced.
TreeItem CDlgUnitAdvance::FindPartItem(TreeItem from, const CUnit* unit) const
{
    if (!unit)
        return {};
    if (!from) {
        for (int i = 0; i < TreeCtl().GetChildCount({}); ++i) {
            const TreeItem root = TreeCtl().GetChild({}, i);
            if (reinterpret_cast<const CUnit*>(TreeCtl().GetItemData(root)) == unit)
                return root;
            if (TreeItem found = FindPartItem(root, unit))
                return found;
        }
        return {};
    }
    // Only these two sections hold parts, so ports and attributes are never mistaken for one.
    for (SectionKind kind : {SectionKind::Contain, SectionKind::Self}) {
        const TreeItem section = FindSection(from, kind);
        for (int i = 0; section && i < TreeCtl().GetChildCount(section); ++i) {
            const TreeItem child = TreeCtl().GetChild(section, i);
            if (reinterpret_cast<const CUnit*>(TreeCtl().GetItemData(child)) == unit)
                return child;
            if (TreeItem found = FindPartItem(child, unit))
                return found;
        }
    }
    return {};
}

TreeItem CDlgUnitAdvance::PortItem(TreeItem partItem, int index) const
{
    const TreeItem section = FindSection(partItem, SectionKind::Property);
    if (!section || index < 0 || index >= TreeCtl().GetChildCount(section))
        return {};
    return TreeCtl().GetChild(section, index);
}

// Matches by the address of the attribute, not by its name, so attributes with equal names stay
// distinct. A null attribute finds nothing.
TreeItem CDlgUnitAdvance::AttrItem(TreeItem partItem, const UnitAttr* attr) const
{
    const TreeItem section = FindSection(partItem, SectionKind::Float);
    for (int i = 0; section && attr && i < TreeCtl().GetChildCount(section); ++i) {
        const TreeItem item = TreeCtl().GetChild(section, i);
        if (reinterpret_cast<const UnitAttr*>(TreeCtl().GetItemData(item)) == attr)
            return item;
    }
    return {};
}

// A root has no parent, so its index counts among the top-level items.
int CDlgUnitAdvance::IndexInParent(TreeItem item) const
{
    const TreeItem parent = TreeCtl().GetParent(item);
    for (int i = 0; i < TreeCtl().GetChildCount(parent); ++i)
        if (TreeCtl().GetChild(parent, i) == item)
            return i;
    return -1;
}

// Starts at the parent, so an item is not inside itself.
bool CDlgUnitAdvance::IsInside(TreeItem item, TreeItem ancestor) const
{
    for (TreeItem p = TreeCtl().GetParent(item); p; p = TreeCtl().GetParent(p))
        if (p == ancestor)
            return true;
    return false;
}

// ---- Layout and place ------------------------------------------------------------

void CDlgUnitAdvance::OnSize(int clientWidth, int clientHeight)
{
    if (platform::gui::Control* tree = GetControl(kIdTree)) {
        // A client area of 800 by 600 gives the tree 5 to 655 across and 5 to 595 down, leaving a
        // strip on the right for the buttons, which start at 670.
        tree->Move({5, 5, 5 + clientWidth - 150, 5 + clientHeight - 10});
        tree->Show();
    }
    for (size_t i = 0; i < std::size(kStackedButtons); ++i) {
        platform::gui::Control* button = GetControl(kStackedButtons[i]);
        if (!button)
            continue;
        const platform::gui::Rect r = button->GetRect();
        // Tops run 20, 60, 100 and so on, to 220 for OK and 260 for Cancel. Each button keeps its
        // size, and a missing one leaves its slot empty.
        const int x = clientWidth - 130, y = 20 + 40 * static_cast<int>(i);
        button->Move({x, y, x + r.Width(), y + r.Height()});
    }
}

void CDlgUnitAdvance::OnShowWindow(bool show)
{
    if (!show)
        return;
    const platform::IniFile ini(OptionDatPath());
    const int x = ini.GetInt(kSectionPosition, kKeyX, -1);
    const int y = ini.GetInt(kSectionPosition, kKeyY, -1);
    const int w = ini.GetInt(kSectionPosition, kKeyW, -1);
    const int h = ini.GetInt(kSectionPosition, kKeyH, -1);
    const platform::gui::Rect place{x, y, x + w, y + h};
    // -1 stands for a missing key, so a left or top of exactly -1 counts as not remembered; other
    // negative positions pass if they overlap a screen.
    if (x == -1 || y == -1 || !IsUsablePlace(place))
        return;
    SetWindowRect(place);
}

void CDlgUnitAdvance::OnDestroy()
{
    // Width and height are stored instead of right and bottom, because OnShowWindow adds them to
    // the position: left 100 and width 900 come back as right 1000.
    const platform::gui::Rect r = GetWindowRect();
    platform::IniFile ini(OptionDatPath());
    ini.SetString(kSectionPosition, kKeyX, std::to_string(r.left));
    ini.SetString(kSectionPosition, kKeyY, std::to_string(r.top));
    ini.SetString(kSectionPosition, kKeyW, std::to_string(r.Width()));
    ini.SetString(kSectionPosition, kKeyH, std::to_string(r.Height()));
    if (!ini.Save(OptionDatPath()))
        platform::DebugReport("composite editor: Option.dat cannot be written");
}
