// The one Qt application object that fonts, windows and timers need.
#pragma once

#include <vector>

#include "platform/gui/Geometry.h"
#include "platform/Export.h"

VELT_API_BEGIN

namespace platform::gui {

// Creates the application object on first use (call it on the main thread
// before any other thread draws text). Without a display it falls back to
// the offscreen platform.
void EnsureApplication();

// Runs queued events (timers, posted notifications) once.
void ProcessEvents();
// Runs the UI thread's event loop until QuitEventLoop; its exit code.
int RunEventLoop();
void QuitEventLoop();

// The size of the primary screen in pixels (creates the application object
// first); none when the platform has no screen.
Size PrimaryScreenSize();
// The rectangle of every screen in the desktop's coordinates.
std::vector<Rect> ScreenRects();

} // namespace platform::gui

VELT_API_END
