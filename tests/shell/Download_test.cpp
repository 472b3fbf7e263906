#include "ShellFixture.h"
#include "FileDownload.h"

#include <filesystem>
#include <functional>

#include "editor/image/ClassicVersion.h"
#include "editor/image/DlgDown.h"
#include "editor/image/DownloadTree.h"
#include "editor/image/SysParamBlock.h"
#include "editor/panel/LoadPanelIni.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "editor/image/DownloadTree.h"
#include "editor/image/SysParamBlock.h"
#include "editor/parts/UnitText.h"
#include "editor/shell/ShellGlobals.h"
#include "image/WatchedDlgDown.h"
#include "peers/ClassicPanelPeer.h"
#include "platform/gui/Application.h"
#include "platform/gui/testing/Drive.h"
#include "peers/QdPanelPeer.h"
#include "support/CountingPfwRange.h"

namespace fs = std::filesystem;
namespace gui = platform::gui;
using testing_support::ClassicPanelConfig;
using testing_support::ClassicPanelPeer;
using testing_support::QdPanelPeer;
using testing_support::QdPanelSetup;

namespace {

// A QD-series project on the sample QD10-70 panel with the Modbus device on
// both ports, and the simulated panel on the USB link.
class QDDownloadShellTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(usb.MapPort(dir.path(), "USB"));
        ProjectData d = SampleProject();
        d.settings.panelFolder = "\\Panel\\QD10\\QD10-70";
        d.settings.plcDeviceIni = dir.path() + "\\Device\\ModbusRTU\\ModbusRTU.ini";
        d.settings.downloadDeviceIni = d.settings.plcDeviceIni;
        d.pfwRanges = {{5, 6, {0x1111, 0x2222}}};
        path = dir / "qd.vqj";
        ASSERT_TRUE(platform::WriteFileAtomic(path, WriteProjectBytes(d, ProjectFileEnv{dir.path(), "en"})));
    }

    // The editor started on the project with its first screen open.
    CMainFrame* StartWithScreen()
    {
        CMainFrame* frame = Start({path});
        if (frame)
            frame->Timers().Fire(kTimerOpenFirstScreen);
        return frame && frame->GetActiveView() ? frame : nullptr;
    }

    // File/Download; `during` runs while the dialog is up. The text it ended with.
    std::string Download(CMainFrame& frame, const std::function<void(gui::Dialog&)>& during = {})
    {
        return FileDownload(frame, during, std::chrono::milliseconds(10000));
    }

    testing_support::PseudoTerminal usb;
    std::string path;
};

} // namespace

// The sample project with a text part on its screen and two PFW ranges,
// downloaded from File/Download to the simulated classic panel on COM3
// (COM1, the default, has no device).
TEST_F(ShellTest, FileDownloadSendsTheImageTheSystemParametersAndThePfwValuesToAClassicPanel)
{
    testing_support::PseudoTerminal com;
    ASSERT_TRUE(com.MapPort(dir.path(), "COM3"));
    ASSERT_TRUE(platform::WriteIniString(dir / "SoftWare.ini", "SerialDevices", "COM1", dir / "missing"));
    SetOption("SavePeriod", "60000");
    ProjectData sample = SampleProject();
    auto text = std::make_unique<CUnitText>();
    text->m_strText = "Velt";
    text->m_logFont = platform::gui::LogFont::Make("DejaVu Sans", 16);
    text->m_rect = {10, 10, 100, 30};
    CPic* screen = sample.roots.screen->m_children.front()->m_pPic.get();
    screen->m_units.push_back(std::move(text));
    sample.pfwRanges = {CountingRange(300, 310, 1), CountingRange(1000, 1001, 7)};
    const std::string path = dir / "fixture.vqj";
    ASSERT_TRUE(platform::WriteFileAtomic(path, WriteProjectBytes(sample, ProjectFileEnv{dir.path(), "en"})));

    CMainFrame* frame = Start({path});
    ASSERT_NE(frame, nullptr);
    frame->SetAutoSaveFolder(dir.path());
    EXPECT_FALSE(frame->Router().Query(32878).enabled);
    frame->Timers().Fire(kTimerOpenFirstScreen);
    ASSERT_NE(frame->GetActiveView(), nullptr);
    ASSERT_TRUE(frame->Router().Query(32878).enabled);

    ClassicPanelConfig config;
    config.freeBytes = 1 << 20;
    config.identity = SamplePanelIdentity().Record();
    config.usedBytes = 4096;
    ClassicPanelPeer panel(com, config);
    frame->Project().Settings().author = "changed in memory";
    const std::vector<uint8_t> before = Bytes(path);
    platform::gui::testing::ModalScript script;
    script.ThenDialog([&](gui::Dialog& dlg) {
        ASSERT_TRUE(frame->TransferRunning());
        ASSERT_TRUE(frame->Timers().Fire(kTimerAutoSave)); // a period that falls inside the transfer
        EXPECT_EQ(frame->LastAutoSave().outcome, AutoSaveOutcome::Skipped);
        const std::string ok = platform::res::ResString(57718);
        EXPECT_TRUE(testing_support::PumpUntil([&] { return dlg.GetItemText(CDlgDown::kCancelButton) == ok; },
                                               std::chrono::milliseconds(20000)));
        EXPECT_EQ(dlg.GetItemText(CDlgDown::kStatusText), "Download finish !");
        EXPECT_TRUE(dlg.GetControl(CDlgDown::kCancelButton)->IsEnabled());
        gui::testing::Click(dlg, CDlgDown::kCancelButton);
    });
    EXPECT_TRUE(frame->SendCommand(32878));
    EXPECT_FALSE(frame->TransferRunning());
    EXPECT_EQ(Bytes(path), before);
    EXPECT_TRUE(prompts.Messages().empty());

    // The panel's image is the builder's for the same request, and verifies.
    const testing_support::ClassicPanelState seen = panel.State();
    ASSERT_TRUE(seen.endOfData);
    EXPECT_EQ(seen.imageError, "");
    ProjectData& project = frame->Project().Data();
    DownloadImageRequest request;
    request.base = config.imageBase;
    request.capacity = config.freeBytes;
    request.loadDeviceLibraries = true;
    EXPECT_EQ(seen.image, AssembleDownloadImage(project, ProjectFileEnv{dir.path(), ""}, request));
    const std::string hmiIni = dir / "Panel/QC20/QC20-57/hmi.ini";
    const SysParamBlock block =
        BuildSysParamBlock(project.settings, MakePanelFormat(project.panel, project.settings.panelFolder, hmiIni));
    EXPECT_EQ(seen.systemBlock, std::vector<uint8_t>(block.begin(), block.end()));
    EXPECT_EQ(seen.pfwHeaders, (std::vector<std::pair<uint32_t, uint32_t>>{{300, 128}, {1000, 128}}));
    EXPECT_EQ(seen.pfwRegisters.at(300), 1);
    EXPECT_EQ(seen.pfwRegisters.at(310), 11);
    EXPECT_EQ(seen.pfwRegisters.at(1000), 7);
    EXPECT_EQ(seen.pfwRegisters.at(1001), 8);
    EXPECT_EQ(seen.pfwRegisters.at(1002), 0);
    EXPECT_EQ(seen.commands.back(), 0x02);
    // The port that answered is the new default, in Option.dat and in the editor.
    EXPECT_EQ(platform::ReadIniString(dir / "Option.dat", "software", "DefaultComPort"), "COM3");
    EXPECT_TRUE(testing_support::PumpUntil([] { return Options().defaultComPort == "COM3"; }));
}

TEST_F(QDDownloadShellTest, FileDownloadSendsThePanelFilesInOrderAndFinishes)
{
    // The run data goes whatever Version.ini and the panel say of it.
    ASSERT_TRUE(platform::WriteIniString(dir / "Panel/QD10/EXE/Version.ini", "Version", "RunData.kmd", "3"));
    CMainFrame* frame = StartWithScreen();
    ASSERT_NE(frame, nullptr);
    QdPanelPeer panel(usb, QdPanelSetup{1, 0, "V1.0", 70, {{"RunData.kmd", 3}}, {}, {}});
    EXPECT_EQ(Download(*frame), "Download finish !");
    EXPECT_TRUE(prompts.Messages().empty());

    const struct {
        const char* name;
        const char* local;
    } expected[] = {
        {"QD.exe", "Panel/QD10/EXE/QD.exe"},  {"Common.dll", "Device/Common.dll"},
        {"Device.ini", "Device/Device.ini"},  {"Anydev.dll", "Device/Anydev.dll"}, // the PLC port's device
        {"Anydev.dll", "Device/Anydev.dll"},  // the download port's
        {"Version.ini", "Panel/QD10/EXE/Version.ini"},
    };
    const auto files = panel.Files();
    ASSERT_EQ(files.size(), std::size(expected) + 1);
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(files[i].name, expected[i].name);
        const std::vector<uint8_t> local = Bytes(dir / expected[i].local);
        EXPECT_FALSE(local.empty());
        EXPECT_EQ(files[i].data, local);
    }

    // Then the run data: "QuelmarHmi" and a NUL, the device types of the PLC
    // and download ports (ModbusRTU, type 0, on both), the run-data image, the
    // system-parameter block and the one PFW range.
    const auto& runData = files.back();
    EXPECT_EQ(runData.name, "RunData.kmd");
    ProjectData& project = frame->Project().Data();
    const ProjectFileEnv env{dir.path(), ""};
    DownloadImageRequest request;
    request.loadDeviceLibraries = true;
    const std::vector<uint8_t> image = AssembleDownloadImage(project, env, request);
    const std::string hmi = panel::PanelIniPath(dir.path(), project.settings.panelFolder);
    const SysParamBlock block =
        BuildSysParamBlock(project.settings, MakePanelFormat(project.panel, project.settings.panelFolder, hmi));
    std::vector<uint8_t> expectedRunData{'Q', 'u', 'e', 'l', 'm', 'a', 'r', 'H', 'm', 'i', 0, 0, 0, 0, 0};
    expectedRunData.insert(expectedRunData.end(), image.begin(), image.end());
    expectedRunData.insert(expectedRunData.end(), block.begin(), block.end());
    for (uint8_t b : {1, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0, 0x11, 0x11, 0x22, 0x22})
        expectedRunData.push_back(b);
    EXPECT_EQ(runData.data, expectedRunData);
    EXPECT_EQ(runData.dataFrames, (expectedRunData.size() + 1017) / 1018);

    const auto commands = panel.Commands();
    ASSERT_GE(commands.size(), 4u);
    EXPECT_EQ(std::vector<uint8_t>(commands.begin(), commands.begin() + 3), (std::vector<uint8_t>{0x01, 0x07, 0x02}));
    // The run data's close, then 0x12 that ends it, then the finish.
    EXPECT_EQ(std::vector<uint8_t>(commands.end() - 3, commands.end()), (std::vector<uint8_t>{0x15, 0x12, 0x03}));
    EXPECT_EQ(panel.BadFrames(), 0u);
}

TEST_F(QDDownloadShellTest, CancelConfirmedDuringAFileEndsTheDownload)
{
    // A panel program of 20 chunks, each answered late.
    std::vector<uint8_t> program(20 * 1018);
    for (size_t i = 0; i < program.size(); ++i)
        program[i] = static_cast<uint8_t>(i * 13);
    ASSERT_TRUE(platform::WriteFileAtomic(dir / "Panel/QD10/EXE/QD.exe", program));
    CMainFrame* frame = StartWithScreen();
    ASSERT_NE(frame, nullptr);
    QdPanelSetup setup{1, 0, "V1.0", 70, {}, {}, {}};
    setup.dataDelay = std::chrono::milliseconds(50);
    QdPanelPeer panel(usb, setup);
    prompts.Answer(gui::result::Yes);
    const std::string text = Download(*frame, [&](gui::Dialog& dlg) {
        const auto dataFlows = [&] {
            const auto c = panel.Commands();
            return std::count(c.begin(), c.end(), uint8_t{0x14}) >= 2;
        };
        ASSERT_TRUE(testing_support::PumpUntil(dataFlows, std::chrono::milliseconds(10000)));
        gui::testing::Click(dlg, CDlgDown::kCancelButton);
    });
    EXPECT_EQ(text, "Download canceled");
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(panel.Files().empty()); // the panel program was never closed
    const auto commands = panel.Commands();
    EXPECT_LT(std::count(commands.begin(), commands.end(), uint8_t{0x14}), 20);
    EXPECT_NE(commands.back(), 0x03); // no finish frame after a cancel
}

// The run data for the PC runtime: into the registry's runtime folder when
// it names one, else the folder passed; the refusals as messages.
TEST_F(ShellTest, BuildScreenLibraryWritesTheRunDataOrSaysWhyNot)
{
    const std::string path = WriteSample();
    CMainFrame* frame = Start({path});
    ASSERT_NE(frame, nullptr);
    const std::string passed = dir / "passed";
    const std::string registered = dir / "registered";
    fs::create_directories(passed);
    fs::create_directories(registered);

    std::string folder = passed;
    EXPECT_TRUE(frame->BuildScreenLibrary(1, folder));
    EXPECT_EQ(folder, passed);
    const std::vector<uint8_t> written = Bytes(passed + "/RunData.kmd");
    ASSERT_GT(written.size(), 15u);
    EXPECT_EQ(std::string(written.begin(), written.begin() + 8), "KorvoHmi");
    EXPECT_EQ(written[8], 1);

    ASSERT_TRUE(platform::WriteRegistryString("SOFTWARE\\QUELMAR\\Vistrane", "DravonaPath", registered));
    folder = passed;
    EXPECT_TRUE(frame->BuildScreenLibrary(0, folder));
    EXPECT_EQ(folder, registered);
    EXPECT_EQ(Bytes(registered + "/RunData.kmd")[8], 0);
    EXPECT_TRUE(prompts.Messages().empty());

    ASSERT_TRUE(platform::WriteRegistryString("SOFTWARE\\QUELMAR\\Vistrane", "DravonaPath", ""));
    folder = passed;
    EXPECT_FALSE(frame->BuildScreenLibrary(0, folder));
    frame->Project().Data().settings.panelFolder = "\\Panel\\QB10\\QB10-35";
    folder = passed;
    ASSERT_TRUE(platform::WriteRegistryString("SOFTWARE\\QUELMAR\\Vistrane", "DravonaPath", dir / "empty"));
    fs::create_directories(dir / "empty");
    EXPECT_FALSE(frame->BuildScreenLibrary(0, folder));
    EXPECT_TRUE(fs::is_empty(dir / "empty"));
    ASSERT_EQ(prompts.Messages().size(), 2u);
    EXPECT_EQ(prompts.Messages()[0].textId, 57933);
    EXPECT_EQ(prompts.Messages()[1].textId, 58012);
}

namespace {

// The sample project on the classic QC20-57 panel, downloaded from
// File/Download to the simulated classic panel on COM3.
class ClassicCheckShellTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(com.MapPort(dir.path(), "COM3"));
        ASSERT_TRUE(platform::WriteIniString(dir / "SoftWare.ini", "SerialDevices", "COM1", dir / "missing"));
        path = dir / "fixture.vqj";
        ASSERT_TRUE(platform::WriteFileAtomic(path, WriteProjectBytes(SampleProject(), ProjectFileEnv{dir.path(), "en"})));
        frame = Start({path});
        ASSERT_NE(frame, nullptr);
        frame->Timers().Fire(kTimerOpenFirstScreen);
        ASSERT_NE(frame->GetActiveView(), nullptr);
    }

    // File/Download to a panel of `identity`; the text it ended with.
    std::string Download(const classic::PanelIdentity& identity)
    {
        panel = ClassicPanelOf(com, identity);
        return FileDownload(*frame);
    }

    testing_support::PseudoTerminal com;
    std::string path;
    CMainFrame* frame = nullptr;
    std::unique_ptr<ClassicPanelPeer> panel;
};

} // namespace

// A panel of another model is told the end (a finish frame); a refused
// hardware version ends with the check's own text and no finish frame.
// Neither panel saw the prepare command.
TEST_F(ClassicCheckShellTest, APanelTheTemplateDoesNotFitIsRefusedBeforeThePrepareCommand)
{
    classic::PanelIdentity other = SamplePanelIdentity();
    other.modelCode = 21;
    EXPECT_EQ(Download(other), "Panel not consistant, can't Download !");
    EXPECT_EQ(panel->State().commands, (std::vector<uint8_t>{0x01, 0x11, 0x02}));

    classic::PanelIdentity older = SamplePanelIdentity();
    older.hardwareVersion = 0; // [HW_Ver_0] is not compatible: the range of [Range] HW_Ver_0
    EXPECT_EQ(Download(older), "Please use V1.0 to V1.4 software !");
    EXPECT_EQ(panel->State().commands, (std::vector<uint8_t>{0x01, 0x11}));
    EXPECT_TRUE(prompts.Messages().empty());
}

// A panel whose system version is not the template's receives the whole
// firmware buffer, byte for byte, before the prepare command; the download
// then goes on to its end.
TEST_F(ClassicCheckShellTest, APanelThatNeedsFirmwareReceivesItFirst)
{
    classic::PanelIdentity outdated = SamplePanelIdentity();
    outdated.systemVersion = 2;
    EXPECT_EQ(Download(outdated), "Download finish !");
    const testing_support::ClassicPanelState seen = panel->State();
    const ProjectSettings& settings = frame->Project().Settings();
    std::string error;
    const auto firmware = BuildClassicFirmware(
        FirmwareSources{dir.path(), settings.panelFolder, settings.plcDeviceIni, settings.downloadDeviceIni}, &error);
    ASSERT_TRUE(firmware.has_value()) << error;
    EXPECT_EQ(seen.Firmware(), *firmware);
    const size_t pages = ClassicPageCount(firmware->size());
    std::vector<uint8_t> start{0x01, 0x11, 0x21};
    start.insert(start.end(), pages, 0x23);
    start.push_back(0x22);
    ASSERT_GT(seen.commands.size(), start.size());
    EXPECT_EQ(std::vector<uint8_t>(seen.commands.begin(), seen.commands.begin() + static_cast<long>(start.size())),
              start);
    EXPECT_TRUE(seen.endOfData);
}
