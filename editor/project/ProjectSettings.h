// The settings of the open project: what the project file stores besides the
// project tree, the options the project carries, and the panel template's
// colour form that the build needs to write colours for the panel.
#pragma once

#include "platform/LogFont.h"

#include "editor/project/ComInfo.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Format version of the project file that this editor writes.
constexpr uint16_t kProjectFormatVersion = 38;

// Number of level passwords (levels 1 to 9).
constexpr size_t kPasswordLevels = 9;

// Network mode of the panel.
enum NetworkMode : uint32_t {
    kNetworkSingle = 0,
    kNetworkHost = 1,  // host net
    kNetworkSlave = 2, // slave net
};

// The five register-area sizes, in this order wherever they are stored
// (20 bytes). The defaults are those a panel template gives when its ini
// file names none.
struct RegisterSizes {
    uint32_t pfwWords = 1024;   // retentive words (PFW)
    uint32_t pswVisible = 1024; // visible PSW words
    uint32_t pswHidden = 1024;  // hidden PSW words
    uint32_t cacheNumber = 1;   // cache size
    uint32_t psbSize = 1024;    // bit area (PSB)

    bool operator==(const RegisterSizes&) const = default;
};
static_assert(sizeof(RegisterSizes) == 20);

// The project's system font in its stored 60-byte form: five 32-bit values,
// eight bytes, then a 32-byte zero-terminated face name.
using SystemFont = platform::LogFont;

// One palette colour of the panel with its panel code.
struct PanelPaletteEntry {
    uint32_t color = 0; // COLORREF: red in the low byte, then green, then blue
    uint8_t code = 0;

    bool operator==(const PanelPaletteEntry&) const = default;
};

// How the panel takes a colour, as its template's hmi.ini describes it. Loaded
// with the panel settings; not stored in the project file.
struct PanelColorForm {
    uint8_t colorBits = 0;                   // colour depth: 1, 4, 8, 16 or 24
    std::vector<PanelPaletteEntry> palette;  // panels up to 8 bits per pixel
    // 16-bit panels: bit width of each channel and its ascending levels
    // (2 to the power of the width entries each).
    uint8_t redLength = 0;
    uint8_t greenLength = 0;
    uint8_t blueLength = 0;
    std::vector<uint8_t> redLevels;
    std::vector<uint8_t> greenLevels;
    std::vector<uint8_t> blueLevels;
    // QD10 panels put red in the low bits of a 16-bit colour; every other
    // panel puts blue there.
    bool redInLowBits = false;

    bool operator==(const PanelColorForm&) const = default;
};

// The settings of the open project. Texts are bytes in the project's code
// page, kept as stored.
struct ProjectSettings {
    // Panel template and devices.
    uint16_t templateVersion = 0;  // version of the panel template the project was made from
    std::string panelFolder;       // panel template folder, relative to the program folder, starting with '\'
    std::string plcDeviceIni;      // device ini of the PLC port, program folder in front
    std::string downloadDeviceIni; // device ini of the download port; empty: no device on that port

    // Serial ports.
    ComInfo downloadPort;
    ComInfo plcPort;

    // Register areas.
    RegisterSizes registerSizes;
    std::vector<uint16_t> pfwInitialValues; // one initial value per PFW word

    SystemFont systemFont;

    // System settings.
    uint32_t startScreen = 0;
    std::array<uint32_t, kPasswordLevels> passwords{}; // levels 1 to 9, in level order
    uint16_t screenSaverMinutes = 0; // 0: no screen saver
    uint16_t screenSaverScreen = 0;  // 0: switch the display off, else the screen to show
    uint32_t backgroundColor = 0xFFFFFF; // system screens' background, COLORREF
    uint32_t networkMode = kNetworkSingle;

    // Options stored with the project, as 32-bit values written back as read.
    uint32_t mergeTemplateGroups = 1; // "Optimistic": merge template groups of the download copy
    uint32_t undoEnabled = 1;         // undo snapshots are kept
    uint32_t showMouseCursor = 0;     // "Display Mouse Cursor" (the project file's option A, default 0)
    uint32_t hitKeyErrorLimit = 10;   // "Hit Key Errors" (the project file's option B, default 10)

    // Download options kept with the open project but not in its file.
    uint32_t downloadAll = 0;     // "Down load All": the zipped project source goes into the image
    uint32_t secureCodeOn = 0;    // "Secute Code": the code below heads the zipped source
    uint32_t secureCodeValue = 0;
    uint32_t ruleSetting = 0;     // 1: the download port's rule block is made from ruleText
    std::string ruleText;

    // Project texts.
    std::string projectName;
    std::string author;
    std::string remark;
    std::string hostNetStation; // station text of the host net

    std::array<uint8_t, 12> reserved{}; // stored and written back unchanged

    // Colour form of the panel template (from its hmi.ini).
    PanelColorForm panelColors;

    bool operator==(const ProjectSettings&) const = default;
};

// The settings of a project before a panel template or a project file has
// given it any value.
const ProjectSettings& DefaultProjectSettings();
