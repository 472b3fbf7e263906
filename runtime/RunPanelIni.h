// The runtime's panel ini: Panel/<model>.ini in the program folder, one per
// panel model the PC can simulate, named after the model's folder in the
// catalogue. It gives the model code ([Machine] ModelCode), the window and
// LCD sizes and the coordinate width ([Size]), the colour depth and the
// palette ([COLOR] Number and BitLength, [Color] Color1 to Color<Number> as
// "red,green,blue") and, at 16 bits, the bit lengths of the three components
// ([Color] RedLength, GreenLength, BlueLength).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gui/Color.h"

struct RunPanelIni {
    int panelWidth = 0;  // the window
    int panelHeight = 0;
    int lcdWidth = 0;    // the panel's screen inside it
    int lcdHeight = 0;
    int coordBits = 0;   // [Size] BitLength
    int colorBits = 0;   // [COLOR] BitLength
    std::vector<platform::gui::ColorRef> palette; // entry i is Color<i + 1>
    int redLength = 0;   // 16 bits only
    int greenLength = 0;
    int blueLength = 0;
    bool redInLowBits = false; // a QD10 panel, known by the name of its ini
    // [COLOR] Number as written; the palette holds that many entries when it
    // is 0 to kMaxPaletteEntries.
    int paletteNumber = 0;
};

// A palette index is one byte.
inline constexpr int kMaxPaletteEntries = 256;

// Reads the panel ini at `path`. Every key that is missing reads 0; a
// "Color<i>" entry with fewer than three numbers leaves the missing
// components 0. The palette is read only when [COLOR] Number lies between 0
// and kMaxPaletteEntries.
RunPanelIni ReadRunPanelIni(const std::string& path);

// The path of the first ini file of the program folder's Panel folder (in
// name order, folders skipped, names matched without regard to case) whose
// [Machine] ModelCode equals the code; empty when none does. A file without
// the key never matches.
std::string FindPanelIni(uint16_t modelCode);
