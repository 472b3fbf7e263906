// The outside position page of a part sheet, made for the part's project
// and filled from the part: X, Y, width, height, the lock and whether the
// part follows its parent (layout mode 0). The page writes them back itself.
#pragma once

#include <memory>

#include "outside/placard/CPlacardCommon.h"

class CUnit;

std::unique_ptr<CPlacardCommon> MakePositionPage(const CUnit& unit);
