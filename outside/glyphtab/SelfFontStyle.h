// SELFFONTSTYLE: the text effects of a text part, seventeen 32-bit words
// stored and copied as one 68-byte block (little-endian words in order).
// Words 0 to 2 switch the three effects; a text with any of them on is
// drawn as a picture. The font page with effects (CGlyphtabCommonEx) edits
// the record in place.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/Bytes.h"
#include "platform/Export.h"

VELT_API_BEGIN

struct SELFFONTSTYLE {
    static constexpr size_t kSize = 68;

    int32_t bShadow = 0;             // word 0: shadow behind the text
    int32_t bOutline = 0;            // word 1: outlined letters
    int32_t bGradient = 0;           // word 2: letters filled with a gradient
    int32_t nShadowMode = 0;         // word 3: how the shadow copies are displaced: 2 one copy
                                     //   by (1, 1), 3 one copy by (-1, -1), 1 one copy per
                                     //   distance from word 5 down to 1, else one copy at word 5
    int32_t nShadowAngle = 0;        // word 4: direction of the shadow copies, degrees
    int32_t nShadowDistance = 0;     // word 5: distance of the shadow copies, pixels
    uint32_t crShadow = 0;           // word 6: shadow colour (COLORREF)
    int32_t nOutlineWidth = 1;       // word 7: outline width, pixels
    uint32_t crOutline = 0;          // word 8: outline colour (COLORREF)
    int32_t nFillKind = 0;           // word 9: the kind of fill of words 11 to 16
    int32_t nReserved = 0;           // word 10
    uint32_t crGradient[5] = {};     // words 11 to 15: fill colours (COLORREF)
    float fGradientMiddle = 0.5f;    // word 16: where the first fill colour ends, 0 to 1

    // True when any of the three effects is on.
    bool HasEffect() const { return bShadow != 0 || bOutline != 0 || bGradient != 0; }

    void Write(platform::ByteWriter& out) const;
    static SELFFONTSTYLE Read(platform::ByteReader& in);

    friend bool operator==(const SELFFONTSTYLE&, const SELFFONTSTYLE&) = default;
};

static_assert(sizeof(SELFFONTSTYLE) == SELFFONTSTYLE::kSize);
static_assert(offsetof(SELFFONTSTYLE, nShadowMode) == 3 * 4);
static_assert(offsetof(SELFFONTSTYLE, nShadowAngle) == 4 * 4);
static_assert(offsetof(SELFFONTSTYLE, nShadowDistance) == 5 * 4);
static_assert(offsetof(SELFFONTSTYLE, crShadow) == 6 * 4);
static_assert(offsetof(SELFFONTSTYLE, crOutline) == 8 * 4);
static_assert(offsetof(SELFFONTSTYLE, nFillKind) == 9 * 4);
static_assert(offsetof(SELFFONTSTYLE, crGradient) == 11 * 4);
static_assert(offsetof(SELFFONTSTYLE, fGradientMiddle) == 16 * 4);

// Inline, so that the download tables can write the block without the font pages.
inline void SELFFONTSTYLE::Write(platform::ByteWriter& out) const
{
    out.i32(bShadow);
    out.i32(bOutline);
    out.i32(bGradient);
    out.i32(nShadowMode);
    out.i32(nShadowAngle);
    out.i32(nShadowDistance);
    out.u32(crShadow);
    out.i32(nOutlineWidth);
    out.u32(crOutline);
    out.i32(nFillKind);
    out.i32(nReserved);
    for (uint32_t c : crGradient)
        out.u32(c);
    out.f32(fGradientMiddle);
}

inline SELFFONTSTYLE SELFFONTSTYLE::Read(platform::ByteReader& in)
{
    in.require(kSize, "text effect");
    SELFFONTSTYLE s;
    s.bShadow = in.i32();
    s.bOutline = in.i32();
    s.bGradient = in.i32();
    s.nShadowMode = in.i32();
    s.nShadowAngle = in.i32();
    s.nShadowDistance = in.i32();
    s.crShadow = in.u32();
    s.nOutlineWidth = in.i32();
    s.crOutline = in.u32();
    s.nFillKind = in.i32();
    s.nReserved = in.i32();
    for (uint32_t& c : s.crGradient)
        c = in.u32();
    s.fGradientMiddle = in.f32();
    return s;
}

VELT_API_END
