#include "ShellFixture.h"

#include "editor/image/DlgDown.h"
#include "editor/image/DlgPassword.h"
#include "editor/image/DlgUpload.h"
#include "editor/shell/ShellGlobals.h"
#include "image/WatchedDlgDown.h"
#include "peers/ClassicPanelPeer.h"
#include "platform/gui/testing/Drive.h"

namespace gui = platform::gui;
using testing_support::ClassicPanelConfig;
using testing_support::ClassicPanelPeer;
using testing_support::PumpUntil;

// The sample project, downloaded with its source and an upload code to the
// simulated classic panel on COM3 (COM1, the default, has no device), comes
// back through File/Upload with that code. It opens untitled and saves to
// the bytes of the original file.
TEST_F(ShellTest, FileUploadBringsBackTheProjectThatADownloadStoredInThePanel)
{
    testing_support::PseudoTerminal com;
    ASSERT_TRUE(com.MapPort(dir.path(), "COM3"));
    ASSERT_TRUE(platform::WriteIniString(dir / "SoftWare.ini", "SerialDevices", "COM1", dir / "missing"));
    const ProjectData sample = SampleProject();
    const std::string path = dir / "fixture.vqj";
    ASSERT_TRUE(platform::WriteFileAtomic(path, WriteProjectBytes(sample, ProjectFileEnv{dir.path(), "en"})));

    CMainFrame* frame = Start({path});
    ASSERT_NE(frame, nullptr);
    frame->Timers().Fire(kTimerOpenFirstScreen);
    ASSERT_NE(frame->GetActiveView(), nullptr);
    // The option dialog's "Down load All" and "Secute Code", kept with the
    // open project.
    ProjectSettings& settings = frame->Project().Settings();
    settings.downloadAll = 1;
    settings.secureCodeOn = 1;
    settings.secureCodeValue = 4711;
    ClassicPanelConfig config;
    config.freeBytes = 1 << 20;
    config.identity = SamplePanelIdentity().Record();
    ClassicPanelPeer panel(com, config);
    const std::string ok = platform::res::ResString(57718);
    {
        gui::testing::ModalScript script;
        script.ThenDialog([&](gui::Dialog& dlg) {
            EXPECT_TRUE(PumpUntil([&] { return dlg.GetItemText(CDlgDown::kCancelButton) == ok; }, std::chrono::seconds(20)));
            EXPECT_EQ(dlg.GetItemText(CDlgDown::kStatusText), "Download finish !");
            gui::testing::Click(dlg, CDlgDown::kCancelButton);
        });
        EXPECT_TRUE(frame->SendCommand(32878));
    }
    ASSERT_TRUE(panel.State().stored.has_value());
    EXPECT_EQ(panel.State().stored->code, 4711u);

    // Upload is there with a project open or without one.
    EXPECT_TRUE(frame->Router().Query(33027).enabled);
    std::string shown;
    bool closedByItself = false;
    {
        gui::testing::ModalScript script;
        script.ThenDialog([&](gui::Dialog& dlg) {
            EXPECT_FALSE(dlg.GetControl(CDlgUpload::kProgress)->IsVisible());
            closedByItself = PumpUntil([&] { return dlg.Result() == gui::result::Ok; }, std::chrono::seconds(20));
            shown = dlg.GetItemText(CDlgUpload::kStatusText);
        });
        script.ThenDialog([&](gui::Dialog& password) {
            EXPECT_EQ(password.GetItemText(CDlgPassword::kCodeEdit), "0");
            gui::testing::SetText(password, CDlgPassword::kCodeEdit, "4711");
            password.PressOK();
        });
        EXPECT_TRUE(frame->SendCommand(33027));
        EXPECT_EQ(script.Pending(), 0);
        EXPECT_TRUE(script.Errors().empty());
    }
    EXPECT_TRUE(closedByItself);
    EXPECT_EQ(shown, "Upload Success!");
    EXPECT_TRUE(prompts.Messages().empty());
    ASSERT_TRUE(frame->Project().IsOpen());
    EXPECT_EQ(frame->ProjectPath(), "");
    const std::string saved = dir / "saved.vqj";
    ASSERT_TRUE(frame->WriteProjectFile(saved));
    EXPECT_EQ(Bytes(saved), Bytes(path));
    // The upload's scratch file stays off the recent files.
    for (const std::string& recent : app->RecentFiles())
        EXPECT_EQ(recent.find("UpLoad"), std::string::npos) << recent;
}
