// Statements on the panel itself: the buzzer (0x44: u8 beep kind, then u8
// switch [op], the value), the set-clock statement (0x35: u8 clock field,
// then u8 value [op]) and the two password statements (0x21: u32 entered
// password [op]; 0x20: u8 password class, no operand although the record is
// marked linked). Passwords are never written to the log.
#pragma once

#include "runtime/RunAct.h"

inline constexpr int kBeepOne = 0;
inline constexpr int kBeepContinue = 1;

class CRunActBeep : public CRunAct {
public:
    CRunActBeep() : CRunAct(1) {}
    void Load(RunLoad& load) override;
    // A switch that reads true (the editor's "Close") sounds: kind 0 one beep,
    // kind 1 a beep until the run ends; "Open" (0) is silent. Empties the result.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    uint8_t m_byKind = kBeepOne;
};

class CRunActRtc : public CRunAct {
public:
    CRunActRtc() : CRunAct(1) {}
    void Load(RunLoad& load) override;
    // The value into PSW30 + field (year, month, day, hour, minute, second,
    // weekday, BCD as given); a field past 6 stops the list with the result
    // flag. Empties the result.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    uint8_t m_byField = 0;
};

class CRunActOpenpassword : public CRunAct {
public:
    // PSB60 + k for k of 8 down to 0: 1 when the entered password is not 0
    // and equals the PFW dword at word 60 + 2k, else 0. A BOOL: any matched.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;
};

class CRunActPassword : public CRunAct {
public:
    CRunActPassword() : CRunAct(1) {}
    void Load(RunLoad& load) override;
    // A BOOL: class 0, or any of PSB(59 + class) to PSB68 set; a class past 9
    // is never satisfied.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;
};
