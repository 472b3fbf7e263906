// The main window's input on run data that the editor built: the drag
// outside the LCD, the press and release of touch units, the pop-up input a
// worker asks for (and the stop while it is open), the context menu with its
// Log, About, Com Port and Exit commands.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "RunMainWndTest.h"
#include "platform/IniFile.h"
#include "platform/Text.h"
#include "platform/gui/Application.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"
#include "runtime/RunAboutDlg.h"
#include "runtime/RunComPortDlg.h"
#include "runtime/RunInputDlg.h"
#include "runtime/RunInputRequest.h"

namespace {

using namespace main_wnd_test;
using platform::gui::MouseAction;
using platform::gui::MouseButton;
using platform::gui::Point;
using platform::gui::Rect;
namespace drive = platform::gui::testing;

// A unit that asks for a pop-up input when a worker runs it, as the
// character input statement does.
class InputProbe : public CRunUnit, public RunInputRequest {
public:
    // The rectangle and the length limit are the request's own fields. The tests later compare the
    // dialog's place and the cut text with them.
    InputProbe(Rect rect, int maxLength)
    {
        m_rect = rect;
        m_nMaxLength = maxLength;
    }
    bool GetProperty(int, CRunValue*) override { return false; }
    // Runs on the worker's thread and stays in AskPopupInput until the request is answered. The
    // answer is stored before the run is counted, so a test that sees runs at 1 also sees the
    // answer of that run.
    int Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue*) override
    {
        answer = AskPopupInput(*ctx, *this);
        ++runs;
        return 1;
    }
    // Atomic, because the worker's thread writes these while the test's thread may read them.
    std::atomic<int> answer{0};
    std::atomic<int> runs{0};
};

// Answers every pop-up menu with `command` and keeps the items it saw.
class MenuAnswer {
public:
    // The hook captures this, so the object has to stay where it is for as long as the hook is
    // set. Returning 0 as the command lets a test look at the menu without choosing anything.
    explicit MenuAnswer(int command)
    {
        m_previous = platform::gui::SetPopupHook([this, command](const std::vector<platform::gui::PopupItem>& items) {
            shown.push_back(items);
            return command;
        });
    }
    // Puts back the hook that was set before, so the objects must end in the reverse order of
    // their making; a scope around each one sees to that.
    ~MenuAnswer() { platform::gui::SetPopupHook(std::move(m_previous)); }
    // A menu that was never shown makes at() throw, which fails the test instead of reading past
    // the end. Items with id 0 stay in the list, so their place is compared too.
    std::vector<int> Ids(size_t menu = 0) const
    {
        std::vector<int> ids;
        for (const auto& item : shown.at(menu))
            ids.push_back(item.id);
        return ids;
    }
    std::vector<std::vector<platform::gui::PopupItem>> shown;

private:
    platform::gui::PopupHook m_previous;
};

class RunMainWndInputTest : public RunMainWndTest {
protected:
    // Read from the run data at each call, so a window must have been made and started first.
    Rect Lcd() { return window->Data().GetLcdRect(); }
    // A point of the window's client area at a point of the LCD.
    Point AtLcd(int x, int y) { return {Lcd().left + x, Lcd().top + y}; }
    // Sends the press and the release at one point, so nothing moves between them. A test of the
    // menu need not know which of the two opens it.
    void Click(Point client, MouseButton button = MouseButton::Left)
    {
        drive::SendMouseTo(window->Window(), MouseAction::Down, client, button);
        drive::SendMouseTo(window->Window(), MouseAction::Up, client, button);
    }
    // Runs the worker of `slot` on a thread of its own while this thread
    // serves the window's events; a worker still waiting after the limit is
    // let go by the stop.
    void RunWorkerServingEvents(WorkerSlot& slot)
    {
        // Captured by reference in the thread, so it has to outlive the join below.
        std::atomic<bool> done{false};
        std::thread worker([&] {
            window->RunWorker(slot);
            done = true;
        });
        const auto end = std::chrono::steady_clock::now() + 5s;
        // The pop-up dialog is served on this thread while the worker waits for its answer.
        // Without ProcessEvents here the two would wait for each other until the limit.
        while (!done && std::chrono::steady_clock::now() < end) {
            platform::gui::ProcessEvents();
            std::this_thread::sleep_for(1ms);
        }
        // The stop comes before the join: a worker that still waits for an answer would otherwise
        // keep join() from ever returning.
        if (!done) {
            ADD_FAILURE() << "the worker still waits";
            window->StopRun();
        }
        // Joined on both paths, since destroying a std::thread that is still joinable terminates
        // the program.
        worker.join();
    }
    std::string SoftwareIni() { return fixture.folder / "SoftWare.ini"; }
};

TEST_F(RunMainWndInputTest, APressOutsideTheLcdDragsTheWindowAndPressesNothing)
{
    CRunMainWnd& w = Stepped();
    w.DisplayCycle();
    // The rectangle covers far more than the LCD, so this unit would take any press that reached
    // it. Only then do the empty lists at the end prove that the press was not handed on.
    ProbeOf(1, 2).hitRect = {0, 0, 10000, 10000};
    // The press goes to (2, 2), which must lie outside the LCD on both axes for the drag to be
    // what is tested.
    ASSERT_GT(Lcd().left, 2) << "the window has room around the LCD";
    ASSERT_GT(Lcd().top, 2);
    const Point before = w.Window().Position();
    drive::SendMouseTo(w.Window(), MouseAction::Down, {2, 2});
    // From (2, 2) to (32, 22) is 30 to the right and 20 down, and the window has to move by just
    // that.
    drive::SendMouseTo(w.Window(), MouseAction::Move, {32, 22});
    EXPECT_EQ(w.Window().Position().x, before.x + 30);
    EXPECT_EQ(w.Window().Position().y, before.y + 20);
    // The mouse stays where it went on the screen: at (2, 2) of the moved window.
    drive::SendMouseTo(w.Window(), MouseAction::Up, {2, 2});
    EXPECT_EQ(w.Window().Position().x, before.x + 30) << "the release ends the drag where it is";
    // Were the drag still on, this move would shift the window by another 48 in each direction.
    drive::SendMouseTo(w.Window(), MouseAction::Move, {50, 50});
    EXPECT_EQ(w.Window().Position().x, before.x + 30) << "no drag after the release";
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(ProbeOf(1, i).asked.empty()) << i;
        EXPECT_EQ(ProbeOf(1, i).releases, 0) << i;
    }
    EXPECT_EQ(w.Context().pressedUnit.load(), nullptr);
}

TEST_F(RunMainWndInputTest, TheLastDrawnUnitThatAnswersAHitTakesThePressAndItsRelease)
{
    CRunMainWnd& w = Stepped();
    w.DisplayCycle();
    TouchProbe& lower = ProbeOf(1, 1);
    TouchProbe& upper = ProbeOf(1, 2);
    // The two overlap from (40, 40) to (60, 60). The point (50, 50) lies in both and is (10, 10)
    // inside the upper one; (20, 30) lies in the lower one only, at (10, 20) inside it.
    lower.hitRect = {10, 10, 60, 60};
    upper.hitRect = {40, 40, 100, 100};
    struct Case {
        const char* name;
        Point at;            // on the LCD
        TouchProbe* pressed; // null: none
        Point hit;
        size_t asked;        // units asked, from the last drawn
    };
    const Case cases[] = {
        {"where both lie the upper one", {50, 50}, &upper, {10, 10}, 1},
        {"the upper one answers (-1, -1): the one below", {20, 30}, &lower, {10, 20}, 2},
        {"neither: every unit is asked and none pressed", {5, 5}, nullptr, {}, 3},
    };
    for (const Case& c : cases) {
        // The probes keep their records across the cases, so each case starts from empty ones.
        for (size_t i = 0; i < 3; ++i) {
            ProbeOf(1, i).asked.clear();
            ProbeOf(1, i).presses.clear();
            ProbeOf(1, i).releases = 0;
        }
        drive::SendMouseTo(w.Window(), MouseAction::Down, AtLcd(c.at.x, c.at.y));
        // The sum over the units shows where the search ended: 1 means that the last drawn unit
        // took the press and the others were not asked, 3 that the search ran through the whole
        // list.
        size_t asked = 0;
        for (size_t i = 0; i < 3; ++i) {
            asked += ProbeOf(1, i).asked.size();
            for (const Point& p : ProbeOf(1, i).asked)
                EXPECT_EQ(p, c.at) << c.name << ": the point relative to the LCD";
        }
        EXPECT_EQ(asked, c.asked) << c.name;
        EXPECT_EQ(w.Context().pressedUnit.load(), c.pressed) << c.name;
        if (c.pressed) {
            EXPECT_EQ(c.pressed->presses, std::vector<Point>{c.hit}) << c.name;
        }
        drive::SendMouseTo(w.Window(), MouseAction::Up, AtLcd(c.at.x, c.at.y));
        for (size_t i = 0; i < 3; ++i) {
            TouchProbe& probe = ProbeOf(1, i);
            // The release goes to the unit that took the press and to no other; in the case
            // without a pressed unit nobody gets one.
            EXPECT_EQ(probe.releases, &probe == c.pressed ? 1 : 0) << c.name << ", unit " << i;
            if (&probe != c.pressed) {
                EXPECT_TRUE(probe.presses.empty()) << c.name << ", unit " << i;
            }
        }
        EXPECT_EQ(w.Context().pressedUnit.load(), nullptr) << c.name;
    }
    EXPECT_EQ(w.Window().Position().x, w.Data().GetWindowRect().left) << "no drag inside the LCD";
}

TEST_F(RunMainWndInputTest, APopupInputLiesOnItsRectangleAndHandsBackTheTextOnOkOnly)
{
    CRunMainWnd& w = Stepped();
    w.DisplayCycle();
    TouchProbe& key = ProbeOf(1, 0);
    // Unit 0 is hit at (5, 5), which gives the test a pressed unit before each input opens.
    key.hitRect = {0, 0, 20, 20};
    const Rect rect{10, 20, 110, 44};
    // One probe serves all cases, and Cancel comes last on purpose of the check: the text "abc" of
    // the case before must be gone from m_text by then.
    InputProbe probe(rect, 5);
    struct Case {
        const char* name;
        bool ok;
        const char* typed;
        int result;
        const char* text;
    };
    const Case cases[] = {
        {"OK cuts the text to the limit", true, "hello world", kInputOk, "hello"},
        {"OK with a short text", true, "abc", kInputOk, "abc"},
        {"Cancel hands back nothing", false, "typed", kInputCancel, ""},
    };
    for (const Case& c : cases) {
        drive::SendMouseTo(w.Window(), MouseAction::Down, AtLcd(5, 5)); // a key held while the input runs
        ASSERT_EQ(w.Context().pressedUnit.load(), &key) << c.name;
        // No release is sent by the test in this loop. The one counted below can therefore come
        // only from the pop-up input itself.
        key.releases = 0;
        // Filled while the dialog is open and compared after the worker has returned.
        Rect shown;
        Rect edit;
        drive::ModalScript script;
        // The script has to be ready before the worker asks, because the dialog opens inside the
        // event loop of RunWorkerServingEvents.
        script.ThenDialog([&](platform::gui::Dialog& d) {
            EXPECT_EQ(d.Template().id, kDialogInput);
            shown = d.GetRect();
            edit = drive::ControlOf(d, kInputEdit).GetRect();
            EXPECT_TRUE(probe.m_bWaiting.load()) << c.name;
            drive::SetText(d, kInputEdit, c.typed);
            if (c.ok)
                d.PressOK();
            else
                d.PressCancel();
        });
        // The dispatch only fills a slot; in a stepped window no thread picks it up. All slots are
        // free here, so the request lands in slot 0, which the next line runs.
        ASSERT_TRUE(DispatchToWorker(&probe, &w.Context(), 0));
        RunWorkerServingEvents(w.Context().workers[0]);
        EXPECT_EQ(script.Pending(), 0) << c.name;
        const Point at = w.Window().Position();
        // The request's rectangle is relative to the LCD, the dialog's to the screen. With the
        // window at (100, 50) and the LCD at (8, 30) in it, for example, {10, 20, 110, 44} would
        // become {118, 100, 218, 124}.
        EXPECT_EQ(shown, rect.Offset(at.x + Lcd().left, at.y + Lcd().top)) << c.name;
        // The edit's rectangle is relative to the dialog: {10, 20, 110, 44} gives {0, 0, 100, 24}.
        EXPECT_EQ(edit, (Rect{0, 0, rect.Width(), rect.Height()})) << c.name << ": the edit fills it";
        EXPECT_EQ(probe.answer.load(), c.result) << c.name;
        EXPECT_EQ(probe.m_bAccepted, c.ok) << c.name;
        EXPECT_EQ(probe.m_text, c.text) << c.name;
        EXPECT_FALSE(probe.m_bWaiting.load()) << c.name;
        EXPECT_EQ(w.Context().inputRequester.load(), nullptr) << c.name;
        EXPECT_EQ(key.releases, 1) << c.name << ": the held key is released";
        EXPECT_EQ(w.Context().pressedUnit.load(), nullptr) << c.name;
    }
}

TEST_F(RunMainWndInputTest, ASecondPopupInputWhileOneIsServedAsksNothing)
{
    CRunMainWnd& w = Stepped();
    InputProbe first({0, 0, 50, 20}, 8);
    InputProbe second({0, 0, 50, 20}, 8);
    drive::ModalScript script;
    script.ThenDialog([&](platform::gui::Dialog& d) {
        // Asked from the thread that serves the open dialog. If this call waited for its turn, the
        // first dialog could never be closed, so it has to come back at once with kInputBusy.
        EXPECT_EQ(AskPopupInput(w.Context(), second), kInputBusy);
        d.PressOK();
    });
    ASSERT_TRUE(DispatchToWorker(&first, &w.Context(), 0));
    RunWorkerServingEvents(w.Context().workers[0]);
    EXPECT_EQ(first.answer.load(), kInputOk);
    EXPECT_EQ(script.Captions().size(), 1u) << "one dialog";
    // The refused request must not be left marked as waiting, since nobody would answer it.
    EXPECT_FALSE(second.m_bWaiting.load());
}

// Stepped, so that no display thread posts pictures meanwhile: the worker is
// a thread of the test's own, and the stop the window's own StopRun.
TEST_F(RunMainWndInputTest, AStopWithAnOpenPopupEndsWithinTheBoundAndTheWorkerReturns)
{
    CRunMainWnd& w = Stepped();
    InputProbe probe({0, 0, 60, 20}, 10);
    // The time starts at zero and would pass the bound even if the script never ran; this flag,
    // set by the same script, rules that out.
    bool stopped = false;
    std::chrono::steady_clock::duration took{};
    drive::ModalScript script;
    // The script presses no button, so it is the stop that has to end the dialog and let the
    // worker go.
    script.ThenDialog([&](platform::gui::Dialog&) {
        // The stop arrives while the dialog is open (SIGTERM, the close box).
        const auto start = std::chrono::steady_clock::now();
        stopped = w.StopRun();
        took = std::chrono::steady_clock::now() - start;
    });
    ASSERT_TRUE(DispatchToWorker(&probe, &w.Context(), 0));
    RunWorkerServingEvents(w.Context().workers[0]);
    EXPECT_EQ(script.Pending(), 0) << "the dialog came";
    EXPECT_TRUE(stopped);
    // The limit is the 2000 ms that SetUp gives the services.
    EXPECT_LT(took, services.threadLimit);
    EXPECT_EQ(probe.runs.load(), 1) << "the worker returned";
    EXPECT_EQ(probe.answer.load(), kInputCancel);
    EXPECT_FALSE(w.Window().Exists());
    // A request made after the stop is cancelled without a dialog.
    EXPECT_EQ(AskPopupInput(w.Context(), probe), kInputCancel);
    EXPECT_EQ(script.Captions().size(), 1u);
}

TEST_F(RunMainWndInputTest, TheContextMenuOffersComPortOnlyInRunMode1)
{
    struct Case {
        uint8_t mode;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {0, {kCommandLog, kCommandAbout, 0, kCommandExit}},
        {1, {kCommandLog, kCommandAbout, kCommandComPort, 0, kCommandExit}},
        {2, {kCommandLog, kCommandAbout, 0, kCommandExit}},
    };
    for (const Case& c : cases) {
        // Made before the window and so destroyed after it in each pass, which covers prompts at
        // the start as well as at the end.
        drive::ScriptedPrompts prompts; // an on-line run finds no driver here
        // The mode is part of the run data, which the window loads at its start. Each mode
        // therefore needs its own data and a new window instead of Stepped(), which writes the
        // default data.
        fixture.WriteRunData(kRunDataNoDevice, c.mode);
        window = std::make_unique<CRunMainWnd>(services);
        ASSERT_TRUE(window->Start()) << int(c.mode);
        // Command 0 chooses nothing, so only the list of items is tested.
        MenuAnswer menu(0);
        Click(AtLcd(10, 10), MouseButton::Right);
        ASSERT_EQ(menu.shown.size(), 1u) << int(c.mode);
        EXPECT_EQ(menu.Ids(), c.ids) << int(c.mode);
        EXPECT_EQ(menu.shown[0][0].text, "Log");
        window.reset();
    }
}

TEST_F(RunMainWndInputTest, LogOpensTheLogInTheViewerWithItsPathAsOneArgument)
{
    const std::string bin = fixture.folder / "bin";
    const std::string record = fixture.folder / "viewer.txt";
    std::filesystem::create_directories(bin);
    // A shell script under the viewer's name stands in for it and is found through PATH. It writes
    // down the number of its arguments and then each argument on a line.
    const std::string viewer = bin + "/" + kLogViewer;
    // The record is written under another name and then renamed, so it appears complete. The wait
    // below looks only for its existence and could otherwise read half a file.
    std::ofstream(viewer) << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > '" << record
                          << ".part' && mv '" << record << ".part' '" << record << "'\n";
    std::filesystem::permissions(viewer, std::filesystem::perms::owner_all);
    // Copied into a string before the first setenv, which may make the pointer from getenv
    // invalid. A PATH that is not set counts as empty.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    CRunMainWnd& w = Stepped();
    const std::string logBefore = Log();
    ::setenv("PATH", (fixture.folder / "empty").c_str(), 1);
    {
        MenuAnswer menu(kCommandLog);
        Click(AtLcd(10, 10), MouseButton::Right);
    }
    EXPECT_EQ(Log(), logBefore) << "a viewer that does not start changes nothing";
    EXPECT_TRUE(w.Window().Exists());
    ::setenv("PATH", (bin + ":" + path).c_str(), 1);
    {
        MenuAnswer menu(kCommandLog);
        Click(AtLcd(10, 10), MouseButton::Right);
    }
    ::setenv("PATH", path.c_str(), 1);
    // The viewer is a process of its own and may still be running when the click returns, so the
    // test waits up to 5 s for its record.
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(5ms);
    // The leading 1 is the number of arguments. A path split at a blank would give a higher number
    // and more lines.
    EXPECT_EQ(ReadWholeFile(record), "1\n" + (fixture.folder / kOperateLogName) + "\n");
}

TEST_F(RunMainWndInputTest, AboutShowsTheVersion)
{
    Stepped();
    std::string text;
    drive::ModalScript script;
    // Set before the click, because the dialog is answered by this script as soon as it opens. The
    // text is taken while the dialog still exists.
    script.ThenDialog([&](platform::gui::Dialog& d) {
        EXPECT_EQ(d.Template().id, kDialogAbout);
        text = d.GetItemText(kAboutVersion);
        d.PressOK();
    });
    MenuAnswer menu(kCommandAbout);
    Click(AtLcd(10, 10), MouseButton::Right);
    EXPECT_EQ(script.Captions(), std::vector<std::string>{"About Dravona"});
    EXPECT_EQ(text, "Dravona V2.39");
}

TEST_F(RunMainWndInputTest, ComPortWritesTheChosenPortsAndKeepsTheRestOfSoftwareIni)
{
    CRunMainWnd& w = Stepped();
    struct Case {
        const char* name;
        const char* main;   // stored before
        const char* slave;
        int plcChoice;      // -1: none chosen
        int downloadChoice;
        int plcShown;       // the list's selection when it opens
        int downloadShown;
        const char* mainAfter;
        const char* slaveAfter;
    };
    // The lists count from 0 and the stored ports from 1. In the first case the stored "2" opens
    // as selection 1, and choosing entry 3 (COM4) stores "4". In the last, neither "12" nor "0"
    // has an entry, so both lists open at -1; the untouched one keeps "12".
    const Case cases[] = {
        {"both chosen", "2", "5", 3, 6, 1, 4, "4", "7"},
        {"kept as they open", "9", "1", -2, -2, 8, 0, "9", "1"},
        {"a stored port outside the lists shows none and stays", "12", "0", -1, 2, -1, -1, "12", "3"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(platform::WriteIniString(SoftwareIni(), "ComPort", "Main", c.main));
        ASSERT_TRUE(platform::WriteIniString(SoftwareIni(), "ComPort", "Slave", c.slave));
        // Read after the case's own ports are stored, as the state that the dialog finds.
        platform::IniFile before(SoftwareIni());
        std::vector<std::string> items;
        drive::ModalScript script;
        script.ThenDialog([&](platform::gui::Dialog& d) {
            platform::gui::ComboBox* plc = d.GetCombo(kComPortPlc);
            platform::gui::ComboBox* download = d.GetCombo(kComPortDownload);
            ASSERT_TRUE(plc && download);
            for (int i = 0; i < plc->GetCount(); ++i)
                items.push_back(plc->GetLBText(i));
            EXPECT_EQ(plc->GetCurSel(), c.plcShown) << c.name;
            EXPECT_EQ(download->GetCurSel(), c.downloadShown) << c.name;
            // Each negative choice leaves the list alone, -2 as well as -1.
            if (c.plcChoice >= 0)
                drive::Select(d, kComPortPlc, c.plcChoice);
            if (c.downloadChoice >= 0)
                drive::Select(d, kComPortDownload, c.downloadChoice);
            d.PressCancel(); // the dialog has no buttons: it closes
        });
        // Sent straight to the window, so the test does not depend on whether the menu offers the
        // command in this run mode.
        EXPECT_TRUE(w.OnCommand(kCommandComPort));
        EXPECT_EQ(script.Captions(), std::vector<std::string>{"Com Port"}) << c.name;
        EXPECT_EQ(items, (std::vector<std::string>{"COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8",
                                                   "COM9"}));
        EXPECT_EQ(platform::ReadIniString(SoftwareIni(), "ComPort", "Main"), c.mainAfter) << c.name;
        EXPECT_EQ(platform::ReadIniString(SoftwareIni(), "ComPort", "Slave"), c.slaveAfter) << c.name;
        // Every other line is as it was.
        platform::IniFile after(SoftwareIni());
        // Goes through the keys that stood there before the dialog, so one that was lost or
        // changed shows up. The ComPort section is left out, as it was compared above.
        for (const std::string& section : before.Sections())
            for (const std::string& key : before.Keys(section))
                if (section != "ComPort") {
                    EXPECT_EQ(after.GetString(section, key), before.GetString(section, key)) << section << "/" << key;
                }
    }
}

TEST_F(RunMainWndInputTest, ExitStopsTheRunAfterTheMenu)
{
    CRunMainWnd& w = Stepped();
    {
        MenuAnswer menu(kCommandExit);
        Click(AtLcd(10, 10), MouseButton::Right);
    }
    // The command only leaves the stop for the event loop. The window still has to be there when
    // the menu's handler returns to it, and goes at the ProcessEvents below.
    EXPECT_TRUE(w.Window().Exists()) << "not inside the menu's own handling";
    platform::gui::ProcessEvents();
    EXPECT_FALSE(w.Window().Exists());
    EXPECT_EQ(w.Context().stop.load(), 1);
}

TEST(RunInputDlgText, TheCutNeverSplitsADoubleByteCharacter)
{
    // Three bytes each in UTF-8, two bytes each in GBK; the limit counts the GBK bytes.
    const std::string two = platform::Utf8ToGbk("\xE4\xB8\xAD\xE6\x96\x87"); // two CJK characters
    ASSERT_EQ(two.size(), 4u);
    struct Case {
        std::string text;
        int limit;
        std::string expected;
    };
    // A limit of 3 on the two characters would leave half of the second one, so the cut goes back
    // to 2 bytes. With "a" in front, 3 bytes hold the "a" and one whole character, while 2 bytes
    // leave room for the "a" alone.
    const Case cases[] = {
        {"hello", 3, "hel"}, {"hi", 5, "hi"}, {"hi", 0, ""}, {two, 3, two.substr(0, 2)},
        {two, 4, two}, {"a" + two, 2, "a"}, {"a" + two, 3, "a" + two.substr(0, 2)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CutCodePageText(c.text, c.limit), c.expected) << c.limit;
}

} // namespace
