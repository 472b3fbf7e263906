// The main window in-process on run data that the editor built, stepped by
// the test without the window's threads (display cycles, timer ticks and
// clock passes under an injected clock), and once with its threads for the
// bounded stop: the log, the system registers, the first-cycle and
// screen-change bits, the screen request, the timer's periods, the clock's
// passes, the touch list, a screen that stops its list, the busy workers,
// a continuous beep at stop, the run data refused, and the ports made.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "RunMainWndTest.h"
#include "runtime/LogAtPrompt.h"
#include "platform/gui/Application.h"
#include "platform/gui/testing/Pixels.h"
#include "platform/gui/testing/ScriptedPrompts.h"
#include "runtime/OperateLog.h"
#include "runtime/RunApp.h"
#include "runtime/RunMainWnd.h"
#include "runtime/RunRequest.h"
#include "runtime/RunResources.h"

namespace {

using namespace main_wnd_test;
using namespace std::chrono_literals;

TEST_F(RunMainWndTest, StartLogsTheRunAndSetsTheSystemRegisters)
{
    fixture.WriteRunData();
    // The whole application object is used here instead of Stepped(), because the two log lines
    // belong to its start and its exit.
    CRunApp app(services);
    ASSERT_TRUE(app.InitInstance());
    CRunMainWnd& w = *app.MainWnd();
    EXPECT_NE(Log().find("\tThe application is running...\r\n"), std::string::npos);
    w.DisplayCycle();
    CRegister& psw = w.Data().Psw();
    CRegister& psb = w.Data().Psb();
    EXPECT_EQ(psw.GetWord(0), 1) << "the start screen";
    EXPECT_EQ(psw.GetWord(1), 1);
    EXPECT_EQ(psw.GetWord(2), 1) << "the screen on display";
    EXPECT_EQ(psw.GetWord(20), w.Data().GetLcdSize().cx);
    EXPECT_EQ(psw.GetWord(21), w.Data().GetLcdSize().cy);
    EXPECT_EQ(psw.GetWord(26), psb.GetSize());
    // GetSize() counts bytes and the register tells words, hence the half; PSB's size above is
    // handed on as it is.
    EXPECT_EQ(psw.GetWord(27), psw.GetSize() / 2);
    // Read as a double word, so a size above 65535 words fits as well.
    EXPECT_EQ(psw.GetDWord(28), static_cast<DWORD>(w.Data().Pfw().GetSize() / 2));
    EXPECT_GT(psw.GetDWord(28), 0u);
    EXPECT_EQ(psb.GetBit(0), 1);
    EXPECT_EQ(psb.GetBit(1), 0);
    EXPECT_TRUE(w.Window().Exists());
    const platform::gui::Rect rect = w.Data().GetWindowRect();
    EXPECT_EQ(w.Window().Position().x, rect.left);
    EXPECT_EQ(w.Window().Position().y, rect.top);
    // The exit line is looked for only after this call, which writes it.
    app.ExitInstance();
    EXPECT_NE(Log().find("\tThe application is exited!\r\n\r\n"), std::string::npos);
}

TEST_F(RunMainWndTest, TheWindowShowsTheMakersNameUntilACyclePaintsTheLcdAtItsRectangle)
{
    CRunMainWnd& w = Stepped();
    const platform::gui::Rect lcd = w.Data().GetLcdRect();
    const platform::gui::Rect rect = w.Data().GetWindowRect();
    // Taken before any display cycle, so it shows what the window paints by itself.
    platform::gui::Bitmap before = platform::gui::testing::ShownPicture(w.Window());
    ASSERT_EQ(before.Width(), rect.Width());
    EXPECT_GT(platform::gui::testing::CountPixels(before, platform::gui::Rgb(0, 0, 0), lcd), 20)
        << "the frame and \"QUELMAR\"";
    EXPECT_EQ(w.DisplayCycle(), CRunMainWnd::Cycle::Shown);
    // The colour is taken from the picture, so the test holds for whatever background the screen
    // has. The count over the whole picture then shows that no pixel differs.
    const platform::gui::ColorRef background = w.LcdPicture().GetPixel(5, 5);
    EXPECT_EQ(platform::gui::testing::CountPixels(w.LcdPicture(), background),
              w.LcdPicture().Width() * w.LcdPicture().Height()) << "an empty screen is its background";
    platform::gui::ProcessEvents(); // the picture reaches the window on the UI thread
    const platform::gui::Bitmap after = platform::gui::testing::ShownPicture(w.Window());
    EXPECT_EQ(platform::gui::testing::CountPixels(after, background, lcd), lcd.Width() * lcd.Height());
    // The same number over the whole window as over the LCD alone means that no pixel of this
    // colour lies outside it.
    EXPECT_EQ(platform::gui::testing::CountPixels(after, background), lcd.Width() * lcd.Height())
        << "nothing outside the LCD";
}

TEST_F(RunMainWndTest, TheFirstCycleAndTheCycleAfterAScreenChangeSetTheirBits)
{
    CRunMainWnd& w = Stepped();
    for (int i = 0; i < 3; ++i)
        w.DisplayCycle();
    // Three cycles have run on screen 1; the request is taken up by the next cycle, so screen 2
    // gets the two that follow.
    w.Context().requestedScreen = 2;
    w.DisplayCycle();
    w.DisplayCycle();
    // One entry for each time the unit ran, with the three bits as the unit saw them during that
    // cycle.
    const auto& one = ProbeOf(1, 0).seen;
    ASSERT_EQ(one.size(), 3u);
    EXPECT_EQ(one[0], (std::array<int, 3>{1, 1, 1})) << "PSB2, PSB30 (a new PFW.dat) and PSB31";
    EXPECT_EQ(one[1], (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(one[2], (std::array<int, 3>{0, 0, 0}));
    const auto& two = ProbeOf(2, 0).seen;
    ASSERT_EQ(two.size(), 2u);
    // A screen change sets only the first of the three again. The other two belong to the start of
    // the run and stay 0.
    EXPECT_EQ(two[0], (std::array<int, 3>{1, 0, 0}));
    EXPECT_EQ(two[1], (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(Psw().GetWord(1), 2);
    EXPECT_EQ(Psw().GetWord(2), 2);
}

TEST_F(RunMainWndTest, AScreenRequestClosesEveryOpenWindow)
{
    CRunMainWnd& w = Stepped();
    w.DisplayCycle();
    // Set directly, without a unit that opens them. The cycle that follows has no screen request
    // and must leave both open.
    w.Context().openWindows = {w.Data().FindWindow(60006), w.Data().FindWindow(60007)};
    w.DisplayCycle();
    EXPECT_EQ(w.Context().openWindows.size(), 2u);
    w.Context().requestedScreen = 7; // no such screen: the default one
    w.DisplayCycle();
    EXPECT_TRUE(w.Context().openWindows.empty());
    // The two words part here: word 1 keeps the number that was asked for, word 2 tells the screen
    // that is really shown.
    EXPECT_EQ(Psw().GetWord(1), 7);
    EXPECT_EQ(Psw().GetWord(2), w.Context().currentScreen.load()->GetID());
}

TEST_F(RunMainWndTest, TheTimerBitsKeepTheirPeriods)
{
    CRunMainWnd& w = Stepped();
    // From the bit's number to the ticks between two toggles. A full on and off takes twice as
    // long.
    const std::map<int, int> periods = {{3, 1}, {6, 3}, {4, 10}, {5, 600}};
    std::map<int, std::vector<int>> toggles;
    std::map<int, int> last;
    for (const auto& [bit, period] : periods)
        last[bit] = Psb().GetBit(bit);
    // 1800 is a multiple of every period, so the toggles come out whole: 1800, 600, 180 and 3 of
    // them.
    for (int tick = 1; tick <= 1800; ++tick) {
        w.TimerTick();
        for (const auto& [bit, period] : periods)
            if (Psb().GetBit(bit) != last[bit]) {
                last[bit] = Psb().GetBit(bit);
                toggles[bit].push_back(tick);
            }
    }
    for (const auto& [bit, period] : periods) {
        ASSERT_EQ(toggles[bit].size(), static_cast<size_t>(1800 / period)) << "PSB" << bit;
        // The first toggle comes after one full period, not at the first tick; the distances below
        // then rule out any drift.
        EXPECT_EQ(toggles[bit].front(), period) << "PSB" << bit;
        for (size_t i = 1; i < toggles[bit].size(); ++i)
            EXPECT_EQ(toggles[bit][i] - toggles[bit][i - 1], period) << "PSB" << bit << " at " << i;
    }
}

TEST_F(RunMainWndTest, TheClockWritesOnlyWhatCanHaveChanged)
{
    CRunMainWnd& w = Stepped();
    // The clock's words hold decimal digits in hex form, such as 0x59 for 59. A word with the
    // digit E can therefore not come from the clock.
    constexpr WORD kUnwritten = 0xEEEE;
    const auto blank = [&] {
        for (int word = 30; word <= 36; ++word)
            Psw().SetWord(word, kUnwritten);
    };
    const auto words = [&] {
        std::vector<WORD> v;
        for (int word = 30; word <= 36; ++word)
            v.push_back(Psw().GetWord(word));
        return v;
    };
    using Words = std::vector<WORD>;
    // The start writes all seven words whatever the time is; the passes below write only some of
    // them.
    w.ClockStart();
    // The weekday in the register is one higher than in the time: 4 becomes 5.
    EXPECT_EQ(words(), (Words{0x2026, 0x12, 0x31, 0x12, 0x30, 0x30, 5})) << "Thursday is 5";
    struct Case {
        const char* name;
        RunLocalTime time;
        Words expected;
    };
    // Second 31 touches the second alone, while second 59 brings the minute along. At midnight the
    // hour, the day and the weekday follow, but the month and the year only on the first of
    // January here: on the 15th both keep the blank value.
    const Case cases[] = {
        {"12:30:30 writes only the second", {2026, 12, 31, 12, 30, 31, 4},
         {kUnwritten, kUnwritten, kUnwritten, kUnwritten, kUnwritten, 0x31, kUnwritten}},
        {"12:30:59 writes the minute too", {2026, 12, 31, 12, 30, 59, 4},
         {kUnwritten, kUnwritten, kUnwritten, kUnwritten, 0x30, 0x59, kUnwritten}},
        {"23:59:59 on the year's last day rewrites all seven", {2026, 12, 31, 23, 59, 59, 4},
         {0x2026, 0x12, 0x31, 0x23, 0x59, 0x59, 5}},
        {"00:00:00 of the new year rewrites all seven, the weekday alike", {2027, 1, 1, 0, 0, 0, 5},
         {0x2027, 0x01, 0x01, 0x00, 0x00, 0x00, 6}},
        {"00:00:00 of the 15th keeps the month", {2027, 1, 15, 0, 0, 0, 5},
         {kUnwritten, kUnwritten, 0x15, 0x00, 0x00, 0x00, 6}},
    };
    for (const Case& c : cases) {
        // Blanked before each pass, so a word that still holds the blank value was not written by
        // this pass.
        blank();
        now = c.time;
        w.ClockPass();
        EXPECT_EQ(words(), c.expected) << c.name;
    }
}

TEST_F(RunMainWndTest, TheTouchListHoldsTheTouchUnitsInDrawingOrderAndIsPublishedWhenItChanges)
{
    CRunMainWnd& w = Stepped();
    w.DisplayCycle();
    const std::vector<CRunTouchUnit*> one = {&ProbeOf(1, 0), &ProbeOf(1, 1), &ProbeOf(1, 2)};
    // Compares the pointers, so the order counts as well as the units.
    EXPECT_EQ(w.Context().touchList, one);
    EXPECT_EQ(w.TouchListPublishes(), 1);
    w.DisplayCycle();
    w.DisplayCycle();
    EXPECT_EQ(w.TouchListPublishes(), 1) << "the same list";
    w.Context().requestedScreen = 2;
    w.DisplayCycle();
    EXPECT_EQ(w.Context().touchList, std::vector<CRunTouchUnit*>{&ProbeOf(2, 0)});
    // The new list is published once, on top of the single time for screen 1.
    EXPECT_EQ(w.TouchListPublishes(), 2);
}

TEST_F(RunMainWndTest, AScreenThatStopsItsListStillPublishesAndAgesItsReads)
{
    CRunMainWnd& w = Stepped();
    // Unit 1 stops the list after it has run itself. It is therefore still in the touch list
    // below, and unit 2, which was not reached, is not.
    ProbeOf(1, 1).answer = 0; // a statement that stopped on a fault, no jump
    CRunPort* port = w.Data().FindPort(2);
    ASSERT_TRUE(port);
    RequestRecord read;
    // A cyclic read that no unit asks for again, so nothing but the end of the display cycles
    // decides how long it lives.
    read.kind = kRequestCyclic;
    read.station = 1;
    read.object = 1;
    read.access = kAccessBlock;
    read.reg = 1;
    read.count = 1;
    CRunRequest* node = nullptr;
    ASSERT_TRUE(port->Request(read, nullptr, &node));
    ASSERT_TRUE(node && node->IsAlive());
    // The first stopped cycle; the second one below is what ends the read, so both must do their
    // closing work although no picture is shown.
    EXPECT_EQ(w.DisplayCycle(), CRunMainWnd::Cycle::NotShown);
    EXPECT_EQ(w.Context().touchList, (std::vector<CRunTouchUnit*>{&ProbeOf(1, 0), &ProbeOf(1, 1)}))
        << "the units that ran";
    EXPECT_EQ(w.DisplayCycle(), CRunMainWnd::Cycle::NotShown);
    EXPECT_FALSE(node->IsAlive()) << "two cycles aged the read out";
    EXPECT_EQ(Psb().GetBit(31), 0);
}

TEST_F(RunMainWndTest, AJumpToAnotherScreenStartsTheNextCycleAtOnceAndAJumpToTheSameScreenDoesNot)
{
    CRunMainWnd& w = Stepped();
    w.DisplayCycle();
    // The answer 0 stops the list, and the changed screen is what turns that stop into a restart.
    ProbeOf(1, 0).jumpTo = 2;
    ProbeOf(1, 0).answer = 0;
    // Kept as the base, because the cycle that jumps must not publish its cut list.
    const int published = w.TouchListPublishes();
    EXPECT_EQ(w.DisplayCycle(), CRunMainWnd::Cycle::Restart);
    EXPECT_EQ(w.TouchListPublishes(), published) << "nothing of the cycle's end";
    EXPECT_EQ(w.DisplayCycle(), CRunMainWnd::Cycle::Shown);
    EXPECT_EQ(Psw().GetWord(2), 2);
    // Screen 2 jumps to itself: no change, so every cycle ends as usual.
    ProbeOf(2, 0).jumpTo = 2;
    ProbeOf(2, 0).answer = 0;
    // The unit still answers 0, so the picture is not shown, but without a change of screen there
    // is no restart either. A restart here would repeat without end.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w.DisplayCycle(), CRunMainWnd::Cycle::NotShown) << i;
    // Four cycles ran on screen 2 with the same single unit in the list, so only the first of them
    // published it.
    EXPECT_EQ(w.TouchListPublishes(), published + 1) << "screen 2's list, once";
}

TEST_F(RunMainWndTest, FiveBusyWorkersDropASixthRequestWithALogLine)
{
    CRunMainWnd& w = Stepped();
    TouchProbe& unit = ProbeOf(1, 0);
    // The window is stepped and no thread empties a slot, so all five stay busy. The value i marks
    // the request, which lets the test tell the slots apart although the unit is the same.
    for (int i = 0; i < kWorkerCount; ++i)
        EXPECT_TRUE(DispatchToWorker(&unit, &w.Context(), i)) << i;
    EXPECT_FALSE(DispatchToWorker(&unit, &w.Context(), 5));
    for (int i = 0; i < kWorkerCount; ++i) {
        // The refused sixth request, with value 5, must not have replaced any of those that wait.
        EXPECT_EQ(w.Context().workers[static_cast<size_t>(i)].unit, &unit);
        EXPECT_EQ(w.Context().workers[static_cast<size_t>(i)].value, i);
    }
    EXPECT_NE(Log().find("All five workers are busy"), std::string::npos);
    // Run by hand in place of a worker's thread; this frees slot 2 alone, so the next request with
    // value 9 has to land there.
    w.RunWorker(w.Context().workers[2]);
    EXPECT_EQ(w.Context().workers[2].unit, nullptr);
    EXPECT_TRUE(DispatchToWorker(&unit, &w.Context(), 9)) << "a slot came free";
    EXPECT_EQ(w.Context().workers[2].value, 9);
}

TEST_F(RunMainWndTest, AContinuousBeepEndsAtStopWithinTheBound)
{
    // Changed before the window is made, since the services are handed over at its construction.
    services.stepped = false;
    fixture.WriteRunData();
    window = std::make_unique<CRunMainWnd>(services);
    ASSERT_TRUE(window->Start());
    // One deadline for both waits in this test.
    const auto end = std::chrono::steady_clock::now() + 3s;
    while (beeper.Count() < 1 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(5ms);
    EXPECT_EQ(beeper.Count(), 1u) << "the click at start";
    // The count rises inside Beep(), a little before that call returns.
    std::this_thread::sleep_for(20ms); // the beeper is back at its event
    // The length is set before the event, because the woken thread needs it at once.
    window->Context().beepMs = kBeepContinuous;
    window->Context().beepEvent.Set();
    // Four are the click at the start and three beeps of the continuous one.
    while (beeper.Count() < 4 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(5ms);
    ASSERT_GE(beeper.Count(), 4u) << "a run of short beeps";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(window->StopRun());
    // Tighter than the 2000 ms allowed for the threads, so a stop that merely ran into that limit
    // would fail.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1000ms);
    // Read without the lock, which is possible because the stop has ended the beeper's thread.
    EXPECT_EQ(beeper.beeps.front(), (std::pair<int, int>{kBeepHertz, kDefaultBeepMs}));
    EXPECT_EQ(beeper.beeps.back().first, kBeepHertz);
    EXPECT_EQ(Log().find("did not end"), std::string::npos);
    EXPECT_FALSE(window->Data().Pfw().IsMapped()) << "PFW.dat flushed and unmapped";
}

TEST_F(RunMainWndTest, ARunDataThatDoesNotLoadIsLoggedBeforeTheBoxAndMakesNoWindow)
{
    struct Case {
        const char* name;
        std::function<void()> damage;
        const char* reason;
    };
    // The lambdas below hold it by reference and run in the loop, while it still exists.
    const std::string path = fixture.folder / "RunData.kmd";
    const Case cases[] = {
        {"a missing file", [&] { fs::remove(path); }, "RunData.kmd"},
        {"a wrong magic", [&] {
             // Opened for reading and writing, which does not truncate the file, so only its first
             // 8 bytes are replaced.
             std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
             f.write("KorvoHmX", 8);
         }, "KorvoHmi"},
        {"a payload the loader refuses", [&] { fs::resize_file(path, 40); }, "offset"},
    };
    for (const Case& c : cases) {
        // Written anew for each case, because the one before left the data damaged or gone.
        fixture.WriteRunData();
        c.damage();
        // In place before Start(), as the failure brings up a box. It keeps the log as it stood at
        // that moment, which is how the order of log line and box is tested.
        LogAtPrompt prompts(fixture.folder / kOperateLogName);
        CRunMainWnd w(services);
        EXPECT_FALSE(w.Start()) << c.name;
        EXPECT_FALSE(w.Window().Exists()) << c.name;
        ASSERT_EQ(prompts.Messages().size(), 1u) << c.name;
        EXPECT_EQ(prompts.Messages()[0].textId, kStringLoadFailed) << c.name;
        const std::string& log = prompts.logs[0];
        const size_t line = log.rfind("\tLoad data unsuccessfully! ");
        ASSERT_NE(line, std::string::npos) << c.name << ": logged before the box";
        // Searched from the start of the failure line, so the same word earlier in the log does
        // not count.
        EXPECT_NE(log.find(c.reason, line), std::string::npos) << c.name << ": " << log.substr(line);
        // Removed so that the next case cannot pass on this one's line.
        fs::remove(fixture.folder / kOperateLogName);
    }
}

TEST_F(RunMainWndTest, ARunDataWithoutADownloadDeviceMakesOnlyPort2)
{
    // The second device number is the counterpart: with it port 1 must be made too, which shows
    // that its absence comes from the device and not from the data as a whole.
    for (const uint16_t device : {kRunDataNoDevice, uint16_t{1}}) {
        fixture.WriteRunData(device);
        CRunMainWnd w(services);
        ASSERT_TRUE(w.Start());
        EXPECT_TRUE(w.Data().FindPort(2));
        EXPECT_EQ(w.Data().FindPort(1) != nullptr, device != kRunDataNoDevice) << device;
    }
}

} // namespace
