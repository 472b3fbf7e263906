// The screen document's commands on a project with two screens, the public
// screen and the PickSave screen: delete with the PickSave partners and its
// undo, the selection purge across open documents, align, public and
// private, the enable rules and the template size.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "screen/ScreenProject.h"
#include "editor/model/SharedFunctionLibrary.h"
#include "editor/parts/UnitText.h"
#include "editor/project/PickSavePartners.h"
#include "platform/DebugReport.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"

namespace {

using platform::gui::CommandState;

std::vector<int> Sorted(std::vector<int> values)
{
    std::sort(values.begin(), values.end());
    return values;
}

class PicDocTest : public ScreenProjectTest {
protected:
    static CommandState Query(const CPicDoc& doc, int id)
    {
        CommandState s;
        EXPECT_TRUE(doc.Update(id, s)) << id;
        return s;
    }
};

} // namespace

// Each kind of partnered part: what its delete leaves on the PickSave
// screen, and that undo brings every partner back.
TEST_F(PicDocTest, DeleteTakesThePartnersOfEachKindAndUndoBringsThemBack)
{
    struct Case {
        const char* what;
        std::function<std::unique_ptr<CUnit>()> part;
        std::vector<int> left; // the values left on the PickSave screen
        bool reported = false;
    };
    const auto realTrend = [](std::vector<int> numbers) {
        return [numbers] {
            auto part = MakePart(1, kKindRealTrend, 5);
            part->AppendMember(MakePart(0)); // not a trend map
            for (int n : numbers)
                part->AppendMember(TrendMember(n));
            return std::unique_ptr<CUnit>(std::move(part));
        };
    };
    const auto kind = [](int k, int link, bool partnerless = false) {
        return [=] {
            auto part = MakePart(1, k, link);
            if (partnerless) {
                auto first = MakePart(0);
                first->marksNoPartner = true;
                part->AppendMember(std::move(first));
            }
            return std::unique_ptr<CUnit>(std::move(part));
        };
    };
    const Case cases[] = {
        {"real trend, one member partnered, one not", realTrend({7, 9}), {30, 40, 50, 55, 60, 61, 62}},
        {"real trend, two partnered members", realTrend({7, 8}), {30, 50, 55, 60, 61, 62}},
        {"history event display", kind(68, 5), {20, 30, 40, 50, 60, 61, 62}},
        {"history data map", kind(80, 5), {20, 40, 50, 55, 60, 61, 62}},
        {"history data map without partner", kind(80, 4), {20, 30, 40, 50, 55, 60, 61, 62}, true},
        {"XY curve with two partners", kind(138, 5), {20, 30, 40, 50, 55, 61}},
        {"time trend control", kind(144, 5), {20, 40, 50, 55, 60, 61, 62}},
        {"partnerless time trend control", kind(144, 5, true), {20, 30, 40, 50, 55, 60, 61, 62}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        PickSave().m_units.clear();
        Add(PickSave(), TrendData(7, 20));
        Add(PickSave(), MakePart(30, kKindTrendData, 5));
        Add(PickSave(), TrendData(8, 40));
        Add(PickSave(), MakePart(50, kKindEventData, 6));
        Add(PickSave(), MakePart(55, kKindEventData, 5));
        Add(PickSave(), MakePart(60, kKindXYData, 5));
        Add(PickSave(), MakePart(61, kKindXYData, 6));
        Add(PickSave(), MakePart(62, kKindXYData, 5));
        const std::vector<int> before = Sorted(ValuesOf(PickSave()));
        CPicDoc& doc = Open(Screen(0));
        CUnit* part = Add(Screen(0), c.part());
        Add(Screen(0), MakePart(2));
        Select(doc, {part});

        platform::DebugReportRecorder reports;
        doc.Execute(CPicDoc::kCmdDelete);
        EXPECT_EQ(Sorted(ValuesOf(PickSave())), Sorted(c.left));
        EXPECT_EQ(ValuesOf(Screen(0)), std::vector<int>{2});
        EXPECT_TRUE(doc.m_selection.empty());
        EXPECT_EQ(doc.m_pPrimary, nullptr);
        EXPECT_EQ(reports.Reports().size(), c.reported ? 1u : 0u);

        EXPECT_TRUE(Query(doc, CPicDoc::kCmdUndo).enabled);
        doc.Execute(CPicDoc::kCmdUndo);
        EXPECT_EQ(ValuesOf(Screen(0)), (std::vector<int>{1, 2}));
        EXPECT_EQ(Sorted(ValuesOf(PickSave())), before);
        docs.CloseAllDocuments();
    }
}

TEST_F(PicDocTest, DeleteWithoutASelectionTakesNoSnapshot)
{
    CPicDoc& doc = Open(Screen(0));
    Add(Screen(0), MakePart(1));
    EXPECT_FALSE(Query(doc, CPicDoc::kCmdDelete).enabled);
    doc.DeleteParts();
    EXPECT_EQ(Screen(0).GetUndoDepth(), 0);
    EXPECT_EQ(ValuesOf(Screen(0)), std::vector<int>{1});
}

// Each selected part leaves its own list: a screen part and a public part
// deleted together; the other document that selected the public part loses it.
TEST_F(PicDocTest, DeletedPartsLeaveTheirOwnListsAndEveryOtherSelection)
{
    CPicDoc& first = Open(Screen(0));
    CPicDoc& second = Open(Screen(1));
    CUnit* own = Add(Screen(0), MakePart(1));
    CUnit* shared = Add(Public(), MakePart(10));
    Add(Public(), MakePart(11));
    CUnit* other = Add(Screen(1), MakePart(2));
    Select(second, {other, shared});
    Select(first, {own, shared});

    first.DeleteParts();
    EXPECT_TRUE(Screen(0).m_units.empty());
    EXPECT_EQ(ValuesOf(Public()), std::vector<int>{11});
    EXPECT_EQ(second.m_selection, std::vector<CUnit*>{other});
    EXPECT_EQ(second.m_pPrimary, nullptr);
}

// Undo replaces the partners it kept: a document showing the PickSave
// screen drops the partner it had selected before the partner is freed.
TEST_F(PicDocTest, UndoWithPartnersPurgesThePickSaveDocumentsSelection)
{
    CPicDoc& doc = Open(Screen(0));
    CPicDoc& pickSaveDoc = Open(PickSave());
    CUnit* map = Add(Screen(0), MakePart(1, kKindHistoryData, 5));
    CUnit* partner = Add(PickSave(), MakePart(30, kKindTrendData, 5));
    CUnit* unrelated = Add(PickSave(), MakePart(31, kKindTrendData, 6));
    Add(Screen(0), MakePart(2))->m_rect.x = 50;
    Screen(0).m_units.back()->CommitRect();
    Select(doc, {map, Screen(0).m_units.back().get()});
    doc.AlignSelection(0);
    ASSERT_EQ(Screen(0).GetUndoDepth(), 1);
    Select(pickSaveDoc, {unrelated, partner});

    doc.OnEditUndo();
    EXPECT_EQ(pickSaveDoc.m_selection, std::vector<CUnit*>{unrelated});
    EXPECT_EQ(pickSaveDoc.m_pPrimary, nullptr);
    EXPECT_EQ(ValuesOf(PickSave()), (std::vector<int>{30, 31}));
    EXPECT_TRUE(doc.m_selection.empty());
    // Undo is never the PickSave screen's own.
    PickSave().PushUndo(UndoContext{});
    EXPECT_FALSE(Query(pickSaveDoc, CPicDoc::kCmdUndo).enabled);
    EXPECT_TRUE(PickSave().CanUndo());
}

// The box of a locked part (0..10 x 0..10), a part of odd width (0..5 x
// 20..25) and a part drawn leftwards (4..8 x 4..7) is 0..10 x 0..25.
TEST_F(PicDocTest, AlignMovesTheUnlockedPartsToTheBoxOfAll)
{
    struct Case {
        int mode;
        int command;
        UnitRect odd, leftwards;
    };
    const Case cases[] = {
        {0, CPicDoc::kCmdAlignLeft, {0, 20, 5, 5}, {4, 4, -4, 3}},
        {1, CPicDoc::kCmdAlignRight, {5, 20, 5, 5}, {10, 4, -4, 3}},
        {2, CPicDoc::kCmdAlignTop, {0, 0, 5, 5}, {8, 0, -4, 3}},
        {3, CPicDoc::kCmdAlignBottom, {0, 20, 5, 5}, {8, 22, -4, 3}},
        {4, CPicDoc::kCmdAlignMiddle, {0, 10, 5, 5}, {8, 11, -4, 3}},
        {5, CPicDoc::kCmdAlignCenter, {3, 20, 5, 5}, {7, 4, -4, 3}},
    };
    EXPECT_EQ(CPicDoc::kAlignCommands[0], CPicDoc::kCmdAlignLeft);
    CPicDoc& doc = Open(Screen(0));
    CUnit* locked = Add(Screen(0), MakePart(1));
    CUnit* odd = Add(Screen(0), MakePart(2));
    CUnit* leftwards = Add(Screen(0), MakePart(3));
    locked->m_bLocked = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        locked->m_rect = {0, 0, 10, 10};
        odd->m_rect = {0, 20, 5, 5};
        leftwards->m_rect = {8, 4, -4, 3};
        for (CUnit* part : {locked, odd, leftwards})
            part->CommitRect();
        Select(doc, {odd});
        EXPECT_FALSE(Query(doc, c.command).enabled);
        Select(doc, {locked, odd, leftwards});
        EXPECT_TRUE(Query(doc, c.command).enabled);
        const int depth = Screen(0).GetUndoDepth();
        doc.Execute(c.command);
        EXPECT_EQ(locked->m_rect, (UnitRect{0, 0, 10, 10}));
        EXPECT_EQ(odd->m_rect, c.odd);
        EXPECT_EQ(leftwards->m_rect, c.leftwards);
        EXPECT_EQ(Screen(0).GetUndoDepth(), depth + 1);
        EXPECT_EQ(doc.m_selection.size(), 3u);
    }
}

TEST_F(PicDocTest, AnAlignThatMovesNothingLeavesTheUndoDepthAlone)
{
    CPicDoc& doc = Open(Screen(0));
    CUnit* a = Add(Screen(0), MakePart(1));
    CUnit* b = Add(Screen(0), MakePart(2));
    a->m_rect.x = b->m_rect.x = 0;
    Select(doc, {a, b});
    Screen(0).PushUndo(project.GetUndoContext());
    for (uint32_t undo : {1u, 0u}) {
        SCOPED_TRACE(undo);
        project.Settings().undoEnabled = undo; // switched off, the older step stays too
        doc.AlignSelection(0);
        EXPECT_EQ(Screen(0).GetUndoDepth(), 1);
    }
}

TEST_F(PicDocTest, PublicAndPrivateKeepTheSelectionAndPrivateAppendsInSelectionOrder)
{
    CPicDoc& doc = Open(Screen(0));
    CPicDoc& other = Open(Screen(1));
    CUnit* s1 = Add(Screen(0), MakePart(1));
    Add(Screen(0), MakePart(2));
    CUnit* s3 = Add(Screen(0), MakePart(3));
    Add(Public(), MakePart(10));
    Select(doc, {s3, s1});
    EXPECT_TRUE(Query(doc, CPicDoc::kCmdPublicUnit).enabled);
    EXPECT_FALSE(Query(doc, CPicDoc::kCmdPrivateUnit).enabled);

    doc.Execute(CPicDoc::kCmdPublicUnit);
    EXPECT_EQ(ValuesOf(Screen(0)), std::vector<int>{2});
    EXPECT_EQ(ValuesOf(Public()), (std::vector<int>{10, 3, 1}));
    EXPECT_EQ(doc.m_selection, (std::vector<CUnit*>{s3, s1}));
    EXPECT_EQ(doc.m_pPrimary, s1);
    EXPECT_FALSE(Query(doc, CPicDoc::kCmdPublicUnit).enabled);
    EXPECT_TRUE(Query(doc, CPicDoc::kCmdPrivateUnit).enabled);
    EXPECT_EQ(Screen(0).GetUndoDepth(), 0);

    Select(other, {s1});
    doc.Execute(CPicDoc::kCmdPrivateUnit);
    EXPECT_EQ(ValuesOf(Screen(0)), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(ValuesOf(Public()), std::vector<int>{10});
    EXPECT_EQ(doc.m_selection, (std::vector<CUnit*>{s3, s1}));
    EXPECT_TRUE(other.m_selection.empty());
    EXPECT_EQ(other.m_pPrimary, nullptr);
}

TEST_F(PicDocTest, SystemAndUserSetAndClearThePrimarysFlag)
{
    CPicDoc& doc = Open(Screen(0));
    CUnit* a = Add(Screen(0), MakePart(1));
    CUnit* b = Add(Screen(0), MakePart(2));
    EXPECT_FALSE(Query(doc, CPicDoc::kCmdSystem).enabled);
    Select(doc, {a, b});
    EXPECT_TRUE(Query(doc, CPicDoc::kCmdUser).enabled);
    doc.Execute(CPicDoc::kCmdSystem);
    EXPECT_EQ(b->m_dwFlags, CUnit::kFlagSystem);
    EXPECT_EQ(a->m_dwFlags, 0u);
    doc.Execute(CPicDoc::kCmdUser);
    EXPECT_EQ(b->m_dwFlags, 0u);
}

TEST_F(PicDocTest, TheGridAndStatePreviewTogglesCarryTheirCheckMarks)
{
    CPicDoc& doc = Open(Screen(0));
    for (int id : {CPicDoc::kCmdShowGrid, CPicDoc::kCmdStatePreview}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Query(doc, id).check, 0);
        doc.Execute(id);
        EXPECT_EQ(Query(doc, id).check, 1);
    }
    EXPECT_EQ(host.options.gridOpen, 1);
    EXPECT_TRUE(docs.GetViewState().statePreview);
    doc.Execute(CPicDoc::kCmdShowGrid);
    EXPECT_EQ(host.options.gridOpen, 0);
}

// The current tool carries the check mark; the input and keyboard tools are
// off on a panel whose last folder name holds "QB" in any case.
TEST_F(PicDocTest, ToolCheckMarksAndTheQbRule)
{
    CPicDoc& doc = Open(Screen(0));
    for (int id : {32896, 32887, 32868, static_cast<int>(kSelectTool)})
        doc.GetView()->OnCommand(id, [] {}); // the view takes these tools
    EXPECT_EQ(Query(doc, kSelectTool).check, 1);
    doc.m_nTool = 32887;
    EXPECT_EQ(Query(doc, 32887).check, 1);
    EXPECT_EQ(Query(doc, kSelectTool).check, 0);
    EXPECT_EQ(Query(doc, 32802).check, 0); // a class tool
    CommandState none;
    for (int id : {32815, 32899, 32935, 32850})
        EXPECT_FALSE(doc.Update(id, none)) << id;
    EXPECT_FALSE(Query(doc, 32868).enabled); // taken by the view, never enabled
    EXPECT_FALSE(Query(doc, 107).enabled); // not taken by the view

    struct Case {
        const char* panel;
        bool qb;
    };
    for (const Case c : {Case{"/p/Panel/QB10/QB10-43", true}, Case{"/p/Panel/QB10/xqb5", true},
                         Case{"/p/Panel/QC20/Qb-7/", true}, Case{"/p/QB/Panel/QD10-70", false},
                         Case{"/p/Panel/QD10/QD10-70", false}, Case{"", false}}) {
        SCOPED_TRACE(c.panel);
        project.Context().panelPath = c.panel;
        EXPECT_EQ(Query(doc, 32896).enabled, !c.qb);
        EXPECT_TRUE(Query(doc, 32887).enabled);
    }
}

TEST_F(PicDocTest, LoadingAScreenTemplateEmptiesTheSelection)
{
    const testing_support::TempFolder folder;
    CPicDoc& doc = Open(Screen(0));
    Add(Screen(0), MakePart(1));
    ASSERT_TRUE(Screen(0).SaveTemplate(folder.path(), "T", 1, 38));
    Select(doc, {Screen(0).m_units.front().get()});
    ASSERT_TRUE(Screen(0).LoadTemplate(folder.path(), "T", nullptr));
    EXPECT_TRUE(doc.m_selection.empty());
    EXPECT_EQ(doc.m_pPrimary, nullptr);
    EXPECT_EQ(ValuesOf(Screen(0)), std::vector<int>{1});
}

// The sample part of a template tool gives the template size; a tool that
// makes no part leaves it.
TEST_F(PicDocTest, MeasureToolPartTakesTheSampleSize)
{
    RegisterTextParts(UnitRegistry::Global());
    platform::SetProgramDirForTesting(VELT_BIN_DIR);
    ReloadSharedFunctionLibrary();
    project.Context().plugins.hmiIniPath = std::string(VELT_BIN_DIR) + "/Panel/QC20/QC20-57/hmi.ini";
    CPicDoc& doc = Open(Screen(0));
    const std::unique_ptr<CUnit> sample = CreatePartFromCommand(32887, project.Context());
    ASSERT_NE(sample, nullptr);
    doc.m_ptOutline = {5, 6};
    doc.m_nTool = 32887;
    doc.MeasureToolPart();
    EXPECT_EQ(doc.m_sizeTemplate, (platform::gui::Size{sample->m_rect.w, sample->m_rect.h}));
    EXPECT_EQ(doc.m_ptOutline, (platform::gui::Point{-1, -1}));
    doc.m_nTool = 32890; // no template yet
    doc.m_ptOutline = {5, 6};
    doc.MeasureToolPart();
    EXPECT_EQ(doc.m_sizeTemplate, (platform::gui::Size{sample->m_rect.w, sample->m_rect.h}));
    EXPECT_EQ(doc.m_ptOutline, (platform::gui::Point{-1, -1}));
    platform::SetProgramDirForTesting("");
    ReloadSharedFunctionLibrary();
}
