/*
 * Renders a figure through a caller's draw callback into a transparent image that covers just the
 * part of its bounds inside the limit.
 */
#include "platform/gui/CanvasRaster.h"

namespace platform::gui::detail {

Mask RenderMask(const QRect& bounds, const QRect& limit, bool antialias, const std::function<void(QPainter&)>& draw)
{
    Mask m;
    m.box = bounds.intersected(limit);
    if (m.box.isEmpty())
        return m;
    m.image = QImage(m.box.size(), QImage::Format_ARGB32_Premultiplied);
    m.image.fill(Qt::transparent);
    QPainter p(&m.image);
    p.setRenderHint(QPainter::Antialiasing, antialias);
    p.setRenderHint(QPainter::TextAntialiasing, antialias);
    // Lets the callback draw in device coordinates: with a box starting at (10, 5), that device
    // pixel lands at image (0, 0).
    p.translate(-m.box.left(), -m.box.top());
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    draw(p);
    return m;
}

} // namespace platform::gui::detail
