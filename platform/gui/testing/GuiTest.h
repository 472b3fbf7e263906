// Puts a test program on the offscreen platform with an application object.
#pragma once

#include <string>

namespace platform::gui::testing {

void InitGuiTesting();

// InitGuiTesting, then the language library "en" of `programDir` made the
// resource module. Empty when done, else why it could not be loaded.
std::string UseLanguageResources(const std::string& programDir);

} // namespace platform::gui::testing
