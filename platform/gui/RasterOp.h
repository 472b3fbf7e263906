// Raster operations: how a pen or brush colour (P), a source pixel (S) and
// the destination pixel (D) combine. The codes are the numbers that the
// system's drawing code passes: a line or fill mode 1..16 and a 32-bit
// blit code whose bits 16..23 are the truth table over P, S and D.
#pragma once

#include <cstdint>

#include "platform/Export.h"

VELT_API_BEGIN

namespace platform::gui {

enum class LineMode : int {
    Black = 1,
    NotMergePen = 2,
    MaskNotPen = 3,
    NotCopyPen = 4,
    MaskPenNot = 5,
    Not = 6,        // inverts the destination: drawn twice, it leaves no trace
    XorPen = 7,
    NotMaskPen = 8,
    MaskPen = 9,
    NotXorPen = 10,
    Nop = 11,
    MergeNotPen = 12,
    CopyPen = 13,
    MergePenNot = 14,
    MergePen = 15,
    White = 16,
};

namespace blit {
constexpr uint32_t SourceCopy = 0x00CC0020;
constexpr uint32_t SourcePaint = 0x00EE0086;   // S or D
constexpr uint32_t SourceAnd = 0x008800C6;     // S and D
constexpr uint32_t SourceInvert = 0x00660046;  // S xor D
constexpr uint32_t SourceErase = 0x00440328;   // S and not D
constexpr uint32_t NotSourceCopy = 0x00330008;
constexpr uint32_t NotSourceErase = 0x001100A6;
constexpr uint32_t MergeCopy = 0x00C000CA;     // P and S
constexpr uint32_t MergePaint = 0x00BB0226;    // not S or D
constexpr uint32_t PatCopy = 0x00F00021;
constexpr uint32_t PatPaint = 0x00FB0A09;
constexpr uint32_t PatInvert = 0x005A0049;
constexpr uint32_t DestInvert = 0x00550009;
constexpr uint32_t Blackness = 0x00000042;
constexpr uint32_t Whiteness = 0x00FF0062;
} // namespace blit

// The line or fill mode applied bit by bit to 24-bit colour values.
constexpr uint32_t ApplyLineMode(LineMode mode, uint32_t p, uint32_t d)
{
    const uint32_t t = static_cast<uint32_t>(static_cast<int>(mode) - 1) & 0xF;
    uint32_t r = 0;
    if (t & 1) r |= ~p & ~d;
    if (t & 2) r |= ~p & d;
    if (t & 4) r |= p & ~d;
    if (t & 8) r |= p & d;
    return r & 0xFFFFFF;
}

// The blit code applied bit by bit to 24-bit colour values.
constexpr uint32_t ApplyBlitCode(uint32_t code, uint32_t p, uint32_t s, uint32_t d)
{
    const uint32_t t = (code >> 16) & 0xFF;
    uint32_t r = 0;
    for (uint32_t i = 0; i < 8; ++i) {
        if (!(t & (1u << i)))
            continue;
        r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    }
    return r & 0xFFFFFF;
}

constexpr bool BlitUsesSource(uint32_t code)
{
    const uint32_t t = (code >> 16) & 0xFF;
    return ((t >> 2) & 0x33) != (t & 0x33);
}

constexpr bool BlitUsesPattern(uint32_t code)
{
    const uint32_t t = (code >> 16) & 0xFF;
    return ((t >> 4) & 0x0F) != (t & 0x0F);
}

} // namespace platform::gui

VELT_API_END
