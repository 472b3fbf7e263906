// What the tests of the page libraries share: a stand-in for the editor's
// part (the libraries know it only by name and reach it through the seams
// the editor registers), a scratch folder and the offscreen application.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/TempFolder.h"

#include "platform/gui/testing/GuiTest.h"

// The part a sheet edits, as far as these tests need one.
class CUnit {
public:
    int x = 0, y = 0, w = 0, h = 0;
    bool locked = false;
    bool shown = true;
    int layoutMode = 1;
    std::vector<uint32_t> colors;   // colour ports of a member
    std::vector<CUnit*> members;
    std::string name;
    std::string address;            // a variable part's address text
};

class UnitView {
public:
    int repaints = 0;
};

namespace outside_test {

using ScratchFolder = testing_support::TempFolder;

// An hmi.ini whose palette holds `colors` (COLORREF values).
inline std::string PaletteIni(const std::vector<uint32_t>& colors)
{
    std::string text = "[generate]\ncolors=" + std::to_string(colors.size()) + "\n";
    for (size_t i = 0; i < colors.size(); ++i)
        text += "[color" + std::to_string(i) + "]\nred=" + std::to_string(colors[i] & 0xFF) + "\ngreen="
            + std::to_string((colors[i] >> 8) & 0xFF) + "\nblue=" + std::to_string((colors[i] >> 16) & 0xFF) + "\n";
    return text;
}

} // namespace outside_test
