#include "editor/image/PfwBlocks.h"

#include <algorithm>

#include "editor/image/ClassicFrameEngine.h"

namespace {

constexpr uint32_t kPage = classic::kPageRegisters;

uint64_t RoundUpToPage(uint64_t registers)
{
    return (registers + kPage - 1) / kPage * kPage;
}

// Grows the block to hold registers up to `last` and writes the range's
// values at their own offset.
void Place(PfwBlock& block, const PfwRange& range)
{
    const uint64_t need = RoundUpToPage(uint64_t{range.last} - block.first + 1);
    if (need > block.registers.size())
        block.registers.resize(need, 0);
    const uint64_t count = uint64_t{range.last} - range.first + 1;
    for (uint64_t i = 0; i < count && i < range.values.size(); ++i)
        block.registers[range.first - block.first + i] = range.values[i];
}

} // namespace

std::vector<uint8_t> PfwBlock::Bytes() const
{
    std::vector<uint8_t> out;
    out.reserve(registers.size() * 2);
    for (uint16_t r : registers) {
        out.push_back(static_cast<uint8_t>(r));
        out.push_back(static_cast<uint8_t>(r >> 8));
    }
    return out;
}

std::vector<PfwBlock> MakePfwBlocks(const PfwRangeList& ranges)
{
    std::vector<const PfwRange*> sorted;
    for (const PfwRange& r : ranges)
        if (r.last >= r.first)
            sorted.push_back(&r);
    std::stable_sort(sorted.begin(), sorted.end(), [](const PfwRange* a, const PfwRange* b) { return a->first < b->first; });
    std::vector<PfwBlock> blocks;
    for (const PfwRange* range : sorted) {
        if (blocks.empty() || uint64_t{range->first} > uint64_t{blocks.back().first} + blocks.back().Count()) {
            blocks.push_back(PfwBlock{range->first, {}});
        }
        Place(blocks.back(), *range);
    }
    return blocks;
}

std::optional<std::string> PfwRangeOutsideArea(const PfwRangeList& ranges, uint32_t pfwWords)
{
    for (const PfwRange& r : ranges)
        if (r.last >= pfwWords || r.first > r.last)
            return "The PFW range " + std::to_string(r.first) + "-" + std::to_string(r.last)
                   + " lies outside the " + std::to_string(pfwWords) + " PFW words of the panel, can't Download !";
    return std::nullopt;
}
