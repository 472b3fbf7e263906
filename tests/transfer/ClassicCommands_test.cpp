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

// Worked out by hand. The query A5 36 NOT(36) 5A; its reply: status 01, mode
// word 3 (source and code), zip length 0x1234: NOT(36 + 01 + 03 + 34 + 12 =
// 80) = 7F. The check of code 0x12345678: NOT(38 + 78 + 56 + 34 + 12 = 4C)
// = B3; the reply 01: NOT(38 + 01) = C6.
TEST_F(ClassicCommandsTest, UploadQueryAndUploadCheckByHand)
{
    StartPeer(testing_support::ScriptedResponder({
        {4, {0xA5, 0x36, 0x01, 0x03, 0x00, 0x00, 0x00, 0x34, 0x12, 0x00, 0x00, 0x7F, 0x5A}},
        {8, {0xA5, 0x38, 0x01, 0xC6, 0x5A}},
        {8, {0xA5, 0x38, 0x00, 0xC7, 0x5A}},
    }));
    classic::UploadSource source;
    EXPECT_EQ(engine.ClassicUploadQuery(source), 0);
    EXPECT_EQ(source.status, 1);
    EXPECT_EQ(source.modeWord, 3u);
    EXPECT_EQ(source.zipLength, 0x1234u);
    EXPECT_TRUE(source.HasSource());
    EXPECT_TRUE(source.NeedsCode());
    bool accepted = false;
    EXPECT_EQ(engine.ClassicUploadCheck(0x12345678, accepted), 0);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(engine.ClassicUploadCheck(0x12345678, accepted), 0);
    EXPECT_FALSE(accepted);
    const auto requests = peer->Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0], (Bytes{0xA5, 0x36, 0xC9, 0x5A}));
    EXPECT_EQ(requests[1], (Bytes{0xA5, 0x38, 0x78, 0x56, 0x34, 0x12, 0xB3, 0x5A}));
}

TEST_F(ClassicCommandsTest, UploadSourceRecordNeedsBothTheStatusAndTheModeBit)
{
    const struct {
        uint8_t status;
        uint32_t mode;
        bool source, code;
    } cases[] = {
        {1, 1, true, false}, {1, 3, true, true}, {0, 3, false, true}, {1, 2, false, true}, {3, 0x101, true, false},
    };
    for (const auto& c : cases) {
        const classic::UploadSource s{c.status, c.mode, 0};
        EXPECT_EQ(s.HasSource(), c.source) << int(c.status) << " " << c.mode;
        EXPECT_EQ(s.NeedsCode(), c.code) << int(c.status) << " " << c.mode;
    }
}

// A zip of 300 bytes (byte i is i & 0xFF) takes two pages. The second asks
// for offset 0x100: A5 39 00 01 00 00, NOT(39 + 01) = C5, 5A. Its reply
// echoes the offset and carries bytes 0 to 43 and zeros: NOT(39 + 01 +
// (0 + ... + 43 = 946 = 0x3B2)) = NOT EC = 13. The zeros beyond 300 bytes
// are not taken.
TEST_F(ClassicCommandsTest, UploadPageRequestAndItsReplyByHand)
{
    Bytes zip(300);
    for (size_t i = 0; i < zip.size(); ++i)
        zip[i] = static_cast<uint8_t>(i);
    Bytes first{0xA5, 0x39, 0x00, 0x00, 0x00, 0x00};
    first.insert(first.end(), zip.begin(), zip.begin() + 256);
    first.push_back(ComplementSum(first.data() + 1, first.size() - 1));
    first.push_back(0x5A);
    Bytes second{0xA5, 0x39, 0x00, 0x01, 0x00, 0x00};
    second.insert(second.end(), zip.begin() + 256, zip.end());
    second.resize(6 + 256, 0);
    second.push_back(0x13);
    second.push_back(0x5A);
    ASSERT_EQ(second.size(), 264u);
    StartPeer(testing_support::ScriptedResponder({{8, first}, {8, second}}));
    Bytes out(zip.size(), 0xEE);
    EXPECT_EQ(engine.ClassicUploadPages(out), 0);
    EXPECT_EQ(out, zip);
    const auto requests = peer->Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0], (Bytes{0xA5, 0x39, 0x00, 0x00, 0x00, 0x00, 0xC6, 0x5A}));
    EXPECT_EQ(requests[1], (Bytes{0xA5, 0x39, 0x00, 0x01, 0x00, 0x00, 0xC5, 0x5A}));
}

// A reply that echoes another offset is broken: the page is asked again.
// Three such replies end the upload with the time-out.
TEST_F(ClassicCommandsTest, AnUploadPageEchoingAnotherOffsetIsRetried)
{
    testing_support::StoredSource source;
    source.zip.assign(600, 0x5C);
    ClassicPanelConfig config;
    config.source = source;
    config.faults = {ClassicFault{classic::kUploadPage, 256, ReplyFault::OtherPage, 0, 1}};
    StartPanel(config);
    Bytes out(600);
    EXPECT_EQ(engine.ClassicUploadPages(out), 0);
    EXPECT_EQ(out, source.zip);
    std::vector<uint32_t> offsets;
    for (const Bytes& r : Requests())
        offsets.push_back(uint32_t{r[2]} | uint32_t{r[3]} << 8);
    EXPECT_EQ(offsets, (std::vector<uint32_t>{0, 256, 256, 512}));

    panel.reset();
    config.faults = {ClassicFault{classic::kUploadPage, 0, ReplyFault::OtherPage, 0, -1}};
    StartPanel(config);
    EXPECT_EQ(engine.ClassicUploadPages(out), 2);
    EXPECT_EQ(Requests().size(), 3u);
    EXPECT_EQ(engine.ClassicUploadEnd(), 0);
    EXPECT_EQ(Requests().back(), (Bytes{0xA5, 0x37, 0xC8, 0x5A}));
}

// Firmware of 512 bytes, its second page all 01: the start A5 21 00 02 00 00
// NOT(21 + 02) = DC 5A; the page at offset 0x100: NOT(23 + 01 + 256 x 01 =
// 0x124) = NOT 24 = DB.
TEST_F(ClassicCommandsTest, FirmwareStartAndAFirmwarePageAtOffset0x100ByHand)
{
    StartPanel();
    Bytes firmware(512, 0);
    std::fill(firmware.begin() + 256, firmware.end(), 0x01);
    EXPECT_EQ(engine.ClassicFirmwareStart(512), 0);
    std::vector<uint32_t> progress;
    EXPECT_EQ(engine.ClassicFirmwarePages(firmware, [&](uint32_t n) { progress.push_back(n); }), 0);
    EXPECT_EQ(progress, (std::vector<uint32_t>{1, 2}));
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0], (Bytes{0xA5, 0x21, 0x00, 0x02, 0x00, 0x00, 0xDC, 0x5A}));
    Bytes page{0xA5, 0x23, 0x00, 0x01, 0x00, 0x00};
    page.insert(page.end(), 256, 0x01);
    page.push_back(0xDB);
    page.push_back(0x5A);
    EXPECT_EQ(requests[2], page);
    EXPECT_EQ(panel->State().Firmware(), firmware);
}
