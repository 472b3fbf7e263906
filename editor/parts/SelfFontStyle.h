// The text-effect record of a text part: seventeen 32-bit words, stored and
// copied as one 68-byte block. The font page of the outside Glyphex library
// edits it in place; the text part reads only the words named here.
#pragma once

#if __has_include("outside/glyphtab/SelfFontStyle.h")
#include "outside/glyphtab/SelfFontStyle.h"
#else

#include <cstdint>
#include <cstring>

#include "platform/Bytes.h"

struct SELFFONTSTYLE {
    static constexpr size_t kSize = 68;
    static constexpr int kWordCount = 17;

    int32_t bShadow = 0;          // word 0: displaced copies of the text
    int32_t bOutline = 0;         // word 1: the outline of the text path is stroked
    int32_t bFill = 0;            // word 2: the text path is filled with the brush of words 9..16
    int32_t nShadowMode = 0;      // word 3: 2 one copy at (1, 1), 3 one at (-1, -1), 1 one per distance, else one
    int32_t nShadowAngle = 0;     // word 4: degrees
    int32_t nShadowDistance = 0;  // word 5
    uint32_t crShadow = 0;        // word 6
    int32_t nOutlineWidth = 1;    // word 7
    uint32_t crOutline = 0;       // word 8
    int32_t nFillKind = 0;        // word 9: 0 solid, 1 hatch, 2 two-colour gradient, 3 three-colour gradient
    int32_t nFillStyle = 0;       // word 10: hatch style or gradient direction
    uint32_t crFill[5] = {};      // words 11..15
    float fFillFactor = 0.5f;     // word 16: where the middle colour of a gradient lies (0..1)

    // Every word 0 (the construction defaults set words 7 and 16).
    static SELFFONTSTYLE Zero()
    {
        SELFFONTSTYLE s;
        s.nOutlineWidth = 0;
        s.fFillFactor = 0.0f;
        return s;
    }

    // Any effect switch on: the text is drawn as a path.
    bool HasEffect() const { return bShadow != 0 || bOutline != 0 || bFill != 0; }

    void Write(platform::ByteWriter& out) const
    {
        uint8_t raw[kSize];
        std::memcpy(raw, this, kSize);
        out.bytes(raw, kSize);
    }
    static SELFFONTSTYLE Read(platform::ByteReader& in)
    {
        uint8_t raw[kSize];
        in.bytes(raw, kSize);
        SELFFONTSTYLE s;
        std::memcpy(&s, raw, kSize);
        return s;
    }
    bool operator==(const SELFFONTSTYLE& o) const { return std::memcmp(this, &o, kSize) == 0; }
};
static_assert(sizeof(SELFFONTSTYLE) == SELFFONTSTYLE::kSize);

#endif
