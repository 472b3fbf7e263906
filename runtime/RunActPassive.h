// The statements that drive the panel's own hardware and do nothing on the
// PC: they read their records and let the list run on. CRunActLcd (0x45):
// u8 backlight switch [op] (the value). CRunActLight (0x38): u8 count n
// [op] (the value), then n LED numbers, skipped. CRunActSpell (0x3F): u8
// input state [op] (the value), then the u8 number of items, skipped.
#pragma once

#include "runtime/RunAct.h"

class CRunActLcd : public CRunAct {
public:
    CRunActLcd() : CRunAct(1) {}
    // Nothing to do on the PC; 1.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;
};

class CRunActLight : public CRunAct {
public:
    CRunActLight() : CRunAct(1) {}
    void Load(RunLoad& load) override;
    // Nothing to do on the PC; 1.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;
};

class CRunActSpell : public CRunAct {
public:
    CRunActSpell() : CRunAct(1) {}
    void Load(RunLoad& load) override;
    // Every attribute: an empty value, and true.
    bool GetProperty(int attribute, CRunValue* out) override;
    // Nothing to do on the PC; 1.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;
};
