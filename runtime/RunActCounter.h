// The statements that count over executions: the edge counter (0x36: u8
// count signal [op] (the value), u8 reset signal [op], u16 preset [op], the
// editor's current count and status, skipped) and the pulse counter (0x37:
// u8 enable [op] (the value), u8 trigger [op], u16 pulse count [op], u8
// first output).
#pragma once

#include "runtime/RunAct.h"
#include "runtime/RunField.h"

class CRunActCounter : public CRunAct {
public:
    CRunActCounter() : CRunAct(1) {}
    void Load(RunLoad& load) override;
    // 0 count signal (long), 1 reset (BOOL), 2 preset (long), 3 current
    // count (long), 4 status (BOOL).
    bool GetProperty(int attribute, CRunValue* out) override;
    // Counts rising edges of the count signal; the status goes to 1 when the
    // count reaches the preset (counting on from 0) and stays until a reset.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    RunField m_reset;
    RunField m_preset;
    int m_nCount = 0;
    BOOL m_bStatus = FALSE;
    BOOL m_bPrevious = FALSE;
};

class CRunActPulse : public CRunAct {
public:
    CRunActPulse() : CRunAct(1) {}
    void Load(RunLoad& load) override;
    // 0 enable (BOOL), 1 trigger (BOOL), 2 pulse count (long); another
    // empties the value.
    bool GetProperty(int attribute, CRunValue* out) override;
    // The enable edge answers the first output; after it every pulse-count
    // rising triggers answer 1 once. Without a result nothing is kept.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    RunField m_trigger;
    RunField m_count;
    uint8_t m_byFirst = 0;
    int m_nTriggers = 0;
    BOOL m_bPreviousEnable = FALSE;
    BOOL m_bPreviousTrigger = FALSE;
};
