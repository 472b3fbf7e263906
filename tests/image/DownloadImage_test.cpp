#include <gtest/gtest.h>

#include <vector>

#include "ImageTestSupport.h"
#include "editor/image/DownNode.h"
#include "editor/image/DownloadImage.h"

namespace {

using Vec = std::vector<uint8_t>;

// The root of a project without screens, windows, fonts, images or rules:
// five empty keyed nodes.
std::unique_ptr<CDownNode> EmptyTree()
{
    auto root = CDownNode::MakeTable();
    for (int i = 0; i < 5; ++i)
        root->AddChild(CDownNode::MakeKeyed());
    root->ComputeSize();
    return root;
}

// Root: 5 entries of 6 bytes = 30 bytes. Run-data image: 30 + 16 = 46,
// + 512 = 558, rounded to 4096, - 512 = 3584 bytes; the tree at 16, every
// entry {0 children, offset 16 + 30 = 46}.
TEST(DownloadImage, RunDataImageOfAnEmptyTreeByHand)
{
    DownloadImageHeader header;
    header.runData = true;
    header.pfwWords = 0x1234;
    header.printFlag = 1;
    const Vec image = LayOutDownloadImage(*EmptyTree(), header, 0);

    ASSERT_EQ(image.size(), 3584u);
    EXPECT_EQ(U32At(image, 0), 3576u);
    EXPECT_EQ(U32At(image, 8), 0x1234u);
    EXPECT_EQ(U32At(image, 12), 1u);
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(U16At(image, 16 + 6 * j), 0);
        EXPECT_EQ(U32At(image, 16 + 6 * j + 2), 46u);
    }
    for (size_t i = 46; i < image.size(); ++i)
        ASSERT_EQ(image[i], 0) << i;

    // Check word by hand: NOT of the sum of the words from offset 8.
    uint32_t sum = 0x1234 + 1;
    for (size_t at = 16; at < 48; at += 4)
        sum += U32At(image, at);
    EXPECT_EQ(U32At(image, 4), ~sum);
    EXPECT_TRUE(VerifyImageCheckWord(image));
}

// Panel image without a source: mode word at 8, start word at 12, print
// flag at 16, the tree at 20 with base added to every offset.
TEST(DownloadImage, PanelImageWithoutSource)
{
    DownloadImageHeader header;
    header.modeWord = 0;
    header.capacity = 100000;
    const Vec image = LayOutDownloadImage(*EmptyTree(), header, 0x1000);

    ASSERT_EQ(image.size(), 3584u);
    EXPECT_EQ(U32At(image, 8), 0u);
    EXPECT_EQ(U32At(image, 12), (100000u - 3584u) / 2);
    EXPECT_EQ(U32At(image, 16), 0u);
    EXPECT_EQ(U32At(image, 20 + 2), 0x1000u + 50);
    EXPECT_TRUE(VerifyImageCheckWord(image));
}

TEST(DownloadImage, PanelImageCarriesThePackedSourceAfterTheModeWord)
{
    DownloadImageHeader header;
    header.modeWord = kModeProjectSource | kModeUploadCode;
    header.packedSource = {0xC0, 0xDE, 0, 0, 3, 0, 0, 0, 'z', 'i', 'p'};
    header.capacity = 8192;
    const Vec image = LayOutDownloadImage(*EmptyTree(), header, 0);

    EXPECT_EQ(U32At(image, 8), 3u);
    EXPECT_EQ(Vec(image.begin() + 12, image.begin() + 23), header.packedSource);
    EXPECT_EQ(U32At(image, 23), (8192u - 3584u) / 2);
    EXPECT_EQ(DownloadTreeOffset(header), 31u);
    EXPECT_EQ(U32At(image, 31 + 2), 61u);
    EXPECT_TRUE(VerifyImageCheckWord(image));
}

// Image and system-parameter block together fill whole pages; the mode word
// is counted, so a tree that just fills a page still fits.
TEST(DownloadImage, LengthRoundsToPagesLessTheParameterBlock)
{
    DownloadImageHeader panel;
    DownloadImageHeader runData;
    runData.runData = true;
    struct Case {
        size_t tree;
        const DownloadImageHeader* header;
        size_t length;
    } cases[] = {
        {0, &runData, 3584},      {3568, &runData, 3584}, {3569, &runData, 3584 + 4096},
        {3564, &panel, 3584},     {3565, &panel, 3584 + 4096},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DownloadImageLength(c.tree, *c.header), c.length) << c.tree;
        EXPECT_EQ((DownloadImageLength(c.tree, *c.header) + 512) % 4096, 0u);
        EXPECT_GE(DownloadImageLength(c.tree, *c.header), c.tree + DownloadTreeOffset(*c.header));
    }

    // A tree of 3564 bytes fills the panel image to its last byte.
    auto root = CDownNode::MakeTable(Vec(3564, 0x5A));
    root->ComputeSize();
    const Vec image = LayOutDownloadImage(*root, panel, 0);
    ASSERT_EQ(image.size(), 3584u);
    EXPECT_EQ(image.back(), 0x5A);
    EXPECT_TRUE(VerifyImageCheckWord(image));
}

TEST(DownloadImage, CheckWordCoversEveryByteFromOffsetEight)
{
    DownloadImageHeader header;
    header.runData = true;
    const Vec image = LayOutDownloadImage(*EmptyTree(), header, 0);
    for (size_t at : {size_t{8}, size_t{17}, size_t{46}, image.size() - 1}) {
        Vec damaged = image;
        damaged[at] ^= 0x40;
        EXPECT_FALSE(VerifyImageCheckWord(damaged)) << at;
    }
    Vec wrongLength = image;
    wrongLength[0] ^= 4;
    EXPECT_FALSE(VerifyImageCheckWord(wrongLength));
    EXPECT_FALSE(VerifyImageCheckWord(Vec(image.begin(), image.end() - 4)));
}

} // namespace
