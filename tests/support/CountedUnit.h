// A plain unit that counts its live instances, for the plug-in tests that
// check what a plug-in's upgrade frees.
#pragma once

#include <string>
#include <vector>

#include "editor/model/Unit.h"

inline constexpr int kTypeTestUnit = 9101;

// Counts live units, so a test sees what was freed.
inline int g_liveTestUnits = 0;

class TestUnit : public CUnit {
public:
    TestUnit() : CUnit(kTypeTestUnit) { ++g_liveTestUnits; }
    ~TestUnit() override { --g_liveTestUnits; }
    int GetPortCount() const override { return kBasePortCount; }
    void GetPortInfo(std::vector<PortInfo>& out) const override { AppendBasePortInfo(out); }
    std::string GetName() const override { return "Test"; }
    void Draw(platform::gui::Canvas&, int) override {}
};
