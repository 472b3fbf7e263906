// The data queue statements at run time: their records worked out by hand,
// unlinked and with every operand bound, consumed to the last byte; the
// ring's steps over record executions, picks back from the head, a search
// from the head to the tail, and the locate window through a table of
// commands and head moves, always between tail and head.
#include <gtest/gtest.h>

#include "RunRecordBuilder.h"
#include "RunStatementFixture.h"
#include "common/records/AddressBlock.h"
#include "common/records/PanelMemory.h"
#include "common/records/RecordCodes.h"
#include "common/records/RecordError.h"
#include "runtime/RunActQueue.h"

namespace {

using records::OpcodeByte;
using records::StatementOpcode;

constexpr uint8_t kWordAccess = 3;
constexpr uint8_t kDWordAccess = 4;

// A read of PSW word `word`; and one whose word index is port `port` of unit 0.
Bytes PswRead(uint32_t word, uint8_t access = kWordAccess)
{
    return RunRecord(records::DownloadCode::ReadPanel).U8(access).U8(kObjectPSW).U32(word)
        .U32(records::kNoField).U16(1);
}
// The constant 0 in the address field is replaced at run time by an attribute of unit 0, the
// record that holds this read as a child. Inside a pick, port 3 is the pick's current head, so the
// word read moves with it.
Bytes PswAtPort(uint8_t port)
{
    return RunRecord(records::DownloadCode::ReadPanel, true).U8(kWordAccess).U8(kObjectPSW).U32(0).PortRef(0, port)
        .U32(records::kNoField).Unbound().U16(1);
}

RunRecord Queue(StatementOpcode op, bool linked, const std::vector<Bytes>& children = {})
{
    return RunRecord(OpcodeByte(op), linked, children);
}

// N, L (one byte), base, head and tail; linked, head and tail read PSW0 and
// PSW1 (children 1 and 2).
RunRecord& Ring(RunRecord& r, uint32_t n, uint8_t length, uint32_t base, bool linked)
{
    r.U32(n).U8(length).U32(base).U32(0);
    // In a linked record a reference follows its own value field directly, so head and tail each
    // write a value and then a reference. The caller must list the children in the order head,
    // tail, since the references name units 1 and 2.
    if (linked)
        r.UnitRef(1);
    r.U32(0);
    if (linked)
        r.UnitRef(2);
    return r;
}

// A pick of `m` elements of `code` from a ring of N = 10 two-byte records
// at base 100 whose head and tail are PSW0 and PSW1, its source the PSW word
// at its head (child 3), its condition the constant `ready`.
Bytes Pick(uint16_t m, uint8_t code, uint8_t ready = 1, uint16_t size = 0)
{
    RunRecord r = Queue(StatementOpcode::QueuePick, true, {PswRead(0), PswRead(1), PswAtPort(3)});
    r.U32(10).U16(m).U16(0).U8(code);
    // Code 5, the string, is followed by a two-byte element size. The other codes have no such
    // field, and writing one would shift everything after it.
    if (code == 5)
        r.U16(size);
    r.U8(0).UnitRef(3).U8(2).U32(100).U32(0).UnitRef(1).U32(0).UnitRef(2);
    return r.U8(ready).Unbound();
}

class RunQueueStatementTest : public RunStatementFixture {
protected:
    RunQueueStatementTest() : RunStatementFixture(64, 256, 64) {}
    long Attribute(CRunUnit& unit, int attribute)
    {
        CRunValue v;
        EXPECT_TRUE(unit.GetProperty(attribute, &v)) << attribute;
        return v.GetLong();
    }
    // Moves the ring without a record statement: the linked records read their ends from these two
    // words at execution. The ring of the pick tests starts at word 100, clear of both.
    void SetEnds(int head, int tail)
    {
        data.Psw().SetWord(0, static_cast<WORD>(head));
        data.Psw().SetWord(1, static_cast<WORD>(tail));
    }
    // Runs the pick and copies its answer. A pick that takes nothing must still answer 1 with a
    // value of kind buffer; null data is turned into an empty Bytes.
    Bytes Picked(CRunUnit& pick)
    {
        CRunValue v;
        EXPECT_EQ(pick.Execute(&ctx, nullptr, &v), 1);
        EXPECT_EQ(v.GetKind(), kValueBuffer);
        return v.GetData() ? Bytes(v.GetData(), v.GetData() + v.GetSize()) : Bytes{};
    }
};

TEST_F(RunQueueStatementTest, TheRecordsAreConsumedToTheirLastByteWithTheirPositionsAtBasePlus4)
{
    struct Case {
        const char* name;
        Bytes bytes;
    };
    RunRecord record = Queue(StatementOpcode::QueueRecord, false);
    RunRecord recordLinked = Queue(StatementOpcode::QueueRecord, true, {PswRead(0), PswRead(1)});
    RunRecord locate = Queue(StatementOpcode::QueueLocate, false);
    RunRecord locateLinked = Queue(StatementOpcode::QueueLocate, true, {PswRead(0), PswRead(1)});
    RunRecord pick = Queue(StatementOpcode::QueuePick, false);
    RunRecord search = Queue(StatementOpcode::QueueSearch, false);
    RunRecord searchLinked = Queue(StatementOpcode::QueueSearch, true, {PswRead(0), PswRead(1)});
    const Case cases[] = {
        {"record", Ring(record, 3, 2, 100, false)},
        {"record linked", Ring(recordLinked, 3, 2, 100, true)},
        {"locate", Ring(locate, 3, 2, 100, false).U32(5)},
        {"locate linked", Ring(locateLinked, 3, 2, 100, true).U32(5)},
        {"pick", pick.U32(3).U16(2).U16(0).U8(3).U8(0).U8(2).U32(100).U32(7).U32(7).U8(1)},
        {"pick linked, a string element", Pick(2, 5, 1, 6)},
        {"search", search.U32(3).U32(2).U32(100).U32(7).U32(7).U32(0).U32(0).U8(1).U8(0)},
        {"search linked", searchLinked.U32(3).U32(2).U32(100).U32(7).UnitRef(1).U32(7).UnitRef(2).U32(0).U32(0)
                              .U8(0).U8(0).Unbound()},
        {"location command", Queue(StatementOpcode::DatalocationInput, false).U32(4)},
        {"location command linked", Queue(StatementOpcode::DatalocationInput, true).U32(4).UnitRef(0)},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CRunUnit> unit = Load(c.bytes);
        EXPECT_EQ(consumed, c.bytes.size()) << c.name;
        // Units of another class are passed over. The constants written for head and tail, 0 or 7,
        // do not show after the load: with base 100 both stand at 104.
        if (auto* queue = dynamic_cast<CRunActQueueRecord*>(unit.get())) {
            EXPECT_EQ(Attribute(*queue, 3), 104) << c.name << ": the head";
            EXPECT_EQ(Attribute(*queue, 4), 104) << c.name << ": the tail";
        }
    }
    auto searchUnit = Load(Queue(StatementOpcode::QueueSearch, false).U32(3).U32(2).U32(100).U32(0).U32(0)
                               .U32(0).U32(0).U8(1).U8(0));
    EXPECT_EQ(Attribute(*searchUnit, 5), 104);
    // Three records of 2 words stand at 104, 106 and 108. Direction 1 goes back, so one step from
    // 104 wraps to 108.
    EXPECT_EQ(Attribute(*searchUnit, 6), 108) << "the next position one step on in its direction, round the ring";
}

TEST_F(RunQueueStatementTest, RecordingDropsTheOldestRecordWhenTheRingIsFull)
{
    RunRecord r = Queue(StatementOpcode::QueueRecord, false);
    auto queue = Load(Ring(r, 3, 2, 100, false));
    // The positions are 104, 106 and 108. The third record brings the head round to 104, where the
    // tail stands, so the tail moves on to 106. Head equal to tail means empty, so a ring of three
    // positions holds two records at most.
    const std::pair<long, long> expected[] = {{106, 104}, {108, 104}, {104, 106}, {106, 108}};
    for (const auto& [head, tail] : expected) {
        EXPECT_EQ(queue->Execute(&ctx, nullptr, nullptr), 1);
        EXPECT_EQ(Attribute(*queue, 3), head);
        EXPECT_EQ(Attribute(*queue, 4), tail);
    }
}

TEST_F(RunQueueStatementTest, APickTakesTheNewestElementsBackFromTheHeadTheLastPickedFirst)
{
    // Word w holds w in its low byte and w + 1 in its high byte, so the picked bytes name their
    // position: 6C 6D is word 108, 6E 6F is word 110.
    for (WORD w = 100; w < 130; ++w)
        data.Psw().SetWord(w, static_cast<WORD>(w * 0x0101 + 0x0100)); // 108: 0x6D6C
    SetEnds(110, 104); // three records: 106, 108, 110
    auto pick = Load(Pick(2, 3));
    EXPECT_EQ(Picked(*pick), (Bytes{0x6C, 0x6D, 0x6E, 0x6F})) << "108, then 110";
    EXPECT_EQ(Attribute(*pick, 3), 106) << "two records back";
    EXPECT_EQ(Attribute(*pick, 6), 2);
    EXPECT_EQ(Attribute(*pick, 5), 2);

    struct Case {
        const char* name;
        uint8_t code;
        uint16_t size;
        Bytes bytes;
    };
    // The same two words in other element sizes: one byte keeps the low byte, while four bytes or
    // a string of three are filled up with zeros.
    const Case cases[] = {
        {"Bool: one byte each", 1, 0, {0x6C, 0x6E}},
        {"Byte", 2, 0, {0x6C, 0x6E}},
        {"DWord: the word and zeros", 4, 0, {0x6C, 0x6D, 0, 0, 0x6E, 0x6F, 0, 0}},
        {"String of three bytes", 5, 3, {0x6C, 0x6D, 0, 0x6E, 0x6F, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Picked(*Load(Pick(2, c.code, 1, c.size))), c.bytes) << c.name;

    SetEnds(110, 110);
    EXPECT_TRUE(Picked(*Load(Pick(2, 3))).empty()) << "an empty ring";
    SetEnds(110, 104);
    auto refused = Load(Pick(2, 3, 0));
    EXPECT_TRUE(Picked(*refused).empty()) << "the condition holds nowhere";
    EXPECT_EQ(Attribute(*refused, 3), 104) << "the head went back every round, down to the tail";
    EXPECT_EQ(Attribute(*refused, 8), 0);
}

TEST_F(RunQueueStatementTest, AnElementCodeOutsideOneToFiveFailsTheLoad)
{
    for (uint8_t code : {0, 6})
        EXPECT_THROW(Load(Pick(1, code)), records::RecordFormatError) << int{code};
}

TEST_F(RunQueueStatementTest, ASearchWalksFromTheHeadToTheTailOneRecordPerExecution)
{
    const auto search = [&](uint8_t direction) {
        return Load(Queue(StatementOpcode::QueueSearch, true, {PswRead(0), PswRead(1)})
                        .U32(10).U32(2).U32(100).U32(0).UnitRef(1).U32(0).UnitRef(2).U32(0).U32(0)
                        .U8(direction).U8(1).Unbound());
    };
    SetEnds(104, 104);
    auto empty = search(1);
    CRunValue v;
    EXPECT_EQ(empty->Execute(&ctx, nullptr, &v), 1);
    EXPECT_EQ(v.GetKind(), kValueBool);
    EXPECT_TRUE(v.GetBool()) << "an empty ring at once";

    SetEnds(110, 104);
    auto back = search(1);
    // From 110 back to 104 in steps of 2. Done comes on the execution that reaches the tail, which
    // holds no record of its own, and the next execution starts over at the head.
    const std::pair<long, bool> walk[] = {{110, false}, {108, false}, {106, false}, {104, true}, {110, false}};
    for (const auto& [current, done] : walk) {
        EXPECT_EQ(back->Execute(&ctx, nullptr, &v), 1);
        EXPECT_EQ(Attribute(*back, 5), current);
        EXPECT_EQ(v.GetBool(), done) << current;
    }
    EXPECT_EQ(Attribute(*back, 7), 1) << "the flag";

    // Ten records of 2 words have positions 104 to 122; 1000 is none of them, and the statement
    // answers 0 in place of 1.
    SetEnds(1000, 104); // a head far off the ring
    EXPECT_EQ(search(1)->Execute(&ctx, nullptr, &v), 0) << "the list stops";
}

TEST_F(RunQueueStatementTest, TheLocationCommandIsTakenOnceAndMovesTheWindowAsTheTableSays)
{
    // A ring of N = 10 one-word records at base 0 (positions 4 to 13), a
    // page of P = 3, its ends PSW0 and PSW1.
    const auto record = [] {
        RunRecord r = Queue(StatementOpcode::QueueLocate, true, {PswRead(0), PswRead(1)});
        return Bytes(Ring(r, 10, 1, 0, true).U32(3));
    };
    auto locate = Load(record());
    // The command travels from PSW through ctx.locationCommand: this statement stores it there,
    // and the next execution of the locate statement uses it and sets it back to 0.
    auto command =
        Load(Queue(StatementOpcode::DatalocationInput, true, {PswRead(2, kDWordAccess)}).U32(0).UnitRef(1));
    // A command of 0 means that none is given in that step. The window runs from start, which is
    // left out, to end, which is included: 4 to 7 holds the records at 5, 6 and 7. The index
    // counts the cursor among them from 0.
    struct Step {
        const char* name;
        int head, tail;
        uint32_t command;
        long start, end, index;
        bool atHead, atTail;
    };
    // Commands 1 and 2 move a page toward the tail and the head, 3 and 4 move the cursor the same
    // ways, and kToIndex + i puts it on index i. kToIndex + 1 is 0x80000000, too large for a
    // signed 32-bit int, so the checks compare as uint32_t.
    constexpr uint32_t kToIndex = 0x7FFFFFFF;
    // The steps run on one unit, each from the window the last one left, so their order matters. A
    // page toward the head from 5 to 8 would end at 11, but with the head at 9 it stops at 6 to 9.
    // With head 6 and tail 8 the oldest record is at 9; the window from 7 would begin with the
    // dropped record 8, so it jumps to the head, and three back from 6 is 13.
    const Step steps[] = {
        {"placed at the tail", 9, 4, 0, 4, 7, 0, false, true},
        {"cursor toward the head", 9, 4, 4, 4, 7, 1, false, true},
        {"to the last index", 9, 4, 4, 4, 7, 2, false, true},
        {"past it the window follows", 9, 4, 4, 5, 8, 2, false, false},
        {"a page toward the head, up to the head", 9, 4, 2, 6, 9, 2, true, false},
        {"the head moves: again at the head", 11, 4, 0, 8, 11, 2, true, false},
        {"a page toward the tail", 11, 4, 1, 5, 8, 2, false, false},
        {"the cursor to index 0", 11, 4, kToIndex, 5, 8, 0, false, false},
        {"before index 0 the window follows", 11, 4, 3, 4, 7, 0, false, true},
        {"at the tail it stays", 11, 4, 3, 4, 7, 0, false, true},
        {"the head moves: again at the tail", 12, 4, 0, 4, 7, 0, false, true},
        {"a page toward the head, into the middle", 12, 4, 2, 7, 10, 0, false, false},
        {"the head moves: the window stays in the middle", 13, 4, 0, 7, 10, 0, false, false},
        {"the ring wraps, the oldest dropped", 4, 5, 0, 7, 10, 0, false, false},
        {"the records left the window: at the head", 6, 8, 0, 13, 6, 0, true, false},
        {"fewer records than a page: all of them", 6, 4, 0, 4, 6, 0, true, true},
        {"the cursor counts within them", 6, 4, kToIndex + 1, 4, 6, 1, true, true},
        {"and stops at the last", 6, 4, 4, 4, 6, 1, true, true},
        {"a command outside the page is ignored", 6, 4, kToIndex + 2, 4, 6, 1, true, true},
    };
    for (const Step& s : steps) {
        SetEnds(s.head, s.tail);
        if (s.command) {
            data.Psw().SetDWord(2, s.command);
            ASSERT_EQ(command->Execute(&ctx, nullptr, nullptr), 1);
            EXPECT_EQ(static_cast<uint32_t>(ctx.locationCommand.load()), s.command) << s.name;
        }
        EXPECT_EQ(locate->Execute(&ctx, nullptr, nullptr), 1) << s.name;
        EXPECT_EQ(ctx.locationCommand.load(), 0) << s.name << ": taken";
        EXPECT_EQ(Attribute(*locate, 10), s.start) << s.name;
        EXPECT_EQ(Attribute(*locate, 9), s.end) << s.name;
        EXPECT_EQ(Attribute(*locate, 7), s.index) << s.name;
        EXPECT_EQ(Attribute(*locate, 11), s.atHead) << s.name;
        EXPECT_EQ(Attribute(*locate, 12), s.atTail) << s.name;
        // The record after start is the first one in the window; from 13 it wraps to 4.
        EXPECT_EQ(Attribute(*locate, 13), s.start == 13 ? 4 : s.start + 1) << s.name << ": the first record";
        if (s.command) {
            EXPECT_EQ(static_cast<uint32_t>(Attribute(*locate, 5)), s.command) << s.name;
        }
    }
    // Taken once: a second execution without a new command leaves the window.
    SetEnds(9, 4);
    auto again = Load(record());
    again->Execute(&ctx, nullptr, nullptr);
    // The command is put into the context directly, without the input statement. It moves the
    // cursor from index 0 to 1, position 4 + 1 + 1 = 6; were it not taken, the third execution
    // would move the cursor on to index 2.
    ctx.locationCommand = 4;
    again->Execute(&ctx, nullptr, nullptr);
    again->Execute(&ctx, nullptr, nullptr);
    EXPECT_EQ(Attribute(*again, 7), 1);
    EXPECT_EQ(Attribute(*again, 6), 6) << "the cursor";
}

} // namespace
