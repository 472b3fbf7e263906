// The parts that draw a picture of the run data's picture table at its own
// size: CRunMap (type 13), the picture part, and CRunTextBitmap (type 16),
// a text that the editor drew with its effects into a picture. A picture
// with a mask shows where its mask bits are clear and leaves the screen
// where they are set; one without a mask is copied. An index at or past
// the table's end draws nothing.
//
// Type 13 record after the head: x, y (each with its operand in a linked
// record), u16 picture index; no size. Attributes 0 to 3.
//
// Type 16 record after the head: x, y, height, width, u8 horizontal
// alignment, u8 vertical alignment (each with its operand in a linked
// record), u16 picture index. The picture is placed in the part's
// rectangle by the alignments (0 left or top, 1 centred, 2 right or
// bottom). Attributes 0 to 3, 4 horizontal and 5 vertical alignment.
#pragma once

#include <cstdint>

#include "runtime/RunShape.h"

class CRunData;

// Draws the picture of `index` with its top left corner at `at`; nothing
// for an index past the table or a picture whose bitmap cannot be made.
void DrawRunImage(CRunData& data, platform::gui::Canvas& dc, int index, platform::gui::Point at);

class CRunMap final : public CRunShape {
public:
    void Load(RunLoad& load) override;
    // Draws the picture at the position plus the holder's origin; empties
    // the result value; 1.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    uint16_t m_wImage = 0;
};

class CRunTextBitmap final : public CRunShape {
public:
    void Load(RunLoad& load) override;
    bool GetProperty(int attribute, CRunValue* out) override;
    // Draws the picture placed by the alignments in the rectangle moved by
    // the holder's origin; empties the result value; 1.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    RunDynInt m_hAlign;
    RunDynInt m_vAlign;
    uint16_t m_wImage = 0;
};
