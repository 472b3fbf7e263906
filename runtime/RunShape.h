// CRunShape: the base of the drawn shapes (line, rectangles, ellipses,
// polygons, frame, block, level polygon, arcs and pies). It adds to the
// positioned base the fields that a linked record follows with an operand
// (integers, flags and colours), their current values, the holder's origin
// and the pen of a line style code.
//
// A field in a linked record (mode byte 0xFF) is followed by its operand and
// takes, when the operand evaluates, an integer by GetLong, a flag by
// GetBool and a colour by GetPointer (a value of another kind than a colour
// gives black); in any other mode no operand follows a field. Colours are
// held as colour values, red in the low byte.
#pragma once

#include <optional>

#include "platform/gui/Canvas.h"
#include "platform/gui/Color.h"
#include "platform/gui/Geometry.h"
#include "platform/gui/Pen.h"
#include "runtime/RunPosUnit.h"

// An integer or flag field and its operand.
struct RunDynInt {
    int value = 0;
    CRunOperand op;
};

// A colour field and its operand.
struct RunDynColor {
    platform::gui::ColorRef value = 0;
    CRunOperand op;
};

// The pen of a line style code: 0 solid, 1 dash, 2 dot, 3 dash-dot,
// 4 dash-dot-dot, 5 null; none for another code (such a shape draws nothing).
std::optional<platform::gui::Pen> ShapePen(int style, int width, platform::gui::ColorRef color);

// Selects a pen and a brush into a canvas and gives the previous ones back
// when it goes.
class ShapeTools {
public:
    ShapeTools(platform::gui::Canvas& dc, const platform::gui::Pen& pen, const platform::gui::Brush& brush);
    ~ShapeTools();
    ShapeTools(const ShapeTools&) = delete;
    ShapeTools& operator=(const ShapeTools&) = delete;

private:
    platform::gui::Canvas& m_dc;
    platform::gui::Pen m_pen;
    platform::gui::Brush m_brush;
};

// The fill brush when the flag is set, else the hollow brush.
platform::gui::Brush FillBrush(bool fill, platform::gui::ColorRef color);

// Where an extent of `extent` pixels starts along a side of `size` pixels
// from `start`: alignment 1 centres it, the halves by an arithmetic shift
// (toward minus infinity), 2 puts its end at start + size, any other value
// at start.
int AlignedStart(int alignment, int start, int size, int extent);

class CRunShape : public CRunPosUnit {
protected:
    // A u8, a coordinate or a colour, each with its operand in a linked record.
    void LoadByte(RunLoad& load, RunDynInt& field);
    void LoadCoordField(RunLoad& load, RunDynInt& field);
    void LoadColor(RunLoad& load, RunDynColor& field);

    // The current values: the operand's where it evaluates, else the field.
    static int IntNow(RunContext* ctx, const RunDynInt& field);
    static bool FlagNow(RunContext* ctx, const RunDynInt& field);
    static platform::gui::ColorRef ColorNow(RunContext* ctx, const RunDynColor& field);

    // Attribute answers: a long, a flag and a colour value.
    static bool AnswerLong(CRunValue* out, int value);
    static bool AnswerFlag(CRunValue* out, bool value);
    static bool AnswerColor(CRunValue* out, platform::gui::ColorRef color);
    // Empties the result value when one is given; 1.
    static int Done(CRunValue* result);
};
