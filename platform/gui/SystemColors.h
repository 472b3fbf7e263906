// The colours the desktop gives a window's parts (selection, background,
// texts), as the window's own palette holds them.
#pragma once

#include "platform/gui/Color.h"
#include "platform/Export.h"

VELT_API_BEGIN

namespace platform::gui {

class Window;

enum class SystemColor { Highlight, Window, HighlightText, GrayText, WindowText };

// The colour from the window's palette; the application's palette for a
// window that does not exist.
ColorRef GetSystemColor(const Window& window, SystemColor which);

} // namespace platform::gui

VELT_API_END
