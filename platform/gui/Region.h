// An area of pixels: rectangles, polygons and ellipses, combined.
// Right and bottom edges lie outside, as for rectangles.
#pragma once

#include <vector>

#include <QRegion>

#include "platform/gui/Geometry.h"
#include "platform/Export.h"

VELT_API_BEGIN

namespace platform::gui {

enum class FillMode : int {
    Alternate = 1,  // even-odd
    Winding = 2,
};

enum class RegionOp : int {
    And = 1,
    Or = 2,
    Xor = 3,
    Diff = 4,  // the first without the second
    Copy = 5,
};

class Region {
public:
    Region() = default;
    static Region FromRect(const Rect& r);
    static Region FromPolygon(const std::vector<Point>& points, FillMode mode = FillMode::Alternate);
    static Region FromEllipse(const Rect& r);

    static Region Combine(const Region& a, const Region& b, RegionOp op);

    bool IsEmpty() const { return m_region.isEmpty(); }
    bool Contains(Point p) const { return m_region.contains(QPoint(p.x, p.y)); }
    Rect Bounds() const;
    Region Offset(int dx, int dy) const;
    std::vector<Rect> Rects() const;

    const QRegion& Q() const { return m_region; }
    static Region FromQ(QRegion r);

private:
    QRegion m_region;
};

} // namespace platform::gui

VELT_API_END
