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

bool ClipboardHasFormat(std::string_view format);
// Replaces the clipboard's contents with the bytes under this format.
void SetClipboardData(std::string_view format, const std::vector<uint8_t>& bytes);
std::optional<std::vector<uint8_t>> GetClipboardData(std::string_view format);

} // namespace platform::gui

VELT_API_END
