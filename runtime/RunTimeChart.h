// CRunTimeChart (type 88): the time chart, a chart area with a time axis of
// n time scales, a value axis of m Y scales and an optional grid. Record
// after the position:
//   u8 grid on; when on: u8 grid lines X, u8 grid lines Y, grid colour, background
//   axis colour
//   u8 pick mode; when 0: u8 sub-mode; when both 0: u32 parameter
//   u32 value A, u32 label bits, u32 Base
//   operands of Base and of Current Pick Info; when the pick mode is 0, of
//   Pick Head and of Pick Tail
//   u8 line count, u8 m
//   each line: colour, u8 draw mode, u8 has a scale; with a scale: u8 value
//   type, u8 flag, u32 limit A, u32 limit B
//   u8 n, u32 span
// The colours carry no operands. Attribute 4 is Base; the values that the
// panel collects (pick address and info, the scales) have none here.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/RunShape.h"

struct RunTimeChartLine {
    platform::gui::ColorRef color = 0;
    uint8_t drawMode = 0;
    bool hasScale = false;
    uint8_t valueType = 0;
    uint8_t flag = 0;
    uint32_t limitA = 0;
    uint32_t limitB = 0;
};

class CRunTimeChart : public CRunShape {
public:
    void Load(RunLoad& load) override;
    bool GetProperty(int attribute, CRunValue* out) override;
    // The chart's frame in its rectangle with its grid or its axes, as the
    // editor draws it (DrawTimeChartFrame). No lines are drawn: the runtime
    // keeps no collected values. Empties the result value; 1.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    bool m_bGrid = false;
    uint8_t m_byGridX = 0;
    uint8_t m_byGridY = 0;
    platform::gui::ColorRef m_crGrid = 0;
    platform::gui::ColorRef m_crBack = 0;
    platform::gui::ColorRef m_crAxis = 0;
    uint8_t m_byPickMode = 0;
    uint8_t m_byPickSubMode = 0;
    uint32_t m_dwPickParam = 0;
    uint32_t m_dwValueA = 0;
    uint32_t m_dwLabelBits = 0;
    int32_t m_nBase = 0;
    CRunOperand m_opBase;
    CRunOperand m_opPickInfo;
    CRunOperand m_opPickHead;
    CRunOperand m_opPickTail;
    uint8_t m_byYScales = 0; // m
    std::vector<RunTimeChartLine> m_lines;
    uint8_t m_byTimeScales = 0; // n
    uint32_t m_dwSpan = 0;

private:
    void LoadOperand(RunLoad& load, CRunOperand& operand);
};
