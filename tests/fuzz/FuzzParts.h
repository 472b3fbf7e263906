// The part classes the fuzzed project files carry: the tests' saved part (a
// u16 block version 1 and one int after the unit record), the placeholder
// and the IF and SWITCH containers.
#pragma once

#include "tests/support/SavedPart.h"
#include "editor/model/FixupList.h"
#include "editor/model/Unit.h"
#include "editor/model/UnitRegistry.h"
#include "editor/parts/UnitAlter.h"
#include "editor/parts/UnitGroup.h"
#include "editor/parts/UnitKey.h"
#include "editor/parts/UnitNop.h"
#include "platform/Bytes.h"

inline constexpr int kFuzzPartType = kTypeTestPart;
using FuzzPart = TestPart;

inline void RegisterFuzzParts()
{
    static const bool done = [] {
        UnitRegistry::Global().Register<FuzzPart>(kFuzzPartType);
        RegisterPlaceholderParts(UnitRegistry::Global());
        RegisterAlterParts(UnitRegistry::Global());
        RegisterKeyParts(UnitRegistry::Global());
        RegisterGroupParts(UnitRegistry::Global());
        return true;
    }();
    (void)done;
}
