#include "editor/panel/LoadPanelIni.h"

#include "platform/IniFile.h"
#include "platform/Paths.h"

#include <cstdio>

namespace panel {

namespace {

using platform::IniFile;

// Reads one integer key and checks it; a bad present value is reported and
// gives `def`. `ok` decides what is in range.
template <class Check>
int ReadChecked(const IniFile& ini, std::string_view section, std::string_view key, int def, Check ok,
                PanelIniReport& report)
{
    if (!ini.HasKey(section, key))
        return def;
    const int v = ini.GetInt(section, key, def);
    if (ok(v))
        return v;
    report.badValues.push_back(std::string(section) + "/" + std::string(key) + "=" + ini.GetString(section, key));
    return def;
}

bool IsByte(int v)
{
    return v >= 0 && v <= 255;
}

void ReadPalette(const IniFile& ini, PanelSettings& settings, PanelIniReport& report)
{
    const int colors = ReadChecked(ini, "generate", "colors", -1, [](int v) { return v >= -1 && v <= 256; }, report);
    std::vector<ColorRef> palette;
    std::vector<std::uint8_t> codes;
    for (int i = 0; i < colors; ++i) {
        const std::string section = "color" + std::to_string(i);
        const int r = ReadChecked(ini, section, "red", 0, IsByte, report);
        const int g = ReadChecked(ini, section, "green", 0, IsByte, report);
        const int b = ReadChecked(ini, section, "blue", 0, IsByte, report);
        palette.push_back(Rgb(r, g, b));
        codes.push_back(static_cast<std::uint8_t>(ReadChecked(ini, section, "value", 0, IsByte, report)));
    }
    if (!settings.SetPalette(std::move(palette), std::move(codes)))
        report.badValues.push_back("more than 20 palette colours in one colour bucket");
}

LevelTable ReadLevels(const IniFile& ini, const char* lengthKey, const std::string& section,
                      PanelIniReport& report)
{
    LevelTable table;
    table.length = ReadChecked(ini, "generate", lengthKey, 0, [](int v) { return v >= 0 && v <= 8; }, report);
    table.levels.clear();
    for (int i = 0; i < (1 << table.length); ++i)
        table.levels.push_back(
            static_cast<std::uint8_t>(ReadChecked(ini, section, section + std::to_string(i), 0, IsByte, report)));
    return table;
}

// "(r,g,b)", each component cut to 8 bits; empty gives the default colour.
ColorRef ReadInvalidColor(const IniFile& ini, PanelIniReport& report)
{
    const std::string text = ini.GetString("Generate", "InvalidColor");
    if (text.empty())
        return kDefaultInvalidColor;
    int r = 0, g = 0, b = 0;
    if (std::sscanf(text.c_str(), " (%d ,%d ,%d", &r, &g, &b) == 3)
        return Rgb(r, g, b);
    report.badValues.push_back("Generate/InvalidColor=" + text);
    return kDefaultInvalidColor;
}

ColorRef ReadBackground(const IniFile& ini, const PanelSettings& settings, PanelIniReport& report)
{
    const int count = settings.GetPaletteCount();
    const int index = ReadChecked(ini, "Generate", "BackGround", -1,
                                  [count](int v) { return v >= -1 && v < count; }, report);
    return index < 0 ? kWhite : settings.GetPanelPalette()[static_cast<std::size_t>(index)];
}

void ReadSizes(const IniFile& ini, PanelSettings& settings, PanelIniReport& report)
{
    auto notNegative = [](int v) { return v >= 0; };
    const int width = ReadChecked(ini, "generate", "width", 0, notNegative, report);
    const int height = ReadChecked(ini, "generate", "height", 0, notNegative, report);
    settings.SetScreenSize(width, height);
    report.sizeMissing = width == 0 || height == 0;
    settings.SetWindowSpaces(ini.GetInt("generate", "WindowHorSpace", 0), ini.GetInt("generate", "WindowVerSpace", 0));
    settings.SetMarginSpaces(ini.GetInt("generate", "MarginHorSpace", 0), ini.GetInt("generate", "MarginVerSpace", 0));
    settings.SetCoordBits(ReadChecked(ini, "generate", "coordlength", 0,
                                      [](int v) { return v == 8 || v == 16 || v == 32; }, report));
}

} // namespace

std::string PanelIniPath(const std::string& programDir, std::string_view panelFolder)
{
    return platform::JoinPath(platform::JoinPath(programDir, platform::StoredToNative(panelFolder)), "hmi.ini");
}

PanelIniReport LoadPanelIni(const std::string& path, PanelSettings& settings)
{
    PanelIniReport report;
    const IniFile ini(path);
    settings.Reset();
    ReadPalette(ini, settings, report);
    settings.SetColorBits(ReadChecked(ini, "generate", "colorlength", 0, [](int v) {
        return v == 1 || v == 4 || v == 8 || v == 16 || v == 24;
    }, report));
    settings.SetInvalidColor(ReadInvalidColor(ini, report));
    settings.SetLevelTables(ReadLevels(ini, "RedLength", "Red", report), ReadLevels(ini, "GreenLength", "Green", report),
                            ReadLevels(ini, "BlueLength", "Blue", report));
    settings.SetBackground(ReadBackground(ini, settings, report));
    ReadSizes(ini, settings, report);
    return report;
}

} // namespace panel
