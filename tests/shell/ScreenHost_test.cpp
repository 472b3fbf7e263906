// The shell as the screen editor's host: what a screen document opened by
// the editor reaches through its template is the main frame's own, and the
// part factory reads its templates through the application's loader.
#include "ShellFixture.h"
#include "editor/model/PartTemplatePath.h"
#include "editor/screen/PartFactory.h"
#include "editor/screen/PicDoc.h"
#include "editor/screen/ScreenHost.h"
#include "editor/shell/ComboToolBars.h"
#include "editor/shell/DocTemplate.h"
#include "editor/shell/ShellGlobals.h"
#include "platform/gui/StatusBar.h"

TEST_F(ShellTest, AScreenDocumentReachesTheMainFrameThroughItsTemplatesHost)
{
    CMainFrame* frame = Start({WriteSample()});
    ASSERT_NE(frame, nullptr) << app->StartupError();
    ASSERT_TRUE(frame->Timers().Fire(kTimerOpenFirstScreen));
    CMultiDocTemplate* docs = app->GetDocTemplate();
    ASSERT_EQ(docs->Documents().size(), 1u);
    CPicDoc* doc = docs->Documents().front();
    ScreenHost* host = doc->Host();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host, &docs->Host());
    EXPECT_EQ(doc->GetView()->Host(), host);

    EXPECT_EQ(host->Documents(), docs->Documents());
    EXPECT_EQ(host->Project(), &frame->Project());
    EXPECT_EQ(host->GetActiveView(), doc->GetView());
    ASSERT_NE(host->ZoomCombo(), nullptr);
    EXPECT_EQ(host->ZoomCombo(), FlatComboOf(*frame, 194));
    ASSERT_NE(host->StateCombo(), nullptr);
    EXPECT_EQ(host->StateCombo(), FlatComboOf(*frame, 9023));
    EXPECT_EQ(&host->Options(), &Options());
    EXPECT_EQ(&host->EditFocusOwner(), &EditFocusOwner());

    host->SetStatusText(0, "X:12 Y:34");
    EXPECT_EQ(frame->StatusBar().PaneText(0), "X:12 Y:34");

    // The tree: select the screen's item, and send the bar a command.
    ASSERT_NE(doc->TreeItem(), nullptr);
    frame->ProjectBar().SelectItem(nullptr);
    host->SelectTreeItem(doc->TreeItem());
    EXPECT_EQ(static_cast<void*>(frame->ProjectBar().SelectedItem()), doc->TreeItem());
    constexpr int kTreeCommand = 40010;
    int ran = 0;
    frame->ProjectBar().OnCommand(kTreeCommand, [&] { ++ran; });
    EXPECT_TRUE(host->SendTreeCommand(kTreeCommand));
    EXPECT_FALSE(host->SendTreeCommand(kTreeCommand + 1));
    EXPECT_EQ(ran, 1);

    // Once the frame has gone the host answers nothing and does nothing.
    app->ExitInstance();
    EXPECT_TRUE(host->Documents().empty());
    EXPECT_EQ(host->Project(), nullptr);
    EXPECT_EQ(host->GetActiveView(), nullptr);
    EXPECT_EQ(host->ZoomCombo(), nullptr);
    EXPECT_FALSE(host->TextFont().has_value());
    host->SetStatusText(0, "gone");
    EXPECT_FALSE(host->SendTreeCommand(kTreeCommand));
}

TEST_F(ShellTest, ATemplatePartWithoutTheMagicIsRefusedWithTheApplicationsMessage)
{
    CMainFrame* frame = Start({WriteSample()});
    ASSERT_NE(frame, nullptr) << app->StartupError();
    const ProjectContext& project = frame->Project().Context();
    // Where the panel's hmi.ini puts the static text's template.
    const PartTemplatePath path = ResolvePartTemplate(project.plugins.hmiIniPath, "TempName112");
    ASSERT_FALSE(path.file.empty());
    std::filesystem::create_directories(std::filesystem::path(path.file).parent_path());
    std::ofstream(path.file, std::ios::binary) << "NOTATEMPLATE";
    EXPECT_EQ(CreatePartFromCommand(32887, project), nullptr);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].textId, 57871);
}

// The view's Load Template reads through the application's loader: a file
// without the template magic is refused with its message and adds nothing.
TEST_F(ShellTest, LoadTemplateRefusesAFileWithoutTheMagicWithTheApplicationsMessage)
{
    CMainFrame* frame = Start({WriteSample()});
    ASSERT_NE(frame, nullptr) << app->StartupError();
    ASSERT_TRUE(frame->Timers().Fire(kTimerOpenFirstScreen));
    ASSERT_EQ(app->GetDocTemplate()->Documents().size(), 1u);
    CPicDoc* doc = app->GetDocTemplate()->Documents().front();
    const size_t parts = doc->GetPic().m_units.size();
    std::ofstream(dir / "plain.kmt", std::ios::binary) << "NOTATEMPLATE";
    prompts.AnswerFile(dir / "plain.kmt");
    doc->GetView()->Execute(CPicView::kCmdLoadTemplate);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].textId, 57871);
    EXPECT_EQ(doc->GetPic().m_units.size(), parts);
}
