/*
 * Loads a line's position, size and pen, answers its attributes from the stored values, and draws
 * it with the values current at that moment.
 */
#include "runtime/RunPaintLine.h"

void CRunPaintLine::Load(RunLoad& load)
{
    CRunPosUnit::Load(load);                                      // head, position
    LoadByte(load, m_style);                                      // pen style
    LoadCoordField(load, m_penWidth);                             // pen width
    LoadColor(load, m_color);                                     // colour
}

bool CRunPaintLine::GetProperty(int attribute, CRunValue* out)
{
    switch (attribute) {
    case 4: return AnswerLong(out, m_style.value);
    case 5: return AnswerLong(out, m_penWidth.value);
    case 6: return AnswerColor(out, m_color.value);
    // The numbers below 4, like unknown ones, are left to the base class.
    default: return CRunPosUnit::GetProperty(attribute, out);
    }
}

int CRunPaintLine::Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue*)
{
    const platform::gui::Point p = GetPos(ctx);
    const int height = GetHeight(ctx);
    const int width = GetWidth(ctx);
    const auto pen = ShapePen(IntNow(ctx, m_style), IntNow(ctx, m_penWidth), ColorNow(ctx, m_color));
    if (!dc || !pen)
        return 1;
    const platform::gui::Point o = Origin();
    const platform::gui::Pen old = dc->SelectPen(*pen);
    dc->MoveTo(o.x + p.x, o.y + p.y);
    // Width and height are signed distances here: from (10, 20) a width of 30 and a height of -5
    // end at (40, 15), so the line rises.
    dc->LineTo(o.x + p.x + width, o.y + p.y + height);
    dc->SelectPen(old);
    return 1;
}
