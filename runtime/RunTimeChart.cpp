#include "runtime/RunTimeChart.h"

#include "platform/Bytes.h"

namespace gui = platform::gui;

namespace {

int Round(double v)
{
    return static_cast<int>(v + 0.5);
}

void Line(gui::Canvas& dc, int x0, int y0, int x1, int y1)
{
    dc.MoveTo(x0, y0);
    dc.LineTo(x1, y1);
}

} // namespace

void CRunTimeChart::LoadOperand(RunLoad& load, CRunOperand& operand)
{
    if (IsLinked())
        operand.Load(load);
}

void CRunTimeChart::Load(RunLoad& load)
{
    CRunPosUnit::Load(load);                                      // head, position
    m_bGrid = load.in.u8() != 0;                                  // grid on
    if (m_bGrid) {
        m_byGridX = load.in.u8();                                 // grid lines X, Y
        m_byGridY = load.in.u8();
        m_crGrid = load.ReadColor();                              // grid colour, background
        m_crBack = load.ReadColor();
    }
    m_crAxis = load.ReadColor();                                  // axis colour
    m_byPickMode = load.in.u8();                                  // pick mode
    if (m_byPickMode == 0) {
        m_byPickSubMode = load.in.u8();                           // sub-mode
        if (m_byPickSubMode == 0)
            m_dwPickParam = load.in.u32();                        // parameter
    }
    m_dwValueA = load.in.u32();                                   // value A
    m_dwLabelBits = load.in.u32();                                // label bits
    m_nBase = load.in.i32();                                      // Base
    LoadOperand(load, m_opBase);                                  // its operand, Current Pick Info's
    LoadOperand(load, m_opPickInfo);
    if (m_byPickMode == 0) {
        LoadOperand(load, m_opPickHead);                          // Pick Head's, Pick Tail's
        LoadOperand(load, m_opPickTail);
    }
    const uint8_t lines = load.in.u8();                           // line count
    m_byYScales = load.in.u8();                                   // m
    m_lines.assign(lines, {});
    for (RunTimeChartLine& line : m_lines) {
        line.color = load.ReadColor();                            // line colour
        line.drawMode = load.in.u8();                             // draw mode
        line.hasScale = load.in.u8() != 0;                        // has a scale
        if (line.hasScale) {
            line.valueType = load.in.u8();
            line.flag = load.in.u8();
            line.limitA = load.in.u32();
            line.limitB = load.in.u32();
        }
    }
    m_byTimeScales = load.in.u8();                                // n
    m_dwSpan = load.in.u32();                                     // span
}

bool CRunTimeChart::GetProperty(int attribute, CRunValue* out)
{
    if (attribute == 4)
        return AnswerLong(out, m_nBase);
    return CRunPosUnit::GetProperty(attribute, out);
}

int CRunTimeChart::Execute(RunContext* ctx, gui::Canvas* dc, CRunValue* result)
{
    const gui::Point p = GetPos(ctx);
    const int height = GetHeight(ctx);
    const int width = GetWidth(ctx);
    if (!dc)
        return Done(result);
    const gui::Point o = Origin();
    const gui::Rect r{o.x + p.x, o.y + p.y, o.x + p.x + width, o.y + p.y + height};
    const gui::Rect q{r.left + 5, r.top, r.right, r.bottom - 5};
    if (m_bGrid)
        DrawGrid(*dc, r, q);
    else
        DrawAxes(*dc, r, q);
    return Done(result);
}

void CRunTimeChart::DrawGrid(gui::Canvas& dc, const gui::Rect& r, const gui::Rect& q) const
{
    dc.FillRect(q, gui::Brush::Solid(m_crBack));
    const gui::ColorRef oldBack = dc.SetBkColor(m_crBack);
    const gui::Pen dotted{gui::PenStyle::Dot, 1, m_crGrid};
    const gui::Pen solid = gui::Pen::Solid(m_crGrid);
    const gui::Pen old = dc.SelectPen(dotted);
    const int n = m_byTimeScales, m = m_byYScales;
    const int divX = m_byGridX, divY = m_byGridY;
    // With fewer than two scales an axis has no steps.
    const double stepX = n >= 2 ? static_cast<double>(q.Width()) / (n - 1) : 0.0;
    const double stepY = m >= 2 ? static_cast<double>(q.Height()) / (m - 1) : 0.0;
    if (n >= 2 && divX > 0)
        for (int i = 1; i < (n - 1) * divX; ++i) {
            const int x = q.left + Round(i * stepX / divX);
            dc.SelectPen(i % divX == 0 ? solid : dotted);
            Line(dc, x, q.top, x, q.bottom);
        }
    if (m >= 2 && divY > 0)
        for (int j = 1; j < (m - 1) * divY; ++j) {
            const int y = q.bottom - Round(j * stepY / divY);
            dc.SelectPen(j % divY == 0 ? solid : dotted);
            Line(dc, q.left, y, q.right, y);
        }
    dc.SelectPen(gui::Pen::Solid(m_crAxis));
    for (int k = 0; k < n; ++k) {
        const int x = q.left + Round(k * stepX);
        Line(dc, x, q.bottom, x, r.bottom);
    }
    for (int l = 0; l < m; ++l) {
        const int y = q.bottom - Round(l * stepY);
        Line(dc, r.left, y, q.left, y);
    }
    dc.MoveTo(q.right, q.bottom);                                 // the frame
    dc.LineTo(q.right, q.top);
    dc.LineTo(q.left, q.top);
    dc.LineTo(q.left, q.bottom);
    dc.LineTo(q.right, q.bottom);
    dc.SelectPen(old);
    dc.SetBkColor(oldBack);
}

void CRunTimeChart::DrawAxes(gui::Canvas& dc, const gui::Rect& r, gui::Rect q) const
{
    const gui::Pen old = dc.SelectPen(gui::Pen::Solid(m_crAxis));
    Line(dc, r.left, q.bottom, r.right, q.bottom);                // the time axis, its arrow head
    Line(dc, r.right, q.bottom, r.right - 5, r.bottom);
    Line(dc, r.right, q.bottom, r.right - 5, q.bottom - 5);
    Line(dc, q.left, r.bottom, q.left, r.top);                    // the value axis, its arrow head
    Line(dc, q.left, r.top, r.left, r.top + 5);
    Line(dc, q.left, r.top, q.left + 5, r.top + 5);
    q.top += 7;
    q.right -= 7;
    const int n = m_byTimeScales, m = m_byYScales;
    for (int k = 1; k < n; ++k) {
        const int x = q.left + Round(static_cast<double>(k) * q.Width() / (n - 1));
        Line(dc, x, q.bottom, x, r.bottom);
    }
    for (int k = 1; k < m; ++k) {
        const int y = q.bottom - Round(static_cast<double>(k) * q.Height() / (m - 1));
        Line(dc, r.left, y, q.left, y);
    }
    dc.SelectPen(old);
}
