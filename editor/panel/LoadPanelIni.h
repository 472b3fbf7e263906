// Reads the panel template's hmi.ini into the panel settings.
#pragma once

#include "editor/panel/PanelSettings.h"

#include <string>
#include <string_view>
#include <vector>

namespace panel {

// The text shown when the panel settings cannot be used as they stand.
inline constexpr const char* kCheckIniMessage = "please close the project and check the ini file!";

struct PanelIniReport {
    // The screen width or height is 0 (missing).
    bool sizeMissing = false;
    // Each value that was out of range and replaced by its default, as
    // "section/key=value" (or a short description for the palette buckets).
    std::vector<std::string> badValues;

    // True when kCheckIniMessage is to be shown.
    bool NeedsMessage() const { return sizeMissing || !badValues.empty(); }
};

// <program folder><panel folder>\hmi.ini in native form; the panel folder is
// kept as the project stores it ("\Panel\QC20\QC20-57").
std::string PanelIniPath(const std::string& programDir, std::string_view panelFolder);

// Replaces every setting of `settings` by what the hmi.ini at `path` gives
// (missing keys read as their defaults; a missing file gives only defaults).
// Out-of-range values take their defaults and are listed in the report:
// a palette size other than -1..256, a colour channel or panel code outside
// 0..255, a depth other than 1, 4, 8, 16 or 24, a channel width above 8, a
// level outside 0..255, an invalid colour that is not "(r,g,b)", a background
// index outside the palette, a negative screen size, a coordinate width other
// than 8, 16 or 32, and a 256-colour palette with more than 20 colours in one
// bucket (the palette is kept, the buckets stay unbuilt).
PanelIniReport LoadPanelIni(const std::string& path, PanelSettings& settings);

} // namespace panel
