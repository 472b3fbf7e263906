#include "ShellFixture.h"

#include "editor/image/DlgDown.h"
#include "editor/image/DownloadTree.h"
#include "editor/image/SysParamBlock.h"
#include "editor/parts/UnitText.h"
#include "editor/shell/ShellGlobals.h"
#include "image/WatchedDlgDown.h"
#include "peers/ClassicPanelPeer.h"
#include "platform/gui/Application.h"
#include "platform/gui/testing/Drive.h"
#include "support/CountingPfwRange.h"

namespace gui = platform::gui;
using testing_support::ClassicPanelConfig;
using testing_support::ClassicPanelPeer;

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
