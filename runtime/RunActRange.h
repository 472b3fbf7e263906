// The range check (0x24): u8 number kind, u32 X [op] (the value), u8 upper
// check flag, u32 upper limit [op], u8 lower check flag, u32 lower limit
// [op]. A BOOL: 0 when a checked limit is passed, else 1.
#pragma once

#include "runtime/RunAct.h"
#include "runtime/RunField.h"

class CRunActRange : public CRunAct {
public:
    void Load(RunLoad& load) override;
    // Attributes 0 X, 1 the upper and 2 the lower limit, each as a long.
    bool GetProperty(int attribute, CRunValue* out) override;
    // A number kind above 3 stops the list and leaves the result as it was.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    uint8_t m_byKind = 0;
    uint8_t m_byCheckHigh = 0;
    RunField m_high;
    uint8_t m_byCheckLow = 0;
    RunField m_low;
};
