// Hand-written part classes that several test programs share.
#pragma once

#include <string>
#include <vector>

#include "editor/model/Unit.h"

// A part whose port count says one port more than its port table lists:
// the class contract must refuse it.
class MiscountedPortsPart : public CUnit {
public:
    static constexpr int kType = 9199;
    MiscountedPortsPart() : CUnit(kType) {}
    int GetPortCount() const override { return static_cast<int>(GetPortTable().size()) + 1; }
    std::string GetName() const override { return "MiscountedPortsPart"; }
    void Draw(platform::gui::Canvas&, int) override {}
};
