// The counted loop (0x48): u32 start [op] (the value), u32 end [op], u32
// step. Runs its first child while the counter is below the end.
#pragma once

#include <cstdint>

#include "runtime/RunAct.h"
#include "runtime/RunField.h"

class CRunActFor : public CRunAct {
public:
    void Load(RunLoad& load) override;
    // 0 start, 1 end (the constants), 2 the loop counter, as longs.
    bool GetProperty(int attribute, CRunValue* out) override;
    // Empties the result. A child answering 0 ends the loop and answers 0.
    // The counter runs in 64 bits; a step that cannot bring it to the end
    // (0 or below while start is below end) runs nothing and answers 1.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    RunField m_end;
    int32_t m_nStep = 0;
    int64_t m_nCounter = 0;
};
