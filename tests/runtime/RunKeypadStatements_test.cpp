// The key input and the numeric keypad input at run time: their records
// worked out by hand, unlinked and with every operand bound, consumed to
// the last byte; the number an entry stands for in every format; a refused
// entry that clicks and starts again, a cancelled one that answers FALSE;
// the key code handed to the waiting input, or dropped when none waits.
#include <gtest/gtest.h>

#include <bit>
#include <thread>

#include "RunRecordBuilder.h"
#include "RunStatementFixture.h"
#include "common/records/AddressBlock.h"
#include "common/records/PanelMemory.h"
#include "common/records/RecordCodes.h"
#include "runtime/RunActInput.h"

namespace {

using records::OpcodeByte;
using records::StatementOpcode;

// The access byte PanelRead puts first: this one goes with the PSW word reads below, the next with
// the PSB bit reads.
constexpr uint8_t kWordAccess = 3;
constexpr uint8_t kBitAccess = 1;

// A read of panel memory: access kind, area, A (no B), count 1.
Bytes PanelRead(uint8_t access, uint8_t area, uint32_t a)
{
    return RunRecord(records::DownloadCode::ReadPanel).U8(access).U8(area).U32(a).U32(records::kNoField).U16(1);
}

// The numeric input: content byte, format, field width, decimals, result flag.
Bytes NumberInput(uint8_t format, uint8_t width, uint8_t decimals)
{
    return RunRecord(OpcodeByte(StatementOpcode::InputDataNumber)).U8(0).U8(format).U8(width).U8(decimals).U8(1);
}

// The same with its acceptance bound to the PSB bit `bit` (the first child).
Bytes NumberInputAcceptedBy(uint32_t bit)
{
    // Linked, so an operand follows the content byte, width, decimals and result flag, but none
    // follows the format. Only the flag's operand is bound, and its reference 1 names the
    // PanelRead child.
    return RunRecord(OpcodeByte(StatementOpcode::InputDataNumber), true, {PanelRead(kBitAccess, kObjectPSB, bit)})
        .U8(0).Unbound().U8(0).U8(8).Unbound().U8(0).Unbound().U8(1).UnitRef(1);
}

// Plays both sides of an entry: Execute runs on the worker while the test thread sends the keys. A
// test calls Start, then sends keys, then Finish, and only after that reads ran and result, which
// the worker writes without a lock.
class RunKeypadStatementTest : public RunStatementFixture {
protected:
    RunKeypadStatementTest() : RunStatementFixture(256, 256, 64) {}

    // Runs the input on a thread of its own, as a worker does, until it waits for keys.
    void Start(CRunActInputdata& input)
    {
        // Reset for each run, because the table test calls Start once per case and an answer left
        // from the case before would otherwise pass for a new one.
        ran = -1;
        result.Empty();
        // The lambda holds references, so the input must outlive the run. An earlier worker must
        // already be joined, since assigning over a joinable std::thread terminates the program.
        worker = std::thread([&] { ran = input.Execute(&ctx, nullptr, &result); });
        WaitUntilWaiting(input);
    }
    void WaitUntilWaiting(CRunActInputdata& input)
    {
        // Ends only when the context names this very input; null or another input keeps the thread
        // yielding.
        while (ctx.keypadInput.load() != &input)
            std::this_thread::yield();
    }
    void Type(CRunActInputdata& input, const std::string& text)
    {
        // Through unsigned char, a byte above 127 reaches OnKey as a positive code even where char
        // is signed.
        for (char c : text)
            input.OnKey(&ctx, static_cast<unsigned char>(c));
    }
    void Finish()
    {
        // The join makes the worker's writes to ran and result visible here, and it must come
        // before the fixture is destroyed with the thread still joinable.
        worker.join();
    }
    std::string Field(CRunUnit& unit)
    {
        CRunValue v;
        // ASSERT_TRUE can't be used here, as it returns without a value and this function returns
        // a string.
        EXPECT_TRUE(unit.GetProperty(4, &v));
        return std::string(reinterpret_cast<const char*>(v.GetData()), static_cast<size_t>(v.GetSize()));
    }

    std::thread worker;
    CRunValue result;
    int ran = -1;
};

TEST_F(RunKeypadStatementTest, TheRecordsAreConsumedToTheirLastByte)
{
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // The linked numeric record mixes unit, port and unbound operands, so the byte count covers
    // operands of different forms.
    const Case cases[] = {
        {"key input", RunRecord(OpcodeByte(StatementOpcode::Input)).U8(0x41)},
        {"key input linked", RunRecord(OpcodeByte(StatementOpcode::Input), true).U8(0x41).UnitRef(0)},
        {"numeric input", NumberInput(0, 8, 2)},
        {"numeric input linked", RunRecord(OpcodeByte(StatementOpcode::InputDataNumber), true)
                                     .U8(0).UnitRef(0).U8(1).U8(8).PortRef(0, 0).U8(2).Unbound().U8(1).UnitRef(0)},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CRunUnit> unit = Load(c.bytes);
        EXPECT_EQ(consumed, c.bytes.size()) << c.name;
    }
    // Format 3, width 6 and one decimal all differ, so fields read in the wrong order would show.
    // Attribute 0 answers the width and attribute 1 the decimals.
    auto input = Load(NumberInput(3, 6, 1));
    auto& number = dynamic_cast<CRunActInputdataNumber&>(*input);
    EXPECT_EQ(number.m_byFormat, 3);
    for (const auto& [attribute, value] : {std::pair{0, 6}, std::pair{1, 1}}) {
        CRunValue v;
        ASSERT_TRUE(number.GetProperty(attribute, &v));
        EXPECT_EQ(v.GetLong(), value) << attribute;
    }
    // The pointer form of dynamic_cast gives null for another class, so a wrong class fails the
    // expectation instead of throwing.
    EXPECT_TRUE(dynamic_cast<CRunActInput*>(Load(RunRecord(OpcodeByte(StatementOpcode::Input)).U8(13)).get()));
}

TEST_F(RunKeypadStatementTest, AnEntryStandsForTheNumberOfItsFormatWidthAndDecimals)
{
    struct Case {
        const char* name;
        std::string typed;
        uint8_t format, width, decimals;
        int kind;
        // One 32-bit image serves the long, the DWord and the float alike: -25 is held as
        // 4294967271, a float as its own bit pattern.
        uint32_t bits;
        std::string field;
    };
    const auto single = [](float f) { return std::bit_cast<uint32_t>(f); };
    // With two decimals 12.3 becomes 1230, and with one 7 becomes 70; digits past the decimals are
    // cut, so 3.14159 gives 314. The field is right-aligned: seven characters in a width of 8 get
    // one leading space. Cutting the field leaves the number alone, as 123456 shows 1234 in a
    // width of 4.
    const Case cases[] = {
        {"decimal, cut after two decimals", "3.14159", 0, 8, 2, kValueLong, 314, " 3.14159"},
        {"float: the single, not scaled", "3.14159", 2, 8, 2, kValueFloat, single(3.14159f), " 3.14159"},
        {"hexadecimal", "ff", 1, 4, 0, kValueLong, 255, "  ff"},
        {"zeros added to two decimals", "12.3", 0, 8, 2, kValueLong, 1230, "    12.3"},
        {"a point and a zero added", "7", 0, 8, 1, kValueLong, 70, "       7"},
        {"unsigned beyond a long", "4000000000", 3, 10, 0, kValueDWord, 4000000000u, "4000000000"},
        {"a negative decimal", "-2.5", 0, 8, 1, kValueLong, static_cast<uint32_t>(-25), "    -2.5"},
        {"no field width: not scaled, the leading digits", "12.3", 0, 0, 2, kValueLong, 12, ""},
        {"a text with no digits", "+", 0, 4, 0, kValueLong, 0, "   +"},
        {"a text longer than the field: its first bytes", "123456", 0, 4, 0, kValueLong, 123456, "1234"},
    };
    for (const Case& c : cases) {
        auto unit = Load(NumberInput(c.format, c.width, c.decimals));
        auto& input = dynamic_cast<CRunActInputdataNumber&>(*unit);
        Start(input);
        Type(input, c.typed);
        input.OnKey(&ctx, kKeyEnter);
        Finish();
        EXPECT_EQ(ran, 1) << c.name;
        EXPECT_EQ(result.GetKind(), kValueBool) << c.name;
        EXPECT_TRUE(result.GetBool()) << c.name;
        CRunValue number;
        // The number is read from attribute 3, apart from the result, which only says whether the
        // entry was accepted. An ASSERT leaves the test at once, so it stands after Finish, when
        // no worker is running.
        ASSERT_TRUE(input.GetProperty(3, &number)) << c.name;
        EXPECT_EQ(number.GetKind(), c.kind) << c.name;
        const uint32_t bits =
            number.GetKind() == kValueFloat ? std::bit_cast<uint32_t>(number.GetFloat()) : number.GetDWord();
        EXPECT_EQ(bits, c.bits) << c.name;
        EXPECT_EQ(Field(input), c.field) << c.name;
    }
}

TEST_F(RunKeypadStatementTest, AnEmptyEntryIsZeroAndShowsAZeroAtTheEndOfItsField)
{
    auto unit = Load(NumberInput(0, 5, 1));
    auto& input = dynamic_cast<CRunActInputdataNumber&>(*unit);
    Start(input);
    input.OnKey(&ctx, '4');
    // Clear takes back the 4, so Enter meets an empty text; the field still shows a 0, padded to
    // its width of 5.
    input.OnKey(&ctx, kKeyClear);
    input.OnKey(&ctx, kKeyEnter);
    Finish();
    CRunValue number;
    ASSERT_TRUE(input.GetProperty(3, &number));
    EXPECT_EQ(number.GetKind(), kValueLong);
    EXPECT_EQ(number.GetLong(), 0);
    EXPECT_EQ(Field(input), "    0");
    CRunValue other;
    // Attribute 6 is one this class does not answer.
    EXPECT_FALSE(input.GetProperty(6, &other));
}

TEST_F(RunKeypadStatementTest, ARefusedEntryClicksAndStartsAgainUntilItIsAccepted)
{
    auto unit = Load(NumberInputAcceptedBy(5));
    auto& input = dynamic_cast<CRunActInputdataNumber&>(*unit);
    // A click signalled earlier would satisfy the wait below before the entry is refused.
    ctx.beepEvent.Reset();
    Start(input);
    Type(input, "12");
    input.OnKey(&ctx, kKeyEnter);
    // Refused: a click, and the input waits again with the next key first.
    EXPECT_TRUE(ctx.beepEvent.WaitFor(std::chrono::seconds(5)));
    WaitUntilWaiting(input);
    EXPECT_TRUE(input.IsEditing());
    // Set only after the refusal; set any sooner, the bit would let 12 be accepted.
    data.Psb().SetBit(5, 1);
    Type(input, "34");
    input.OnKey(&ctx, kKeyEnter);
    Finish();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(result.GetBool());
    EXPECT_FALSE(input.IsEditing());
    EXPECT_FALSE(ctx.beepEvent.IsSet()) << "one click, for the refused entry only";
    CRunValue number;
    ASSERT_TRUE(input.GetProperty(3, &number));
    // 34 and not 1234: the refused digits are gone when the entry starts again.
    EXPECT_EQ(number.GetLong(), 34);
}

TEST_F(RunKeypadStatementTest, EscCancelsTheEntryWithFalseAndNoAcceptanceIsAsked)
{
    // PSB bit 5 is left unset, so asking for acceptance would refuse the entry, click and wait
    // again; the run ending without a click shows it was not asked.
    auto unit = Load(NumberInputAcceptedBy(5));
    auto& input = dynamic_cast<CRunActInputdataNumber&>(*unit);
    ctx.beepEvent.Reset();
    Start(input);
    Type(input, "9");
    input.OnKey(&ctx, kKeyEscape);
    Finish();
    // A cancelled entry still returns 1 from Execute; only the result tells it from an accepted
    // one.
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(result.GetKind(), kValueBool);
    EXPECT_FALSE(result.GetBool());
    EXPECT_FALSE(input.IsEditing());
    EXPECT_FALSE(ctx.beepEvent.IsSet());
    // With the run over, the context no longer points at the input.
    EXPECT_EQ(ctx.keypadInput.load(), nullptr);
}

TEST_F(RunKeypadStatementTest, TheKeyInputHandsItsCodeToTheWaitingInputOrDropsIt)
{
    // No input waits: nothing happens, the list goes on, the result is emptied.
    auto constant = Load(RunRecord(OpcodeByte(StatementOpcode::Input)).U8('7'));
    CRunValue v;
    // A long beforehand, so that the emptying can be seen.
    v.SetLong(3);
    EXPECT_EQ(constant->Execute(&ctx, nullptr, &v), 1);
    EXPECT_EQ(v.GetKind(), kValueEmpty);

    // A code from its operand (PSW 9) and the constant one, then Enter.
    data.Psw().SetWord(9, '5');
    // The constant 0 differs from the 5 in PSW 9, so the text shows which of the two was used.
    auto linked = Load(RunRecord(OpcodeByte(StatementOpcode::Input), true, {PanelRead(kWordAccess, kObjectPSW, 9)})
                           .U8('0').UnitRef(1));
    auto enter = Load(RunRecord(OpcodeByte(StatementOpcode::Input)).U8(kKeyEnter));
    auto unit = Load(NumberInput(0, 4, 0));
    auto& input = dynamic_cast<CRunActInputdataNumber&>(*unit);
    Start(input);
    EXPECT_EQ(linked->Execute(&ctx, nullptr, nullptr), 1);
    EXPECT_EQ(constant->Execute(&ctx, nullptr, nullptr), 1);
    EXPECT_EQ(enter->Execute(&ctx, nullptr, nullptr), 1);
    Finish();
    EXPECT_TRUE(result.GetBool());
    // The 5 came from the operand and the 7 from the constant; Enter ended the entry and added
    // nothing.
    EXPECT_EQ(input.Text(), "57");
}

} // namespace
