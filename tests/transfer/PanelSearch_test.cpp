#include "editor/image/Down.h"

#include "LinkFixture.h"
#include "peers/ClassicPanelPeer.h"
#include "transfer/SimplePanels.h"

#include <filesystem>

#include "editor/image/TransferState.h"
#include "editor/project/ProjectFile.h"
#include "platform/IniFile.h"
#include "platform/SerialDevices.h"

using namespace std::chrono_literals;
using testing_support::Bytes;
using testing_support::ClassicPanel;
using testing_support::ClassicPanelResponder;
using testing_support::PanelPeer;
using testing_support::PseudoTerminal;
using testing_support::QDPanelResponder;

namespace {


class PanelSearchTest : public testing_support::LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        ASSERT_EQ(testing_support::UseEnglishTexts(), "");
        state.linkActive = true;
        project.settings.panelFolder = "\\Panel\\QC20\\QC20-57";
        project.settings.downloadDeviceIni = "\\Device\\Simulator\\Simulator.ini";
    }

    // A download's state as the worker sets it up.
    CDown Down(const std::string& defaultPort, int userMode = 0)
    {
        DownloadJob job;
        job.project = &project;
        job.defaultComPort = defaultPort;
        job.userMode = userMode;
        job.keepDefaultPort = [this](const std::string& port) { kept.push_back(port); };
        CDown down(std::move(job));
        down.m_pDownDlg = &state;
        down.m_bDownloading = true;
        down.m_bQDPanel = IsQD10(project.settings.panelFolder);
        return down;
    }
    static bool IsQD10(const std::string& folder) { return folder.find("QD10") != std::string::npos; }

    std::string SoftwareIni() const { return folder / "SoftWare.ini"; }
    std::string OptionDat() const { return folder / "Option.dat"; }
    void MapMissing(const char* port) const
    {
        ASSERT_TRUE(platform::WriteIniString(SoftwareIni(), "SerialDevices", port, folder / "missing"));
    }

    TransferState state{testing_support::QuickTimings()};
    ProjectData project;
    std::vector<std::string> kept;
};

} // namespace

TEST_F(PanelSearchTest, ClassicPanelThatAnswersOnlyAt57600IsFoundOnTheFirstTry)
{
    testing_support::ClassicPanelConfig config;
    config.onlyBaud = 57600;
    const auto identity = testing_support::PanelIdentity();
    std::copy(identity.begin(), identity.end(), config.identity.begin());
    testing_support::ClassicPanelPeer panel(com, config);
    CDown down = Down("COM3");
    EXPECT_EQ(FindPanelPort(down), 0);
    // Link at 115200 unanswered, link at 57600, identity: one try.
    const auto requests = panel.Link().Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0], ClassicFrame(0x01));
    EXPECT_EQ(requests[1], ClassicFrame(0x01));
    EXPECT_EQ(requests[2], ClassicFrame(0x11));
    EXPECT_TRUE(state.port.IsOpen());
    EXPECT_EQ(com.SlaveBaud(), 57600);
    EXPECT_EQ(down.m_nRetries, 3);
    EXPECT_TRUE(std::equal(identity.begin(), identity.end(), down.m_panelIdentity.begin()));
}

TEST_F(PanelSearchTest, UploadProbeSendsTheUploadQueryAndNoIdentityQuery)
{
    StartPeer(ClassicPanelResponder(com, ClassicPanel{57600, {}, {}}));
    CDown down = Down("COM3");
    down.m_bDownloading = false;
    down.m_pDownDlg = nullptr;
    down.m_pUpDlg = &state;
    EXPECT_EQ(ProbePanel(down, "COM3"), 0);
    const auto requests = peer->Requests();
    EXPECT_EQ(requests, (std::vector<Bytes>{ClassicFrame(0x36), ClassicFrame(0x36)}));
    // The record B0 B1 ... B8: status, then the mode word and the zip length.
    EXPECT_EQ(down.m_uploadRecord.status, 0xB0);
    EXPECT_EQ(down.m_uploadRecord.modeWord, 0xB4B3B2B1u);
    EXPECT_EQ(down.m_uploadRecord.zipLength, 0xB8B7B6B5u);
    EXPECT_TRUE(state.port.IsOpen());
}

TEST_F(PanelSearchTest, DefaultPortIsTriedFirstAndThePortThatAnsweredBecomesTheDefault)
{
    // COM9 cannot be opened, COM3 is silent, COM4 has the panel.
    PseudoTerminal com4;
    ASSERT_TRUE(com4.MapPort(folder.path(), "COM4"));
    MapMissing("COM9");
    StartPeer(testing_support::ScriptedResponder({}));
    auto panel = std::make_unique<PanelPeer>(com4, ClassicPanelResponder(com4, ClassicPanel{}));

    CDown first = Down("COM9");
    EXPECT_EQ(FindPanelPort(first), 0);
    EXPECT_EQ(peer->Requests().size(), 6u); // 3 tries at both speeds
    EXPECT_EQ(panel->Requests().size(), 2u);
    EXPECT_EQ(platform::ReadIniString(OptionDat(), "software", "DefaultComPort"), "COM4");
    EXPECT_EQ(kept, std::vector<std::string>{"COM4"});
    state.port.Close();

    // The next search starts from the default the editor now holds.
    CDown second = Down(kept.back());
    EXPECT_EQ(FindPanelPort(second), 0);
    EXPECT_EQ(peer->Requests().size(), 6u);
    EXPECT_EQ(panel->Requests().size(), 4u);
}

TEST_F(PanelSearchTest, NoListedPortGivesResultTen)
{
    MapMissing("COM3");
    CDown down = Down("COM3");
    std::vector<std::string> ports{"stale"};
    EXPECT_FALSE(ListComPorts(ports));
    EXPECT_TRUE(ports.empty());
    EXPECT_EQ(FindPanelPort(down), 10);
    EXPECT_EQ(DownloadResultText(down, 10), "No useful com port !");
    EXPECT_FALSE(std::filesystem::exists(OptionDat()));
}

TEST_F(PanelSearchTest, ListedPortsFollowTheFileOrDefaultToComOneToSixteen)
{
    PseudoTerminal com4;
    ASSERT_TRUE(com4.MapPort(folder.path(), "COM4"));
    MapMissing("COM2");
    std::vector<std::string> ports;
    EXPECT_TRUE(ListComPorts(ports));
    EXPECT_EQ(ports, (std::vector<std::string>{"COM3", "COM4"})); // USB is no COM port; COM2 is missing

    // Without the section, the default devices of COM1 to COM16 that exist here.
    std::filesystem::remove(SoftwareIni());
    std::vector<std::string> expected;
    for (int n = 1; n <= 16; ++n)
        if (std::filesystem::exists("/dev/ttyS" + std::to_string(n - 1)))
            expected.push_back("COM" + std::to_string(n));
    EXPECT_EQ(ListComPorts(ports), !expected.empty());
    EXPECT_EQ(ports, expected);
}

TEST_F(PanelSearchTest, IdentityErrorClosesThePortAndEndsWithItsText)
{
    StartPeer(ClassicPanelResponder(com, ClassicPanel{0, 3, {}}));
    CDown down = Down("COM3");
    DownloadThread(down, state);
    // No finish frame: the probe closed the port.
    const auto requests = peer->Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1], ClassicFrame(0x11));
    EXPECT_FALSE(state.port.IsOpen());
    EXPECT_FALSE(state.linkActive);
    EXPECT_EQ(DownloadResultText(down, 131), "can not erase Flash-ROM !");
    EXPECT_EQ(project.settings.downloadDeviceIni, "\\Device\\Simulator\\Simulator.ini");
}

TEST_F(PanelSearchTest, QDPanelIsSoughtOnUsbAndOnComPortsOnlyInUserMode)
{
    project.settings.panelFolder = "\\Panel\\QD10\\QD10-43";
    StartPeer(QDPanelResponder()); // on COM3; USB stays silent
    {
        CDown down = Down("COM3", 0);
        EXPECT_EQ(FindPanelPort(down), 2);
        EXPECT_TRUE(peer->Requests().empty());
        EXPECT_EQ(usb.SlaveBaud(), 57600);
    }
    {
        CDown down = Down("COM3", 1);
        EXPECT_EQ(FindPanelPort(down), 0);
        ASSERT_EQ(peer->Requests().size(), 1u);
        EXPECT_EQ(peer->Requests()[0], QDRequest(0x01));
        EXPECT_EQ(com.SlaveBaud(), 57600);
        EXPECT_EQ(platform::ReadIniString(OptionDat(), "software", "DefaultComPort"), "COM3");
    }
}

TEST_F(PanelSearchTest, QDPanelOnUsbEndsTheSearch)
{
    project.settings.panelFolder = "\\Panel\\QD10\\QD10-43";
    PanelPeer onUsb(usb, QDPanelResponder());
    StartPeer(testing_support::ScriptedResponder({}));
    CDown down = Down("COM3", 1);
    EXPECT_EQ(FindPanelPort(down), 0);
    EXPECT_EQ(onUsb.Requests().size(), 1u);
    EXPECT_TRUE(peer->Requests().empty());
}

TEST_F(PanelSearchTest, EveryCodeHasItsTextAndOnlyPanelCodesSendTheFinishFrame)
{
    const struct {
        int code;
        const char* text;
        bool finish;
    } cases[] = {
        {0, "Download finish !", false},
        {1, "Download canceled", false},
        {2, "Time out, check cable please !", false},
        {3, "Panel not consistant, can't Download !", true},
        {4, "Panel not consistant, can't Download !", true},
        {5, "Inadequate panel memory, can't Download !", true},
        {10, "No useful com port !", false},
        {11, "PSW Lack!", true},
        {129, "write_Flash-ROM address error !", true},
        {130, "write Flash-ROM length error !", true},
        {131, "can not erase Flash-ROM !", true},
        {132, "can not write data into Flash-ROM !", true},
        {133, "password locked !", true},
        {134, "without project source data !", true},
        {135, "", true},
        {7, "", true},
    };
    for (bool qdPanel : {false, true}) {
        project.settings.panelFolder = qdPanel ? "\\Panel\\QD10\\QD10-43" : "\\Panel\\QC20\\QC20-57";
        peer.reset();
        StartPeer(qdPanel ? QDPanelResponder() : ClassicPanelResponder(com, ClassicPanel{}));
        const Bytes finish = qdPanel ? QDRequest(0x03) : ClassicFrame(0x02);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.code) + (qdPanel ? " QD" : " classic"));
            const size_t before = peer->Requests().size();
            CDown down = Down("COM3");
            ASSERT_TRUE(state.port.Open("COM3", qdPanel ? 57600 : 115200, 40));
            state.linkActive = true;
            EXPECT_EQ(DownloadResultText(down, c.code), c.text);
            EXPECT_EQ(ReportDownloadResult(down, c.code), c.code);
            const auto requests = peer->Requests();
            ASSERT_EQ(requests.size() - before, c.finish ? 1u : 0u);
            if (c.finish) {
                EXPECT_EQ(requests.back(), finish);
            }
            EXPECT_FALSE(state.port.IsOpen());
            EXPECT_FALSE(state.linkActive);
        }
        // The version check's own text ends the download without the finish frame.
        const size_t before = peer->Requests().size();
        CDown down = Down("COM3");
        ASSERT_TRUE(state.port.Open("COM3", 115200, 40));
        EXPECT_EQ(ReportCheckResult(down, 12, "Panel version too old"), 12);
        EXPECT_EQ(peer->Requests().size(), before);
        EXPECT_FALSE(state.port.IsOpen());
    }
}

TEST_F(PanelSearchTest, QDFileErrorNamesTheFileAndTheSystemText)
{
    CDown down = Down("COM3");
    down.m_strCurrentFile = "QD.exe";
    const struct {
        uint32_t error;
        const char* text;
    } cases[] = {
        {5, "QD file error (QD.exe) !  ( Access is denied. )"},
        {112, "QD file error (QD.exe) !  ( There is not enough space on the disk. )"},
        {9999, "QD file error (QD.exe) !  ( System error 9999. )"},
    };
    for (const auto& c : cases) {
        down.m_nLastFileError = c.error;
        EXPECT_EQ(DownloadResultText(down, 193), c.text);
    }
}
