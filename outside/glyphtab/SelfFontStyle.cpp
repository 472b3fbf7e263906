/*
 * Converts the text-effect record to and from its stored block; Write and Read go through the
 * seventeen words in the same order, so a change to one needs the same change in the other.
 */
#include "outside/glyphtab/SelfFontStyle.h"

void SELFFONTSTYLE::Write(platform::ByteWriter& out) const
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

SELFFONTSTYLE SELFFONTSTYLE::Read(platform::ByteReader& in)
{
    // Asks for all 17 * 4 = 68 bytes before the first word is read.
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
