/*
 * Turns the items of a menu resource into plain entries, obtains one choice and runs that command
 * through its owner. Both Track overloads hand Show a query for an item's state, so Show need not
 * know which kind of owner it serves. The choice comes from the hook when one is set, else from a
 * QMenu, and id 0 means none.
 */
#include "platform/gui/PopupMenu.h"

#include <algorithm>

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "platform/gui/Application.h"
#include "platform/gui/Window.h"

namespace platform::gui {

namespace {

PopupHook& Hook()
{
    static PopupHook hook;
    return hook;
}

// The item's text without its shortcut label.
std::string ShownText(const std::string& text)
{
    // Without a tab, find returns npos and substr keeps the whole text.
    return text.substr(0, text.find('\t'));
}

} // namespace

PopupHook SetPopupHook(PopupHook hook)
{
    PopupHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

PopupMenu::PopupMenu(const res::Menu& menu, int index)
{
    if (index >= 0 && index < static_cast<int>(menu.items.size()))
        m_items = menu.items[static_cast<size_t>(index)].items;
}

void PopupMenu::RemoveItem(int id)
{
    // Separators stay even when their id matches.
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(),
                                 [id](const res::MenuItem& item) { return !item.separator && item.id == id; }),
                  m_items.end());
}

int PopupMenu::Track(Point screenPoint, CommandTarget& owner, Window* parent) const
{
    const auto query = [&owner](int id) {
        CommandState state;
        // The state starts from whether a handler exists, before Update gets to see it.
        state.enabled = owner.HandlesCommand(id);
        owner.Update(id, state);
        return state;
    };
    const int chosen = Show(screenPoint, query, parent);
    if (chosen != 0)
        owner.Execute(chosen);
    return chosen;
}

int PopupMenu::Track(Point screenPoint, CommandRouter& owner, Window* parent) const
{
    const int chosen = Show(screenPoint, [&owner](int id) { return owner.Query(id); }, parent);
    if (chosen != 0)
        owner.Execute(chosen);
    return chosen;
}

int PopupMenu::Show(Point screenPoint, const std::function<CommandState(int)>& query, Window* parent) const
{
    std::vector<PopupItem> shown;
    for (const res::MenuItem& item : m_items) {
        PopupItem p;
        p.id = item.separator ? 0 : item.id;
        p.text = ShownText(item.text);
        p.separator = item.separator;
        // Separators and nested pop-ups are disabled without asking the owner.
        p.enabled = !item.separator && !item.popup && query(item.id).enabled;
        shown.push_back(p);
    }
    if (Hook()) {
        const int answer = Hook()(shown);
        // An answer of 0 must not match, because separators carry id 0.
        const auto it = std::find_if(shown.begin(), shown.end(),
                                     [answer](const PopupItem& p) { return answer != 0 && p.id == answer; });
        // An id that is not in the list, or is disabled, counts as no choice.
        return it != shown.end() && it->enabled ? answer : 0;
    }
    EnsureApplication();
    QMenu menu(parent ? parent->Widget() : nullptr);
    for (const PopupItem& p : shown) {
        if (p.separator) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(QString::fromStdString(p.text));
        action->setData(p.id);
        action->setEnabled(p.enabled);
    }
    const QAction* chosen = menu.exec(QPoint(screenPoint.x, screenPoint.y));
    // A menu dismissed without a choice gives a null action.
    return chosen ? chosen->data().toInt() : 0;
}

} // namespace platform::gui
