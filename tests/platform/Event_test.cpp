#include "platform/Event.h"

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using platform::Event;
using namespace std::chrono_literals;

TEST(Event, ManualResetStaysSetForEveryWaiter)
{
    Event e(Event::Mode::ManualReset);
    EXPECT_FALSE(e.WaitFor(10ms));
    e.Set();
    EXPECT_TRUE(e.WaitFor(0ms));
    EXPECT_TRUE(e.WaitFor(0ms));
    EXPECT_TRUE(e.IsSet());
    e.Reset();
    EXPECT_FALSE(e.IsSet());
    EXPECT_FALSE(e.WaitFor(10ms));
}

TEST(Event, AutoResetIsTakenByOneWait)
{
    Event e(Event::Mode::AutoReset, true);
    EXPECT_TRUE(e.IsSet()) << "looking does not take it";
    EXPECT_TRUE(e.WaitFor(0ms));
    EXPECT_FALSE(e.IsSet());
    EXPECT_FALSE(e.WaitFor(10ms));
    e.Set();
    e.Set(); // a second set before a wait is not counted
    EXPECT_TRUE(e.WaitFor(0ms));
    EXPECT_FALSE(e.WaitFor(10ms));
}

TEST(Event, WaitForHonoursItsLimit)
{
    Event e;
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(e.WaitFor(50ms));
    auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, 50ms);
    EXPECT_LT(waited, 2s);
}

TEST(Event, ManualSetReleasesAllWaitingThreads)
{
    Event go(Event::Mode::ManualReset);
    std::atomic<int> released{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] {
            go.Wait();
            ++released;
        });
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(released.load(), 0);
    go.Set();
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(released.load(), 4);
}

TEST(Event, AutoSetReleasesOneWaitingThreadEachTime)
{
    Event item(Event::Mode::AutoReset);
    std::atomic<int> released{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 3; ++i)
        threads.emplace_back([&] {
            if (item.WaitFor(5s))
                ++released;
        });
    for (int expected = 1; expected <= 3; ++expected) {
        item.Set();
        for (int i = 0; i < 500 && released.load() < expected; ++i)
            std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(10ms);
        EXPECT_EQ(released.load(), expected);
    }
    for (auto& t : threads)
        t.join();
    EXPECT_FALSE(item.IsSet());
}

TEST(Event, PauseAndCancelHandshake)
{
    // A worker that waits while paused and stops when cancelled.
    Event running(Event::Mode::ManualReset, true);
    Event cancel(Event::Mode::ManualReset);
    Event stopped(Event::Mode::ManualReset);
    std::atomic<int> steps{0};
    std::thread worker([&] {
        while (!cancel.IsSet()) {
            if (!running.WaitFor(5ms))
                continue;
            ++steps;
            std::this_thread::sleep_for(1ms);
        }
        stopped.Set();
    });
    std::this_thread::sleep_for(20ms);
    running.Reset();
    std::this_thread::sleep_for(20ms);
    int paused = steps.load();
    std::this_thread::sleep_for(30ms);
    EXPECT_LE(steps.load(), paused + 1) << "no steps while paused";
    running.Set();
    cancel.Set();
    EXPECT_TRUE(stopped.WaitFor(2s));
    worker.join();
}
