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
