// A pop-up menu made from one pop-up of a menu resource, shown at a point of
// the screen. The chosen command runs through its owner (a command target or
// a router); an item the owner neither handles nor enables shows disabled.
// Tests answer the menu through a hook instead of a user.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/gui/CommandRouter.h"
#include "platform/gui/Geometry.h"
#include "platform/resources/Resources.h"
#include "platform/Export.h"

VELT_API_BEGIN

namespace platform::gui {

class Window;

// An item as the menu shows it.
struct PopupItem {
    int id = 0;          // 0 for a separator
    std::string text;
    bool enabled = true;
    bool separator = false;
};

class PopupMenu {
public:
    // The pop-up at `index` of `menu` (empty when there is none there).
    PopupMenu(const res::Menu& menu, int index);

    // Removes every item of command `id`.
    void RemoveItem(int id);
    // The items left, in order (ids and texts; enabled as built).
    const std::vector<res::MenuItem>& Items() const { return m_items; }

    // Shows the menu at `screenPoint` and runs the chosen command through
    // the owner; nothing runs when none is chosen. The chosen id, 0 for none.
    int Track(Point screenPoint, CommandTarget& owner, Window* parent = nullptr) const;
    int Track(Point screenPoint, CommandRouter& owner, Window* parent = nullptr) const;

private:
    int Show(Point screenPoint, const std::function<CommandState(int)>& query, Window* parent) const;

    std::vector<res::MenuItem> m_items;
};

// The hook that answers every pop-up menu in place of a user: it sees the
// items left (with their enabling) and answers a command id, or 0 for none.
// A disabled item answered runs nothing. Returns the hook it replaces.
using PopupHook = std::function<int(const std::vector<PopupItem>& items)>;
PopupHook SetPopupHook(PopupHook hook);

} // namespace platform::gui

VELT_API_END
