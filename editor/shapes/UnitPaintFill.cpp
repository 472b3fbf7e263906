// How the shapes draw their fill: the GDI pen and brush of no fill and the
// Solid, Dot and Meek fills, the hatch brush, and the Linear and Centerar
// gradients rendered once into the cache and copied onto the screen.
#include <algorithm>
#include <cmath>

#include "editor/model/ProjectContext.h"
#include "editor/panel/PanelColorModel.h"
#include "editor/shapes/ShapeBitmaps.h"
#include "editor/shapes/UnitPaint.h"
#include "platform/gui/Canvas.h"

using platform::gui::Bitmap;
using platform::gui::Brush;
using platform::gui::Pen;
using platform::gui::PointF;
using platform::gui::RectF;
using platform::gui::SmoothBrush;
using platform::gui::SmoothColor;

namespace {

SmoothColor Opaque(ColorRef c)
{
    return SmoothColor{c, 255};
}

float Finite(float v, float fallback)
{
    return std::isfinite(v) ? v : fallback;
}

// The 3 x 3 one-bit bitmap of a dot pattern: a set bit is a white pixel.
Bitmap DotBitmap(const uint8_t pattern[6])
{
    // Each row takes two bytes of the pattern, of which only the first is read, and there only the
    // top three bits. A row byte of 0xA0 gives white, black, white.
    Bitmap b(3, 3, 1);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            b.SetPixel(x, y, (pattern[2 * y] & (0x80 >> x)) ? platform::gui::kWhite : platform::gui::kBlack);
    return b;
}

} // namespace

int CUnitPaint::ShownFill()
{
    return LinkedInt(m_linkFill, m_bFill);
}

int CUnitPaint::ShownLineWidth()
{
    return LinkedInt(m_linkLineWidth, m_nLineWidth);
}

ColorRef CUnitPaint::ShownLineColor()
{
    return LinkedColor(m_linkLineColor, m_crLine);
}

ColorRef CUnitPaint::ShownFillColor(int i)
{
    // Passing kFirstFillPort as the base too makes i count from 0, whatever port number a shape's
    // own table gives its first fill colour. An index without a colour port answers 0, which is
    // black.
    int* field = nullptr;
    LinkRecord* link = nullptr;
    if (!GetFillPort(kFirstFillPort + i, &field, &link, kFirstFillPort))
        return 0;
    return LinkedColor(*link, static_cast<ColorRef>(*field));
}

CUnitPaint::GdiTools CUnitPaint::FillTools()
{
    const Pen line = LinePen(ShownLineWidth(), ShownLineColor());
    // A hollow brush leaves the background visible inside the outline, and the kind is not looked
    // at.
    if (!ShownFill())
        return {line, Brush::Hollow()};
    switch (m_nFillKind) {
    case FillKind::Dot: {
        uint8_t pattern[6];
        // For Dot, word[0] selects the dot pattern; for Solid and Meek the same word holds the
        // fill colour.
        GetDotPattern(static_cast<int>(m_fill.word[0]), pattern);
        return {line, Brush::Pattern(DotBitmap(pattern))};
    }
    case FillKind::Meek: {
        // Meek replaces the pen as well: one pixel in the mixed colour, so the line's own width
        // and colour do not show. A caller that wants the line width must put in its own pen, as
        // the polyline does.
        const ColorRef meek = GetMeekColor(ShownFillColor(0), m_fill.MeekRatio());
        return {Pen::Solid(meek, 1), Brush::Solid(meek)};
    }
    default: return {line, Brush::Solid(ShownFillColor(0))}; // Solid, and a kind outside 0..5
    }
}

bool CUnitPaint::FillsSmoothly()
{
    const bool smooth =
        m_nFillKind == FillKind::Hatch || m_nFillKind == FillKind::Linear || m_nFillKind == FillKind::Centerar;
    // The kind is tested first, so the fill flag is looked up only for the three smooth kinds.
    return smooth && ShownFill();
}

SmoothBrush CUnitPaint::HatchBrush(const UnitRect& shown)
{
    // The origin is taken relative to the shown rectangle, so the hatch travels with the shape
    // instead of staying fixed to the screen.
    const platform::gui::Point origin{shown.x + m_fill.originX, shown.y + m_fill.originY};
    return SmoothBrush::Hatch(HatchStyle(), Opaque(ShownFillColor(0)), Opaque(ShownFillColor(1)), origin);
}

bool CUnitPaint::GradientBrush(const UnitRect& shown, SmoothBrush& brush, const std::vector<PointF>* boundary)
{
    const FillStyle& f = m_fill;
    // Centerar: the centre is a fraction of the shown size, cut to whole pixels before the corner
    // is added. A width of 101 with centerX 0.5 and a left edge of 10 gives 50 + 10 = 60. Finite
    // swaps NaN and infinity for defaults, so they never reach the brush.
    if (m_nFillKind == FillKind::Centerar) {
        const double l = shown.x, t = shown.y, r = shown.x + shown.w, b = shown.y + shown.h;
        const std::vector<PointF> corners = {{l, t}, {r, t}, {r, b}, {l, b}};
        brush = SmoothBrush::PathGradient(boundary ? *boundary : corners, Opaque(ShownFillColor(0)),
                                          Opaque(ShownFillColor(1)));
        brush.SetCenterPoint({std::trunc(shown.w * double{Finite(f.centerX, 0.5f)}) + l,
                              std::trunc(shown.h * double{Finite(f.centerY, 0.5f)}) + t});
        brush.SetFocusScales(Finite(f.focusX, 0.0f), Finite(f.focusY, 0.0f));
        return true;
    }
    // The area starts one pixel left of and above the shape, so its first column and row lie
    // inside the gradient and not on its starting edge. Black and white only serve to construct
    // the brush; the interpolation colours set below replace them.
    const RectF area{shown.x - 1.0, shown.y - 1.0, shown.w + 1.0, shown.h + 1.0};
    const SmoothColor black = Opaque(platform::gui::kBlack), white = Opaque(platform::gui::kWhite);
    if (f.direction >= 0 && f.direction <= 3)
        brush = SmoothBrush::Linear(area, static_cast<platform::gui::LinearMode>(f.direction), black, white);
    else if (f.direction == 4)
        brush = SmoothBrush::LinearAngle(area, f.angle, black, white);
    else
        return false;
    const int count = LinearColorCount();
    std::vector<SmoothColor> colours;
    std::vector<float> positions;
    for (int i = 0; i < count; ++i) {
        colours.push_back(Opaque(ShownFillColor(i)));
        // The first and last positions are pinned to 0 and 1, and only the inner ones come from
        // stops. Four colours sit at 0, stops[0], stops[1] and 1.
        positions.push_back(i == 0 ? 0.0f : i == count - 1 ? 1.0f : f.stops[i - 1]);
    }
    brush.SetInterpolationColors(colours, positions);
    return true;
}

void CUnitPaint::RenderCachedFill(const UnitRect& box, const FigureFill& fillFigure,
                                  const std::vector<PointF>* boundary)
{
    if (!m_bCacheDirty)
        return;
    // The flag is cleared before the brush is built. If GradientBrush then refuses the direction,
    // the cache stays null, nothing is drawn, and no new attempt is made until something sets the
    // flag again. Code that changes size, colours or gradient settings must therefore set it, or
    // the old image stays.
    m_bCacheDirty = 0;
    m_bmCache = Bitmap();
    SmoothBrush brush;
    if (!GradientBrush(GetShowRect(), brush, boundary))
        return;
    // The figure is drawn in screen coordinates on a screen bitmap and the box is then cut out, so
    // the cache's pixel 0, 0 is the box's upper left corner. Dithering comes last and touches only
    // the cut-out pixels.
    Bitmap screen = ScreenBitmap(Project().panel, box);
    {
        platform::gui::Canvas canvas(screen);
        fillFigure(canvas, brush);
    }
    m_bmCache = CopyOut(screen, box);
    panel::DitherBitmap(Project().panel, PixelsOf(m_bmCache));
}

void CUnitPaint::DrawCachedFill(platform::gui::Canvas& dc, const UnitRect& box, const FigureFill& fillFigure,
                                const std::vector<PointF>* boundary)
{
    RenderCachedFill(box, fillFigure, boundary);
    if (!m_bmCache.IsNull())
        dc.BitBlt(box.x, box.y, box.w, box.h, m_bmCache, 0, 0, platform::gui::blit::SourceCopy);
}

void CUnitPaint::DrawCachedFillMasked(platform::gui::Canvas& dc, const UnitRect& box, const FigureFill& fillFigure,
                                      const std::function<void(platform::gui::Canvas&)>& maskFigure,
                                      const std::vector<PointF>* boundary)
{
    RenderCachedFill(box, fillFigure, boundary);
    if (m_bmCache.IsNull())
        return;
    Bitmap mask = ScreenBitmap(Project().panel, box);
    {
        platform::gui::Canvas canvas(mask);
        // The figure is white with a black rim; inverted, its inside is 0 and both the rim and the
        // surroundings are 1. The rim's pixels therefore keep what was on the canvas.
        canvas.SelectPen(Pen::Solid(platform::gui::kBlack));
        canvas.SelectBrush(Brush::Solid(platform::gui::kWhite));
        maskFigure(canvas);
        canvas.PatBlt(0, 0, mask.Width(), mask.Height(), platform::gui::blit::DestInvert);
    }
    using namespace platform::gui::blit;
    // XOR, AND, XOR: where the mask is 0 the canvas is cleared and the last XOR leaves the cached
    // pixel; where it is 1 the two XORs cancel out and the old pixel returns. The mask is read
    // from box.x, box.y because it is in screen coordinates, unlike the cache.
    dc.BitBlt(box.x, box.y, box.w, box.h, m_bmCache, 0, 0, SourceInvert);
    dc.BitBlt(box.x, box.y, box.w, box.h, mask, box.x, box.y, SourceAnd);
    dc.BitBlt(box.x, box.y, box.w, box.h, m_bmCache, 0, 0, SourceInvert);
}
