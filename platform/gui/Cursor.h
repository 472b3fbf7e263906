// Where the pointer is, in screen pixels. Tests may put it anywhere without
// moving the real one.
#pragma once

#include <optional>

#include "platform/gui/Geometry.h"
#include "platform/Export.h"

VELT_API_BEGIN

namespace platform::gui {

Point CursorPos();
// The position CursorPos answers from now on; nullopt gives the real pointer again.
void SetCursorPosForTesting(std::optional<Point> pos);

} // namespace platform::gui

VELT_API_END
