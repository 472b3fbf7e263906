// Where the pointer is, in screen pixels (tests may put it anywhere without
// moving the real one), and the busy cursor.
#pragma once

#include <optional>

#include "platform/gui/Geometry.h"
#include "platform/Export.h"

VELT_API_BEGIN

namespace platform::gui {

Point CursorPos();
// The position CursorPos answers from now on; nullopt gives the real pointer again.
void SetCursorPosForTesting(std::optional<Point> pos);

// The busy cursor over the whole application while it lives (work on the
// user-interface thread that keeps it from answering for a while).
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace platform::gui

VELT_API_END
