// Panels of each colour kind, built in memory for the colour-model tests.
#pragma once

#include "editor/panel/PanelSettings.h"

#include <string>
#include <vector>

namespace paneltest {

inline panel::PanelSettings MonoPanel()
{
    panel::PanelSettings p;
    p.SetColorBits(1);
    // Colours and codes are parallel lists: entry i of the second is the code of entry i of the
    // first.
    p.SetPalette({panel::Rgb(0, 0, 0), panel::Rgb(255, 255, 255)}, {0, 1});
    return p;
}

inline panel::PanelSettings GreyPanel()
{
    panel::PanelSettings p;
    p.SetColorBits(4);
    std::vector<panel::ColorRef> greys;
    std::vector<std::uint8_t> codes;
    for (int i = 0; i < 16; ++i) {
        // 15 * 17 is 255, so the 16 greys run evenly from black to white.
        greys.push_back(panel::Rgb(i * 17, i * 17, i * 17));
        codes.push_back(static_cast<std::uint8_t>(i));
    }
    p.SetPalette(greys, codes);
    return p;
}

// The 3-3-2 palette of the sample catalogue: one colour per bucket.
inline std::vector<panel::ColorRef> Palette332()
{
    std::vector<panel::ColorRef> colours;
    // The index holds 3 bits of red, 3 of green and 2 of blue. Adding 3 before dividing by 7
    // rounds to the nearest value: step 2 gives 513 / 7 = 73.
    for (int i = 0; i < 256; ++i)
        colours.push_back(panel::Rgb((i / 32 * 255 + 3) / 7, ((i / 4) % 8 * 255 + 3) / 7, i % 4 * 85));
    return colours;
}

// Each code equals its index and must fit a byte, so at most 256 colours get distinct codes.
inline panel::PanelSettings PalettePanel(std::vector<panel::ColorRef> colours)
{
    panel::PanelSettings p;
    p.SetColorBits(8);
    std::vector<std::uint8_t> codes;
    for (std::size_t i = 0; i < colours.size(); ++i)
        codes.push_back(static_cast<std::uint8_t>(i));
    p.SetPalette(std::move(colours), std::move(codes));
    return p;
}

inline panel::LevelTable Levels(int length, int step)
{
    panel::LevelTable t;
    t.length = length;
    // A default table may already hold a level, which would shift all that follow.
    t.levels.clear();
    for (int i = 0; i < (1 << length); ++i)
        t.levels.push_back(static_cast<std::uint8_t>(std::min(i * step, 255)));
    return t;
}

// 16-bit panel: red and blue 0, 8, 16, ... (32 levels), green 0, 4, 8, ... (64 levels).
inline panel::PanelSettings Levels16Panel()
{
    panel::PanelSettings p;
    p.SetColorBits(16);
    // The tables go in as red, green, blue. Their last levels are 248 and 252, so pure white is
    // not a colour of this panel.
    p.SetLevelTables(Levels(5, 8), Levels(6, 4), Levels(5, 8));
    return p;
}

inline panel::PanelSettings TrueColourPanel()
{
    panel::PanelSettings p;
    p.SetColorBits(24);
    return p;
}

} // namespace paneltest
