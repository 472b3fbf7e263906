#include "runtime/RunFrame.h"

#include "runtime/RunContext.h"
#include "runtime/RunData.h"

namespace gui = platform::gui;

void CRunFrame::Load(RunLoad& load)
{
    CRunPosUnit::Load(load);                                      // head, position
    LoadColor(load, m_color);                                     // colour
    LoadByte(load, m_fill);                                       // fill flag
    LoadColor(load, m_fillColor);                                 // fill colour
}

bool CRunFrame::GetProperty(int attribute, CRunValue* out)
{
    switch (attribute) {
    case 4: return AnswerColor(out, m_color.value);
    case 5: return AnswerFlag(out, m_fill.value != 0);
    case 6: return AnswerColor(out, m_fillColor.value);
    default: return CRunPosUnit::GetProperty(attribute, out);
    }
}

namespace {

// The panel's inverse of a colour; without run data the complement.
gui::ColorRef InverseOf(const RunContext* ctx, gui::ColorRef color)
{
    return ctx && ctx->data ? ctx->data->GetInverseColor(color) : 0xFFFFFF - (color & 0xFFFFFF);
}

void Line(gui::Canvas& dc, int x0, int y0, int x1, int y1)
{
    dc.MoveTo(x0, y0);
    dc.LineTo(x1, y1);
}

} // namespace

int CRunFrame::Execute(RunContext* ctx, gui::Canvas* dc, CRunValue* result)
{
    const gui::Point p = GetPos(ctx);
    const int height = GetHeight(ctx);
    const int width = GetWidth(ctx);
    const gui::ColorRef color = ColorNow(ctx, m_color);
    const bool fill = FlagNow(ctx, m_fill);
    const gui::ColorRef fillColor = ColorNow(ctx, m_fillColor);
    if (!dc)
        return Done(result);
    const gui::Point o = Origin();
    const int l = o.x + p.x, t = o.y + p.y, r = l + width, b = t + height;
    {
        const ShapeTools tools(*dc, gui::Pen::Solid(color), FillBrush(fill, fillColor));
        dc->Rectangle({l, t, r, b});
        dc->Rectangle({l + 2, t + 2, r - 1, b - 1});
        dc->Rectangle({l + 3, t + 3, r - 3, b - 3});
    }
    const gui::Pen old = dc->SelectPen(gui::Pen::Solid(InverseOf(ctx, color)));
    Line(*dc, l + 1, t + 1, l + 1, b - 1);
    Line(*dc, l + 1, t + 1, r - 1, t + 1);
    Line(*dc, r - 3, t + 4, r - 3, b - 2);
    Line(*dc, r - 3, b - 3, l + 3, b - 3);
    dc->SelectPen(old);
    return Done(result);
}
