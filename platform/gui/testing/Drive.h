// Working a dialog's controls as a user does, by control id: each call
// changes the control and sends the notifications a user's action sends.
// A missing control or one of the wrong kind throws std::invalid_argument;
// a disabled control ignores the action, as it ignores a user.
#pragma once

#include <string_view>

#include "platform/gui/Dialog.h"
#include "platform/gui/Events.h"

class QWidget;

namespace platform::gui::testing {

Control& ControlOf(const Dialog& dialog, int id);

// Edit boxes and editable combo boxes: the text as typed (Change follows).
void SetText(Dialog& dialog, int id, std::string_view utf8);
// Buttons, check boxes and radio buttons (Click follows).
void Click(Dialog& dialog, int id);
// Clicks a check box until it shows `checked`.
void Check(Dialog& dialog, int id, bool checked = true);
// Combo boxes, list boxes, list views and tabs: the item at `index`.
void Select(Dialog& dialog, int id, int index);
// The item with this text (combo boxes and list boxes).
void SelectText(Dialog& dialog, int id, std::string_view utf8);
// A double-click on the item at `index` of a list box: it is chosen, then
// DoubleClick follows.
void DoubleClickItem(Dialog& dialog, int id, int index);
// Table controls: the text as typed into the cell (Change follows).
void TypeInCell(Dialog& dialog, int id, int row, int column, std::string_view utf8);
void SelectTreeItem(Dialog& dialog, int id, TreeItem item);
// Sliders, spin buttons and scroll bars.
void MoveSlider(Dialog& dialog, int id, int pos);
// Moves the keyboard focus to the control (the previous one gets KillFocus).
void Focus(Dialog& dialog, int id);
void SendMouse(Dialog& dialog, int id, MouseAction action, Point pos, MouseButton button = MouseButton::Left,
               unsigned keys = 0);
// A key press and release (virtual-key code, key_state bits).
void SendKey(Dialog& dialog, int id, int virtualKey, unsigned keys = 0);
// Mouse events, keys and typed characters sent to a window (a dialog's own
// area, a scroll view's viewport, a main window) at a position in its client
// area, as the window system delivers them: to the window that holds the
// mouse capture when one does, else to the widget under the position; a
// position outside the window then reaches nothing.
void SendMouseTo(Window& window, MouseAction action, Point pos, MouseButton button = MouseButton::Left,
                 unsigned keys = 0);
void SendMouseTo(QWidget& widget, MouseAction action, Point pos, MouseButton button = MouseButton::Left,
                 unsigned keys = 0);
// The context-menu event that follows a right click at a position of the
// window's client area (a scroll view's viewport).
void SendContextMenuTo(QWidget& widget, Point pos);
// A key press and release (virtual-key code, key_state bits).
void SendKeyTo(Window& window, int virtualKey, unsigned keys = 0);
void SendKeyTo(QWidget& widget, int virtualKey, unsigned keys = 0);
// A typed character: the key press and release that carry it.
void TypeCharTo(Window& window, char32_t character);
void TypeCharTo(QWidget& widget, char32_t character);
// Runs the queued events (posted notifications, expired timers).
void Pump();

} // namespace platform::gui::testing
