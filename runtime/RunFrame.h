// CRunFrame (type 2): a bevelled frame. Record after the position: colour,
// u8 fill flag, fill colour, each with its operand in a linked record.
// Attributes 4 colour, 5 fill flag, 6 fill colour.
#pragma once

#include "runtime/RunShape.h"

class CRunFrame : public CRunShape {
public:
    void Load(RunLoad& load) override;
    bool GetProperty(int attribute, CRunValue* out) override;
    // With a one-pixel pen of the colour and the fill (or hollow) brush the
    // rectangles (L, T, R, B), (L + 2, T + 2, R - 1, B - 1) and (L + 3, T + 3,
    // R - 3, B - 3); then four bevel lines in the colour's inverse of the
    // panel. Empties the result value; 1.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    RunDynColor m_color;
    RunDynInt m_fill;
    RunDynColor m_fillColor;
};
