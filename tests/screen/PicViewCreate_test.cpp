// Creating parts in the screen view, driven as a user drives it at zoom 1
// and at zoom 2 with the view scrolled: drawn parts by one drag or several
// clicks, template parts placed from template files of a program folder of
// the test with their PickSave partners, the drop into IF, SWITCH and key
// parts, the double click, the right click, Esc while drawing, the outline
// on the shown picture and the mouse confinement.
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "screen/ViewScript.h"
#include "editor/model/ModelPluginServices.h"
#include "editor/model/UnitServices.h"
#include "editor/parts/UnitAlter.h"
#include "editor/parts/UnitKey.h"
#include "editor/parts/UnitMoveAnimal.h"
#include "editor/project/PickSavePartners.h"
#include "editor/shapes/UnitPaintFold.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "platform/gui/ModalWindow.h"
#include "platform/gui/testing/Pixels.h"
#include "platform/gui/testing/ScriptedPrompts.h"

namespace {

namespace result = platform::gui::result;
using platform::gui::testing::PixelAt;

// A part the tests steer: it refuses a drag smaller than 5 pixels, may take
// several clicks, answers a double click as told, records its properties
// sheet and may refuse the end of a placing.
class ProbePart : public CUnit {
public:
    static constexpr int kTemplateType = 9301; // the class of the template files
    static constexpr unsigned kTool = 32920;   // a class tool whose class the tests supply
    static constexpr int kSmallest = 5;

    explicit ProbePart(int type = kTemplateType) : CUnit(type) {}
    std::string GetName() const override { return "Probe"; }
    void Draw(platform::gui::Canvas&, int) override {}
    int ShowProperties(UnitView*) override
    {
        ++sheets;
        if (sheet)
            sheet(*this);
        return 1;
    }
    void EndCreate(UnitView* view, int x, int y, int* state) override
    {
        if (*state == 0 && refuseAtEnd) {
            *state = -1;
            return;
        }
        if (*state == 1 && severalClicks)
            return; // one more click
        if (*state == 1 && std::abs(x - m_rect.x) < kSmallest && std::abs(y - m_rect.y) < kSmallest) {
            *state = -1;
            return;
        }
        CUnit::EndCreate(view, x, y, state);
    }
    void EndCreateByDblClk(UnitView*, int x, int y, int* state) override
    {
        doubleClickedAt = {x, y};
        *state = doubleClickAnswer;
    }

    static inline int sheets = 0;
    static inline std::function<void(ProbePart&)> sheet;
    static inline bool refuseAtEnd = false;
    static inline bool severalClicks = false;
    static inline int doubleClickAnswer = 0;
    static inline Point doubleClickedAt;
};

std::vector<std::vector<uint8_t>> RecordsOf(const CPic& pic)
{
    std::vector<std::vector<uint8_t>> records;
    for (const auto& part : pic.m_units)
        records.push_back(UnitToBytes(*part));
    return records;
}

class PicViewCreateTest : public PicViewScriptTest {
protected:
    static void SetUpTestSuite()
    {
        PicViewScriptTest::SetUpTestSuite();
        UnitRegistry& registry = UnitRegistry::Global();
        RegisterAlterParts(registry);
        RegisterKeyParts(registry);
        RegisterMoveAnimalParts(registry);
        registry.Register(ProbePart::kTemplateType, [] { return std::unique_ptr<CUnit>(new ProbePart()); });
        registry.Register(static_cast<int>(ProbePart::kTool),
                          [] { return std::unique_ptr<CUnit>(new ProbePart(static_cast<int>(ProbePart::kTool))); });
    }

    void SetUp() override
    {
        PicViewScriptTest::SetUp();
        ProbePart::sheets = 0;
        ProbePart::sheet = nullptr;
        ProbePart::refuseAtEnd = false;
        ProbePart::severalClicks = false;
        ProbePart::doubleClickAnswer = 0;
        ASSERT_FALSE(dir.path().empty());
        platform::SetProgramDirForTesting(dir.path());
        project.Context().plugins.hmiIniPath = dir / "Panel/T/hmi.ini";
        WriteHmi({"TempName112=\\Template\\Plain", "TempName131=\\Template\\Scroll", "TempName31=\\Template\\Real",
                  "TempName32=\\Template\\TrendData", "TempName68=\\Template\\Event", "TempName69=\\Template\\EventData",
                  "TempName80=\\Template\\History", "TempName30=\\Template\\HistoryData", "TempName138=\\Template\\XY",
                  "TempName121=\\Template\\Keyboard"});
        WriteTemplate("Plain", 112, {5, 6, 40, 30});
        WriteTemplate("Keyboard", 121, {0, 0, 40, 30});
        WriteTemplate("Scroll", 131, {10, 20, 50, 16});
        WriteTemplate("Real", kKindRealTrend, {0, 0, 60, 40}, true);
        WriteTemplate("TrendData", kKindTrendData, {0, 0, 10, 10}, true);
        WriteTemplate("Event", kKindHistoryEvent, {0, 0, 60, 40});
        WriteTemplate("EventData", kKindEventData, {0, 0, 10, 10});
        WriteTemplate("History", kKindHistoryData, {0, 0, 60, 40});
        WriteTemplate("HistoryData", kKindTrendData, {0, 0, 10, 10});
        WriteTemplate("XY", kKindXYCurve, {0, 0, 60, 40});
    }

    void TearDown() override { platform::SetProgramDirForTesting(""); }

    void WriteHmi(const std::vector<std::string>& lines) const
    {
        std::string text = "[UnitTempPath]\r\n";
        for (const auto& line : lines)
            text += line + "\r\n";
        dir.Write("Panel/T/hmi.ini", text);
    }

    // A template of a probe part of `kind`; with a trend member that holds
    // the trend number in its first attached part.
    void WriteTemplate(const std::string& name, int kind, UnitRect rect, bool trendMember = false) const
    {
        ProbePart part;
        part.m_nKind = kind;
        part.m_rect = rect;
        if (trendMember) {
            CUnit* member = part.AppendMember(std::make_unique<TestPart>(kTypeTrendMap));
            member->AppendAttached(std::make_unique<TestPart>())->m_rect = {0, 0, 99, 0};
        }
        part.CommitRect();
        dir.Write("Template/" + name + ".kmt", TemplateToBytes(part));
    }

    // Places the part of template tool `tool` with a click at `p`: the new
    // part, or none when none joined the screen.
    CUnit* Place(CPicView& v, unsigned tool, Point p)
    {
        CPic& pic = v.GetDocument()->GetPic();
        const size_t before = pic.m_units.size();
        v.OnTemplateToolCommand(tool);
        Hover(v, p);
        Click(v, p);
        return pic.m_units.size() > before ? pic.m_units.back().get() : nullptr;
    }

    void Type(CPicView& v, char32_t ch) { platform::gui::testing::TypeCharTo(v, ch); }
    // What the view shows at a logical point.
    platform::gui::ColorRef Shown(CPicView& v, Point p)
    {
        const platform::gui::Bitmap image = platform::gui::Bitmap::FromImage(v.viewport()->grab().toImage());
        const Point d = Device(p);
        return PixelAt(image, d.x, d.y);
    }

    testing_support::TempFolder dir;
};

// ---- Drawn parts -------------------------------------------------------------------------

TEST_P(PicViewCreateTest, ARectangleIsDrawnSnappedOnlyWithTheGridAndJoinsAsTheTopLayer)
{
    host.options.gridRadi = 10;
    struct Case {
        int grid;
        UnitRect drawn;
    } cases[] = {{1, {100, 60, 50, 30}}, {0, {103, 57, 45, 34}}};
    CPicView& v = OpenAt(Screen(0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        host.options.gridOpen = c.grid;
        Doc(v).ClearSelection();
        Screen(0).m_units.clear();
        CUnit* below = Add(Screen(0), RectAt({400, 300, 20, 20}));
        v.OnToolCommand(32802);
        EXPECT_EQ(Doc(v).m_nTool, 32802u);
        Press(v, {103, 57});
        EXPECT_EQ(v.m_nState, 1);
        EXPECT_EQ(v.MouseConfinement(), (Rect{0, 0, 799, 479}));
        ASSERT_NE(Doc(v).m_pCreating, nullptr);
        EXPECT_EQ(Doc(v).m_pPrimary, Doc(v).m_pCreating);
        EXPECT_TRUE(Doc(v).m_selection.empty());
        EXPECT_EQ(Screen(0).m_units.size(), 1u); // not on the screen while drawn
        Drag(v, {130, 80});
        EXPECT_EQ(v.CursorId(), kCursorCross);
        Drag(v, {148, 91});
        Release(v, {148, 91});
        ASSERT_EQ(Screen(0).m_units.size(), 2u);
        EXPECT_EQ(Screen(0).m_units.front().get(), below);
        CUnit* drawn = Screen(0).m_units.back().get();
        EXPECT_EQ(drawn->GetType(), 32802);
        EXPECT_EQ(drawn->m_rect, c.drawn);
        EXPECT_EQ(drawn->m_rcCommit, c.drawn);
        EXPECT_EQ(Doc(v).m_selection, std::vector<CUnit*>{drawn});
        EXPECT_EQ(Doc(v).m_pPrimary, drawn);
        EXPECT_EQ(Doc(v).m_pCreating, nullptr);
        EXPECT_EQ(Doc(v).m_nTool, kSelectTool);
        EXPECT_EQ(v.m_nState, 0);
        EXPECT_EQ(v.MouseConfinement(), std::nullopt);
        EXPECT_EQ(UndoDepth(Screen(0)), 0); // creating takes no snapshot
    }
}

// On a window of 200 x 100: the outline stays where the whole part fits, a
// drawing at the last column and row; a template larger than the screen
// holds the mouse nowhere.
TEST_P(PicViewCreateTest, TheOutlineAndTheDrawingAreHeldOnTheScreen)
{
    CPicView& v = OpenAt(Window());
    v.OnTemplateToolCommand(32887);
    Hover(v, {190, 90});
    EXPECT_EQ(v.MouseConfinement(), (Rect{0, 0, 160, 70}));
    EXPECT_EQ(Doc(v).m_ptOutline, (Point{160, 70}));
    Click(v, {190, 90});
    ASSERT_EQ(Window().m_units.size(), 1u);
    EXPECT_EQ(Window().m_units.back()->m_rect, (UnitRect{160, 70, 40, 30}));
    EXPECT_EQ(v.MouseConfinement(), std::nullopt);

    v.OnToolCommand(32802);
    Press(v, {150, 70});
    Drag(v, {300, 200});
    Release(v, {300, 200});
    ASSERT_EQ(Window().m_units.size(), 2u);
    EXPECT_EQ(Window().m_units.back()->m_rect, (UnitRect{150, 70, 49, 29}));

    WriteTemplate("Plain", 112, {0, 0, 300, 50});
    v.OnTemplateToolCommand(32887);
    Hover(v, {100, 50});
    EXPECT_EQ(v.MouseConfinement(), std::nullopt);
    EXPECT_EQ(Doc(v).m_ptOutline, (Point{100, 50}));
}

TEST_P(PicViewCreateTest, APartTooSmallForItsClassIsRefusedAndGone)
{
    CPicView& v = OpenAt(Screen(0));
    v.OnToolCommand(ProbePart::kTool);
    Press(v, {100, 100});
    Release(v, {102, 103});
    EXPECT_TRUE(Screen(0).m_units.empty());
    EXPECT_EQ(Doc(v).m_pCreating, nullptr);
    EXPECT_EQ(Doc(v).m_pPrimary, nullptr);
    EXPECT_EQ(Doc(v).m_nTool, kSelectTool);
    EXPECT_EQ(v.m_nState, 0);
    EXPECT_EQ(v.MouseConfinement(), std::nullopt);
}

TEST_P(PicViewCreateTest, APolylineAndAMovingPicturePathEndByADoubleClickAndJoinOnce)
{
    CPicView& v = OpenAt(Screen(0));
    for (unsigned tool : {32835u, 33026u}) {
        SCOPED_TRACE(tool);
        Doc(v).ClearSelection();
        Screen(0).m_units.clear();
        v.OnToolCommand(tool);
        Click(v, {100, 100});
        EXPECT_EQ(v.m_nState, 1);
        EXPECT_EQ(v.MouseConfinement(), std::nullopt); // lifted at every release
        Hover(v, {150, 120});
        Click(v, {200, 100});
        Click(v, {200, 180});
        EXPECT_TRUE(Screen(0).m_units.empty());
        DoubleClick(v, {200, 180});
        Release(v, {200, 180});
        Band(v, {300, 300}, {300, 300}); // the select tool again: nothing more joins
        ASSERT_EQ(Screen(0).m_units.size(), 1u);
        CUnit* part = Screen(0).m_units.front().get();
        EXPECT_EQ(Normalized(part->m_rect), (UnitRect{100, 100, 100, 80}));
        const size_t points = tool == 32835u ? static_cast<CUnitPaintFold*>(part)->m_points.size()
                                             : static_cast<CUnitMoveAnimal*>(part)->m_points.size();
        EXPECT_EQ(points, 3u);
        EXPECT_EQ(Doc(v).m_pCreating, nullptr);
        EXPECT_EQ(Doc(v).m_nTool, kSelectTool);
        EXPECT_EQ(v.m_nState, 0);
    }
}

// Every part of several clicks joins once, and one refused at the double
// click goes.
TEST_P(PicViewCreateTest, TheDoubleClickEndsAnyPartOfSeveralClicksOnceAtTheStep)
{
    ProbePart::severalClicks = true;
    host.options.gridRadi = 10;
    host.options.gridOpen = 0;
    CPicView& v = OpenAt(Screen(0));
    for (int answer : {0, -1}) {
        SCOPED_TRACE(answer);
        Doc(v).ClearSelection();
        Screen(0).m_units.clear();
        ProbePart::doubleClickAnswer = answer;
        v.OnToolCommand(ProbePart::kTool);
        Click(v, {63, 44});
        Click(v, {59, 37});
        DoubleClick(v, {59, 37});
        EXPECT_EQ(ProbePart::doubleClickedAt, (Point{50, 30}));
        Release(v, {59, 37});
        Band(v, {400, 300}, {400, 300});
        EXPECT_EQ(Screen(0).m_units.size(), answer == 0 ? 1u : 0u);
        EXPECT_EQ(Doc(v).m_pCreating, nullptr);
        EXPECT_EQ(Doc(v).m_nTool, kSelectTool);
        EXPECT_EQ(ProbePart::sheets, 0); // no template kind: no sheet
    }
}

TEST_P(PicViewCreateTest, EscOrAnotherCharacterWhileDrawingDeletesThePart)
{
    CUnit* kept = Add(Screen(0), RectAt({400, 300, 20, 20}));
    CPicView& v = OpenAt(Screen(0));
    Select(Doc(v), {kept});
    for (char32_t ch : {U'\x1b', U'a'}) {
        SCOPED_TRACE(static_cast<int>(ch));
        v.OnToolCommand(32802);
        Press(v, {100, 100});
        Drag(v, {150, 150});
        Type(v, ch);
        EXPECT_EQ(Screen(0).m_units.size(), 1u);
        EXPECT_EQ(Doc(v).m_pCreating, nullptr);
        EXPECT_EQ(Doc(v).m_pPrimary, nullptr);
        EXPECT_EQ(Doc(v).m_nTool, kSelectTool);
        EXPECT_EQ(v.m_nState, 0);
        EXPECT_EQ(v.MouseConfinement(), std::nullopt);
        EXPECT_FALSE(v.HasCapture());
        // The next press with the select tool starts afresh.
        Release(v, {150, 150});
        EXPECT_EQ(Screen(0).m_units.size(), 1u);
    }
}

// ---- Template parts ----------------------------------------------------------------------

TEST_P(PicViewCreateTest, TheOutlineFollowsTheMouseAndARightClickTakesItAway)
{
    CPicView& v = OpenAt(Screen(0));
    v.OnTemplateToolCommand(32887);
    EXPECT_EQ(Doc(v).m_sizeTemplate, (platform::gui::Size{40, 30}));
    EXPECT_EQ(Doc(v).m_ptOutline, (Point{-1, -1}));
    EXPECT_EQ(v.MouseConfinement(), std::nullopt);
    Hover(v, {300, 200});
    EXPECT_EQ(v.MouseConfinement(), (Rect{0, 0, 760, 450}));
    EXPECT_EQ(Doc(v).m_ptOutline, (Point{300, 200}));
    EXPECT_EQ(Shown(v, {300, 200}), platform::gui::kBlack);
    EXPECT_EQ(Shown(v, {320, 215}), platform::gui::kWhite); // an outline, not a box
    Hover(v, {400, 250});
    EXPECT_EQ(Shown(v, {300, 200}), platform::gui::kWhite);
    EXPECT_EQ(Shown(v, {400, 250}), platform::gui::kBlack);
    RightClick(v, {500, 300});
    EXPECT_EQ(Doc(v).m_nTool, kSelectTool);
    EXPECT_EQ(v.MouseConfinement(), std::nullopt);
    EXPECT_EQ(Shown(v, {400, 250}), platform::gui::kWhite);
    EXPECT_TRUE(Screen(0).m_units.empty());
}

TEST_P(PicViewCreateTest, ARightClickLeavesTheKeyboardToolsAndDrawingTools)
{
    CPicView& v = OpenAt(Screen(0));
    v.OnTemplateToolCommand(32956);
    Hover(v, {300, 200});
    RightClick(v, {300, 200});
    EXPECT_EQ(Doc(v).m_nTool, 32956u);
    EXPECT_NE(v.MouseConfinement(), std::nullopt);
    v.OnToolCommand(32802);
    RightClick(v, {300, 200});
    EXPECT_EQ(Doc(v).m_nTool, 32802u);
}

TEST_P(PicViewCreateTest, APlacedTemplatePartLandsAtTheClickAndOpensItsPropertiesOnce)
{
    CUnit* other = Add(Screen(0), RectAt({10, 10, 20, 20}));
    CPicView& v = OpenAt(Screen(0));
    Select(Doc(v), {other});
    v.OnTemplateToolCommand(32887);
    EXPECT_TRUE(Doc(v).m_selection.empty());
    EXPECT_EQ(Doc(v).m_pPrimary, other); // the primary stays
    Hover(v, {300, 200});
    Press(v, {300, 200});
    EXPECT_EQ(v.m_nState, 0);
    EXPECT_EQ(v.MouseConfinement(), (Rect{0, 0, 760, 450}));
    ASSERT_NE(Doc(v).m_pCreating, nullptr);
    EXPECT_EQ(Doc(v).m_pPrimary, Doc(v).m_pCreating);
    EXPECT_EQ(ProbePart::sheets, 0);
    Release(v, {300, 200});
    ASSERT_EQ(Screen(0).m_units.size(), 2u);
    CUnit* placed = Screen(0).m_units.back().get();
    EXPECT_EQ(placed->m_rect, (UnitRect{300, 200, 40, 30}));
    EXPECT_EQ(Doc(v).m_selection, std::vector<CUnit*>{placed});
    EXPECT_EQ(ProbePart::sheets, 1);
    EXPECT_EQ(Doc(v).m_nTool, kSelectTool);
    EXPECT_EQ(Doc(v).m_pCreating, nullptr);
    EXPECT_EQ(v.MouseConfinement(), std::nullopt);
}

TEST_P(PicViewCreateTest, AScrollTextSpansTheScreenItIsPlacedOn)
{
    CPicView& v = OpenAt(Window()); // 200 x 100
    v.OnTemplateToolCommand(32831);
    Hover(v, {50, 40});
    EXPECT_EQ(Doc(v).m_ptOutline, (Point{-1, -1})); // no outline
    Click(v, {50, 40});
    ASSERT_EQ(Window().m_units.size(), 1u);
    EXPECT_EQ(Window().m_units.back()->m_rect, (UnitRect{0, 40, 200, 16}));
}

TEST_P(PicViewCreateTest, ATemplateToolWithoutItsTemplateCreatesNothing)
{
    WriteHmi({});
    CPicView& v = OpenAt(Screen(0));
    v.OnTemplateToolCommand(32887);
    Click(v, {300, 200});
    EXPECT_TRUE(Screen(0).m_units.empty());
    EXPECT_EQ(Doc(v).m_nTool, kSelectTool);
    EXPECT_EQ(Doc(v).m_pCreating, nullptr);
    EXPECT_EQ(v.MouseConfinement(), std::nullopt);
}

// ---- PickSave partners -------------------------------------------------------------------

TEST_P(PicViewCreateTest, RealTrendMapsAreNumberedZeroThenTwoWithTheirPartners)
{
    CPicView& v = OpenAt(Screen(0));
    ASSERT_TRUE(PickSave().m_units.empty());
    CUnit* first = Place(v, 32980, {100, 100});
    CUnit* second = Place(v, 32980, {300, 100});
    ASSERT_EQ(Screen(0).m_units.size(), 2u);
    ASSERT_EQ(PickSave().m_units.size(), 2u);
    EXPECT_EQ(PartnerNumberHolder(*first)->m_rect.w, 0);
    EXPECT_EQ(PartnerNumberHolder(*second)->m_rect.w, 2);
    EXPECT_EQ(PartnerNumberHolder(*PickSave().m_units.front())->m_rect.w, 0);
    EXPECT_EQ(PartnerNumberHolder(*PickSave().m_units.back())->m_rect.w, 2);
    EXPECT_EQ(FindAllPartners(*second, PickSave()), std::vector<CUnit*>{PickSave().m_units.back().get()});
    EXPECT_EQ(ProbePart::sheets, 2);
}

TEST_P(PicViewCreateTest, TheLinkIdsOfTheHistoryAndXYParts)
{
    auto onPickSave = [this](int kind, int linkId) { Add(PickSave(), MakePart(0, kind, linkId)); };
    onPickSave(kKindEventData, 4);
    onPickSave(kKindEventData, 2);
    onPickSave(kKindTrendData, 7);
    onPickSave(kKindXYData, 1);
    onPickSave(kKindXYData, 3);
    onPickSave(kKindHistoryEvent, 20); // neither kind counts
    struct Case {
        unsigned tool;
        int linkId;
        int partnerKind; // -1: no partner
    } cases[] = {
        {33021, 5, kKindEventData},  // the greatest event data link id 4, plus 1
        {32775, 8, kKindTrendData},  // the greatest sample data link id 7, plus 1
        {32845, 4, -1},              // from 1, past 1 and then past 3
    };
    CPicView& v = OpenAt(Screen(0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        const size_t before = PickSave().m_units.size();
        CUnit* placed = Place(v, c.tool, {100, 100});
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->m_nLinkId, c.linkId);
        if (c.partnerKind < 0) {
            EXPECT_EQ(PickSave().m_units.size(), before);
            continue;
        }
        ASSERT_EQ(PickSave().m_units.size(), before + 1);
        EXPECT_EQ(TemplateKindOf(*PickSave().m_units.back()), c.partnerKind);
        EXPECT_EQ(PickSave().m_units.back()->m_nLinkId, c.linkId);
    }
}

TEST_P(PicViewCreateTest, ARefusedOrUnplaceablePartneredPartLeavesThePickSaveScreenAsItWas)
{
    Add(PickSave(), MakePart(0, kKindEventData, 3));
    const auto before = RecordsOf(PickSave());
    CPicView& v = OpenAt(Screen(0));

    ProbePart::refuseAtEnd = true;
    v.OnTemplateToolCommand(33021);
    Hover(v, {100, 100});
    Press(v, {100, 100});
    EXPECT_EQ(PickSave().m_units.size(), 2u); // the partner while the part is placed
    Release(v, {100, 100});
    EXPECT_EQ(RecordsOf(PickSave()), before);
    EXPECT_TRUE(Screen(0).m_units.empty());
    EXPECT_EQ(Doc(v).m_pPrimary, nullptr);
    EXPECT_EQ(Doc(v).m_nTool, kSelectTool);

    ProbePart::refuseAtEnd = false;
    WriteHmi({"TempName68=\\Template\\Event", "TempName31=\\Template\\Real"}); // no partner templates
    for (unsigned tool : {33021u, 32980u}) {
        SCOPED_TRACE(tool);
        v.OnTemplateToolCommand(tool);
        Hover(v, {100, 100});
        Press(v, {100, 100});
        EXPECT_EQ(Doc(v).m_pCreating, nullptr);
        Release(v, {100, 100});
        EXPECT_EQ(RecordsOf(PickSave()), before);
        EXPECT_TRUE(Screen(0).m_units.empty());
        EXPECT_EQ(Doc(v).m_nTool, kSelectTool);
        EXPECT_EQ(ProbePart::sheets, 0);
    }
}

// ---- The drop into a container -----------------------------------------------------------

std::unique_ptr<CUnit> Container(int type, int members, int addLock)
{
    std::unique_ptr<CUnit> part = UnitRegistry::Global().Create(type);
    part->m_rect = {300, 200, 50, 20};
    for (int i = 0; i < members; ++i)
        part->AppendMember(MakePart(i))->m_rect = {300, 200, 10, 10};
    if (auto* alter = dynamic_cast<CUnitAlter*>(part.get()))
        alter->m_bAddLock = addLock;
    return part;
}

TEST_P(PicViewCreateTest, TheDropTableAsksOnlyContainersThatTakeAPart)
{
    struct Case {
        int type, members, addLock, question;
    } cases[] = {
        {CUnitAlterIf::kClassType, 1, 0, 57614},         {CUnitAlterIf::kClassType, 0, 0, 57614},
        {CUnitAlterIf::kClassType, 2, 0, 0},             {CUnitAlterIf::kClassType, 1, 1, 0},
        {records::PartType::AlterSwitch, 5, 0, 57614},   {records::PartType::AlterSwitch, 1, 1, 0},
        {records::PartType::Key, 3, 0, 57615},           {records::PartType::Key, 4, 0, 0},
        {0, 0, 0, 0}, // a part that is no container
    };
    CPicView& v = OpenAt(Screen(0));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " with " + std::to_string(c.members));
        Doc(v).ClearSelection();
        Screen(0).m_units.clear();
        CUnit* container =
            Add(Screen(0), c.type == 0 ? RectAt({300, 200, 50, 20}) : Container(c.type, c.members, c.addLock));
        CUnit* moved = Add(Screen(0), RectAt({100, 100, 30, 30}));
        platform::gui::testing::ScriptedPrompts prompts;
        prompts.Answer(result::No);
        Press(v, {110, 110});
        Drag(v, {320, 210});
        Release(v, {320, 210});
        ASSERT_EQ(prompts.Messages().size(), c.question ? 1u : 0u);
        if (c.question) {
            EXPECT_EQ(prompts.Messages()[0].textId, c.question);
            EXPECT_EQ(prompts.Messages()[0].style & platform::gui::prompt_style::ButtonsMask,
                      platform::gui::prompt_style::YesNo);
        }
        // No, or no question: both stay where they are.
        EXPECT_EQ(Screen(0).m_units.size(), 2u);
        EXPECT_EQ(container->m_memberList.size(), static_cast<size_t>(c.members));
        EXPECT_EQ(moved->m_rect, (UnitRect{310, 200, 30, 30}));
        EXPECT_EQ(Doc(v).m_selection, std::vector<CUnit*>{moved});
    }
}

TEST_P(PicViewCreateTest, OnYesTheContainerTakesThePrimaryAndGrowsToIt)
{
    CPicView& v = OpenAt(Screen(0));
    for (int type : {CUnitAlterIf::kClassType, records::PartType::Key}) {
        SCOPED_TRACE(type);
        Doc(v).ClearSelection();
        Screen(0).m_units.clear();
        CUnit* container = Add(Screen(0), Container(type, type == records::PartType::Key ? 3 : 1, 0));
        CUnit* other = Add(Screen(0), RectAt({100, 300, 20, 20}));
        CUnit* moved = Add(Screen(0), RectAt({140, 100, -30, 40})); // drawn leftwards: (110, 100) to (140, 140)
        Select(Doc(v), {other, moved});
        platform::gui::testing::ScriptedPrompts prompts;
        prompts.Answer(result::Yes);
        Press(v, {120, 110});
        Drag(v, {320, 210});
        Release(v, {320, 210});
        ASSERT_EQ(prompts.Messages().size(), 1u);
        ASSERT_EQ(Screen(0).m_units.size(), 2u); // the moved part left the screen's list
        EXPECT_EQ(container->m_memberList.back().get(), moved);
        EXPECT_EQ(Normalized(moved->m_rect), (UnitRect{300, 200, 30, 40}));
        EXPECT_EQ(moved->m_rcCommit, moved->m_rect);
        EXPECT_EQ(container->m_rect, (UnitRect{300, 200, 50, 40}));
        EXPECT_EQ(container->m_rcCommit, container->m_rect);
        EXPECT_EQ(other->m_rect, (UnitRect{300, 400, 20, 20})); // only the primary enters
        EXPECT_EQ(Doc(v).m_selection, std::vector<CUnit*>{container});
        EXPECT_EQ(Doc(v).m_pPrimary, container);
    }
}

TEST_P(PicViewCreateTest, APublicPartThatEntersLeavesEverySelection)
{
    CUnit* container = Add(Public(), Container(CUnitAlterIf::kClassType, 1, 0));
    CUnit* moved = Add(Public(), RectAt({100, 100, 30, 30}));
    CPicView& other = OpenAt(Screen(1));
    Select(Doc(other), {moved});
    CPicView& v = OpenAt(Screen(0));
    platform::gui::testing::ScriptedPrompts prompts;
    prompts.Answer(result::Yes);
    Press(v, {110, 110});
    Drag(v, {320, 210});
    Release(v, {320, 210});
    EXPECT_EQ(container->m_memberList.back().get(), moved);
    EXPECT_TRUE(Doc(other).m_selection.empty());
    EXPECT_EQ(Doc(v).m_selection, std::vector<CUnit*>{container});
}

// ---- The double click on a part ------------------------------------------------------------

TEST_P(PicViewCreateTest, TheDoubleClickOpensThePropertiesWithOneSnapshotDroppedWhenNothingChanged)
{
    auto probe = std::make_unique<ProbePart>();
    probe->m_rect = {100, 100, 40, 40};
    CUnit* part = Add(Screen(0), std::move(probe));
    CPicView& v = OpenAt(Screen(0));
    Click(v, {110, 110});
    DoubleClick(v, {110, 110});
    Release(v, {110, 110});
    EXPECT_EQ(ProbePart::sheets, 1);
    EXPECT_EQ(UndoDepth(Screen(0)), 0);

    ProbePart::sheet = [](ProbePart& p) { p.m_strName = "renamed"; };
    DoubleClick(v, {110, 110});
    Release(v, {110, 110});
    EXPECT_EQ(ProbePart::sheets, 2);
    EXPECT_EQ(UndoDepth(Screen(0)), 1);
    Doc(v).OnEditUndo();
    EXPECT_EQ(Screen(0).m_units.front()->m_strName, "");
    (void)part;

    // Nothing selected: nothing opens.
    Doc(v).ClearSelection();
    DoubleClick(v, {110, 110});
    EXPECT_EQ(ProbePart::sheets, 2);
}

// ---- The right click ---------------------------------------------------------------------

TEST_P(PicViewCreateTest, TheRightClickPicksForTheMenu)
{
    CUnit* a = Add(Screen(0), RectAt({100, 100, 40, 40}));
    CUnit* b = Add(Screen(0), RectAt({300, 100, 40, 40}));
    CUnit* system = Add(Screen(0), RectAt({100, 100, 40, 40}));
    system->SetFlags(CUnit::kFlagSystem);
    CUnit* locked = Add(Screen(0), RectAt({500, 100, 40, 40}));
    locked->m_bLocked = true;
    CPicView& v = OpenAt(Screen(0));

    RightClick(v, {310, 110}); // an unselected part
    EXPECT_EQ(Doc(v).m_selection, std::vector<CUnit*>{b});
    EXPECT_EQ(Doc(v).m_pPrimary, b);
    RightClick(v, {110, 110}, platform::gui::key_state::Shift); // the system part on top is skipped
    EXPECT_EQ(Doc(v).m_selection, (std::vector<CUnit*>{b, a}));
    EXPECT_EQ(Doc(v).m_pPrimary, a);
    RightClick(v, {320, 120}); // a selected part keeps the selection
    EXPECT_EQ(Doc(v).m_selection, (std::vector<CUnit*>{b, a}));
    EXPECT_EQ(Doc(v).m_pPrimary, a);
    RightClick(v, {510, 110}); // locked parts are picked
    EXPECT_EQ(Doc(v).m_selection, std::vector<CUnit*>{locked});
    RightClick(v, {450, 300}); // nothing there: the selection goes
    EXPECT_TRUE(Doc(v).m_selection.empty());

    host.options.userMode = 1;
    RightClick(v, {110, 110});
    EXPECT_EQ(Doc(v).m_selection, std::vector<CUnit*>{system});
    EXPECT_EQ(v.m_nState, 0);
    EXPECT_EQ(UndoDepth(Screen(0)), 0);
}

INSTANTIATE_TEST_SUITE_P(Zooms, PicViewCreateTest,
                         ::testing::Values(ViewPlace{100, {0, 0}}, ViewPlace{200, {100, 50}}),
                         [](const ::testing::TestParamInfo<ViewPlace>& info) {
                             return "Zoom" + std::to_string(info.param.zoomPercent);
                         });

} // namespace
