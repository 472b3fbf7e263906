/*
 * Derives the name of a panel's font section from its folder, and reads such a section of an ini
 * file into a LogFontData, replacing the caller's font only once the section is found.
 */
#include "editor/panel/LogFontData.h"

#include "platform/IniFile.h"

#include <algorithm>
#include <cstring>

namespace panel {

std::string SystemFontSection(std::string_view panelFolder)
{
    // Without a separator the whole text is the model; a trailing separator leaves it empty,
    // giving just "_SystemFont".
    const auto cut = panelFolder.find_last_of("\\/");
    std::string model(cut == std::string_view::npos ? panelFolder : panelFolder.substr(cut + 1));
    model.erase(std::remove(model.begin(), model.end(), '-'), model.end());
    return model + "_SystemFont";
}

bool ReadLogFont(const std::string& iniPath, std::string_view section, LogFontData& font)
{
    const platform::IniFile ini(iniPath);
    if (!ini.HasSection(section))
        return false;
    auto number = [&](const char* key) { return ini.GetInt(section, key, 0); };
    // The cast keeps the low 8 bits: 256 becomes 0, -1 becomes 255.
    auto byte = [&](const char* key) { return static_cast<std::uint8_t>(number(key)); };
    LogFontData f;
    f.lfHeight = number("lfHeight");
    f.lfWidth = number("lfWidth");
    f.lfEscapement = number("lfEscapement");
    f.lfOrientation = number("lfOrientation");
    f.lfWeight = number("lfWeight");
    f.lfItalic = byte("lfItalic");
    f.lfUnderline = byte("lfUnderline");
    f.lfStrikeOut = byte("lfStrikeOut");
    f.lfCharSet = byte("lfCharSet");
    f.lfOutPrecision = byte("lfOutPrecision");
    f.lfClipPrecision = byte("lfClipPrecision");
    f.lfQuality = byte("lfQuality");
    f.lfPitchAndFamily = byte("lfPitchAndFamily");
    const std::string face = ini.GetString(section, "lfFaceName");
    // Copies at most 31 bytes; the array starts zeroed, so the rest stays zero and ends the text.
    std::memcpy(f.lfFaceName, face.data(), std::min(face.size(), sizeof f.lfFaceName - 1));
    font = f;
    return true;
}

} // namespace panel
