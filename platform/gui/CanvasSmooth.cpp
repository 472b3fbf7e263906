// The smooth drawing calls of the canvas: antialiased paths, gradient and
// hatch brushes, alpha blending.
#include <algorithm>

#include <QPainterPath>
#include <QString>
#include <QTransform>

#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasRaster.h"

namespace platform::gui {

using detail::Mask;
using detail::RenderMask;

namespace {

// Maps logical to device coordinates as (logical - windowOrg) * scale + viewportOrg. With scale 2,
// window origin 10 and viewport origin 5 the offset is 5 - 20 = -15, so logical 12 lands at 24 -
// 15 = 9.
QTransform ToDeviceTransform(const Mapping& m)
{
    const double sx = m.ScaleX(), sy = m.ScaleY();
    return QTransform(sx, 0, 0, sy, m.viewportOrg.x - m.windowOrg.x * sx, m.viewportOrg.y - m.windowOrg.y * sy);
}

// The box is measured after mapping, so the margin is in device pixels. It is rounded outward and
// grown by one more pixel to leave room for antialiased edges.
QRect DeviceBounds(const QTransform& t, const QPainterPath& path, double margin)
{
    return t.map(path).boundingRect().adjusted(-margin, -margin, margin, margin).toAlignedRect().adjusted(-1, -1, 1, 1);
}

Qt::PenStyle DashOf(SmoothDash d)
{
    switch (d) {
    case SmoothDash::Dash: return Qt::DashLine;
    case SmoothDash::Dot: return Qt::DotLine;
    case SmoothDash::DashDot: return Qt::DashDotLine;
    default: return Qt::SolidLine;
    }
}

} // namespace

// Blends the brush into the bitmap wherever the mask has coverage. ForEachPixel has already cut
// the area to the bitmap and the clip region, so pixels can be read and written here without a
// range check.
void Canvas::ApplySmooth(const Mask& mask, const SmoothBrush& brush)
{
    const QTransform inverse = ToDeviceTransform(m_state.mapping).inverted();
    const bool identity = inverse.type() == QTransform::TxNone;
    detail::PixelAccess pixels(*m_target);
    ForEachPixel(mask, [&](int x, int y, int coverage) {
        // Brushes are sampled at the pixel's centre and in logical coordinates, so a gradient
        // follows the mapping; the device position is passed as well.
        const QPointF centre(x + 0.5, y + 0.5);
        const QPointF logical = identity ? centre : inverse.map(centre);
        SmoothColor c;
        if (!brush.ColorAt({logical.x(), logical.y()}, {x, y}, c))
            return;
        // Edge coverage and the colour's own alpha multiply: coverage 128 with alpha 128 gives
        // 16384 / 255 = 64, about a quarter of full strength.
        const int a = coverage * c.alpha / 255;
        if (a == 0)
            return;
        const ColorRef d = pixels.Get(x, y);
        // Adding 127 before the division rounds to nearest. For a = 64, source 255 over target 0
        // gives (16320 + 127) / 255 = 64.
        auto mix = [a](int s, int t) { return static_cast<uint8_t>((s * a + t * (255 - a) + 127) / 255); };
        pixels.Set(x, y, Rgb(mix(RedOf(c.rgb), RedOf(d)), mix(GreenOf(c.rgb), GreenOf(d)), mix(BlueOf(c.rgb), BlueOf(d))));
    });
}

void Canvas::SmoothFill(const QPainterPath& logicalPath, const SmoothBrush& brush)
{
    const QTransform t = ToDeviceTransform(m_state.mapping);
    const Mask m = RenderMask(DeviceBounds(t, logicalPath, 0), QRect(0, 0, m_target->Width(), m_target->Height()), true,
                              [&](QPainter& p) {
                                  // The second argument combines this transform with the
                                  // translation set by RenderMask; replacing it would lose the
                                  // mask's offset.
                                  p.setTransform(t, true);
                                  p.drawPath(logicalPath);
                              });
    ApplySmooth(m, brush);
}

void Canvas::FillPath(const SmoothBrush& brush, const Path& path)
{
    SmoothFill(path.Q(), brush);
}

void Canvas::DrawPath(const SmoothPen& pen, const Path& path)
{
    const QTransform t = ToDeviceTransform(m_state.mapping);
    // The width follows the horizontal scale alone and never falls below one device pixel, so thin
    // lines stay visible when zoomed out.
    const double deviceWidth = std::max(1.0, pen.width * std::abs(m_state.mapping.ScaleX()));
    const Mask m = RenderMask(DeviceBounds(t, path.Q(), deviceWidth), QRect(0, 0, m_target->Width(), m_target->Height()),
                              true, [&](QPainter& p) {
                                  QPen q(Qt::white);
                                  q.setWidthF(deviceWidth);
                                  q.setStyle(DashOf(pen.dash));
                                  q.setCapStyle(Qt::FlatCap);
                                  q.setJoinStyle(Qt::MiterJoin);
                                  p.setPen(q);
                                  p.setBrush(Qt::NoBrush);
                                  // The path is mapped before stroking, because the pen width is
                                  // already in device pixels and a painter transform would scale
                                  // it a second time.
                                  p.drawPath(t.map(path.Q()));
                              });
    ApplySmooth(m, SmoothBrush::Solid(pen.color));
}

void Canvas::FillRectangle(const SmoothBrush& brush, const RectF& r)
{
    QPainterPath path;
    path.addRect(r.x, r.y, r.width, r.height);
    SmoothFill(path, brush);
}

void Canvas::FillEllipse(const SmoothBrush& brush, const RectF& r)
{
    QPainterPath path;
    path.addEllipse(r.x, r.y, r.width, r.height);
    SmoothFill(path, brush);
}

// A one-segment path goes through DrawPath, so lines get the same width, dash and cap rules.
void Canvas::DrawLineSmooth(const SmoothPen& pen, PointF a, PointF b)
{
    Path path;
    path.AddLine(a, b);
    DrawPath(pen, path);
}

void Canvas::DrawSmoothText(std::string_view utf8, const LogFont& font, const RectF& layout, const SmoothBrush& brush,
                            uint32_t align)
{
    const QTransform t = ToDeviceTransform(m_state.mapping);
    const QRectF box(layout.x, layout.y, layout.width, layout.height);
    // Text may run past the layout box, but the mask ends two pixels outside it and cuts the rest.
    int flags = Qt::TextDontClip;
    // When several flags are given, Right wins over Center, and below Bottom wins over VCenter;
    // with none the text sits at the left and top.
    flags |= (align & draw_text::Right) ? Qt::AlignRight : (align & draw_text::Center) ? Qt::AlignHCenter : Qt::AlignLeft;
    flags |= (align & draw_text::Bottom) ? Qt::AlignBottom : (align & draw_text::VCenter) ? Qt::AlignVCenter : Qt::AlignTop;
    const QString text = QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size()));
    const Mask m = RenderMask(t.mapRect(box).toAlignedRect().adjusted(-2, -2, 2, 2),
                              QRect(0, 0, m_target->Width(), m_target->Height()), true, [&](QPainter& p) {
                                  p.setTransform(t, true);
                                  // The font is made at scale 1 because the painter's transform
                                  // already does the scaling.
                                  p.setFont(ToQFont(font, 1.0, true));
                                  p.setPen(Qt::white);
                                  p.drawText(box, flags, text);
                              });
    ApplySmooth(m, brush);
}

} // namespace platform::gui
