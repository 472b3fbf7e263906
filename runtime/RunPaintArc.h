// The arcs: CRunPaintArcSimple (type 9), whose end points the editor has
// worked out, and CRunPaintArc (type 10), whose end points follow its
// angles. Both draw clockwise from the point of the second angle to the
// point of the first in the ellipse (x - rx, y - ry) to (x + rx, y + ry),
// which shows the arc counter-clockwise from the first angle to the second.
//
// Type 9 record after the head: x, y, u8 pen style, colour (each with its
// operand in a linked record), then coordinate horizontal and vertical
// radius, u16 first angle, u16 second angle and the coordinates end dx, end
// dy, start dx, start dy (no operands). Type 10: x, y, u8 pen style, colour,
// coordinate horizontal radius, coordinate vertical radius, coordinate pen
// width, u16 first angle, u16 second angle, each with its operand.
//
// The attributes are the editor's ports: 0 centre x, 1 centre y, 2 pen style,
// 3 colour, 4 horizontal radius, 5 vertical radius, 6 pen width, 7 the start
// angle (the record's second), 8 the end angle (the record's first).
#pragma once

#include "runtime/RunShape.h"

class CRunPaintArcBase : public CRunShape {
public:
    bool GetProperty(int attribute, CRunValue* out) override;

    RunDynInt m_style;
    RunDynColor m_color;
    RunDynInt m_penWidth;     // always 1 in type 9
    RunDynInt m_firstAngle;   // the editor's end angle
    RunDynInt m_secondAngle;  // the editor's start angle

protected:
    // The head, then x and y, the pen style and the colour, each with its operand.
    void LoadCentre(RunLoad& load);
    // The arc of the ellipse round `centre` from `start` to `end`, clockwise.
    static void DrawArc(platform::gui::Canvas& dc, const platform::gui::Pen& pen, platform::gui::Point centre,
                        int rx, int ry, platform::gui::Point start, platform::gui::Point end);
};

class CRunPaintArcSimple final : public CRunPaintArcBase {
public:
    CRunPaintArcSimple() { m_penWidth.value = 1; }
    void Load(RunLoad& load) override;
    // The start point from the second angle and the start offsets, the end
    // point from the first angle and the end offsets; empties the result
    // value; 1.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    platform::gui::Point m_endOffset;   // magnitudes from the centre
    platform::gui::Point m_startOffset;
};

class CRunPaintArc final : public CRunPaintArcBase {
public:
    void Load(RunLoad& load) override;
    // The end points on the ellipse at the angles; empties the result value; 1.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;
};

// The point of a precomputed arc end from the centre: x + dx below 90 or
// above 270 degrees, else x - dx; y - dy below 180, else y + dy.
platform::gui::Point ArcOffsetPoint(platform::gui::Point centre, int angle, platform::gui::Point offset);
// The point of the ellipse of radii a and b at the angle (degrees,
// counter-clockwise from the right as the screen shows it) from the centre,
// each coordinate truncated toward zero before the centre is added.
platform::gui::Point EllipsePoint(platform::gui::Point centre, int a, int b, int angle);
