// Integer points, sizes and rectangles. A rectangle's right and bottom
// edges lie outside it, as in every stored rectangle of the system.
#pragma once

#include <algorithm>
#include <cmath>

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

// Where a picture of `width` x `height` shows inside `target`: centred
// unscaled when it is smaller in both directions, else scaled to the limiting
// side with its aspect kept and centred, the edges rounded half up. A picture
// without area gives an empty rectangle at the target's centre.
inline Rect FitRectKeepAspect(Rect target, int width, int height)
{
    const int tw = target.Width(), th = target.Height();
    if (width <= 0 || height <= 0) {
        const int cx = (target.left + target.right) >> 1, cy = (target.top + target.bottom) >> 1;
        return {cx, cy, cx, cy};
    }
    if (width < tw && height < th) {
        const int left = (target.left + target.right - width) >> 1;
        const int top = (target.top + target.bottom - height) >> 1;
        return {left, top, left + width, top + height};
    }
    const double scale = std::min(static_cast<double>(tw) / width, static_cast<double>(th) / height);
    const double w = width * scale, h = height * scale;
    const double cx = (target.left + target.right) / 2.0, cy = (target.top + target.bottom) / 2.0;
    const auto round = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
    return {round(cx - w / 2), round(cy - h / 2), round(cx + w / 2), round(cy + h / 2)};
}

} // namespace platform::gui

VELT_API_END
