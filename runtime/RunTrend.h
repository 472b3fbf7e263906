// CRunTrend (type 59): the trend map, a run of values drawn as a line, dots
// or columns along a horizontal or a vertical time axis. Record after the
// position: u16 total data count, u16 real data count (dyn), u8 pattern,
// colour (dyn), u8 direction, u8 order, u8 align, coordinate distance (dyn),
// u8 reference point, u8 data block (dyn), u8 value type (2 byte, 3 word,
// 4 double word), then the data value in the value type's width.
//
// Attributes after the base, in the editor's port numbering: 4 align,
// 5 colour, 6 data (the value of the record), 7 data block, 8 data type
// (0 byte, 1 word, 2 double word), 9 direction, 10 distance, 11 order,
// 12 pattern, 13 real data count, 14 total data count.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/RunShape.h"

class CRunTrend : public CRunShape {
public:
    // A value type outside 2 to 4 fails the load: its width is unknown.
    void Load(RunLoad& load) override;
    bool GetProperty(int attribute, CRunValue* out) override;
    // The values of the data block operand (the real data count of them,
    // unsigned in the value type's width, taken from the operand's bytes as
    // far as they go), each at its place among max(total, real) places
    // spread over the time axis (place p at p x (length - 1) / (places - 1)),
    // the run at the head (align 0), in the middle (1, by half the free
    // places, truncated) or at the tail (2); order 1 counts the places from
    // the far end. A value v stands v x (extent - 1) / the type's largest
    // value from the bottom (horizontal axis) or from the left (vertical).
    // Pattern 0 joins the points with a one-pixel line, 1 puts a 4 x 4 dot
    // from (x - 2, y - 2) on each, 2 a two-pixel column from each down to
    // the bottom (or from the left edge to it); another pattern draws
    // nothing. Distance and reference point take no part. Empties the
    // result value; 1.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    // The values of a data block: `count` unsigned numbers of `width` bytes,
    // little-endian, as far as `bytes` holds them.
    static std::vector<uint32_t> BlockValues(const uint8_t* bytes, int size, int count, int width);

    uint16_t m_wTotalCount = 0;
    RunDynInt m_realCount;
    uint8_t m_byPattern = 0;
    RunDynColor m_color;
    uint8_t m_byDirection = 0;
    uint8_t m_byOrder = 0;
    uint8_t m_byAlign = 0;
    RunDynInt m_distance;
    uint8_t m_byRefPoint = 0;
    RunDynInt m_dataBlock;
    uint8_t m_byValueType = 2;
    uint32_t m_dwData = 0;

private:
    int ValueWidth() const { return 1 << (m_byValueType - 2); }
    std::vector<platform::gui::Point> Points(const platform::gui::Rect& r, const std::vector<uint32_t>& values) const;
};
