// Where the pointer is, in screen pixels (tests may put it anywhere without
// moving the real one), and the busy cursor.
#pragma once

#include <optional>

#include "platform/gui/Geometry.h"
#include "platform/Export.h"

class QWidget;

VELT_API_BEGIN

namespace platform::gui {

Point CursorPos();
// The position CursorPos answers from now on; nullopt gives the real pointer again.
void SetCursorPosForTesting(std::optional<Point> pos);

// Standard cursor ids, as parts answer them for a point.
namespace cursor_id {
constexpr int Arrow = 32512, Cross = 32515;
constexpr int SizeNwse = 32642, SizeNesw = 32643, SizeWe = 32644, SizeNs = 32645, SizeAll = 32646;
} // namespace cursor_id

// Shows the standard cursor `id` over `widget`; an unknown id shows the arrow.
void SetStandardCursor(QWidget& widget, int id);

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
