// CRunPaintBlockEx (type 73): a polygon that shows a level. Record after the
// position: u8 direction (no operand), coordinate level, outline colour,
// background colour, level colour (each with its operand in a linked
// record), u16 point count n, n points (coordinate dx, coordinate dy from
// (x, y)). Attributes 4 level, 5 outline colour, 6 background colour,
// 7 level colour.
#pragma once

#include <vector>

#include "runtime/RunShape.h"

class CRunPaintBlockEx : public CRunShape {
public:
    void Load(RunLoad& load) override;
    bool GetProperty(int attribute, CRunValue* out) override;
    // The polygon in the background colour with a one-pixel outline, then
    // the level colour over the part of the polygon that the level leaves
    // outside its level area: by direction 0 (0, v) to (width, height),
    // 1 (0, 0) to (width, height - v), 2 (v, 0) to (width, height), 3 (0, 0)
    // to (width - v, height), through an image and a mask combined by xor,
    // and, xor. Another direction draws nothing. Empties the result value; 1.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    uint8_t m_byDirection = 0;
    RunDynInt m_level;
    RunDynColor m_outline;
    RunDynColor m_background;
    RunDynColor m_levelColor;
    std::vector<platform::gui::Point> m_offsets;

private:
    void DrawLevel(platform::gui::Canvas& dc, platform::gui::Point at, int width, int height, int level,
                   platform::gui::ColorRef color) const;

    std::vector<platform::gui::Point> m_points; // the screen points of the current drawing
};
