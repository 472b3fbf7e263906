/*
 * Checks periodic timers that are kept by id and share one handler. Due timers reach the handler
 * while Pump processes events, so the loops pump and sleep in turns until a deadline.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/gui/Timer.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/GuiTest.h"

using namespace platform::gui;

namespace {

TEST(Timers, RunByIdUntilKilled)
{
    platform::gui::testing::InitGuiTesting();
    std::vector<int> fired;
    Timers timers([&](int id) { fired.push_back(id); });
    timers.Set(2, 5);
    // Ten seconds cannot pass within the two second loop, so the entry for 7 comes from Fire,
    // which calls the handler at once.
    timers.Set(7, 10000);
    EXPECT_EQ(timers.Running(), (std::vector<int>{2, 7}));
    EXPECT_EQ(timers.Period(7), 10000);
    EXPECT_TRUE(timers.Fire(7));
    EXPECT_EQ(fired, std::vector<int>{7});
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::count(fired.begin(), fired.end(), 2) < 2 && std::chrono::steady_clock::now() < until) {
        platform::gui::testing::Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_GE(std::count(fired.begin(), fired.end(), 2), 2);
    EXPECT_TRUE(timers.Kill(2));
    EXPECT_FALSE(timers.Kill(2));
    EXPECT_FALSE(timers.Fire(2));
    EXPECT_EQ(timers.Running(), std::vector<int>{7});
}

TEST(Timers, AHandlerMayStopItsOwnTimer)
{
    platform::gui::testing::InitGuiTesting();
    int count = 0;
    Timers* self = nullptr;
    // The handler needs the object being constructed, so it goes through a pointer that is set
    // before the first timer starts.
    Timers timers([&](int id) {
        ++count;
        self->Kill(id);
    });
    self = &timers;
    timers.Set(1, 1);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    // Runs the full 300 ms to give a 1 ms timer many chances to fire again.
    while (std::chrono::steady_clock::now() < until) {
        platform::gui::testing::Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(timers.IsRunning(1));
}

} // namespace
