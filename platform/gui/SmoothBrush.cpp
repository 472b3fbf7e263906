/*
 * Works out the colour a brush gives at one point. The factory functions reduce each kind of brush
 * to a few stored values, and ColorAt evaluates them for each point it is asked about. Both
 * gradient kinds turn the point into a position from 0 to 1 and share one colour table: linear
 * ones by a dot product with a scaled direction, path ones by comparing distances along a ray from
 * the centre. Hatches use the device pixel instead of the logical point.
 */
#include "platform/gui/SmoothBrush.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::gui {

SmoothBrush SmoothBrush::Solid(SmoothColor c)
{
    SmoothBrush b;
    b.m_kind = Kind::Solid;
    b.m_color = c;
    return b;
}

SmoothBrush SmoothBrush::Hatch(int style, SmoothColor fore, SmoothColor back, Point origin)
{
    SmoothBrush b;
    b.m_kind = Kind::Hatch;
    b.m_hatch = style;
    b.m_color = fore;
    b.m_back = back;
    b.m_origin = origin;
    return b;
}

namespace {

// start + t * span covers the rectangle along unit direction d: t is 0 at
// the first corner reached and 1 at the last.
void SpanRect(const RectF& r, PointF d, PointF& start, PointF& direction)
{
    const PointF corners[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}};
    double lo = 0, hi = 0;
    PointF first = corners[0];
    for (int i = 0; i < 4; ++i) {
        const double p = corners[i].x * d.x + corners[i].y * d.y;
        if (i == 0 || p < lo) {
            lo = p;
            first = corners[i];
        }
        if (i == 0 || p > hi)
            hi = p;
    }
    const double span = hi - lo;
    start = first;
    // Dividing by the span makes the dot product itself the position. For x from 10 to 30 and d =
    // (1, 0) the direction is (0.05, 0), so x = 20 gives 0.5. An empty span gives 0 everywhere,
    // hence the first colour.
    direction = span > 0 ? PointF{d.x / span, d.y / span} : PointF{0, 0};
}

PointF Unit(double x, double y)
{
    const double n = std::hypot(x, y);
    // A rectangle without extent has no diagonal and falls back to the x axis, which avoids
    // dividing by zero.
    return n > 0 ? PointF{x / n, y / n} : PointF{1, 0};
}

SmoothColor Mix(SmoothColor a, SmoothColor b, double t)
{
    // Expects t within 0 to 1, so that the rounded value fits a byte; 0 to 255 at t = 0.5 gives
    // 128.
    auto ch = [t](int x, int y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return {Rgb(ch(RedOf(a.rgb), RedOf(b.rgb)), ch(GreenOf(a.rgb), GreenOf(b.rgb)), ch(BlueOf(a.rgb), BlueOf(b.rgb))),
            ch(a.alpha, b.alpha)};
}

} // namespace

SmoothBrush SmoothBrush::Linear(const RectF& rect, LinearMode mode, SmoothColor start, SmoothColor end)
{
    SmoothBrush b;
    b.m_kind = Kind::Linear;
    b.m_colors = {start, end};
    b.m_positions = {0.0f, 1.0f};
    PointF d{1, 0};
    switch (mode) {
    case LinearMode::Horizontal: d = {1, 0}; break;
    case LinearMode::Vertical: d = {0, 1}; break;
    // The diagonals keep their colour lines parallel to the other diagonal.
    case LinearMode::ForwardDiagonal: d = Unit(rect.height, rect.width); break;
    // In a 40 by 20 rectangle the forward direction is proportional to (20, 40): the top right and
    // bottom left corners both project to 800 of 1600, so both lie at 0.5. Negating x here moves
    // the start to the top right corner.
    case LinearMode::BackwardDiagonal: d = Unit(-rect.height, rect.width); break;
    }
    SpanRect(rect, d, b.m_start, b.m_direction);
    return b;
}

SmoothBrush SmoothBrush::LinearAngle(const RectF& rect, double degrees, SmoothColor start, SmoothColor end)
{
    // Borrows the colour table of a horizontal gradient; the next steps replace its geometry.
    SmoothBrush b = Linear(rect, LinearMode::Horizontal, start, end);
    const double a = degrees * std::numbers::pi / 180.0;
    SpanRect(rect, PointF{std::cos(a), std::sin(a)}, b.m_start, b.m_direction);
    return b;
}

SmoothBrush SmoothBrush::PathGradient(const std::vector<PointF>& boundary, SmoothColor center, SmoothColor surround)
{
    SmoothBrush b;
    b.m_kind = Kind::PathGradient;
    b.m_boundary = boundary;
    // The surround colour comes first because position 0 is the boundary.
    b.m_colors = {surround, center};
    b.m_positions = {0.0f, 1.0f};
    PointF c{0, 0};
    for (const PointF& p : boundary) {
        c.x += p.x;
        c.y += p.y;
    }
    // This is the mean of the vertices, not of the area, so extra points along one edge pull the
    // centre towards it.
    if (!boundary.empty())
        c = {c.x / boundary.size(), c.y / boundary.size()};
    b.m_center = c;
    return b;
}

void SmoothBrush::SetInterpolationColors(const std::vector<SmoothColor>& colors, const std::vector<float>& positions)
{
    // A rejected list leaves the former colours in place, which keeps the table non-empty for
    // Interpolate. Positions are expected in ascending order.
    if (colors.size() < 2 || colors.size() != positions.size())
        return;
    m_colors = colors;
    m_positions = positions;
}

SmoothColor SmoothBrush::Interpolate(double t) const
{
    if (t <= m_positions.front())
        return m_colors.front();
    for (size_t i = 1; i < m_positions.size(); ++i) {
        if (t <= m_positions[i]) {
            const double span = m_positions[i] - m_positions[i - 1];
            // With positions 0, 0.25 and 1, t = 0.5 lies a third of the way from the second colour
            // to the third. Two equal positions make a hard edge.
            return Mix(m_colors[i - 1], m_colors[i], span > 0 ? (t - m_positions[i - 1]) / span : 1.0);
        }
    }
    return m_colors.back();
}

namespace {

// The distance along unit ray d from c to the farthest crossing with the
// polygon (scaled about c by sx, sy); -1 when the ray misses it.
double RayReach(const std::vector<PointF>& poly, PointF c, PointF d, double sx, double sy)
{
    double best = -1;
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        const PointF a{c.x + (poly[i].x - c.x) * sx, c.y + (poly[i].y - c.y) * sy};
        const PointF& q = poly[(i + 1) % n];
        const PointF b{c.x + (q.x - c.x) * sx, c.y + (q.y - c.y) * sy};
        const PointF e{b.x - a.x, b.y - a.y};
        const double den = d.x * e.y - d.y * e.x;
        // An edge parallel to the ray has no single crossing and would divide by zero.
        if (std::abs(den) < 1e-12)
            continue;
        const PointF w{a.x - c.x, a.y - c.y};
        const double t = (w.x * e.y - w.y * e.x) / den;
        const double s = (w.x * d.y - w.y * d.x) / den;
        // The tolerance on s keeps a ray through a corner from slipping between two edges. Since d
        // has unit length, t is a distance.
        if (t >= 0 && s >= -1e-9 && s <= 1 + 1e-9)
            best = std::max(best, t);
    }
    return best;
}

bool InsidePolygon(const std::vector<PointF>& poly, PointF p)
{
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        // Comparing both ends with the same strict test counts a shared vertex once and skips
        // horizontal edges, so the division below never meets a zero height.
        if ((poly[i].y > p.y) != (poly[j].y > p.y)
            && p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
            inside = !inside;
    }
    return inside;
}

} // namespace

// 0 on the boundary, 1 at the centre or inside the focus area.
double SmoothBrush::PathPosition(PointF p, bool& inside) const
{
    inside = m_boundary.size() >= 3 && InsidePolygon(m_boundary, p);
    if (!inside)
        return 0;
    const double dist = std::hypot(p.x - m_center.x, p.y - m_center.y);
    if (dist < 1e-9)
        return 1;
    const PointF d{(p.x - m_center.x) / dist, (p.y - m_center.y) / dist};
    const double outer = RayReach(m_boundary, m_center, d, 1, 1);
    // The ray can miss the polygon when the centre was set outside it; such points take the centre
    // colour.
    if (outer <= 0)
        return 1;
    double inner = 0;
    // One positive scale is enough to look for a focus area; a miss (-1) becomes 0, meaning none.
    if (m_focusX > 0 || m_focusY > 0)
        inner = std::max(0.0, RayReach(m_boundary, m_center, d, m_focusX, m_focusY));
    if (dist <= inner || outer <= inner)
        return 1;
    // With the boundary at 10, the focus edge at 2 and the point at 6, the result is 1 - 4/8 =
    // 0.5.
    return std::clamp(1.0 - (dist - inner) / (outer - inner), 0.0, 1.0);
}

bool SmoothBrush::ColorAt(PointF p, Point device, SmoothColor& out) const
{
    switch (m_kind) {
    case Kind::Solid:
        out = m_color;
        return true;
    case Kind::Hatch:
        out = HatchPixel(m_hatch, device.x - m_origin.x, device.y - m_origin.y) ? m_color : m_back;
        return true;
    case Kind::Linear: {
        double t = (p.x - m_start.x) * m_direction.x + (p.y - m_start.y) * m_direction.y;
        // 1.25 becomes 0.25 and -0.25 becomes 0.75; exactly 1 wraps to 0, the start colour.
        t -= std::floor(t); // the gradient repeats beyond its rectangle
        out = Interpolate(t);
        return true;
    }
    case Kind::PathGradient: {
        bool inside = false;
        const double t = PathPosition(p, inside);
        if (!inside)
            return false;
        out = Interpolate(t);
        return true;
    }
    }
    return false;
}

} // namespace platform::gui
