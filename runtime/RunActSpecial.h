// The special function (0x27): a function id of one byte. Its record is
// always written in linked mode yet never carries an operand. What a
// function id asks of the panel is the panel's own; on the PC it does
// nothing.
#pragma once

#include "runtime/RunAct.h"

class CRunActSpecial final : public CRunAct {
public:
    CRunActSpecial() : CRunAct(1) {}
    // The head, then the function id alone, whatever the mode byte says.
    void Load(RunLoad& load) override;
    // Nothing; the list runs on.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;
};
