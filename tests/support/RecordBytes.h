// Byte vectors for the record tests: little-endian words, floats, the
// unbound link and the unit record of a part with every base field at its
// default.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "editor/model/Unit.h"

using ByteVec = std::vector<uint8_t>;

inline ByteVec Concat(std::initializer_list<ByteVec> parts)
{
    ByteVec out;
    for (const ByteVec& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

inline ByteVec Le16(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8)}; }
inline ByteVec Le32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }
inline ByteVec F32(float f)
{
    uint32_t v = 0;
    static_assert(sizeof v == sizeof f);
    std::memcpy(&v, &f, sizeof v);
    return Le32(v);
}

inline ByteVec F64(double d)
{
    uint64_t v = 0;
    static_assert(sizeof v == sizeof d);
    std::memcpy(&v, &d, sizeof v);
    return Concat({Le32(static_cast<uint32_t>(v)), Le32(static_cast<uint32_t>(v >> 32))});
}

inline const ByteVec kUnboundLink(8, 0xFF);

// The unit record of a part of `classType` with every base field at its
// default but the rectangle (x, y, width, height): 114 bytes.
inline constexpr size_t kBaseRecordSize = 114;
inline ByteVec DefaultBaseRecord(int classType, const UnitRect& rect = {})
{
    return Concat({
        Le32(static_cast<uint32_t>(classType)), // class type
        {0x07, 0x00},                           // unit record version 7
        {0x00},                                 // attached count
        {0x00, 0x00},                           // member count
        {0x00, 0x00, 0x00, 0x00},               // attribute count
        {0x01},                                 // shown
        {0x00, 0x00, 0x00, 0x00},               // flags
        {0xFF, 0xFF, 0xFF, 0xFF},               // template kind -1
        {0x00},                                 // locked
        Le32(uint32_t(rect.w)), Le32(uint32_t(rect.h)), Le32(uint32_t(rect.x)), Le32(uint32_t(rect.y)),
        ByteVec(8, 0x00),                         // link id, option
        {0x01, 0x00},                           // name: length 1, NUL
        {0x01},                                 // layout mode
        ByteVec(32, 0x00),                        // ratios
        kUnboundLink, kUnboundLink, kUnboundLink, kUnboundLink, // links X, Y, W, H
    });
}
