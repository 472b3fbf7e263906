// CRunBlock (type 51): a filled block placed in the part's rectangle by two
// alignments. Record after the position: u8 horizontal alignment, u8
// vertical alignment, colour, coordinate block height, coordinate block
// width, each with its operand in a linked record. Attributes 4 horizontal
// alignment, 5 vertical alignment, 6 colour, 7 block height, 8 block width.
#pragma once

#include "runtime/RunShape.h"

class CRunBlock : public CRunShape {
public:
    void Load(RunLoad& load) override;
    bool GetProperty(int attribute, CRunValue* out) override;
    // A rectangle filled and outlined in the colour: alignment 0 at the left
    // (top), 1 centred with halves truncated toward zero, 2 at the right
    // (bottom); another alignment code draws nothing. Empties the result
    // value; 1.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    RunDynInt m_hAlign;
    RunDynInt m_vAlign;
    RunDynColor m_color;
    RunDynInt m_blockHeight;
    RunDynInt m_blockWidth;
};
