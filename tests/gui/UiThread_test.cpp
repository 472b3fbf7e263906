/*
 * Checks that calls posted to the UI thread run later, from the event loop and in posting order,
 * and that a call posted for a window is dropped once that window is gone. The test's own thread
 * plays the UI thread. Helper threads post and are joined before gt::Pump runs the queue, so the
 * results don't depend on timing.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/gui/Dialog.h"
#include "platform/gui/UiThread.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/GuiTest.h"

using namespace platform::gui;
namespace gt = platform::gui::testing;

namespace {

platform::res::DialogTemplate SmallTemplate()
{
    platform::res::DialogTemplate t;
    t.caption = "Posts";
    t.style = platform::res::style::Popup | platform::res::style::Caption;
    t.cx = 80;
    t.cy = 40;
    return t;
}

} // namespace

TEST(UiThread, CallsFromAnotherThreadRunOnTheUiThreadInOrder)
{
    gt::InitGuiTesting();
    const auto ui = std::this_thread::get_id();
    std::vector<int> order;
    bool elsewhere = false;
    std::thread poster([&] {
        for (int i = 0; i < 50; ++i)
            PostToUiThread([&, i] {
                elsewhere |= std::this_thread::get_id() != ui;
                order.push_back(i);
            });
    });
    poster.join();
    EXPECT_TRUE(order.empty()); // nothing runs until the loop runs its events
    gt::Pump();
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(order[i], i);
    EXPECT_FALSE(elsewhere);
}

TEST(UiThread, APostedCallWaitsForTheCurrentEventToEnd)
{
    gt::InitGuiTesting();
    std::vector<std::string> log;
    PostToUiThread([&] {
        // The join makes sure the inner call is queued before "current ends" is logged. A post
        // that ran at once would reverse the log.
        std::thread([&] { PostToUiThread([&] { log.push_back("posted during"); }); }).join();
        log.push_back("current ends");
    });
    gt::Pump();
    gt::Pump();
    EXPECT_EQ(log, (std::vector<std::string>{"current ends", "posted during"}));
}

TEST(UiThread, CallsForAWindowThatIsGoneAreDropped)
{
    gt::InitGuiTesting();
    // Each call adds its own power of ten, so a wrong total names the call that ran: 11 would mean
    // the call posted before Destroy reached the window made afterwards.
    int ran = 0;
    {
        Dialog shown(SmallTemplate());
        ASSERT_TRUE(shown.Create());
        PostToUiThread(shown, [&] { ++ran; });
        gt::Pump();
        EXPECT_EQ(ran, 1);

        // Destroyed, and even made again, before the call comes round.
        std::thread([&] { PostToUiThread(shown, [&] { ran += 10; }); }).join();
        shown.Destroy();
        ASSERT_TRUE(shown.Create());
        gt::Pump();
        EXPECT_EQ(ran, 1);

        // The window object itself gone.
        PostToUiThread(shown, [&] { ran += 100; });
    }
    gt::Pump();
    EXPECT_EQ(ran, 1);

    Dialog never(SmallTemplate()); // no window yet: nothing to post to
    PostToUiThread(never, [&] { ran += 1000; });
    gt::Pump();
    EXPECT_EQ(ran, 1);
}
