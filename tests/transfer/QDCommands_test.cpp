#include "editor/image/ByteCommandEngine.h"
#include "editor/image/QDFiles.h"

#include "LinkFixture.h"

#include <functional>

#include "editor/image/TransferState.h"
#include "platform/IniFile.h"

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;
using testing_support::PeerStep;
using testing_support::ScriptedResponder;

namespace {

class QDCommandTest : public testing_support::LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        state.linkActive = true;
        ASSERT_TRUE(state.port.Open("COM3", 57600, 40));
    }

    TransferState state{testing_support::QuickTimings()};
    uint32_t lastFileError = 0;
    ByteCommandEngine engine{state, lastFileError};
};

// The 36-byte file record of a panel copy of `version`.
Bytes Record(uint32_t version)
{
    Bytes r(36, 0);
    for (int i = 0; i < 4; ++i)
        r[static_cast<size_t>(i)] = static_cast<uint8_t>(version >> (8 * i));
    return r;
}

} // namespace

// Each request and reply worked out by hand: the command, its payload
// (little-endian), then NOT of the 8-bit sum of everything before.
TEST_F(QDCommandTest, RequestsAndRepliesByteForByte)
{
    Bytes openReply{0x91};
    const Bytes record = Record(3);
    openReply.insert(openReply.end(), record.begin(), record.end());
    openReply.push_back(0x6B); // NOT(0x91 + 0x03)
    uint32_t panelVersion = 0;
    const Bytes data{0x01, 0x02, 0x03};

    const struct {
        const char* name;
        std::function<int()> call;
        Bytes request;
        Bytes reply;
    } cases[] = {
        {"link", [&] { return engine.QDLink(); }, {0x01, 0xFE}, {0x81, 0x7E}},
        {"start", [&] { return engine.QDStart(); }, {0x02, 0xFD}, {0x82, 0x7D}},
        {"finish", [&] { return engine.QDFinish(); }, {0x03, 0xFC}, {0x81, 0x7E}},
        {"skip", [&] { return engine.QDSkip(); }, {0x12, 0xED}, {0x82, 0x7D}},
        {"size 1024", [&] { return engine.QDSize(1024); }, {0x13, 0x00, 0x04, 0x00, 0x00, 0xE8}, {0x93, 0x6C}},
        {"close", [&] { return engine.QDClose(); }, {0x15, 0xEA}, {0x95, 0x6A}},
        {"open QD.exe", [&] { return engine.QDOpen("QD.exe", panelVersion); },
         {0x11, 'Q', 'D', '.', 'e', 'x', 'e', 0x00, 0xE9}, openReply},
        {"data at 1018", [&] { return engine.QDData(1018, data); },
         {0x14, 0xFA, 0x03, 0x00, 0x00, 0x01, 0x02, 0x03, 0xE8}, {0x94, 0xFA, 0x03, 0x00, 0x00, 0x6E}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        peer.reset();
        StartPeer(ScriptedResponder({{c.request.size(), c.reply}}));
        EXPECT_EQ(c.call(), 0);
        ASSERT_EQ(peer->Requests().size(), 1u);
        EXPECT_EQ(peer->Requests()[0], c.request);
    }
    EXPECT_EQ(panelVersion, 3u);
}

TEST_F(QDCommandTest, RepliesThatDoNotMatchAreTimeOutsAndAFileErrorKeepsItsCode)
{
    uint32_t panelVersion = 77;
    const struct {
        const char* name;
        std::function<int()> call;
        size_t requestBytes;
        Bytes reply;
        int code;
        uint32_t fileError;
    } cases[] = {
        // 0xC1, u32 5 (access denied), NOT(0xC1 + 0x05).
        {"open, file error 5", [&] { return engine.QDOpen("QD.exe", panelVersion); }, 9,
         {0xC1, 0x05, 0x00, 0x00, 0x00, 0x39}, 193, 5},
        {"open, another error reply", [&] { return engine.QDOpen("QD.exe", panelVersion); }, 9,
         {0xC2, 0x05, 0x00, 0x00, 0x00, 0x38}, 2, 0},
        {"data, file error 112", [&] { return engine.QDData(0, Bytes{0xAA}); }, 7,
         {0xC1, 0x70, 0x00, 0x00, 0x00, 0xCE}, 193, 112},
        {"data, another offset echoed", [&] { return engine.QDData(0, Bytes{0xAA}); }, 7,
         {0x94, 0x01, 0x00, 0x00, 0x00, 0x6A}, 2, 0},
        {"size, file error 39", [&] { return engine.QDSize(5); }, 6, {0xC1, 0x27, 0x00, 0x00, 0x00, 0x17}, 193, 39},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        peer.reset();
        lastFileError = 0;
        StartPeer(ScriptedResponder({{c.requestBytes, c.reply}}));
        EXPECT_EQ(c.call(), c.code);
        EXPECT_EQ(peer->Requests().size(), 1u); // a whole reply is not asked for again
        EXPECT_EQ(lastFileError, c.fileError);
    }
    EXPECT_EQ(panelVersion, 77u);
}

TEST_F(QDCommandTest, IdentityRecordStartsAtPayloadOffsetEight)
{
    Bytes payload(40);
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<uint8_t>(0xC0 + i);
    payload[8] = 3;                                            // hardware version
    payload[9] = 2;                                            // lowest accepted
    const char text[7] = {'V', '2', '.', '0', '1', 'a', 'b'}; // seven bytes, no NUL
    std::copy(text, text + 7, payload.begin() + 10);
    payload[17] = 70; // model code
    const Bytes reply = QDRequest(0x87, payload);
    StartPeer(ScriptedResponder({{2, reply}}));
    qd::PanelInfo info;
    EXPECT_EQ(engine.QDIdentity(info), 0);
    EXPECT_EQ(peer->Requests()[0], (Bytes{0x07, 0xF8}));
    EXPECT_EQ(info.hardwareVersion, 3);
    EXPECT_EQ(info.lowestAccepted, 2);
    EXPECT_EQ(info.softwareText, "V2.01ab"); // read no further than its seven bytes
    EXPECT_EQ(info.modelCode, 70);

    // A NUL ends the text early.
    std::array<uint8_t, 32> record{1, 0, 'V', '1', 0, 'x', 'x', 'x', 'x', 9};
    EXPECT_EQ(qd::ReadPanelInfo(record).softwareText, "V1");
    EXPECT_EQ(qd::ReadPanelInfo(record).modelCode, 9);
}

TEST_F(QDCommandTest, IdentityWithAnotherFirstByteIsATimeOut)
{
    Bytes reply = QDRequest(0x86, Bytes(40, 0));
    StartPeer(ScriptedResponder({{2, reply}}));
    qd::PanelInfo info;
    info.modelCode = 5;
    EXPECT_EQ(engine.QDIdentity(info), 2);
    EXPECT_EQ(info.modelCode, 5);
}

TEST(QDDataFrame, CarriesAtMostTheChunkLeftOfTheAnnouncedSize)
{
    const struct {
        uint32_t size, offset;
        size_t length;
    } cases[] = {
        {1018, 0, 1018}, {1019, 0, 1018}, {1019, 1018, 1}, {3000, 2036, 964}, {5, 0, 5}, {5, 5, 0}, {5, 9, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qd::DataFrameLength(c.size, c.offset), c.length) << c.size << " at " << c.offset;
}

TEST(NibbleSwap, PairsTradeTheirNibbles)
{
    // (a, b) -> ((b & 0xF0) | (a >> 4), (b << 4) | (a & 0x0F))
    const struct {
        Bytes in, out;
    } cases[] = {
        {{0x12, 0x34}, {0x31, 0x42}},
        {{0xAB, 0xCD}, {0xCA, 0xDB}},
        {{0xF0, 0x0F}, {0x0F, 0xF0}},
        {{0x00, 0xFF}, {0xF0, 0xF0}},
        {{0x12, 0x34, 0x56}, {0x31, 0x42, 0x56}}, // an odd last byte goes as it is
        {{0x7E}, {0x7E}},
        {{}, {}},
    };
    for (auto c : cases) {
        NibbleSwap(c.in);
        EXPECT_EQ(c.in, c.out);
    }
}

TEST(QDFiles, NamesComeAfterTheLastSeparatorAndVersionsFromVersionIni)
{
    EXPECT_EQ(FileNameOf("C:\\Velt\\Panel\\QD10\\EXE\\QD.exe"), "QD.exe");
    EXPECT_EQ(FileNameOf("/opt/velt/Device/Common.dll"), "Common.dll");
    EXPECT_EQ(FileNameOf("Version.ini"), "Version.ini");

    testing_support::TempFolder folder;
    const std::string ini = folder / "Version.ini";
    ASSERT_TRUE(platform::WriteIniString(ini, "Version", "QD.exe", "7"));
    ASSERT_TRUE(platform::WriteIniString(ini, "Version", "Common.dll", "zero"));
    EXPECT_EQ(LocalFileVersion(ini, "QD.exe"), 7u);
    EXPECT_EQ(LocalFileVersion(ini, "qd.EXE"), 7u); // keys match without regard to case
    EXPECT_EQ(LocalFileVersion(ini, "Common.dll"), 0u);
    EXPECT_EQ(LocalFileVersion(ini, "Device.ini"), 0u);
    EXPECT_EQ(LocalFileVersion(folder / "missing.ini", "QD.exe"), 0u);
}
