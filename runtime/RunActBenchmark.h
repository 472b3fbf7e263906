// CRunActBenchmark (type 80): the scale of a two-dimensional graph, for the
// horizontal and the vertical axis a data type, a maximum, a minimum, a
// number of segments and the value of one segment; besides, a function id,
// a ratio in percent and a ratio interval. Its record carries no position
// (x, y, width and height stay 0). Record after the head:
//   per axis, horizontal first: u8 data type, u32 maximum [op], u32 minimum
//   [op], u8 segments, u32 segment value [op]
//   u16 control [op], u32 ratio [op], u32 ratio interval [op]
// Attributes in the statement's port order: 0 horizontal maximum,
// 1 minimum, 2 segment value, 3 vertical maximum, 4 minimum, 5 segment
// value (each a float for data type 2, else a long), 6 control, 7 ratio,
// 8 ratio interval.
#pragma once

#include <array>
#include <cstdint>

#include "runtime/RunField.h"
#include "runtime/RunPosUnit.h"

class CRunActBenchmark : public CRunPosUnit {
public:
    // The head and the fields; no position.
    void Load(RunLoad& load) override;
    bool GetProperty(int attribute, CRunValue* out) override;
    // Draws nothing and lets the list run on; empties the result value.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    struct Axis {
        uint8_t type = 0;
        RunField max;
        RunField min;
        uint8_t segments = 0;
        RunField segValue;
    };
    Axis m_hor;
    Axis m_ver;
    RunField m_control;
    RunField m_ratio;
    RunField m_ratioInterval;

private:
    void LoadAxis(RunLoad& load, Axis& axis);
};
