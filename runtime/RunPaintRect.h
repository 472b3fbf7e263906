// The outlined and filled figures of one rectangle: CRunPaintRect (type 1),
// CRunPaintRectRound (77), CRunPaintEllipse (6) and CRunPaintCircle (5).
// Record after the head: the place, then u8 pen style, coordinate pen
// width, line colour, u8 fill flag and fill colour, each with its operand
// in a linked record; the round rectangle then a u16 corner size (no
// operand). The rectangles' place is the position (x, y, height, width);
// the ellipses' is the centre x, centre y, horizontal radius (held as the
// width) and vertical radius (held as the height). Attributes 4 pen style,
// 5 pen width, 6 line colour, 7 fill flag, 8 fill colour.
#pragma once

#include "runtime/RunShape.h"

class CRunPaintRect : public CRunShape {
public:
    void Load(RunLoad& load) override;
    bool GetProperty(int attribute, CRunValue* out) override;
    // Draws the figure with the pen and the fill (or hollow) brush; empties
    // the result value; 1.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    RunDynInt m_style;
    RunDynInt m_penWidth;
    RunDynColor m_lineColor;
    RunDynInt m_fill;
    RunDynColor m_fillColor;

protected:
    // The place: the position here.
    virtual void LoadPlace(RunLoad& load);
    // The current place: the position, the width and the height, evaluated in record order.
    virtual void PlaceNow(RunContext* ctx, platform::gui::Point& p, int& width, int& height) const;
    // The figure at the place (origin added) with the selected tools.
    virtual void Figure(platform::gui::Canvas& dc, platform::gui::Point p, int width, int height) const;
};

class CRunPaintRectRound : public CRunPaintRect {
public:
    void Load(RunLoad& load) override;

    int m_nCorner = 0;

protected:
    void Figure(platform::gui::Canvas& dc, platform::gui::Point p, int width, int height) const override;
};

class CRunPaintEllipse : public CRunPaintRect {
protected:
    void LoadPlace(RunLoad& load) override;
    void PlaceNow(RunContext* ctx, platform::gui::Point& p, int& width, int& height) const override;
    // The ellipse in (x - rx, y - ry) to (x + rx, y + ry).
    void Figure(platform::gui::Canvas& dc, platform::gui::Point p, int width, int height) const override;
};

// No writer makes this type; it reads the ellipse's record and draws the same ellipse.
class CRunPaintCircle final : public CRunPaintEllipse {};
