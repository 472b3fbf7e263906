/*
 * Checks how a command id finds its handler among the view, document, frame and application. The
 * router asks them in that order, both to run a command and to query its state, and the first one
 * with a matching handler decides.
 */
#include <gtest/gtest.h>

#include "platform/gui/CommandRouter.h"

using namespace platform::gui;

namespace {

// The router is given plain addresses, so the targets are declared before it and outlive it.
class RouterTest : public ::testing::Test {
protected:
    RouterTest()
    {
        router.SetView(&view);
        router.SetDocument(&document);
        router.SetFrame(&frame);
        router.SetApplication(&app);
    }
    CommandTarget view, document, frame, app;
    CommandRouter router;
    std::vector<std::string> ran;
};

TEST_F(RouterTest, TheFirstTargetInOrderRunsTheCommand)
{
    // Registered from last to first, so that the order of registration cannot explain the result.
    app.OnCommand(100, [&] { ran.push_back("app"); });
    frame.OnCommand(100, [&] { ran.push_back("frame"); });
    document.OnCommand(100, [&] { ran.push_back("document"); });
    EXPECT_TRUE(router.Execute(100));
    EXPECT_EQ(ran, std::vector<std::string>{"document"});
    view.OnCommandRange(90, 110, [&](int id) { ran.push_back("view " + std::to_string(id)); });
    EXPECT_TRUE(router.Execute(100));
    EXPECT_EQ(ran.back(), "view 100");
    // A null target is skipped, which leaves the frame as the first match.
    router.SetView(nullptr);
    router.SetDocument(nullptr);
    EXPECT_TRUE(router.Execute(100));
    EXPECT_EQ(ran.back(), "frame");
    EXPECT_FALSE(router.Execute(555));
}

TEST_F(RouterTest, UpdateHandlersDecideEnableAndCheck)
{
    app.OnCommand(200, [] {});
    EXPECT_TRUE(router.Query(200).enabled); // handled, no update handler
    EXPECT_FALSE(router.Query(201).enabled); // nobody handles it
    frame.OnUpdate(200, [](CommandState& s) {
        s.enabled = false;
        s.check = 1;
    });
    CommandState s = router.Query(200);
    EXPECT_FALSE(s.enabled);
    EXPECT_EQ(s.check, 1);
    view.OnUpdateRange(150, 250, [](int id, CommandState& st) { st.text = "item " + std::to_string(id); });
    s = router.Query(200);
    // The frame's handler, which would disable the command, no longer runs.
    EXPECT_TRUE(s.enabled); // the view's update handler comes first
    EXPECT_EQ(s.text, "item 200");
}

} // namespace
