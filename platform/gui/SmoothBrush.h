// Brushes and pens of the smooth (antialiased) drawing calls: solid colours
// with alpha, the 53 hatch styles, linear gradients and path gradients.
// Gradient geometry is in logical units; hatches repeat in device pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gui/Color.h"
#include "platform/gui/Geometry.h"
#include "platform/Export.h"

VELT_API_BEGIN

namespace platform::gui {

struct SmoothColor {
    ColorRef rgb = kBlack;
    uint8_t alpha = 255;
    friend bool operator==(const SmoothColor&, const SmoothColor&) = default;
};

// Hatch styles by the numbers stored in fill records (0..52).
enum class HatchStyle : int {
    Horizontal, Vertical, ForwardDiagonal, BackwardDiagonal, Cross, DiagonalCross,
    Percent05, Percent10, Percent20, Percent25, Percent30, Percent40, Percent50,
    Percent60, Percent70, Percent75, Percent80, Percent90,
    LightDownwardDiagonal, LightUpwardDiagonal, DarkDownwardDiagonal, DarkUpwardDiagonal,
    WideDownwardDiagonal, WideUpwardDiagonal, LightVertical, LightHorizontal,
    NarrowVertical, NarrowHorizontal, DarkVertical, DarkHorizontal,
    DashedDownwardDiagonal, DashedUpwardDiagonal, DashedHorizontal, DashedVertical,
    SmallConfetti, LargeConfetti, ZigZag, Wave, DiagonalBrick, HorizontalBrick,
    Weave, Plaid, Divot, DottedGrid, DottedDiamond, Shingle, Trellis, Sphere,
    SmallGrid, SmallCheckerBoard, LargeCheckerBoard, OutlinedDiamond, SolidDiamond,
};
constexpr int kHatchStyleCount = 53;

// Whether pixel (x, y) of an 8x8 hatch cell is in the fore colour. Styles
// outside 0..52 draw as Horizontal.
bool HatchPixel(int style, int x, int y);

// The four directions of a linear gradient over its rectangle.
enum class LinearMode : int {
    Horizontal = 0,        // left to right
    Vertical = 1,          // top to bottom
    ForwardDiagonal = 2,   // top left to bottom right
    BackwardDiagonal = 3,  // top right to bottom left
};

class SmoothBrush {
public:
    enum class Kind { Solid, Hatch, Linear, PathGradient };

    SmoothBrush() = default;
    static SmoothBrush Solid(SmoothColor c);
    // The pattern's cell (0, 0) sits at `origin` (device pixels).
    static SmoothBrush Hatch(int style, SmoothColor fore, SmoothColor back, Point origin = {});
    static SmoothBrush Linear(const RectF& rect, LinearMode mode, SmoothColor start, SmoothColor end);
    // At `degrees` clockwise from the x axis; the gradient spans the rectangle.
    static SmoothBrush LinearAngle(const RectF& rect, double degrees, SmoothColor start, SmoothColor end);
    // From `center` inside the boundary polygon out to the boundary; nothing
    // is painted outside the boundary. The centre point defaults to the
    // boundary's centroid.
    static SmoothBrush PathGradient(const std::vector<PointF>& boundary, SmoothColor center, SmoothColor surround);

    // Colours at positions 0..1 along the gradient (for a path gradient
    // 0 is the boundary and 1 the centre); replaces the two end colours.
    void SetInterpolationColors(const std::vector<SmoothColor>& colors, const std::vector<float>& positions);
    void SetCenterPoint(PointF p) { m_center = p; }
    // The part around the centre, scaled from the boundary, that keeps the centre colour.
    void SetFocusScales(double sx, double sy) { m_focusX = sx; m_focusY = sy; }

    Kind GetKind() const { return m_kind; }
    // The colour at a point (logical position for gradients, device pixel
    // for hatches); false where the brush paints nothing.
    bool ColorAt(PointF logical, Point device, SmoothColor& out) const;

private:
    SmoothColor Interpolate(double t) const;
    double PathPosition(PointF p, bool& inside) const;

    Kind m_kind = Kind::Solid;
    SmoothColor m_color;
    int m_hatch = 0;
    SmoothColor m_back;
    Point m_origin;
    PointF m_start, m_direction;  // linear: t = dot(p - start, direction)
    std::vector<SmoothColor> m_colors;
    std::vector<float> m_positions;
    std::vector<PointF> m_boundary;
    PointF m_center;
    double m_focusX = 0, m_focusY = 0;
};

enum class SmoothDash { Solid, Dash, Dot, DashDot };

struct SmoothPen {
    SmoothColor color;
    double width = 1.0;
    SmoothDash dash = SmoothDash::Solid;
};

} // namespace platform::gui

VELT_API_END
