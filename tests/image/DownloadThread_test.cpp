#include "editor/image/Down.h"

#include "WatchedDlgDown.h"
#include "peers/ClassicPanelPeer.h"
#include "support/DownloadUnits.h"
#include "transfer/SimplePanels.h"

#include "editor/project/ProjectFile.h"
#include "platform/IniFile.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/gui/testing/ScriptedPrompts.h"

using namespace std::chrono_literals;
namespace gui = platform::gui;
using testing_support::ClassicPanel;
using testing_support::ClassicPanelResponder;

namespace {

class DownloadThreadTest : public testing_support::LinkFixture {
protected:
    void SetUp() override
    {
        ASSERT_EQ(gui::testing::UseLanguageResources(VELT_BIN_DIR), "");
        LinkFixture::SetUp();
        project.settings.panelFolder = "\\Panel\\QC20\\QC20-57";
        project.roots = ProjectRoots::CreateEmpty(PicDefaults{320, 240, 0});
        project.panel = MakePanel(16, 8);
    }

    std::vector<std::string> RunDownload(const std::string& defaultPort)
    {
        DownloadJob job;
        job.project = &project;
        job.defaultComPort = defaultPort;
        CDown down(std::move(job));
        return testing_support::RunDownloadDialog(state, [&down](TransferState& s) { DownloadThread(down, s); });
    }

    TransferState state{testing_support::QuickTimings()};
    ProjectData project;
    gui::testing::ScriptedPrompts prompts;
};

} // namespace

TEST_F(DownloadThreadTest, PortThatCannotBeOpenedIsNamedAndTheSearchGoesOn)
{
    ASSERT_TRUE(platform::WriteIniString(folder / "SoftWare.ini", "SerialDevices", "COM9", folder / "missing"));
    testing_support::ClassicPanelPeer panel(com, {});
    const std::vector<std::string> expected{
        "Linking panel...", "Linking COM9...", "Can't openCOM9 !" /* string 57720 has no space behind */, "Linking COM3...", "Linked panel",
        "Preparing Data...", "Downloading...", "Download finish !"};
    EXPECT_EQ(RunDownload("COM9"), expected);
    EXPECT_EQ(panel.Link().Requests().back(), ClassicFrame(0x02));
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(DownloadThreadTest, IdentityErrorEndsWithThatErrorsText)
{
    StartPeer(ClassicPanelResponder(com, ClassicPanel{0, 3, {}}));
    const std::vector<std::string> texts = RunDownload("COM3");
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "can not erase Flash-ROM !");
}

TEST_F(DownloadThreadTest, NoUsefulComPort)
{
    ASSERT_TRUE(platform::WriteIniString(folder / "SoftWare.ini", "SerialDevices", "COM3", folder / "missing"));
    EXPECT_EQ(RunDownload("COM3"), (std::vector<std::string>{"Linking panel...", "No useful com port !"}));
}
