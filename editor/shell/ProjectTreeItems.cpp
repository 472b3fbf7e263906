#include "editor/shell/ProjectTreeItems.h"

#include "editor/project/TreeNode.h"
#include "platform/Text.h"

std::string TreeItemText(const CTreeNode& node)
{
    const std::string name = platform::GbkToUtf8(node.m_name.value_or(std::string()));
    if (!node.m_bLeaf || !node.m_pPic)
        return name;
    return std::to_string(node.m_pPic->m_nId) + ": " + name;
}

ProjectTreeItems::Item InsertTreeNode(ProjectTreeItems& tree, ProjectTreeItems::Item parent, CTreeNode& node,
                                      ProjectTreeItems::Item position)
{
    const int image = node.m_bLeaf ? kLeafImage : kFolderImage;
    ProjectTreeItems::Item item = tree.InsertItem(TreeItemText(node), image, parent, position);
    tree.SetItemNode(item, &node);
    if (node.m_bLeaf) {
        if (node.m_pPic && node.m_pPic->m_pView)
            tree.SetScreenItem(*node.m_pPic, item);
        return item;
    }
    InsertChildItems(tree, item, node);
    return item;
}

void InsertChildItems(ProjectTreeItems& tree, ProjectTreeItems::Item item, CTreeNode& folder)
{
    ProjectTreeItems::Item last = nullptr;
    for (auto& child : folder.m_children)
        last = InsertTreeNode(tree, item, *child, last);
}
