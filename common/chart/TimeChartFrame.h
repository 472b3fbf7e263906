// The frame of a time chart, drawn alike by the editor's preview and by the
// runtime: r is the part's rectangle and q, the chart area, r less 5 pixels
// at the left and at the bottom; a coordinate is rounded by adding 0.5 and
// cutting the fraction.
//
// With the grid on: q filled with the background; (n - 1) x grid lines X
// vertical lines and (m - 1) x grid lines Y horizontal ones across q in the
// grid colour, solid on a scale step and dotted between; with two scales or
// more on an axis a tick in the axis colour below q at every time scale and
// left of q at every Y scale; a frame round q.
//
// With the grid off: the time axis along q's bottom and the value axis along
// q's left edge, each with an arrow head; q then loses 7 pixels at the top
// and at the right, and a tick stands at every time and Y scale after the
// first.
#pragma once

#include "platform/gui/Canvas.h"
#include "platform/gui/Color.h"
#include "platform/gui/Geometry.h"

struct TimeChartFrame {
    bool grid = true;
    int gridLinesX = 0;  // grid lines per time-scale step
    int gridLinesY = 0;  // grid lines per Y-scale step
    platform::gui::ColorRef gridColor = 0;
    platform::gui::ColorRef background = 0;
    platform::gui::ColorRef axisColor = 0;
    int timeScales = 0;  // n
    int yScales = 0;     // m
};

// Draws the frame in r; answers the area that the chart's lines take (q as
// the frame leaves it).
platform::gui::Rect DrawTimeChartFrame(platform::gui::Canvas& dc, const platform::gui::Rect& r,
                                       const TimeChartFrame& frame);

// A coordinate of the chart rounded: 0.5 added and the fraction cut.
inline int RoundChartCoord(double v)
{
    return static_cast<int>(v + 0.5);
}
