/*
 * Holds what the drawn shapes share: loading fields with their operands, finding the current
 * values, answering attributes, and choosing and restoring drawing tools. A stored value is the
 * fallback for an operand that does not evaluate.
 */
#include "runtime/RunShape.h"

#include <cstdint>

#include "common/RunValue.h"
#include "runtime/RunScreen.h"

namespace gui = platform::gui;

std::optional<gui::Pen> ShapePen(int style, int width, gui::ColorRef color)
{
    // The range is tested before the cast, so a code such as 6 never becomes a pen style.
    if (style < static_cast<int>(gui::PenStyle::Solid) || style > static_cast<int>(gui::PenStyle::Null))
        return std::nullopt;
    return gui::Pen{static_cast<gui::PenStyle>(style), width, color};
}

// Selecting returns the previous tool, which is kept for the destructor; the canvas is held by
// reference and must outlive this object.
ShapeTools::ShapeTools(gui::Canvas& dc, const gui::Pen& pen, const gui::Brush& brush)
    : m_dc(dc), m_pen(dc.SelectPen(pen)), m_brush(dc.SelectBrush(brush))
{
}

ShapeTools::~ShapeTools()
{
    m_dc.SelectBrush(m_brush);
    m_dc.SelectPen(m_pen);
}

gui::Brush FillBrush(bool fill, gui::ColorRef color)
{
    return fill ? gui::Brush::Solid(color) : gui::Brush::Hollow();
}

int AlignedStart(int alignment, int start, int size, int extent)
{
    switch (alignment) {
    // Start 0, size 5 and extent 8 give -3 >> 1 = -2, where a division by 2 would give -1.
    case 1: return ((start + size - extent) + start) >> 1;
    case 2: return start + size - extent;
    default: return start;
    }
}

void CRunShape::LoadByte(RunLoad& load, RunDynInt& field)
{
    // The value precedes its operand in the record, so reading an operand when not linked would
    // shift every later field.
    field.value = load.in.u8();
    if (IsLinked())
        field.op.Load(load);
}

void CRunShape::LoadCoordField(RunLoad& load, RunDynInt& field)
{
    LoadCoord(load, field.value, field.op);
}

void CRunShape::LoadColor(RunLoad& load, RunDynColor& field)
{
    field.value = load.ReadColor();
    if (IsLinked())
        field.op.Load(load);
}

int CRunShape::IntNow(RunContext* ctx, const RunDynInt& field)
{
    return Current(ctx, field.value, field.op);
}

bool CRunShape::FlagNow(RunContext* ctx, const RunDynInt& field)
{
    CRunValue value;
    return field.op.Evaluate(ctx, &value) ? value.GetBool() != 0 : field.value != 0;
}

gui::ColorRef CRunShape::ColorNow(RunContext* ctx, const RunDynColor& field)
{
    CRunValue value;
    if (!field.op.Evaluate(ctx, &value))
        return field.value;
    // The colour travels in the pointer's own bits, as AnswerColor packs it; the mask keeps the
    // low 24.
    return static_cast<gui::ColorRef>(reinterpret_cast<uintptr_t>(value.GetPointer()) & 0xFFFFFF);
}

bool CRunShape::AnswerLong(CRunValue* out, int value)
{
    if (!out)
        return false;
    out->SetLong(value);
    return true;
}

bool CRunShape::AnswerFlag(CRunValue* out, bool value)
{
    if (!out)
        return false;
    out->SetBool(value ? 1 : 0);
    return true;
}

bool CRunShape::AnswerColor(CRunValue* out, gui::ColorRef color)
{
    if (!out)
        return false;
    out->SetPointer(reinterpret_cast<void*>(static_cast<uintptr_t>(color)));
    return true;
}

int CRunShape::Done(CRunValue* result)
{
    if (result)
        result->Empty();
    // CRunScreen::Run ends its pass on a 0 from a part, so 1 lets the following parts run.
    return 1;
}
