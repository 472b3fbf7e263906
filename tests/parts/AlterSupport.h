// The container tests make an IF or a SWITCH by a flag.
#pragma once

#include <memory>

#include "editor/parts/UnitAlter.h"

inline std::unique_ptr<CUnitAlter> MakeAlter(bool isIf)
{
    if (isIf)
        return std::make_unique<CUnitAlterIf>();
    return std::make_unique<CUnitAlterSwitch>();
}
