// Start-up and exit of the editor, the main frame's bars and menus, and
// what a start does when a library or the display is not as it must be.
#include <filesystem>

#include <QAction>
#include <QComboBox>
#include <QMainWindow>
#include <QToolBar>

#include "ShellFixture.h"
#include "editor/screen/PicDoc.h"
#include "editor/shell/AboutDlg.h"
#include "editor/shell/ShellGlobals.h"
#include "platform/gui/StatusBar.h"

namespace {

std::vector<std::vector<int>> RowIds(const CMainFrame& frame)
{
    std::vector<std::vector<int>> rows;
    for (const auto& row : frame.ToolBarRows()) {
        rows.emplace_back();
        for (const auto* bar : row)
            rows.back().push_back(bar->ResourceId());
    }
    return rows;
}

} // namespace

TEST_F(ShellTest, WithoutArgumentTheFrameShowsTheEmptyProjectMenuBarsAndNoTimer)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr) << app->StartupError();
    EXPECT_EQ(frame->MenuId(), 127);
    EXPECT_EQ(frame->MenuTitles(), (std::vector<std::string>{"&File", "&View", "&Help"}));
    EXPECT_EQ(frame->GetText(), "Vistrane Edit Tool");
    EXPECT_TRUE(frame->MainWindow()->isMaximized() || frame->MainWindow()->windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(frame->IsProjectTreeEnabled());
    EXPECT_TRUE(frame->Timers().Running().empty());
    EXPECT_FALSE(frame->Project().IsOpen());

    // The twelve toolbars in creation order, with their titles.
    EXPECT_EQ(Ids(frame->ToolBars()),
              (std::vector<int>{127, 194, 9023, 244, 307, 9043, 250, 239, 242, 295, 9025, 286}));
    std::vector<std::string> titles;
    for (const auto* bar : frame->ToolBars())
        titles.push_back(bar->Bar()->windowTitle().toStdString());
    EXPECT_EQ(titles, (std::vector<std::string>{"Standard", "Zoom", "Status", "Part", "Panel ", "Material library",
                                                "Operate", "Draw", "Advance Draw", "Advance Draw2", "Advance Operate",
                                                "Align"}));
    // Docked rows as the docking order leaves them.
    EXPECT_EQ(RowIds(*frame), (std::vector<std::vector<int>>{
                                  {127, 244}, {239, 9043, 307}, {286, 194, 9023, 250}, {242}, {295, 9025}}));
    // The main window holds them in that order too.
    QMainWindow* window = frame->MainWindow();
    EXPECT_EQ(window->toolBarArea(frame->FindToolBar(250)->Bar()), Qt::TopToolBarArea);
    EXPECT_TRUE(window->toolBarBreak(frame->FindToolBar(239)->Bar()));
    EXPECT_FALSE(window->toolBarBreak(frame->FindToolBar(244)->Bar()));

    // An ordinary user does not see the advanced toolbars.
    for (const auto* bar : frame->ToolBars()) {
        const int id = bar->ResourceId();
        const bool advanced = id == 242 || id == 295 || id == 9025;
        EXPECT_EQ(bar->IsVisible(), !advanced) << "toolbar " << id;
    }

    // The status bar: nine panes, panes 1 to 5 at w, 3w, 9w, 9w, 4w.
    platform::gui::StatusBar& status = frame->StatusBar();
    ASSERT_EQ(status.PaneCount(), 9);
    EXPECT_EQ(status.PaneId(6), 59137);
    EXPECT_EQ(status.PaneId(8), 59139);
    const int w = status.PaneWidth(1);
    ASSERT_GT(w, 0);
    EXPECT_EQ((std::vector<int>{status.PaneWidth(2), status.PaneWidth(3), status.PaneWidth(4), status.PaneWidth(5)}),
              (std::vector<int>{3 * w, 9 * w, 9 * w, 4 * w}));
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(status.PaneId(i), 59141);
        EXPECT_EQ(status.PaneText(i), "");
    }

    // The two combo boxes in their toolbars.
    platform::gui::ToolCombo* zoom = frame->FindToolBar(194)->Combo();
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->Id(), 32865);
    EXPECT_EQ(zoom->Count(), 9);
    EXPECT_EQ(zoom->ItemText(7), "350%");
    EXPECT_EQ(zoom->GetText(), "100%");
    EXPECT_FALSE(zoom->IsEnabled());
    platform::gui::ToolCombo* state = frame->FindToolBar(9023)->Combo();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->Count(), 32);
    EXPECT_EQ(state->GetText(), "0");
    EXPECT_EQ(frame->FindToolBar(194)->ButtonIds(), (std::vector<int>{32866, 0, 32864, 0, 32877}));

    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(ShellTest, WithAProjectFileItOpensTheProjectAndShowsItsFirstScreen)
{
    const std::string path = WriteSample();
    CMainFrame* frame = Start({path});
    ASSERT_NE(frame, nullptr) << app->StartupError();
    EXPECT_TRUE(frame->Project().IsOpen());
    EXPECT_EQ(frame->MenuId(), 129);
    EXPECT_EQ(frame->MenuTitles(),
              (std::vector<std::string>{"&File", "&Edit", "&View", "&Part", "&Tool", "&Window", "&Help"}));
    EXPECT_EQ(frame->GetText(), "sample - Vistrane Edit Tool");
    EXPECT_EQ(frame->ProjectPath(), path);
    EXPECT_TRUE(frame->IsProjectTreeEnabled());
    // Timer 1 opens screen 1 once; the autosave is off (SavePeriod 0).
    EXPECT_EQ(frame->Timers().Running(), std::vector<int>{kTimerOpenFirstScreen});
    EXPECT_EQ(frame->Timers().Period(kTimerOpenFirstScreen), 100);
    ASSERT_TRUE(frame->Timers().Fire(kTimerOpenFirstScreen));
    EXPECT_TRUE(frame->Timers().Running().empty());
    CPicView* view = frame->GetActiveView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDocument()->GetPic().m_nId, 1);
    EXPECT_EQ(app->GetActiveView(), view);
    EXPECT_EQ(frame->ProjectBar().PicOf(frame->ProjectBar().SelectedItem()), &view->GetDocument()->GetPic());
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(ShellTest, TheAutosaveTimerRunsAtTheOptionPeriodOnlyWithAProject)
{
    SetOption("SavePeriod", "60000");
    const std::string path = WriteSample();
    {
        CMainFrame* frame = Start();
        ASSERT_NE(frame, nullptr);
        EXPECT_FALSE(frame->Timers().IsRunning(kTimerAutoSave));
    }
    CMainFrame* frame = Start({path});
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Timers().Period(kTimerAutoSave), 60000);
}

TEST_F(ShellTest, AProjectFileThatCannotBeReadLeavesTheEditorEmptyAndStartsNoAutosave)
{
    SetOption("SavePeriod", "60000");
    const std::string path = dir / "broken.vqj";
    {
        std::ofstream(path, std::ios::binary) << "not a project";
    }
    const std::vector<uint8_t> before = Bytes(path);
    prompts.Answer(platform::gui::result::Ok);
    CMainFrame* frame = Start({path});
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text.rfind("UnFormat File !", 0), 0u) << prompts.Messages()[0].text;
    EXPECT_FALSE(frame->Project().IsOpen());
    EXPECT_EQ(frame->MenuId(), 127);
    EXPECT_FALSE(frame->Timers().IsRunning(kTimerAutoSave));
    EXPECT_EQ(Bytes(path), before);
}

TEST_F(ShellTest, AMissingLibraryStopsTheStartWithAClearMessage)
{
    struct Case {
        const char* name;
        const char* remove;
        const char* says;
    };
    const Case cases[] = {
        {"function library", "function.so", "function library"},
        {"language library", "en/language.so", "resource library"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string removed = dir / c.remove;
        const std::string kept = removed + ".away";
        std::filesystem::rename(removed, kept);
        platform::gui::testing::ScriptedPrompts local;
        EXPECT_EQ(Start(), nullptr);
        ASSERT_EQ(local.Messages().size(), 1u);
        EXPECT_NE(local.Messages()[0].text.find(c.says), std::string::npos) << local.Messages()[0].text;
        EXPECT_NE(app->StartupError().find(c.says), std::string::npos);
        EXPECT_EQ(app->GetMainFrame(), nullptr);
        app->ExitInstance();
        app.reset();
        std::filesystem::rename(kept, removed);
    }
}

TEST_F(ShellTest, ADisplayThatIsNotTrueColourStopsTheStart)
{
    platform::gui::SetDisplayColorDepthForTesting(16);
    EXPECT_EQ(Start(), nullptr);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text, "please set the display to be true color mode");
    EXPECT_EQ(app->GetMainFrame(), nullptr);
}

TEST_F(ShellTest, TheSoftwareNameComesFromCustomDat)
{
    ASSERT_TRUE(platform::WriteIniString(dir / "custom.dat", "option", "SoftWareName", "Panelmaker"));
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetText(), "Panelmaker Edit Tool");
    std::filesystem::remove(dir / "custom.dat");
    frame = Start();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetText(), "Vistrane Edit Tool");
}

TEST_F(ShellTest, AnAdvancedUserSeesEveryToolbarAndTheAdvancedToggles)
{
    SetOption("UserMode", "1");
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    for (const auto* bar : frame->ToolBars())
        EXPECT_TRUE(bar->IsVisible()) << "toolbar " << bar->ResourceId();
    EXPECT_TRUE(frame->Router().Query(32908).enabled);
    EXPECT_TRUE(frame->Router().Query(32977).enabled);
    EXPECT_EQ(app->GetUserMode(), 1);
}

TEST_F(ShellTest, TheAboutBoxShowsTheVersionAndTheOwner)
{
    ASSERT_TRUE(platform::WriteIniString(dir / "custom.dat", "OWNER", "name", "Quelmar"));
    ASSERT_TRUE(platform::WriteIniString(dir / "custom.dat", "OWNER", "web", "quelmar.example"));
    ASSERT_TRUE(platform::WriteIniString(dir / "custom.dat", "OWNER", "license", "Licensed to you"));
    ASSERT_NE(Start(), nullptr);
    platform::gui::testing::ModalScript script;
    std::string version, owner, caption;
    script.ThenDialog([&](platform::gui::Dialog& d) {
        version = d.GetItemText(CAboutDlg::kVersionText);
        owner = d.GetItemText(CAboutDlg::kOwnerText);
        caption = d.GetText();
        d.PressOK();
    });
    app->GetMainFrame()->SendCommand(57664);
    EXPECT_EQ(script.Pending(), 0);
    EXPECT_EQ(version, "Vistrane Edit Tool\n V2.A.1");
    EXPECT_EQ(owner, "Quelmar\nquelmar.example\nLicensed to you");
    EXPECT_EQ(caption, "AboutVistrane Edit Tool");
}

// Edit/Replace (57641) runs the screen editor's Replace dialog.
TEST_F(ShellTest, EditReplaceOpensTheReplaceDialog)
{
    ASSERT_NE(Start(), nullptr);
    platform::gui::testing::ModalScript script;
    script.ThenCancel();
    app->GetMainFrame()->SendCommand(57641);
    EXPECT_EQ(script.Captions(), std::vector<std::string>{"Replace"});
}

TEST(AboutOwnerText, ListsWhatIsGiven)
{
    struct Case {
        const char *tel, *fax, *web, *expected;
    };
    const Case cases[] = {
        {"", "", "", "Name\nLicense"},
        {"123", "", "", "Name\n123  \nLicense"},
        {"123", "456", "web", "Name\n123  456  web\nLicense"},
        {"", "", "web", "Name\nweb\nLicense"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildOwnerText("Name", c.tel, c.fax, c.web, "License"), c.expected);
}

TEST_F(ShellTest, ClosingTheFrameClosesTheProjectAndExitEndsCleanly)
{
    const std::string path = WriteSample();
    CMainFrame* frame = Start({path});
    ASSERT_NE(frame, nullptr);
    frame->Timers().Fire(kTimerOpenFirstScreen);
    // The project is unchanged: no question, and the window closes.
    EXPECT_TRUE(frame->Close());
    EXPECT_TRUE(prompts.Messages().empty()) << prompts.Messages()[0].text;
    EXPECT_FALSE(frame->Project().IsOpen());
    EXPECT_EQ(app->ExitInstance(), 0);
    EXPECT_EQ(platform::res::GetResourceModule(), nullptr);
}
