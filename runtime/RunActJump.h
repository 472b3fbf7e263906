// The screen jump (0x18): u16 screen id [op] (the value). A jump to another
// screen releases the pressed touch unit at once, asks for that screen and
// stops the list being run; a jump to 0 or to the current screen does nothing.
#pragma once

#include "runtime/RunAct.h"

class CRunActJump : public CRunAct {
public:
    CRunActJump() : CRunAct(2) {}
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;
};
