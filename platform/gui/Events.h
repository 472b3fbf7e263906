// Mouse and key events in the system's terms: virtual-key codes and
// button states as the editor's handlers expect them.
#pragma once

#include "platform/gui/Geometry.h"
#include "platform/Export.h"

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

VELT_API_BEGIN

namespace platform::gui {

enum class MouseAction { Down, Up, Move, DoubleClick, Wheel };
enum class MouseButton { None, Left, Right, Middle };

// Keys held, and the buttons held on mouse events.
namespace key_state {
constexpr unsigned LeftButton = 0x01, RightButton = 0x02, MiddleButton = 0x10;
constexpr unsigned Shift = 0x04, Control = 0x08, Alt = 0x20;
} // namespace key_state

struct MouseEvent {
    MouseAction action = MouseAction::Move;
    MouseButton button = MouseButton::None;
    Point pos;            // pixels in the window
    unsigned keys = 0;    // key_state bits of the keys held
    unsigned buttons = 0; // key_state bits of the buttons held after the event
    int wheelDelta = 0;   // 120 per notch
};

// Virtual-key codes of the keys the editor handles.
namespace vk {
constexpr int Back = 0x08, Tab = 0x09, Return = 0x0D, Shift = 0x10, Control = 0x11, Menu = 0x12;
constexpr int Escape = 0x1B, Space = 0x20, Prior = 0x21, Next = 0x22, End = 0x23, Home = 0x24;
constexpr int Left = 0x25, Up = 0x26, Right = 0x27, Down = 0x28, Insert = 0x2D, Delete = 0x2E;
constexpr int F1 = 0x70; // F1..F12 follow
} // namespace vk

struct KeyEvent {
    bool down = true;
    int key = 0;          // virtual-key code; letters and digits are their upper-case ASCII
    unsigned keys = 0;    // key_state bits
    int character = 0;    // the typed character (Unicode), 0 for none
};

// Between Qt key numbers and virtual-key codes (0 when there is none).
int VirtualKeyFromQt(int qtKey);
int QtKeyFromVirtual(int virtualKey);

// Qt's mouse, wheel and key events in these terms.
MouseEvent MouseEventFromQt(const QMouseEvent& e);
MouseEvent MouseEventFromQt(const QWheelEvent& e);
KeyEvent KeyEventFromQt(const QKeyEvent& e);

} // namespace platform::gui

VELT_API_END
