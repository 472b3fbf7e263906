// The initial values of retentive word (PFW) ranges that the project keeps
// for the download and stores in its file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {
class ByteWriter;
class ByteReader;
}

struct PfwRange {
    uint32_t first = 0;
    uint32_t last = 0;
    std::vector<uint16_t> values; // last - first + 1 of them

    bool operator==(const PfwRange&) const = default;
};

using PfwRangeList = std::vector<PfwRange>;

// u32 count, then per range u32 first, u32 last and (last - first + 1) u16
// values (a range holding fewer values is padded with zeros). Throws
// std::length_error for a range the record cannot hold.
void WritePfwRanges(platform::ByteWriter& out, const PfwRangeList& ranges);
size_t PfwRangesSaveSize(const PfwRangeList& ranges);
// Throws RecordError for a range whose last word lies before its first,
// platform::TruncatedInput when the values are not all there.
PfwRangeList ReadPfwRanges(platform::ByteReader& in);
