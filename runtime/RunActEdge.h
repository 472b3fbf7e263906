// The edge statements (0x2C rising, 0x2D falling): u8 input [op] (the
// value). Asked for a result, each compares the input with the one it kept
// from its previous execution (0 at load) and keeps the new one.
#pragma once

#include "runtime/RunAct.h"

class CRunActEdge : public CRunAct {
public:
    CRunActEdge() : CRunAct(1) {}

    int m_nPrevious = 0;

protected:
    // The input of this execution; the previous one moves on to it.
    bool Step(RunContext* ctx, bool& previous);
};

// A BOOL: true when the input went from 0 to another value.
class CRunActEdgeRise : public CRunActEdge {
public:
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;
};

// A long 0 or 1: 1 when the input went from another value to 0.
class CRunActEdgeFall : public CRunActEdge {
public:
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;
};
