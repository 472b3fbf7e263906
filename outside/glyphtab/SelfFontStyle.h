// SELFFONTSTYLE: the text effects of a text part, seventeen 32-bit words
// stored and copied as one 68-byte block (little-endian words in order).
// Words 0 to 2 switch the three effects; a text with any of them on is
// drawn as a picture. The font page with effects (CGlyphtabCommonEx) edits
// the record in place.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/Bytes.h"

struct SELFFONTSTYLE {
    static constexpr size_t kSize = 68;

    int32_t bShadow = 0;             // word 0: shadow behind the text
    int32_t bOutline = 0;            // word 1: outlined letters
    int32_t bGradient = 0;           // word 2: letters filled with a gradient
    int32_t nShadowDx = 0;           // word 3: shadow offset to the right, pixels
    int32_t nShadowDy = 0;           // word 4: shadow offset downwards, pixels
    int32_t nGradientMode = 0;       // word 5: 0 top to bottom, 1 left to right
    uint32_t crShadow = 0;           // word 6: shadow colour (COLORREF)
    int32_t nOutlineWidth = 1;       // word 7: outline width, pixels
    uint32_t crOutline = 0;          // word 8: outline colour (COLORREF)
    int32_t nGradientSteps = 0;      // word 9: colours of the gradient in use (0: the first two)
    int32_t nReserved = 0;           // word 10
    uint32_t crGradient[5] = {};     // words 11 to 15: gradient colours (COLORREF)
    float fGradientMiddle = 0.5f;    // word 16: where the first colour ends, 0 to 1

    // True when any of the three effects is on.
    bool HasEffect() const { return bShadow != 0 || bOutline != 0 || bGradient != 0; }

    void Write(platform::ByteWriter& out) const;
    static SELFFONTSTYLE Read(platform::ByteReader& in);

    friend bool operator==(const SELFFONTSTYLE&, const SELFFONTSTYLE&) = default;
};

static_assert(sizeof(SELFFONTSTYLE) == SELFFONTSTYLE::kSize);
static_assert(offsetof(SELFFONTSTYLE, crShadow) == 6 * 4);
static_assert(offsetof(SELFFONTSTYLE, crOutline) == 8 * 4);
static_assert(offsetof(SELFFONTSTYLE, crGradient) == 11 * 4);
static_assert(offsetof(SELFFONTSTYLE, fGradientMiddle) == 16 * 4);
