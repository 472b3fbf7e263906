#include "ShellFixture.h"

#include "editor/image/DlgDown.h"
#include "editor/shell/ShellGlobals.h"
#include "image/WatchedDlgDown.h"
#include "platform/gui/Application.h"
#include "platform/gui/testing/Drive.h"
#include "transfer/SimplePanels.h"

namespace gui = platform::gui;
using testing_support::ClassicPanel;
using testing_support::ClassicPanelResponder;

TEST_F(ShellTest, FileDownloadFindsThePanelAndEndsWithTheConversationsText)
{
    // COM1, the default, has no device; the panel is on COM3.
    testing_support::PseudoTerminal com;
    ASSERT_TRUE(com.MapPort(dir.path(), "COM3"));
    ASSERT_TRUE(platform::WriteIniString(dir / "SoftWare.ini", "SerialDevices", "COM1", dir / "missing"));
    SetOption("SavePeriod", "60000");
    const std::string path = WriteSample();
    CMainFrame* frame = Start({path});
    ASSERT_NE(frame, nullptr);
    frame->SetAutoSaveFolder(dir.path());
    EXPECT_FALSE(frame->Router().Query(32878).enabled);
    frame->Timers().Fire(kTimerOpenFirstScreen);
    ASSERT_NE(frame->GetActiveView(), nullptr);
    ASSERT_TRUE(frame->Router().Query(32878).enabled);

    // The stand-in conversation answers what the panel answers to the
    // finish command: here error byte 5.
    testing_support::PanelPeer panel(com, ClassicPanelResponder(com, ClassicPanel{0, {}, 5}));
    frame->Project().Settings().author = "changed in memory";
    const std::vector<uint8_t> before = Bytes(path);
    platform::gui::testing::ModalScript script;
    script.ThenDialog([&](gui::Dialog& dlg) {
        ASSERT_TRUE(frame->TransferRunning());
        ASSERT_TRUE(frame->Timers().Fire(kTimerAutoSave)); // a period that falls inside the transfer
        EXPECT_EQ(frame->LastAutoSave().outcome, AutoSaveOutcome::Skipped);
        const std::string ok = platform::res::ResString(57718);
        EXPECT_TRUE(testing_support::PumpUntil([&] { return dlg.GetItemText(CDlgDown::kCancelButton) == ok; },
                                               std::chrono::milliseconds(10000)));
        EXPECT_EQ(dlg.GetItemText(CDlgDown::kStatusText), "password locked !");
        EXPECT_TRUE(dlg.GetControl(CDlgDown::kCancelButton)->IsEnabled());
        gui::testing::Click(dlg, CDlgDown::kCancelButton);
    });
    EXPECT_TRUE(frame->SendCommand(32878));
    EXPECT_FALSE(frame->TransferRunning());
    EXPECT_EQ(Bytes(path), before);
    EXPECT_TRUE(prompts.Messages().empty());

    const auto requests = panel.Requests();
    ASSERT_EQ(requests.size(), 4u); // link, identity, the conversation's finish, the report's
    EXPECT_EQ(requests[0], ClassicFrame(0x01));
    EXPECT_EQ(requests[1], ClassicFrame(0x11));
    EXPECT_EQ(requests[3], ClassicFrame(0x02));
    // The port that answered is the new default, in Option.dat and in the editor.
    EXPECT_EQ(platform::ReadIniString(dir / "Option.dat", "software", "DefaultComPort"), "COM3");
    EXPECT_TRUE(testing_support::PumpUntil([] { return Options().defaultComPort == "COM3"; }));
}
