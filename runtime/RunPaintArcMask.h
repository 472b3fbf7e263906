// The shapes the editor delivers as 1-bit masks the size of the part (pies,
// and wide or filled polylines and polygons): CRunPaintArcMask (type 11),
// an outline mask, and CRunPaintArcFillMask (type 12), an outline mask and
// a fill mask. A mask row holds (width + 7) / 8 bytes, top row first, the
// leftmost pixel in the highest bit; its 1-bits are the figure.
//
// Type 11 record after the head: x, y (each with its operand in a linked
// record), height, width (no operands), colour A, u8 mode flag, colour B
// (each with its operand), u32 byte length and the outline mask. The 1-bits
// take colour A (the colour the editor writes first, its line colour); with
// the mode flag set the 0-bits leave the screen as it is, with it clear
// they take colour B.
//
// Type 12: x, y, height, width, colour A, u32 byte length, the outline mask,
// u8 flag, colour B, u32 byte length, the fill mask. The outline's 1-bits
// take colour A, then the fill's 1-bits colour B; 0-bits of either leave the
// screen. The flag is read and evaluated but changes nothing.
//
// Attributes 0 x, 1 y and 3 colour A (the colour port of both writers).
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/RunShape.h"

class CRunPaintArcMaskBase : public CRunShape {
public:
    bool GetProperty(int attribute, CRunValue* out) override;

    RunDynColor m_colorA;
    RunDynInt m_flag;
    RunDynColor m_colorB;
    std::vector<uint8_t> m_outline;

protected:
    // x and y with their operands, height and width.
    void LoadBox(RunLoad& load);
    // A u32 byte length and that many mask bytes.
    static void LoadMask(RunLoad& load, std::vector<uint8_t>& mask);
    // The mask's 1-bits in `color`, its 0-bits leaving the target; false when
    // no bitmap can be made of it.
    bool DrawTransparent(platform::gui::Canvas& dc, platform::gui::Point at, const std::vector<uint8_t>& mask,
                         platform::gui::ColorRef color) const;
};

class CRunPaintArcMask final : public CRunPaintArcMaskBase {
public:
    void Load(RunLoad& load) override;
    // Draws the mask; empties the result value; 1, or 0 when the mask's
    // bitmap cannot be made.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;
};

class CRunPaintArcFillMask final : public CRunPaintArcMaskBase {
public:
    void Load(RunLoad& load) override;
    // Draws both masks; empties the result value; 1, or 0 when a mask's
    // bitmap cannot be made.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    std::vector<uint8_t> m_fillMask;
};
