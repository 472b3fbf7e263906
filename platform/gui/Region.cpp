/*
 * Wraps QRegion as a value type: each operation returns a new Region and leaves its operands
 * unchanged. Rectangles are converted on the way in and out, because QRect and Rect treat the
 * right and bottom edges differently.
 */
#include "platform/gui/Region.h"

#include <QPolygon>

namespace platform::gui {

Region Region::FromQ(QRegion r)
{
    Region out;
    out.m_region = std::move(r);
    return out;
}

Region Region::FromRect(const Rect& r)
{
    // Normalized first, since the width and height passed to QRegion should not be negative when
    // the corners are given in reverse.
    const Rect n = r.Normalized();
    return FromQ(QRegion(n.left, n.top, n.Width(), n.Height()));
}

Region Region::FromPolygon(const std::vector<Point>& points, FillMode mode)
{
    QPolygon poly;
    for (const Point& p : points)
        poly << QPoint(p.x, p.y);
    return FromQ(QRegion(poly, mode == FillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill));
}

Region Region::FromEllipse(const Rect& r)
{
    const Rect n = r.Normalized();
    return FromQ(QRegion(n.left, n.top, n.Width(), n.Height(), QRegion::Ellipse));
}

Region Region::Combine(const Region& a, const Region& b, RegionOp op)
{
    switch (op) {
    case RegionOp::And: return FromQ(a.m_region.intersected(b.m_region));
    case RegionOp::Or: return FromQ(a.m_region.united(b.m_region));
    case RegionOp::Xor: return FromQ(a.m_region.xored(b.m_region));
    case RegionOp::Diff: return FromQ(a.m_region.subtracted(b.m_region));
    case RegionOp::Copy: return a;
    }
    // Reached only for a value outside the enumerators; like Copy, it returns the first region and
    // ignores the second.
    return a;
}

Rect Region::Bounds() const
{
    const QRect r = m_region.boundingRect();
    // QRect::right() is left + width - 1, the last column inside. For left 10 and width 5 it would
    // give 14, where Rect needs 15, so the edges are computed from the size.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

Region Region::Offset(int dx, int dy) const
{
    return FromQ(m_region.translated(dx, dy));
}

std::vector<Rect> Region::Rects() const
{
    std::vector<Rect> out;
    // QRegion iterates over rectangles that do not overlap; an empty region gives an empty list.
    for (const QRect& r : m_region)
        out.push_back({r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
    return out;
}

} // namespace platform::gui
