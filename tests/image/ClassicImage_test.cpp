// What the classic download makes of a project before it sends anything:
// the PFW blocks, the free size and the word counters of the build.
#include <gtest/gtest.h>

#include "TreeTestSupport.h"
#include "editor/image/ClassicDownload.h"
#include "editor/image/DownloadImage.h"
#include "editor/image/DownloadTree.h"
#include "editor/image/PfwBlocks.h"
#include "support/SaveWordsPart.h"
#include "support/CountingPfwRange.h"

namespace {

using Vec = std::vector<uint8_t>;


} // namespace

TEST(PfwBlocks, FromTheRangesInOrderOfFirstRegister)
{
    const struct {
        const char* name;
        PfwRangeList ranges;
        std::vector<std::pair<uint32_t, uint32_t>> blocks; // first, count
    } cases[] = {
        {"none", {}, {}},
        {"two merge into one page", {CountingRange(300, 310, 1), CountingRange(400, 420, 100)}, {{300, 128}}},
        {"a far range makes a second block", {CountingRange(300, 310, 1), CountingRange(400, 420, 100), CountingRange(1000, 1001, 7)},
         {{300, 128}, {1000, 128}}},
        {"given out of order", {CountingRange(1000, 1001, 7), CountingRange(300, 310, 1)}, {{300, 128}, {1000, 128}}},
        {"the register right after a block merges", {CountingRange(300, 310, 1), CountingRange(428, 430, 5)}, {{300, 256}}},
        {"one further starts a block", {CountingRange(300, 310, 1), CountingRange(429, 430, 5)}, {{300, 128}, {429, 128}}},
        {"a long range takes whole pages", {CountingRange(256, 256 + 128, 0)}, {{256, 256}}},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<uint32_t, uint32_t>> got;
        for (const PfwBlock& b : MakePfwBlocks(c.ranges))
            got.emplace_back(b.first, b.Count());
        EXPECT_EQ(got, c.blocks) << c.name;
    }
}

TEST(PfwBlocks, EachRangesValuesSitAtTheirOwnOffsetWithZerosElsewhere)
{
    const auto blocks = MakePfwBlocks({CountingRange(300, 310, 1), CountingRange(400, 420, 100)});
    ASSERT_EQ(blocks.size(), 1u);
    const auto& r = blocks[0].registers;
    EXPECT_EQ(r[0], 1);
    EXPECT_EQ(r[10], 11);
    EXPECT_EQ(r[11], 0);
    EXPECT_EQ(r[99], 0);
    EXPECT_EQ(r[100], 100); // register 400
    EXPECT_EQ(r[120], 120);
    EXPECT_EQ(r[121], 0);
    const Vec bytes = blocks[0].Bytes();
    ASSERT_EQ(bytes.size(), 256u);
    EXPECT_EQ(bytes[200], 100); // little-endian
    EXPECT_EQ(bytes[201], 0);
}

// A range that lies inside an earlier one (as an older project file can hold
// them) stays inside the block that starts at or before it, and its values
// win where they overlap.
TEST(PfwBlocks, AnOverlappingPairStaysInsideItsBlock)
{
    const auto blocks = MakePfwBlocks({CountingRange(350, 360, 50), CountingRange(300, 500, 1000)});
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].first, 300u);
    EXPECT_EQ(blocks[0].Count(), 256u);
    EXPECT_EQ(blocks[0].registers[0], 1000);
    EXPECT_EQ(blocks[0].registers[49], 1049);
    EXPECT_EQ(blocks[0].registers[50], 50); // register 350, of the later range
    EXPECT_EQ(blocks[0].registers[200], 1200);
}

TEST(PfwBlocks, ARangePastThePfwWordsIsRefusedByName)
{
    EXPECT_EQ(PfwRangeOutsideArea({CountingRange(300, 1023, 0)}, 1024), std::nullopt);
    const auto text = PfwRangeOutsideArea({CountingRange(300, 310, 0), CountingRange(1000, 1024, 0)}, 1024);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("1000-1024"), std::string::npos);
}

TEST(ClassicFreeBytes, AMemoryLimitReplacesTheFreeBytesByLimitLessUsed)
{
    const struct {
        uint32_t free, used, limit;
        std::optional<int64_t> expected;
    } cases[] = {
        {100000, 5000, 0, 100000},       // no limit: the panel's free bytes
        {100000, 5000, 60000, 55000},    // limit - used
        {100000, 5000, 5000, std::nullopt}, // at the used bytes: code 5
        {100000, 5000, 4000, std::nullopt}, // below them
        {0, 0, 0, std::nullopt},         // nothing free
        {0xFFFFFFFF, 0, 0, int64_t{0xFFFFFFFF}}, // never the run-data capacity -1
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassicFreeBytes(c.free, c.used, c.limit), c.expected) << c.free << " " << c.used << " " << c.limit;
}

TEST(NetworkDeviceIni, HostAndSlaveNameTheirDeviceFolders)
{
    EXPECT_EQ(NetworkDeviceIni(kNetworkSingle, "/p"), "");
    EXPECT_EQ(NetworkDeviceIni(kNetworkHost, "/p"), "/p\\Device\\Multi_Host\\Multi_Host.ini");
    EXPECT_EQ(NetworkDeviceIni(kNetworkSlave, "/p"), "/p\\Device\\Multi_Slave\\Multi_Slave.ini");
}

namespace {

class SaveWordsTest : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterTreeParts();
        static const bool registered = [] {
            UnitRegistry::Global().Register<SaveWordsPart>(kTypeSaveWordsPart);
            return true;
        }();
        (void)registered;
        env.programDir = folder.path();
        project.settings.registerSizes.pfwWords = 1000;
        project.settings.registerSizes.pswVisible = 200;
        project.settings.registerSizes.pswHidden = 50;
    }
    Vec Build()
    {
        DownloadImageRequest request; // the run-data image: its header counts the PFW words
        return AssembleDownloadImage(project, env, request, &info);
    }

    ImageScratch folder{"savewords"};
    ProjectData project = MakeTreeProject();
    ProjectFileEnv env;
    DownloadTreeInfo info;
};

} // namespace

TEST_F(SaveWordsTest, WithoutSavingPartsTheCountersAreThePfwWordsAndTheVisiblePsw)
{
    AddScreen(*project.roots.screen, 1, Parts(MakeTreePart()));
    const Vec image = Build();
    EXPECT_EQ(info.pfwWords, 1000u);
    EXPECT_EQ(info.pswWords, 200u);
    EXPECT_EQ(U32At(image, 8), 1000u);
}

// On a screen, inside a group on a window, and on the system screen 60004
// that the download leaves out: all count, before anything is pruned.
TEST_F(SaveWordsTest, PartsThatKeepWordsRaiseBothCountersAlsoFromInsideAGroup)
{
    AddScreen(*project.roots.screen, 1, Parts(std::make_unique<SaveWordsPart>(40, 3)));
    auto group = MakeTreePart();
    group->AppendMember(std::make_unique<SaveWordsPart>(2, 1));
    AddScreen(*project.roots.window, 5, Parts(std::move(group)));
    AddScreen(*project.roots.sysScreen, 60004, Parts(std::make_unique<SaveWordsPart>(100, 10)));
    const Vec image = Build();
    EXPECT_EQ(info.pfwWords, 1000u + 40 + 2 + 100);
    EXPECT_EQ(info.pswWords, 200u + 3 + 1 + 10);
    EXPECT_EQ(U32At(image, 8), 1142u);
    EXPECT_EQ(std::count(info.screenIds.begin(), info.screenIds.end(), 60004), 0);
}
