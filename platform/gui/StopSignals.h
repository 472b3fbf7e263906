// SIGTERM and SIGINT taken on the UI thread: the handler only writes one
// byte into a pipe, whose reading end the UI thread's event loop watches;
// the call given runs there, once per signal.
#pragma once

#include <functional>

#include "platform/Export.h"

VELT_API_BEGIN

namespace platform::gui {

// Installs the handlers (once per process; a second call replaces the call).
// False when the pipe or a handler could not be set up.
bool OnStopSignal(std::function<void()> call);

} // namespace platform::gui

VELT_API_END
