#include "editor/shell/WindowTriggers.h"

#include <cstdint>
#include <vector>

#include "editor/project/TreeNode.h"

namespace {

int IdOf(const CTreeNode& leaf)
{
    return leaf.m_pPic ? leaf.m_pPic->m_nId : CPic::kUnassignedId;
}

} // namespace

const CTreeNode* FindLastWindowOfRun(const CTreeNode& folder, int firstId)
{
    const auto& leaves = folder.m_children;
    if (leaves.empty() || IdOf(*leaves.front()) > firstId)
        return nullptr;
    size_t last = 0;
    while (last + 1 < leaves.size() && IdOf(*leaves[last + 1]) == IdOf(*leaves[last]) + 1)
        ++last;
    return leaves[last].get();
}

CUnit* FindWindowTrigger(const CPic& screen, int windowId)
{
    for (const auto& part : screen.m_units) {
        if (part->m_memberList.empty())
            continue;
        // The window a member opens is the last one it collects: its
        // children's come first.
        std::vector<uint16_t> ids;
        part->m_memberList.front()->CollectCalledWindows(ids);
        if (!ids.empty() && ids.back() == windowId)
            return part.get();
    }
    return nullptr;
}
