// A touch key on screen 1 of run data the editor built, in the stepped main
// window: pressed and released through the injected mouse, its actions run
// by the workers (a write found in PSW), its pressed look from the next
// display cycle, its key click at the beeper, and a jump in its press
// action that releases it through ReleaseNow on the worker's thread.
#include <gtest/gtest.h>

#include <thread>

#include "RunMainWndTest.h"
#include "../RunRecordBuilder.h"
#include "common/records/PanelMemory.h"
#include "common/records/RecordCodes.h"
#include "common/records/AddressBlock.h"
#include "platform/gui/testing/Drive.h"
#include "runtime/RunKey.h"
#include "runtime/RunScreen.h"

namespace {

using namespace main_wnd_test;
using platform::gui::MouseAction;
using platform::gui::Point;
namespace drive = platform::gui::testing;

constexpr uint8_t kWordAccess = 3;

class RunTouchKeyWindowTest : public RunMainWndTest {
protected:
    // A write of the word `value` to PSW `word`.
    Bytes WriteWord(uint32_t word, uint16_t value)
    {
        RunRecord r(records::DownloadCode::WritePanel, false, {}, {}, window->Data().Form());
        r.U8(kWordAccess).U8(kObjectPSW).U32(word).U32(records::kNoField).U16(1).U16(2);
        return r.U8(static_cast<uint8_t>(value)).U8(static_cast<uint8_t>(value >> 8));
    }
    // The key at (10, 20), 40 wide and 30 high, on screen 1, the last drawn.
    CRunKey& AddKey(const Bytes& pressAction)
    {
        RunRecord r(records::DownloadCode::TouchKey, false,
                    {WriteWord(20, 1), WriteWord(20, 2), WriteWord(11, 0x0202), pressAction}, {},
                    window->Data().Form());
        const Bytes bytes = r.Coord(10).Coord(20).Coord(30).Coord(40);
        platform::ByteReader in(bytes);
        std::unique_ptr<CRunUnit> unit = LoadTopLevelUnit(in, fixture.registry, window->Data());
        EXPECT_EQ(in.position(), bytes.size());
        CRunScreen* screen = window->Data().FindScreen(1);
        unit->m_pScreen = screen;
        auto& key = dynamic_cast<CRunKey&>(*unit);
        screen->m_parts.push_back(std::move(unit));
        return key;
    }
    Point AtLcd(int x, int y)
    {
        const platform::gui::Rect lcd = window->Data().GetLcdRect();
        return {lcd.left + x, lcd.top + y};
    }
    uint16_t Word(uint32_t n) { return static_cast<uint16_t>(Psw().GetWord(n)); }
    // Runs, on a thread of its own, what a press or release handed to a worker.
    void RunWorkers()
    {
        for (WorkerSlot& slot : window->Context().workers)
            if (slot.unit) {
                std::thread worker([&] { window->RunWorker(slot); });
                worker.join();
            }
    }
};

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
