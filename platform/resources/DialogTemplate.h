// A dialog template as the resource library carries it: caption, style,
// size and controls in dialog units, and the template's font.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Export.h"

VELT_API_BEGIN

namespace platform::res {

// Window style bits stored with templates and controls (the resource
// library's own numbering).
namespace style {
constexpr uint32_t Child = 0x40000000;
constexpr uint32_t Popup = 0x80000000;
constexpr uint32_t Overlapped = 0x00000000;
constexpr uint32_t Caption = 0x00C00000;
constexpr uint32_t SysMenu = 0x00080000;
constexpr uint32_t Visible = 0x10000000;
constexpr uint32_t Disabled = 0x08000000;
constexpr uint32_t TabStop = 0x00010000;
constexpr uint32_t Group = 0x00020000;
constexpr uint32_t Border = 0x00800000;
constexpr uint32_t VScroll = 0x00200000;
constexpr uint32_t HScroll = 0x00100000;
constexpr uint32_t ModalFrame = 0x00000080; // dialog frame of a modal dialog
constexpr uint32_t ThickFrame = 0x00040000; // a frame the user resizes the window by
} // namespace style

// Edit style bits of a control template.
namespace edit_style {
constexpr uint32_t Center = 0x1, Right = 0x2, Multiline = 0x4, Password = 0x20, AutoHScroll = 0x80, ReadOnly = 0x800,
                   Number = 0x2000;
}

// Style bits of a tree control template: expand buttons, lines between the
// items, and lines and buttons also at the root items.
namespace tree_style {
constexpr uint32_t HasButtons = 0x1, HasLines = 0x2, LinesAtRoot = 0x4;
} // namespace edit_style

// Style bits of a list box template: notifying its parent, several or an
// extended selection, items drawn by the owner at one fixed height, items
// that keep their strings, tabs expanded in the item texts.
namespace list_style {
constexpr uint32_t Notify = 0x1, Multiple = 0x8, OwnerDrawFixed = 0x10, HasStrings = 0x40, UseTabStops = 0x80,
                   Extended = 0x800;
} // namespace list_style

enum class ControlKind : uint8_t {
    Static,
    Edit,
    PushButton,
    DefPushButton,
    CheckBox,
    RadioButton,
    GroupBox,
    ComboBox,     // drop-down list or drop-down combo (see `dropList`)
    ListBox,
    ListView,
    TreeView,
    Slider,
    Spin,
    Progress,
    ScrollBar,
    Picture,      // static frame or bitmap
    Tab,
    Custom,       // a control class of an outside library, named in `className`
};

struct DialogControl {
    ControlKind kind = ControlKind::Static;
    int id = -1;               // -1 for static texts without an id
    std::string text;          // UTF-8
    std::string className;     // for Custom
    uint32_t style = 0;        // control-specific bits and the style bits above
    int x = 0, y = 0, cx = 0, cy = 0; // dialog units
    bool dropList = false;     // combo box without an edit field
};

struct DialogTemplate {
    int id = 0;
    std::string caption;       // UTF-8
    uint32_t style = 0;
    int x = 0, y = 0, cx = 0, cy = 0; // dialog units
    std::string fontName = "MS Sans Serif";
    int fontSize = 8;          // points
    std::vector<DialogControl> controls;
};

} // namespace platform::res

VELT_API_END
