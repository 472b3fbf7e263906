// The one Qt application object that fonts, windows and timers need.
#pragma once

#include "platform/Export.h"

VELT_API_BEGIN

namespace platform::gui {

// Creates the application object on first use (call it on the main thread
// before any other thread draws text). Without a display it falls back to
// the offscreen platform.
void EnsureApplication();

// Runs queued events (timers, posted notifications) once.
void ProcessEvents();

} // namespace platform::gui

VELT_API_END
