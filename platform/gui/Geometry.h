// Integer points, sizes and rectangles. A rectangle's right and bottom
// edges lie outside it, as in every stored rectangle of the system.
#pragma once

#include <algorithm>

#include "platform/Export.h"

VELT_API_BEGIN

namespace platform::gui {

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int cx = 0, cy = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    // The same rectangle with left <= right and top <= bottom.
    Rect Normalized() const
    {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }
    Rect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    Rect Inflate(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
    Rect Intersect(const Rect& o) const
    {
        Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
        return r.IsEmpty() ? Rect{} : r;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Floating-point rectangle of the smooth (antialiased) drawing calls:
// origin and size, as paths and gradient brushes take them.
struct RectF {
    double x = 0, y = 0, width = 0, height = 0;
};

struct PointF {
    double x = 0, y = 0;
};

} // namespace platform::gui

VELT_API_END
