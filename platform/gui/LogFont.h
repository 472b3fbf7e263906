// The table that turns the face names of stored fonts into installed font
// families, and the Qt font of a stored font.
#pragma once

#include <string>
#include <string_view>

#include "platform/LogFont.h"
#include "platform/Export.h"

VELT_API_BEGIN

class QFont;

namespace platform::gui {

using platform::LogFont;

// The installed family that stands for a stored face name (UTF-8 or the
// project code page's bytes).
std::string MapFaceName(std::string_view face);

// The Qt font of `font`, its height scaled by `scale` (the mapping's
// vertical scale). GDI-style drawing turns antialiasing off unless the
// font asks for it; `smooth` forces it on.
QFont ToQFont(const LogFont& font, double scale = 1.0, bool smooth = false);

} // namespace platform::gui

VELT_API_END
