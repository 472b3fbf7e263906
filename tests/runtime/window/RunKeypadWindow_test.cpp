// A keypad made of touch keys whose press actions are key-input statements,
// pressed through the stepped main window's injected mouse, feeding a
// numeric input that waits on a worker: a refused entry clicks and starts
// again, an accepted one gives its number, Esc cancels with FALSE; an
// enter key pressed on its released look ends the entry with its code.
#include <gtest/gtest.h>

#include "RunTouchKeyWindowTest.h"
#include "runtime/RunActInput.h"
#include "runtime/RunEnterKey.h"

namespace {

using namespace main_wnd_test;
using records::OpcodeByte;
using records::StatementOpcode;

constexpr uint32_t kResultWord = 150; // where the start key's write puts the input's answer
constexpr uint32_t kAcceptBit = 5;   // the acceptance of the entry
constexpr int kKeyTop = 100;

class RunKeypadWindowTest : public RunTouchKeyWindowTest {
protected:
    // The keypad: one key per code, in a row from x = 10, 50 apart.
    void AddKeypad()
    {
        for (size_t i = 0; i < std::size(kCodes); ++i)
            AddKey(RunRecord(OpcodeByte(StatementOpcode::Input), false, {}, {}, window->Data().Form())
                       .U8(static_cast<uint8_t>(kCodes[i])),
                   KeyX(i), kKeyTop);
    }
    static int KeyX(size_t index) { return 10 + 50 * static_cast<int>(index); }
    void Press(int code)
    {
        const size_t i = static_cast<size_t>(std::find(std::begin(kCodes), std::end(kCodes), code) - kCodes);
        ASSERT_LT(i, std::size(kCodes)) << code;
        Tap({KeyX(i) + 5, kKeyTop + 5}, {startSlot});
    }
    void Type(const std::string& text)
    {
        for (char c : text)
            Press(c);
    }

    // The start key, at the top left: its press writes the answer of the
    // numeric input (decimal, width 4, one decimal, accepted by PSB5) to PSW150.
    CRunActInputdataNumber& AddStartKey()
    {
        const records::RecordForm form = window->Data().Form();
        const Bytes accept = RunRecord(records::DownloadCode::ReadPanel, false, {}, {}, form)
                                 .U8(1).U8(kObjectPSB).U32(kAcceptBit).U32(records::kNoField).U16(1);
        // Units of the key in load order: the key 0, its looks 1 and 2, its
        // release action 3, the write 4, the input 5, the acceptance's read 6.
        const Bytes input = RunRecord(OpcodeByte(StatementOpcode::InputDataNumber), true, {accept}, {}, form)
                                .U8(0).Unbound().U8(0).U8(4).Unbound().U8(1).Unbound().U8(1).UnitRef(6);
        RunRecord write(records::DownloadCode::WritePanel, true, {input}, {}, form);
        write.U8(kWordAccess).U8(kObjectPSW).U32(kResultWord).Unbound().U32(records::kNoField).Unbound().U16(1);
        CRunKey& key = AddKey(write.U16(2).UnitRef(5).U8(0).U8(0));
        return dynamic_cast<CRunActInputdataNumber&>(*key.m_children[CRunKey::kPressAction]->m_children[0]);
    }
    // Presses the start key and runs its press action on a worker of its
    // own, where the input waits.
    void StartEntry(CRunActInputdataNumber& input)
    {
        drive::SendMouseTo(window->Window(), MouseAction::Down, AtLcd(15, 25));
        for (WorkerSlot& slot : window->Context().workers)
            if (Queued(slot))
                startSlot = &slot;
        ASSERT_TRUE(startSlot);
        entry = std::thread([this, slot = startSlot] { window->RunWorker(*slot); });
        drive::SendMouseTo(window->Window(), MouseAction::Up, AtLcd(15, 25));
        RunWorkers({startSlot});
        WaitForInput(input);
    }
    void WaitForInput(CRunActInputdataNumber& input)
    {
        while (window->Context().keypadInput.load() != &input)
            std::this_thread::yield();
    }
    void EndEntry()
    {
        entry.join();
        startSlot = nullptr;
    }
    long Number(CRunActInputdataNumber& input)
    {
        CRunValue v;
        EXPECT_TRUE(input.GetProperty(3, &v));
        return v.GetLong();
    }

    static constexpr int kCodes[] = {'1', '2', '3', '.', '5', kKeyEnter, kKeyEscape};
    WorkerSlot* startSlot = nullptr;
    std::thread entry;
};

TEST_F(RunKeypadWindowTest, KeysEnterANumberARefusedEntryStartsAgainAndEscCancels)
{
    CRunMainWnd& w = Stepped();
    CRunActInputdataNumber& input = AddStartKey();
    AddKeypad();
    w.DisplayCycle();
    Psw().SetWord(kResultWord, 0xFFFF);

    StartEntry(input);
    Type("12");
    EXPECT_EQ(input.Text(), "12");
    drive::SendMouseTo(w.Window(), MouseAction::Down, AtLcd(KeyX(5) + 5, kKeyTop + 5));
    w.Context().beepEvent.Reset(); // the key's own click
    RunWorkers({startSlot});
    WaitForInput(input);
    EXPECT_TRUE(w.Context().beepEvent.IsSet()) << "the refused entry clicks";
    EXPECT_EQ(Word(kResultWord), 0xFFFF) << "and the entry goes on";
    drive::SendMouseTo(w.Window(), MouseAction::Up, AtLcd(KeyX(5) + 5, kKeyTop + 5));
    RunWorkers({startSlot});

    Psb().SetBit(kAcceptBit, 1);
    Type("3.5");
    Press(kKeyEnter);
    EndEntry();
    EXPECT_EQ(Word(kResultWord), 1) << "TRUE: accepted";
    EXPECT_EQ(Number(input), 35) << "3.5 with one decimal";
    EXPECT_FALSE(input.IsEditing());

    StartEntry(input);
    Type("1");
    Press(kKeyEscape);
    EndEntry();
    EXPECT_EQ(Word(kResultWord), 0) << "FALSE: cancelled";
    EXPECT_EQ(w.Context().keypadInput.load(), nullptr);
}

TEST_F(RunKeypadWindowTest, AnEnterKeyPressedOnItsReleasedLookPassesItsCodeToTheWaitingInput)
{
    CRunMainWnd& w = Stepped();
    CRunActInputdataNumber& input = AddStartKey();
    AddKeypad();
    const records::RecordForm form = w.Data().Form();
    // Its released look a frame at (10, 200), 30 high and 40 wide; its key code Enter.
    const Bytes look = RunRecord(records::DownloadCode::Frame, false, {}, {}, form)
                           .Coord(10).Coord(200).Coord(30).Coord(40).Color(0).U8(0).Color(0);
    auto& enter = dynamic_cast<CRunEnterKey&>(
        AddPart(RunRecord(records::DownloadCode::EnterKey, false, {look, WriteWord(151, 1), WriteWord(152, 1),
                                                                   WriteWord(153, 1)}, {}, form)
                    .Coord(300).Coord(300).U8(kKeyEnter)));
    w.DisplayCycle();
    Psb().SetBit(kAcceptBit, 1);

    StartEntry(input);
    Type("12");
    drive::SendMouseTo(w.Window(), MouseAction::Down, AtLcd(20, 210));
    EXPECT_EQ(w.Context().pressedUnit.load(), &enter);
    EndEntry();
    drive::SendMouseTo(w.Window(), MouseAction::Up, AtLcd(20, 210));
    EXPECT_EQ(w.Context().pressedUnit.load(), nullptr);
    EXPECT_EQ(Word(kResultWord), 1) << "accepted by the enter key";
    EXPECT_EQ(Number(input), 120) << "12 with one decimal";
    for (uint32_t word = 151; word < 154; ++word)
        EXPECT_EQ(Word(word), 0) << "the enter key's other members do not run";
    EXPECT_TRUE(w.BeepStep()) << "the key's click";
}

} // namespace
