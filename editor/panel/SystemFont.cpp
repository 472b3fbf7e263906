/*
 * Derives the ini section name from a panel folder and reads a font description out of such a
 * section.
 */
#include "editor/panel/SystemFont.h"

#include "platform/IniFile.h"

#include <algorithm>

namespace panel {

std::string SystemFontSection(std::string_view panelFolder)
{
    const auto cut = panelFolder.find_last_of("\\/");
    // Without a separator the whole text counts as the last component; a folder that ends in one
    // leaves an empty component, so only the suffix is returned.
    std::string model(cut == std::string_view::npos ? panelFolder : panelFolder.substr(cut + 1));
    model.erase(std::remove(model.begin(), model.end(), '-'), model.end());
    return model + "_SystemFont";
}

bool ReadLogFont(const std::string& iniPath, std::string_view section, platform::LogFont& font)
{
    const platform::IniFile ini(iniPath);
    if (!ini.HasSection(section))
        return false;
    auto number = [&](const char* key) { return ini.GetInt(section, key, 0); };
    // The cast keeps the low 8 bits: 256 reads as 0 and -1 as 255.
    auto byte = [&](const char* key) { return static_cast<std::uint8_t>(number(key)); };
    platform::LogFont f;
    f.height = number("lfHeight");
    f.width = number("lfWidth");
    f.escapement = number("lfEscapement");
    f.orientation = number("lfOrientation");
    f.weight = number("lfWeight");
    f.italic = byte("lfItalic");
    f.underline = byte("lfUnderline");
    f.strikeOut = byte("lfStrikeOut");
    f.charSet = byte("lfCharSet");
    f.outPrecision = byte("lfOutPrecision");
    f.clipPrecision = byte("lfClipPrecision");
    f.quality = byte("lfQuality");
    f.pitchAndFamily = byte("lfPitchAndFamily");
    const std::string face = ini.GetString(section, "lfFaceName");
    f.SetFace(face);
    // The caller's font is assigned only here, after the section check, so the early return cannot
    // leave it half filled.
    font = f;
    return true;
}

} // namespace panel
