/*
 * Reads the time chart's record and paints its empty frame. Load takes the fields strictly in
 * record order, because several flags decide whether later bytes exist at all, so one misread
 * field shifts everything behind it. Execute then copies the grid, axis and scale-count fields
 * into a TimeChartFrame and leaves the painting to DrawTimeChartFrame. The pick fields, operands,
 * line entries and span are loaded but take no part in the drawing.
 */
#include "runtime/RunTimeChart.h"

#include "common/chart/TimeChartFrame.h"
#include "platform/Bytes.h"

namespace gui = platform::gui;

void CRunTimeChart::LoadOperand(RunLoad& load, CRunOperand& operand)
{
    // A constant record holds no operand bytes here, so reading them regardless would swallow the
    // start of the next field.
    if (IsLinked())
        operand.Load(load);
}

void CRunTimeChart::Load(RunLoad& load)
{
    CRunPosUnit::Load(load);                                      // head, position
    m_bGrid = load.in.u8() != 0;                                  // grid on
    if (m_bGrid) {
        m_byGridX = load.in.u8();                                 // grid lines X, Y
        m_byGridY = load.in.u8();
        m_crGrid = load.ReadColor();                              // grid colour, background
        m_crBack = load.ReadColor();
    }
    m_crAxis = load.ReadColor();                                  // axis colour
    m_byPickMode = load.in.u8();                                  // pick mode
    // The mode decides the length: mode 0 with sub-mode 0 takes 6 bytes, mode 0 with another
    // sub-mode 2, any other mode 1.
    if (m_byPickMode == 0) {
        m_byPickSubMode = load.in.u8();                           // sub-mode
        if (m_byPickSubMode == 0)
            m_dwPickParam = load.in.u32();                        // parameter
    }
    m_dwValueA = load.in.u32();                                   // value A
    m_dwLabelBits = load.in.u32();                                // label bits
    m_nBase = load.in.i32();                                      // Base
    LoadOperand(load, m_opBase);                                  // its operand, Current Pick Info's
    LoadOperand(load, m_opPickInfo);
    if (m_byPickMode == 0) {
        LoadOperand(load, m_opPickHead);                          // Pick Head's, Pick Tail's
        LoadOperand(load, m_opPickTail);
    }
    const uint8_t lines = load.in.u8();                           // line count
    m_byYScales = load.in.u8();                                   // m
    // The entries start from their defaults, so a line without a scale keeps zero limits, value
    // type and flag.
    m_lines.assign(lines, {});
    for (RunTimeChartLine& line : m_lines) {
        line.color = load.ReadColor();                            // line colour
        line.drawMode = load.in.u8();                             // draw mode
        line.hasScale = load.in.u8() != 0;                        // has a scale
        if (line.hasScale) {
            line.valueType = load.in.u8();
            line.flag = load.in.u8();
            line.limitA = load.in.u32();
            line.limitB = load.in.u32();
        }
    }
    m_byTimeScales = load.in.u8();                                // n
    m_dwSpan = load.in.u32();                                     // span
}

bool CRunTimeChart::GetProperty(int attribute, CRunValue* out)
{
    if (attribute == 4)
        return AnswerLong(out, m_nBase);
    return CRunPosUnit::GetProperty(attribute, out);
}

int CRunTimeChart::Execute(RunContext* ctx, gui::Canvas* dc, CRunValue* result)
{
    const gui::Point p = GetPos(ctx);
    const int height = GetHeight(ctx);
    const int width = GetWidth(ctx);
    if (!dc)
        return Done(result);
    const gui::Point o = Origin();
    TimeChartFrame frame;
    frame.grid = m_bGrid;
    frame.gridLinesX = m_byGridX;
    frame.gridLinesY = m_byGridY;
    frame.gridColor = m_crGrid;
    frame.background = m_crBack;
    frame.axisColor = m_crAxis;
    frame.timeScales = m_byTimeScales;
    frame.yScales = m_byYScales;
    // Origin (10, 20), position (5, 5), width 100 and height 50 give the rectangle 15, 25, 115,
    // 75.
    DrawTimeChartFrame(*dc, {o.x + p.x, o.y + p.y, o.x + p.x + width, o.y + p.y + height}, frame);
    return Done(result);
}
