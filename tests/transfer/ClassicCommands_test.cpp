#include "editor/image/ClassicFrameEngine.h"

#include "LinkFixture.h"

#include "editor/image/RunLength.h"
#include "editor/image/TransferState.h"
#include "peers/ClassicPanelPeer.h"

using namespace std::chrono_literals;
using testing_support::ClassicFault;
using testing_support::ClassicPanelConfig;
using testing_support::ClassicPanelPeer;
using testing_support::ReplyFault;

namespace {

using Bytes = std::vector<uint8_t>;

// The engine on COM3, the simulated classic panel on its far end.
class ClassicCommandsTest : public testing_support::LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        state.linkActive = true;
        ASSERT_TRUE(state.port.Open("COM3", 115200, 60));
    }
    void StartPanel(ClassicPanelConfig config = {}) { panel = std::make_unique<ClassicPanelPeer>(com, std::move(config)); }
    std::vector<Bytes> Requests() const { return panel->Link().Requests(); }

    TransferState state{testing_support::PatientTimings()};
    int retries = 3;
    ClassicFrameEngine engine{state, retries};
    std::unique_ptr<ClassicPanelPeer> panel;
};

} // namespace

// Image length 0xE00, 0x10000 free bytes (so (0x10000 - 0xE00) / 2 = 0x7900
// free words), 0x12C packed bytes; check byte NOT(31 + 0E + 79 + 2C + 01) = NOT E5.
TEST_F(ClassicCommandsTest, ImageHeaderAndPfwBlockHeaderByHand)
{
    StartPanel();
    EXPECT_EQ(engine.ClassicImageHeader(0xE00, 0x10000, 0x12C), 0);
    // After the system pages the panel reads 0x31 as a block header.
    EXPECT_EQ(engine.ClassicSendImageAndData(classic::kSystemPage, 0xE00, Bytes(512, 0)), 0);
    EXPECT_EQ(engine.ClassicPfwBlockHeader(300, 128), 0);
    auto requests = Requests();
    ASSERT_EQ(requests.size(), 4u);
    requests.erase(requests.begin() + 1, requests.begin() + 3);
    EXPECT_EQ(requests[0], (Bytes{0xA5, 0x31, 0x00, 0x0E, 0x00, 0x00, 0x00, 0x79, 0x00, 0x00, 0x2C, 0x01, 0x00, 0x00,
                                  0x1A, 0x5A}));
    // First register 300 (0x12C), 128 registers: NOT(31 + 2C + 01 + 80) = NOT DE.
    EXPECT_EQ(requests[1], (Bytes{0xA5, 0x31, 0x2C, 0x01, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x21, 0x5A}));
    const auto seen = panel->State();
    EXPECT_TRUE(seen.imageHeader);
    EXPECT_EQ(seen.freeWords, 0x7900u);
    EXPECT_EQ(seen.packedLength, 0x12Cu);
    EXPECT_EQ(seen.pfwHeaders, (std::vector<std::pair<uint32_t, uint32_t>>{{300, 128}}));
}

// The image 07 07 07 07 01 02 packs to a run of four 07s (0x82 07) and a
// literal of two (0x01 01 02). Its first page at address 0, padded with
// zeros: NOT(33 + 82 + 07 + 01 + 01 + 02) = NOT C0. A system page at
// 0xE00 with bytes 0, 1, ... 255: NOT(34 + 0E + (0 + ... + 255 = 0x7F80)) = NOT C2.
TEST_F(ClassicCommandsTest, FirstDataPageAndFirstSystemPageByHand)
{
    StartPanel();
    const Bytes packed = RleCompress(Bytes{7, 7, 7, 7, 1, 2}, 8);
    ASSERT_EQ(packed, (Bytes{0x82, 0x07, 0x01, 0x01, 0x02}));
    EXPECT_EQ(engine.ClassicSendImageAndData(classic::kDataPage, 0, packed), 0);
    Bytes block(256);
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<uint8_t>(i);
    EXPECT_EQ(engine.ClassicSendImageAndData(classic::kSystemPage, 0xE00, block), 0);

    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 2u);
    Bytes page{0xA5, 0x33, 0x00, 0x00, 0x00, 0x00, 0x82, 0x07, 0x01, 0x01, 0x02};
    page.resize(6 + 256, 0);
    page.push_back(0x3F);
    page.push_back(0x5A);
    EXPECT_EQ(requests[0], page);
    Bytes system{0xA5, 0x34, 0x00, 0x0E, 0x00, 0x00};
    system.insert(system.end(), block.begin(), block.end());
    system.push_back(0x3D);
    system.push_back(0x5A);
    EXPECT_EQ(requests[1], system);
    EXPECT_EQ(requests[1].size(), classic::kPageFrame);
}

TEST_F(ClassicCommandsTest, PackedImageOf257BytesGoesAsTwoPagesTheSecondPaddedWithZeros)
{
    StartPanel();
    Bytes packed(257);
    for (size_t i = 0; i < packed.size(); ++i)
        packed[i] = static_cast<uint8_t>(i * 7 + 1);
    EXPECT_EQ(ClassicPageCount(256), 1u);
    EXPECT_EQ(ClassicPageCount(257), 2u);
    std::vector<uint32_t> progress;
    EXPECT_EQ(engine.ClassicSendImageAndData(classic::kDataPage, 0, packed, [&](uint32_t n) { progress.push_back(n); }),
              0);
    EXPECT_EQ(progress, (std::vector<uint32_t>{1, 2}));
    const auto pages = panel->State().imagePages;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages.at(0), Bytes(packed.begin(), packed.begin() + 256));
    Bytes second(256, 0);
    second[0] = packed[256];
    EXPECT_EQ(pages.at(256), second);
}

TEST_F(ClassicCommandsTest, MemoryQueryAnswersTheImageBaseTheFreeAndTheUsedBytes)
{
    ClassicPanelConfig config;
    config.imageBase = 0x00400000;
    config.freeBytes = 0x00123456;
    config.usedBytes = 0x00000789;
    StartPanel(config);
    uint32_t base = 0, free = 0, used = 0;
    EXPECT_EQ(engine.ClassicMemoryQuery(base, free, used), 0);
    EXPECT_EQ(base, 0x00400000u);
    EXPECT_EQ(free, 0x00123456u);
    EXPECT_EQ(used, 0x00000789u);
    EXPECT_EQ(Requests(), (std::vector<Bytes>{{0xA5, 0x12, 0xED, 0x5A}}));
    EXPECT_EQ(engine.ClassicPrepare(), 0);
    EXPECT_EQ(engine.ClassicEndOfData(), 0);
    EXPECT_EQ(Requests().back(), (Bytes{0xA5, 0x32, 0xCD, 0x5A}));
}

// A spoiled reply to a page is retried with the same page; an error byte at
// a page ends the pages there.
TEST_F(ClassicCommandsTest, PageRepliesAreRetriedAndAnErrorByteEndsThePages)
{
    ClassicPanelConfig config;
    config.faults = {
        ClassicFault{classic::kDataPage, 0, ReplyFault::WrongCheck, 0, 1},
        ClassicFault{classic::kDataPage, 256, ReplyFault::NoEnd, 0, 1},
        ClassicFault{classic::kDataPage, 768, ReplyFault::Error, 4, -1},
    };
    StartPanel(config);
    const Bytes data(6 * 256, 0x11);
    std::vector<uint32_t> progress;
    EXPECT_EQ(engine.ClassicSendImageAndData(classic::kDataPage, 0, data, [&](uint32_t n) { progress.push_back(n); }),
              128 + 4);
    EXPECT_EQ(progress, (std::vector<uint32_t>{1, 2, 3}));
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 6u); // page 0 twice, page 256 twice, page 512, page 768 refused
    EXPECT_EQ(requests[0], requests[1]);
    EXPECT_EQ(requests[2], requests[3]);
    EXPECT_EQ(requests[4][3], 0x02);
    EXPECT_EQ(requests[5][3], 0x03); // address 0x300
}
