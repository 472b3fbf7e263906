// The panel template's Project plug-in, which the template upgrade and the
// Setting command load for one use each.
#pragma once

#include <memory>
#include <string>

#include "editor/model/PluginLibrary.h"

// Loads the library that the panel template's hmi.ini [TempDll] "DLLSysTemp"
// names below the program folder (".dll" read as this system's suffix),
// with the editor's services handed to it. None, with `error` saying why,
// when the key is missing or empty, or the library is refused (outside the
// program folder) or cannot be loaded.
std::unique_ptr<PluginLibrary> OpenProjectPlugin(const std::string& programDir, const std::string& hmiIniPath,
                                                 std::string* error = nullptr);
