// The group part: ports, saved record, download records by hand, the
// dissolving of a download copy, the picture it turns into, drawing,
// resizing, and its sheets with the animal routing.
#include <gtest/gtest.h>

#include "AlterSupport.h"
#include "ContainerSupport.h"
#include "PartRecords.h"
#include "editor/model/DownloadCopy.h"
#include "editor/model/ProjectContext.h"
#include "editor/image/PicDownload.h"
#include "editor/parts/UnitNop.h"
#include "editor/parts/DibPicture.h"
#include "editor/parts/UnitGroup.h"
#include "editor/parts/UnitMap.h"
#include "editor/parts/UnitText.h"
#include "editor/variables/UnitVarRead.h"
#include "outside/huetab/CHuetabCommon.h"
#include "outside/placard/CPlacardCommon.h"
#include "outside/subvarix/CSubvarixCommon.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/Pixels.h"
#include "support/PanelVar.h"

namespace {

namespace gui = platform::gui;

constexpr ColorRef kRed = 0x0000FF;
constexpr ColorRef kGreen = 0x00FF00;
constexpr ColorRef kInvalid = 0xFEFEFE;

TEST(GroupPorts, CaptionsAndKinds)
{
    CUnitGroup group;
    EXPECT_EQ(group.GetType(), 107);
    EXPECT_EQ(group.GetName(), "Group");
    std::vector<PortInfo> ports;
    group.GetPortInfo(ports);
    EXPECT_EQ(ports, (std::vector<PortInfo>{{111, 1}, {112, 1}, {132, 1}, {133, 1}}));
}

TEST(GroupRecord, SavesTheUnitRecordAloneAndShowsATemplate68GroupWhenRead)
{
    struct Case {
        int kind;
        bool shownAfter;
    };
    const Case cases[] = {{CUnit::kNoKind, false}, {(1 << 16) | 68, true}, {(1 << 16) | 67, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CUnitGroup group;
        group.m_rect = {10, 20, 30, 40};
        group.m_bShow = false;
        group.m_nKind = c.kind;
        const Bytes saved = UnitToBytes(group);
        if (c.kind == CUnit::kNoKind) {
            Bytes expected = DefaultBaseRecord(CUnitGroup::kClassType, group.m_rect);
            expected[13] = 0x00; // saved hidden
            EXPECT_EQ(saved, expected);
        }
        auto back = ReadPart<CUnitGroup>(saved);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->m_bShow, c.shownAfter);
        EXPECT_EQ(back->m_rect, group.m_rect);
    }
}

TEST(GroupDownload, RecordsWithUnboundAndBoundPosition)
{
    for (int bits : {8, 16})
        for (bool bound : {false, true}) {
            SCOPED_TRACE(std::to_string(bits) + (bound ? " bound" : " unbound"));
            CUnitGroup group;
            group.m_rect = {10, 20, 30, 40};
            Bytes children = {0x00, 0x00, 0x00};
            if (bound) {
                group.m_linkH.var = group.AppendAttached(std::make_unique<PanelVar>());
                children = Concat({{0x00, 0x00, 0x01}, kTestVarRecord});
            }
            const Bytes none = bound ? kUnboundRef : Bytes{};
            const Bytes expected = Concat({{0x13, bound ? uint8_t(0xFF) : uint8_t(0x00)}, children,
                                           Coord(bits, 10), none, Coord(bits, 20), none,
                                           Coord(bits, 40), bound ? kVarRef : Bytes{}, Coord(bits, 30), none});
            int counted = 0;
            EXPECT_EQ(DownloadOn(group, RecordPanel(bits, 24), &counted), expected);
            EXPECT_EQ(counted, static_cast<int>(expected.size()));
        }
}

// A SWITCH whose constant index names no member: it goes from a download copy.
std::unique_ptr<CUnit> Vanishing()
{
    auto alter = MakeAlter(false);
    alter->m_nCurrent = 3;
    return alter;
}

std::unique_ptr<CUnit> Probe(const char* name)
{
    auto probe = std::make_unique<ProbeUnit>();
    probe->m_strName = name;
    return probe;
}

// What the copy holds, as names: a probe by its name, a group as "G(...)".
std::string Shape(const CUnit& unit)
{
    if (unit.GetType() != CUnitGroup::kClassType)
        return unit.m_strName.empty() ? "?" : unit.m_strName;
    std::string text = "G(";
    for (const auto& member : unit.m_memberList)
        text += (text.size() > 2 ? "," : "") + Shape(*member);
    return text + ")";
}

TEST(GroupCopy, DissolvesAsItsBindingsAndAttachedPartsSay)
{
    struct Case {
        const char* name;
        bool intoList;
        std::vector<const char*> members; // "-" vanishes
        bool attached;
        bool attribute;
        bool boundX;
        std::vector<std::string> result;
    };
    const Case cases[] = {
        {"nothing back", false, {"-", "-"}, false, false, false, {}},
        {"no members", false, {}, false, false, false, {}},
        {"one part", false, {"a", "-"}, false, false, false, {"a"}},
        {"one part with an attached part", false, {"a"}, true, false, false, {"G(a)"}},
        {"several parts", false, {"a", "-", "b"}, false, false, false, {"G(a,b)"}},
        {"into a list in its place", true, {"a", "-", "b"}, false, false, false, {"a", "b"}},
        {"into a list with an attribute", true, {"a", "b"}, false, true, false, {"G(a,b)"}},
        {"into a list with X bound", true, {"a"}, true, false, true, {"G(a)"}},
        {"into a list with an attached part", true, {"a", "b"}, true, false, false, {"G(a,b)"}},
        {"into a list, nothing back", true, {"-"}, false, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int live = g_liveProbes;
        {
            auto group = std::make_unique<CUnitGroup>();
            for (const char* name : c.members)
                group->AppendMember(std::string(name) == "-" ? Vanishing() : Probe(name));
            if (c.attached) {
                CUnit* var = group->AppendAttached(Probe("var"));
                if (c.boundX)
                    group->m_linkX.var = var;
            }
            if (c.attribute)
                group->m_attrList.emplace_back().name = "colour";
            std::vector<std::unique_ptr<CUnit>> result = OptimizeCopy(std::move(group), c.intoList);
            std::vector<std::string> shapes;
            for (const auto& unit : result)
                shapes.push_back(Shape(*unit));
            EXPECT_EQ(shapes, c.result);
        }
        EXPECT_EQ(g_liveProbes, live) << "parts leaked or freed twice";
    }
}

TEST(GroupCopy, AGroupInsideAGroupDissolvesIntoItsPlace)
{
    const int live = g_liveProbes;
    {
        auto outer = std::make_unique<CUnitGroup>();
        outer->AppendMember(Probe("a"));
        auto inner = std::make_unique<CUnitGroup>();
        inner->AppendMember(Probe("b"));
        inner->AppendMember(Probe("c"));
        outer->AppendMember(std::move(inner));
        std::vector<std::unique_ptr<CUnit>> result = OptimizeCopy(std::move(outer), true);
        ASSERT_EQ(result.size(), 3u);
        EXPECT_EQ(Shape(*result[0]) + Shape(*result[1]) + Shape(*result[2]), "abc");
    }
    EXPECT_EQ(g_liveProbes, live);
}

class GroupPicture : public ::testing::Test {
protected:
    void SetUp() override
    {
        project.panel.SetInvalidColor(kInvalid);
        project.panel.SetScreenSize(320, 240);
        group.BindProject(&project);
    }

    std::unique_ptr<CUnitMap> Convert()
    {
        std::unique_ptr<CUnitMap> map = group.ToMap();
        if (map)
            header = dib::ReadHeader(map->m_info);
        return map;
    }

    // The colour the picture holds at (x, y), rows counted from the top.
    ColorRef PixelOf(const CUnitMap& map, int x, int y) const
    {
        const uint64_t stride = header->Stride();
        const uint8_t* p = map.m_bits.data() + stride * static_cast<uint64_t>(header->height - 1 - y) + 3 * x;
        return ColorRef(p[2]) | ColorRef(p[1]) << 8 | ColorRef(p[0]) << 16; // stored blue, green, red
    }
    static bool Masked(const CUnitMap& map, int x, int y)
    {
        return ((*map.m_mask)[dib::MaskByte(map.m_rect.w, x, y)] & dib::MaskBit(x)) != 0;
    }

    ProjectContext project;
    CUnitGroup group;
    std::optional<dib::Header> header;
};

TEST_F(GroupPicture, TwoRectanglesThatDoNotTouchLeaveATransparentGap)
{
    AddMember<FilledMember>(group, UnitRect{10, 10, 10, 10}, kRed);
    AddMember<FilledMember>(group, UnitRect{27, 12, 10, 8}, kGreen);
    std::unique_ptr<CUnitMap> map = Convert();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->m_rect, (UnitRect{10, 10, 27, 10}));
    ASSERT_TRUE(header);
    EXPECT_EQ(map->m_info.size(), 40u);
    EXPECT_EQ(header->width, 27);
    EXPECT_EQ(header->height, 10);
    EXPECT_EQ(header->bitCount, 24);
    EXPECT_EQ(header->Stride(), 84u); // (27 x 3 + 3) & ~3
    EXPECT_EQ(map->m_bits.size(), 840u);
    EXPECT_EQ(map->m_bTile, 0);
    ASSERT_TRUE(map->m_mask);
    EXPECT_EQ(map->m_bTransparent, 1);
    EXPECT_EQ(PixelOf(*map, 0, 0), kRed);
    EXPECT_EQ(PixelOf(*map, 20, 5), kGreen);
    EXPECT_FALSE(Masked(*map, 9, 9));
    EXPECT_TRUE(Masked(*map, 12, 5));   // the gap
    EXPECT_TRUE(Masked(*map, 20, 0));   // above the green one
    EXPECT_FALSE(Masked(*map, 20, 2));
    EXPECT_EQ(PixelOf(*map, 12, 5), kInvalid);
    // The group is left as it was.
    EXPECT_EQ(group.m_memberList.size(), 2u);
}

TEST_F(GroupPicture, MembersCoveringTheWholeRectangleGiveAPictureWithoutMask)
{
    AddMember<FilledMember>(group, UnitRect{0, 0, 7, 3}, kRed);
    AddMember<FilledMember>(group, UnitRect{0, 3, 7, 2}, kGreen);
    std::unique_ptr<CUnitMap> map = Convert();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->m_mask);
    EXPECT_EQ(map->m_bTransparent, 0);
    EXPECT_EQ(header->Stride(), 24u); // (7 x 3 + 3) & ~3
    EXPECT_EQ(PixelOf(*map, 6, 0), kRed);
    EXPECT_EQ(PixelOf(*map, 6, 4), kGreen);
    EXPECT_TRUE(map->m_bmpShow);
}

TEST_F(GroupPicture, AGroupPastTheScreensEdgeKeepsEveryPixelOfItsMembers)
{
    AddMember<FilledMember>(group, UnitRect{-5, -4, 10, 10}, kRed);
    AddMember<FilledMember>(group, UnitRect{300, 230, 41, 21}, kGreen); // past 320 x 240
    std::unique_ptr<CUnitMap> map = Convert();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->m_rect, (UnitRect{-5, -4, 346, 255}));
    ASSERT_TRUE(map->m_mask);
    int red = 0, green = 0;
    for (int y = 0; y < 255; ++y)
        for (int x = 0; x < 346; ++x) {
            const ColorRef c = PixelOf(*map, x, y);
            if (Masked(*map, x, y)) {
                EXPECT_EQ(c, kInvalid);
                continue;
            }
            red += c == kRed;
            green += c == kGreen;
        }
    EXPECT_EQ(red, 100);
    EXPECT_EQ(green, 41 * 21);
}

TEST(GroupEditing, DrawsEveryMemberAndResizesWithThem)
{
    CUnitGroup group;
    AddMember<FilledMember>(group, UnitRect{0, 0, 5, 5}, kRed);
    AddMember<FilledMember>(group, UnitRect{5, 0, 5, 5}, kGreen);
    gui::Bitmap bitmap(10, 5, 32);
    {
        gui::Canvas dc(bitmap);
        group.Draw(dc, 1);
    }
    EXPECT_EQ(gui::testing::CountPixels(bitmap, kRed), 25);
    EXPECT_EQ(gui::testing::CountPixels(bitmap, kGreen), 25);

    group.m_rect = {0, 0, 10, 5};
    group.CommitRect();
    ContainerView view;
    group.DragHandle(&view, 10, 5, 20, 10, kGripBottomRight);
    EXPECT_EQ(group.m_rect, (UnitRect{0, 0, 20, 10}));
    EXPECT_EQ(CUnit::UnitAt(group.m_memberList, 1)->m_rect, (UnitRect{10, 0, 10, 10}));
    // One rectangle over the old and the new places and their grips.
    EXPECT_EQ(view.repainted, (std::vector<UnitRect>{UnitRect{-3, -3, 27, 17}}));
}

// A member that records whose sheet opened.
class SheetProbe : public TestUnitBase {
public:
    SheetProbe(int type, std::vector<std::string>& opened, const char* name) : TestUnitBase(type), m_opened(opened)
    {
        m_strName = name;
    }
    int ShowProperties(UnitView*) override
    {
        m_opened.push_back(m_strName);
        return 1;
    }

private:
    std::vector<std::string>& m_opened;
};

TEST(GroupSheet, AnAnimalGroupOpensItsMembersSheets)
{
    for (bool animalFirst : {true, false}) {
        SCOPED_TRACE(animalFirst ? "moving picture first" : "moving picture last");
        std::vector<std::string> opened;
        CUnitGroup group;
        const int types[] = {animalFirst ? CUnitGroup::kAnimalType : 9530,
                             animalFirst ? 9530 : CUnitGroup::kAnimalType};
        AddMember<SheetProbe>(group, types[0], opened, types[0] == 9530 ? "other" : "animal");
        AddMember<SheetProbe>(group, types[1], opened, types[1] == 9530 ? "other" : "animal");
        EXPECT_TRUE(group.IsAnimalGroup());
        gui::testing::ModalScript script;
        EXPECT_EQ(group.ShowProperties(nullptr), 1);
        group.ShowAnimalProperty(nullptr);
        EXPECT_EQ(opened, (std::vector<std::string>{"other", "animal"}));
        EXPECT_TRUE(script.Captions().empty());
    }
}

TEST(GroupSheet, AGroupOfPlainPartsOpensItsOwnSheetWithThePagesItsPartsNeed)
{
    struct Case {
        const char* name;
        bool withVar;
        bool withColour;
        int pages;
    };
    const Case cases[] = {
        {"plain parts", false, false, 1},
        {"a variable inside", true, false, 2},
        {"a coloured member", false, true, 2},
        {"both", true, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> opened;
        CUnitGroup group;
        group.m_rect = {1, 2, 3, 4};
        AddMember<SheetProbe>(group, CUnitGroup::kAnimalType, opened, "animal");
        AddMember<SheetProbe>(group, CUnitGroup::kAnimalType + 1, opened, "plain");
        AddMember<SheetProbe>(group, CUnitGroup::kAnimalType + 1, opened, "plain");
        EXPECT_FALSE(group.IsAnimalGroup());
        if (c.withVar)
            group.AppendAttached(std::make_unique<CUnitVarRead>());
        if (c.withColour)
            group.AppendMember(std::make_unique<CUnitText>());
        gui::testing::ModalScript script;
        script.ThenSheet([&](gui::PropertySheet& sheet) {
            ASSERT_EQ(sheet.GetPageCount(), c.pages);
            int page = 0;
            if (c.withVar) {
                EXPECT_NE(dynamic_cast<CSubvarixCommon*>(sheet.GetPage(page++)), nullptr);
            }
            if (c.withColour) {
                EXPECT_NE(dynamic_cast<CHuetabCommon*>(sheet.GetPage(page++)), nullptr);
            }
            auto* position = dynamic_cast<CPlacardCommon*>(sheet.GetPage(page));
            ASSERT_NE(position, nullptr);
            EXPECT_EQ(position->m_nWidth, 3);
            sheet.PressCancel();
        });
        EXPECT_EQ(group.ShowProperties(nullptr), 1);
        group.ShowAnimalProperty(nullptr);
        EXPECT_TRUE(opened.empty());
        EXPECT_EQ(script.Captions(), std::vector<std::string>{"Group"});
    }
}

// A group of a template type holding two placeholders.
std::unique_ptr<CUnitGroup> TemplateGroup(const ProjectContext& project)
{
    auto group = std::make_unique<CUnitGroup>();
    group->m_nKind = (1 << 16) | 5;
    for (int i = 0; i < 2; ++i) {
        auto nop = std::make_unique<CUnitNop>();
        nop->m_rect = {10 + 30 * i, 10, 20, 10};
        group->AppendMember(std::move(nop));
    }
    group->BindProject(&project);
    return group;
}

TEST(GroupMerge, ATemplateGroupDownloadsAsOnePictureOnlyWithTheSwitchOnAndNothingBound)
{
    struct Case {
        const char* name;
        bool merge;
        bool boundX;
        int type;
        uint8_t code;
    };
    const Case cases[] = {
        {"switch on", true, false, CUnitMap::kClassType, CUnitMap::kCode},
        {"switch off", false, false, CUnitGroup::kClassType, CUnitGroup::kCode},
        {"X bound", true, true, CUnitGroup::kClassType, CUnitGroup::kCode},
    };
    ProjectContext project;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CUnitGroup> group = TemplateGroup(project);
        if (c.boundX)
            group->m_linkX.var = group->AppendAttached(std::make_unique<CUnitVarRead>());
        std::vector<std::unique_ptr<CUnit>> copy = MakePartDownloadCopy(*group, c.merge);
        ASSERT_EQ(copy.size(), 1u);
        EXPECT_EQ(copy[0]->GetType(), c.type);
        if (c.type == CUnitGroup::kClassType)
            EXPECT_EQ(copy[0]->m_memberList.size(), 2u);
        else // the copied placeholders read back at their constructor's place and size
            EXPECT_EQ(copy[0]->m_rect, (UnitRect{0, 0, CUnitNop::kWidth, CUnitNop::kHeight}));
        const Bytes record = DownloadOn(*copy[0], RecordPanel(16, 24));
        ASSERT_FALSE(record.empty());
        EXPECT_EQ(record[0], c.code);
    }
}

TEST(GroupMerge, ATemplateGroupInsideAPartIsReplacedInItsPlace)
{
    ProjectContext project;
    CUnitGroup outer;
    outer.BindProject(&project);
    // An attribute keeps the inner group from dissolving into the outer one;
    // unbound, it does not keep it from merging.
    std::unique_ptr<CUnitGroup> inner = TemplateGroup(project);
    inner->m_attrList.emplace_back().name = "colour";
    outer.AppendMember(std::move(inner));
    outer.AppendMember(std::make_unique<CUnitNop>());
    std::vector<std::unique_ptr<CUnit>> copy = MakePartDownloadCopy(outer, true);
    ASSERT_EQ(copy.size(), 1u);
    ASSERT_EQ(copy[0]->m_memberList.size(), 2u);
    EXPECT_EQ(CUnit::UnitAt(copy[0]->m_memberList, 0)->GetType(), CUnitMap::kClassType);
    EXPECT_EQ(CUnit::UnitAt(copy[0]->m_memberList, 1)->GetType(), CUnitNop::kClassType);
}

} // namespace
