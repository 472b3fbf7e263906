// The project tree's items for the nodes of the project: a leaf shows
// "<screen id>: <name>" with image 4, a folder its name with image 3.
#pragma once

#include <string>

class CPic;
class CTreeNode;

// The tree control the items go into, as the project bar offers it.
class ProjectTreeItems {
public:
    using Item = void*;
    virtual ~ProjectTreeItems() = default;
    // A new item under `parent` after `after` (null: at the end); its handle.
    virtual Item InsertItem(const std::string& utf8, int image, Item parent, Item after) = 0;
    // Binds the item to its node (the item's data).
    virtual void SetItemNode(Item item, CTreeNode* node) = 0;
    // The document of an open screen learns its tree item.
    virtual void SetScreenItem(CPic& pic, Item item) = 0;
};

inline constexpr int kFolderImage = 3;
inline constexpr int kLeafImage = 4;

// The item text of a node: "%d: %s" of a leaf's screen id and name, a folder's name.
std::string TreeItemText(const CTreeNode& node);
// Inserts `node` and, for a folder, its children (in child order) under
// `parent` after `position`; the node's item.
ProjectTreeItems::Item InsertTreeNode(ProjectTreeItems& tree, ProjectTreeItems::Item parent, CTreeNode& node,
                                      ProjectTreeItems::Item position = nullptr);
// Inserts every child of `folder` at the end of `item`.
void InsertChildItems(ProjectTreeItems& tree, ProjectTreeItems::Item item, CTreeNode& folder);
