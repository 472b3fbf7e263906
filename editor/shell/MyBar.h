// The project bar: a docking bar at the left edge of the main frame with the
// project tree. The tree is enabled exactly while a project is open. This is
// the least the main frame needs of it; the project bar's own commands and
// pop-up menus belong to the tree's editing.
#pragma once

#include <string>
#include <vector>

#include "platform/gui/CommandRouter.h"
#include "platform/gui/DockBar.h"

class CProject;
class CPic;
class CTreeNode;
class QTreeWidget;
class QTreeWidgetItem;

class CMyBar : public platform::gui::DockBar, public platform::gui::CommandTarget {
public:
    // The bar and its tree (disabled: no project is open).
    bool Create(platform::gui::FrameWindow& frame, const std::string& title, int barId);

    QTreeWidget* Tree() const { return m_tree; }
    void EnableTree(bool enable);
    bool IsTreeEnabled() const;

    // Fills the tree from the project: the project name at the top, the
    // Screen and Window folders below it with their screens as "id: name".
    void FillProjectTree(const CProject& project);
    void ClearTree();
    // The tree item of a screen; null when the tree does not show it.
    QTreeWidgetItem* FindPicItem(const CPic& pic) const;
    void SelectItem(QTreeWidgetItem* item);
    QTreeWidgetItem* SelectedItem() const;
    // The top-level folder items the frame keeps (root, Screen, Window).
    bool IsFolderItem(const QTreeWidgetItem* item) const;
    QTreeWidgetItem* ScreenFolderItem() const { return m_screenItem; }
    QTreeWidgetItem* WindowFolderItem() const { return m_windowItem; }
    // The screen an item stands for; null for folders.
    CPic* PicOf(const QTreeWidgetItem* item) const;

    // Edit/Copy with the tree as focus owner: copies the selected node.
    // Here: nothing yet (the tree's editing fills it).
    virtual void CopyNode() {}

private:
    void AddNode(QTreeWidgetItem* parent, const CTreeNode& node);

    QTreeWidget* m_tree = nullptr;
    QTreeWidgetItem* m_rootItem = nullptr;
    QTreeWidgetItem* m_screenItem = nullptr;
    QTreeWidgetItem* m_windowItem = nullptr;
};
