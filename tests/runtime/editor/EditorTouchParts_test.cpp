// The records that the editor's touch key, table, group, IF and SWITCH
// write, at both catalogue panels, constant and linked, read by the
// runtime's classes to the last byte with a write behind them that still
// runs: the fields the editor gave them, the members in the places the
// runtime takes them (the key's looks and actions, the table's selection
// action and cells, the member a container chooses), and the operands that
// reach the reads the editor linked.
#include <gtest/gtest.h>

#include "EditorRecordTest.h"
#include "editor/parts/UnitAlter.h"
#include "editor/parts/UnitGroup.h"
#include "editor/parts/UnitKey.h"
#include "editor/parts/UnitNop.h"
#include "editor/parts/UnitTable.h"
#include "runtime/RunFieldRecord.h"
#include "runtime/RunGroup.h"
#include "runtime/RunKey.h"
#include "runtime/RunTable.h"

namespace {

using platform::gui::Point;

// HitTest answers with a cell position. A key has just the one cell (0, 0), and (-1, -1) means
// that the point lies outside.
constexpr Point kMiss{-1, -1};
constexpr Point kHit{0, 0};

// Adds nothing to the shared record fixture; it gives these tests a suite of their own to be run
// for each panel.
class EditorTouchParts : public EditorRecordTest {};

INSTANTIATE_TEST_SUITE_P(Panels, EditorTouchParts, ::testing::ValuesIn(kCataloguePanels),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(EditorTouchParts, TheTouchKeyConstantAndLinked)
{
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "x linked" : "constant");
        CUnitKey key;
        key.m_rect = {10, 20, 40, 30};
        // Member i writes 1 + i to PSW 20 + i, so the words show afterwards which member ran:
        // member 3 leaves 4 in PSW 23.
        for (uint16_t i = 0; i < 4; ++i)
            key.AppendMember(PswWrite(20 + i, static_cast<uint16_t>(1 + i)));
        if (linked)
            key.m_linkX.var = key.AppendAttached(PswRead(100));
        auto& run = ReadBack<CRunKey>(key);
        EXPECT_EQ(code, CUnitKey::kCodeTouch);
        EXPECT_EQ(mode, linked ? records::kModeLinked : records::kModeConstant);
        // For the key, attributes 2 and 3 are not sizes but the far edges, 10 + 40 and 20 + 30.
        ExpectAttributes(run, {{0, 10}, {1, 20}, {2, 50}, {3, 50}, {4, 0}});
        ASSERT_EQ(run.m_children.size(), 4u);
        // The words are cleared first, because the linked pass would otherwise find the values
        // that the constant pass left.
        for (uint32_t w = 20; w < 24; ++w)
            data.Psw().SetWord(w, 0);
        EXPECT_EQ(run.Execute(&ctx, nullptr, nullptr), 1);
        EXPECT_EQ(Word(20), 1) << "the released look, member 0";
        EXPECT_EQ(Word(21), 0);
        // The press action is member 3.
        ASSERT_EQ(run.m_children[CRunKey::kPressAction]->Execute(&ctx, nullptr, nullptr), 1);
        EXPECT_EQ(Word(23), 4);
        // The value is set after Execute, so the link must be read by the hit test itself. The
        // constant key spans x 10 to 50 and takes 12; the linked one starts at 70 and takes 75
        // instead.
        data.Psw().SetWord(100, 70);
        EXPECT_EQ(run.HitTest(&ctx, 12, 25), (linked ? kMiss : kHit));
        EXPECT_EQ(run.HitTest(&ctx, 75, 25), (linked ? kHit : kMiss)) << "x from the linked read";
    }
}

// Three records, two of them on a page, two fields of 20 and 30.
std::unique_ptr<CUnitTable> Table(bool header, bool number, bool fixed, bool cells)
{
    auto table = std::make_unique<CUnitTable>();
    table->m_rect = {100, 50, 300, 200};
    table->m_nAllRecords = 3;
    table->m_nPageRecords = 2;
    // The three switches decide which extra parts the table has, while their sizes below are set
    // in every case.
    table->m_nOption = header;
    table->m_bAutoAddField = number;
    table->m_bStaticField = fixed;
    table->m_nAutoAddFieldCount = 8;
    table->m_nStaticFieldCount = 16;
    table->m_nTitleHeight = 12;
    table->m_nCellHeight = 10;
    table->m_bAlternateXY = 1;
    table->m_nAllFields = 2;
    table->m_widths = {20, 30};
    if (cells) {
        table->AppendMember(PswWrite(30, 7)); // the selection action
        // The selection action already fills place 0, so the count starts at 1. The table is asked
        // for its member count after its settings are in place, and the remaining places get units
        // that do nothing.
        for (int64_t i = 1; i < table->MemberCountFor(); ++i)
            table->AppendMember(std::make_unique<CUnitNop>());
    }
    return table;
}

TEST_P(EditorTouchParts, TheTableWithAndWithoutItsHeaderNumberAndFixedColumns)
{
    const struct {
        const char* name;
        bool header, number, fixed, cells, linked;
    } cases[] = {
        {"no cells", false, false, false, false, false},
        {"columns only", false, false, false, true, false},
        {"the header", true, false, false, true, false},
        {"the number column", false, true, false, true, false},
        {"the fixed column", false, false, true, true, false},
        {"all three, x linked", true, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = Table(c.header, c.number, c.fixed, c.cells);
        if (c.linked)
            table->m_linkX.var = table->AppendAttached(PswRead(100));
        // Counted before the round trip, so the loaded children are compared with what the editor
        // held; for the case without cells that is 0.
        const size_t members = table->m_memberList.size();
        auto& run = ReadBack<CRunTable>(*table);
        EXPECT_EQ(code, CUnitTable::kDownloadCode);
        EXPECT_EQ(mode, c.linked ? records::kModeLinked : records::kModeConstant);
        EXPECT_EQ(run.m_nRows, 3);
        EXPECT_EQ(run.m_nVisibleRows, 2);
        EXPECT_EQ(run.m_byHeader, c.header);
        EXPECT_EQ(run.m_byNumberColumn, c.number);
        // The widths of the number and fixed columns are in the record even when their columns are
        // switched off; only the flags beside them change.
        EXPECT_EQ(run.m_nNumberWidth, 8);
        EXPECT_EQ(run.m_byFixedColumn, c.fixed);
        EXPECT_EQ(run.m_nFixedWidth, 16);
        // This byte carries the editor's m_bAlternateXY, which Table sets to 1.
        EXPECT_EQ(run.m_byUnused, 1);
        EXPECT_EQ(run.m_columnWidths, (std::vector<int>{20, 30}));
        // The editor's ports: 2 the height, 3 the width, 7 the title and 8 the cell height.
        ExpectAttributes(run, {{0, 100}, {1, 50}, {2, 200}, {3, 300}, {7, 12}, {8, 10}});
        ASSERT_EQ(run.m_children.size(), members);
        EXPECT_EQ(run.Execute(&ctx, nullptr, nullptr), 1);
        // Without cells there is no selection action, and taking the front of the empty child list
        // below would be undefined.
        if (!c.cells)
            continue;
        // The linked x is given the same 100 as the constant one, so a single calculation of the
        // hit position serves all cases.
        data.Psw().SetWord(100, 100);
        // The cells begin behind the extra columns and below the header: with all three on, at
        // (100 + 8 + 16, 50 + 12) = (124, 62). An offset of 25 lies past the first column of 20,
        // and 15 past the first row of 10, so the hit is (1, 1).
        const int left = 100 + (c.number ? 8 : 0) + (c.fixed ? 16 : 0);
        const int top = 50 + (c.header ? 12 : 0);
        const Point hit = run.HitTest(&ctx, left + 25, top + 15);
        ASSERT_EQ(hit, (Point{1, 1}));
        data.Psw().SetWord(30, 0);
        // A press doesn't run the action but leaves it in a worker slot. The loop plays the
        // worker, then empties the slot because ctx is used again by the next case.
        run.OnPress(&ctx, &hit);
        for (WorkerSlot& slot : ctx.workers)
            if (slot.unit) {
                EXPECT_EQ(slot.unit, run.m_children.front().get());
                slot.unit->Execute(&ctx, nullptr, nullptr);
                slot.unit = nullptr;
            }
        EXPECT_EQ(Word(30), 7) << "the selection action is the first member";
    }
}

TEST_P(EditorTouchParts, TheGroupConstantAndWithItsWidthLinked)
{
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "width linked" : "constant");
        CUnitGroup group;
        group.m_rect = {10, 20, 100, 30};
        group.AppendMember(PswWrite(40, 1));
        group.AppendMember(PswWrite(41, 2));
        if (linked)
            group.m_linkW.var = group.AppendAttached(PswRead(100));
        auto& run = ReadBack<CRunGroup>(group);
        EXPECT_EQ(code, CUnitGroup::kCode);
        EXPECT_EQ(mode, linked ? records::kModeLinked : records::kModeConstant);
        ExpectAttributes(run, {{0, 10}, {1, 20}, {2, 30}, {3, 100}});
        data.Psw().SetWord(40, 0);
        data.Psw().SetWord(41, 0);
        // Set after the first attribute check: the loaded width is still the constant 100 there,
        // and Execute brings in the linked 150.
        data.Psw().SetWord(100, 150);
        EXPECT_EQ(run.Execute(&ctx, nullptr, nullptr), 1);
        EXPECT_EQ(Word(40), 1);
        EXPECT_EQ(Word(41), 2);
        ExpectAttributes(run, {{3, linked ? 150 : 100}});
    }
}

TEST_P(EditorTouchParts, IfAndSwitchRunTheMemberTheirConditionChooses)
{
    // An unlinked IF holds a member index, so 0 runs the first member. A linked one holds a
    // condition, so 0 is false and runs the second. With a link, the current index is still loaded
    // into attribute 4 but no longer chooses: the linked SWITCH loads 2 and runs member 1.
    const struct {
        const char* name;
        bool isSwitch;
        int current;
        bool linked;
        uint16_t linkedValue; // PSW 101, the linked condition
        int attribute4;        // the loaded index, or the negated loaded condition
        uint32_t runs;        // the word of the member that runs
    } cases[] = {
        {"IF, the first member", false, 0, false, 0, 0, 50},
        {"IF, the second member", false, 1, false, 0, 1, 51},
        {"IF, a linked condition that is false", false, 0, true, 0, 0, 51},
        {"IF, a linked condition that is true", false, 1, true, 1, 1, 50},
        {"SWITCH, the third member", true, 2, false, 0, 2, 52},
        {"SWITCH, a linked index", true, 2, true, 1, 2, 51},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Held by the base class, so that both kinds share the setup below; only the read back
        // needs the exact runtime class.
        std::unique_ptr<CUnitAlter> alter;
        if (c.isSwitch)
            alter = std::make_unique<CUnitAlterSwitch>();
        else
            alter = std::make_unique<CUnitAlterIf>();
        alter->m_rect = {5, 6, 70, 40};
        alter->m_nCurrent = c.current;
        for (uint16_t i = 0; i < (c.isSwitch ? 3 : 2); ++i)
            alter->AppendMember(PswWrite(50 + i, static_cast<uint16_t>(1 + i)));
        if (c.linked)
            alter->m_linkCondition.var = alter->AppendAttached(PswRead(101));
        CRunGroup* run = nullptr;
        if (c.isSwitch)
            run = &ReadBack<CRunAlterSwitch>(*alter);
        else
            run = &ReadBack<CRunAlterIf>(*alter);
        EXPECT_EQ(code, c.isSwitch ? CUnitAlterSwitch::kCode : CUnitAlterIf::kCode);
        EXPECT_EQ(mode, c.linked ? records::kModeLinked : records::kModeConstant);
        ExpectAttributes(*run, {{0, 5}, {1, 6}, {2, 40}, {3, 70}});
        if (c.isSwitch)
            ExpectAttributes(*run, {{4, c.attribute4}});
        else
            ExpectAttributes(*run, {{4, c.attribute4 != 0}});
        for (uint32_t w = 50; w < 53; ++w)
            data.Psw().SetWord(w, 0);
        data.Psw().SetWord(101, c.linkedValue);
        EXPECT_EQ(run->Execute(&ctx, nullptr, nullptr), 1);
        // The member at place i writes i + 1, so PSW 51 must hold 51 - 49 = 2 when it is chosen.
        // The other words must stay 0, which proves that exactly one member ran.
        for (uint32_t w = 50; w < 53; ++w)
            EXPECT_EQ(Word(w), w == c.runs ? w - 49 : 0) << "PSW " << w;
    }
}

} // namespace
