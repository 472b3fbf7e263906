/*
 * Works out a panel's colour list from two ini files. ReadPanelColors first looks for a palette in
 * the panel's own file and returns it unchanged if there is one. Otherwise it reads the default
 * table and, for a 16-bit panel with levels for all three channels, moves each colour to the
 * nearest levels and drops the repeats. Colours travel between the helpers packed by Rgb, with red
 * in the low byte.
 */
#include "outside/function/ColorTable.h"

#include "platform/IniFile.h"
#include "platform/Paths.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace function_lib {

namespace {

// Palettes beyond this size are not panel palettes.
constexpr int kMostPaletteColors = 4096;

uint32_t Rgb(int r, int g, int b)
{
    // Each channel is masked to 8 bits so that it cannot spill into its neighbour: 255, 128, 0
    // gives 0x0080FF.
    return uint32_t(r & 0xFF) | (uint32_t(g & 0xFF) << 8) | (uint32_t(b & 0xFF) << 16);
}

std::string Numbered(const char* prefix, int i)
{
    char text[32];
    std::snprintf(text, sizeof text, "%s%d", prefix, i);
    return text;
}

std::vector<uint32_t> ReadPalette(const platform::IniFile& ini, int count)
{
    std::vector<uint32_t> colors;
    for (int i = 0; i < count; ++i) {
        std::string section = Numbered("color", i);
        colors.push_back(Rgb(ini.GetInt(section, "red"), ini.GetInt(section, "green"), ini.GetInt(section, "blue")));
    }
    return colors;
}

// "r,g,b" -> COLORREF; nothing unless it holds three numbers.
std::optional<uint32_t> ParseRgb(const std::string& text)
{
    int r, g, b;
    if (std::sscanf(text.c_str(), " %d , %d , %d", &r, &g, &b) != 3)
        return std::nullopt;
    // Values out of range are clamped here, not masked as in Rgb: 300 becomes 255, where the mask
    // alone would make it 44.
    return Rgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

std::vector<uint32_t> ReadDefaultTable(const std::string& path)
{
    platform::IniFile ini(path);
    int count = std::clamp(ini.GetInt("Colors", "Count"), 0, kMostPaletteColors);
    std::vector<uint32_t> colors;
    // An entry that does not parse is skipped, so the table can be shorter than Count and later
    // colours move up.
    for (int i = 0; i < count; ++i)
        if (auto c = ParseRgb(ini.GetString("Colors", Numbered("Color", i))))
            colors.push_back(*c);
    return colors;
}

// The levels of one channel of a 16-bit panel; empty when it has none.
std::vector<int> ReadLevels(const platform::IniFile& ini, const char* name)
{
    int bits = ini.GetInt("generate", std::string(name) + "Length");
    if (bits <= 0 || bits > 8)
        return {};
    std::vector<int> levels;
    // A channel of 5 bits has 32 levels, read from Red0 to Red31 in the case of red.
    for (int i = 0; i < (1 << bits); ++i)
        levels.push_back(ini.GetInt(name, Numbered(name, i)) & 0xFF);
    return levels;
}

// The nearest level; the higher of two at equal distance.
int NearestLevel(const std::vector<int>& levels, int value)
{
    // The list must not be empty, as front() needs an element; ReadPanelColors checks this for all
    // three channels before it calls.
    int best = levels.front();
    for (int level : levels)
        if (std::abs(level - value) <= std::abs(best - value))
            best = level;
    return best;
}

} // namespace

std::optional<std::vector<uint32_t>> ReadPanelColors(const std::string& hmiIniPath,
                                                     const std::string& defaultTablePath)
{
    auto found = platform::FindCaseInsensitive(hmiIniPath);
    if (!found)
        return std::nullopt;
    platform::IniFile ini(*found);
    // The default of -1 makes a missing entry act like a count of 0: both lead to the default
    // table.
    int count = ini.GetInt("generate", "colors", -1);
    if (count > 0)
        return ReadPalette(ini, std::min(count, kMostPaletteColors));

    std::vector<uint32_t> table = ReadDefaultTable(defaultTablePath);
    if (ini.GetInt("generate", "colorlength") != 16)
        return table;
    std::vector<int> red = ReadLevels(ini, "Red"), green = ReadLevels(ini, "Green"), blue = ReadLevels(ini, "Blue");
    if (red.empty() || green.empty() || blue.empty())
        return table;
    std::vector<uint32_t> snapped;
    for (uint32_t c : table) {
        uint32_t s = Rgb(NearestLevel(red, c & 0xFF), NearestLevel(green, (c >> 8) & 0xFF),
                         NearestLevel(blue, (c >> 16) & 0xFF));
        // Different table colours can snap to the same levels. Only the first is kept, so the
        // order of the table survives.
        if (std::find(snapped.begin(), snapped.end(), s) == snapped.end())
            snapped.push_back(s);
    }
    return snapped;
}

} // namespace function_lib
