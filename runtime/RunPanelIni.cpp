/*
 * Finds and reads the ini that describes a panel. A model code becomes a path by a scan of the
 * Panel folder, and a path becomes a RunPanelIni by a read of its keys. The two steps share no
 * state: the lookup reads one key of each file until one matches, and the reader takes any path.
 */
#include "runtime/RunPanelIni.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "common/records/RecordForm.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

namespace {

// Lies outside the range of a uint16_t, so a file without the key equals no model code: code 65535
// is compared as the int 65535, not as -1.
constexpr int kNoModelCode = -1;

bool HasIniSuffix(const std::string& name)
{
    // The size is unsigned, so for a shorter name the subtraction below would wrap to a huge
    // offset and substr would throw.
    if (name.size() < 4)
        return false;
    std::string suffix = name.substr(name.size() - 4);
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return suffix == ".ini";
}

// "red,green,blue"; the components not given stay 0.
platform::gui::ColorRef ParsePaletteEntry(const std::string& text)
{
    int rgb[3] = {0, 0, 0};
    // Scanning stops at the first part that does not fit: "12,34" gives 12, 34 and 0.
    std::sscanf(text.c_str(), "%d,%d,%d", &rgb[0], &rgb[1], &rgb[2]);
    return platform::gui::Rgb(static_cast<uint8_t>(rgb[0]), static_cast<uint8_t>(rgb[1]),
                              static_cast<uint8_t>(rgb[2]));
}

// The ini files of the Panel folder, in name order.
std::vector<std::string> PanelIniFiles()
{
    std::vector<std::string> files;
    const auto folder = platform::FindCaseInsensitive(platform::JoinPath(platform::GetProgramDir(), "Panel"));
    if (!folder)
        return files;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(*folder, error)) {
        std::error_code kind;
        if (entry.is_directory(kind) || !HasIniSuffix(entry.path().filename().string()))
            continue;
        files.push_back(entry.path().string());
    }
    // Directory order is unspecified; sorting makes the choice repeatable when two files carry the
    // same model code.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

RunPanelIni ReadRunPanelIni(const std::string& path)
{
    const platform::IniFile ini(path);
    RunPanelIni panel;
    panel.panelWidth = ini.GetInt("Size", "PanelWidth", 0);
    panel.panelHeight = ini.GetInt("Size", "PanelHeight", 0);
    panel.lcdWidth = ini.GetInt("Size", "LCDWidth", 0);
    panel.lcdHeight = ini.GetInt("Size", "LCDHeight", 0);
    panel.coordBits = ini.GetInt("Size", "BitLength", 0);
    panel.paletteNumber = ini.GetInt("COLOR", "Number", 0);
    panel.colorBits = ini.GetInt("COLOR", "BitLength", 0);
    // A Number of 300 reads no entries, yet paletteNumber stays 300, so the palette's own size is
    // the bound for indexing.
    if (panel.paletteNumber >= 0 && panel.paletteNumber <= kMaxPaletteEntries)
        for (int i = 1; i <= panel.paletteNumber; ++i)
            panel.palette.push_back(ParsePaletteEntry(ini.GetString("Color", "Color" + std::to_string(i))));
    if (panel.colorBits == 16) {
        panel.redLength = ini.GetInt("Color", "RedLength", 0);
        panel.greenLength = ini.GetInt("Color", "GreenLength", 0);
        panel.blueLength = ini.GetInt("Color", "BlueLength", 0);
    }
    panel.redInLowBits = records::IsRedLowPanel(std::filesystem::path(path).filename().string());
    return panel;
}

std::string FindPanelIni(uint16_t modelCode)
{
    for (const std::string& file : PanelIniFiles())
        if (platform::ReadIniInt(file, "Machine", "ModelCode", kNoModelCode) == modelCode)
            return file;
    return {};
}
