// The composite-part editor's simple operations: moving tree items, member
// order, names and the part's own sheet.
#include <algorithm>
#include <iterator>

#include "editor/model/ProjectContext.h"
#include "editor/screen/DlgEdit.h"
#include "editor/screen/DlgUnitAdvance.h"
#include "platform/DebugReport.h"
#include "platform/Text.h"

using platform::gui::TreeItem;
using D = CDlgUnitAdvance;

namespace {

// Names this dialog as the parent of the sheets the context's parts open,
// for as long as it lives.
class SheetParentScope {
public:
    // A null project turns the scope into a no-op, in the constructor and in the destructor alike.
    SheetParentScope(ProjectContext* project, platform::gui::Window* window) : m_project(project)
    {
        if (!m_project)
            return;
        // The previous parent is read before it is overwritten, so nested scopes unwind to the
        // window that was set before them.
        m_old = m_project->plugins.parentWindow;
        m_project->plugins.parentWindow = window;
    }
    ~SheetParentScope()
    {
        if (m_project)
            m_project->plugins.parentWindow = m_old;
    }
    // A copy would write m_old back a second time, possibly over a window set since.
    SheetParentScope(const SheetParentScope&) = delete;
    SheetParentScope& operator=(const SheetParentScope&) = delete;

private:
    ProjectContext* m_project;
    void* m_old = nullptr;
};

} // namespace

// The move builds a copy under the new parent and then deletes the original, so the old handle and
// those below it are dead afterwards and callers must go on with the returned one. Item data is
// carried over unchanged: the model objects stay where they are.
TreeItem D::MoveItem(TreeItem item, TreeItem parent, bool placeAfter, TreeItem after)
{
    platform::gui::TreeView& tree = TreeCtl();
    const std::string text = tree.GetItemText(item);
    const TreeItem fresh = placeAfter ? tree.InsertItemAfter(text, parent, after) : tree.InsertItem(text, parent);
    tree.SetItemData(fresh, tree.GetItemData(item));
    CopyChildren(item, fresh);
    // Membership of colour list 0 has to be read while the old item still exists.
    const bool partItem = m_tree.InColorList(0, item);
    m_tree.DeleteItem(item);
    if (partItem)
        m_tree.AddColorItem(0, fresh);
    return fresh;
}

void D::CopyChildren(TreeItem from, TreeItem to)
{
    platform::gui::TreeView& tree = TreeCtl();
    for (int i = 0; i < tree.GetChildCount(from); ++i) {
        const TreeItem child = tree.GetChild(from, i);
        const TreeItem copy = tree.InsertItem(tree.GetItemText(child), to);
        tree.SetItemData(copy, tree.GetItemData(child));
        if (m_tree.InColorList(0, child))
            m_tree.AddColorItem(0, copy);
        CopyChildren(child, copy);
    }
}

void D::SelectItem(TreeItem item)
{
    TreeCtl().Select(item);
}

// The member list and the section's items must keep the same order, since PartOffers compares an
// item's index with the list size. With members A, B, C and C selected, the splice puts C before B
// and the item goes after child 0, giving A, C, B in both.
void D::MoveUp(TreeItem item, TreeItem)
{
    CUnit* container = PartOf(ContainerOf(item));
    CUnit* member = PartOf(item);
    const int index = IndexInParent(item);
    if (!container || !member || index < 1)
        return;
    UnitList& members = container->m_memberList;
    auto at = std::find_if(members.begin(), members.end(), [&](const auto& u) { return u.get() == member; });
    if (at == members.end() || at == members.begin())
        return;
    members.splice(std::prev(at), members, at);
    const TreeItem section = TreeCtl().GetParent(item);
    // An item at index 1 has no sibling two places back, so an empty handle is passed for the
    // first place.
    const TreeItem beforePredecessor = index >= 2 ? TreeCtl().GetChild(section, index - 2) : TreeItem{};
    SelectItem(MoveItem(item, section, true, beforePredecessor));
}

void D::MoveDown(TreeItem item, TreeItem)
{
    CUnit* container = PartOf(ContainerOf(item));
    CUnit* member = PartOf(item);
    const TreeItem next = TreeCtl().GetNextSibling(item);
    if (!container || !member || !next)
        return;
    UnitList& members = container->m_memberList;
    auto at = std::find_if(members.begin(), members.end(), [&](const auto& u) { return u.get() == member; });
    if (at == members.end() || std::next(at) == members.end())
        return;
    // The check above guarantees a successor, so std::next(at, 2) is at worst end(). Moving A in
    // A, B, C inserts it before C and gives B, A, C.
    members.splice(std::next(at, 2), members, at);
    SelectItem(MoveItem(item, TreeCtl().GetParent(item), true, next));
}

void D::UnitName(TreeItem item, TreeItem)
{
    CUnit* part = PartOf(item);
    if (!part) {
        platform::DebugReport("composite editor: Unit Name without a selected part");
        return;
    }
    CDlgEdit edit(this);
    edit.m_strContent = platform::GbkToUtf8(part->m_strName);
    if (edit.DoModal() != platform::gui::result::Ok)
        return;
    part->m_strName = platform::Utf8ToGbk(edit.m_strContent);
    // An empty entry is stored as the part's name, but the item keeps its former text.
    if (!edit.m_strContent.empty())
        TreeCtl().SetItemText(item, edit.m_strContent);
}

void D::UnitProperty(TreeItem item, TreeItem)
{
    CUnit* part = PartOf(item);
    if (!part) {
        platform::DebugReport("composite editor: Unit Property without a selected part");
        return;
    }
    {
        // The inner block ends the scope once the sheet returns, before the port items are
        // refreshed.
        SheetParentScope parent(m_project, this);
        part->ShowProperties(nullptr);
    }
    // The sheet may have given the part other ports (an address with
    // another number of fields): the port items follow.
    RefreshPortItems(OwnerOf(item));
}

void D::ModifyName(TreeItem item, TreeItem)
{
    // The data is read as a UnitAttr without a check of the item's kind. PropertyOffers gives this
    // operation to attributes and not to ports, whose data is a LinkRecord.
    auto* attr = reinterpret_cast<UnitAttr*>(TreeCtl().GetItemData(item));
    if (!attr || !PartOf(item)) {
        platform::DebugReport("composite editor: Modify Name of an attribute without a part");
        return;
    }
    CDlgEdit edit;
    edit.m_strContent = TreeCtl().GetItemText(item);
    if (edit.DoModal() != platform::gui::result::Ok)
        return;
    attr->name = platform::Utf8ToGbk(edit.m_strContent);
    TreeCtl().SetItemText(item, edit.m_strContent);
}
