// The clipboard by format name ("UnitCopy", "PicNodeCopy" ...): each named
// format holds bytes of the editor's own.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Export.h"

VELT_API_BEGIN

namespace platform::gui {

// False while another program holds the clipboard open.
bool IsClipboardAvailable();
// While the clipboard is unavailable nothing is read from it and every set
// is refused.
bool ClipboardHasFormat(std::string_view format);
// Replaces the clipboard's contents with the bytes under this format; false
// when the clipboard is unavailable (its contents stay).
bool SetClipboardData(std::string_view format, const std::vector<uint8_t>& bytes);
std::optional<std::vector<uint8_t>> GetClipboardData(std::string_view format);

namespace testing {
// Makes the clipboard unavailable, or available again, as another program
// holding it open would; true while it is available.
void SetClipboardAvailable(bool available);
bool IsClipboardAvailable();
} // namespace testing

} // namespace platform::gui

VELT_API_END
