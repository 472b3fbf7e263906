// CRunPaintLine (type 0): a line from (x, y) to (x + width, y + height).
// Record after the position: u8 pen style, coordinate pen width, colour,
// each with its operand in a linked record. Attributes 4 pen style, 5 pen
// width, 6 colour.
#pragma once

#include "runtime/RunShape.h"

class CRunPaintLine : public CRunShape {
public:
    void Load(RunLoad& load) override;
    bool GetProperty(int attribute, CRunValue* out) override;
    // Draws the line; 1. The result value is left as it is.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    RunDynInt m_style;
    RunDynInt m_penWidth;
    RunDynColor m_color;
};
