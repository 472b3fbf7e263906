// The two-operand statements: the four operations (0x28), And (0x29) and
// the compare (0x2B). Each computes only when a result is asked of it (an
// operand pulls it) and computes through the shared statement arithmetic.
#pragma once

#include "runtime/RunAct.h"
#include "runtime/RunField.h"

// u8 operator, u8 kind of A, u32 A [op] (the value), u8 kind of B, u32 B [op].
class CRunActOpteGeneral : public CRunAct {
public:
    void Load(RunLoad& load) override;
    // A and B by their kinds, combined; a float when either kind is a float,
    // else rounded half away from zero. A divisor below 1e-6 in magnitude
    // stops the list with the result flag; a result no number holds is empty.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    uint8_t m_byOperator = 0;
    uint8_t m_byKindA = 0;
    uint8_t m_byKindB = 0;
    RunField m_b;
};

// u8 A [op] (the value), u8 B [op].
class CRunActOpteLogicAnd : public CRunAct {
public:
    CRunActOpteLogicAnd() : CRunAct(1) {}
    void Load(RunLoad& load) override;
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    RunField m_b;
};

// u8 operator, u8 kind of both, u32 A [op] (the value), u32 B [op].
class CRunActOpteCompare : public CRunAct {
public:
    void Load(RunLoad& load) override;
    // Attributes 0 and 1: A and B as loaded.
    bool GetProperty(int attribute, CRunValue* out) override;
    // A BOOL; an operator past 5 leaves the result as it was.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    uint8_t m_byOperator = 0;
    uint8_t m_byKind = 0;
    RunField m_b;
};

// u8 input [op] (the value): a BOOL, true when the input is 0.
class CRunActNot : public CRunAct {
public:
    CRunActNot() : CRunAct(1) {}
    // Attribute 0: the input as a BOOL.
    bool GetProperty(int attribute, CRunValue* out) override;
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;
};

// The fields of And: a BOOL, true when either input is not 0.
class CRunActOpteLogicOr : public CRunActOpteLogicAnd {
public:
    // Attribute 0: input A as a BOOL.
    bool GetProperty(int attribute, CRunValue* out) override;
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;
};
