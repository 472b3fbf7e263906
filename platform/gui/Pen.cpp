/*
 * Builds brushes and answers, pixel by pixel, which colour a brush puts down. Each factory sets
 * the fields of its kind, and ColorAt switches on that kind; hatches and patterns both repeat from
 * the brush origin.
 */
#include "platform/gui/Pen.h"

#include <algorithm>

#include "platform/gui/Bitmap.h"

namespace platform::gui {

Brush Brush::Solid(ColorRef c)
{
    Brush b;
    b.m_kind = BrushKind::Solid;
    b.m_color = c;
    return b;
}

Brush Brush::Hollow()
{
    Brush b;
    b.m_kind = BrushKind::Hollow;
    return b;
}

Brush Brush::Hatch(GdiHatch style, ColorRef c)
{
    Brush b;
    b.m_kind = BrushKind::Hatch;
    b.m_color = c;
    b.m_hatch = style;
    return b;
}

Brush Brush::Pattern(const Bitmap& pattern)
{
    Brush b;
    b.m_kind = BrushKind::Pattern;
    // Of a larger bitmap only the top-left 8x8 pixels are used.
    b.m_patternWidth = std::min(pattern.Width(), 8);
    b.m_patternHeight = std::min(pattern.Height(), 8);
    b.m_patternMono = pattern.BitsPerPixel() == 1;
    auto pixels = std::make_shared<std::array<ColorRef, 64>>();
    // Rows are 8 entries apart even in a narrower pattern, so pixel (1, 2) sits at index 17;
    // ColorAt relies on the same step.
    for (int y = 0; y < b.m_patternHeight; ++y)
        for (int x = 0; x < b.m_patternWidth; ++x)
            (*pixels)[y * 8 + x] = pattern.GetPixel(x, y);
    b.m_pattern = std::move(pixels);
    // An empty pattern turns hollow, which keeps ColorAt from calling Wrap with a size of 0.
    if (b.m_patternWidth == 0 || b.m_patternHeight == 0)
        b.m_kind = BrushKind::Hollow;
    return b;
}

namespace {

bool HatchBit(GdiHatch style, int x, int y)
{
    // Masking also wraps negative coordinates: -1 becomes 7.
    x &= 7;
    y &= 7;
    switch (style) {
    case GdiHatch::Horizontal: return y == 7;
    case GdiHatch::Vertical: return x == 7;
    case GdiHatch::ForwardDiagonal: return x == y;
    case GdiHatch::BackwardDiagonal: return x == 7 - y;
    case GdiHatch::Cross: return x == 7 || y == 7;
    case GdiHatch::DiagonalCross: return x == y || x == 7 - y;
    }
    return false;
}

// The remainder of a negative value is negative in C++, so n is added: for n = 8, -1 gives 7.
int Wrap(int v, int n) { return ((v % n) + n) % n; }

} // namespace

bool Brush::ColorAt(int x, int y, ColorRef text, ColorRef background, bool opaque, ColorRef& out) const
{
    switch (m_kind) {
    case BrushKind::Hollow:
        return false;
    case BrushKind::Solid:
        out = m_color;
        return true;
    case BrushKind::Hatch:
        if (HatchBit(m_hatch, x, y)) {
            out = m_color;
            return true;
        }
        // The colour is written even for a transparent gap; only the return value tells whether to
        // paint.
        out = background;
        return opaque;
    case BrushKind::Pattern: {
        const ColorRef p = (*m_pattern)[Wrap(y, m_patternHeight) * 8 + Wrap(x, m_patternWidth)];
        out = m_patternMono ? (p == kWhite ? background : text) : p;
        return true;
    }
    }
    return false;
}

} // namespace platform::gui
