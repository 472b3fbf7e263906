// The resources of the language library other than dialog templates:
// menus, accelerator tables, toolbars, pictures, combo-box lists and the
// version block, and the whole set as the build tool packs it.
#pragma once

#include "platform/resources/DialogTemplate.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Export.h"

VELT_API_BEGIN

namespace platform::res {

struct MenuItem {
    std::string text;            // UTF-8; '\t' separates the shortcut label, '&' marks the mnemonic
    int id = 0;                  // command id; 0 for separators and pop-ups
    bool separator = false;
    std::vector<MenuItem> items; // the items of a pop-up
    bool popup = false;
};

struct Menu {
    int id = 0;
    std::vector<MenuItem> items; // the menu bar (or the pop-ups of a context menu)
};

// Modifier bits of an accelerator.
namespace mod {
constexpr uint8_t Shift = 0x04;
constexpr uint8_t Ctrl = 0x08;
constexpr uint8_t Alt = 0x10;
} // namespace mod

// Virtual key numbers of accelerators: 'A'..'Z' and '0'..'9' are their
// upper-case characters; the others follow.
namespace key {
constexpr uint16_t Backspace = 0x08;
constexpr uint16_t Tab = 0x09;
constexpr uint16_t Return = 0x0D;
constexpr uint16_t Escape = 0x1B;
constexpr uint16_t Space = 0x20;
constexpr uint16_t PageUp = 0x21;
constexpr uint16_t PageDown = 0x22;
constexpr uint16_t End = 0x23;
constexpr uint16_t Home = 0x24;
constexpr uint16_t Left = 0x25;
constexpr uint16_t Up = 0x26;
constexpr uint16_t Right = 0x27;
constexpr uint16_t Down = 0x28;
constexpr uint16_t Insert = 0x2D;
constexpr uint16_t Delete = 0x2E;
constexpr uint16_t F1 = 0x70; // F1..F12 are consecutive
} // namespace key

struct Accelerator {
    uint8_t modifiers = 0; // mod:: bits
    uint16_t key = 0;      // key:: number
    int command = 0;
};

struct Toolbar {
    int id = 0;
    int buttonWidth = 16, buttonHeight = 15;
    std::vector<int> buttons; // command ids in order; 0 is a separator
};

// A picture: `width` x `height` pixels, 0xAARRGGBB, rows top to bottom.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t pixel(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// An icon group: the ids of its images (one 32 x 32 and one 16 x 16).
struct IconGroup {
    int id = 0;
    std::vector<int> icons;
};

// The initial list of one combo box of a dialog template.
struct ComboList {
    int controlId = 0;
    std::vector<std::string> items; // in the order they are added; an item may be empty
};

// A dialog template with what the catalogue says of it.
struct DialogEntry {
    DialogTemplate dialog;
    int declaredControls = 0; // the number of controls the finished template holds
    bool completed = false;   // true once `dialog.controls` holds all of them
};

struct VersionInfo {
    uint16_t fileVersion[4] = {0, 0, 0, 0};
    uint16_t productVersion[4] = {0, 0, 0, 0};
    uint32_t translation = 0; // language and code page, e.g. 0x080404B0
    std::map<std::string, std::string> values; // CompanyName, FileDescription, ...
};

// Everything a language library carries, by id.
struct ResourceSet {
    std::map<int, std::string> strings;
    std::map<int, Menu> menus;
    std::map<int, std::vector<Accelerator>> accelerators;
    std::map<int, Toolbar> toolbars;
    std::map<int, Bitmap> bitmaps;
    std::map<int, Bitmap> icons;
    std::map<int, IconGroup> iconGroups;
    std::map<int, DialogEntry> dialogs;
    std::map<int, std::vector<ComboList>> comboLists; // by dialog id
    VersionInfo version;
};

} // namespace platform::res

VELT_API_END
