/*
 * Models an elliptical arc, or a pie when m_bPie is set, as an ellipse rectangle plus a start and
 * an end point, and handles its creation, dragging, layout, links and drawing. The outline runs
 * clockwise on screen from start to end. Those three values are the source: SetRectFromBounds
 * derives the unit's box from them, and SyncGeometry the centre, semi-axes and angles that the
 * ports show. Move, Zoom and DragHandle start from the copies saved by CommitRect, and RestoreRect
 * brings those copies back.
 */
#include "editor/shapes/UnitPaintArc.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "editor/model/ProjectContext.h"
#include "editor/shapes/ShapeBitmaps.h"
#include "platform/gui/Canvas.h"
#include "platform/resources/ResourceModule.h"

using platform::gui::Canvas;

namespace {

constexpr int kCaptionCenterX = 150;   // "Center X Coordinate"
constexpr int kCaptionCenterY = 151;   // "Center Y Coordinate"
constexpr int kCaptionLineStyle = 152; // "Line Style"
constexpr int kCaptionColor = 130;     // "Color"
constexpr int kCaptionAxisX = 153;     // "Horizon Axis Length"
constexpr int kCaptionAxisY = 154;     // "Vertical Axis Length"
constexpr int kCaptionLineWidth = 133; // "Width"
constexpr int kCaptionStartAngle = 155;
constexpr int kCaptionEndAngle = 156;

// The cast is unchecked. It holds because the rows that use it are handed out by
// CUnitPaintArc::GetPortTable, so they must not be put into the table of another unit class.
CUnitPaintArc& Arc(CUnit& unit)
{
    return static_cast<CUnitPaintArc&>(unit);
}

// Ports 0, 1, 4 and 5 show the derived centre and semi-axes on the links of
// the base's X, Y, width and height ports.
constexpr PortDef kCenterXRow{kCaptionCenterX, records::PortKind::Coordinate,
                              [](CUnit& u) { return &Arc(u).m_ptCenter.x; }, [](CUnit& u) { return &u.m_linkX; }};
constexpr PortDef kCenterYRow{kCaptionCenterY, records::PortKind::Coordinate,
                              [](CUnit& u) { return &Arc(u).m_ptCenter.y; }, [](CUnit& u) { return &u.m_linkY; }};
constexpr PortDef kAxisXRow{kCaptionAxisX, records::PortKind::Integer, [](CUnit& u) { return &Arc(u).m_nAxisX; },
                            [](CUnit& u) { return &u.m_linkW; }};
constexpr PortDef kAxisYRow{kCaptionAxisY, records::PortKind::Integer, [](CUnit& u) { return &Arc(u).m_nAxisY; },
                            [](CUnit& u) { return &u.m_linkH; }};

int Round(double v)
{
    return static_cast<int>(std::lround(v)); // halves away from zero
}

// A committed coordinate scaled about the origin.
int ScaleAbout(int value, int origin, double s)
{
    // With value 120, origin 100 and s 1.5 the result is 130. A scale of 1.0 gives the value back
    // whatever the origin, and a negative one mirrors it to the other side of the origin.
    return origin + Round((value - origin) * s);
}

UnitRect ToUnitRect(const platform::gui::Rect& r)
{
    return {r.left, r.top, r.Width(), r.Height()};
}

platform::gui::Point Center(const platform::gui::Rect& r)
{
    // Integer division drops a half pixel: edges 0 and 101 give 50. Code that needs the centre
    // goes through here, so that angles, quadrants and the port values agree on the same point.
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Listed clockwise as seen on screen, the direction in which the arc runs from start to end.
enum class Quadrant { TopLeft, TopRight, BottomRight, BottomLeft };

// Screen quadrants around c (y down); points on an axis belong to the left and the top.
Quadrant QuadrantOf(platform::gui::Point p, platform::gui::Point c)
{
    if (p.x <= c.x)
        return p.y <= c.y ? Quadrant::TopLeft : Quadrant::BottomLeft;
    return p.y <= c.y ? Quadrant::TopRight : Quadrant::BottomRight;
}

bool OnHandle(int x, int y, platform::gui::Point p)
{
    // Both limits are inclusive, so the hit area is a square of 2 * kGripHalfSize + 1 pixels a
    // side, the same span that DrawEndHandle fills.
    return std::abs(x - p.x) <= kGripHalfSize && std::abs(y - p.y) <= kGripHalfSize;
}

// The smaller and the larger value; on a tie the second.
int MinSecond(int a, int b)
{
    return a < b ? a : b;
}

int MaxSecond(int a, int b)
{
    return a > b ? a : b;
}

} // namespace

CUnitPaintArc::CUnitPaintArc(const ProjectContext* project) : CUnitPaint(kClassType, project)
{
    // Gives the centre, axis and angle ports values that match the initial ellipse before anything
    // reads them.
    SyncGeometry();
}

std::string CUnitPaintArc::GetName() const
{
    return platform::res::ResString(kNameString);
}

// ---- Ports ------------------------------------------------------------------------------

PortTable CUnitPaintArc::GetPortTable() const
{
    // The position in this array is the port number, so reordering rows renumbers ports.
    static constexpr PortDef kHead[] = {
        kCenterXRow,
        kCenterYRow,
        LineStyleRow(kCaptionLineStyle),
        LineColorRow(kCaptionColor),
        kAxisXRow,
        kAxisYRow,
        MemberPort<CUnitPaint, &CUnitPaint::m_nLineWidth, &CUnitPaint::m_linkLineWidth>(
            kCaptionLineWidth, records::PortKind::Integer, ValueKind::Byte),
        MemberPort<CUnitPaintArc, &CUnitPaintArc::m_wStartAngle, &CUnitPaintArc::m_linkStartAngle>(
            kCaptionStartAngle, records::PortKind::Integer, ValueKind::Int),
        MemberPort<CUnitPaintArc, &CUnitPaintArc::m_wEndAngle, &CUnitPaintArc::m_linkEndAngle>(
            kCaptionEndAngle, records::PortKind::Integer, ValueKind::Int),
    };
    // The fill ports follow the head rows. Adding or removing a row here without changing
    // kFirstArcFillPort would shift their numbers, so the build stops instead.
    static_assert(std::size(kHead) == kFirstArcFillPort);
    // Built once, on the first call, and shared by all arcs; only the choice by m_nFillKind
    // differs from one unit to another.
    static const FillPortTables kTables(kHead);
    return kTables.For(m_nFillKind);
}

void CUnitPaintArc::FoldConstantLinks()
{
    FoldLineLinks();
}

// The single list of the links for the two end points. UnlinkUnits, ResolveAttrLinks and
// CollectLinkedVars all walk it after their base versions, so a link added here is covered by all
// three.
void CUnitPaintArc::ForEachPointLink(const std::function<void(LinkRecord&)>& f)
{
    f(m_linkStartX);
    f(m_linkStartY);
    f(m_linkEndX);
    f(m_linkEndY);
}

void CUnitPaintArc::UnlinkUnits(const std::vector<CUnit*>& removed)
{
    CUnitPaint::UnlinkUnits(removed);
    ForEachPointLink([&](LinkRecord& link) { UnlinkRemoved(link, removed); });
}

void CUnitPaintArc::ResolveAttrLinks()
{
    CUnitPaint::ResolveAttrLinks();
    ForEachPointLink([](LinkRecord& link) { ResolveLinkAttr(link); });
}

void CUnitPaintArc::CollectLinkedVars(std::vector<CUnit*>& vars)
{
    CUnitPaint::CollectLinkedVars(vars);
    // A variable that drives several coordinates, or that the base has already collected, is still
    // listed once; links without a variable are skipped.
    ForEachPointLink([&](LinkRecord& link) {
        if (link.var && std::find(vars.begin(), vars.end(), link.var) == vars.end())
            vars.push_back(link.var);
    });
}

// ---- Geometry ---------------------------------------------------------------------------

int CUnitPaintArc::AngleOf(Point c, Point p)
{
    if (p == c)
        return -1;
    const int dx = p.x - c.x;
    const int dy = c.y - p.y; // the y axis points up
    int angle = 0;
    // A vertical direction is settled here because dy / dx below would divide by zero.
    if (dx == 0) {
        angle = dy > 0 ? 90 : 270;
    } else {
        // atan covers only the right half plane, so points left of the centre get 180 added. The
        // fraction is cut toward zero: dx 10, dy 5 gives 26, and dx 10, dy -5 gives -26 + 360 =
        // 334. For dx -10, dy -10 the result is 45 + 180 = 225.
        const int degrees = static_cast<int>(std::trunc(std::atan(double(dy) / dx) * 180.0 / std::numbers::pi));
        angle = degrees + (dx > 0 ? 360 : 180);
    }
    while (angle >= 360)
        angle -= 360;
    while (angle < 0)
        angle += 360;
    return angle;
}

// Must run after each change to the ellipse or the end points, or the ports and DrawSmoothPie
// would work with old values. It leaves m_rect alone; that is the job of SetRectFromBounds.
void CUnitPaintArc::SyncGeometry()
{
    m_ptCenter = Center(m_rcEllipse);
    m_nAxisX = m_rcEllipse.Width() / 2;
    m_nAxisY = m_rcEllipse.Height() / 2;
    // The mask turns the -1 of a point lying on the centre into 65535.
    m_wStartAngle = AngleOf(m_ptCenter, m_ptStart) & 0xFFFF;
    m_wEndAngle = AngleOf(m_ptCenter, m_ptEnd) & 0xFFFF;
}

// Projects (px, py) onto the ellipse along the ray from the centre, by scaling the offset with a *
// b / r. With a = 50, b = 30 and an offset of (3, 0), r is 90 and the new offset is (50, 0).
void CUnitPaintArc::PointOnEllipse(Point* out, int px, int py) const
{
    const Point c = Center(m_rcEllipse);
    const double a = m_rcEllipse.Width() / 2;
    const double b = m_rcEllipse.Height() / 2;
    const double dx = px - c.x;
    const double dy = py - c.y;
    const double r = std::sqrt(b * b * dx * dx + a * a * dy * dy);
    // r is zero when the point is the centre or an axis has collapsed. out then keeps its old
    // value, so the caller must have set it beforehand.
    if (!(r > 0))
        return;
    out->x = static_cast<int>(std::trunc(c.x + dx * a * b / r));
    out->y = static_cast<int>(std::trunc(c.y + dy * a * b / r));
}

// Finds the box of the clockwise path from the quadrants of its two ends. Where the path passes
// the top, right, bottom or left extreme of the ellipse, that side comes from the ellipse;
// otherwise it comes from an end point or the centre. The centre is always within the box, so a
// pie fits as well as an open arc.
platform::gui::Rect CUnitPaintArc::GetArcBounds() const
{
    const Point s = m_ptStart;
    const Point e = m_ptEnd;
    const int l = m_rcEllipse.left, t = m_rcEllipse.top, r = m_rcEllipse.right, b = m_rcEllipse.bottom;
    const Rect whole{l, t, r, b};
    if (s == e)
        return whole;
    const Point c = Center(m_rcEllipse);
    using Q = Quadrant;
    switch (QuadrantOf(s, c)) {
    case Q::TopLeft:
        switch (QuadrantOf(e, c)) {
        // Clockwise in this quadrant means x grows. For an ellipse 0, 0, 100, 60, start (0, 30)
        // and end (50, 0) give the box 0, 0, 50, 30; with the ends swapped the path goes the long
        // way round and needs the whole ellipse.
        case Q::TopLeft: return s.x < e.x ? Rect{s.x, e.y, c.x, c.y} : whole;
        case Q::TopRight: return {s.x, t, e.x, c.y};
        case Q::BottomRight: return {s.x, t, r, e.y};
        // The path passes the top, right and bottom extremes but not the left one, so the end
        // lying farther left sets that side. The other cases with MinSecond or MaxSecond work
        // alike.
        case Q::BottomLeft: return {MinSecond(s.x, e.x), t, r, b};
        }
        break;
    case Q::TopRight:
        switch (QuadrantOf(e, c)) {
        case Q::TopLeft: return {l, MinSecond(s.y, e.y), r, b};
        case Q::TopRight: return s.x < e.x ? Rect{c.x, s.y, e.x, c.y} : whole;
        case Q::BottomRight: return {c.x, s.y, r, e.y};
        case Q::BottomLeft: return {e.x, s.y, r, b};
        }
        break;
    case Q::BottomRight:
        switch (QuadrantOf(e, c)) {
        case Q::TopLeft: return {l, e.y, s.x, b};
        case Q::TopRight: return {l, t, MaxSecond(s.x, e.x), b};
        // In the lower half clockwise means x falls, so the test is the reverse of the one for the
        // upper quadrants.
        case Q::BottomRight: return s.x < e.x ? whole : Rect{c.x, c.y, s.x, e.y};
        case Q::BottomLeft: return {e.x, c.y, s.x, b};
        }
        break;
    case Q::BottomLeft:
        switch (QuadrantOf(e, c)) {
        case Q::TopLeft: return {l, e.y, c.x, s.y};
        case Q::TopRight: return {l, t, e.x, s.y};
        case Q::BottomRight: return {l, t, r, MaxSecond(s.y, e.y)};
        case Q::BottomLeft: return s.x < e.x ? whole : Rect{e.x, c.y, c.x, s.y};
        }
        break;
    }
    return whole;
}

void CUnitPaintArc::SetRectFromBounds()
{
    m_rect = ToUnitRect(GetArcBounds());
}

void CUnitPaintArc::SetLayoutMode(int mode, const UnitRect* parent)
{
    m_nLayoutMode = mode;
    if (!parent || parent->w == 0 || parent->h == 0) {
        std::fill(std::begin(m_dRatio), std::end(m_dRatio), 0.0);
    } else if (mode == 0) {
        // Positions and sizes become fractions of the parent. An ellipse at left 150 and 50 wide,
        // in a parent at x 100 and 200 wide, stores 0.25 for both; ApplyLayout for a parent at x 0
        // and 400 wide then yields left 100 and right 200. The test above rules out division by
        // zero.
        const double pw = parent->w, ph = parent->h;
        m_dRatio[0] = (m_rcEllipse.left - parent->x) / pw;
        m_dRatio[1] = (m_rcEllipse.top - parent->y) / ph;
        m_dRatio[2] = m_rcEllipse.Width() / pw;
        m_dRatio[3] = m_rcEllipse.Height() / ph;
        m_dPointRatio[0] = (m_ptStart.x - parent->x) / pw;
        m_dPointRatio[1] = (m_ptStart.y - parent->y) / ph;
        m_dPointRatio[2] = (m_ptEnd.x - parent->x) / pw;
        m_dPointRatio[3] = (m_ptEnd.y - parent->y) / ph;
    }
    const UnitRect ellipse = ToUnitRect(m_rcEllipse);
    for (auto& member : m_memberList)
        member->SetLayoutMode(mode, parent ? nullptr : &ellipse);
}

void CUnitPaintArc::ApplyLayout(const UnitRect& parent)
{
    if (m_nLayoutMode == 0) { // as every part: only a part that follows its parent
        m_rcEllipse.left = parent.x + Round(parent.w * m_dRatio[0]);
        m_rcEllipse.top = parent.y + Round(parent.h * m_dRatio[1]);
        // The right edge is built from the rounded left edge plus a rounded width, so the width
        // does not vary with the parent's position.
        m_rcEllipse.right = m_rcEllipse.left + Round(parent.w * m_dRatio[2]);
        m_rcEllipse.bottom = m_rcEllipse.top + Round(parent.h * m_dRatio[3]);
        m_ptStart = {parent.x + Round(parent.w * m_dPointRatio[0]), parent.y + Round(parent.h * m_dPointRatio[1])};
        m_ptEnd = {parent.x + Round(parent.w * m_dPointRatio[2]), parent.y + Round(parent.h * m_dPointRatio[3])};
        SetRectFromBounds();
        SyncGeometry();
        m_bCacheDirty = 1;
    }
    for (auto& member : m_memberList)
        member->ApplyLayout(parent);
}

void CUnitPaintArc::Zoom(int originX, int originY, double sx, double sy)
{
    // Scaling starts from the committed geometry, not the current one, so repeated calls during
    // one drag do not pile up rounding errors or factors.
    const Rect& e = m_rcEllipseCommit;
    m_rcEllipse = {ScaleAbout(e.left, originX, sx), ScaleAbout(e.top, originY, sy), ScaleAbout(e.right, originX, sx),
                   ScaleAbout(e.bottom, originY, sy)};
    m_ptStart = {ScaleAbout(m_ptStartCommit.x, originX, sx), ScaleAbout(m_ptStartCommit.y, originY, sy)};
    m_ptEnd = {ScaleAbout(m_ptEndCommit.x, originX, sx), ScaleAbout(m_ptEndCommit.y, originY, sy)};
    SetRectFromBounds();
    SyncGeometry();
    m_bCacheDirty = 1;
}

void CUnitPaintArc::ScaleToScreen(double sx, double sy)
{
    CUnit::ScaleToScreen(sx, sy); // the children
    m_rcEllipse = {Round(m_rcEllipse.left * sx), Round(m_rcEllipse.top * sy), Round(m_rcEllipse.right * sx),
                   Round(m_rcEllipse.bottom * sy)};
    m_ptStart = {Round(m_ptStart.x * sx), Round(m_ptStart.y * sy)};
    m_ptEnd = {Round(m_ptEnd.x * sx), Round(m_ptEnd.y * sy)};
    SetRectFromBounds();
    SyncGeometry();
    m_bCacheDirty = 1;
    // The scaled geometry becomes the new starting point; without this the next Move or Zoom would
    // jump back to the unscaled figure.
    CommitRect();
}

void CUnitPaintArc::RestoreRect()
{
    CUnit::RestoreRect();
    m_ptStart = m_ptStartCommit;
    m_ptEnd = m_ptEndCommit;
    m_rcEllipse = m_rcEllipseCommit;
    // The derived values have no saved copies, so they are computed again from the restored
    // ellipse and points.
    SyncGeometry();
    m_bCacheDirty = 1;
}

void CUnitPaintArc::CommitRect()
{
    CUnit::CommitRect();
    m_ptStartCommit = m_ptStart;
    m_ptEndCommit = m_ptEnd;
    m_rcEllipseCommit = m_rcEllipse;
}

// ---- Creation and editing ---------------------------------------------------------------

void CUnitPaintArc::BeginCreate(int x, int y)
{
    // The press point stays the start for the whole drag, while DrawCreating moves the end.
    m_ptStart = m_ptEnd = {x, y};
    m_bBandShown = false;
}

void CUnitPaintArc::DrawCreating(Canvas& dc, int x, int y)
{
    // Not mode inverts the pixels, so drawing the same arc twice restores the background. This is
    // why the old band is drawn again before the ellipse and end point change.
    const platform::gui::LineMode mode = dc.SetLineMode(platform::gui::LineMode::Not);
    const platform::gui::ArcDirection direction = dc.SetArcDirection(platform::gui::ArcDirection::Clockwise);
    const platform::gui::Pen pen = dc.SelectPen(platform::gui::Pen::Solid(platform::gui::kBlack));
    if (m_bBandShown)
        dc.Arc(m_rcEllipse, m_ptStart, m_ptEnd); // the old band inverted away
    const Point s = m_ptStart;
    // The start becomes the top of the ellipse and the pointer lies level with its centre. Start
    // (100, 50) and pointer (140, 80) give 60, 50, 140, 110 with centre (100, 80), a quarter arc.
    // Dragging left or up swaps edges, hence Normalized.
    m_rcEllipse = Rect{2 * s.x - x, s.y, x, 2 * y - s.y}.Normalized();
    m_ptEnd = {x, y};
    dc.Arc(m_rcEllipse, m_ptStart, m_ptEnd);
    m_bBandShown = true;
    dc.SelectPen(pen);
    dc.SetArcDirection(direction);
    dc.SetLineMode(mode);
}

void CUnitPaintArc::EndCreate(UnitView*, int, int, int* state)
{
    // Dragging a grip past the opposite side makes the scale negative and swaps edges, so they are
    // put in order before being committed.
    m_rcEllipse = m_rcEllipse.Normalized();
    if (*state == 1) {
        SetRectFromBounds();
        SyncGeometry();
    } else if (*state == kHitStart || *state == kHitEnd) {
        SyncGeometry();
    }
    // A move's linked variables take their initial values in CommitRect.
    CommitRect();
    m_bBandShown = false;
    *state = 0;
}

void CUnitPaintArc::Move(UnitView* view, int x0, int y0, int x1, int y1)
{
    if (m_bLocked)
        return;
    // Taken before anything moves, so that the place the arc leaves is repainted too.
    const UnitRect old = m_rect;
    CUnit::Move(nullptr, x0, y0, x1, y1);
    // The offset is the whole distance since the drag began and is added to committed positions,
    // not to the current ones.
    const int dx = x1 - x0, dy = y1 - y0;
    m_rect.x = m_rcCommit.x + dx;
    m_rect.y = m_rcCommit.y + dy;
    m_ptStart = {m_ptStartCommit.x + dx, m_ptStartCommit.y + dy};
    m_ptEnd = {m_ptEndCommit.x + dx, m_ptEndCommit.y + dy};
    m_rcEllipse = m_rcEllipseCommit.Offset(dx, dy);
    SyncGeometry();
    if (view) {
        view->SetCursor(kCursorSizeAll);
        view->InvalidateRect(Widened(old, kGripHalfSize));
        view->InvalidateRect(Widened(m_rect, kGripHalfSize));
    }
}

int CUnitPaintArc::HitTest(int x, int y) const
{
    // The end handles are tested before the base, so they win where they overlap its grips; the
    // start wins when both ends coincide.
    if (OnHandle(x, y, m_ptStart))
        return kHitStart;
    if (OnHandle(x, y, m_ptEnd))
        return kHitEnd;
    return CUnit::HitTest(x, y);
}

int CUnitPaintArc::GetCursorAt(int x, int y) const
{
    const int hit = HitTest(x, y);
    return hit == kHitStart || hit == kHitEnd ? kCursorCross : CursorForGrip(hit);
}

void CUnitPaintArc::DragHandle(UnitView* view, int x0, int y0, int x1, int y1, int handle)
{
    if (m_bLocked || handle < kGripTopLeft || handle > kHitEnd)
        return;
    const int dx = x1 - x0, dy = y1 - y0;
    const UnitRect old = m_rect;
    const UnitRect& c = m_rcCommit;
    // A flat box counts as one pixel wide or high, which keeps the factors below finite.
    const double cw = c.w == 0 ? 1.0 : c.w;
    const double ch = c.h == 0 ? 1.0 : c.h;
    const int left = c.x, top = c.y, right = c.x + c.w, bottom = c.y + c.h;
    // For a committed width of 100 and dx 20, grow is 1.2 and shrink is 0.8. Grips on the right or
    // bottom use grow, those on the left or top use shrink, each about the opposite edge, which
    // stays in place.
    const double grow = (cw + dx) / cw, shrink = (cw - dx) / cw;
    const double growY = (ch + dy) / ch, shrinkY = (ch - dy) / ch;
    switch (handle) {
    case kGripTopLeft: Zoom(right, bottom, shrink, shrinkY); break;
    case kGripTop: Zoom(right, bottom, 1.0, shrinkY); break;
    case kGripTopRight: Zoom(left, bottom, grow, shrinkY); break;
    case kGripRight: Zoom(left, top, grow, 1.0); break;
    case kGripBottomRight: Zoom(left, top, grow, growY); break;
    case kGripBottom: Zoom(left, top, 1.0, growY); break;
    case kGripBottomLeft: Zoom(right, top, shrink, growY); break;
    case kGripLeft: Zoom(right, bottom, shrink, 1.0); break;
    case kHitStart:
        // Set back first because PointOnEllipse may leave its target untouched, and the point
        // would otherwise keep its place from the previous mouse step.
        m_ptStart = m_ptStartCommit;
        PointOnEllipse(&m_ptStart, m_ptStartCommit.x + dx, m_ptStartCommit.y + dy);
        break;
    case kHitEnd:
        m_ptEnd = m_ptEndCommit;
        PointOnEllipse(&m_ptEnd, m_ptEndCommit.x + dx, m_ptEndCommit.y + dy);
        break;
    }
    // Zoom has already done this for the grips, but the two end handles only changed a point and
    // still need it.
    SetRectFromBounds();
    SyncGeometry();
    m_bCacheDirty = 1;
    if (view) {
        view->SetCursor(handle >= kHitStart ? kCursorCross : CursorForGrip(handle));
        view->InvalidateRect(Widened(old, kGripHalfSize));
        view->InvalidateRect(Widened(m_rect, kGripHalfSize));
    }
}

void CUnitPaintArc::DrawHandles(Canvas& dc, bool focused)
{
    CUnit::DrawHandles(dc, focused);
    DrawEndHandle(dc, m_ptStart);
    DrawEndHandle(dc, m_ptEnd);
}

void CUnitPaintArc::DrawEndHandle(Canvas& dc, Point p) const
{
    // The end is recognised by position, so when both points coincide both handles get the start
    // colour.
    const ColorRef colour = p == m_ptStart ? m_crStartHandle : m_crEndHandle;
    dc.FillRect({p.x - kGripHalfSize, p.y - kGripHalfSize, p.x + kGripHalfSize + 1, p.y + kGripHalfSize + 1},
                platform::gui::Brush::Solid(colour));
}

// ---- Drawing ----------------------------------------------------------------------------

void CUnitPaintArc::Draw(Canvas& dc, int)
{
    if (!m_bShow)
        return;
    // GetArcBounds and the angles assume a clockwise path, so the direction is forced here and the
    // caller's setting is put back afterwards.
    const platform::gui::ArcDirection direction = dc.SetArcDirection(platform::gui::ArcDirection::Clockwise);
    DrawFigure(dc);
    dc.SetArcDirection(direction);
}

void CUnitPaintArc::DrawFigure(Canvas& dc)
{
    if (m_bPie && FillsSmoothly()) {
        DrawSmoothPie(dc);
        return;
    }
    // An open arc has nothing to fill, so it gets a pen and an empty brush that is not selected.
    const GdiTools tools = m_bPie ? FillTools() : GdiTools{LinePen(ShownLineWidth(), ShownLineColor()), {}};
    const platform::gui::Pen pen = dc.SelectPen(tools.pen);
    if (!m_bPie) {
        dc.Arc(m_rcEllipse, m_ptStart, m_ptEnd);
    } else {
        const platform::gui::Brush brush = dc.SelectBrush(tools.brush);
        dc.Pie(m_rcEllipse, m_ptStart, m_ptEnd);
        dc.SelectBrush(brush);
    }
    dc.SelectPen(pen);
}

void CUnitPaintArc::DrawSmoothPie(Canvas& dc)
{
    const platform::gui::RectF ellipse{double(m_rcEllipse.left), double(m_rcEllipse.top),
                                       double(m_rcEllipse.Width()), double(m_rcEllipse.Height())};
    // The stored angles grow counter-clockwise but the arc runs clockwise, so the sweep is start
    // minus end. Start 90 and end 0 sweep 90 degrees; start 0 and end 90 give -90, which becomes
    // 270.
    int sweep = m_wStartAngle - m_wEndAngle;
    if (sweep < 0)
        sweep += 360;
    if (m_ptStart == m_ptEnd)
        sweep = 360; // the whole ellipse
    platform::gui::Path sector;
    // 360 minus the angle converts it to the clockwise measure: a start at the top, 90, becomes
    // 270.
    sector.AddPie(ellipse, 360 - m_wStartAngle, sweep);
    const UnitRect box = ToUnitRect(GetArcBounds());
    if (m_nFillKind == FillKind::Hatch) {
        dc.FillPath(HatchBrush(GetShowRect()), sector);
        dc.DrawPath(platform::gui::SmoothPen{{ShownLineColor(), 255}, 1.0}, sector);
        return;
    }
    // The gradient fills the box; a mask of the pie lets only the sector through.
    const platform::gui::RectF area{double(box.x), double(box.y), double(box.w), double(box.h)};
    DrawCachedFillMasked(
        dc, box, [&](Canvas& c, const platform::gui::SmoothBrush& b) { c.FillRectangle(b, area); },
        [&](Canvas& m) {
            // The mask is drawn on its own canvas, m, so the direction that Draw set on dc is set
            // here as well.
            m.SetArcDirection(platform::gui::ArcDirection::Clockwise);
            m.Pie(m_rcEllipse, m_ptStart, m_ptEnd);
        });
}
