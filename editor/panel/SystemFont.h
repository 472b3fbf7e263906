// The system font of a panel model, as Note.ini describes it.
#pragma once

#include <string>
#include <string_view>

#include "platform/LogFont.h"

namespace panel {

// The Note.ini section of a panel model's system font: the last component of
// the panel folder with every '-' removed, then "_SystemFont"
// ("\Panel\QC20\QC20-57" gives "QC2057_SystemFont").
std::string SystemFontSection(std::string_view panelFolder);

// Fills `font` from the keys lfHeight ... lfPitchAndFamily (integers, missing
// ones 0; the byte fields cut to 8 bits) and lfFaceName (text) of `section`
// in the ini file at `iniPath`. False, with `font` unchanged, when the file
// has no such section.
bool ReadLogFont(const std::string& iniPath, std::string_view section, platform::LogFont& font);

} // namespace panel
