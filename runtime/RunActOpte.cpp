/*
 * Computes the two-operand statements and Not: the operands are read through the field helpers,
 * combined by the shared statement arithmetic and stored in the caller's result. With no result to
 * fill, Execute returns 1 before it evaluates an operand, so a division cannot stop the list then.
 * GetProperty answers from the constants read at load and evaluates no operand.
 */
#include "runtime/RunActOpte.h"

#include <cmath>

#include "platform/Bytes.h"

namespace {

namespace sm = statement_math;

constexpr int kDivide = 3;
constexpr double kSmallestDivisor = 1e-6;

double Number(RunContext* ctx, const CRunOperand& op, uint32_t constant, int kind)
{
    // Both kinds go through the same TwoOperandKind mapping that the four operations use to choose
    // between a real and a rounded result, so the two decisions agree.
    return sm::TypedNumber(FieldMath(ctx, op, constant), sm::TwoOperandKind(kind), true);
}

} // namespace

// ---- CRunActOpteGeneral ----------------------------------------------------------------

void CRunActOpteGeneral::Load(RunLoad& load)
{
    // CRunAct::Load would read the value at once; here the operator and the kind byte come before
    // it, so the unit's part is loaded first and LoadValue is called in its place.
    CRunUnit::Load(load);
    m_byOperator = load.in.u8();                                          // operator
    m_byKindA = load.in.u8();                                             // kind of A
    LoadValue(load);                                                      // A [op]
    m_byKindB = load.in.u8();                                             // kind of B
    m_b.Load(load, IsLinked(), 4);                                        // B [op]
}

int CRunActOpteGeneral::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    if (!result)
        return 1;
    const double a = Number(ctx, m_value, m_dwValue, m_byKindA);
    const double b = Number(ctx, m_b.m_op, m_b.m_dwValue, m_byKindB);
    // Tested only for a division, after both operands have been evaluated: a divisor of 0.0000005
    // stops the list, while 0.001 is divided by normally.
    if (m_byOperator == kDivide && std::fabs(b) < kSmallestDivisor)
        return StopOnFault(ctx);
    const bool real = sm::TwoOperandKind(m_byKindA) == sm::kKindFloat || sm::TwoOperandKind(m_byKindB) == sm::kKindFloat;
    StoreResult(sm::Arithmetic(a, b, m_byOperator, real), *result);
    return 1;
}

// ---- CRunActOpteLogicAnd ---------------------------------------------------------------

void CRunActOpteLogicAnd::Load(RunLoad& load)
{
    CRunAct::Load(load);                                                  // A [op]
    m_b.Load(load, IsLinked(), 1);                                        // B [op]
}

int CRunActOpteLogicAnd::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    if (!result)
        return 1;
    // Both inputs are evaluated even when one already decides the answer, and the language does
    // not fix which comes first, so operands must not depend on each other's side effects.
    const sm::Result r = sm::LogicAnd(FieldBool(ctx, m_value, m_dwValue) != 0, FieldBool(ctx, m_b) != 0);
    result->SetBool(r.integer);
    return 1;
}

// ---- CRunActOpteCompare ----------------------------------------------------------------

void CRunActOpteCompare::Load(RunLoad& load)
{
    CRunUnit::Load(load);
    m_byOperator = load.in.u8();                                          // operator
    m_byKind = load.in.u8();                                              // kind of both
    LoadValue(load);                                                      // A [op]
    m_b.Load(load, IsLinked(), 4);                                        // B [op]
}

bool CRunActOpteCompare::GetProperty(int attribute, CRunValue* out)
{
    if (attribute == 1 && out) {
        out->SetLong(static_cast<int32_t>(m_b.m_dwValue));
        return true;
    }
    return CRunAct::GetProperty(attribute, out);
}

int CRunActOpteCompare::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    if (!result)
        return 1;
    const double a = Number(ctx, m_value, m_dwValue, m_byKind);
    const double b = Number(ctx, m_b.m_op, m_b.m_dwValue, m_byKind);
    const sm::Result r = sm::Compare(a, b, m_byOperator);
    // Without a value the result keeps its earlier content, so a caller that reuses one must not
    // take it for a fresh answer.
    if (r.HasValue())
        result->SetBool(r.integer);
    return 1;
}

// ---- CRunActNot ------------------------------------------------------------------------

namespace {

bool ConstantBool(uint32_t constant, int attribute, CRunValue* out)
{
    // Attributes other than 0 answer false here and are not passed on to the base class.
    if (attribute != 0 || !out)
        return false;
    out->SetBool(constant != 0 ? TRUE : FALSE);
    return true;
}

} // namespace

bool CRunActNot::GetProperty(int attribute, CRunValue* out)
{
    return ConstantBool(m_dwValue, attribute, out);
}

int CRunActNot::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    if (!result)
        return 1;
    result->SetBool(sm::LogicNot(FieldBool(ctx, m_value, m_dwValue) != 0).integer);
    return 1;
}

// ---- CRunActOpteLogicOr ----------------------------------------------------------------

bool CRunActOpteLogicOr::GetProperty(int attribute, CRunValue* out)
{
    return ConstantBool(m_dwValue, attribute, out);
}

int CRunActOpteLogicOr::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    if (!result)
        return 1;
    const sm::Result r = sm::LogicOr(FieldBool(ctx, m_value, m_dwValue) != 0, FieldBool(ctx, m_b) != 0);
    result->SetBool(r.integer);
    return 1;
}
