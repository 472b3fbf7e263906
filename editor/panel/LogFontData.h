// The plain 60-byte font description that project files and Note.ini carry
// (the system font of a panel), kept free of any drawing layer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace panel {

struct LogFontData {
    std::int32_t lfHeight = 0;
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    char lfFaceName[32] = {}; // NUL-terminated, at most 31 bytes of text
};
static_assert(sizeof(LogFontData) == 60);

// The Note.ini section of a panel model's system font: the last component of
// the panel folder with every '-' removed, then "_SystemFont"
// ("\Panel\QC20\QC20-57" gives "QC2057_SystemFont").
std::string SystemFontSection(std::string_view panelFolder);

// Fills `font` from the keys lfHeight ... lfPitchAndFamily (integers, missing
// ones 0; the byte fields cut to 8 bits) and lfFaceName (text) of `section`
// in the ini file at `iniPath`. False, with `font` unchanged, when the file
// has no such section.
bool ReadLogFont(const std::string& iniPath, std::string_view section, LogFontData& font);

} // namespace panel
