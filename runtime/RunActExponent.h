// Power (0x42) and root (0x43): u8 kind of X, u32 X [op] (the value), u8
// kind of Y, u32 Y [op]. A float when either kind is 2, else rounded.
#pragma once

#include "runtime/RunAct.h"
#include "runtime/RunField.h"

class CRunActExponent : public CRunAct {
public:
    void Load(RunLoad& load) override;
    // Attributes 0 X and 1 Y, typed by their kinds.
    bool GetProperty(int attribute, CRunValue* out) override;

    uint8_t m_byKindX = 0;
    uint8_t m_byKindY = 0;
    RunField m_y;

protected:
    double X(RunContext* ctx) const;
    double Y(RunContext* ctx) const;
    bool FloatResult() const;
};

// X to the power Y.
class CRunActExponentPow : public CRunActExponent {
public:
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;
};

// The Y-th root of X.
class CRunActExponentSqrt : public CRunActExponent {
public:
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;
};
