/*
 * Computes trigonometric functions and their inverses for one input, taken from an operand or the
 * loaded constant. Each Execute fetches the input, hands it with the function byte to the
 * statement math and lets StoreResult write the answer.
 */
#include "runtime/RunActTriangle.h"

#include <bit>

#include "common/RunValue.h"
#include "common/StatementMath.h"
#include "platform/Bytes.h"
#include "runtime/RunField.h"

namespace sm = statement_math;

void CRunActTriangle::Load(RunLoad& load)
{
    CRunUnit::Load(load);
    m_byFunction = load.in.u8();                                          // function
    m_byRadians = load.in.u8();                                           // radians flag
    m_byKind = load.in.u8();                                              // number kind
    LoadValue(load);                                                      // angle [op]
}

bool CRunActTriangle::GetProperty(int attribute, CRunValue* out)
{
    if (attribute != 0 || !out)
        return false;
    // Answers the loaded constant, not the operand's current value.
    StoreTyped(m_dwValue, m_byKind, *out);
    return true;
}

int CRunActTriangle::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    // The result is all this statement produces, so without one the operand is not even read.
    if (!result)
        return 1;
    // The number kind is used twice: here to interpret the raw angle, below to choose the type of
    // the answer.
    const double angle = sm::TriangleAngle(FieldMath(ctx, m_value, m_dwValue), m_byKind);
    StoreResult(sm::Trigonometric(angle, m_byFunction, m_byRadians != 0, m_byKind), *result);
    return 1;
}

// ---- CRunActATriangle ------------------------------------------------------------------

void CRunActATriangle::Load(RunLoad& load)
{
    CRunUnit::Load(load);
    m_byFunction = load.in.u8();                                          // function
    m_byFloat = load.in.u8();                                             // float-result flag
    LoadValue(load);                                                      // input (single) [op]
}

int CRunActATriangle::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    if (!result)
        return 1;
    // The constant holds the bits of a single, so 0x3F800000 must become 1.0; a numeric conversion
    // would give 1065353216.
    float input = std::bit_cast<float>(m_dwValue);
    CRunValue v;
    v.SetFloat(0.0f);
    // The constant stays in force when the operand is unbound or fails to evaluate.
    if (m_value.IsBound() && m_value.Evaluate(ctx, &v))
        input = v.GetFloat();
    StoreResult(sm::InverseTrigonometric(input, m_byFunction, m_byFloat != 0), *result);
    return 1;
}
