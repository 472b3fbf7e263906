// Puts a test program on the offscreen platform with an application object.
#pragma once

namespace platform::gui::testing {

void InitGuiTesting();

} // namespace platform::gui::testing
