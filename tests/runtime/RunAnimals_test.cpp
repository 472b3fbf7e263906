// The move and the rotate animation at run time: their records worked out
// by hand from the editor's writers, consumed to the last byte, and their
// motion under a tick count the test sets: the point along timed segments,
// reset and loop; the frames stepped and timed with and without the loop
// and wrap flags, in both frame forms.
#include <gtest/gtest.h>

#include <vector>

#include "RunDataSupport.h"
#include "RunRecordBuilder.h"
#include "RunStatementFixture.h"
#include "common/RunValue.h"
#include "common/records/RecordCodes.h"
#include "platform/Bytes.h"
#include "runtime/RunActAnimal.h"
#include "runtime/RunContext.h"
#include "runtime/RunMoveAnimal.h"

namespace {

using records::OpcodeByte;
using records::StatementOpcode;
using records::DownloadCode::MoveAnimal;

// Fixture for both animations. A test builds a record, loads it with LoadAs and executes it
// through MoveAt or FrameAt, which set the clock first, so the unit sees exactly the milliseconds
// the test names and real time has no part in the results.
class RunAnimalTest : public RunStatementFixture {
protected:
    RunAnimalTest() : RunStatementFixture(64, 64, 16)
    {
        // The lambda reads now at each call instead of copying it, so a test can move the clock
        // between two executions of the same unit.
        ctx.tickCount = [this] { return now; };
    }

    // Loads a record and answers the unit as T. The unit goes into units before the cast, so the
    // fixture owns it and the reference holds until the test ends; a later load may grow the
    // vector, but that moves the pointers and not the units. A record of another class throws,
    // which fails the test.
    template <class T> T& LoadAs(const Bytes& bytes)
    {
        units.push_back(Load(bytes));
        EXPECT_EQ(consumed, bytes.size()) << "the record is read to its last byte";
        T* typed = dynamic_cast<T*>(units.back().get());
        if (!typed)
            throw std::runtime_error("another class");
        return *typed;
    }

    // The move animation executed at `ms`: its current point.
    std::pair<int, int> MoveAt(CRunMoveAnimal& move, uint32_t ms)
    {
        // The clock has to be set before Execute, since the unit takes its time from ctx.
        now = ms;
        EXPECT_EQ(move.Execute(&ctx, nullptr, nullptr), 1);
        // Execute gets no result value here; the point is read afterwards from attributes 0 and 1.
        return {Attribute(move, 0), Attribute(move, 1)};
    }
    // The rotate animation executed at `ms`: the frame it answers.
    int FrameAt(CRunActAnimalRotate& rotate, uint32_t ms = 0)
    {
        now = ms;
        // A value has to be passed, because an untimed rotation does not step without one. With
        // the default ms of 0 the clock stands still and each call is one step.
        CRunValue v;
        EXPECT_EQ(rotate.Execute(&ctx, nullptr, &v), 1);
        EXPECT_EQ(v.GetKind(), kValueLong);
        return v.GetLong();
    }
    static int Attribute(CRunUnit& unit, int attribute)
    {
        CRunValue v;
        EXPECT_TRUE(unit.GetProperty(attribute, &v)) << attribute;
        return v.GetLong();
    }

    uint32_t now = 0;
    // Owns the loaded units. As a member of the derived class it is destroyed before the members
    // of the base fixture.
    std::vector<std::unique_ptr<CRunUnit>> units;
};

// ---- Move animation ------------------------------------------------------------------------

// A path from (10, 20) by dx = 100 over 10 tenths, enabled, not reset, as
// the editor writes it at 16-bit coordinates.
const Bytes kOneSegment = {
    0x55, 0x00, 0x00, 0x00, 0x00, // type, mode, no children, no sub-units
    0x0A, 0x00, 0x14, 0x00,       // current x 10, current y 20
    0x01, 0x00, 0x00,             // enable 1, reset 0, loop 0
    0x00, 0x00, 0x02, 0x00,       // current segment 0, two points
    0x0A, 0x00, 0x14, 0x00,       // start (10, 20)
    0x64, 0x00, 0x00, 0x00, 0x0A, 0x00, // dx 100, dy 0, 10 tenths
};

// One leg of a path: its offset from the end of the leg before, and its duration. From (0, 0) the
// legs {50, 0, 0} and {0, 40, 4} lead to (50, 0) at once and to (50, 40) in four tenths.
struct SegmentSpec {
    int dx, dy;
    uint16_t tenths;
};

// A constant path from `start`, the current point there; with `resetBit` the record is linked and
// its reset is the PSB bit (the one child).
Bytes MovePath(std::pair<int, int> start, const std::vector<SegmentSpec>& segments, uint8_t loop = 0,
               int resetBit = -1, uint8_t enable = 1)
{
    // Bit 0 is a valid reset bit, so only a negative number means a constant record. In a linked
    // record the enable and the reset value are each followed by a reference; in a constant one
    // these references are absent.
    const bool linked = resetBit >= 0;
    RunRecord r(MoveAnimal, linked, linked ? std::vector<Bytes>{PsbBitRead(static_cast<uint32_t>(resetBit))}
                                           : std::vector<Bytes>{});
    // The current point goes through uint16_t, so -5 is written as 0xFFFB and has to be read back
    // as signed.
    r.U16(static_cast<uint16_t>(start.first)).U16(static_cast<uint16_t>(start.second)).U8(enable);
    if (linked)
        r.Unbound();
    r.U8(0);
    // Unit 1 is the first child, the bit read passed to the RunRecord constructor above.
    if (linked)
        r.UnitRef(1);
    // The start counts as a point, so one segment is written as two points.
    r.U8(loop).U16(0).U16(static_cast<uint16_t>(segments.size() + 1));
    r.Coord(start.first).Coord(start.second);
    for (const SegmentSpec& s : segments)
        r.Coord(s.dx).Coord(s.dy).U16(s.tenths);
    return r;
}

// Compares the builder with the bytes worked out by hand first, so that the other tests can rely
// on MovePath, then checks the loaded fields and the attributes.
TEST_F(RunAnimalTest, TheMoveRecordIsReadWithItsFields)
{
    EXPECT_EQ(Bytes(MovePath({10, 20}, {{100, 0, 10}})), kOneSegment);
    auto& move = LoadAs<CRunMoveAnimal>(kOneSegment);
    EXPECT_EQ(move.m_ptStart, (platform::gui::Point{10, 20}));
    ASSERT_EQ(move.m_segments.size(), 1u);
    EXPECT_EQ(move.m_segments[0].dx, 100);
    EXPECT_EQ(move.m_segments[0].tenths, 10);
    struct Case {
        int attribute;
        int kind;
        int value;
    };
    // Attributes 0 and 1 are the current point, 2 is enable, 3 is reset and 4 is the current
    // segment; 5 is the first number refused.
    for (const Case& c : {Case{0, kValueLong, 10}, Case{1, kValueLong, 20}, Case{2, kValueBool, 1},
                          Case{3, kValueBool, 0}, Case{4, kValueLong, 0}}) {
        CRunValue v;
        ASSERT_TRUE(move.GetProperty(c.attribute, &v)) << c.attribute;
        EXPECT_EQ(v.GetKind(), c.kind) << c.attribute;
        EXPECT_EQ(v.GetLong(), c.value) << c.attribute;
    }
    CRunValue v;
    EXPECT_FALSE(move.GetProperty(5, &v));

    // A linked record with its two operands, and a path of three points.
    auto& linked = LoadAs<CRunMoveAnimal>(MovePath({-5, 7}, {{20, 0, 5}, {0, -30, 7}}, 1, 3));
    // The reset is the one operand with a child; the enable reference is written as unbound, so
    // the enable keeps its constant value.
    EXPECT_EQ(linked.m_children.size(), 1u);
    EXPECT_TRUE(linked.m_reset.m_op.IsBound());
    EXPECT_FALSE(linked.m_enable.m_op.IsBound());
    EXPECT_EQ(linked.m_ptStart, (platform::gui::Point{-5, 7}));
    EXPECT_EQ(linked.m_ptCurrent, (platform::gui::Point{-5, 7})) << "the current point is signed, as written";
    ASSERT_EQ(linked.m_segments.size(), 2u);
    EXPECT_EQ(linked.m_segments[1].dy, -30);
    EXPECT_EQ(linked.m_byLoop, 1);
}

TEST_F(RunAnimalTest, AMoveRecordCutShortFailsTheLoad)
{
    // Runs from the empty record to one byte short of the whole, so a missing byte in any field
    // has to raise an exception.
    for (size_t cut = 0; cut < kOneSegment.size(); ++cut) {
        const Bytes part(kOneSegment.begin(), kOneSegment.begin() + static_cast<long>(cut));
        EXPECT_ANY_THROW(Load(part)) << "cut at " << cut;
    }
    // More segments announced than the record holds.
    Bytes many = kOneSegment;
    // Byte 14 is the low byte of the point count, after 5 header bytes, 4 of current point, 3
    // flags and 2 of current segment. 0xFF announces 255 points, thus 254 segments, where the
    // bytes hold one.
    many[14] = 0xFF;
    EXPECT_ANY_THROW(Load(many));
}

TEST_F(RunAnimalTest, TheMoveAdvancesByItsTimeAndStopsAtTheEnd)
{
    auto& move = LoadAs<CRunMoveAnimal>(kOneSegment);
    EXPECT_EQ(MoveAt(move, 5000), std::make_pair(10, 20)) << "the first execution starts at the start point";
    // Each execution places the point by the tenths counted at the one
    // before: 10 pixels a tenth, one execution behind.
    EXPECT_EQ(MoveAt(move, 5100).first, 10);
    // At 5200 the point uses the one tenth counted at 5100: 10 + 100 x 1 / 10 = 20. At 5900 it
    // uses eight tenths and gives 90.
    for (int tenth = 2; tenth <= 9; ++tenth)
        EXPECT_EQ(MoveAt(move, 5000 + 100 * static_cast<uint32_t>(tenth)).first, 10 + 10 * (tenth - 1)) << tenth;
    // The last segment does not lag at its end: x goes from 90 at 5900 straight to 110 once ten
    // tenths have passed.
    EXPECT_EQ(MoveAt(move, 6000), std::make_pair(110, 20)) << "the segment's time is up: the end point";
    EXPECT_EQ(Attribute(move, 4), 1) << "past the last segment";
    for (uint32_t later : {6100u, 9000u, 60000u})
        EXPECT_EQ(MoveAt(move, later), std::make_pair(110, 20)) << "it stays at the end without the loop flag";
}

TEST_F(RunAnimalTest, ATimeBetweenTenthsCountsAsTheNextTenth)
{
    auto& move = LoadAs<CRunMoveAnimal>(kOneSegment);
    MoveAt(move, 0);
    MoveAt(move, 1);                 // (1 + 99) / 100: one tenth
    // The tenth counted at 1 ms shows one execution later: 10 + 100 x 1 / 10 = 20, although only 2
    // ms have passed.
    EXPECT_EQ(MoveAt(move, 2).first, 20);
}

TEST_F(RunAnimalTest, ResetReturnsThePointToTheStart)
{
    auto& move = LoadAs<CRunMoveAnimal>(MovePath({10, 20}, {{100, 0, 10}}, 0, 5));
    MoveAt(move, 0);
    MoveAt(move, 300);
    // The execution at 300 counted three tenths, so this one gives 10 + 30 = 40.
    EXPECT_EQ(MoveAt(move, 600).first, 40);
    // The reset is read through the child unit at each execution, so setting the bit takes effect
    // without loading the record again.
    data.Psb().SetBit(5, 1);
    EXPECT_EQ(MoveAt(move, 700), std::make_pair(10, 20));
    EXPECT_EQ(MoveAt(move, 800), std::make_pair(10, 20)) << "held in reset";
    data.Psb().SetBit(5, 0);
    EXPECT_EQ(MoveAt(move, 900).first, 10);
    // The time runs from 800, the last execution held in reset. The one at 900 still shows the
    // start but counts one tenth, which appears here as 20.
    EXPECT_EQ(MoveAt(move, 1100).first, 20) << "timed again from the reset";
}

TEST_F(RunAnimalTest, TheLoopFlagStartsTheMotionAgain)
{
    auto& move = LoadAs<CRunMoveAnimal>(MovePath({10, 20}, {{100, 0, 10}}, 1));
    MoveAt(move, 0);
    EXPECT_EQ(MoveAt(move, 1000).first, 110);
    // The restart takes an execution of its own: the point stays at 110 while the segment index
    // returns to 0 and the time begins at 1100. At 1200 no tenth is counted yet, which gives 10,
    // and at 1300 one is, which gives 20.
    EXPECT_EQ(MoveAt(move, 1100).first, 110) << "the end, as the motion starts again";
    EXPECT_EQ(Attribute(move, 4), 0);
    EXPECT_EQ(MoveAt(move, 1200).first, 10);
    EXPECT_EQ(MoveAt(move, 1300).first, 20);
}

TEST_F(RunAnimalTest, SegmentsFollowEachOtherAndOneWithoutTimeIsPassedAtOnce)
{
    auto& move = LoadAs<CRunMoveAnimal>(MovePath({0, 0}, {{50, 0, 0}, {0, 40, 4}, {-25, 0, 4}}));
    MoveAt(move, 0);
    // The first segment has a time of 0, so its end is reached at the next execution and the
    // second segment is timed from 100.
    EXPECT_EQ(MoveAt(move, 100), std::make_pair(50, 0));
    EXPECT_EQ(Attribute(move, 4), 1);
    EXPECT_EQ(MoveAt(move, 300), std::make_pair(50, 0));
    // Two tenths were counted at 300, which gives 40 x 2 / 4 = 20. The segment's time is up here
    // too, but as another segment follows, its end point only shows at the next execution.
    EXPECT_EQ(MoveAt(move, 500), std::make_pair(50, 20));
    EXPECT_EQ(Attribute(move, 4), 2) << "the second segment's four tenths are up";
    EXPECT_EQ(MoveAt(move, 600), std::make_pair(50, 40));
    // The third segment is timed from 500. One tenth gives -25 x 1 / 4 = -6 and x = 44; two tenths
    // give -12 and x = 38 at 800.
    EXPECT_EQ(MoveAt(move, 700), std::make_pair(44, 40)) << "the third segment, truncated toward zero";
    EXPECT_EQ(MoveAt(move, 800), std::make_pair(38, 40));
    // Four tenths after 500 the last segment is over, and its end point is set at once.
    EXPECT_EQ(MoveAt(move, 900), std::make_pair(25, 40));
    EXPECT_EQ(MoveAt(move, 1000), std::make_pair(25, 40));
}

TEST_F(RunAnimalTest, ADisabledMoveKeepsItsPointAndMovingThePartMovesThePath)
{
    // A reset bit of -1 keeps the record constant, and the last argument writes enable as 0.
    auto& idle = LoadAs<CRunMoveAnimal>(MovePath({10, 20}, {{100, 0, 10}}, 0, -1, 0));
    EXPECT_EQ(MoveAt(idle, 0), std::make_pair(10, 20)) << "the loaded current point";
    EXPECT_EQ(MoveAt(idle, 700), std::make_pair(10, 20));

    auto& move = LoadAs<CRunMoveAnimal>(kOneSegment);
    MoveAt(move, 0);
    MoveAt(move, 300);
    // Called in the middle of a segment, Move must shift the path without disturbing its timing.
    // The three tenths counted at 300 still apply: 10 + 5 + 30 = 45, and y is 20 + 7 = 27.
    move.Move(5, 7);
    EXPECT_EQ(MoveAt(move, 400), std::make_pair(45, 27)) << "the segment's base moved";
    EXPECT_EQ(MoveAt(move, 1000), std::make_pair(115, 27));
}

// ---- Rotate animation ------------------------------------------------------------------------

struct RotateSpec {
    // The wrap flag reaches the record only when loop is set, as Rotate writes it.
    uint8_t enable = 1, restart = 0, loop = 0, wrap = 0;
    // With 0 the rotation steps one frame at each execution; otherwise the frame follows the time
    // within a period of this many tenths.
    uint16_t tenths = 0;
    // Form 1 is a range of two numbers; Rotate writes other values as a counted list.
    uint8_t form = 1;
    std::vector<uint16_t> frames = {0, 2}; // form 1: first and last
};

// Builds a rotate record; with a restartBit of 0 or more it is linked and the restart is read from
// that PSB bit, the one child.
Bytes Rotate(const RotateSpec& s, int restartBit = -1)
{
    const bool linked = restartBit >= 0;
    RunRecord r(OpcodeByte(StatementOpcode::AnimalRotate), linked,
                linked ? std::vector<Bytes>{PsbBitRead(static_cast<uint32_t>(restartBit))} : std::vector<Bytes>{});
    r.U8(s.enable);
    if (linked)
        r.Unbound();
    r.U8(s.restart);
    if (linked)
        r.UnitRef(1);
    r.U8(s.loop);
    // The wrap byte exists only after a loop byte other than 0, so the position of the fields
    // behind it depends on loop.
    if (s.loop)
        r.U8(s.wrap);
    r.U16(s.tenths).U8(s.form);
    if (s.form == 1) {
        // A range needs two frames in the spec; at() throws if there are fewer.
        r.U16(s.frames.at(0)).U16(s.frames.at(1));
    } else {
        // The count is a single byte, so a list may hold at most 255 frames.
        r.U8(static_cast<uint8_t>(s.frames.size()));
        for (uint16_t f : s.frames)
            r.U16(f);
    }
    return r;
}

TEST_F(RunAnimalTest, RotateRecordsWithAndWithoutTheWrapByteInBothForms)
{
    struct Case {
        const char* name;
        Bytes bytes;
        uint8_t loop, wrap;
        int periodMs;
        int frameCount;
        std::vector<int> frames;
    };
    // The same layout in four variants. A range may run downward, 10 to 7 being four frames, and
    // numbers are stored low byte first, so 0x2C 0x01 is frame 300.
    const Case cases[] = {
        {"range, loop and wrap",
         {0x56, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x01, 0x0A, 0x00, 0x01, 0x0A, 0x00, 0x07, 0x00},
         1, 1, 1000, 4, {10, 9, 8, 7}},
        {"range without loop: no wrap byte",
         {0x56, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x05, 0x00, 0x01, 0x03, 0x00, 0x05, 0x00},
         0, 0, 500, 3, {3, 4, 5}},
        {"list with loop, no wrap",
         {0x56, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x03, 0x03, 0x00, 0x05, 0x00,
          0x09, 0x00},
         1, 0, 0, 3, {3, 5, 9}},
        {"list without loop", {0x56, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x02, 0x01, 0x2C, 0x01},
         0, 0, 0, 1, {300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& rotate = LoadAs<CRunActAnimalRotate>(c.bytes);
        EXPECT_EQ(rotate.m_byLoop, c.loop);
        // Where the record has no wrap byte the flag has to be 0.
        EXPECT_EQ(rotate.m_byWrap, c.wrap);
        EXPECT_EQ(rotate.m_nPeriodMs, c.periodMs) << "tenths of a second as milliseconds";
        ASSERT_EQ(rotate.FrameCount(), c.frameCount);
        for (int i = 0; i < c.frameCount; ++i)
            EXPECT_EQ(rotate.FrameAt(i), c.frames[static_cast<size_t>(i)]) << i;
        CRunValue v;
        // Attribute 0 is enable and 1 is restart; a rotation has no further ones.
        ASSERT_TRUE(rotate.GetProperty(0, &v));
        EXPECT_EQ(v.GetKind(), kValueBool);
        EXPECT_EQ(v.GetBool(), 1);
        ASSERT_TRUE(rotate.GetProperty(1, &v));
        EXPECT_EQ(v.GetBool(), 0);
        EXPECT_FALSE(rotate.GetProperty(2, &v));
        for (size_t cut = 0; cut < c.bytes.size(); ++cut)
            EXPECT_ANY_THROW(Load(Bytes(c.bytes.begin(), c.bytes.begin() + static_cast<long>(cut)))) << cut;
    }
    // The builder writes the same bytes.
    EXPECT_EQ(Bytes(Rotate({1, 0, 1, 1, 10, 1, {10, 7}})), cases[0].bytes);
    EXPECT_EQ(Bytes(Rotate({1, 0, 1, 0, 0, 0, {3, 5, 9}})), cases[2].bytes);
}

TEST_F(RunAnimalTest, SteppingRunsForwardAndBackOrWrapsWithTheLoopFlag)
{
    struct Case {
        const char* name;
        uint8_t loop, wrap;
        std::vector<int> frames;
    };
    // An untimed rotation steps before it answers, so the first execution over frames 0 to 2
    // already gives 1. Turning back does not repeat the end frames: 2 is followed by 1, and 0 by
    // 1.
    const Case cases[] = {
        {"loop, turning back", 1, 0, {1, 2, 1, 0, 1, 2, 1, 0}},
        {"loop and wrap", 1, 1, {1, 2, 0, 1, 2, 0, 1}},
        {"no loop: stays at the last", 0, 0, {1, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RotateSpec s;
        s.loop = c.loop;
        s.wrap = c.wrap;
        // Each case loads a unit of its own, so its sequence starts from the first frame.
        auto& rotate = LoadAs<CRunActAnimalRotate>(Rotate(s));
        std::vector<int> seen;
        for (size_t i = 0; i < c.frames.size(); ++i)
            seen.push_back(FrameAt(rotate));
        EXPECT_EQ(seen, c.frames);
    }
}

TEST_F(RunAnimalTest, TheRangeFromTenDownToSevenStepsDown)
{
    RotateSpec s;
    s.frames = {10, 7};
    auto& rotate = LoadAs<CRunActAnimalRotate>(Rotate(s, 3));
    // The restart is set for the first execution so that it answers 10; without it the step would
    // come first and give 9.
    data.Psb().SetBit(3, 1);
    std::vector<int> seen = {FrameAt(rotate)};
    data.Psb().SetBit(3, 0);
    for (int i = 0; i < 4; ++i)
        seen.push_back(FrameAt(rotate));
    // The second 7 is the range standing at its end, as the loop flag is 0.
    EXPECT_EQ(seen, (std::vector<int>{10, 9, 8, 7, 7}));
    data.Psb().SetBit(3, 1);
    EXPECT_EQ(FrameAt(rotate), 10) << "restart: the first frame again";
}

TEST_F(RunAnimalTest, ATimedRotationFollowsTheTimeInItsPeriod)
{
    // Five frames 0 to 4 over 10 tenths: 1000 ms.
    struct Case {
        const char* name;
        uint8_t loop, wrap;
        uint32_t at;
        int frame;
    };
    // With wrap the period is shared by five frames of 200 ms each. Without it the period holds
    // the way up and back, eight steps of 125 ms, so frame 4 comes at the half. The loop flag only
    // matters from the end of the period: without it the rotation stays at the first frame.
    const Case cases[] = {
        {"loop and wrap, a quarter", 1, 1, 250, 1},   // 250 x 5 / 1000
        {"loop and wrap, a half", 1, 1, 500, 2},
        {"loop and wrap, three quarters", 1, 1, 750, 3},
        {"loop and wrap, the whole", 1, 1, 1000, 0},  // the next period begins
        {"loop and wrap, the next quarter", 1, 1, 1250, 1},
        {"loop, a quarter", 1, 0, 250, 2},            // (2 x 5 - 2) x 250 / 1000
        {"loop, a half", 1, 0, 500, 4},
        {"loop, three quarters", 1, 0, 750, 2},       // 5 - (1500 - 1000) x 4 / 1000 - 1
        {"loop, the whole", 1, 0, 1000, 0},
        {"no loop, a quarter", 0, 0, 250, 2},
        {"no loop, a half", 0, 0, 500, 4},
        {"no loop, the whole", 0, 0, 1000, 0},        // d is the period: back at the first
        {"no loop, later", 0, 0, 3700, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RotateSpec s;
        s.loop = c.loop;
        s.wrap = c.wrap;
        s.tenths = 10;
        s.frames = {0, 4};
        auto& rotate = LoadAs<CRunActAnimalRotate>(Rotate(s));
        // Starting at 40000 shows that the time is measured from the first execution, not from
        // tick 0; the times of the cases are added to it.
        EXPECT_EQ(FrameAt(rotate, 40000), 0) << "the period starts at the first execution";
        EXPECT_EQ(FrameAt(rotate, 40000 + c.at), c.frame);
    }
}

TEST_F(RunAnimalTest, ATimedRestartBeginsThePeriodAgain)
{
    RotateSpec s;
    s.loop = 1;
    s.wrap = 1;
    s.tenths = 10;
    s.frames = {0, 4};
    auto& rotate = LoadAs<CRunActAnimalRotate>(Rotate(s, 2));
    FrameAt(rotate, 0);
    // 600 x 5 / 1000 gives frame 3.
    EXPECT_EQ(FrameAt(rotate, 600), 3);
    data.Psb().SetBit(2, 1);
    EXPECT_EQ(FrameAt(rotate, 700), 0);
    data.Psb().SetBit(2, 0);
    // 250 x 5 / 1000 gives frame 1. If the restart at 700 had left the old period running, 950 ms
    // would give frame 4.
    EXPECT_EQ(FrameAt(rotate, 950), 1) << "250 ms into the new period";
}

TEST_F(RunAnimalTest, WithoutResultOrEnableOrFramesNothingMoves)
{
    RotateSpec s;
    auto& rotate = LoadAs<CRunActAnimalRotate>(Rotate(s));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rotate.Execute(&ctx, nullptr, nullptr), 1);
    // The answer is 1, as from a newly loaded unit, so the three executions above left the frame
    // alone.
    EXPECT_EQ(FrameAt(rotate), 1) << "executions without a result do not step";

    s.enable = 0;
    auto& disabled = LoadAs<CRunActAnimalRotate>(Rotate(s));
    EXPECT_EQ(FrameAt(disabled), 0) << "a disabled rotation still answers its frame";
    EXPECT_EQ(FrameAt(disabled), 0);

    s.enable = 1;
    // An empty list can only be built in the list form, since the range form takes two frames from
    // the spec.
    s.form = 0;
    s.frames = {};
    auto& empty = LoadAs<CRunActAnimalRotate>(Rotate(s));
    EXPECT_EQ(FrameAt(empty), 0) << "a rotation without frames answers frame 0";
    // The timed path is tried as well, where the frame is worked out from the number of frames,
    // here 0.
    s.tenths = 10;
    auto& timedEmpty = LoadAs<CRunActAnimalRotate>(Rotate(s));
    EXPECT_EQ(FrameAt(timedEmpty, 0), 0);
    EXPECT_EQ(FrameAt(timedEmpty, 500), 0);
}

} // namespace
