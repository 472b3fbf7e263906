// The run-length code of download images for classic panels. A coded image is
// a sequence of packets, each led by a control byte c:
//   0 to 127:   a literal: c + 1 elements follow as they are;
//   128 to 255: a run: the one element that follows stands for c - 126 equal
//               elements (2 to 129).
// An element is one byte, or two bytes (in their input order) in 16-bit mode.
// There is no header, length or end marker.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

// Element mode from the panel's colour depth: 16 selects 2-byte elements,
// every other value 1-byte elements.
constexpr size_t RleElementSize(int bits) { return bits == 16 ? 2 : 1; }

// Codes `data` in one pass. In 16-bit mode an odd last byte is not coded. The
// output has room for 2 x the input length while coding (every input fits)
// and holds exactly the coded bytes when returned.
std::vector<uint8_t> RleCompress(std::span<const uint8_t> data, int bits);

// Expands a coded image. Fails with platform::TruncatedInput when a packet
// claims more bytes than remain, or when the expansion would pass maxLength
// bytes; nothing is returned then.
std::vector<uint8_t> RleExpand(std::span<const uint8_t> coded, int bits,
                               size_t maxLength = std::numeric_limits<size_t>::max());
