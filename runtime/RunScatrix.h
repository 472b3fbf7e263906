// CRunScatrix (type 91): the XY poly map, points whose X and Y values the
// part reads from register blocks, drawn as a polyline, as marks or both in
// a framed box. Record after the position:
//   operand of Screen First Scan
//   u8 dynamic size, u32 buffer size (operand only with dynamic size)
//   u8 share buffer, u32 X pick register, operands of X Pick Data and X Data
//   Address; without share buffer: u32 Y pick register, operands of Y Pick
//   Data and Y Data Address
//   X format, Y format: each u8 format (0 dec, 1 hex, 2 float, 3 unsigned),
//   u8 length (0 one register, 1 two), u32 upper bound, u32 lower bound
//   u8 draw style, u8 register control, u8 draw mode; with register
//   control: operands of Draw again and Draw Mode
//   u8 transparent
//   frame, back, fold and point colour, each with its operand
//   u32 point size, u8 point shape, u32 line width, u8 line style
//
// Attributes after the base, in the editor's port numbering: 5 frame,
// 6 back, 7 fold and 8 point colour, 9 draw mode, 10 buffer size, 15 the
// register control flag ("Draw again"); the data ports have no value here.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/RunShape.h"

class CRunValue;

// The number format of one axis.
struct RunScatrixFormat {
    uint8_t format = 0;
    uint8_t length = 0;
    uint32_t upper = 100;
    uint32_t lower = 0;

    // Bytes of one value: 2 for one register, 4 for two.
    int Width() const { return length == 1 ? 4 : 2; }
    // A value of Width() little-endian bytes (a float by its bits, a signed
    // number in decimal, else unsigned) and the bounds read the same way.
    double Number(const uint8_t* bytes) const;
    double Bound(uint32_t bits) const;
    // Where the value lies between the bounds, held inside 0 to 1; none
    // when the bounds are equal.
    std::optional<double> Fraction(double value) const;
};

class CRunScatrix : public CRunShape {
public:
    void Load(RunLoad& load) override;
    bool GetProperty(int attribute, CRunValue* out) override;
    // The box with a one-pixel pen of the frame colour, filled with the back
    // colour unless transparent. Then, when the X data address operand gives
    // bytes (with share buffer X and Y of each point one after the other in
    // them; else the Y values from the Y data address operand), the first
    // buffer-size points that the bytes hold, each value placed by its axis's
    // bounds: x = left + trunc(f x (width - 1)), y = bottom - 1 -
    // trunc(f x (height - 1)). Draw style 0 joins them with a pen of the
    // line style, width and fold colour, 1 puts a mark of the point colour
    // on each (shape 0 a filled square from (x - size, y - size) to
    // (x + size, y + size), 1 a filled circle in it), 2 both, line first.
    // Empties the result value; 1.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    CRunOperand m_opFirstScan;
    bool m_bDynamicSize = false;
    RunDynInt m_bufferSize;
    bool m_bShareBuffer = false;
    uint32_t m_dwXPickReg = 0;
    CRunOperand m_opXPickData;
    CRunOperand m_opXDataAddress;
    uint32_t m_dwYPickReg = 0;
    CRunOperand m_opYPickData;
    CRunOperand m_opYDataAddress;
    RunScatrixFormat m_xFormat;
    RunScatrixFormat m_yFormat;
    uint8_t m_byDrawStyle = 0;
    bool m_bRegisterControl = false;
    uint8_t m_byDrawMode = 0;
    CRunOperand m_opDrawAgain;
    CRunOperand m_opDrawMode;
    bool m_bTransparent = false;
    RunDynColor m_frame;
    RunDynColor m_back;
    RunDynColor m_fold;
    RunDynColor m_point;
    uint32_t m_dwPointSize = 0;
    uint8_t m_byPointShape = 0;
    uint32_t m_dwLineWidth = 0;
    uint8_t m_byLineStyle = 0;

private:
    void LoadOperand(RunLoad& load, CRunOperand& operand);
    static RunScatrixFormat LoadFormat(RunLoad& load);
    std::vector<platform::gui::Point> Points(RunContext* ctx, const platform::gui::Rect& r) const;
    void DrawMarks(platform::gui::Canvas& dc, const std::vector<platform::gui::Point>& points,
                   platform::gui::ColorRef color) const;
};
