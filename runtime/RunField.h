// A bindable field of a statement record: its constant and, in a linked
// record, the operand that follows it. At run time the field is the
// operand's value where the operand evaluates, else the constant.
#pragma once

#include <cstdint>

#include "common/RunValue.h"
#include "common/StatementMath.h"
#include "runtime/RunOperand.h"

struct RunField {
    // A value of 1, 2 or 4 bytes, then its operand in a linked record.
    void Load(RunLoad& load, bool linked, int width);
    // A coordinate in the panel's width, then its operand in a linked record.
    void LoadCoord(RunLoad& load, bool linked);

    uint32_t m_dwValue = 0;
    CRunOperand m_op;
};

// The field (constant, operand) read as the statements read it.
DWORD FieldDWord(RunContext* ctx, const CRunOperand& op, uint32_t constant);
int32_t FieldLong(RunContext* ctx, const CRunOperand& op, uint32_t constant);
WORD FieldWord(RunContext* ctx, const CRunOperand& op, uint32_t constant);
BOOL FieldBool(RunContext* ctx, const CRunOperand& op, uint32_t constant);
// As a typed number of the shared arithmetic: the constant's bits, the
// operand's float, or the operand's 32 bits.
statement_math::Field FieldMath(RunContext* ctx, const CRunOperand& op, uint32_t constant);

inline DWORD FieldDWord(RunContext* ctx, const RunField& f) { return FieldDWord(ctx, f.m_op, f.m_dwValue); }
inline int32_t FieldLong(RunContext* ctx, const RunField& f) { return FieldLong(ctx, f.m_op, f.m_dwValue); }
inline WORD FieldWord(RunContext* ctx, const RunField& f) { return FieldWord(ctx, f.m_op, f.m_dwValue); }
inline BOOL FieldBool(RunContext* ctx, const RunField& f) { return FieldBool(ctx, f.m_op, f.m_dwValue); }

// The field as a typed number of `kind` (raw: as the shared arithmetic reads
// a raw field).
double FieldNumber(RunContext* ctx, const RunField& f, int kind, bool raw = false);
// A constant reported as a typed value: its bits as a float for kind 2,
// else as a long.
void StoreTyped(uint32_t bits, int kind, CRunValue& out);

// A result of the shared arithmetic into a statement's result: a float, a
// long, or nothing.
void StoreResult(const statement_math::Result& r, CRunValue& out);
// Stops the list on a fault: the context's result flag is set and 0 answered.
int StopOnFault(RunContext* ctx);
