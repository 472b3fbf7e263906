// The counter, the pulse and the loop at run time: their records worked
// out by hand from the editor's writers, consumed to the last byte, and the
// state they keep over executions.
#include <gtest/gtest.h>

#include <typeindex>

#include "RunDataSupport.h"
#include "RunRecordBuilder.h"
#include "RunStatementFixture.h"
#include "common/records/RecordCodes.h"
#include "runtime/RunActCounter.h"
#include "runtime/RunActFor.h"
#include "runtime/RunContext.h"
#include "runtime/RunUnitFactory.h"
#include "runtime/RunVar.h"

namespace {

using records::OpcodeByte;
using records::StatementOpcode;
using records::DownloadCode::ReadPanel;
using records::DownloadCode::WritePanel;

// One Execute call stands for one scan: a test sets the signal bits in PSB, calls Pull and
// compares the answer. What a unit remembers from the call before decides whether a high signal is
// a new edge, so the same unit has to be kept for a whole sequence.
class RunCountingStatementTest : public RunStatementFixture {
protected:
    RunCountingStatementTest() : RunStatementFixture(256, 512, 16) {}
    // Keeps two results apart: Execute's return value must be 1, while the status of the counter
    // or pulse comes back as a bool in `v`. The checks are EXPECTs, so a failed one is reported
    // and the step sequence still runs on to its end.
    int Pull(CRunUnit& unit)
    {
        CRunValue v;
        EXPECT_EQ(unit.Execute(&ctx, nullptr, &v), 1);
        EXPECT_EQ(v.GetKind(), kValueBool);
        return v.GetBool();
    }

};

Bytes ReadBit(uint32_t a)
{
    // The leading 1 and 0 ask for a bit of PSB. The records in Loop use 3 for a word, 4 for a
    // double word, and 1 as the second byte for PSW.
    return RunRecord(ReadPanel).U8(1).U8(0).U32(a).U32(records::kNoField).U16(1);
}

// A counter whose count signal is PSB0 and reset PSB1 (children 1 and 2).
Bytes Counter(uint16_t preset)
{
    // Units are numbered from the statement itself as 0, so the two reads are 1 and 2. With the
    // flag `true` the record carries a unit reference for its operands, which is why the constant
    // preset is followed by Unbound().
    return RunRecord(OpcodeByte(StatementOpcode::Counter), true, {ReadBit(0), ReadBit(1)})
        .U8(0).UnitRef(1).U8(0).UnitRef(2).U16(preset).Unbound().U16(0).U8(0);
}

// A pulse whose enable is PSB0 and trigger PSB1.
Bytes Pulse(uint16_t count, uint8_t first)
{
    return RunRecord(OpcodeByte(StatementOpcode::Pulse), true, {ReadBit(0), ReadBit(1)})
        .U8(0).UnitRef(1).U8(0).UnitRef(2).U16(count).Unbound().U8(first);
}

// A loop whose first child adds 1 to the double word PSW200 (a write that
// pulls an addition of a read of PSW200 and 1); a second child writes PSW300.
Bytes Loop(int32_t start, int32_t end, int32_t step)
{
    // Numbering runs depth first through the whole loop: the loop is 0, `increment` 1, `add` 2,
    // `read` 3 and `second` 4. The references below rely on it, so `add` names unit 3 and
    // `increment` names unit 2; another child placed in front would shift them.
    const Bytes read = RunRecord(ReadPanel).U8(4).U8(1).U32(200).U32(records::kNoField).U16(1);
    const Bytes add = RunRecord(OpcodeByte(StatementOpcode::General), true, {read})
                          .U8(0).U8(0).U32(0).UnitRef(3).U8(0).U32(1).Unbound();
    RunRecord increment(WritePanel, true, {add});
    increment.U8(4).U8(1).U32(200).Unbound().U32(records::kNoField).Unbound().U16(1).U16(4).UnitRef(2).Raw({0, 0, 0, 0});
    RunRecord second(WritePanel);
    // Writes the two bytes 1, 0, a word of 1, so PSW300 would no longer be 0 if this child ever
    // ran.
    second.U8(3).U8(1).U32(300).U32(records::kNoField).U16(1).U16(2).Raw({1, 0});
    return RunRecord(OpcodeByte(StatementOpcode::For), false, {increment, second})
        .U32(static_cast<uint32_t>(start)).U32(static_cast<uint32_t>(end)).U32(static_cast<uint32_t>(step));
}

TEST_F(RunCountingStatementTest, EveryRecordIsConsumedToItsLastByte)
{
    struct Case {
        const char* name;
        Bytes bytes;
        std::type_index type;
    };
    const Case cases[] = {
        {"counter", RunRecord(OpcodeByte(StatementOpcode::Counter)).U8(1).U8(0).U16(3).U16(0).U8(0), typeid(CRunActCounter)},
        {"counter bound", Counter(3), typeid(CRunActCounter)},
        {"counter unbound", RunRecord(OpcodeByte(StatementOpcode::Counter), true).U8(1).Unbound().U8(0).Unbound().U16(3).Unbound().U16(0).U8(0),
         typeid(CRunActCounter)},
        {"pulse", RunRecord(OpcodeByte(StatementOpcode::Pulse)).U8(1).U8(0).U16(2).U8(1), typeid(CRunActPulse)},
        {"pulse bound", Pulse(2, 1), typeid(CRunActPulse)},
        {"loop", Loop(0, 3, 1), typeid(CRunActFor)},
        {"loop unbound", RunRecord(OpcodeByte(StatementOpcode::For), true).U32(0).Unbound().U32(3).Unbound().U32(1), typeid(CRunActFor)},
    };
    // The size check catches a reader that takes a field too few or too many, even where the
    // values happen to look right. The ASSERT comes first because typeid needs a loaded unit to
    // look at.
    for (const Case& c : cases) {
        std::unique_ptr<CRunUnit> unit;
        ASSERT_NO_THROW(unit = Load(c.bytes)) << c.name;
        EXPECT_EQ(consumed, c.bytes.size()) << c.name;
        EXPECT_EQ(std::type_index(typeid(*unit)), c.type) << c.name;
    }
}

TEST_F(RunCountingStatementTest, TheCounterCountsRisingEdgesUpToItsPreset)
{
    struct Step {
        int count, reset, status;
    };
    // Preset 3: three rising edges, a held signal, the reset, a fourth edge.
    const Step steps[] = {{1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 0, 1}, {0, 0, 1},
                          {1, 0, 1}, {0, 1, 0}, {0, 0, 0}, {1, 0, 0}};
    // Edges fall on steps 0, 2 and 5, so the status turns 1 at step 5. It stays 1 when the signal
    // drops and on the further edge of step 7, until the reset of step 8 clears it. Step 10 is
    // then edge 1 of a new count.
    auto counter = Load(Counter(3));
    for (size_t i = 0; i < std::size(steps); ++i) {
        data.Psb().SetBit(0, steps[i].count);
        data.Psb().SetBit(1, steps[i].reset);
        EXPECT_EQ(Pull(*counter), steps[i].status) << "step " << i;
    }
    CRunValue v;
    ASSERT_TRUE(counter->GetProperty(3, &v));
    EXPECT_EQ(v.GetLong(), 1) << "the edge after the reset starts a new count";
    ASSERT_TRUE(counter->GetProperty(2, &v));
    EXPECT_EQ(v.GetLong(), 3);
    EXPECT_FALSE(counter->GetProperty(5, &v));

    // Presets 0 and 1 both answer 1 on the first edge. PSB0 was already high from the last step
    // above, yet a new unit still sees an edge, since the previous signal is the unit's own state.
    for (const uint16_t preset : {0, 1}) {
        auto early = Load(Counter(preset));
        data.Psb().SetBit(0, 1);
        data.Psb().SetBit(1, 0);
        EXPECT_EQ(Pull(*early), 1) << "preset " << preset;
    }
    auto held = Load(Counter(2));
    data.Psb().SetBit(0, 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Pull(*held), 0) << "a held signal counts once";
    CRunValue count;
    ASSERT_TRUE(held->GetProperty(3, &count));
    EXPECT_EQ(count.GetLong(), 1);
}

TEST_F(RunCountingStatementTest, ThePulseAnswersEveryCountedTrigger)
{
    struct Step {
        int enable, trigger, answer;
    };
    // Count 2, first output 1: the enable edge answers 1, then every
    // second rising trigger.
    const Step steps[] = {{1, 0, 1}, {1, 1, 0}, {1, 0, 0}, {1, 1, 1}, {1, 0, 0},
                          {1, 1, 0}, {1, 1, 0}, {1, 0, 0}, {1, 1, 1}, {0, 0, 0}};
    auto pulse = Load(Pulse(2, 1));
    // Trigger edges fall on steps 1, 3, 5 and 8; the second and fourth complete a count of 2 and
    // answer 1. Step 6 holds the trigger and adds nothing, and step 9 drops the enable.
    for (size_t i = 0; i < std::size(steps); ++i) {
        data.Psb().SetBit(0, steps[i].enable);
        data.Psb().SetBit(1, steps[i].trigger);
        EXPECT_EQ(Pull(*pulse), steps[i].answer) << "step " << i;
    }
    auto quiet = Load(Pulse(0, 0));
    for (const int trigger : {1, 0, 1}) {
        data.Psb().SetBit(0, 1);
        data.Psb().SetBit(1, trigger);
        EXPECT_EQ(Pull(*quiet), 0) << "a count of 0 never answers";
    }
    CRunValue v;
    // A value set beforehand shows that the failed lookup empties `v` instead of leaving it alone.
    v.SetLong(4);
    EXPECT_FALSE(quiet->GetProperty(3, &v));
    EXPECT_EQ(v.GetKind(), kValueEmpty);
    ASSERT_TRUE(quiet->GetProperty(2, &v));
    EXPECT_EQ(v.GetLong(), 0);
}

TEST_F(RunCountingStatementTest, TheLoopRunsItsFirstChildUntilTheEnd)
{
    struct Case {
        const char* name;
        int32_t start, end, step;
        uint32_t runs;
        int32_t counter;
    };
    // The end is exclusive: 0 to 10 by 4 runs at 0, 4 and 8 and leaves the counter at 12. In the
    // last case 0x7FFFFFFE + 0x7FFFFFFF wraps to -3, which is below the end, yet the loop must
    // stop after one run.
    const Case cases[] = {
        {"0 to 3", 0, 3, 1, 3, 3},
        {"5 to 3 runs nothing", 5, 3, 1, 0, 5},
        {"0 to 10 by 4", 0, 10, 4, 3, 12},
        {"a step of 0 runs nothing", 0, 3, 0, 0, 0},
        {"a step below 0 runs nothing", 0, 3, -1, 0, 0},
        {"near the top of the range", 0x7FFFFFFE, 0x7FFFFFFF, 0x7FFFFFFF, 1, -3},
    };
    for (const Case& c : cases) {
        auto loop = Load(Loop(c.start, c.end, c.step));
        data.Psw().SetDWord(200, 0);
        data.Psw().SetWord(300, 0);
        CRunValue v;
        v.SetLong(9);
        EXPECT_EQ(loop->Execute(&ctx, nullptr, &v), 1) << c.name;
        EXPECT_EQ(v.GetKind(), kValueEmpty) << c.name;
        EXPECT_EQ(data.Psw().GetDWord(200), c.runs) << c.name;
        EXPECT_EQ(data.Psw().GetWord(300), 0) << "only the first child runs: " << c.name;
        ASSERT_TRUE(loop->GetProperty(2, &v));
        EXPECT_EQ(v.GetLong(), c.counter) << c.name;
    }
    // A child answering 0 (a range check of an unknown kind) ends the loop.
    const Bytes stop = RunRecord(OpcodeByte(StatementOpcode::Range)).U8(4).U32(0).U8(0).U32(0).U8(0).U32(0);
    // The child's 0 is passed on as the loop's own answer, and the counter is left at 0 because
    // the step is not added after a stopped round.
    auto ending = Load(RunRecord(OpcodeByte(StatementOpcode::For), false, {stop}).U32(0).U32(3).U32(1));
    EXPECT_EQ(ending->Execute(&ctx, nullptr, nullptr), 0);
    CRunValue counter;
    ASSERT_TRUE(ending->GetProperty(2, &counter));
    EXPECT_EQ(counter.GetLong(), 0) << "stopped in its first round";
    EXPECT_EQ(Load(RunRecord(OpcodeByte(StatementOpcode::For)).U32(0).U32(3).U32(1))->Execute(&ctx, nullptr, nullptr), 1)
        << "no children";
}

} // namespace
