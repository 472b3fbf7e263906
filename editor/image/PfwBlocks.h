// The PFW initial values of a classic download, cut into blocks of whole
// 128-register pages: ranges in order of their first register, a range that
// starts at or before a block's last register + 1 merged into that block,
// each range's values at their own offset and zeros elsewhere.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/project/PfwRangeList.h"

struct PfwBlock {
    uint32_t first = 0;
    std::vector<uint16_t> registers; // a multiple of 128 of them

    uint32_t Count() const { return static_cast<uint32_t>(registers.size()); }
    // The block's registers as the page bytes, little-endian.
    std::vector<uint8_t> Bytes() const;
};

// The blocks of `ranges`, in order of first register. The ranges are sorted
// stably, so that a range that overlaps another stays inside the block that
// starts at or before it.
std::vector<PfwBlock> MakePfwBlocks(const PfwRangeList& ranges);

// The text that refuses a range reaching past the image's `pfwWords` PFW
// words (its values would lie outside the area the memory check reserved);
// nullopt when every range lies inside.
std::optional<std::string> PfwRangeOutsideArea(const PfwRangeList& ranges, uint32_t pfwWords);
