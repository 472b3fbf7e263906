/*
 * Reads a field's constant and optional operand from a record and chooses between them at run
 * time. The typed readers share one rule: an operand that is unbound or fails to evaluate gives
 * way to the constant, converted to the type asked for. FieldMath feeds the shared arithmetic, and
 * StoreTyped and StoreResult turn numbers back into values.
 */
#include "runtime/RunField.h"

#include <bit>

#include "platform/Bytes.h"
#include "runtime/RunContext.h"
#include "runtime/RunLoad.h"

void RunField::Load(RunLoad& load, bool linked, int width)
{
    // The width must match the record: a wrong one shifts every read after it.
    switch (width) {
    case 1: m_dwValue = load.in.u8(); break;
    case 2: m_dwValue = load.in.u16(); break;
    default: m_dwValue = load.in.u32(); break;
    }
    if (linked)
        m_op.Load(load);                                                  // operand
}

void RunField::LoadCoord(RunLoad& load, bool linked)
{
    // Kept as plain bits: -5 would be stored as 0xFFFFFFFB, which FieldLong casts back to -5.
    m_dwValue = static_cast<uint32_t>(load.ReadCoord());
    if (linked)
        m_op.Load(load);                                                  // operand
}

DWORD FieldDWord(RunContext* ctx, const CRunOperand& op, uint32_t constant)
{
    if (!op.IsBound())
        return constant;
    CRunValue v;
    return op.Evaluate(ctx, &v) ? v.GetDWord() : constant;
}

int32_t FieldLong(RunContext* ctx, const CRunOperand& op, uint32_t constant)
{
    if (!op.IsBound())
        return static_cast<int32_t>(constant);
    CRunValue v;
    return op.Evaluate(ctx, &v) ? v.GetLong() : static_cast<int32_t>(constant);
}

WORD FieldWord(RunContext* ctx, const CRunOperand& op, uint32_t constant)
{
    // A constant wider than a word loses its high half: 0x12345 gives 0x2345.
    if (!op.IsBound())
        return static_cast<WORD>(constant);
    CRunValue v;
    return op.Evaluate(ctx, &v) ? v.GetWord() : static_cast<WORD>(constant);
}

BOOL FieldBool(RunContext* ctx, const CRunOperand& op, uint32_t constant)
{
    if (!op.IsBound())
        return constant != 0 ? TRUE : FALSE;
    CRunValue v;
    return op.Evaluate(ctx, &v) ? v.GetBool() : (constant != 0 ? TRUE : FALSE);
}

statement_math::Field FieldMath(RunContext* ctx, const CRunOperand& op, uint32_t constant)
{
    CRunValue v;
    if (!op.IsBound() || !op.Evaluate(ctx, &v))
        return statement_math::Field::Of(constant);
    if (v.GetKind() == kValueFloat)
        return statement_math::Field::OfReal(v.GetFloat());
    return statement_math::Field::OfInteger(v.GetDWord());
}

double FieldNumber(RunContext* ctx, const RunField& f, int kind, bool raw)
{
    return statement_math::TypedNumber(FieldMath(ctx, f.m_op, f.m_dwValue), kind, raw);
}

void StoreTyped(uint32_t bits, int kind, CRunValue& out)
{
    // The bits are reinterpreted, not converted: 0x3F800000 becomes 1.0 for the float kind and
    // 1065353216 otherwise.
    if (kind == statement_math::kKindFloat)
        out.SetFloat(std::bit_cast<float>(bits));
    else
        out.SetLong(static_cast<int32_t>(bits));
}

void StoreResult(const statement_math::Result& r, CRunValue& out)
{
    switch (r.kind) {
    case statement_math::Result::Float: out.SetFloat(r.real); break;
    case statement_math::Result::Integer: out.SetLong(r.integer); break;
    // Emptied, so no earlier value passes for the result.
    default: out.Empty(); break;
    }
}

int StopOnFault(RunContext* ctx)
{
    if (ctx)
        ctx->resultFlag = 1;
    return 0;
}
