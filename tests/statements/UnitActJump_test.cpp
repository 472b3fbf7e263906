// The screen jump statement: its byte-code record unlinked and linked,
// worked out by hand from the record layout, and its screen question.
#include "editor/statements/UnitActJump.h"

#include <gtest/gtest.h>

#include "StatementTestSupport.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(UnitActJump, UnlinkedWritesSevenBytes)
{
    TestDownload d;
    CUnitActJump jump;
    jump.m_nValue = 3;
    // opcode, mode 0, no members, no attached units, screen id 3 as u16
    const Bytes expected{0x18, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00};
    EXPECT_EQ(jump.GetDownloadSize(d.ctx), 7);
    EXPECT_EQ(d.Write(jump), expected);
    EXPECT_EQ(jump.m_byDownMode, 0);
}

TEST(UnitActJump, ScreenIdIsTheLowHalfOfTheValue)
{
    TestDownload d;
    CUnitActJump jump;
    jump.m_nValue = 0x12345;
    const Bytes expected{0x18, 0x00, 0x00, 0x00, 0x00, 0x45, 0x23};
    EXPECT_EQ(d.Write(jump), expected);
}

TEST(UnitActJump, LinkedToAVariableWritesModeFFAndTheReference)
{
    // The variable stands elsewhere in the screen's download list; the
    // screen's fix-up pass fills in its index (here 1).
    TestDownload d;
    TestVar var;
    CUnitActJump jump;
    jump.m_nValue = 3;
    jump.m_linkValue.var = &var;
    d.ctx.BeginPart();
    ASSERT_EQ(jump.GetDownloadSize(d.ctx), 10);
    platform::ByteWriter out;
    jump.WriteDownload(out, d.ctx);
    d.ctx.downList.push_back(&var);
    d.ctx.ResolveFixups(out);
    // opcode, mode FF, no members, no attached units, screen id, tag 1, u16 index 1
    const Bytes expected{0x18, 0xFF, 0x00, 0x00, 0x00, 0x03, 0x00, 0x01, 0x01, 0x00};
    EXPECT_EQ(out.data(), expected);
}

TEST(UnitActJump, AttachedVariableIsWrittenBeforeTheOperands)
{
    TestDownload d;
    auto jump = std::make_unique<CUnitActJump>();
    jump->m_nValue = 0x0102;
    CUnit* var = jump->AppendAttached(std::make_unique<TestVar>());
    jump->m_linkValue.var = var;
    const Bytes expected{
        0x18, 0xFF,                   // opcode, mode
        0x00, 0x00,                   // no members
        0x01,                         // one attached unit:
        kTestVarCode, 0x00, 0x00, 0x00, 0x00, //   the variable's record
        0x02, 0x01,                   // screen id 0x0102
        0x01, 0x01, 0x00,             // variable reference, unit 1 of the record
    };
    EXPECT_EQ(jump->GetDownloadSize(d.ctx), static_cast<int>(expected.size()));
    EXPECT_EQ(d.Write(*jump), expected);
}

TEST(UnitActJump, LinkedToAMemberPortWritesTheUnitReferenceWithThePortNumber)
{
    TestDownload d;
    auto jump = std::make_unique<CUnitActJump>();
    jump->m_nValue = 9;
    auto* inner = static_cast<CUnitActJump*>(jump->AppendMember(std::make_unique<CUnitActJump>()));
    inner->m_nValue = 7;
    LinkToPort(jump->m_linkValue, *inner, 0);
    const Bytes expected{
        0x18, 0xFF,                               // opcode, mode
        0x01, 0x00,                               // one member:
        0x18, 0x00, 0x00, 0x00, 0x00, 0x07, 0x00, //   the inner jump, unlinked
        0x00,                                     // no attached units
        0x09, 0x00,                               // screen id 9
        0x02, 0x01, 0x00, 0x00,                   // unit reference: unit 1, port 0
    };
    EXPECT_EQ(jump->GetDownloadSize(d.ctx), static_cast<int>(expected.size()));
    EXPECT_EQ(d.Write(*jump), expected);
}

TEST(UnitActJump, ModeByteFollowsTheLinkOnEverySizing)
{
    TestDownload d;
    TestVar var;
    CUnitActJump jump;
    jump.m_linkValue.var = &var;
    EXPECT_EQ(jump.GetDownloadSize(d.ctx), 10);
    EXPECT_EQ(jump.m_byDownMode, 0xFF);
    jump.m_linkValue.Clear();
    EXPECT_EQ(jump.GetDownloadSize(d.ctx), 7);
    EXPECT_EQ(jump.m_byDownMode, 0);
}

TEST(UnitActJump, PortIsTheScreenId)
{
    CUnitActJump jump;
    std::vector<PortInfo> info;
    jump.GetPortInfo(info);
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0].captionId, 15);
    EXPECT_EQ(info[0].kind, 15);
    EXPECT_EQ(jump.GetPortCount(), 1);
    EXPECT_EQ(jump.GetType(), 32859);
    EXPECT_EQ(jump.GetName(), "Screen Jump");
}

TEST(UnitActJump, JumpsToAListedScreenElseAsksItsChildren)
{
    CUnitActJump jump;
    jump.m_nValue = 5;
    EXPECT_TRUE(jump.JumpsToScreen({2, 5}));
    EXPECT_FALSE(jump.JumpsToScreen({2, 4}));
    auto* inner = static_cast<CUnitActJump*>(jump.AppendMember(std::make_unique<CUnitActJump>()));
    inner->m_nValue = 4;
    EXPECT_TRUE(jump.JumpsToScreen({2, 4}));
}

TEST(UnitActJump, LinkedScreenNumberIsNotConsidered)
{
    TestVar var;
    var.value = Value::Integer(ValueKind::Int, 5);
    CUnitActJump jump;
    jump.m_nValue = 1;
    jump.m_linkValue.var = &var;
    EXPECT_FALSE(jump.JumpsToScreen({5}));
    EXPECT_TRUE(jump.JumpsToScreen({1}));
}

} // namespace

namespace {

struct OperandCase {
    int width;
    int link;  // 0 none, 1 variable, 2 unit port
    std::vector<uint8_t> tail; // the operand and its reference
};

// The operand as the base writes it for every width and link form; the
// record's size always equals what is written.
TEST(UnitActOperand, WidthAndReferenceFollowTheLink)
{
    const OperandCase cases[] = {
        {1, 0, {0xF9}},
        {2, 0, {0xF9, 0xFF}},
        {4, 0, {0xF9, 0xFF, 0xFF, 0xFF}},
        {1, 1, {0xF9, 0x01, 0x01, 0x00}},
        {4, 1, {0xF9, 0xFF, 0xFF, 0xFF, 0x01, 0x01, 0x00}},
        {1, 2, {0xF9, 0x02, 0x01, 0x00, 0x00}},
        {2, 2, {0xF9, 0xFF, 0x02, 0x01, 0x00, 0x00}},
    };
    for (const OperandCase& c : cases) {
        TestDownload d;
        auto act = std::make_unique<TestOnePort>(32897, c.width);
        act->m_nValue = -7;
        if (c.link == 1) {
            act->m_linkValue.var = act->AppendAttached(std::make_unique<TestVar>());
        } else if (c.link == 2) {
            CUnit* member = act->AppendMember(std::make_unique<CUnitActJump>());
            LinkToPort(act->m_linkValue, *member, 0);
        }
        const int size = act->GetDownloadSize(d.ctx);
        const std::vector<uint8_t> bytes = d.Write(*act);
        EXPECT_EQ(static_cast<int>(bytes.size()), size) << c.width << "/" << c.link;
        ASSERT_GE(bytes.size(), c.tail.size());
        EXPECT_EQ(std::vector<uint8_t>(bytes.end() - static_cast<std::ptrdiff_t>(c.tail.size()), bytes.end()), c.tail)
            << c.width << "/" << c.link;
        EXPECT_EQ(bytes[0], 0x77);
        EXPECT_EQ(bytes[1], c.link == 0 ? 0x00 : 0xFF);
    }
}

} // namespace
