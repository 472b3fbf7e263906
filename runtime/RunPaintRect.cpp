/*
 * Draws rectangles, rounded rectangles and ellipses through one common sequence. Load and Execute
 * of the rectangle fix the order of fields and steps, and leave three parts to be replaced:
 * reading the place, evaluating it and drawing the figure. The rounded form adds a corner size and
 * its own figure; the ellipse replaces all three parts and uses position and size as centre and
 * radii.
 */
#include "runtime/RunPaintRect.h"

namespace gui = platform::gui;

void CRunPaintRect::Load(RunLoad& load)
{
    CRunUnit::Load(load);                                         // head
    // The place is the one part of the record that differs for the ellipse, so it is read through
    // a replaceable call while the fields after it stay common.
    LoadPlace(load);                                              // place
    LoadByte(load, m_style);                                      // pen style
    LoadCoordField(load, m_penWidth);                             // pen width
    LoadColor(load, m_lineColor);                                 // line colour
    LoadByte(load, m_fill);                                       // fill flag
    LoadColor(load, m_fillColor);                                 // fill colour
}

void CRunPaintRect::LoadPlace(RunLoad& load)
{
    LoadPosition(load);
}

bool CRunPaintRect::GetProperty(int attribute, CRunValue* out)
{
    switch (attribute) {
    case 4: return AnswerLong(out, m_style.value);
    case 5: return AnswerLong(out, m_penWidth.value);
    case 6: return AnswerColor(out, m_lineColor.value);
    case 7: return AnswerFlag(out, m_fill.value != 0);
    case 8: return AnswerColor(out, m_fillColor.value);
    default: return CRunPosUnit::GetProperty(attribute, out);
    }
}

void CRunPaintRect::PlaceNow(RunContext* ctx, gui::Point& p, int& width, int& height) const
{
    // Height is evaluated before width, the reverse of the ellipse; the order can matter when an
    // operand executes another unit.
    p = GetPos(ctx);
    height = GetHeight(ctx);
    width = GetWidth(ctx);
}

int CRunPaintRect::Execute(RunContext* ctx, gui::Canvas* dc, CRunValue* result)
{
    gui::Point p;
    int width = 0, height = 0;
    PlaceNow(ctx, p, width, height);
    const int style = IntNow(ctx, m_style);
    const int penWidth = IntNow(ctx, m_penWidth);
    const gui::ColorRef line = ColorNow(ctx, m_lineColor);
    const bool fill = FlagNow(ctx, m_fill);
    const gui::ColorRef fillColor = ColorNow(ctx, m_fillColor);
    const auto pen = ShapePen(style, penWidth, line);
    // Without a canvas or a pen the drawing is skipped, but the operands have been evaluated and
    // the result is still finished by Done.
    if (dc && pen) {
        const gui::Point o = Origin();
        // The tools must stay in scope until Figure returns, since Figure selects no pen or brush
        // itself.
        const ShapeTools tools(*dc, *pen, FillBrush(fill, fillColor));
        Figure(*dc, {o.x + p.x, o.y + p.y}, width, height);
    }
    return Done(result);
}

void CRunPaintRect::Figure(gui::Canvas& dc, gui::Point p, int width, int height) const
{
    dc.Rectangle({p.x, p.y, p.x + width, p.y + height});
}

void CRunPaintRectRound::Load(RunLoad& load)
{
    CRunPaintRect::Load(load);
    // The corner size follows the complete rectangle record and has no operand, so it is fixed
    // after the load.
    m_nCorner = load.in.u16();                                    // corner size
}

void CRunPaintRectRound::Figure(gui::Canvas& dc, gui::Point p, int width, int height) const
{
    // One size serves as both corner width and corner height.
    dc.RoundRect({p.x, p.y, p.x + width, p.y + height}, m_nCorner, m_nCorner);
}

void CRunPaintEllipse::LoadPlace(RunLoad& load)
{
    LoadCoord(load, m_nX, m_opX);                                 // centre x
    LoadCoord(load, m_nY, m_opY);                                 // centre y
    // The radii are kept in the width and height fields, so attributes and evaluation inherited
    // from the rectangle work on them unchanged.
    LoadCoord(load, m_nWidth, m_opWidth);                         // horizontal radius
    LoadCoord(load, m_nHeight, m_opHeight);                       // vertical radius
}

void CRunPaintEllipse::PlaceNow(RunContext* ctx, gui::Point& p, int& width, int& height) const
{
    p = GetPos(ctx);
    width = GetWidth(ctx);
    height = GetHeight(ctx);
}

void CRunPaintEllipse::Figure(gui::Canvas& dc, gui::Point p, int rx, int ry) const
{
    // The sizes are radii and count to both sides of the centre: centre (50, 40) with radii 20 and
    // 10 gives the box (30, 30) to (70, 50), twice as wide and high as a rectangle with the same
    // numbers.
    dc.Ellipse({p.x - rx, p.y - ry, p.x + rx, p.y + ry});
}
