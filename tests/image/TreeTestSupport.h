// Parts and a project for the download tree tests, and a reader of the
// image's tree.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ImageTestSupport.h"
#include "support/TreeParts.h"
#include "editor/model/DownloadContext.h"
#include "editor/model/Unit.h"
#include "editor/model/UnitRegistry.h"
#include "editor/project/ProjectFile.h"
#include "editor/project/TreeNode.h"
#include "platform/Bytes.h"

inline void RegisterTreeParts()
{
    static const bool done = [] {
        UnitRegistry::Global().Register<TreePart>(kTypeTreePart);
        UnitRegistry::Global().Register<TreeVar>(kTypeTreeVar);
        return true;
    }();
    (void)done;
}

inline std::unique_ptr<TreePart> MakeTreePart(int callsWindow = 0, int jumpsTo = 0)
{
    auto part = std::make_unique<TreePart>();
    part->m_nOption = callsWindow;
    part->m_nLinkId = jumpsTo;
    part->m_rect = {10, 20, 30, 40};
    return part;
}

// A leaf of `folder` with a screen of that id and size holding `parts`.
inline CPic* AddScreen(CTreeNode& folder, int id, std::vector<std::unique_ptr<CUnit>> parts = {}, int width = 320,
                       int height = 240)
{
    auto pic = std::make_unique<CPic>(PicDefaults{width, height, 0x00302010});
    pic->m_nId = id;
    for (auto& p : parts)
        pic->m_units.push_back(std::move(p));
    CPic* raw = pic.get();
    folder.m_children.push_back(CTreeNode::MakeLeaf("s" + std::to_string(id), std::move(pic)));
    return raw;
}

template <class... P> std::vector<std::unique_ptr<CUnit>> Parts(P... parts)
{
    std::vector<std::unique_ptr<CUnit>> out;
    (out.push_back(std::move(parts)), ...);
    return out;
}

// A new project on a panel of 16-bit coordinates and 24-bit colours.
inline ProjectData MakeTreeProject()
{
    ProjectData d;
    d.roots = ProjectRoots::CreateEmpty(PicDefaults{320, 240, 0x00302010});
    d.panel.SetCoordBits(16);
    d.panel.SetColorBits(24);
    d.panel.SetScreenSize(320, 240);
    d.settings.panelFolder = "\\Panel\\None";
    return d;
}

// One entry of a node as the image holds it.
struct TreeEntry {
    std::vector<uint8_t> key; // table entries: the u16 child count
    uint32_t offset = 0;
};

// The entries of the keyed node at `at` (`count` keys of `keyLength` bytes).
inline std::vector<TreeEntry> KeyedEntries(std::span<const uint8_t> image, size_t at, size_t count, size_t keyLength)
{
    std::vector<TreeEntry> out;
    for (size_t j = 0; j < count; ++j) {
        const size_t e = at + (keyLength + 4) * j;
        out.push_back({std::vector<uint8_t>(image.begin() + e, image.begin() + e + keyLength),
                       U32At(image, e + keyLength)});
    }
    return out;
}

// The five entries of the root at `at`: child count and offset.
struct RootView {
    uint16_t count[5];
    uint32_t offset[5];
};
inline RootView ReadRoot(std::span<const uint8_t> image, size_t at)
{
    RootView v{};
    for (int j = 0; j < 5; ++j) {
        v.count[j] = U16At(image, at + 6 * j);
        v.offset[j] = U32At(image, at + 6 * j + 2);
    }
    return v;
}
