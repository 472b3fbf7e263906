/*
 * Keeps a polyline or polygon as vertices scaled to its rectangle, so that moving and resizing
 * change only the rectangle. While the figure is being clicked in, m_points holds plain pixels;
 * EndCreateByDblClk turns them into fractions of kExtent, and only after that do PointsIn and the
 * methods built on it give meaningful positions. Edits go the other way round: points are computed
 * in pixels, their bounds taken, and SetNormalised scales them to those bounds. A closed figure is
 * marked by m_bOpen being 0 and does not store its first vertex again at the end. Changes of shape
 * or size also mark the cached gradient dirty.
 */
#include "editor/shapes/UnitPaintFold.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/gui/Canvas.h"
#include "platform/gui/Path.h"
#include "platform/resources/ResourceModule.h"

using platform::gui::Canvas;
using platform::gui::PointF;

namespace {

constexpr int kCaptionStartX = 165;    // "Start X Coordinate"
constexpr int kCaptionStartY = 166;    // "Start Y Coordinate"
constexpr int kCaptionLineStyle = 152; // "Line Style"
constexpr int kCaptionColor = 130;     // "Color"
constexpr double kPi = 3.14159265358979323846;

// The start ports are the rectangle's X and Y under other captions, so writing them moves the
// whole figure, not a single vertex.
constexpr PortDef kStartX{kCaptionStartX, kPortKindCoordinate, kPortDefX.value, kPortDefX.link};
constexpr PortDef kStartY{kCaptionStartY, kPortKindCoordinate, kPortDefY.value, kPortDefY.link};

int ClampToInt(int64_t v)
{
    return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
}

std::vector<PointF> Smooth(const std::vector<platform::gui::Point>& points)
{
    std::vector<PointF> out;
    out.reserve(points.size());
    for (const auto& p : points)
        out.push_back({double(p.x), double(p.y)});
    return out;
}

} // namespace

CUnitPaintFold::CUnitPaintFold(const ProjectContext* project) : CUnitPaintFold(kClassType, project) {}

// Lets a derived class pass its own class type and still get the solid, one-pixel line.
CUnitPaintFold::CUnitPaintFold(int classType, const ProjectContext* project) : CUnitPaint(classType, project)
{
    m_nLineStyle = kLineStyleSolid;
    m_nLineWidth = 1;
}

std::string CUnitPaintFold::GetName() const
{
    return platform::res::ResString(kNameString);
}

// ---- Ports ---------------------------------------------------------------------------

PortTable CUnitPaintFold::GetPortTable() const
{
    static constexpr PortDef kOpen[] = {kStartX, kStartY, LineStyleRow(kCaptionLineStyle),
                                        LineColorRow(kCaptionColor)};
    static constexpr PortDef kClosedHead[] = {kStartX, kStartY, LineStyleRow(kCaptionFrameStyle),
                                              LineColorRow(kCaptionColor),
                                              FillFlagRow(kCaptionIsFill, ValueKind::Input)};
    static const FillPortTables kClosed(kClosedHead);
    // An open figure has no fill ports. A closed one adds the fill flag as port 4 and its fill
    // colours from 5, depending on the fill kind.
    if (m_bOpen)
        return kOpen;
    return kClosed.For(m_nFillKind);
}

void CUnitPaintFold::FoldConstantLinks()
{
    CUnit::FoldConstantLinks();
    FoldLineLinks();
    if (m_points.empty() || EndsAtStart())
        return;
    FoldByteLink(m_bFill, m_linkFill); // the records write the flag in one byte
    FoldFillLinks();
}

// ---- Vertices --------------------------------------------------------------------------

int CUnitPaintFold::Normalise(int64_t distance, int64_t extent)
{
    // A level or upright line has a zero extent on one axis. All its vertices share that
    // coordinate, so 0 loses nothing and avoids dividing by zero.
    if (extent == 0)
        return 0;
    // Rounded up where the quotient is positive, so that turning the vertex
    // back into a coordinate (truncated) gives the pixel it came from.
    const int64_t scaled = distance * kExtent;
    // If kExtent were 1000, distance 1 in an extent of 3 would give 333 and a remainder, raised to
    // 334. Denormalise then yields 3 * 334 / 1000 = 1, where 333 would have fallen back to 0.
    int64_t q = scaled / extent;
    if (scaled % extent != 0 && (scaled > 0) == (extent > 0))
        ++q;
    return ClampToInt(q);
}

int CUnitPaintFold::Denormalise(int64_t extent, int64_t value)
{
    return ClampToInt(extent * value / kExtent);
}

std::vector<CUnitPaintFold::Point> CUnitPaintFold::PointsIn(const UnitRect& r) const
{
    std::vector<Point> out;
    // The origin is added in 64 bits and the sum clamped, so a large offset ends at the int limit
    // instead of overflowing.
    out.reserve(m_points.size());
    for (const Point& p : m_points)
        out.push_back({ClampToInt(int64_t{r.x} + Denormalise(r.w, p.x)),
                       ClampToInt(int64_t{r.y} + Denormalise(r.h, p.y))});
    return out;
}

std::vector<CUnitPaintFold::Point> CUnitPaintFold::RelativePoints() const
{
    return PointsIn({0, 0, m_rect.w, m_rect.h});
}

std::vector<CUnitPaintFold::Point> CUnitPaintFold::ScreenPoints() const
{
    // Uses the shown rectangle, whereas RelativePoints takes the stored size with its corner at 0,
    // 0.
    return PointsIn(GetShowRect());
}

UnitRect CUnitPaintFold::BoundsOf(const std::vector<Point>& points)
{
    if (points.empty())
        return {};
    int left = points[0].x, top = points[0].y, right = left, bottom = top;
    for (const Point& p : points) {
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    // Width is right minus left without an extra pixel: (10, 5) and (40, 25) give 10, 5, 30, 20,
    // and the rightmost vertex lies exactly at x + w. No points give an empty rectangle.
    return {left, top, ClampToInt(int64_t{right} - left), ClampToInt(int64_t{bottom} - top)};
}

void CUnitPaintFold::SetNormalised(std::vector<Point> points, const UnitRect& box)
{
    // The box must be in the same coordinates as the points, which need not be those of m_rect.
    for (Point& p : points)
        p = {Normalise(int64_t{p.x} - box.x, box.w), Normalise(int64_t{p.y} - box.y, box.h)};
    m_points = std::move(points);
}

bool CUnitPaintFold::EndsAtStart() const
{
    // A single vertex also counts as ending at its start, so callers that mean a closed figure
    // must check the number of vertices as well.
    return !m_points.empty() && m_points.front() == m_points.back();
}

void CUnitPaintFold::SetRelativePoints(const std::vector<Point>& points)
{
    const UnitRect box = BoundsOf(points);
    // The points are relative to the old corner, so the bounds shift it: with m_rect.x at 100 and
    // a leftmost point of -5 the new x is 95. The vertices are scaled to the relative box, not to
    // the moved rectangle.
    m_rect = {ClampToInt(int64_t{m_rect.x} + box.x), ClampToInt(int64_t{m_rect.y} + box.y), box.w, box.h};
    SetNormalised(points, box);
    CommitRect();
    m_bCacheDirty = 1;
}

CUnitPaintFold::Point CUnitPaintFold::RotatePoint(const Point& p, const Point& centre, double degrees)
{
    const double dx = double(p.x) - centre.x;
    // Screen y grows downwards, so dy is flipped and positive degrees turn anticlockwise. The
    // point (110, 100) turned by 90 about (100, 100) has r = 10 and lands on (100, 90). The radius
    // is cut to whole pixels first, so an offset of (3, 3) turns with r = 4.
    const double dy = double(centre.y) - p.y;
    const double r = std::trunc(std::sqrt(dx * dx + dy * dy));
    const double a = std::atan2(dy, dx) + degrees * kPi / 180.0;
    return {ClampToInt(static_cast<int64_t>(centre.x + r * std::cos(a))),
            ClampToInt(static_cast<int64_t>(centre.y - r * std::sin(a)))};
}

void CUnitPaintFold::RotateAboutOrigin(double degrees)
{
    const Point centre{m_rect.x, m_rect.y};
    std::vector<Point> turned = ScreenPoints();
    for (Point& p : turned)
        p = RotatePoint(p, centre, degrees);
    // Only the size is taken from the turned bounds. x and y stay, so the figure is set back with
    // its upper left corner at the old origin, wherever the turn carried it.
    const UnitRect box = BoundsOf(turned);
    m_rect.w = box.w;
    m_rect.h = box.h;
    SetNormalised(std::move(turned), box);
    CommitRect();
    m_bCacheDirty = 1;
}

// ---- Entry and editing -------------------------------------------------------------------

void CUnitPaintFold::BeginCreate(int x, int y)
{
    // Runs once per vertex and stores raw pixels. Setting m_ptLast to the new vertex gives the
    // next band a zero-length start, so DrawCreating does not erase the segment just finished.
    m_points.push_back({x, y});
    m_ptLast = {x, y};
}

void CUnitPaintFold::DrawCreating(Canvas& dc, int x, int y)
{
    if (m_points.empty())
        return;
    // In Not mode, drawing the old band again removes it. It must be retraced from the same vertex
    // to m_ptLast before m_ptLast is overwritten.
    const platform::gui::LineMode mode = dc.SetLineMode(platform::gui::LineMode::Not);
    const platform::gui::Pen pen = dc.SelectPen(LinePen(m_nLineWidth, m_crLine));
    const Point from = m_points.back();
    dc.MoveTo(from.x, from.y);
    dc.LineTo(m_ptLast.x, m_ptLast.y); // the old band away
    m_ptLast = {x, y};
    dc.MoveTo(from.x, from.y);
    dc.LineTo(x, y);
    dc.SelectPen(pen);
    dc.SetLineMode(mode);
}

void CUnitPaintFold::EndCreate(UnitView* view, int, int, int* state)
{
    // State 1 means entry goes on: only the bounds follow the vertices, which stay in pixels.
    if (*state == 1) {
        m_rect = BoundsOf(m_points);
        return;
    }
    *state = 0;
    CommitRect(); // also the linked variables' initial values the flags ask for
    if (view)
        view->InvalidateRect(Widened(m_rect, kGripHalfSize));
}

void CUnitPaintFold::EndCreateByDblClk(UnitView* view, int, int, int* state)
{
    m_rect = BoundsOf(m_points);
    CommitRect();
    *state = 0;
    // A figure of one vertex stays open: closing it would drop its only vertex.
    m_bOpen = m_points.size() > 1 && EndsAtStart() ? 0 : 1;
    // The repeated last vertex goes, since Polygon closes the figure itself. Clicks at (0, 0),
    // (10, 0), (10, 10) and (0, 0) leave three vertices and m_bOpen at 0.
    if (!m_bOpen)
        m_points.pop_back();
    // From here on the vertices are fractions of the rectangle. Running this twice on the same
    // points would scale them again.
    SetNormalised(m_points, m_rect);
    m_bCacheDirty = 1;
    if (view)
        view->InvalidateRect(Widened(m_rect, kGripHalfSize));
}

void CUnitPaintFold::Move(UnitView* view, int x0, int y0, int x1, int y1)
{
    if (m_bLocked)
        return;
    if (view)
        view->SetCursor(kCursorSizeAll);
    CUnit::Move(view, x0, y0, x1, y1);
}

void CUnitPaintFold::DragHandle(UnitView* view, int x0, int y0, int x1, int y1, int handle)
{
    CUnit::DragHandle(view, x0, y0, x1, y1, handle);
    // The vertices scale with the rectangle by themselves; only the cached gradient has to be
    // rendered anew.
    m_bCacheDirty = 1;
}

// ---- Drawing -----------------------------------------------------------------------------

void CUnitPaintFold::Draw(Canvas& dc, int)
{
    if (!m_bShow)
        return;
    const std::vector<Point> points = ScreenPoints();
    // An open figure is only a line, whatever its fill flag and kind say.
    if (m_bOpen) {
        const platform::gui::Pen pen = dc.SelectPen(LinePen(ShownLineWidth(), ShownLineColor()));
        dc.Polyline(points);
        dc.SelectPen(pen);
        return;
    }
    if (!FillsSmoothly()) {
        GdiTools tools = FillTools();
        if (ShownFill() && m_nFillKind == FillKind::Meek) // the meek colour outlines in the line's own pen
            tools.pen = LinePen(ShownLineWidth(), tools.brush.Color());
        const platform::gui::Pen pen = dc.SelectPen(tools.pen);
        const platform::gui::Brush brush = dc.SelectBrush(tools.brush);
        dc.Polygon(points);
        dc.SelectBrush(brush);
        dc.SelectPen(pen);
        return;
    }
    const UnitRect r = GetShowRect();
    platform::gui::Path figure;
    figure.AddPolygon(Smooth(points));
    if (m_nFillKind == FillKind::Hatch) {
        // FillPath leaves the edge bare, so the outline is stroked over the hatch afterwards.
        dc.FillPath(HatchBrush(r), figure);
        dc.DrawPath(platform::gui::SmoothPen{{ShownLineColor(), 255}, double(ShownLineWidth())}, figure);
        return;
    }
    // No boundary is passed, so a Centerar gradient spreads from the corners of the shown
    // rectangle and the mask cuts it to the polygon. The lambdas borrow the local points and path,
    // which is fine because they run before this call returns.
    DrawCachedFillMasked(
        dc, r, [&](Canvas& c, const platform::gui::SmoothBrush& b) { c.FillPath(b, figure); },
        [&](Canvas& c) { c.Polygon(points); });
}
