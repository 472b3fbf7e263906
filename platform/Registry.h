// The few registry values the programs keep (such as the runtime's folder),
// held in one ini file under the user's configuration folder: each key path
// ("SOFTWARE\QUELMAR\Vistrane") is a section, each value name a key in it.
// Key paths and value names match without regard to case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Export.h"

VELT_API_BEGIN

namespace platform {

// "$XDG_CONFIG_HOME/velt/registry.ini", or "~/.config/velt/registry.ini"
// when that is unset or not an absolute path.
std::string RegistryFilePath();
// The value's text; nothing when the key or the value is not there.
std::optional<std::string> ReadRegistryString(std::string_view key, std::string_view valueName);
// Every value of a key as (name, text), in the order stored.
std::vector<std::pair<std::string, std::string>> ReadRegistryValues(std::string_view key);
// Stores the value, creating the folder, the file and the key as needed.
// False when it cannot be stored, or when a name or the text cannot be held
// on one line of the file (a line break, a ']' in the key, a '=' in the name).
bool WriteRegistryString(std::string_view key, std::string_view valueName, std::string_view value);

} // namespace platform

VELT_API_END
