/*
 * Power and root share one record of two typed numbers and one way of reading them. X and Y turn
 * each into a double by its kind, the math helpers compute, and FloatResult decides the form of
 * the answer.
 */
#include "runtime/RunActExponent.h"

#include "common/StatementMath.h"
#include "platform/Bytes.h"

namespace sm = statement_math;

void CRunActExponent::Load(RunLoad& load)
{
    CRunUnit::Load(load);
    // The kind precedes X in the record, so the head and the value are loaded separately.
    m_byKindX = load.in.u8();                                             // kind of X
    LoadValue(load);                                                      // X [op]
    m_byKindY = load.in.u8();                                             // kind of Y
    m_y.Load(load, IsLinked(), 4);                                        // Y [op]
}

bool CRunActExponent::GetProperty(int attribute, CRunValue* out)
{
    if (!out || (attribute != 0 && attribute != 1))
        return false;
    // These are the loaded constants; linked operands are not evaluated here.
    if (attribute == 0)
        StoreTyped(m_dwValue, m_byKindX, *out);
    else
        StoreTyped(m_y.m_dwValue, m_byKindY, *out);
    return true;
}

double CRunActExponent::X(RunContext* ctx) const
{
    return sm::TypedNumber(FieldMath(ctx, m_value, m_dwValue), m_byKindX);
}

double CRunActExponent::Y(RunContext* ctx) const
{
    return FieldNumber(ctx, m_y, m_byKindY);
}

bool CRunActExponent::FloatResult() const
{
    // One float is enough: an integer X with a float Y gives a float.
    return m_byKindX == sm::kKindFloat || m_byKindY == sm::kKindFloat;
}

int CRunActExponentPow::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    if (result)
        StoreResult(sm::Power(X(ctx), Y(ctx), FloatResult()), *result);
    return 1;
}

int CRunActExponentSqrt::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    if (result)
        StoreResult(sm::Root(X(ctx), Y(ctx), FloatResult()), *result);
    return 1;
}
