/*
 * Draws lines, figures and fills on a Bitmap from a current state of pen, brush, mapping, clip and
 * modes. Figure methods map logical coordinates to device pixels, build a painter path and pass it
 * to PaintFigure or StrokeOnly; these render coverage masks, which ApplyBrush and ApplyPen turn
 * into colours. Where depth, line mode and clip allow, shortcuts such as FastPaint, FastThinStroke
 * and FastRectangle write the bitmap directly. A change to the pixels of one route has to be
 * matched in the other, or a figure's shape would depend on its clip or mode.
 */
#include "platform/gui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QPainterPath>
#include <QPainterPathStroker>

#include "platform/gui/Application.h"
#include "platform/gui/CanvasRaster.h"

namespace platform::gui {

using detail::Mask;
using detail::RenderMask;

namespace {

// Mask alpha from which a pixel counts as covered. It is painted fully or not at all, so no edge
// is blended.
constexpr int kThreshold = 128;

// The path's box knows nothing of the pen's width, so the margin makes room for the stroke, with
// extra pixels for rounding: margin 3 adds 4 on the left and top and 5 on the right and bottom.
QRect Bounds(const QPainterPath& path, int margin)
{
    return path.boundingRect().toAlignedRect().adjusted(-margin - 1, -margin - 1, margin + 2, margin + 2);
}

QRect Limit(const Bitmap& b) { return QRect(0, 0, b.Width(), b.Height()); }

bool IsStyled(PenStyle s)
{
    return s == PenStyle::Dash || s == PenStyle::Dot || s == PenStyle::DashDot || s == PenStyle::DashDotDot;
}

// Lengths alternate between dash and gap. Qt counts them in pen widths: {18, 6} is 18 pixels on
// and 6 off for a one-pixel pen, 36 and 12 for a two-pixel one.
QList<qreal> DashPattern(PenStyle s)
{
    switch (s) {
    case PenStyle::Dash: return {18, 6};
    case PenStyle::Dot: return {3, 3};
    case PenStyle::DashDot: return {9, 6, 3, 6};
    case PenStyle::DashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

} // namespace

Canvas::Canvas(Bitmap& target) : m_target(&target)
{
    EnsureApplication();
    m_state.font = LogFont::Make("MS Sans Serif", 11);
}

Canvas::~Canvas() = default;

// Only the address is kept, so the bitmap must outlive its selection. The target is not part of
// the drawing state, so Save and Restore leave it alone.
Bitmap& Canvas::SelectBitmap(Bitmap& target)
{
    Bitmap& old = *m_target;
    m_target = &target;
    return old;
}

// These setters return the value they replace, so that a caller can put it back afterwards.
Pen Canvas::SelectPen(const Pen& pen) { return std::exchange(m_state.pen, pen); }
Brush Canvas::SelectBrush(const Brush& brush) { return std::exchange(m_state.brush, brush); }
LogFont Canvas::SelectFont(const LogFont& font) { return std::exchange(m_state.font, font); }
ColorRef Canvas::SetTextColor(ColorRef c) { return std::exchange(m_state.textColor, c); }
ColorRef Canvas::SetBkColor(ColorRef c) { return std::exchange(m_state.bkColor, c); }
BackgroundMode Canvas::SetBkMode(BackgroundMode m) { return std::exchange(m_state.bkMode, m); }
LineMode Canvas::SetLineMode(LineMode m) { return std::exchange(m_state.lineMode, m); }
ArcDirection Canvas::SetArcDirection(ArcDirection d) { return std::exchange(m_state.arcDirection, d); }
FillMode Canvas::SetPolyFillMode(FillMode m) { return std::exchange(m_state.polyFillMode, m); }
StretchMode Canvas::SetStretchMode(StretchMode m) { return std::exchange(m_state.stretchMode, m); }
uint32_t Canvas::SetTextAlign(uint32_t flags) { return std::exchange(m_state.textAlign, flags); }
Point Canvas::SetBrushOrigin(Point p) { return std::exchange(m_state.brushOrigin, p); }
// Changes only the mode; the other mapping values stay as they are.
MapMode Canvas::SetMapMode(MapMode mode) { return std::exchange(m_state.mapping.mode, mode); }

// The result is the new depth of the stack, counted from 1, and is what Restore takes.
int Canvas::Save()
{
    m_saved.push_back(m_state);
    return static_cast<int>(m_saved.size());
}

void Canvas::Restore(int saved)
{
    if (saved < 1 || saved > static_cast<int>(m_saved.size()))
        return;
    // Restoring an outer level drops the inner ones too: with three states saved, Restore(2)
    // brings back the second and leaves one. A number out of range changes nothing.
    m_state = m_saved[saved - 1];
    m_saved.resize(saved - 1);
}

// Takes device pixels, unlike IntersectClipRect, and keeps its own copy. Null removes the clip.
void Canvas::SelectClipRegion(const Region* deviceRegion)
{
    if (deviceRegion)
        m_state.clip = *deviceRegion;
    else
        m_state.clip.reset();
}

void Canvas::IntersectClipRect(const Rect& logical)
{
    const Region r = Region::FromRect(m_state.mapping.RectToDevice(logical).Normalized());
    // No clip means no limit, so the first intersection is the rectangle itself.
    m_state.clip = m_state.clip ? Region::Combine(*m_state.clip, r, RegionOp::And) : r;
}

QPointF Canvas::Dev(Point p) const
{
    const Point d = m_state.mapping.ToDevice(p);
    return QPointF(d.x, d.y);
}

// Widths 0 and 1 mean one device pixel whatever the mapping; wider pens scale with it but do not
// vanish when scaled down.
int Canvas::DevicePenWidth() const
{
    if (m_state.pen.width <= 1)
        return 1;
    return std::max(1, m_state.mapping.LengthToDevice(m_state.pen.width));
}

// Paints one colour through a mask straight into 32-bit rows. False means nothing was drawn and
// the caller must take the general route; true includes the case of an empty mask.
bool Canvas::FastPaint(const Mask& mask, ColorRef color, const Mask* exclude)
{
    if (m_state.lineMode != LineMode::CopyPen || m_target->BitsPerPixel() != 32)
        return false;
    if (mask.IsEmpty())
        return true;
    // Cutting the area to bitmap and clip beforehand keeps the raw pointers below in range and
    // spares the inner loop a clip test.
    QRegion area(mask.box.intersected(Limit(*m_target)));
    if (m_state.clip)
        area = area.intersected(m_state.clip->Q());
    const uint32_t pixel = 0xFF000000u | (static_cast<uint32_t>(RedOf(color)) << 16)
                         | (static_cast<uint32_t>(GreenOf(color)) << 8) | BlueOf(color);
    const uchar* maskBits = mask.image.constBits();
    const qsizetype maskStride = mask.image.bytesPerLine();
    const uchar* excludeBits = exclude && !exclude->IsEmpty() ? exclude->image.constBits() : nullptr;
    const qsizetype excludeStride = excludeBits ? exclude->image.bytesPerLine() : 0;
    uchar* targetBits = m_target->Bits();
    const qsizetype targetStride = m_target->Stride();
    for (const QRect& r : area) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            // Mask rows count from the mask's own box, target rows from the bitmap's top: with a
            // box top of 40, target row 42 reads mask row 2.
            const auto* row = reinterpret_cast<const QRgb*>(maskBits + (y - mask.box.top()) * maskStride);
            const int rowLeft = mask.box.left();
            auto* out = reinterpret_cast<uint32_t*>(targetBits + y * targetStride);
            // The excluded mask's row where it covers this row, else none.
            const QRgb* cut = nullptr;
            // An empty range, used when the excluded mask does not reach this row.
            int cutLeft = 0, cutRight = -1;
            if (excludeBits && y >= exclude->box.top() && y <= exclude->box.bottom()) {
                cut = reinterpret_cast<const QRgb*>(excludeBits + (y - exclude->box.top()) * excludeStride);
                cutLeft = exclude->box.left();
                cutRight = exclude->box.right();
            }
            for (int x = r.left(); x <= r.right(); ++x)
                if (qAlpha(row[x - rowLeft]) >= kThreshold
                    && !(cut && x >= cutLeft && x <= cutRight && qAlpha(cut[x - cutLeft]) >= kThreshold))
                    out[x] = pixel;
        }
    }
    return true;
}

// Paints the brush where `mask` covers and `exclude` does not. The excluded pixels belong to the
// outline; in a line mode that mixes with the target, painting them here and again with the pen
// would change the result.
void Canvas::ApplyBrush(const Mask& mask, const Brush& brush, const Mask* exclude)
{
    if (brush.Kind() == BrushKind::Solid && FastPaint(mask, brush.Color(), exclude))
        return;
    const bool opaque = m_state.bkMode == BackgroundMode::Opaque;
    detail::PixelAccess pixels(*m_target);
    ForEachPixel(mask, [&](int x, int y, int coverage) {
        if (coverage < kThreshold || (exclude && exclude->At(x, y) >= kThreshold))
            return;
        ColorRef c;
        // Subtracting the origin anchors a pattern to it rather than to the figure, so
        // neighbouring fills line up. When ColorAt returns false the pixel keeps its old colour.
        if (!brush.ColorAt(x - m_state.brushOrigin.x, y - m_state.brushOrigin.y, m_state.textColor, m_state.bkColor,
                           opaque, c))
            return;
        pixels.Set(x, y, ApplyLineMode(m_state.lineMode, c, pixels.Get(x, y)));
    });
}

// `gaps` is the undashed stroke of the same path, or null. What it covers beyond the dashes gets
// the background colour.
void Canvas::ApplyPen(const Mask& dashes, const Mask* gaps)
{
    if (!gaps && FastPaint(dashes, m_state.pen.color, nullptr))
        return;
    ForEachPixel(dashes, [&](int x, int y, int coverage) {
        if (coverage >= kThreshold)
            m_target->SetPixel(x, y, ApplyLineMode(m_state.lineMode, m_state.pen.color, m_target->GetPixel(x, y)));
    });
    if (!gaps)
        return;
    ForEachPixel(*gaps, [&](int x, int y, int coverage) {
        // Skipping the dash pixels keeps them from being overwritten, or combined a second time by
        // the line mode.
        if (coverage >= kThreshold && dashes.At(x, y) < kThreshold)
            m_target->SetPixel(x, y, ApplyLineMode(m_state.lineMode, m_state.bkColor, m_target->GetPixel(x, y)));
    });
}

namespace {

QPen MaskPen(int deviceWidth, const QList<qreal>& dashes)
{
    QPen pen(Qt::white);
    // Qt treats width 0 as a cosmetic pen, one pixel wide under any transform.
    pen.setWidth(deviceWidth <= 1 ? 0 : deviceWidth);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (!dashes.isEmpty())
        pen.setDashPattern(dashes);
    return pen;
}

bool HasCurves(const QPainterPath& path)
{
    for (int i = 0; i < path.elementCount(); ++i)
        if (path.elementAt(i).type == QPainterPath::CurveToElement)
            return true;
    return false;
}

// The point `step` of `steps` from a to b on one axis, rounded to the
// nearest pixel, halves upwards: the same pixel whichever way the segment runs.
int StepPoint(int a, int b, int step, int steps)
{
    // Works out floor(value + 1/2) in whole numbers. From 0 to 3 in 2 steps, step 1 is 1.5: num =
    // 2 * 3 + 2 = 8, den = 4, pixel 2. From 3 to 0 it is 8 / 4 = 2 again.
    const long long num = 2 * (static_cast<long long>(a) * steps + static_cast<long long>(step) * (b - a)) + steps;
    const long long den = 2LL * steps;
    // Integer division cuts towards zero, so a negative value needs its own floor: num = -1 with
    // den = 4 gives -((1 + 3) / 4) = -1, not 0.
    return static_cast<int>(num >= 0 ? num / den : -((-num + den - 1) / den));
}

// A thin solid straight stroke pixel by pixel: each segment from its first
// point up to, not including, its last, whichever way it runs (the
// rasteriser would leave out the far end of a segment that runs up or left
// instead of its last point).
void DrawThinSegments(QPainter& p, const QPainterPath& path)
{
    QPoint from;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPoint to(qRound(e.x), qRound(e.y));
        if (e.isLineTo()) {
            const int dx = to.x() - from.x();
            const int dy = to.y() - from.y();
            // Stepping along the longer axis leaves no holes: (0,0) to (4,2) takes 4 steps and
            // draws (0,0), (1,1), (2,1), (3,2). A segment of no length draws nothing.
            const int steps = std::max(std::abs(dx), std::abs(dy));
            for (int s = 0; s < steps; ++s)
                p.drawPoint(StepPoint(from.x(), to.x(), s, steps), StepPoint(from.y(), to.y(), s, steps));
        }
        // Also done for a move, which is how a new subpath starts without a line to it.
        from = to;
    }
}

// Straight strokes go from pixel to pixel and leave out their last point;
// curves run through the pixel centres so that both sides come out alike.
void DrawStroke(QPainter& p, const QPainterPath& path, int width, const QList<qreal>& dashes, const QColor& color)
{
    QPen pen = MaskPen(width, dashes);
    pen.setColor(color);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (HasCurves(path))
        p.drawPath(path.translated(0.5, 0.5));
    else if (width <= 1 && dashes.isEmpty())
        DrawThinSegments(p, path);
    else
        p.drawPath(path);
}

Mask StrokeMask(const QPainterPath& path, int width, const QList<qreal>& dashes, const QRect& limit)
{
    return RenderMask(Bounds(path, width), limit, false,
                      [&](QPainter& p) { DrawStroke(p, path, width, dashes, Qt::white); });
}

uint32_t Pixel32(ColorRef c)
{
    return 0xFF000000u | (static_cast<uint32_t>(RedOf(c)) << 16) | (static_cast<uint32_t>(GreenOf(c)) << 8)
           | BlueOf(c);
}

// A figure of a solid brush and a plain solid pen in the copy mode on a
// 32-bit bitmap, both in one mask: the inside in white, the outline over it
// in red, each held to the box its own mask would have. A pixel of the
// outline takes the pen, one of the inside only the brush: the pixels the
// fill and then the pen give.
void PaintSolidFigure(Bitmap& target, const std::optional<Region>& clip, const QPainterPath& insidePath,
                      const QPainterPath& strokePath, int width, ColorRef brushColor, ColorRef penColor)
{
    const QRect limit(0, 0, target.Width(), target.Height());
    const QRect insideBox = Bounds(insidePath, 0).intersected(limit);
    const QRect strokeBox = Bounds(strokePath, width).intersected(limit);
    const Mask m = RenderMask(insideBox.united(strokeBox), limit, false, [&](QPainter& p) {
        // The clip keeps the inside to its own box, though the shared mask is as large as both
        // boxes together.
        p.setClipRect(insideBox);
        p.drawPath(insidePath);
        p.setClipRect(strokeBox);
        // Drawn after the inside, so red replaces white where the two overlap.
        DrawStroke(p, strokePath, width, {}, QColor(255, 0, 0));
    });
    if (m.IsEmpty())
        return;
    // The mask box was already limited to the bitmap, so only the clip is left to apply before the
    // raw writes.
    QRegion area(m.box);
    if (clip)
        area = area.intersected(clip->Q());
    const uint32_t brush = Pixel32(brushColor), pen = Pixel32(penColor);
    const uchar* maskBits = m.image.constBits();
    const qsizetype maskStride = m.image.bytesPerLine();
    uchar* targetBits = target.Bits();
    const qsizetype targetStride = target.Stride();
    for (const QRect& r : area) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(maskBits + (y - m.box.top()) * maskStride);
            auto* out = reinterpret_cast<uint32_t*>(targetBits + y * targetStride);
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb c = row[x - m.box.left()];
                // Alpha tells whether the pixel is drawn, green whose it is: the red outline has
                // green 0, the white inside 255.
                if (qAlpha(c) >= kThreshold)
                    out[x] = qGreen(c) == 0 ? pen : brush;
            }
        }
    }
}

} // namespace

// Draws a one-pixel solid stroke without a mask. It returns false before touching a pixel when a
// condition fails, and StrokeOnly then renders masks. The steps match DrawThinSegments, so both
// routes hit the same pixels.
bool Canvas::FastThinStroke(const QPainterPath& path)
{
    const Pen& pen = m_state.pen;
    if ((pen.style != PenStyle::Solid && pen.style != PenStyle::InsideFrame) || DevicePenWidth() != 1
        || m_state.lineMode != LineMode::CopyPen || m_state.clip || m_target->BitsPerPixel() != 32 || HasCurves(path))
        return false;
    const uint32_t pixel = 0xFF000000u | (static_cast<uint32_t>(RedOf(pen.color)) << 16)
                         | (static_cast<uint32_t>(GreenOf(pen.color)) << 8) | BlueOf(pen.color);
    const int width = m_target->Width(), height = m_target->Height();
    uchar* bits = m_target->Bits();
    const qsizetype stride = m_target->Stride();
    QPoint from;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPoint to(qRound(e.x), qRound(e.y));
        if (e.isLineTo()) {
            const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
            for (int step = 0; step < steps; ++step) {
                const int x = StepPoint(from.x(), to.x(), step, steps);
                const int y = StepPoint(from.y(), to.y(), step, steps);
                // Tested pixel by pixel instead of shortening the segment, because a new starting
                // point would shift the rounding and so the visible part of a slanted line.
                if (x >= 0 && y >= 0 && x < width && y < height)
                    reinterpret_cast<uint32_t*>(bits + y * stride)[x] = pixel;
            }
        }
        from = to;
    }
    return true;
}

void Canvas::StrokeOnly(const QPainterPath& path)
{
    const Pen& pen = m_state.pen;
    if (pen.IsNull() || FastThinStroke(path))
        return;
    const int width = DevicePenWidth();
    // A wide pen keeps its dashes only when it is geometric; otherwise it is drawn solid.
    const bool styled = IsStyled(pen.style) && (pen.width <= 1 || pen.geometric);
    const Mask dashes = StrokeMask(path, width, styled ? DashPattern(pen.style) : QList<qreal>{}, Limit(*m_target));
    // Only the opaque mode colours the gaps; in transparent mode they keep what was there.
    if (styled && m_state.bkMode == BackgroundMode::Opaque) {
        const Mask solid = StrokeMask(path, width, {}, Limit(*m_target));
        ApplyPen(dashes, &solid);
    } else {
        ApplyPen(dashes, nullptr);
    }
}

// The fill leaves out the outline's pixels, which the pen paints after it;
// a thin pen that paints them over the fill in the copy mode needs no
// outline mask, and a plain pen's stroke is the outline mask itself.
void Canvas::PaintFigure(const QPainterPath& fillPath, const QPainterPath& strokePath, bool fill)
{
    const Pen& pen = m_state.pen;
    // These conditions mirror those of FastThinStroke, so the StrokeOnly call at the end paints
    // straight over the fill. Keep the two in step: without an outline mask the fill also covers
    // the outline's pixels.
    const bool thin = !pen.IsNull() && !IsStyled(pen.style) && !HasCurves(strokePath) && DevicePenWidth() == 1
                      && m_state.lineMode == LineMode::CopyPen && !m_state.clip && m_target->BitsPerPixel() == 32;
    const bool styled = IsStyled(pen.style) && (pen.width <= 1 || pen.geometric);
    // Both colours simply overwrite the target here, so fill and outline can share one mask and
    // one pass.
    if (fill && !pen.IsNull() && !thin && !styled && !m_state.brush.IsHollow()
        && m_state.brush.Kind() == BrushKind::Solid && m_state.lineMode == LineMode::CopyPen
        && m_target->BitsPerPixel() == 32) {
        PaintSolidFigure(*m_target, m_state.clip, HasCurves(fillPath) ? fillPath.translated(0.5, 0.5) : fillPath,
                         strokePath, DevicePenWidth(), m_state.brush.Color(), pen.color);
        return;
    }
    Mask outline;
    // Rendered without dashes even for a styled pen, so the fill leaves out the gaps as well as
    // the dashes.
    if (!pen.IsNull() && !thin)
        outline = StrokeMask(strokePath, DevicePenWidth(), {}, Limit(*m_target));
    if (fill && !m_state.brush.IsHollow()) {
        // A curved outline runs through the pixel centres (StrokeMask); its
        // inside is taken on the same grid, so that no pixel falls between
        // the two and none of the inside sticks out past the outline.
        const QPainterPath insidePath = HasCurves(fillPath) ? fillPath.translated(0.5, 0.5) : fillPath;
        const Mask inside = RenderMask(Bounds(insidePath, 0), Limit(*m_target), false, [&](QPainter& p) {
            p.drawPath(insidePath);
        });
        // An empty outline, from a null or thin pen or one wholly outside the bitmap, excludes
        // nothing.
        ApplyBrush(inside, m_state.brush, outline.IsEmpty() ? nullptr : &outline);
    }
    if (pen.IsNull())
        return;
    // A plain pen reuses the mask already rendered. A thin pen has none, and a styled one still
    // needs its dashes.
    if (!thin && !styled)
        ApplyPen(outline, nullptr);
    else
        StrokeOnly(strokePath);
}

Point Canvas::MoveTo(int x, int y)
{
    // The position is kept in logical units, so a later change of mapping applies to it too.
    return std::exchange(m_state.position, Point{x, y});
}

void Canvas::LineTo(int x, int y)
{
    // A thin solid line stops short of its end point, so the next LineTo starts on that pixel and
    // a chain of calls paints the joint once.
    QPainterPath path(Dev(m_state.position));
    path.lineTo(Dev({x, y}));
    StrokeOnly(path);
    m_state.position = {x, y};
}

void Canvas::Polyline(const std::vector<Point>& points)
{
    // A single point makes no segment. The current position is neither used nor moved.
    if (points.size() < 2)
        return;
    QPainterPath path(Dev(points[0]));
    for (size_t i = 1; i < points.size(); ++i)
        path.lineTo(Dev(points[i]));
    StrokeOnly(path);
}

void Canvas::Polygon(const std::vector<Point>& points)
{
    if (points.size() < 2)
        return;
    QPainterPath path(Dev(points[0]));
    for (size_t i = 1; i < points.size(); ++i)
        path.lineTo(Dev(points[i]));
    // The closing segment runs back to the first point, so the last vertex, left out by the
    // segment that ends there, is drawn as the start of this one.
    path.closeSubpath();
    path.setFillRule(m_state.polyFillMode == FillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill);
    PaintFigure(path, path, true);
}

namespace {

// The outline rectangle of a figure in r: the last row and column inside r.
QRectF OutlineBox(const Rect& d)
{
    // Right and bottom are exclusive in Rect: left 5 and right 15 give an outline from 5 to 14. An
    // empty rectangle stays at size 0 instead of turning negative.
    return QRectF(d.left, d.top, std::max(0, d.Width() - 1), std::max(0, d.Height() - 1));
}

} // namespace

// Draws a plain rectangle as one fill and four one-pixel bars. False means nothing was drawn.
// Sides under 2 pixels go the general way, since opposite edges would fall together.
bool Canvas::FastRectangle(const Rect& d)
{
    const Pen& pen = m_state.pen;
    const Brush& brush = m_state.brush;
    if ((pen.style != PenStyle::Solid && pen.style != PenStyle::InsideFrame) || DevicePenWidth() != 1
        || m_state.lineMode != LineMode::CopyPen || m_state.clip || m_target->BitsPerPixel() != 32
        || (!brush.IsHollow() && brush.Kind() != BrushKind::Solid) || d.Width() < 2 || d.Height() < 2)
        return false;
    // The fill goes first because the bars overwrite its border. Bitmap::Fill clips, so the
    // rectangle may reach outside the bitmap.
    if (!brush.IsHollow())
        m_target->Fill(d, brush.Color());
    m_target->Fill(Rect{d.left, d.top, d.right, d.top + 1}, pen.color);
    // Bottom is exclusive, so the last row is bottom - 1; the right bar follows the same rule.
    m_target->Fill(Rect{d.left, d.bottom - 1, d.right, d.bottom}, pen.color);
    m_target->Fill(Rect{d.left, d.top, d.left + 1, d.bottom}, pen.color);
    m_target->Fill(Rect{d.right - 1, d.top, d.right, d.bottom}, pen.color);
    return true;
}

void Canvas::Rectangle(const Rect& r)
{
    const Rect d = m_state.mapping.RectToDevice(r).Normalized();
    if (FastRectangle(d))
        return;
    if (m_state.pen.IsNull()) {
        // Without a pen the figure is one pixel smaller on the right and bottom.
        QPainterPath fill;
        fill.addRect(OutlineBox(d));
        PaintFigure(fill, fill, true);
        return;
    }
    QRectF box = OutlineBox(d);
    if (m_state.pen.style == PenStyle::InsideFrame && DevicePenWidth() > 1) {
        // A stroke is centred on its path, so the path moves in by half the width to keep the
        // stroke within the rectangle: a width of 5 moves it by 2.
        const double half = DevicePenWidth() / 2.0;
        box.adjust(std::floor(half), std::floor(half), -std::floor(half), -std::floor(half));
    }
    QPainterPath outline;
    outline.addPolygon(QPolygonF({box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()}));
    outline.closeSubpath();
    QPainterPath fill;
    // Takes the whole rectangle, last row and column included; PaintFigure gives the outline's
    // pixels to the pen.
    fill.addRect(QRectF(d.left, d.top, d.Width(), d.Height()));
    PaintFigure(fill, outline, true);
}

void Canvas::RoundRect(const Rect& r, int cornerWidth, int cornerHeight)
{
    const Rect d = m_state.mapping.RectToDevice(r).Normalized();
    // The corner sizes are full widths and heights of the corner ellipse, held to the rectangle
    // and halved into radii below: a corner 20 wide on a rectangle 12 wide becomes 12, radius 6.
    const double cw = std::min<double>(m_state.mapping.LengthToDevice(cornerWidth), d.Width());
    const double ch = std::min<double>(m_state.mapping.LengthToDevice(cornerHeight, true), d.Height());
    QPainterPath path;
    path.addRoundedRect(OutlineBox(d), cw / 2.0, ch / 2.0);
    PaintFigure(path, path, true);
}

void Canvas::Ellipse(const Rect& r)
{
    QPainterPath path;
    path.addEllipse(OutlineBox(m_state.mapping.RectToDevice(r).Normalized()));
    PaintFigure(path, path, true);
}

QPainterPath Canvas::ArcPath(const Rect& r, Point start, Point end, bool pie) const
{
    const QRectF box = OutlineBox(m_state.mapping.RectToDevice(r).Normalized());
    const QPointF c = box.center();
    // Only the directions of the two points from the centre count; they need not lie on the
    // ellipse.
    const QPointF s = Dev(start), e = Dev(end);
    // Qt angles run counter-clockwise on the screen, as the default direction does.
    const double a0 = std::atan2(-(s.y() - c.y()), s.x() - c.x()) * 180.0 / M_PI;
    const double a1 = std::atan2(-(e.y() - c.y()), e.x() - c.x()) * 180.0 / M_PI;
    // The difference lies between -360 and 360, so adding 720 makes it positive before fmod: from
    // 90 to 0 is -90 + 720 = 630, which leaves a span of 270.
    double span = std::fmod(a1 - a0 + 720.0, 360.0);
    // Start and end in the same direction mean the whole ellipse, not an empty arc.
    if (span < 1e-9)
        span = 360.0;
    // The same two ends the other way round: 270 becomes -90, and a full turn stays full as -360.
    if (m_state.arcDirection == ArcDirection::Clockwise)
        span = span == 360.0 ? -360.0 : span - 360.0;
    QPainterPath path;
    // A pie starts at the centre, so closing it adds both radii. An open arc moves to its start
    // first, or arcTo would draw a line leading there.
    if (pie) {
        path.moveTo(c);
        path.arcTo(box, a0, span);
        path.closeSubpath();
    } else {
        path.arcMoveTo(box, a0);
        path.arcTo(box, a0, span);
    }
    return path;
}

void Canvas::Arc(const Rect& r, Point start, Point end)
{
    StrokeOnly(ArcPath(r, start, end, false));
}

void Canvas::Pie(const Rect& r, Point start, Point end)
{
    const QPainterPath path = ArcPath(r, start, end, true);
    PaintFigure(path, path, true);
}

void Canvas::FillRect(const Rect& r, const Brush& brush)
{
    const Rect d = m_state.mapping.RectToDevice(r).Normalized();
    // A solid colour over a colour bitmap needs no mask.
    if (brush.Kind() == BrushKind::Solid && !m_state.clip && m_target->BitsPerPixel() == 32) {
        m_target->Fill(d, brush.Color());
        return;
    }
    const QRect box(d.left, d.top, d.Width(), d.Height());
    const Mask m = RenderMask(box, Limit(*m_target), false, [&](QPainter& p) { p.fillRect(box, Qt::white); });
    // FillRect overwrites whatever the line mode, but ApplyBrush reads the mode from the state, so
    // copy mode is set for the call and the old one put back.
    const LineMode mode = std::exchange(m_state.lineMode, LineMode::CopyPen);
    ApplyBrush(m, brush, nullptr);
    m_state.lineMode = mode;
}

void Canvas::FrameRect(const Rect& r, const Brush& brush)
{
    const Rect d = m_state.mapping.RectToDevice(r).Normalized();
    if (d.IsEmpty())
        return;
    // The rectangle less itself drawn in by one pixel on each side leaves a frame one pixel wide:
    // 10 by 6 less 8 by 4.
    const Region frame = Region::Combine(Region::FromRect(d), Region::FromRect(d.Inflate(-1, -1)), RegionOp::Diff);
    // The frame is already in device pixels, and FillRegion would map it a second time, so the
    // mapping is reset for the call.
    const Mapping saved = std::exchange(m_state.mapping, Mapping{});
    FillRegion(frame, brush);
    m_state.mapping = saved;
}

void Canvas::InvertRect(const Rect& r)
{
    const Rect d = m_state.mapping.RectToDevice(r).Normalized();
    if (!m_state.clip && m_target->BitsPerPixel() == 32) {
        // Cut to the bitmap first, because the loop writes through a raw row pointer.
        const int left = std::max(0, d.left), right = std::min(d.right, m_target->Width());
        for (int y = std::max(0, d.top); y < std::min(d.bottom, m_target->Height()); ++y) {
            auto* row = reinterpret_cast<uint32_t*>(m_target->Row(y));
            // The XOR flips the three colour bytes and the OR keeps the top byte at 0xFF:
            // 0xFF102030 becomes 0xFFEFDFCF. Inverting twice restores the colours.
            for (int x = left; x < right; ++x)
                row[x] = (row[x] ^ 0x00FFFFFFu) | 0xFF000000u;
        }
        return;
    }
    // The slower route for a clip or another depth. The mask 0xFFFFFF drops the high bits that the
    // complement sets outside the colour.
    for (int y = std::max(0, d.top); y < std::min(d.bottom, m_target->Height()); ++y)
        for (int x = std::max(0, d.left); x < std::min(d.right, m_target->Width()); ++x)
            if (!m_state.clip || m_state.clip->Contains({x, y}))
                m_target->SetPixel(x, y, ~m_target->GetPixel(x, y) & 0xFFFFFF);
}

Region Canvas::DeviceRegion(const Region& logical) const
{
    if (m_state.mapping.IsIdentity())
        return logical;
    QRegion out;
    // Mapped one rectangle at a time; those that touch or overlap after rounding merge in the
    // union.
    for (const Rect& r : logical.Rects()) {
        const Rect d = m_state.mapping.RectToDevice(r).Normalized();
        out += QRect(d.left, d.top, d.Width(), d.Height());
    }
    return Region::FromQ(out);
}

void Canvas::FillRegion(const Region& region, const Brush& brush)
{
    const Region d = DeviceRegion(region);
    const Rect b = d.Bounds();
    const Mask m = RenderMask(QRect(b.left, b.top, b.Width(), b.Height()), Limit(*m_target), false, [&](QPainter& p) {
        for (const Rect& r : d.Rects())
            p.fillRect(QRect(r.left, r.top, r.Width(), r.Height()), Qt::white);
    });
    // Unlike FillRect this keeps the current line mode, so a region can be combined with what lies
    // under it.
    ApplyBrush(m, brush, nullptr);
}

void Canvas::PaintRegion(const Region& region)
{
    FillRegion(region, m_state.brush);
}

ColorRef Canvas::GetPixel(int x, int y) const
{
    // Reading ignores the clip; a point outside the bitmap comes back black.
    const Point d = m_state.mapping.ToDevice(Point{x, y});
    return m_target->GetPixel(d.x, d.y);
}

void Canvas::SetPixel(int x, int y, ColorRef c)
{
    const Point d = m_state.mapping.ToDevice(Point{x, y});
    // The clip is in device pixels, so it is tested against the mapped point. The colour is stored
    // as given, without the line mode.
    if (!m_state.clip || m_state.clip->Contains(d))
        m_target->SetPixel(d.x, d.y, c);
}

} // namespace platform::gui
