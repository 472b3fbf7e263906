// Pens and brushes of the GDI-style calls (drawn without antialiasing).
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/gui/Color.h"
#include "platform/Export.h"

VELT_API_BEGIN

namespace platform::gui {

class Bitmap;

// Pen styles by the numbers that parts store as their line style.
enum class PenStyle : int {
    Solid = 0,
    Dash = 1,
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4,
    Null = 5,
    InsideFrame = 6,  // solid, kept inside the figure's rectangle
};

// Width 0 draws one pixel whatever the mapping. A styled (dashed or dotted)
// pen wider than one pixel draws solid, unless it is geometric: then its
// pattern keeps its gaps, scaled with the width. The gaps of a styled pen
// take the background colour unless the background mode is transparent.
struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 1;
    ColorRef color = kBlack;
    bool geometric = false;

    static Pen Solid(ColorRef c, int width = 1) { return {PenStyle::Solid, width, c}; }
    static Pen Null() { return {PenStyle::Null, 0, kBlack}; }
    bool IsNull() const { return style == PenStyle::Null; }
};

// Hatch styles of the GDI-style hatch brush (lines 8 pixels apart).
enum class GdiHatch : int {
    Horizontal = 0,
    Vertical = 1,
    ForwardDiagonal = 2,   // top left to bottom right
    BackwardDiagonal = 3,
    Cross = 4,
    DiagonalCross = 5,
};

enum class BrushKind { Solid, Hollow, Hatch, Pattern };

// A brush of one colour, of a hatch in one colour (the gaps in the
// background colour when the background is opaque), of an 8x8 (or smaller)
// pattern bitmap, or hollow. A 1-bit pattern's 0 pixels take the canvas's
// text colour and its 1 pixels the background colour; a colour pattern keeps
// its colours. Patterns repeat from the brush origin of the canvas.
class Brush {
public:
    Brush() = default;
    static Brush Solid(ColorRef c);
    static Brush Hollow();
    static Brush Hatch(GdiHatch style, ColorRef c);
    static Brush Pattern(const Bitmap& pattern);

    BrushKind Kind() const { return m_kind; }
    ColorRef Color() const { return m_color; }
    bool IsHollow() const { return m_kind == BrushKind::Hollow; }

    // The colour at device pixel (x, y) relative to the brush origin, or
    // false when the pixel stays untouched (hollow, or a transparent hatch gap).
    bool ColorAt(int x, int y, ColorRef text, ColorRef background, bool opaque, ColorRef& out) const;

private:
    BrushKind m_kind = BrushKind::Solid;
    ColorRef m_color = kWhite;
    GdiHatch m_hatch = GdiHatch::Horizontal;
    // Pattern pixels (colours, or 0/1 of a 1-bit pattern), row by row.
    int m_patternWidth = 0, m_patternHeight = 0;
    bool m_patternMono = false;
    std::shared_ptr<const std::array<ColorRef, 64>> m_pattern;
};

} // namespace platform::gui

VELT_API_END
