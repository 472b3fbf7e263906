// The main frame's command routing: Edit commands by focus owner, the bar
// toggles of the View menu and the enable rules of the project commands.
#include <QAction>
#include <QMdiArea>
#include <QToolBar>

#include "ShellFixture.h"
#include "editor/screen/PicDoc.h"
#include "editor/shell/DocTemplate.h"
#include "editor/shell/ShellGlobals.h"
#include "platform/gui/Clipboard.h"

namespace {

// A screen document with a selection and a record of the Edit commands.
class RecordingDoc : public CPicDoc {
public:
    using CPicDoc::CPicDoc;
    bool HasSelection() const override { return selection; }
    bool CopyParts() override
    {
        calls.push_back("copy");
        return true;
    }
    void CutParts() override { calls.push_back("cut"); }
    void PasteParts() override { calls.push_back("paste"); }
    bool selection = false;
    static inline std::vector<std::string> calls;
};

} // namespace

TEST_F(ShellTest, EditCommandsGoToTheFocusOwner)
{
    RecordingDoc::calls.clear();
    CMainFrame* frame = Start({WriteSample()});
    ASSERT_NE(frame, nullptr);
    app->GetDocTemplate()->SetFactories(
        [](CPic& pic, void* item) { return std::make_unique<RecordingDoc>(pic, item); }, nullptr);
    frame->Timers().Fire(kTimerOpenFirstScreen);
    auto* doc = dynamic_cast<RecordingDoc*>(frame->GetActiveDocument());
    ASSERT_NE(doc, nullptr);

    // Nobody has had the focus: Copy and Cut say so, Paste does nothing.
    EditFocusOwner() = EditFocus::None;
    frame->OnEditCopy();
    frame->OnEditCut();
    frame->OnEditPaste();
    ASSERT_EQ(prompts.Messages().size(), 2u);
    EXPECT_EQ(prompts.Messages()[0].text, "copy error!");
    EXPECT_FALSE(frame->Router().Query(57634).enabled);

    // The screen view: the active document's commands; Copy and Cut follow its selection.
    EditFocusOwner() = EditFocus::ScreenView;
    EXPECT_FALSE(frame->Router().Query(57634).enabled);
    doc->selection = true;
    EXPECT_TRUE(frame->Router().Query(57634).enabled);
    EXPECT_TRUE(frame->Router().Query(57635).enabled);
    EXPECT_TRUE(frame->SendCommand(57634));
    EXPECT_TRUE(frame->SendCommand(57635));
    platform::gui::SetClipboardData("UnitCopy", {1, 2, 3});
    EXPECT_TRUE(frame->Router().Query(57637).enabled);
    EXPECT_TRUE(frame->SendCommand(57637));
    EXPECT_EQ(RecordingDoc::calls, (std::vector<std::string>{"copy", "cut", "paste"}));
    platform::gui::SetClipboardData("Other", {1});
    EXPECT_FALSE(frame->Router().Query(57637).enabled);

    // The project tree: the folder items cannot be copied; a screen item can.
    EditFocusOwner() = EditFocus::ProjectTree;
    CMyBar& bar = frame->ProjectBar();
    bar.SelectItem(bar.ScreenFolderItem());
    EXPECT_FALSE(frame->Router().Query(57634).enabled);
    platform::gui::SetClipboardData("PicNodeCopy", {1});
    EXPECT_TRUE(frame->Router().Query(57637).enabled);
    bar.SelectItem(bar.WindowFolderItem());
    EXPECT_FALSE(frame->Router().Query(57637).enabled);
    bar.SelectItem(bar.FindPicItem(doc->GetPic()));
    EXPECT_TRUE(frame->Router().Query(57634).enabled);
    EditFocusOwner() = EditFocus::None;
}

TEST_F(ShellTest, ViewCommandsToggleTheirBars)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    struct Case {
        int command;
        platform::gui::Window* bar;
    };
    const Case cases[] = {
        {59392, frame->FindToolBar(127)}, {32797, frame->FindToolBar(194)}, {9023, frame->FindToolBar(9023)},
        {32909, frame->FindToolBar(244)}, {33004, frame->FindToolBar(307)}, {9043, frame->FindToolBar(9043)},
        {32906, frame->FindToolBar(250)}, {32805, frame->FindToolBar(239)}, {32964, frame->FindToolBar(286)},
        {32771, &frame->ProjectBar()},    {59393, &frame->StatusBar()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        ASSERT_TRUE(c.bar->IsVisible());
        EXPECT_EQ(frame->Router().Query(c.command).check, 1);
        EXPECT_TRUE(frame->SendCommand(c.command));
        EXPECT_FALSE(c.bar->IsVisible());
        EXPECT_EQ(frame->Router().Query(c.command).check, 0);
        EXPECT_TRUE(frame->SendCommand(c.command));
        EXPECT_TRUE(c.bar->IsVisible());
    }
    // The advanced toggles are greyed for an ordinary user; 9025 has no rule of its own.
    EXPECT_FALSE(frame->SendCommand(32908));
    EXPECT_FALSE(frame->FindToolBar(242)->IsVisible());
    EXPECT_FALSE(frame->Router().Query(32977).enabled);
    EXPECT_TRUE(frame->SendCommand(9025));
    EXPECT_TRUE(frame->FindToolBar(9025)->IsVisible());
}

TEST_F(ShellTest, ProjectCommandsFollowTheOpenProject)
{
    struct Rule {
        int command;
        bool withoutProject, withProject, withScreen;
    };
    const Rule rules[] = {
        {57603, false, true, true},  // Save
        {32848, false, true, true},  // Save As
        {32878, false, false, true}, // Download
        {32798, false, false, true}, // Run off line
        {32779, false, false, true}, // Run on line
        {32807, false, false, true}, // Build SCADA
        {33027, true, true, true},   // Upload
        {32874, false, true, true},  // New screen
        {32905, false, true, true},  // Setting
        {32857, false, true, true},  // PFW Set
    };
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    for (const Rule& r : rules)
        EXPECT_EQ(frame->Router().Query(r.command).enabled, r.withoutProject) << r.command;
    app->ExitInstance();
    frame = Start({WriteSample()});
    ASSERT_NE(frame, nullptr);
    for (const Rule& r : rules)
        EXPECT_EQ(frame->Router().Query(r.command).enabled, r.withProject) << r.command;
    frame->Timers().Fire(kTimerOpenFirstScreen);
    ASSERT_NE(frame->GetActiveView(), nullptr);
    for (const Rule& r : rules)
        EXPECT_EQ(frame->Router().Query(r.command).enabled, r.withScreen) << r.command;

    // The menu shows the same: File of menu 129.
    for (const auto& item : frame->PopupState(0)) {
        if (item.id == 32878) {
            EXPECT_TRUE(item.enabled);
        }
    }
    // And a toolbar button follows at the next update.
    frame->UpdateCommandUI();
    EXPECT_TRUE(frame->FindToolBar(250)->FindButton(32878)->isEnabled());
}

TEST_F(ShellTest, AcceleratorsRunTheirCommands)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    EditFocusOwner() = EditFocus::None;
    // Ctrl+C is Copy's key; Copy is disabled without a focus owner, so the
    // key is taken but runs nothing.
    EXPECT_TRUE(frame->TranslateAccelerator(platform::res::mod::Ctrl, 'C'));
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_FALSE(frame->TranslateAccelerator(platform::res::mod::Alt, 'C'));
    // Ctrl+H is Replace, enabled: it runs the replace dialog the screen editor sets.
    int replaced = 0;
    frame->SetReplaceDialog([&] { ++replaced; });
    EXPECT_TRUE(frame->TranslateAccelerator(platform::res::mod::Ctrl, 'H'));
    EXPECT_EQ(replaced, 1);
}

TEST_F(ShellTest, TheRouterOffersCommandsToTheActiveViewBeforeItsDocument)
{
    CMainFrame* frame = Start({WriteSample()});
    ASSERT_NE(frame, nullptr) << app->StartupError();
    ASSERT_TRUE(frame->Timers().Fire(kTimerOpenFirstScreen));
    CMultiDocTemplate* docs = app->GetDocTemplate();
    ASSERT_EQ(docs->Documents().size(), 1u);
    CPicDoc* firstDoc = docs->Documents().front();
    CPicView* firstView = firstDoc->GetView();
    ASSERT_EQ(frame->GetActiveView(), firstView);

    // One command only the view handles, one both handle, one only the document.
    constexpr int kViewOnly = 40001, kBoth = 40002, kDocumentOnly = 40003;
    std::vector<std::string> ran;
    firstView->OnCommand(kViewOnly, [&] { ran.push_back("view"); });
    firstView->OnCommand(kBoth, [&] { ran.push_back("view"); });
    firstDoc->OnCommand(kBoth, [&] { ran.push_back("document"); });
    firstDoc->OnCommand(kDocumentOnly, [&] { ran.push_back("document"); });
    EXPECT_TRUE(frame->SendCommand(kViewOnly));
    EXPECT_TRUE(frame->SendCommand(kBoth));
    EXPECT_TRUE(frame->SendCommand(kDocumentOnly));
    EXPECT_EQ(ran, (std::vector<std::string>{"view", "view", "document"}));

    // Another screen's child window is active: the first view is out of the chain.
    CPic second(PicDefaults{320, 240, 0xFFFFFF});
    second.m_nId = 2;
    ASSERT_NE(docs->OpenPicView(second, nullptr), nullptr);
    ASSERT_NE(frame->GetActiveView(), firstView);
    ran.clear();
    EXPECT_FALSE(frame->SendCommand(kViewOnly));
    EXPECT_FALSE(frame->Router().Query(kViewOnly).enabled);
    EXPECT_FALSE(frame->SendCommand(kDocumentOnly));
    EXPECT_TRUE(ran.empty());

    // Back on the first screen, and once its window has closed nothing reaches it.
    frame->ClientArea()->setActiveSubWindow(firstDoc->GetFrame()->Window());
    ASSERT_EQ(frame->GetActiveView(), firstView);
    EXPECT_TRUE(frame->SendCommand(kViewOnly));
    EXPECT_EQ(ran, (std::vector<std::string>{"view"}));
    firstDoc->CloseFrame();
    EXPECT_FALSE(frame->SendCommand(kViewOnly));
    EXPECT_FALSE(frame->SendCommand(kDocumentOnly));
    docs->FindDocument(second)->CloseFrame();
}
