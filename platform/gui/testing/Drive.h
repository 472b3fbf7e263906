// Working a dialog's controls as a user does, by control id: each call
// changes the control and sends the notifications a user's action sends.
// A missing control or one of the wrong kind throws std::invalid_argument;
// a disabled control ignores the action, as it ignores a user.
#pragma once

#include <string_view>

#include "platform/gui/Dialog.h"
#include "platform/gui/Events.h"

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
// The same for a window of its own (a top-level picture window), at a
// point of its client area.
void SendMouse(Window& window, MouseAction action, Point pos, MouseButton button = MouseButton::Left,
               unsigned keys = 0);
// A key press and release (virtual-key code, key_state bits).
void SendKey(Dialog& dialog, int id, int virtualKey, unsigned keys = 0);
// Runs the queued events (posted notifications, expired timers).
void Pump();

} // namespace platform::gui::testing
