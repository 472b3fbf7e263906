// Calls queued to the UI thread's event loop from any thread. A posted call
// runs after the event being handled now, when the loop next runs its
// events (also from ProcessEvents); calls posted from one thread run in the
// order posted. The application object must exist (EnsureApplication on the
// UI thread) before a call is posted; without it the call is dropped.
#pragma once

#include <functional>

#include "platform/gui/Window.h"
#include "platform/Export.h"

VELT_API_BEGIN

namespace platform::gui {

void PostToUiThread(std::function<void()> call);
// A call for `window`: dropped when the widget the window had when the call
// was posted is gone by the time it would run (also when it had none). The
// window object itself must exist while this is called.
void PostToUiThread(const Window& window, std::function<void()> call);

} // namespace platform::gui

VELT_API_END
