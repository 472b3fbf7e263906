/*
 * One statement keeps a 32-bit value from execution to execution, the other writes a value through
 * a target reference. An assignment's record holds two constants whose byte count follows from the
 * size kind and length read ahead of them, so Load must keep its order. At execution Source picks
 * the linked operand or, failing that, the constant's bytes, and Execute passes the outcome to the
 * target.
 */
#include "runtime/RunActData.h"

#include "common/RunValue.h"
#include "platform/Bytes.h"

// ---- CRunActDataValue ------------------------------------------------------------------

void CRunActDataValue::SetProperty(int value, int attribute)
{
    if (attribute == 0)
        m_dwValue = static_cast<uint32_t>(value);
}

int CRunActDataValue::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    CRunValue v;
    // An operand that is unbound or fails to evaluate leaves the earlier value in place, and the
    // result below reports that one.
    if (m_value.IsBound() && m_value.Evaluate(ctx, &v))
        m_dwValue = static_cast<uint32_t>(v.GetLong());
    if (result)
        result->SetLong(static_cast<int32_t>(m_dwValue));
    return 1;
}

// ---- CRunActDataAssign -----------------------------------------------------------------

int CRunActDataAssign::ConstantWidth() const
{
    switch (m_bySize) {
    case kByte: return 1;
    case kWord: return 2;
    case kDWord: return 4;
    default: return m_byLength; // a byte string (and a size kind no editor writes)
    }
}

void CRunActDataAssign::Load(RunLoad& load)
{
    CRunUnit::Load(load);
    m_bySize = load.in.u8();                                              // size kind
    m_byFormat = load.in.u8();                                            // format code
    m_byLength = load.in.u8();                                            // string length
    // The width needs the size kind and length read above: a string of length 5 takes 5 bytes here
    // and 5 more for the source.
    m_target = load.in.bytes(static_cast<size_t>(ConstantWidth()));       // target constant
    if (IsLinked())
        m_value.Load(load);                                               //   target reference
    m_source = load.in.bytes(static_cast<size_t>(ConstantWidth()));       // source constant
    if (IsLinked())
        m_sourceOp.Load(load);                                            //   source operand
    m_dwValue = 0;
    // Low byte first: the bytes 34 12 give 0x1234. Of a longer string just the first four count.
    for (size_t i = 0; i < m_target.size() && i < 4; ++i)
        m_dwValue |= static_cast<uint32_t>(m_target[i]) << (8 * i);
}

int32_t CRunActDataAssign::Source(RunContext* ctx) const
{
    // Tested ahead of the operand, which an unknown size kind therefore leaves unevaluated.
    if (m_bySize > kString)
        return 0;
    CRunValue v;
    if (m_sourceOp.IsBound() && m_sourceOp.Evaluate(ctx, &v)) {
        const bool isUnsigned = m_byFormat != 0;
        switch (m_bySize) {
        // The cast to signed char keeps the sign where plain char is unsigned, so 0xFF gives -1
        // here and 255 when read unsigned.
        case kByte: return isUnsigned ? v.GetByte() : static_cast<int32_t>(static_cast<signed char>(v.GetChar()));
        case kWord: return isUnsigned ? v.GetWord() : static_cast<int32_t>(v.GetShort());
        case kDWord: return isUnsigned ? static_cast<int32_t>(v.GetDWord()) : v.GetLong();
        default: return 0;
        }
    }
    // Reached without an operand or when it fails. The format code plays no part: a byte FF gives
    // 255, not -1.
    uint32_t bits = 0;                                                    // the bytes as written
    for (size_t i = 0; i < m_source.size() && i < 4; ++i)
        bits |= static_cast<uint32_t>(m_source[i]) << (8 * i);
    return static_cast<int32_t>(bits);
}

int CRunActDataAssign::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue*)
{
    m_value.Assign(Source(ctx));
    return 1;
}
