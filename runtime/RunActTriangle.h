// The trigonometric statements: 0x40 u8 function, u8 radians flag, u8
// number kind, u32 angle [op] (the value); 0x41 u8 function, u8
// float-result flag, u32 input as a single [op] (the value).
#pragma once

#include "runtime/RunAct.h"

class CRunActTriangle : public CRunAct {
public:
    void Load(RunLoad& load) override;
    // Attribute 0: the angle, typed by its number kind.
    bool GetProperty(int attribute, CRunValue* out) override;
    // A float for kind 2, else rounded; a function above 3 answers the angle
    // as read.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    uint8_t m_byFunction = 0;
    uint8_t m_byRadians = 0;
    uint8_t m_byKind = 0;
};

class CRunActATriangle : public CRunAct {
public:
    void Load(RunLoad& load) override;
    // Radians as a float, or degrees plus 0.5 truncated toward zero.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    uint8_t m_byFunction = 0;
    uint8_t m_byFloat = 0;
};
