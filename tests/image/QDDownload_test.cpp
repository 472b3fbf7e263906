#include "editor/image/Down.h"
#include "editor/image/QDFiles.h"

#include "WatchedDlgDown.h"
#include "TreeTestSupport.h"
#include "peers/QdPanelPeer.h"

#include <filesystem>
#include <functional>
#include <tuple>

#include "editor/project/ProjectFile.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"
#include "platform/resources/ResourceModule.h"

using namespace std::chrono_literals;
namespace fs = std::filesystem;
namespace gui = platform::gui;
using Bytes = std::vector<uint8_t>;
using testing_support::QdFault;
using testing_support::QdPanelPeer;
using testing_support::QdPanelSetup;

namespace {

constexpr uint8_t kIdentity = 0x07, kStart = 0x02, kFinish = 0x03, kOpen = 0x11, kSkip = 0x12, kSize = 0x13,
                  kData = 0x14;

using IniEntry = std::tuple<std::string, std::string, std::string>;


Bytes Pattern(size_t n, uint8_t seed = 1)
{
    Bytes b(n);
    for (size_t i = 0; i < n; ++i)
        b[i] = static_cast<uint8_t>(seed + i * 7 + i / 251);
    return b;
}

size_t Count(const std::vector<uint8_t>& commands, uint8_t command)
{
    return static_cast<size_t>(std::count(commands.begin(), commands.end(), command));
}

class QDDownloadTest : public testing_support::LinkFixture {
protected:
    void SetUp() override
    {
        ASSERT_EQ(gui::testing::UseLanguageResources(VELT_BIN_DIR), "");
        LinkFixture::SetUp();
        project.settings.panelFolder = "\\Panel\\QD10\\QD10-70";
        fs::create_directories(folder / "Panel/QD10/QD10-70");
        fs::create_directories(folder / "Panel/QD10/EXE");
        fs::create_directories(folder / "Device");
    }

    std::string Hmi() const { return folder / "Panel/QD10/QD10-70/hmi.ini"; }
    std::string VersionIni() const { return folder / "Panel/QD10/EXE/Version.ini"; }

    void WriteIni(const std::string& path, const std::vector<IniEntry>& entries) const
    {
        fs::remove(path);
        for (const auto& [section, key, value] : entries)
            ASSERT_TRUE(platform::WriteIniString(path, section, key, value));
    }

    std::string WriteLocal(const std::string& name, const Bytes& data) const
    {
        const std::string path = folder / name;
        EXPECT_TRUE(platform::WriteFileAtomic(path, data));
        return path;
    }

    void StartPanel(QdPanelSetup setup, std::vector<QdFault> faults = {})
    {
        panel.reset();
        panel = std::make_unique<QdPanelPeer>(com, std::move(setup), std::move(faults));
    }

    // Runs `conversation` on the download worker of a Download dialog, with
    // the QD-series panel on COM3 linked, until the dialog shows its end; the
    // texts the dialog showed.
    std::vector<std::string> Run(const std::function<void(CDown&)>& conversation)
    {
        DownloadJob job;
        job.project = &project;
        job.userMode = userMode;
        CDown down(std::move(job));
        return testing_support::RunDownloadDialog(state, [&](TransferState& s) {
            down.m_pDownDlg = &s;
            down.m_bDownloading = true;
            down.m_bQDPanel = true;
            if (!s.port.Open("COM3", 57600, 40)) {
                FinishDownload(down, "COM3 did not open");
                return;
            }
            conversation(down);
        });
    }

    std::string RunLast(const std::function<void(CDown&)>& conversation)
    {
        const auto texts = Run(conversation);
        return texts.empty() ? std::string() : texts.back();
    }

    // One file sent and the result reported.
    std::string SendFile(const QDFile& file)
    {
        return RunLast([&](CDown& down) { ReportDownloadResult(down, SendQDFile(down, file)); });
    }

    TransferState state{testing_support::QuickTimings()};
    ProjectData project;
    int userMode = 0;
    gui::testing::ScriptedPrompts prompts;
    std::unique_ptr<QdPanelPeer> panel; // stops before the lines close
};

} // namespace

TEST_F(QDDownloadTest, VersionCheckFollowsTheTemplate)
{
    const std::vector<IniEntry> range{{"Range", "HW_Ver_2", "4"},
                                      {"Range_4", "Soft_Ver_Lo", "V1.2"},
                                      {"Range_4", "Soft_Ver_Hi", "V1.5"}};
    const auto with = [](std::vector<IniEntry> a, const std::vector<IniEntry>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::string finish = "Download finish !";
    const struct {
        const char* name;
        int templateVersion;
        QdPanelSetup panel;
        std::vector<IniEntry> hmi;
        std::string text;
        bool finishFrame;
    } cases[] = {
        {"higher template, not compatible", 3, {2, 0, "V1.0", 70, {}, {}, {}},
         with({{"HW_Ver_2", "Compatible", "0"}}, range), "Please use V1.2 to V1.5 software !", false},
        {"equal Lo and Hi give one version", 3, {2, 0, "V1.0", 70, {}, {}, {}},
         {{"Range", "HW_Ver_2", "4"}, {"Range_4", "Soft_Ver_Lo", "V1.3"}, {"Range_4", "Soft_Ver_Hi", "V1.3"}},
         "Please use V1.3 software !", false},
        {"range 1 without a [Range] key", 3, {2, 0, "V1.0", 70, {}, {}, {}},
         {{"Range_1", "Soft_Ver_Lo", "V0.9"}, {"Range_1", "Soft_Ver_Hi", "V1.1"}}, "Please use V0.9 to V1.1 software !",
         false},
        {"higher template, compatible", 3, {2, 0, "V1.0", 70, {}, {}, {}},
         with({{"HW_Ver_2", "Compatible", "1"}}, range), finish, false},
        {"equal versions", 2, {2, 0, "V1.0", 70, {}, {}, {}}, range, finish, false},
        {"lower template the panel accepts", 2, {3, 2, "V3.0", 70, {}, {}, {}}, {}, finish, false},
        {"lower template below what the panel accepts", 1, {3, 2, "V3.0", 70, {}, {}, {}}, {},
         "Please use V3.0 or advance version software !", false},
        {"a panel that accepts from 0, template 2", 2, {3, 0, "V3.0", 70, {}, {}, {}}, {},
         "Please use V3.0 or advance version software !", false},
        {"a panel that accepts from 0, template 1", 1, {3, 0, "V3.0", 70, {}, {}, {}}, {},
         "Please use V3.0 or advance version software !", false},
        {"software text of seven bytes without a NUL", 1, {3, 0, "V3.0.1b", 70, {}, {}, {}}, {},
         "Please use V3.0.1b or advance version software !", false},
        {"model mismatch", 2, {2, 0, "V1.0", 71, {}, {}, {}}, {}, "Panel not consistant, can't Download !", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteIni(Hmi(), with({{"Panel", "PanelModelCode", "70"}, {"Panel", "Panel_HW_Ver", std::to_string(c.templateVersion)}},
                             c.hmi));
        StartPanel(c.panel);
        int code = -1;
        EXPECT_EQ(RunLast([&](CDown& down) {
                      code = CheckQDVersion(down);
                      if (code == 0)
                          ReportDownloadResult(down, code);
                  }),
                  c.text);
        const std::vector<uint8_t> expected = c.finishFrame ? std::vector<uint8_t>{kIdentity, kFinish}
                                                            : std::vector<uint8_t>{kIdentity};
        EXPECT_EQ(panel->Commands(), expected);
        EXPECT_EQ(code, c.text == finish ? 0 : c.finishFrame ? 3 : 12);
    }
}

TEST_F(QDDownloadTest, IdentityWithAnotherFirstByteEndsAsATimeOut)
{
    WriteIni(Hmi(), {{"Panel", "PanelModelCode", "70"}});
    StartPeer(testing_support::ScriptedResponder({{2, QDRequest(0x86, Bytes(40, 0))}}));
    int code = -1;
    EXPECT_EQ(RunLast([&](CDown& down) { code = CheckQDVersion(down); }), "Time out, check cable please !");
    EXPECT_EQ(code, 2);
    EXPECT_EQ(peer->Requests(), (std::vector<Bytes>{{0x07, 0xF8}})); // no finish frame
}

TEST_F(QDDownloadTest, DataGoesInContinuousChunksOf1018Bytes)
{
    userMode = 1;
    for (size_t size : {size_t{1018}, size_t{1019}, size_t{0}}) {
        SCOPED_TRACE(size);
        const Bytes data = Pattern(size);
        const std::string path = WriteLocal("QD.exe", data);
        StartPanel({});
        const auto texts = Run([&](CDown& down) { ReportDownloadResult(down, SendQDFile(down, {"", path, false})); });
        const auto files = panel->Files();
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].name, "QD.exe");
        EXPECT_EQ(files[0].data, data);
        EXPECT_EQ(files[0].dataFrames, size == 1019 ? 2u : size == 0 ? 0u : 1u);
        const auto commands = panel->Commands();
        EXPECT_EQ(commands.front(), kOpen);
        EXPECT_EQ(Count(commands, kSize), 1u);
        if (size == 1019) {
            const auto requests = panel->Requests();
            EXPECT_EQ(requests[2].size(), 1 + 4 + 1018 + 1u);
            EXPECT_EQ(requests[3], (Bytes{0x14, 0xFA, 0x03, 0x00, 0x00, data[1018],
                                          static_cast<uint8_t>(~(0x14 + 0xFA + 0x03 + data[1018]))}));
            // In user mode the status counts the bytes in hexadecimal.
            EXPECT_NE(std::find(texts.begin(), texts.end(), "Downloading... QD.exe(3fa/3fb)"), texts.end());
            EXPECT_NE(std::find(texts.begin(), texts.end(), "Downloading... QD.exe(3fb/3fb)"), texts.end());
        }
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back(), "Download finish !");
    }
}

TEST_F(QDDownloadTest, FileIsSkippedOnlyWhenVersionIniNamesThePanelsVersion)
{
    const Bytes data = Pattern(40);
    const std::string path = WriteLocal("Common.dll", data);
    const struct {
        const char* name;
        std::vector<IniEntry> versionIni;
        std::map<std::string, uint32_t> panelHolds;
        bool skipped;
    } cases[] = {
        {"same version", {{"Version", "Common.dll", "4"}}, {{"Common.dll", 4}}, true},
        {"another version", {{"Version", "Common.dll", "5"}}, {{"Common.dll", 4}}, false},
        {"the panel lacks it", {{"Version", "Common.dll", "4"}}, {}, false},
        {"the panel lacks it, Version.ini names 0", {{"Version", "Common.dll", "0"}}, {}, false},
        {"Version.ini does not name it, the panel lacks it", {{"Version", "QD.exe", "4"}}, {}, false},
        {"Version.ini does not name it, the panel holds it", {}, {{"Common.dll", 3}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteIni(VersionIni(), c.versionIni);
        StartPanel({1, 0, "V1.0", 70, c.panelHolds, {}, {}});
        EXPECT_EQ(SendFile({"", path, false}), "Download finish !");
        const auto commands = panel->Commands();
        if (c.skipped) {
            EXPECT_EQ(commands, (std::vector<uint8_t>{kOpen, kSkip}));
            EXPECT_EQ(panel->Skipped(), std::vector<std::string>{"Common.dll"});
            EXPECT_TRUE(panel->Files().empty());
        } else {
            EXPECT_EQ(Count(commands, kSkip), 0u);
            ASSERT_EQ(panel->Files().size(), 1u);
            EXPECT_EQ(panel->Files()[0].data, data);
        }
    }
}

TEST_F(QDDownloadTest, FileErrorsEndWithTheFileAndTheSystemText)
{
    const std::string path = WriteLocal("QD.exe", Pattern(2500));
    for (uint8_t at : {kOpen, kSize, kData}) {
        SCOPED_TRACE(static_cast<int>(at));
        StartPanel({}, {{QdFault::Kind::FileError, at, "QD.exe", 5}});
        EXPECT_EQ(SendFile({"", path, false}), "QD file error (QD.exe) !  ( Access is denied. )");
        const auto commands = panel->Commands();
        EXPECT_EQ(commands.back(), kFinish); // after the finish frame
        EXPECT_EQ(Count(commands, kData), at == kData ? 1u : 0u);
    }
    // A local copy that is missing ends the download before the panel opens the file.
    StartPanel({});
    EXPECT_EQ(SendFile({"", folder / "Device/Missing.dll", false}),
              "QD file error (Missing.dll) !  ( The system cannot find the file specified. )");
    EXPECT_EQ(panel->Commands(), std::vector<uint8_t>{kFinish});
}

TEST_F(QDDownloadTest, SilentOrBrokenRepliesAreTriedThreeTimes)
{
    const std::string path = WriteLocal("QD.exe", Pattern(10));
    for (auto kind : {QdFault::Kind::Silence, QdFault::Kind::WrongCheck}) {
        StartPanel({}, {{kind, kSize, "", 0}});
        EXPECT_EQ(SendFile({"", path, false}), "Time out, check cable please !");
        EXPECT_EQ(panel->Commands(), (std::vector<uint8_t>{kOpen, kSize, kSize, kSize}));
    }
}

TEST_F(QDDownloadTest, SwappedDataIsUndoneByThePanel)
{
    const Bytes data = Pattern(1021);
    const std::string path = WriteLocal("QD.exe", data);
    StartPanel({1, 0, "V1.0", 70, {}, {"QD.exe"}, {}});
    EXPECT_EQ(SendFile({"", path, true}), "Download finish !");
    ASSERT_EQ(panel->Files().size(), 1u);
    EXPECT_EQ(panel->Files()[0].data, data);
    const Bytes first = panel->Requests()[2];
    EXPECT_EQ(first[5], static_cast<uint8_t>((data[1] & 0xF0) | (data[0] >> 4)));
    EXPECT_EQ(first[6], static_cast<uint8_t>((data[1] << 4) | (data[0] & 0x0F)));
    const Bytes last = panel->Requests()[3];
    EXPECT_EQ(last[5 + 2], data[1020]); // the odd last byte as it is
}

TEST_F(QDDownloadTest, FileListFollowsTheTableAndRefusesDriversOutsideTheDeviceFolder)
{
    project.settings.plcDeviceIni = folder / "Device/Plc/Plc.ini";
    project.settings.downloadDeviceIni = folder.path() + "\\Device\\Down\\Down.ini"; // as a project stores it
    fs::create_directories(folder / "Device/Plc");
    fs::create_directories(folder / "Device/Down");
    ASSERT_TRUE(platform::WriteIniString(folder / "Device/Plc/Plc.ini", "descript", "DeviceType", "3"));
    ASSERT_TRUE(platform::WriteIniString(folder / "Device/Down/Down.ini", "descript", "DeviceType", "5"));
    const std::string list = folder / "Device/Device.ini";
    const auto files = [&](QDFileRefusal& refusal) {
        std::vector<QDFile> out;
        const bool resolved = ResolveQDFiles(folder.path(), project.settings, out, refusal);
        EXPECT_EQ(resolved, refusal.code == 0);
        std::vector<std::string> names;
        for (const QDFile& f : out)
            names.push_back(f.panelName + " " + f.localPath.substr(folder.path().size()));
        return names;
    };

    WriteIni(list, {{"DllFileName", "Device3", "Plc.dll"}, {"DllFileName", "Device5", "Down.dll"}});
    QDFileRefusal refusal;
    EXPECT_EQ(files(refusal), (std::vector<std::string>{"QD.exe /Panel/QD10/EXE/QD.exe", "Common.dll /Device/Common.dll",
                                                         "Device.ini /Device/Device.ini", "Plc.dll /Device/Plc.dll",
                                                         "Down.dll /Device/Down.dll",
                                                         "Version.ini /Panel/QD10/EXE/Version.ini"}));
    project.settings.downloadDeviceIni.clear();
    EXPECT_EQ(files(refusal).size(), 5u);

    const struct {
        std::string name;
        std::string shown;
        uint32_t code;
    } refused[] = {
        {"..\\evil.dll", "..\\evil.dll", 123},
        {"../evil.dll", "../evil.dll", 123},
        {"/usr/lib/evil.so", "/usr/lib/evil.so", 123},
        {"..", "..", 123},
        {"", "Device.ini [DllFileName] Device3", 2},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        WriteIni(list, {{"DllFileName", "Device3", r.name}});
        refusal = {};
        EXPECT_TRUE(files(refusal).empty());
        EXPECT_EQ(refusal.name, r.shown);
        EXPECT_EQ(refusal.code, r.code);
    }
    // A bare name that leads out of the folder through a link.
    fs::create_symlink("/etc/hostname", folder / "Device/Linked.dll");
    WriteIni(list, {{"DllFileName", "Device3", "Linked.dll"}});
    refusal = {};
    EXPECT_TRUE(files(refusal).empty());
    EXPECT_EQ(refusal.code, 5u);
}

TEST_F(QDDownloadTest, DriverNameWithAPathEndsTheDownloadBeforeAnyFile)
{
    WriteIni(Hmi(), {{"Panel", "PanelModelCode", "70"}, {"Panel", "Panel_HW_Ver", "1"}});
    project.settings.plcDeviceIni = folder / "Device/Plc.ini";
    ASSERT_TRUE(platform::WriteIniString(folder / "Device/Plc.ini", "descript", "DeviceType", "0"));
    WriteIni(folder / "Device/Device.ini", {{"DllFileName", "Device0", "..\\..\\evil.dll"}});
    StartPanel({});
    EXPECT_EQ(RunLast([](CDown& down) { DownloadQD(down); }),
              "QD file error (..\\..\\evil.dll) !  ( The filename, directory name, or volume label syntax is incorrect. )");
    EXPECT_EQ(panel->Commands(), (std::vector<uint8_t>{kIdentity, kStart, kFinish}));
}

namespace {

inline constexpr int kTypeRefusedPart = 9706;

// A part whose record the build refuses.
class RefusedPart : public TreePart {
public:
    RefusedPart() : TreePart(kTypeRefusedPart) {}
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override
    {
        TreePart::WriteDownload(out, ctx);
        throw DownloadError("This part cannot be written.");
    }
};

} // namespace

// A run data that cannot be built ends the download with the build's text,
// after the finish frame, before the panel opens its file.
TEST_F(QDDownloadTest, RunDataThatCannotBeBuiltEndsWithItsText)
{
    UnitRegistry::Global().Register<RefusedPart>(kTypeRefusedPart);
    project.roots = ProjectRoots::CreateEmpty(PicDefaults{320, 240, 0});
    project.panel.SetCoordBits(16);
    project.panel.SetColorBits(16);
    project.panel.SetScreenSize(320, 240);
    AddScreen(*project.roots.screen, 1, Parts(std::make_unique<RefusedPart>()));
    StartPanel({});
    int code = -1;
    EXPECT_EQ(RunLast([&](CDown& down) { code = WritePanelRunData(down); }), "This part cannot be written.");
    EXPECT_NE(code, 0);
    EXPECT_EQ(panel->Commands(), std::vector<uint8_t>{kFinish});
}
