// Pop-up menus from a menu resource: items removed before showing, the
// chosen command run through the owner, none chosen running nothing.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gui/PopupMenu.h"

using namespace platform::gui;
namespace res = platform::res;

namespace {

res::MenuItem Item(int id, const char* text)
{
    res::MenuItem i;
    i.id = id;
    i.text = text;
    return i;
}

// The id keeps its default, which the tests see as 0 in the list of shown ids.
res::MenuItem Separator()
{
    res::MenuItem i;
    i.separator = true;
    return i;
}

// PopupMenu picks one of these by index: 0 is the five entries of PIC, 1 the single entry of ROOT,
// and an index such as 5 matches neither.
res::Menu TwoPopups()
{
    res::MenuItem first;
    first.popup = true;
    first.text = "PIC";
    first.items = {Item(10, "Cut"), Item(11, "Copy"), Item(12, "Delete"), Separator(), Item(13, "Template\tCtrl+T")};
    res::MenuItem second;
    second.popup = true;
    second.text = "ROOT";
    second.items = {Item(20, "Insert")};
    res::Menu m;
    m.items = {first, second};
    return m;
}

// Keeps what the hook saw and answers `answer`.
class HookScope {
public:
    // The hook captures this, so the scope must stay at its address for as long as the hook is
    // installed.
    explicit HookScope(int answer)
    {
        m_previous = SetPopupHook([this, answer](const std::vector<PopupItem>& items) {
            seen = items;
            return answer;
        });
    }
    // Puts back the hook found on entry, so nested scopes have to end in reverse order.
    ~HookScope() { SetPopupHook(std::move(m_previous)); }
    std::vector<PopupItem> seen;

private:
    PopupHook m_previous;
};

std::vector<int> Ids(const std::vector<PopupItem>& items)
{
    std::vector<int> ids;
    for (const PopupItem& p : items)
        ids.push_back(p.id);
    return ids;
}

TEST(PopupMenu, RemovedItemsAreGoneFromWhatShows)
{
    struct Case {
        int popup;
        std::vector<int> removed;
        std::vector<int> shown; // 0 a separator
    };
    // An unknown id such as 99 removes nothing. The last two rows expect an empty list, one
    // because its only item is removed and one because there is no popup 5.
    const Case cases[] = {
        {0, {}, {10, 11, 12, 0, 13}},
        {0, {10, 11}, {12, 0, 13}},
        {0, {13}, {10, 11, 12, 0}},
        {0, {99}, {10, 11, 12, 0, 13}},
        {1, {20}, {}},
        {5, {}, {}},
    };
    for (const Case& c : cases) {
        PopupMenu menu(TwoPopups(), c.popup);
        for (int id : c.removed)
            menu.RemoveItem(id);
        // A new scope for each case starts with an empty list, and its answer 0 stands for nothing
        // chosen.
        HookScope hook(0);
        CommandTarget owner;
        EXPECT_EQ(menu.Track({0, 0}, owner), 0);
        EXPECT_EQ(Ids(hook.seen), c.shown);
    }
}

TEST(PopupMenu, TheChosenCommandReachesTheOwner)
{
    std::vector<int> ran;
    CommandTarget owner;
    owner.OnCommand(11, [&] { ran.push_back(11); });
    owner.OnCommand(13, [&] { ran.push_back(13); });
    owner.OnCommand(12, [&] { ran.push_back(12); });
    owner.OnUpdate(12, [](CommandState& s) { s.enabled = false; });
    PopupMenu menu(TwoPopups(), 0);
    {
        HookScope hook(13);
        EXPECT_EQ(menu.Track({5, 5}, owner), 13);
        ASSERT_EQ(hook.seen.size(), 5u);
        // The resource text is "Template\tCtrl+T"; the tab and the shortcut after it are not part
        // of the text shown.
        EXPECT_EQ(hook.seen[4].text, "Template");
        EXPECT_FALSE(hook.seen[0].enabled); // no handler for Cut
        EXPECT_TRUE(hook.seen[1].enabled);
        EXPECT_FALSE(hook.seen[2].enabled); // its update disables it
    }
    {
        HookScope none(0);
        EXPECT_EQ(menu.Track({5, 5}, owner), 0);
    }
    {
        // The hook answers 12, but the update handler disabled that command, so Track reports 0
        // and the handler does not run.
        HookScope disabled(12);
        EXPECT_EQ(menu.Track({5, 5}, owner), 0);
    }
    {
        // Track also takes a router, which passes the command on to the owner set as its frame.
        CommandRouter router;
        router.SetFrame(&owner);
        HookScope copy(11);
        EXPECT_EQ(menu.Track({5, 5}, router), 11);
    }
    // 13 comes from the first block and 11 from the routed one; the answers 0 and 12 in between
    // ran nothing.
    EXPECT_EQ(ran, (std::vector<int>{13, 11}));
}

} // namespace
