// The save areas of Auto Locate trend maps: placed behind the project's PFW
// words in the order the build visits the maps, the PFW word count of the
// run-data image growing by them, and the save registers of each map and
// of its PickSave partner filled from the place its area took.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TreeTestSupport.h"
#include "editor/image/DownloadImage.h"
#include "editor/image/DownloadTree.h"
#include "editor/model/DownloadBuild.h"
#include "editor/parts/UnitTrend.h"
#include "editor/variables/PlcAddress.h"
#include "editor/variables/UnitVarRead.h"
#include "editor/variables/UnitVarWrite.h"

namespace {

using Vec = std::vector<uint8_t>;

constexpr uint32_t kPfwWords = 1000;
constexpr uint32_t kUnplaced = 500; // what the user typed into a save register

// A PFW word register as the save sub-units name theirs.
template <class Var> std::unique_ptr<Var> Register()
{
    auto var = std::make_unique<Var>();
    var->m_addr.UnitType = kUnitRegister;
    var->m_addr.ObjectType = kObjectPFW;
    var->m_addr.DataType = kDataWord;
    var->m_addr.SegValue = {kUnplaced};
    var->SyncFieldLinks();
    return var;
}

std::unique_ptr<CUnit> Holder(std::vector<std::unique_ptr<CUnit>> members = {})
{
    auto holder = MakeTreePart();
    for (auto& m : members)
        holder->AppendMember(std::move(m));
    return holder;
}

// The first field of the variable part at the path (positive steps members,
// negative ones attached units, from 1).
uint32_t FieldAt(CUnit& root, std::initializer_list<int> steps)
{
    CUnit* unit = &root;
    for (int step : steps) {
        unit = step > 0 ? CUnit::UnitAt(unit->m_memberList, static_cast<size_t>(step - 1))
                        : CUnit::UnitAt(unit->m_attachList, static_cast<size_t>(-step - 1));
        if (!unit)
            throw std::logic_error("no unit at the path");
    }
    return dynamic_cast<CUnitVar&>(*unit).m_addr.SegValue.at(0);
}

std::string WrittenAt(CUnit& root, int a, int b, int c)
{
    CUnit* unit = CUnit::UnitAt(CUnit::UnitAt(CUnit::UnitAt(root.m_memberList, a - 1)->m_memberList, b - 1)->m_memberList,
                                c - 1);
    return dynamic_cast<CUnitVarWrite&>(*unit).m_strValue;
}

// A trend map with its save sub-units: its first attached part (the save
// pointer, carrying the trend number in its width) with the two save
// registers as its second and third attached parts.
std::unique_ptr<CUnitTrend> Map(int number, int totalCount, int dataType, bool autoLocate)
{
    auto map = std::make_unique<CUnitTrend>();
    map->m_rect = {10, 10, 100, 50};
    map->m_nTotalCount = totalCount;
    map->m_byDataType = dataType;
    map->m_nLinkId = autoLocate ? 1 : 0;
    CUnit* pointer = map->AppendAttached(Register<CUnitVarRead>());
    pointer->m_rect.w = number;
    pointer->AppendAttached(MakeTreePart());
    pointer->AppendAttached(Register<CUnitVarRead>());
    pointer->AppendAttached(Register<CUnitVarRead>());
    return map;
}

// The data part on the PickSave screen: member 1 carries the trend number
// and the two saving writes (1, 1, 1 and 1, 1, 2); member 2 the sampling
// registers (2, 1, 2 to 2, 1, 4), the second with its pointer registers.
std::unique_ptr<CUnit> Partner(int number)
{
    auto saving = Holder(Parts(Register<CUnitVarWrite>(), Register<CUnitVarWrite>()));
    auto first = Holder(Parts(std::move(saving)));
    first->AppendAttached(MakeTreePart())->m_rect.w = number;
    auto pointers = Register<CUnitVarRead>();
    pointers->AppendAttached(Register<CUnitVarRead>());
    pointers->AppendAttached(Register<CUnitVarRead>());
    auto sampling = Holder(Parts(MakeTreePart(), std::move(pointers), Register<CUnitVarRead>(), Register<CUnitVarRead>()));
    auto partner = Holder(Parts(std::move(first), Holder(Parts(std::move(sampling)))));
    partner->m_nKind = 30;
    return partner;
}

class TrendSaveAreas : public testing::Test {
protected:
    void SetUp() override
    {
        env.programDir = folder.path();
        project.settings.registerSizes.pfwWords = kPfwWords;
    }

    // Screen 1 with a real-time trend of two maps (100 double words and 50
    // words), their partners on the PickSave screen.
    void AddRealTimeTrend(bool secondAutoLocate = true)
    {
        auto trend = Holder();
        trend->m_nKind = 31;
        first = static_cast<CUnitTrend*>(trend->AppendMember(Map(0, 100, CUnitTrend::kDataDWord, true)));
        second = static_cast<CUnitTrend*>(trend->AppendMember(Map(1, 50, CUnitTrend::kDataWord, secondAutoLocate)));
        AddScreen(*project.roots.screen, 1, Parts(std::move(trend)));
        CPic* pickSave = project.roots.PickSaveScreen();
        ASSERT_NE(pickSave, nullptr);
        pickSave->m_units.push_back(Partner(0));
        firstPartner = pickSave->m_units.back().get();
        pickSave->m_units.push_back(Partner(1));
        secondPartner = pickSave->m_units.back().get();
    }

    Vec Build()
    {
        DownloadImageRequest request;
        request.capacity = kRunDataCapacity;
        DownloadBuild build;
        return AssembleDownloadImage(build, project, env, request, &info);
    }

    void ExpectPlacedAt(CUnitTrend& map, CUnit& partner, uint32_t n)
    {
        SCOPED_TRACE("N = " + std::to_string(n));
        EXPECT_EQ(FieldAt(map, {-1}), n);
        EXPECT_EQ(FieldAt(map, {-1, -2}), n);
        EXPECT_EQ(FieldAt(map, {-1, -3}), n + 2);
        EXPECT_EQ(FieldAt(partner, {2, 1, 2}), n);
        EXPECT_EQ(FieldAt(partner, {2, 1, 3}), n);
        EXPECT_EQ(FieldAt(partner, {2, 1, 4}), n + 2);
        EXPECT_EQ(FieldAt(partner, {1, 1, 1}), n);
        EXPECT_EQ(FieldAt(partner, {1, 1, 2}), n + 2);
        EXPECT_EQ(WrittenAt(partner, 1, 1, 1), std::to_string(n + 4));
        EXPECT_EQ(WrittenAt(partner, 1, 1, 2), std::to_string(n + 4));
        EXPECT_EQ(FieldAt(partner, {2, 1, 2, -1}), n);
        EXPECT_EQ(FieldAt(partner, {2, 1, 2, -2}), n + 2);
    }

    ImageScratch folder{"trendsave"};
    ProjectData project = MakeTreeProject();
    ProjectFileEnv env;
    DownloadTreeInfo info;
    CUnitTrend* first = nullptr;
    CUnitTrend* second = nullptr;
    CUnit* firstPartner = nullptr;
    CUnit* secondPartner = nullptr;
};

TEST_F(TrendSaveAreas, AutoLocateMapsArePlacedBehindThePfwWordsInTurn)
{
    AddRealTimeTrend();
    const Vec image = Build();
    EXPECT_EQ(U32At(image, 8), kPfwWords + 206 + 55); // 4 + 101 x 2, then 4 + 51
    EXPECT_EQ(info.pfwWords, kPfwWords + 206 + 55);
    ExpectPlacedAt(*first, *firstPartner, 1000);
    ExpectPlacedAt(*second, *secondPartner, 1206);
    EXPECT_TRUE(VerifyImageCheckWord(image));

    EXPECT_EQ(Build(), image); // the same places again
}

TEST_F(TrendSaveAreas, AMapWithoutAutoLocateKeepsItsRegistersAndTakesNoWords)
{
    AddRealTimeTrend(false);
    const Vec image = Build();
    EXPECT_EQ(U32At(image, 8), kPfwWords + 206);
    ExpectPlacedAt(*first, *firstPartner, 1000);
    EXPECT_EQ(FieldAt(*second, {-1, -2}), kUnplaced);
    EXPECT_EQ(FieldAt(*second, {-1}), kUnplaced);
    EXPECT_EQ(FieldAt(*secondPartner, {2, 1, 3}), kUnplaced);
    EXPECT_EQ(WrittenAt(*secondPartner, 1, 1, 1), "");
}

TEST_F(TrendSaveAreas, AMapWithoutPartnerOrSubUnitsMovesOnlyWhatItHas)
{
    auto bare = std::make_unique<CUnitTrend>();
    bare->m_nLinkId = 1;
    bare->m_nTotalCount = 10;
    auto map = Map(7, 20, CUnitTrend::kDataByte, true);
    CUnitTrend* placed = map.get();
    AddScreen(*project.roots.screen, 1, Parts(std::move(bare), std::move(map)));
    project.roots.PickSaveScreen()->m_units.push_back(Partner(3)); // another map's partner
    const Vec image = Build();
    EXPECT_EQ(U32At(image, 8), kPfwWords + 15 + 25);
    EXPECT_EQ(FieldAt(*placed, {-1, -3}), kPfwWords + 15 + 2);
    EXPECT_EQ(FieldAt(*project.roots.PickSaveScreen()->m_units.back(), {2, 1, 3}), kUnplaced);
}

TEST_F(TrendSaveAreas, AProjectWithoutTrendsGivesItsPfwSize)
{
    AddScreen(*project.roots.screen, 1, Parts(MakeTreePart()));
    EXPECT_EQ(U32At(Build(), 8), kPfwWords);
    EXPECT_EQ(info.pswWords, project.settings.registerSizes.pswVisible);
}

} // namespace
