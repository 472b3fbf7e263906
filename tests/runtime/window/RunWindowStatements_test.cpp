// The statements that reach past the registers, on run data the editor
// built, in the stepped main window: windows opened, closed and called, a
// character input answered through the input dialog, a keypad input that a
// screen change or the stop ends.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "RunMainWndTest.h"
#include "runtime/RunRecordBuilder.h"
#include "common/RequestRecord.h"
#include "common/records/AddressBlock.h"
#include "common/records/RecordCodes.h"
#include "platform/gui/Application.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"
#include "runtime/RunActInput.h"
#include "runtime/RunActSystem.h"
#include "runtime/RunActWnd.h"
#include "runtime/RunInputDlg.h"
#include "runtime/RunPort.h"
#include "runtime/RunScreen.h"
#include "runtime/RunSimObject.h"
#include "runtime/RunVarDevice.h"

namespace {

using records::OpcodeByte;
using records::StatementOpcode;

using namespace main_wnd_test;
namespace drive = platform::gui::testing;

constexpr uint8_t Op(StatementOpcode op) { return OpcodeByte(op); }

// The helpers all reach through window, so a test must create it, mostly through Stepped(), before
// it builds a record: Record takes the record form from the window's run data, and Load resolves
// the bytes against the same data.
class RunWindowStatementTest : public RunMainWndTest {
protected:
    // A statement of the run data's record form, read against the window's run data.
    std::unique_ptr<CRunUnit> Load(const Bytes& bytes)
    {
        platform::ByteReader in(bytes);
        std::unique_ptr<CRunUnit> unit = LoadTopLevelUnit(in, fixture.registry, window->Data());
        // The loader must use up the whole record. A field too many or of the wrong width in a
        // test's record shows up here and not as odd behaviour later.
        EXPECT_EQ(in.position(), bytes.size());
        return unit;
    }
    RunRecord Record(StatementOpcode op, bool linked = false)
    {
        // Fields are appended in the order the loader reads them. With linked set, a field that
        // can be bound is followed by Unbound() or UnitRef(); without it, the constants stand
        // alone.
        return RunRecord(OpcodeByte(op), linked, {}, {}, window->Data().Form());
    }
    // The result pointer is null here, so tests that look at a statement's value call Execute
    // themselves with a CRunValue.
    int Run(CRunUnit& unit) { return unit.Execute(&window->Context(), nullptr, nullptr); }
    // This is the live list of the window and not a copy, so clear() on it changes what the next
    // statement finds.
    std::vector<CRunScreen*>& Open() { return window->Context().openWindows; }
    CRunScreen* Window(uint16_t id) { return window->Data().FindWindow(id); }
};

TEST_F(RunWindowStatementTest, OpenShowsAtItsPositionOrPrintsAndCloseTakesOneEntryAway)
{
    Stepped();
    CRunScreen* first = Window(60006);
    ASSERT_TRUE(first);
    for (uint8_t mode : {0, 1}) {
        // An entry left from mode 0 would make the count 2 in the round of mode 1, since opening
        // does not look for an earlier entry.
        Open().clear();
        // The statement is destroyed at the end of this line, so the checks below see what remains
        // on the screen and in the list without it.
        EXPECT_EQ(Run(*Load(Record(StatementOpcode::WndOpen).Coord(12).Coord(34).U16(60006).U8(mode))), 1);
        EXPECT_EQ(Open(), std::vector<CRunScreen*>{first}) << int(mode);
        EXPECT_EQ(first->m_nLeft, 12) << int(mode);
        EXPECT_EQ(first->m_nTop, 34) << int(mode);
        EXPECT_EQ(first->m_nPrint.load(), 0) << int(mode) << ": shown, not printed";
    }
    // The list still holds the entry of mode 1. This opening makes it two, and the three closes
    // below take it from 2 to 1, to 0, and leave it at 0.
    auto again = Load(Record(StatementOpcode::WndOpen).Coord(1).Coord(2).U16(60006).U8(1));
    Run(*again);
    EXPECT_EQ(Open().size(), 2u) << "an open window opened again is drawn twice";
    auto close = Load(Record(StatementOpcode::WndClose).U16(60006));
    Run(*close);
    EXPECT_EQ(Open().size(), 1u);
    Run(*close);
    EXPECT_TRUE(Open().empty());
    Run(*close);
    EXPECT_TRUE(Open().empty()) << "closing a closed window does nothing";
    // An unknown window number is not an error to the caller: the statement still answers 1.
    EXPECT_EQ(Run(*Load(Record(StatementOpcode::WndOpen).Coord(1).Coord(2).U16(4321).U8(1))), 1);
    EXPECT_TRUE(Open().empty()) << "no such window";

    CRunScreen* second = Window(60007);
    ASSERT_TRUE(second);
    // The record carries the position 50, 60, yet the window's left edge stays 0, because the
    // print mode skips the placing.
    Run(*Load(Record(StatementOpcode::WndOpen).Coord(50).Coord(60).U16(60007).U8(kWndModePrint)));
    EXPECT_EQ(Open(), std::vector<CRunScreen*>{second});
    EXPECT_EQ(second->m_nPrint.load(), 1) << "mode 2 prints";
    EXPECT_EQ(second->m_nLeft, 0) << "and does not place it";
    EXPECT_EQ(Run(*Load(Record(StatementOpcode::WndHold, true).U8(1).Unbound())), 1) << "the Hold record does nothing";
    EXPECT_EQ(Open(), std::vector<CRunScreen*>{second});
}

TEST_F(RunWindowStatementTest, ACallOpensOnTheRiseOfItsTriggerAndClosesOnTheFall)
{
    Stepped();
    CRunScreen* called = Window(60007);
    ASSERT_TRUE(called);
    // The trigger is PSB7, read by the call's child.
    RunRecord read(records::DownloadCode::ReadPanel);
    // The 7 is the bit that SetBit writes in the loop below; the two must agree or the call never
    // sees its trigger move.
    read.U8(1).U8(0).U32(7).U32(records::kNoField).U16(1);
    RunRecord call(Op(StatementOpcode::Call), true, {read.Take()}, {}, window->Data().Form());
    // Both coordinates and the window number are constants, hence the Unbound() after each. The
    // last field is bound to the child record, whose value then overrides the constant 0.
    call.Coord(20).Unbound().Coord(30).Unbound().U16(60007).Unbound().U8(0).UnitRef(1);
    auto triggered = Load(call);
    // The bit rises in cycles 1 and 5 and falls in cycle 3. Cycle 2 keeps it high: a call that
    // acted on the level would add a second entry there and give 2.
    const int trigger[] = {0, 1, 1, 0, 0, 1};
    const size_t open[] = {0, 1, 1, 0, 0, 1};
    for (size_t cycle = 0; cycle < std::size(trigger); ++cycle) {
        window->Data().Psb().SetBit(7, trigger[cycle]);
        // One unit runs through all the cycles, because an edge exists only against the state that
        // the same unit saw in the run before.
        Run(*triggered);
        EXPECT_EQ(Open().size(), open[cycle]) << "cycle " << cycle;
    }
    EXPECT_EQ(called->m_nLeft, 20);
    EXPECT_EQ(called->m_nTop, 30);
    EXPECT_EQ(called->m_pOpener, triggered.get());

    // The list is emptied by hand, without a fall of the trigger, so the constant calls start from
    // no open window.
    Open().clear();
    auto pop = Load(Record(StatementOpcode::Call).Coord(5).Coord(6).U16(60007).U8(1));
    for (int cycle = 0; cycle < 4; ++cycle)
        Run(*pop);
    EXPECT_EQ(Open().size(), 1u) << "a constant Pop opens its window once";
    // The window that the constant Pop opened is still in the list, which makes a Hide that closed
    // it visible as 0.
    auto hide = Load(Record(StatementOpcode::Call).Coord(5).Coord(6).U16(60007).U8(0));
    Run(*hide);
    EXPECT_EQ(Open().size(), 1u) << "a constant Hide does nothing";
}

TEST_F(RunWindowStatementTest, ACharacterInputIsAnsweredThroughTheInputDialog)
{
    Stepped();
    // The fields are left, top, height, width and the longest text: 10, 20, 24, 100 and 6
    // characters.
    auto unit = Load(Record(StatementOpcode::CharacterInput).Coord(10).Coord(20).Coord(24).Coord(100).U8(6));
    auto& input = dynamic_cast<CRunActCharacterInput&>(*unit);
    platform::gui::Rect shown;
    drive::ModalScript script;
    script.ThenDialog([&](platform::gui::Dialog& d) {
        shown = d.GetRect();
        // Eight characters go into an input of six, so the text read back must be cut to "abcdef".
        drive::SetText(d, kInputEdit, "abcdefgh");
        d.PressOK();
    });
    CRunValue result;
    std::atomic<bool> done{false};
    // Execute does not return until the input is answered, and the dialog needs this thread to
    // process events. Run here directly, the statement would wait for itself.
    std::thread worker([&] {
        input.Execute(&window->Context(), nullptr, &result);
        done = true;
    });
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (!done && std::chrono::steady_clock::now() < end) {
        platform::gui::ProcessEvents();
        std::this_thread::sleep_for(1ms);
    }
    // After a timeout the run is stopped before the join, which would otherwise wait for an input
    // that nobody answers.
    if (!done)
        window->StopRun();
    worker.join();
    // The result is a plain value written by the worker; reading it after the join is what orders
    // the two threads.
    EXPECT_TRUE(result.GetBool());
    const platform::gui::Point at = window->Window().Position();
    const platform::gui::Rect lcd = window->Data().GetLcdRect();
    // The record's place is relative to the LCD. Left 10 plus width 100 gives 110, top 20 plus
    // height 24 gives 44, and the rectangle is then shifted by the window's position and the LCD's
    // offset in it.
    EXPECT_EQ(shown, (platform::gui::Rect{10, 20, 110, 44}.Offset(at.x + lcd.left, at.y + lcd.top)));
    CRunValue text;
    ASSERT_TRUE(input.GetProperty(5, &text));
    // The string is built from pointer and size, so the check does not depend on a terminator
    // after the text.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(text.GetData()), static_cast<size_t>(text.GetSize())),
              "abcdef");
    CRunValue length;
    input.GetProperty(8, &length);
    EXPECT_EQ(length.GetLong(), 6);
}

TEST_F(RunWindowStatementTest, AScreenChangeAndTheStopCancelAKeypadInput)
{
    CRunMainWnd& w = Stepped();
    w.DisplayCycle();
    auto first = Load(Record(StatementOpcode::InputDataText).U8(0).U8(4).U8(0));
    auto& keypad = dynamic_cast<CRunActInputdata&>(*first);
    // The screen change comes first because the stop ends the run. Using one unit for both rounds
    // also shows that a cancelled input can be started again.
    for (const bool byStop : {false, true}) {
        std::thread worker([&] { Run(keypad); });
        // The key may be sent only after the worker has registered its input; before that there is
        // nothing waiting for it.
        while (w.Context().keypadInput.load() != &keypad)
            std::this_thread::yield();
        // One digit is typed and not confirmed, so the input has content when it is cancelled and
        // must still not count as accepted.
        keypad.OnKey(&w.Context(), '5');
        if (byStop) {
            EXPECT_TRUE(w.StopRun());
        } else {
            w.Context().requestedScreen = 2;
            // The request alone changes nothing yet; the display cycle carries out the screen
            // change, and with it the cancel that lets the worker return.
            w.DisplayCycle();
        }
        worker.join();
        EXPECT_FALSE(keypad.IsAccepted()) << byStop;
        EXPECT_EQ(w.Context().keypadInput.load(), nullptr) << byStop;
    }
}

// A device read of the simulated PLC of port 2 (its register object 1).
Bytes DeviceRead(uint8_t code, uint32_t reg, bool fixed, uint16_t block = 0, uint16_t place = 0)
{
    PlcAddress address;
    address.IsOut = 1;
    address.ComNO = kComMain;
    address.StationNO = 1;
    address.ObjectType = 1;
    // The type is a single bit chosen by the access code: code 4 gives 1 << 3 = 8, code 3 gives 1
    // << 2 = 4.
    address.DataType = static_cast<uint8_t>(1 << (code - 1));
    address.SegValue = {reg};
    address.RegNumber = 1;
    platform::ByteWriter out;
    out.u8(fixed ? records::DownloadCode::ReadFixed : records::DownloadCode::ReadDevice);
    out.u8(0);
    out.u16(0);
    out.u8(0);
    records::WriteAddressBlock(out, address, false);
    // The block and the place exist in the fixed form alone. Written for an ordinary read, they
    // would be left over and fail the position check in Load.
    if (fixed) {
        out.u16(block);
        out.u16(place);
    }
    return out.take();
}

TEST_F(RunWindowStatementTest, ADeviceReadAnswersTheSimulatedValueInThePortsWordOrder)
{
    CRunMainWnd& w = Stepped();
    CRunPort* port = w.Data().FindPort(2);
    ASSERT_TRUE(port);
    CRunSimObject* object = port->FindSimObject(1);
    ASSERT_TRUE(object);
    CRunValue stored;
    // The two words differ, so that a swap can be seen in the value.
    stored.SetDWord(0x11112222);
    object->Write(kAccessDWord, 1, 10, 0, stored);
    // The port keeps the address of this flag while it runs, so the flag has to live until Wait()
    // has returned.
    std::atomic<int> stop{0};
    port->Start(&stop);
    auto read = Load(DeviceRead(4, 10, false));
    CRunValue v;
    EXPECT_EQ(read->Execute(&w.Context(), nullptr, &v), 1);
    EXPECT_EQ(v.GetDWord(), 0x11112222u);
    EXPECT_NE(dynamic_cast<CRunVarReadDevice&>(*read).m_pNode, nullptr) << "the node is kept";
    w.Data().Pfw().SetWord(36, 0x0002); // port 2 swaps the words of a dword
    EXPECT_EQ(read->Execute(&w.Context(), nullptr, &v), 1);
    EXPECT_EQ(v.GetDWord(), 0x22221111u);
    w.Data().Pfw().SetWord(26, 0x0002); // port 1's flag does not
    // Clearing port 2's word while port 1's is set proves that the read looks at its own port:
    // 0x11112222 comes back unswapped.
    w.Data().Pfw().SetWord(36, 0);
    read->Execute(&w.Context(), nullptr, &v);
    EXPECT_EQ(v.GetDWord(), 0x11112222u);

    // A fixed read in simulation, and one whose block the library could not place.
    for (const uint16_t block : {uint16_t{0}, uint16_t{0xFFFF}}) {
        auto fixed = Load(DeviceRead(3, 10, true, block, 0xFFFF));
        // Load does not attach a unit to a screen, so the test gives the fixed read the current
        // one.
        fixed->m_pScreen = w.Context().currentScreen.load();
        CRunValue f;
        // The value starts as 9, so an empty kind afterwards means that the read cleared it and
        // did not merely leave it alone.
        f.SetLong(9);
        EXPECT_EQ(fixed->Execute(&w.Context(), nullptr, &f), 1);
        EXPECT_EQ(f.GetKind(), kValueEmpty) << block;
    }
    // The flag must be set before Wait(), which waits for the port to finish; the node is checked
    // after that.
    stop = 1;
    port->Wait();
    EXPECT_EQ(dynamic_cast<CRunVarReadDevice&>(*read).m_pNode, nullptr) << "let go at the stop";
}

TEST_F(RunWindowStatementTest, ABuzzerOfKind0IsOneBeepAndAContinuousOneEndsAtStop)
{
    // The beeper has to run on its own thread here, so the window is built by hand with stepping
    // off and not through Stepped().
    services.stepped = false;
    fixture.WriteRunData();
    window = std::make_unique<CRunMainWnd>(services);
    ASSERT_TRUE(window->Start());
    // It returns the count reached, be it at the goal or after three seconds, so a failed check
    // prints how many beeps there were.
    const auto waitFor = [&](size_t beeps) {
        const auto end = std::chrono::steady_clock::now() + 3s;
        while (beeper.Count() < beeps && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(5ms);
        return beeper.Count();
    };
    ASSERT_EQ(waitFor(1), 1u) << "the click at start";
    std::this_thread::sleep_for(20ms); // the beeper is back at its event
    auto one = Load(Record(StatementOpcode::Beep, true).U8(kBeepOne).U8(1).Unbound());
    Run(*one);
    EXPECT_EQ(waitFor(2), 2u);
    // The pause gives a wrongly repeating buzzer the time to add a third beep.
    std::this_thread::sleep_for(150ms);
    EXPECT_EQ(beeper.Count(), 2u) << "one beep";
    EXPECT_EQ(beeper.beeps.back(), (std::pair<int, int>{kBeepHertz, kDefaultBeepMs}));
    auto silent = Load(Record(StatementOpcode::Beep, true).U8(kBeepContinue).U8(0).Unbound());
    Run(*silent);
    std::this_thread::sleep_for(150ms);
    EXPECT_EQ(beeper.Count(), 2u) << "\"Open\" is silent";
    auto continuous = Load(Record(StatementOpcode::Beep, true).U8(kBeepContinue).U8(1).Unbound());
    Run(*continuous);
    // Three beeps beyond the two so far are asked for, and more are accepted, because the buzzer
    // goes on between two polls.
    EXPECT_GE(waitFor(5), 5u) << "a run of beeps";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(window->StopRun());
    // The buzzer is still sounding when the stop is asked for, so the bound also covers the end of
    // a beep in progress.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1000ms);
}

} // namespace
