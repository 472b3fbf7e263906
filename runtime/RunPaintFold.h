// The polygon (CRunPaintFoldPolygon, type 3) and the polyline
// (CRunPaintFoldPolyline, type 4). Record after the head: x and y (each with
// its operand in a linked record), height and width (no operands), u8 point
// count n, n points (coordinate dx, coordinate dy from (x, y)), u8 pen style
// and line colour; the polygon then u8 fill flag and fill colour (each
// field after the sizes with its operand). The pen is one pixel wide. The
// attributes are the editor's ports: 0 x, 1 y, 2 pen style, 3 line colour,
// and for the polygon 4 fill flag, 5 fill colour.
#pragma once

#include <vector>

#include "runtime/RunShape.h"

class CRunPaintFold : public CRunShape {
public:
    void Load(RunLoad& load) override;
    bool GetProperty(int attribute, CRunValue* out) override;
    // Draws the figure through the screen points of its offsets; empties the
    // result value; 1.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    std::vector<platform::gui::Point> m_offsets;
    RunDynInt m_style;
    RunDynColor m_lineColor;
    RunDynInt m_fill;
    RunDynColor m_fillColor;

protected:
    explicit CRunPaintFold(bool closed) : m_bClosed(closed) {}

private:
    bool m_bClosed;
    std::vector<platform::gui::Point> m_points; // the screen points of the current drawing
};

class CRunPaintFoldPolygon final : public CRunPaintFold {
public:
    CRunPaintFoldPolygon() : CRunPaintFold(true) {}
};

class CRunPaintFoldPolyline final : public CRunPaintFold {
public:
    CRunPaintFoldPolyline() : CRunPaintFold(false) {}
};

// Reads u8 or u16 count points of two coordinates each.
void LoadShapePoints(RunLoad& load, size_t count, std::vector<platform::gui::Point>& points);
