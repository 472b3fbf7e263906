// A touch key on screen 1 of run data the editor built, in the stepped main
// window: pressed and released through the injected mouse, its actions run
// by the workers (a write found in PSW), its pressed look from the next
// display cycle, its key click at the beeper, and a jump in its press
// action that releases it through ReleaseNow on the worker's thread.
#include <gtest/gtest.h>

#include "RunTouchKeyWindowTest.h"

namespace {

using namespace main_wnd_test;

TEST_F(RunTouchKeyWindowTest, APressRunsThePressActionOnAWorkerAndTheLookFollowsFromTheNextCycle)
{
    CRunMainWnd& w = Stepped();
    CRunKey& key = AddKey(WriteWord(10, 0x1234));
    w.DisplayCycle();
    EXPECT_EQ(Word(20), 1) << "the released look";
    ASSERT_TRUE(w.BeepStep()) << "the click at start";
    EXPECT_FALSE(w.BeepStep());
    drive::SendMouseTo(w.Window(), MouseAction::Down, AtLcd(15, 25));
    EXPECT_EQ(w.Context().pressedUnit.load(), &key);
    ASSERT_TRUE(w.BeepStep()) << "the key click";
    EXPECT_EQ(beeper.beeps, (std::vector<std::pair<int, int>>(2, {kBeepHertz, kDefaultBeepMs})));
    EXPECT_EQ(Word(10), 0) << "nothing runs on the UI thread";
    RunWorkers();
    EXPECT_EQ(Word(10), 0x1234);
    w.DisplayCycle();
    EXPECT_EQ(Word(20), 2) << "the pressed look";
    drive::SendMouseTo(w.Window(), MouseAction::Up, AtLcd(15, 25));
    EXPECT_EQ(w.Context().pressedUnit.load(), nullptr);
    EXPECT_FALSE(w.BeepStep()) << "a release does not click";
    RunWorkers();
    EXPECT_EQ(Word(11), 0x0202) << "the release action";
    w.DisplayCycle();
    EXPECT_EQ(Word(20), 1);
}

TEST_F(RunTouchKeyWindowTest, AJumpInThePressActionReleasesTheKeyOnTheWorkersThread)
{
    CRunMainWnd& w = Stepped();
    const Bytes jump =
        RunRecord(records::OpcodeByte(records::StatementOpcode::Jump), false, {}, {}, w.Data().Form()).U16(2);
    CRunKey& key = AddKey(jump);
    w.DisplayCycle();
    drive::SendMouseTo(w.Window(), MouseAction::Down, AtLcd(49, 49));
    ASSERT_EQ(w.Context().pressedUnit.load(), &key);
    RunWorkers();
    EXPECT_EQ(w.Context().pressedUnit.load(), nullptr);
    EXPECT_EQ(Word(11), 0x0202) << "the release action ran at once";
    EXPECT_EQ(w.Context().requestedScreen.load(), 2);
    drive::SendMouseTo(w.Window(), MouseAction::Up, AtLcd(49, 49));
    for (const WorkerSlot& slot : w.Context().workers)
        EXPECT_EQ(slot.unit, nullptr) << "no second release";
}

} // namespace
