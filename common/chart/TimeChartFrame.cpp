/*
 * Draws the frame of a time chart and answers the area left for its lines. DrawTimeChartFrame sets
 * q 5 pixels in from r at the left and bottom, a strip that holds the ticks, and hands it to
 * DrawGrid or DrawAxes. DrawGrid fills q and leaves its size alone; DrawAxes fills nothing and
 * shrinks q, so callers must plot in the returned rectangle.
 */
#include "common/chart/TimeChartFrame.h"

namespace gui = platform::gui;

namespace {

void Line(gui::Canvas& dc, int x0, int y0, int x1, int y1)
{
    dc.MoveTo(x0, y0);
    dc.LineTo(x1, y1);
}

void DrawGrid(gui::Canvas& dc, const gui::Rect& r, const gui::Rect& q, const TimeChartFrame& f)
{
    dc.FillRect(q, gui::Brush::Solid(f.background));
    const gui::ColorRef oldBack = dc.SetBkColor(f.background);
    const gui::Pen dotted{gui::PenStyle::Dot, 1, f.gridColor};
    const gui::Pen solid = gui::Pen::Solid(f.gridColor);
    const gui::Pen old = dc.SelectPen(dotted);
    const int n = f.timeScales, m = f.yScales;
    const int divX = f.gridLinesX, divY = f.gridLinesY;
    // With fewer than two scales an axis has no steps; with no grid lines a step no fine lines.
    const double stepX = n >= 2 ? static_cast<double>(q.Width()) / (n - 1) : 0.0;
    const double stepY = m >= 2 ? static_cast<double>(q.Height()) / (m - 1) : 0.0;
    // Both ends are left out because the frame covers them. With n = 3, divX = 2 and q 100 wide,
    // stepX is 50 and the lines fall at 25, 50 (solid) and 75. The test of divX also guards the
    // division and the remainder.
    if (n >= 2 && divX > 0)
        for (int i = 1; i < (n - 1) * divX; ++i) {
            const int x = q.left + RoundChartCoord(i * stepX / divX);
            dc.SelectPen(i % divX == 0 ? solid : dotted);
            Line(dc, x, q.top, x, q.bottom);
        }
    if (m >= 2 && divY > 0)
        for (int j = 1; j < (m - 1) * divY; ++j) {
            // Y scales count upwards from the bottom edge, so the offset is subtracted.
            const int y = q.bottom - RoundChartCoord(j * stepY / divY);
            dc.SelectPen(j % divY == 0 ? solid : dotted);
            Line(dc, q.left, y, q.right, y);
        }
    dc.SelectPen(gui::Pen::Solid(f.axisColor));
    if (n >= 2)
        for (int k = 0; k < n; ++k) {
            const int x = q.left + RoundChartCoord(k * stepX);
            Line(dc, x, q.bottom, x, r.bottom);
        }
    if (m >= 2)
        for (int l = 0; l < m; ++l) {
            const int y = q.bottom - RoundChartCoord(l * stepY);
            Line(dc, r.left, y, q.left, y);
        }
    dc.MoveTo(q.right, q.bottom); // the frame
    dc.LineTo(q.right, q.top);
    dc.LineTo(q.left, q.top);
    dc.LineTo(q.left, q.bottom);
    dc.LineTo(q.right, q.bottom);
    dc.SelectPen(old);
    dc.SetBkColor(oldBack);
}

void DrawAxes(gui::Canvas& dc, const gui::Rect& r, gui::Rect& q, const TimeChartFrame& f)
{
    // The axes use the full q. Since r lies 5 pixels outside q at the left and bottom, both arrow
    // heads are symmetrical.
    const gui::Pen old = dc.SelectPen(gui::Pen::Solid(f.axisColor));
    Line(dc, r.left, q.bottom, r.right, q.bottom); // the time axis and its arrow head
    Line(dc, r.right, q.bottom, r.right - 5, r.bottom);
    Line(dc, r.right, q.bottom, r.right - 5, q.bottom - 5);
    Line(dc, q.left, r.bottom, q.left, r.top); // the value axis and its arrow head
    Line(dc, q.left, r.top, r.left, r.top + 5);
    Line(dc, q.left, r.top, q.left + 5, r.top + 5);
    // Shrinks the caller's q only after the axes are drawn, so that the last ticks stay clear of
    // the arrow heads.
    q.top += 7;
    q.right -= 7;
    const int n = f.timeScales, m = f.yScales;
    // Starting at 1 also keeps n - 1 from being 0 in the division.
    for (int k = 1; k < n; ++k) {
        const int x = q.left + RoundChartCoord(static_cast<double>(k) * q.Width() / (n - 1));
        Line(dc, x, q.bottom, x, r.bottom);
    }
    for (int k = 1; k < m; ++k) {
        const int y = q.bottom - RoundChartCoord(static_cast<double>(k) * q.Height() / (m - 1));
        Line(dc, r.left, y, q.left, y);
    }
    dc.SelectPen(old);
}

} // namespace

gui::Rect DrawTimeChartFrame(gui::Canvas& dc, const gui::Rect& r, const TimeChartFrame& frame)
{
    gui::Rect q{r.left + 5, r.top, r.right, r.bottom - 5};
    if (frame.grid)
        DrawGrid(dc, r, q, frame);
    else
        DrawAxes(dc, r, q, frame);
    return q;
}
