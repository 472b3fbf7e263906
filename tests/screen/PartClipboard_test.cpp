// The screen document's part clipboard ("UnitCopy") on the screen project:
// the block copy writes, where paste places the parts, how it numbers the
// PickSave partners, the blocks it refuses whole, the clipboard being
// unavailable, and the copies refused before anything is written.
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "screen/ScreenProject.h"
#include "editor/model/UnitRegistry.h"
#include "editor/model/UnitServices.h"
#include "editor/project/PickSavePartners.h"
#include "editor/screen/PartClipboard.h"
#include "platform/Bytes.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/testing/ScriptedPrompts.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kTypePartnerlessMark = 9151;

// The first member of a time trend control that marks it partnerless.
class PartnerlessMark : public TestPart {
public:
    PartnerlessMark() : TestPart(kTypePartnerlessMark) {}
    bool MarksNoPickSavePartner() const override { return true; }
};

int TrendNumberOf(const CUnit& trendMember)
{
    return TrendNumberHolder(trendMember)->m_rect.w;
}

int PartnerNumberOf(const CUnit& data)
{
    return PartnerNumberHolder(data)->m_rect.w;
}

CUnit* At(const UnitList& list, size_t index)
{
    auto it = list.begin();
    std::advance(it, static_cast<std::ptrdiff_t>(index));
    return it->get();
}

std::vector<uint8_t> Block()
{
    return platform::gui::GetClipboardData(kPartCopyFormat).value_or(std::vector<uint8_t>{});
}

class PartClipboardTest : public ScreenProjectTest {
protected:
    static void SetUpTestSuite()
    {
        ScreenProjectTest::SetUpTestSuite();
        static const bool registered = [] {
            UnitRegistry::Global().Register<PartnerlessMark>(kTypePartnerlessMark);
            return true;
        }();
        (void)registered;
    }

    void SetUp() override
    {
        ScreenProjectTest::SetUp();
        ASSERT_EQ(platform::gui::testing::UseLanguageResources(VELT_BIN_DIR), "");
        platform::gui::SetStringLookup([](int id) { return platform::res::ResString(id); });
        platform::gui::SetClipboardData("Other", {});
    }

    void TearDown() override
    {
        platform::gui::testing::SetClipboardAvailable(true);
        platform::gui::SetStringLookup({});
    }

    platform::gui::testing::ScriptedPrompts prompts;
};

} // namespace

// Two parts without partners, one drawn up and leftwards: the header holds
// the left and top of the union of their normalised rectangles and the
// count, each record follows as UnitToBytes gives it.
TEST_F(PartClipboardTest, ACopyWithoutPartnersIsTheHeaderAndTheRecords)
{
    CPicDoc& doc = Open(Screen(0));
    CUnit* a = Add(Screen(0), MakePart(5));   // 5..15 x 6..26
    CUnit* b = Add(Screen(0), MakePart(40));
    b->m_rect = {40, 41, -38, -38};            // 2..40 x 3..41
    b->CommitRect();
    Select(doc, {a, b});

    EXPECT_TRUE(doc.CopyParts());
    std::vector<uint8_t> expected = {0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02};
    for (const CUnit* part : {a, b}) {
        const std::vector<uint8_t> record = UnitToBytes(*part);
        expected.insert(expected.end(), record.begin(), record.end());
    }
    EXPECT_EQ(Block(), expected);
    EXPECT_EQ(doc.m_nPasteCount, 1);
    EXPECT_TRUE(prompts.Messages().empty());
}

// The union ignores an empty rectangle and goes negative with the parts.
TEST_F(PartClipboardTest, TheHeadersPointIsTheUnionOfTheNonEmptyRectangles)
{
    auto far = MakePart(0);
    far->m_rect = {-7, 100, 3, 2};
    auto empty = MakePart(0);
    empty->m_rect = {-50, -50, 0, 10};
    const platform::gui::Rect box = UnionOfParts({far.get(), empty.get()});
    EXPECT_EQ(box, (platform::gui::Rect{-7, 100, -4, 102}));
    const std::vector<uint8_t> block = WritePartCopy({far.get(), empty.get()}, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(block.begin(), block.begin() + 9),
              (std::vector<uint8_t>{0xF9, 0xFF, 0xFF, 0xFF, 0x64, 0x00, 0x00, 0x00, 0x02}));
}

// Pasting twice where the copy was made steps 20 and 30 away, a fresh
// document 10 away; the pasted parts are the selection, the last primary.
TEST_F(PartClipboardTest, RepeatedPastesStepFurtherAndAFreshDocumentStartsAtTen)
{
    CPicDoc& doc = Open(Screen(0));
    CUnit* a = Add(Screen(0), MakePart(5));
    CUnit* b = Add(Screen(0), MakePart(40));
    Select(doc, {a, b});
    ASSERT_TRUE(doc.CopyParts());

    doc.PasteParts();
    ASSERT_EQ(Screen(0).m_units.size(), 4u);
    EXPECT_EQ(At(Screen(0).m_units, 2)->m_rect.x, 25);
    EXPECT_EQ(At(Screen(0).m_units, 2)->m_rect.y, 26);
    EXPECT_EQ(At(Screen(0).m_units, 3)->m_rect.x, 60);
    EXPECT_EQ(doc.m_selection, (std::vector<CUnit*>{At(Screen(0).m_units, 2), At(Screen(0).m_units, 3)}));
    EXPECT_EQ(doc.m_pPrimary, At(Screen(0).m_units, 3));
    doc.PasteParts();
    ASSERT_EQ(Screen(0).m_units.size(), 6u);
    EXPECT_EQ(At(Screen(0).m_units, 4)->m_rect.x, 35);
    EXPECT_EQ(At(Screen(0).m_units, 5)->m_rect.y, 71);
    EXPECT_EQ(doc.m_selection.size(), 2u);

    CPicDoc& fresh = Open(Screen(1));
    fresh.PasteParts();
    ASSERT_EQ(Screen(1).m_units.size(), 2u);
    EXPECT_EQ(At(Screen(1).m_units, 0)->m_rect.x, 15);
    EXPECT_EQ(At(Screen(1).m_units, 1)->m_rect.y, 51);
    EXPECT_EQ(ValuesOf(Screen(1)), (std::vector<int>{5, 40}));
    EXPECT_EQ(fresh.m_nPasteCount, 1);
}

// Near the right and bottom edges of an 800 x 480 screen the step shrinks,
// and turns back for a part already past the edge.
TEST_F(PartClipboardTest, PartsNearTheEdgesMoveLessOrBack)
{
    const struct {
        UnitRect rect;
        int step;
        platform::gui::Point offset;
    } cases[] = {
        {{100, 100, 10, 20}, 10, {10, 10}},
        {{780, 100, 10, 20}, 20, {10, 20}},  // right edge at 790
        {{790, 455, 10, 20}, 20, {0, 5}},    // at the right edge, 5 above the bottom
        {{795, 470, 10, 20}, 10, {-5, -10}}, // past both edges
        {{810, 100, -20, 20}, 30, {-10, 30}}, // drawn leftwards: 790..810, back 10
        {{100, 490, 10, -20}, 10, {10, -10}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PasteOffset(c.rect, c.step, 800, 480), c.offset) << c.rect.x << "," << c.rect.y;

    CPicDoc& doc = Open(Screen(0));
    CUnit* part = Add(Screen(0), MakePart(0));
    part->m_rect = {795, 470, 10, 20};
    part->CommitRect();
    Select(doc, {part});
    ASSERT_TRUE(doc.CopyParts());
    doc.PasteParts();
    EXPECT_EQ(Screen(0).m_units.back()->m_rect.x, 790);
    EXPECT_EQ(Screen(0).m_units.back()->m_rect.y, 460);
}

// Each partnered kind pasted onto an empty and onto a filled PickSave
// screen: the new partners' numbers, and the pasted part paired with its
// new partner, not with the original's.
TEST_F(PartClipboardTest, PastedPartnersAreNumberedByTheirKindsRules)
{
    struct Case {
        const char* what;
        std::function<std::unique_ptr<CUnit>()> part;
        std::vector<int> partnerValues;         // the partners on the PickSave screen
        std::vector<int> onEmpty, onFilled;     // numbers the pasted part gets
    };
    const auto withMembers = [](int kind, int link, std::vector<std::unique_ptr<CUnit>> members) {
        auto part = MakePart(1, kind, link);
        for (auto& m : members)
            part->AppendMember(std::move(m));
        return part;
    };
    const Case cases[] = {
        {"real trend with two trend members",
         [] {
             auto part = MakePart(1, kKindRealTrend);
             part->AppendMember(MakePart(0)); // not a trend map
             part->AppendMember(TrendMember(7));
             part->AppendMember(TrendMember(8));
             return std::unique_ptr<CUnit>(std::move(part));
         },
         // Each number is one above the largest (number + 1): 0 then 2 on
         // an empty screen, 11 then 13 above trend number 9.
         {70, 80}, {0, 2}, {11, 13}},
        {"history event display", [&] { return std::unique_ptr<CUnit>(MakePart(1, kKindHistoryEvent, 5)); }, {55}, {0}, {7}},
        {"history data map", [&] { return std::unique_ptr<CUnit>(MakePart(1, kKindHistoryData, 5)); }, {30}, {0}, {6}},
        {"partnered time trend control", [&] { return std::unique_ptr<CUnit>(MakePart(1, kKindTimeTrend, 5)); }, {30}, {0}, {7}},
        {"partnerless time trend control",
         [&] {
             std::vector<std::unique_ptr<CUnit>> members;
             members.push_back(std::make_unique<PartnerlessMark>());
             return std::unique_ptr<CUnit>(withMembers(kKindTimeTrend, 5, std::move(members)));
         },
         {}, {5}, {5}},
        {"XY curve with two partners",
         [&] {
             auto last = MakePart(0);
             last->AppendMember(MakePart(0));
             last->AppendMember(MakePart(0));
             std::vector<std::unique_ptr<CUnit>> members;
             members.push_back(std::move(last));
             return std::unique_ptr<CUnit>(withMembers(kKindXYCurve, 5, std::move(members)));
         },
         {60, 62}, {1}, {9}},
    };
    for (const Case& c : cases) {
        for (const bool filled : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (filled ? " onto a filled PickSave screen" : " onto an empty one"));
            SetUp();
            PickSave().m_units.clear();
            Add(PickSave(), TrendData(7, 70));
            Add(PickSave(), TrendData(8, 80));
            Add(PickSave(), MakePart(30, kKindTrendData, 5));
            Add(PickSave(), MakePart(55, kKindEventData, 5));
            Add(PickSave(), MakePart(60, kKindXYData, 5));
            Add(PickSave(), MakePart(61, kKindXYData, 6));
            Add(PickSave(), MakePart(62, kKindXYData, 5));
            CPicDoc& doc = Open(Screen(0));
            CUnit* part = Add(Screen(0), c.part());
            Select(doc, {part});
            ASSERT_TRUE(doc.CopyParts());
            ASSERT_TRUE(prompts.Messages().empty());
            docs.CloseAllDocuments();

            // The PickSave screen the copy lands on.
            PickSave().m_units.clear();
            if (filled) {
                Add(PickSave(), TrendData(9, 90));            // trend numbers up to 9
                Add(PickSave(), MakePart(91, kKindTrendData, 5)); // kind 30 up to 5
                Add(PickSave(), MakePart(92, kKindEventData, 6)); // kind 69 up to 6
                Add(PickSave(), MakePart(93, kKindXYData, 8));    // kind 139 up to 8
            }
            const size_t before = PickSave().m_units.size();
            CPicDoc& target = Open(Screen(1));
            target.PasteParts();
            ASSERT_EQ(Screen(1).m_units.size(), 1u);
            CUnit& pasted = *At(Screen(1).m_units, 0);
            const std::vector<int> expected = filled ? c.onFilled : c.onEmpty;
            ASSERT_EQ(PickSave().m_units.size(), before + c.partnerValues.size());
            std::vector<int> values;
            for (size_t i = before; i < PickSave().m_units.size(); ++i)
                values.push_back(ValueOf(*At(PickSave().m_units, i)));
            EXPECT_EQ(values, c.partnerValues);
            if (TemplateKindOf(pasted) == kKindRealTrend) {
                std::vector<int> numbers;
                for (size_t i = 0; i < 2; ++i) {
                    const CUnit& member = *At(pasted.m_memberList, i + 1);
                    numbers.push_back(TrendNumberOf(member));
                    EXPECT_EQ(PartnerNumberOf(*At(PickSave().m_units, before + i)), numbers.back());
                    EXPECT_EQ(FindPickSavePartner(member, PickSave()), At(PickSave().m_units, before + i));
                }
                EXPECT_EQ(numbers, expected);
            } else {
                EXPECT_EQ(std::vector<int>{pasted.m_nLinkId}, expected);
                for (size_t i = before; i < PickSave().m_units.size(); ++i)
                    EXPECT_EQ(At(PickSave().m_units, i)->m_nLinkId, pasted.m_nLinkId);
                // Paired with the new partners only: the filled screen's
                // parts carry other numbers.
                std::vector<CUnit*> fresh;
                for (size_t i = before; i < PickSave().m_units.size(); ++i)
                    fresh.push_back(At(PickSave().m_units, i));
                EXPECT_EQ(FindAllPartners(pasted, PickSave()), fresh);
            }
            docs.CloseAllDocuments();
        }
    }
}

// A block damaged in any way pastes nothing on either screen, empties the
// selection and shows "UnFormat File !".
TEST_F(PartClipboardTest, ADamagedBlockPastesNothing)
{
    CPicDoc& doc = Open(Screen(0));
    CUnit* plain = Add(Screen(0), MakePart(5));
    CUnit* map = Add(Screen(0), MakePart(6, kKindHistoryData, 5));
    Add(PickSave(), MakePart(30, kKindTrendData, 5));
    Select(doc, {plain, map});
    ASSERT_TRUE(doc.CopyParts());
    const std::vector<uint8_t> good = Block();

    std::vector<std::vector<uint8_t>> blocks;
    for (size_t size = 0; size < good.size(); ++size)
        blocks.emplace_back(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
    std::vector<uint8_t> tooMany = good;
    tooMany[8] = 3;
    blocks.push_back(tooMany);
    std::vector<uint8_t> trailing = good;
    trailing.push_back(0);
    blocks.push_back(trailing);
    // A record starts with its u32 class type: the first part's, and the
    // partner's, which follows the two parts' records.
    const size_t partnerAt = 9 + UnitToBytes(*plain).size() + UnitToBytes(*map).size();
    for (size_t at : {size_t{9}, partnerAt}) {
        std::vector<uint8_t> unknown = good;
        for (size_t i = 0; i < 4; ++i)
            unknown[at + i] = 0x77;
        blocks.push_back(unknown);
    }

    CPicDoc& other = Open(Screen(1));
    for (const std::vector<uint8_t>& block : blocks) {
        SCOPED_TRACE(block.size());
        platform::gui::SetClipboardData(kPartCopyFormat, block);
        const size_t onScreen = Screen(1).m_units.size();
        const size_t onPickSave = PickSave().m_units.size();
        Select(other, {});
        other.m_selection.push_back(At(Screen(0).m_units, 0));
        const size_t messages = prompts.Messages().size();
        other.PasteParts();
        EXPECT_EQ(Screen(1).m_units.size(), onScreen);
        EXPECT_EQ(PickSave().m_units.size(), onPickSave);
        EXPECT_TRUE(other.m_selection.empty());
        ASSERT_EQ(prompts.Messages().size(), messages + 1);
        EXPECT_EQ(prompts.Messages().back().text, "UnFormat File !");
    }
    EXPECT_EQ(other.m_nPasteCount, 0);
}

// With the clipboard unavailable copy changes nothing (neither the
// clipboard nor the paste step) and paste only empties the selection; with
// no block, paste only empties the selection too.
TEST_F(PartClipboardTest, WithoutTheClipboardOrABlockNothingHappens)
{
    CPicDoc& doc = Open(Screen(0));
    CUnit* part = Add(Screen(0), MakePart(5));
    Select(doc, {part});
    doc.PasteParts();
    EXPECT_TRUE(doc.m_selection.empty());
    EXPECT_EQ(Screen(0).m_units.size(), 1u);

    Select(doc, {part});
    ASSERT_TRUE(doc.CopyParts());
    const std::vector<uint8_t> held = Block();
    doc.m_nPasteCount = 4;
    Add(Screen(0), MakePart(50));
    Select(doc, {Screen(0).m_units.back().get()});
    platform::gui::testing::SetClipboardAvailable(false);
    EXPECT_FALSE(doc.CopyParts());
    EXPECT_EQ(doc.m_nPasteCount, 4);
    doc.CutParts();
    EXPECT_EQ(Screen(0).m_units.size(), 2u);
    doc.PasteParts();
    EXPECT_TRUE(doc.m_selection.empty());
    EXPECT_EQ(Screen(0).m_units.size(), 2u);
    EXPECT_EQ(doc.m_nPasteCount, 4);
    platform::gui::testing::SetClipboardAvailable(true);
    EXPECT_EQ(Block(), held);
    EXPECT_TRUE(prompts.Messages().empty());
}

// A copy whose partners are not what paste would read is refused with a
// message before anything is written: the clipboard keeps its block and a
// cut deletes nothing.
TEST_F(PartClipboardTest, ACopyWithoutItsPartnersIsRefusedAndItsCutDeletesNothing)
{
    const auto xyCurve = [](int members) {
        auto last = MakePart(0);
        for (int i = 0; i < members; ++i)
            last->AppendMember(MakePart(0));
        auto part = MakePart(1, kKindXYCurve, 5);
        part->AppendMember(std::move(last));
        return std::unique_ptr<CUnit>(std::move(part));
    };
    const struct {
        const char* what;
        std::function<std::unique_ptr<CUnit>()> part;
    } cases[] = {
        {"history data map", [] { return std::unique_ptr<CUnit>(MakePart(1, kKindHistoryData, 4)); }},
        {"history event display", [] { return std::unique_ptr<CUnit>(MakePart(1, kKindHistoryEvent, 4)); }},
        {"time trend control", [] { return std::unique_ptr<CUnit>(MakePart(1, kKindTimeTrend, 4)); }},
        {"real trend", [] {
             auto part = MakePart(1, kKindRealTrend);
             part->AppendMember(TrendMember(7));
             part->AppendMember(TrendMember(3));
             return std::unique_ptr<CUnit>(std::move(part));
         }},
        {"XY curve with one data part for two members", [&] { return xyCurve(2); }},
        {"XY curve with one data part for three members", [&] { return xyCurve(3); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        PickSave().m_units.clear();
        Add(PickSave(), TrendData(7, 70));
        Add(PickSave(), MakePart(60, kKindXYData, 5));
        platform::gui::SetClipboardData(kPartCopyFormat, {1, 2, 3});
        CPicDoc& doc = Open(Screen(0));
        CUnit* part = Add(Screen(0), c.part());
        Select(doc, {part});
        const size_t messages = prompts.Messages().size();
        doc.CutParts();
        EXPECT_EQ(Screen(0).m_units.size(), 1u);
        EXPECT_EQ(PickSave().m_units.size(), 2u);
        EXPECT_EQ(Block(), (std::vector<uint8_t>{1, 2, 3}));
        EXPECT_EQ(doc.m_nPasteCount, 0);
        ASSERT_EQ(prompts.Messages().size(), messages + 1);
        EXPECT_NE(prompts.Messages().back().text.find("Nothing is copied"), std::string::npos);
        docs.CloseAllDocuments();
    }
}

// A cut whose copy went through deletes the parts and their partners; the
// paste brings them back with partners of their own.
TEST_F(PartClipboardTest, ACutPartComesBackWithItsPartner)
{
    CPicDoc& doc = Open(Screen(0));
    CUnit* map = Add(Screen(0), MakePart(1, kKindHistoryData, 5));
    Add(PickSave(), MakePart(30, kKindTrendData, 5));
    Select(doc, {map});
    doc.CutParts();
    EXPECT_TRUE(Screen(0).m_units.empty());
    EXPECT_TRUE(PickSave().m_units.empty());
    doc.PasteParts();
    ASSERT_EQ(Screen(0).m_units.size(), 1u);
    ASSERT_EQ(PickSave().m_units.size(), 1u);
    EXPECT_EQ(ValueOf(*At(PickSave().m_units, 0)), 30);
    EXPECT_EQ(At(Screen(0).m_units, 0)->m_nLinkId, 0);
    EXPECT_EQ(At(PickSave().m_units, 0)->m_nLinkId, 0);
}

// The count is one byte: 255 parts are copied, 256 refused.
TEST_F(PartClipboardTest, MoreThan255PartsAreRefused)
{
    CPicDoc& doc = Open(Screen(0));
    std::vector<CUnit*> parts;
    for (int i = 0; i < 256; ++i)
        parts.push_back(Add(Screen(0), MakePart(i)));
    Select(doc, parts);
    EXPECT_FALSE(doc.CopyParts());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_NE(prompts.Messages()[0].text.find("256"), std::string::npos);
    EXPECT_FALSE(platform::gui::ClipboardHasFormat(kPartCopyFormat));
    parts.pop_back();
    Select(doc, parts);
    EXPECT_TRUE(doc.CopyParts());
    EXPECT_EQ(Block()[8], 255);
}
