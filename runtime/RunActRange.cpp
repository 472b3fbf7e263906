/*
 * Tests one number against an upper and a lower limit, each switched on by its own flag. Load
 * takes the fields in record order; Execute turns the value and both limits into doubles under the
 * same number kind, and RangeCheck makes the decision that becomes the BOOL.
 */
#include "runtime/RunActRange.h"

#include "common/StatementMath.h"
#include "platform/Bytes.h"

void CRunActRange::Load(RunLoad& load)
{
    CRunUnit::Load(load);
    m_byKind = load.in.u8();                                              // number kind
    LoadValue(load);                                                      // X [op]
    m_byCheckHigh = load.in.u8();                                         // upper check
    m_high.Load(load, IsLinked(), 4);                                     // upper limit [op]
    m_byCheckLow = load.in.u8();                                          // lower check
    m_low.Load(load, IsLinked(), 4);                                      // lower limit [op]
}

bool CRunActRange::GetProperty(int attribute, CRunValue* out)
{
    // The upper bound of 2 matches the three-element array indexed below.
    if (!out || attribute < 0 || attribute > 2)
        return false;
    const uint32_t values[] = {m_dwValue, m_high.m_dwValue, m_low.m_dwValue};
    out->SetLong(static_cast<int32_t>(values[attribute]));
    return true;
}

int CRunActRange::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    // Checked ahead of the conversions, because this one byte tells all three how to read their
    // numbers.
    if (m_byKind > statement_math::kKindUnsigned)
        return 0;
    const double x = statement_math::TypedNumber(FieldMath(ctx, m_value, m_dwValue), m_byKind, true);
    const double high = FieldNumber(ctx, m_high, m_byKind);
    const double low = FieldNumber(ctx, m_low, m_byKind);
    // Without a result the operands have still been read, but no comparison is made.
    if (!result)
        return 1;
    const statement_math::Result r
        = statement_math::RangeCheck(m_byKind, x, m_byCheckHigh != 0, high, m_byCheckLow != 0, low);
    result->SetBool(r.integer);
    return 1;
}
