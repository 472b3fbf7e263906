/*
 * Converts points, rectangles and lengths between logical and device space by shifting off one
 * origin, scaling by the ratio of the extents and shifting onto the other origin. Both directions
 * take the viewport extent from EffectiveViewportExt, so the isotropic correction is worked out in
 * one place, afresh on each call. Text mode bypasses the extents.
 */
#include "platform/gui/Mapping.h"

#include <cmath>
#include <cstdlib>

namespace platform::gui {

namespace {

int Scale(int value, int num, int den)
{
    // A zero divisor leaves the value unscaled.
    if (den == 0)
        return value;
    // The product is formed in double, so it cannot overflow int; 5 * 3 / 2 is 7.5 and rounds away
    // from zero to 8, and -5 gives -8.
    return static_cast<int>(std::llround(static_cast<double>(value) * num / den));
}

int Sign(int v) { return v < 0 ? -1 : 1; }

} // namespace

Size Mapping::EffectiveViewportExt() const
{
    if (mode == MapMode::Text)
        return {1, 1};
    // Returning here on a zero window extent keeps the divisions below defined.
    if (mode == MapMode::Anisotropic || windowExt.cx == 0 || windowExt.cy == 0)
        return viewportExt;
    // Isotropic: both axes take the smaller magnitude, each keeping its sign.
    const double sx = std::abs(static_cast<double>(viewportExt.cx) / windowExt.cx);
    const double sy = std::abs(static_cast<double>(viewportExt.cy) / windowExt.cy);
    Size v = viewportExt;
    // The axis with the larger scale is cut back: a 100x100 window on a 200x300 viewport gives sx
    // 2 and sy 3, so cy becomes 2 * 100 = 200.
    if (sx > sy)
        v.cx = Sign(viewportExt.cx) * static_cast<int>(std::llround(sy * std::abs(windowExt.cx)));
    else
        v.cy = Sign(viewportExt.cy) * static_cast<int>(std::llround(sx * std::abs(windowExt.cy)));
    return v;
}

Point Mapping::ToDevice(Point p) const
{
    if (mode == MapMode::Text)
        return {p.x - windowOrg.x + viewportOrg.x, p.y - windowOrg.y + viewportOrg.y};
    const Size v = EffectiveViewportExt();
    return {Scale(p.x - windowOrg.x, v.cx, windowExt.cx) + viewportOrg.x,
            Scale(p.y - windowOrg.y, v.cy, windowExt.cy) + viewportOrg.y};
}

Point Mapping::ToLogical(Point p) const
{
    if (mode == MapMode::Text)
        return {p.x - viewportOrg.x + windowOrg.x, p.y - viewportOrg.y + windowOrg.y};
    const Size v = EffectiveViewportExt();
    return {Scale(p.x - viewportOrg.x, windowExt.cx, v.cx) + windowOrg.x,
            Scale(p.y - viewportOrg.y, windowExt.cy, v.cy) + windowOrg.y};
}

Rect Mapping::RectToDevice(const Rect& r) const
{
    // The corners are mapped one by one and not reordered, so a negative scale swaps which edge is
    // the larger.
    const Point a = ToDevice(Point{r.left, r.top});
    const Point b = ToDevice(Point{r.right, r.bottom});
    return {a.x, a.y, b.x, b.y};
}

Rect Mapping::RectToLogical(const Rect& r) const
{
    const Point a = ToLogical(Point{r.left, r.top});
    const Point b = ToLogical(Point{r.right, r.bottom});
    return {a.x, a.y, b.x, b.y};
}

double Mapping::ScaleX() const
{
    if (mode == MapMode::Text || windowExt.cx == 0)
        return 1.0;
    return static_cast<double>(EffectiveViewportExt().cx) / windowExt.cx;
}

double Mapping::ScaleY() const
{
    if (mode == MapMode::Text || windowExt.cy == 0)
        return 1.0;
    return static_cast<double>(EffectiveViewportExt().cy) / windowExt.cy;
}

int Mapping::LengthToDevice(int logical, bool vertical) const
{
    return static_cast<int>(std::llround(std::abs(logical * (vertical ? ScaleY() : ScaleX()))));
}

int Mapping::LengthToLogical(int device, bool vertical) const
{
    const double s = std::abs(vertical ? ScaleY() : ScaleX());
    return s == 0 ? device : static_cast<int>(std::llround(device / s));
}

bool Mapping::IsIdentity() const
{
    // Equal origins cancel out at scale 1, so they need not be zero.
    return ScaleX() == 1.0 && ScaleY() == 1.0 && windowOrg == viewportOrg;
}

} // namespace platform::gui
