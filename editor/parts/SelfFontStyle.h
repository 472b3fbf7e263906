// The text-effect record of a text part: seventeen 32-bit words, stored and
// copied as one 68-byte block. The font page with effects edits it in place;
// the text part reads the words through the helpers below:
//   words 0, 1, 2   the switches of displaced copies, outline and fill
//   word 3          how the copies are displaced (2: (1, 1), 3: (-1, -1),
//                   1: one copy per distance, else one copy)
//   words 4, 5      the angle (degrees) and the distance of the copies
//   word 6          the colour of the copies; word 7 the outline width
//   word 8          the outline colour; word 9 how many fill colours are used
//   words 11 to 15  the fill colours; word 16 (float) where the first ends
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "outside/glyphtab/SelfFontStyle.h"
#include "platform/Bytes.h"

static_assert(sizeof(SELFFONTSTYLE) == 68 && std::is_trivially_copyable_v<SELFFONTSTYLE>);

namespace text_style {

inline constexpr int kShadowMode = 3;
inline constexpr int kShadowAngle = 4;
inline constexpr int kShadowDistance = 5;
inline constexpr int kFillColorCount = 9;

// Word `index` (0..16) of the record.
inline int32_t Word(const SELFFONTSTYLE& s, int index)
{
    int32_t w;
    std::memcpy(&w, reinterpret_cast<const uint8_t*>(&s) + 4 * index, 4);
    return w;
}
inline void SetWord(SELFFONTSTYLE& s, int index, int32_t w)
{
    std::memcpy(reinterpret_cast<uint8_t*>(&s) + 4 * index, &w, 4);
}

// The 68 bytes as stored (little-endian words in order).
inline void Write(const SELFFONTSTYLE& s, platform::ByteWriter& out)
{
    s.Write(out);
}
inline SELFFONTSTYLE Read(platform::ByteReader& in)
{
    return SELFFONTSTYLE::Read(in);
}

// Every word 0 (a new record starts with words 7 and 16 set).
inline SELFFONTSTYLE Zero()
{
    SELFFONTSTYLE s;
    for (int i = 0; i < 17; ++i)
        SetWord(s, i, 0);
    return s;
}

} // namespace text_style
