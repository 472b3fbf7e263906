// The user function statement (0x54): u32 function number. Each execution
// looks up "_f<n>@12" in the screen library and calls it with PSB, PSW and
// PFW; without the library or the export nothing happens and the list goes on.
#pragma once

#include "runtime/RunAct.h"

class CRunActCode : public CRunAct {
public:
    void Load(RunLoad& load) override;
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;
};
