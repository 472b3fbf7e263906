/*
 * Keeps track of which tree items belong to which colour list and pushes those colours into the
 * tree on request. The tree is looked up through the dialog at each use, so no tree pointer is
 * stored. Editing the lists changes only m_colorLists; nothing reaches the tree until Repaint
 * walks it from the top. Items have to be deleted through DeleteItem, because the lists hold bare
 * item handles. A list number outside 0 to 3 is ignored, or reads as an empty list without a
 * colour.
 */
#include "editor/screen/ColorTreeCtrl.h"

#include <algorithm>

#include "platform/gui/Dialog.h"

using platform::gui::ColorRef;
using platform::gui::TreeItem;
using platform::gui::TreeView;

namespace {
bool IsList(int list)
{
    return list >= 0 && list < CColorTreeCtrl::kListCount;
}
} // namespace

bool CColorTreeCtrl::SubclassDlgItem(int id, platform::gui::Dialog& parent)
{
    m_dialog = &parent;
    m_id = id;
    return Tree() != nullptr;
}

TreeView* CColorTreeCtrl::Tree() const
{
    return m_dialog ? m_dialog->GetTree(m_id) : nullptr;
}

void CColorTreeCtrl::SetColor(int list, ColorRef colour)
{
    if (IsList(list))
        m_colorLists[static_cast<size_t>(list)].colour = colour;
}

void CColorTreeCtrl::ClearColorList(int list)
{
    if (IsList(list))
        m_colorLists[static_cast<size_t>(list)].items.clear();
}

// Repeated adds store the item again; RemoveColorItem later drops all its copies at once.
void CColorTreeCtrl::AddColorItem(int list, TreeItem item)
{
    if (IsList(list) && item && m_colorLists[static_cast<size_t>(list)].colour)
        m_colorLists[static_cast<size_t>(list)].items.push_back(item);
}

void CColorTreeCtrl::RemoveColorItem(int list, TreeItem item)
{
    if (!IsList(list))
        return;
    auto& items = m_colorLists[static_cast<size_t>(list)].items;
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
}

bool CColorTreeCtrl::InColorList(int list, TreeItem item) const
{
    if (!IsList(list))
        return false;
    const auto& items = m_colorLists[static_cast<size_t>(list)].items;
    return std::find(items.begin(), items.end(), item) != items.end();
}

std::optional<ColorRef> CColorTreeCtrl::ListColor(int list) const
{
    return IsList(list) ? m_colorLists[static_cast<size_t>(list)].colour : std::nullopt;
}

const std::vector<TreeItem>& CColorTreeCtrl::ColorItems(int list) const
{
    static const std::vector<TreeItem> none;
    return IsList(list) ? m_colorLists[static_cast<size_t>(list)].items : none;
}

void CColorTreeCtrl::ForgetItem(TreeItem item)
{
    TreeView* tree = Tree();
    for (int i = 0; tree && i < tree->GetChildCount(item); ++i)
        ForgetItem(tree->GetChild(item, i));
    for (int list = 0; list < kListCount; ++list)
        RemoveColorItem(list, item);
}

void CColorTreeCtrl::DeleteItem(TreeItem item)
{
    TreeView* tree = Tree();
    if (!tree || !item)
        return;
    // Must come before the tree's own delete: ForgetItem finds the items below this one by asking
    // the tree for them.
    ForgetItem(item);
    tree->DeleteItem(item);
}

// Recurses through all levels below `parent` and uses the tree unchecked, so the caller must have
// made sure that it exists.
void CColorTreeCtrl::PaintItems(TreeItem parent, TreeItem selected)
{
    TreeView* tree = Tree();
    for (int i = 0; i < tree->GetChildCount(parent); ++i) {
        const TreeItem item = tree->GetChild(parent, i);
        std::optional<ColorRef> colour;
        // The search goes on after a match, so an item in lists 0 and 2 ends with the colour of
        // list 2. The selected item, or one in no list, passes an empty colour, which also undoes
        // a colour set by an earlier repaint.
        if (item != selected)
            for (int list = 0; list < kListCount; ++list)
                if (InColorList(list, item))
                    colour = m_colorLists[static_cast<size_t>(list)].colour;
        tree->SetItemTextColor(item, colour);
        PaintItems(item, selected);
    }
}

void CColorTreeCtrl::Repaint()
{
    TreeView* tree = Tree();
    if (!tree)
        return;
    PaintItems({}, tree->GetSelected());
    tree->Invalidate();
}
