/*
 * Loads, evaluates and draws elliptical arcs, and works out where an arc begins and ends. Loading
 * fills the fields in record order; Execute turns them into current values, makes a pen, sets a
 * box round the centre and hands two end points to DrawArc. The two arc types share the attribute
 * answers, the first part of the record and DrawArc. They differ in the end points: one applies
 * loaded offsets by quadrant, the other computes points from the radii and angles.
 */
#include "runtime/RunPaintArc.h"

#include <cmath>
#include <numbers>

namespace gui = platform::gui;

namespace {

// An angle of any size in 0 to 359.
int Degrees(int angle)
{
    // The C++ remainder keeps the sign of the angle, so 360 is added before the second remainder:
    // -90 stays -90, then becomes 270, while 450 becomes 90, then 450, then 90 again.
    return (angle % 360 + 360) % 360;
}

int Truncated(double v)
{
    // Two zero radii make EllipsePoint divide zero by zero; the result is not a number, and
    // converting that to int is undefined, so it counts as 0. Finite values lose their fraction:
    // -3.7 gives -3.
    return std::isfinite(v) ? static_cast<int>(std::trunc(v)) : 0;
}

} // namespace

gui::Point ArcOffsetPoint(gui::Point centre, int angle, gui::Point offset)
{
    // The offsets carry no direction, so the quadrant supplies the signs. With centre (100, 100),
    // angle 120 and offset (30, 40), x is subtracted and y is subtracted, which gives (70, 60);
    // screen y grows downwards.
    const int a = Degrees(angle);
    return {a < 90 || a > 270 ? centre.x + offset.x : centre.x - offset.x,
            a < 180 ? centre.y - offset.y : centre.y + offset.y};
}

gui::Point EllipsePoint(gui::Point centre, int a, int b, int angle)
{
    const int theta = Degrees(angle);
    // The axis angles skip the tangent, which has no finite value at 90 and 270. They keep the
    // full radius, where a computed 49.999 would be truncated to 49.
    switch (theta) {
    case 0: return {centre.x + a, centre.y};
    case 90: return {centre.x, centre.y - b};
    case 180: return {centre.x - a, centre.y};
    case 270: return {centre.x, centre.y + b};
    default: break;
    }
    // The ray y = x * t is cut with the ellipse, which gives the size of x and y; the signs follow
    // from the quadrant. Radii 100 and 50 at 45 degrees give x = 5000 / sqrt(12500) = 44.7 and the
    // same y, so the point lies 44 right of and 44 above the centre.
    const double t = std::tan(theta * std::numbers::pi / 180.0);
    const double ad = a, bd = b;
    const double x = ad * bd / std::sqrt(ad * ad * t * t + bd * bd);
    const double y = std::fabs(x * t);
    const double sx = theta < 90 || theta > 270 ? x : -x;
    const double sy = theta < 180 ? -y : y;
    return {centre.x + Truncated(sx), centre.y + Truncated(sy)};
}

bool CRunPaintArcBase::GetProperty(int attribute, CRunValue* out)
{
    switch (attribute) {
    case 0: return AnswerLong(out, m_nX);
    case 1: return AnswerLong(out, m_nY);
    case 2: return AnswerLong(out, m_style.value);
    case 3: return AnswerColor(out, m_color.value);
    case 4: return AnswerLong(out, m_nWidth);
    case 5: return AnswerLong(out, m_nHeight);
    case 6: return AnswerLong(out, m_penWidth.value);
    case 7: return AnswerLong(out, m_secondAngle.value);
    case 8: return AnswerLong(out, m_firstAngle.value);
    default: return false;
    }
}

void CRunPaintArcBase::DrawArc(gui::Canvas& dc, const gui::Pen& pen, gui::Point centre, int rx, int ry,
                               gui::Point start, gui::Point end)
{
    const gui::Rect box{centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry};
    const gui::Pen oldPen = dc.SelectPen(pen);
    // The direction belongs to the canvas, not to the call, so both it and the pen are put back
    // after the arc for whatever draws next.
    const gui::ArcDirection oldDirection = dc.SetArcDirection(gui::ArcDirection::Clockwise);
    dc.Arc(box, start, end);
    dc.SetArcDirection(oldDirection);
    dc.SelectPen(oldPen);
}

// ---- Type 9 -----------------------------------------------------------------------------

void CRunPaintArcBase::LoadCentre(RunLoad& load)
{
    CRunUnit::Load(load);                                         // head
    LoadCoord(load, m_nX, m_opX);                                 // x
    LoadCoord(load, m_nY, m_opY);                                 // y
    LoadByte(load, m_style);                                      // pen style
    LoadColor(load, m_color);                                     // colour
}

void CRunPaintArcSimple::Load(RunLoad& load)
{
    LoadCentre(load);                                             // head, x, y, pen style, colour
    m_nWidth = load.ReadCoord();                                  // horizontal radius
    m_nHeight = load.ReadCoord();                                 // vertical radius
    // The angles are read unsigned and unreduced; ArcOffsetPoint brings them into 0 to 359 when
    // drawing.
    m_firstAngle.value = load.in.u16();                           // first angle
    m_secondAngle.value = load.in.u16();                          // second angle
    m_endOffset.x = load.ReadCoord();                             // end dx
    m_endOffset.y = load.ReadCoord();                             // end dy
    m_startOffset.x = load.ReadCoord();                           // start dx
    m_startOffset.y = load.ReadCoord();                           // start dy
}

int CRunPaintArcSimple::Execute(RunContext* ctx, gui::Canvas* dc, CRunValue* result)
{
    const gui::Point p = GetPos(ctx);
    const auto pen = ShapePen(IntNow(ctx, m_style), 1, ColorNow(ctx, m_color));
    if (!dc || !pen)
        return Done(result);
    const gui::Point o = Origin();
    const int rx = m_nWidth, ry = m_nHeight;
    const gui::Rect box{o.x + p.x - rx, o.y + p.y - ry, o.x + p.x + rx, o.y + p.y + ry};
    // The sum of the two edges is twice the centre, so halving is exact for odd values too: 71 and
    // 131 give 101.
    const gui::Point centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    DrawArc(*dc, *pen, centre, rx, ry, ArcOffsetPoint(centre, m_secondAngle.value, m_startOffset),
            ArcOffsetPoint(centre, m_firstAngle.value, m_endOffset));
    return Done(result);
}

// ---- Type 10 ----------------------------------------------------------------------------

void CRunPaintArc::Load(RunLoad& load)
{
    LoadCentre(load);                                             // head, x, y, pen style, colour
    LoadCoord(load, m_nWidth, m_opWidth);                         // horizontal radius
    LoadCoord(load, m_nHeight, m_opHeight);                       // vertical radius
    LoadCoordField(load, m_penWidth);                             // pen width
    m_firstAngle.value = load.in.u16();                           // first angle
    // The operand's bytes exist only in a linked record. Reading them regardless would shift the
    // second angle and all that follows.
    if (IsLinked())
        m_firstAngle.op.Load(load);
    m_secondAngle.value = load.in.u16();                          // second angle
    if (IsLinked())
        m_secondAngle.op.Load(load);
}

int CRunPaintArc::Execute(RunContext* ctx, gui::Canvas* dc, CRunValue* result)
{
    // The values are taken before the canvas test, so bound operands are evaluated even when
    // nothing is drawn. Separate statements fix the order of evaluation, which matters because an
    // operand may execute another unit.
    const gui::Point p = GetPos(ctx);
    const int style = IntNow(ctx, m_style);
    const gui::ColorRef color = ColorNow(ctx, m_color);
    const int rx = GetWidth(ctx);
    const int ry = GetHeight(ctx);
    const int penWidth = IntNow(ctx, m_penWidth);
    const int first = IntNow(ctx, m_firstAngle);
    const int second = IntNow(ctx, m_secondAngle);
    const auto pen = ShapePen(style, penWidth, color);
    if (!dc || !pen)
        return Done(result);
    const gui::Point o = Origin();
    const gui::Rect box{o.x + p.x - rx, o.y + p.y - ry, o.x + p.x + rx, o.y + p.y + ry};
    const gui::Point centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    DrawArc(*dc, *pen, centre, rx, ry, EllipsePoint(centre, rx, ry, second), EllipsePoint(centre, rx, ry, first));
    return Done(result);
}
