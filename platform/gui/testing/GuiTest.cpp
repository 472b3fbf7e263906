#include "platform/gui/testing/GuiTest.h"

#include <cstdlib>

#include "platform/gui/Application.h"

namespace platform::gui::testing {

void InitGuiTesting()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    EnsureApplication();
}

} // namespace platform::gui::testing
