// CRunXYTrend: the XY trend (type 81), a curve or a row of markers through
// the points it samples from its links in one pass per display cycle.
// Record after the position: coordinate x value and coordinate y value,
// u8 style (0 a line through the points, 1 a 3 x 3 marker at each), colour,
// u16 field (kept, not used in drawing) and u8 end flag; the two values, the
// colour and the end flag each with its operand in a linked record.
//
// Only a linked record samples: while the end flag's operand evaluates to
// false, every pass takes one point from the x and y values after another,
// (x + x value, y + height - y value - 1) in the part's rectangle; where the
// end flag's operand no longer evaluates, the loaded end flag decides. A
// pass takes at most kXYTrendMaxPoints points and then ends as if the end
// flag had turned true, so that a link that never ends cannot hold the
// display thread.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/RunShape.h"

inline constexpr int kXYTrendMaxPoints = 4096;

class CRunXYTrend final : public CRunShape {
public:
    static constexpr int kStyleLine = 0;
    static constexpr int kStyleMarkers = 1;

    // 0 to 3 the position; 4 x value, 5 y value, 6 style and 8 the u16
    // field as longs, 7 the colour, 9 the end flag; any other number empties
    // the value and answers false.
    bool GetProperty(int attribute, CRunValue* out) override;
    void Load(RunLoad& load) override;
    // Samples the points (linked records only) and draws them in the colour
    // through an image and a mask picture of the target's size, combined
    // over the part's rectangle so that only the curve or the markers
    // change the target. 1; 0 when the pictures cannot be made.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    RunDynInt m_xValue;
    RunDynInt m_yValue;
    uint8_t m_byStyle = kStyleLine;
    RunDynColor m_color;
    uint16_t m_wField = 0;
    RunDynInt m_endFlag;
    // The number of points of the last pass.
    int m_nLastPoints = 0;

private:
    // Whether the series is complete: the end flag's operand where it
    // evaluates; elsewhere the loaded end flag, except before the first
    // point, where no series begins.
    bool SeriesEnded(RunContext* ctx, bool beforeFirst) const;
    void Sample(RunContext* ctx, const platform::gui::Rect& area);
    // The line or the markers through m_points in the canvas's pen and brush.
    void DrawPoints(platform::gui::Canvas& dc) const;

    std::vector<platform::gui::Point> m_points; // the points of the current pass
};
