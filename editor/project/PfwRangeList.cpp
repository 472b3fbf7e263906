/*
 * Stores word ranges as a counted list and reads them back. The number of values is never stored
 * but follows from the two bounds, so the writer, the size and the reader all depend on WordCount.
 */
#include "editor/project/PfwRangeList.h"

#include <stdexcept>

#include "editor/project/RecordError.h"
#include "platform/Bytes.h"

namespace {

uint64_t WordCount(const PfwRange& range)
{
    // Widened to 64 bits because the range 0 to 0xFFFFFFFF has 2^32 words, which would wrap to 0
    // in 32 bits. The bounds must be in order, which the callers check first.
    return uint64_t{range.last} - range.first + 1;
}

} // namespace

void WritePfwRanges(platform::ByteWriter& out, const PfwRangeList& ranges)
{
    out.u32(static_cast<uint32_t>(ranges.size()));          // count
    for (const PfwRange& range : ranges) {
        if (range.last < range.first)
            throw std::length_error("a PFW range ends before it starts");
        out.u32(range.first);                                // first
        out.u32(range.last);                                 // last
        const uint64_t words = WordCount(range);
        // The bounds decide the length: values beyond the range's last word are not written.
        for (uint64_t i = 0; i < words; ++i)                 // values
            out.u16(i < range.values.size() ? range.values[i] : 0);
    }
}

size_t PfwRangesSaveSize(const PfwRangeList& ranges)
{
    size_t size = 4;
    // A range from 10 to 12 adds 8 + 2 * 3 = 14 bytes. Reversed bounds add just the 8 and do not
    // throw here.
    for (const PfwRange& range : ranges)
        size += 8 + 2 * static_cast<size_t>(range.last < range.first ? 0 : WordCount(range));
    return size;
}

PfwRangeList ReadPfwRanges(platform::ByteReader& in)
{
    const size_t count = in.count(in.u32(), 8, "PFW ranges");
    PfwRangeList ranges;
    ranges.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        PfwRange range;
        range.first = in.u32();
        range.last = in.u32();
        if (range.last < range.first)
            throw RecordError("a PFW range ends before it starts");
        const size_t words = in.count(static_cast<size_t>(WordCount(range)), 2, "PFW range values");
        range.values.resize(words);
        for (uint16_t& value : range.values)
            value = in.u16();
        ranges.push_back(std::move(range));
    }
    return ranges;
}
