// The colours a panel offers, from its template's hmi.ini: the palette
// ([generate] colors, then [color<i>] red, green, blue), or, for a panel
// without palette, the library's own table (colors.ini: [Colors] Count,
// Color<i>=red,green,blue), moved to the panel's nearest 16-bit levels
// ([generate] RedLength, [Red] Red<i>, and alike for green and blue) when
// it has them, without repeats.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace function_lib {

// COLORREF values in the panel's order; nothing when hmi.ini does not exist.
std::optional<std::vector<uint32_t>> ReadPanelColors(const std::string& hmiIniPath,
                                                     const std::string& defaultTablePath);

} // namespace function_lib
