// The records that the editor's text part, read and write parts and screen
// jump write, read by the runtime's classes and by probe units registered
// under their type bytes: the heads (with members and attached units) and
// the fields behind them read to the last byte, and the operands reach the
// units the editor linked.
#include <gtest/gtest.h>

#include "editor/parts/UnitText.h"
#include "EditorScripts.h"
#include "editor/statements/UnitActJump.h"
#include "runtime/ProbeUnits.h"
#include "runtime/RunDataSupport.h"
#include "runtime/RunRecordBuilder.h"
#include "runtime/RunText.h"
#include "variables/VarFixture.h"

namespace {

using records::DownloadCode::ReadPanel;
using records::DownloadCode::TextNumber;
using records::DownloadCode::WritePanel;

// The jump's type byte, shared by the editor's record and the registry entry below, so the reader
// finds the probe for each jump record.
constexpr uint8_t kJump = records::OpcodeByte(records::StatementOpcode::Jump);
// Object type given to the units built here; the first test expects it back unchanged in the
// ObjectType of the address it read.
constexpr uint8_t kObjPSW = 1;

// Each test builds a tree of editor units, downloads it to bytes and passes them to ReadBack,
// which needs the registry and the run data that SetUp prepares. The checks then compare pointers
// as well as values, because an operand has to end at the very unit that was loaded with the
// record.
class EditorHeads : public VarTest {
protected:
    void SetUp() override
    {
        VarTest::SetUp();
        build.fonts.Clear();
        // The run data gets its record form before any record is loaded, since the reader is
        // handed this data to decode the fields.
        UsePanelOfForm(data, records::RecordForm::Of(16, 16));
        RegisterRunUnitClasses(registry);
        // Jump records are built as ProbeAct, a new one on each call, and the tests reach it
        // through its CRunAct base.
        registry.Register(kJump, [] { return std::unique_ptr<CRunUnit>(new ProbeAct(2)); });
        RegisterEditorScripts(registry);
    }
    void TearDown() override
    {
        build.fonts.Clear();
        VarTest::TearDown();
    }

    // The record read back whole, its fix-ups resolved.
    std::unique_ptr<CRunUnit> ReadBack(const Bytes& bytes)
    {
        platform::ByteReader in(bytes);
        std::unique_ptr<CRunUnit> unit = LoadTopLevelUnit(in, registry, data);
        // An expectation and not an assertion, so the unit is still returned and the caller's own
        // checks run after a short or long read.
        EXPECT_EQ(in.position(), bytes.size()) << "the record is read to its last byte";
        return unit;
    }

    std::unique_ptr<CUnitVarRead> PanelRead(uint32_t word)
    {
        // The word becomes the only address segment, so PanelRead(12) comes back as SegValue {12}.
        return Make<CUnitVarRead>(0, kUnitRegister, kObjPSW, kDataWord, {word});
    }

    RunUnitRegistry registry;
    CRunData data;
};

TEST_F(EditorHeads, NumberDisplayWithAMemberAndAnAttachedReadReadsWhole)
{
    auto text = std::make_unique<CUnitText>();
    // The editor's order is x, y, width, height, while the record has height before width; 60 and
    // 30 differ so that a swap would show.
    text->m_rect = {10, 20, 60, 30};
    text->m_nMode = CUnitText::kModeNumber;
    text->m_nLength = 5;
    // AppendMember takes ownership and returns a plain pointer, which stays usable while the text
    // lives.
    auto* jump = static_cast<CUnitActJump*>(text->AppendMember(std::make_unique<CUnitActJump>()));
    jump->m_nValue = 4;
    CUnit* read = text->AppendAttached(PanelRead(12));
    // The link only points at the read, which the text already owns as an attached unit. Attaching
    // alone would not bind the value.
    text->m_linkValue.var = read;

    const Bytes bytes = Download(*text);
    ASSERT_EQ(bytes[0], TextNumber);
    std::unique_ptr<CRunUnit> unit = ReadBack(bytes);
    auto& display = dynamic_cast<CRunTextNumber&>(*unit);
    // The sizes are asserted first because the lines below index both lists. The member has to
    // arrive as a child and the attached read as a sub-unit, never mixed.
    ASSERT_EQ(display.m_children.size(), 1u);
    ASSERT_EQ(display.m_subUnits.size(), 1u);
    EXPECT_EQ(dynamic_cast<CRunAct&>(*display.m_children[0]).m_dwValue, 4u);
    auto& runRead = dynamic_cast<ScriptedUnit&>(*display.m_subUnits[0]);
    ASSERT_EQ(runRead.m_addresses.size(), 1u);
    EXPECT_EQ(runRead.m_addresses[0].ObjectType, kObjPSW);
    EXPECT_EQ(runRead.m_addresses[0].SegValue, (std::vector<uint32_t>{12}));

    // x, y, height, width, then the body's length; the value operand names the read.
    EXPECT_EQ(display.m_nX, 10);
    EXPECT_EQ(display.m_nY, 20);
    EXPECT_EQ(display.m_nHeight, 30);
    EXPECT_EQ(display.m_nWidth, 60);
    EXPECT_EQ(display.m_digits.value, 5) << "the length";
    EXPECT_EQ(display.m_value.m_byKind, records::kOperandVariable);
    // Compares addresses: the fix-up must lead to the loaded sub-unit itself, not to an equal one
    // elsewhere.
    EXPECT_EQ(display.m_value.m_pUnit, &runRead);
}

TEST_F(EditorHeads, WriteBoundToItsAttachedReadReadsWhole)
{
    // The write targets word 3 and its input reads word 7, so the address check below can tell the
    // unit's own address from that of its sub-unit.
    auto write = Make<CUnitVarWrite>(0, kUnitRegister, kObjPSW, kDataWord, {3});
    CUnit* read = write->AppendAttached(PanelRead(7));
    write->m_linkInput.var = read;

    const Bytes bytes = Download(*write);
    ASSERT_EQ(bytes[0], WritePanel);
    std::unique_ptr<CRunUnit> unit = ReadBack(bytes);
    auto& runWrite = dynamic_cast<ScriptedUnit&>(*unit);
    ASSERT_EQ(runWrite.m_subUnits.size(), 1u);
    ASSERT_EQ(runWrite.m_addresses.size(), 1u);
    EXPECT_EQ(runWrite.m_addresses[0].SegValue, (std::vector<uint32_t>{3}));
    EXPECT_EQ(runWrite.m_values, (std::vector<int64_t>{2})) << "the byte count of a word";
    // Calling back() on an empty vector is undefined, so this has to stop the test first. The
    // input is looked for as the last operand the probe holds.
    ASSERT_FALSE(runWrite.m_operands.empty());
    EXPECT_EQ(runWrite.m_operands.back()->m_pUnit, runWrite.m_subUnits[0].get());
}

// The link names a member by unit and port index, not an attached variable, so the operand must be
// of the unit kind and yield the member's attribute when evaluated.
TEST_F(EditorHeads, JumpBoundToAMembersPortAsksThatAttribute)
{
    auto jump = std::make_unique<CUnitActJump>();
    jump->m_nValue = 9;
    auto* inner = static_cast<CUnitActJump*>(jump->AppendMember(std::make_unique<CUnitActJump>()));
    inner->m_nValue = 7;
    // Nothing links to this read. It is there so that an operand resolved to the attached unit
    // instead of the member would fail the pointer check.
    jump->AppendAttached(PanelRead(1));
    // The link is emptied before the unit form is filled in, so no earlier binding remains beside
    // it.
    jump->m_linkValue.Clear();
    jump->m_linkValue.unit = inner;
    jump->m_linkValue.byIndex = true;
    jump->m_linkValue.index = 0;

    const Bytes bytes = Download(*jump);
    std::unique_ptr<CRunUnit> unit = ReadBack(bytes);
    auto& act = dynamic_cast<CRunAct&>(*unit);
    EXPECT_EQ(act.m_dwValue, 9u);
    EXPECT_EQ(act.m_value.m_byKind, records::kOperandUnit);
    EXPECT_EQ(act.m_value.m_pUnit, act.m_children[0].get());
    CRunValue v;
    // Evaluated without a context, as the answer comes from an attribute of the inner jump. The
    // outer jump holds 9 and the inner 7, so 7 shows which one was asked.
    ASSERT_TRUE(act.m_value.Evaluate(nullptr, &v));
    EXPECT_EQ(v.GetLong(), 7) << "port 0 of the inner jump is its screen number";
}

} // namespace
