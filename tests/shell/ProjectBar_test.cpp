// The project bar's tree: the folders and leaves of an opened project with
// their texts and images, the node kinds and folder indexes, the pop-up of
// each kind, and deleting a leaf with its PickSave partners.
#include <QTreeWidget>

#include "ProjectBarFixture.h"
#include "editor/project/PickSavePartners.h"
#include "editor/shell/ShellGlobals.h"
#include "platform/gui/Clipboard.h"
#include "editor/panel/LoadPanelIni.h"
#include "editor/screen/PicDoc.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/testing/Drive.h"
#include "project/ProjectTestSupport.h"

// Opening keeps the order of the lists in the project: WriteFolders adds screen 3 before screen 2
// and the tree shows them that way, unsorted. The one Screen item shows two lists, the user's
// screens first and the system-template screens after them; Window does the same.
TEST_F(ProjectBarTest, AnOpenedProjectFillsTheFoldersInTheirOrder)
{
    CMainFrame* frame = Start({WriteFolders()});
    ASSERT_NE(frame, nullptr);
    CMyBar& bar = frame->ProjectBar();
    QTreeWidget* tree = bar.Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0).toStdString(), "Sample");
    EXPECT_TRUE(root->isExpanded());
    EXPECT_EQ(Texts(root), (std::vector<std::string>{"Screen", "Window", "Alarm", "Print"}));
    EXPECT_EQ(Texts(bar.ScreenFolderItem()), (std::vector<std::string>{"1: Main", "3: Third", "2: Second",
                                                                       "60001: SysScreen"}));
    EXPECT_EQ(Texts(bar.WindowFolderItem()), (std::vector<std::string>{"5: Win", "60002: SysWin"}));
    EXPECT_EQ(Texts(bar.AlarmFolderItem()), (std::vector<std::string>{"61001: Alarm1"}));
    EXPECT_EQ(Texts(bar.PrintFolderItem()), (std::vector<std::string>{"62001: Print1"}));

    // Every item shows its picture and is bound to its node.
    ProjectRoots& roots = frame->Project().Roots();
    EXPECT_EQ(bar.NodeOf(bar.ScreenFolderItem()), roots.screen.get());
    EXPECT_EQ(bar.NodeOf(bar.PrintFolderItem()), roots.print.get());
    // Row 3 crosses from one list into the other: screens 1, 3 and 2 fill rows 0 to 2, so the
    // fourth row is bound to the first leaf of sysScreen, not to a node of roots.screen.
    EXPECT_EQ(bar.NodeOf(bar.ScreenFolderItem()->child(3)), roots.sysScreen->m_children[0].get());
    EXPECT_EQ(bar.PicOf(bar.AlarmFolderItem()->child(0)), roots.alarm->m_children[0]->m_pPic.get());
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        EXPECT_FALSE((*it)->icon(0).isNull()) << (*it)->text(0).toStdString();
    // A non-null icon could still be the same picture for everything, so a leaf and its folder are
    // drawn at one size and compared by their pixels.
    const QImage leaf = bar.ScreenFolderItem()->child(0)->icon(0).pixmap(16, 16).toImage();
    const QImage folder = bar.ScreenFolderItem()->icon(0).pixmap(16, 16).toImage();
    EXPECT_NE(leaf, folder);
}

TEST_F(ProjectBarTest, NodeKindsAndFolderIndexes)
{
    CMainFrame* frame = Start({WriteFolders()});
    ASSERT_NE(frame, nullptr);
    CMyBar& bar = frame->ProjectBar();
    QTreeWidgetItem loose; // an item of no kind
    struct Case {
        const char* what;
        QTreeWidgetItem* item;
        int kind, index;
    };
    // A leaf has a kind of its own but shares the index of its folder: a print window is kind 8
    // under Print's kind 7, both with index 6. Screens and system-template screens are not told
    // apart here. The root, an item bound to nothing and a null item all give 0 and 0, so index 0
    // alone does not mean the Screen folder.
    const Case cases[] = {
        {"root", bar.RootItem(), 0, 0},
        {"Screen", bar.ScreenFolderItem(), 1, 0},
        {"Window", bar.WindowFolderItem(), 2, 1},
        {"Alarm", bar.AlarmFolderItem(), 5, 2},
        {"Print", bar.PrintFolderItem(), 7, 6},
        {"a screen", bar.ScreenFolderItem()->child(1), 3, 0},
        {"a system-template screen", bar.ScreenFolderItem()->child(3), 3, 0},
        {"a window", bar.WindowFolderItem()->child(0), 4, 1},
        {"an alarm window", bar.AlarmFolderItem()->child(0), 6, 2},
        {"a print window", bar.PrintFolderItem()->child(0), 8, 6},
        {"no kind", &loose, 0, 0},
        {"none", nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bar.GetNodeKind(c.item), c.kind) << c.what;
        EXPECT_EQ(bar.GetFolderIndex(c.item), c.index) << c.what;
    }
}

TEST_F(ProjectBarTest, ThePopupOfEachKind)
{
    CMainFrame* frame = Start({WriteFolders()});
    ASSERT_NE(frame, nullptr);
    CMyBar& bar = frame->ProjectBar();
    constexpr int kCut = 32870, kCopy = 32875, kDelete = 32876, kTemplate = 32945, kProperty = 32871;
    constexpr int kInsert = 32913, kPaste = 32914, kSystem = 32814;
    struct Case {
        const char* what;
        QTreeWidgetItem* item;
        int userMode;
        const char* clipboard;
        Items shown;
    };
    // Two things change a pop-up. User mode 1 adds the system entry to the root and the template
    // entry to a leaf. Paste shows when the clipboard holds the format that belongs to the folder,
    // PicNodeCopy for Screen and WinNodeCopy for Window. Alarm and print windows offer neither Cut
    // nor Copy.
    const Case cases[] = {
        {"root, standard", bar.RootItem(), 0, "", {}},
        {"root, advanced", bar.RootItem(), 1, "", {kSystem}},
        {"Screen without a screen copied", bar.ScreenFolderItem(), 0, "WinNodeCopy", {kInsert}},
        {"Screen with one", bar.ScreenFolderItem(), 0, "PicNodeCopy", {kInsert, kPaste}},
        {"Window without a window copied", bar.WindowFolderItem(), 1, "PicNodeCopy", {kInsert}},
        {"Window with one", bar.WindowFolderItem(), 1, "WinNodeCopy", {kInsert, kPaste}},
        {"a screen, standard", bar.ScreenFolderItem()->child(0), 0, "", {kCut, kCopy, kDelete, 0, kProperty}},
        {"a screen, advanced", bar.ScreenFolderItem()->child(0), 1, "",
         {kCut, kCopy, kDelete, 0, kTemplate, kProperty}},
        {"a window, standard", bar.WindowFolderItem()->child(0), 0, "", {kCut, kCopy, kDelete, 0, kProperty}},
        {"Alarm", bar.AlarmFolderItem(), 0, "", {kInsert}},
        {"Print", bar.PrintFolderItem(), 1, "", {kInsert}},
        {"an alarm window, standard", bar.AlarmFolderItem()->child(0), 0, "", {kDelete, 0, kProperty}},
        {"a print window, advanced", bar.PrintFolderItem()->child(0), 1, "", {kDelete, 0, kTemplate, kProperty}},
    };
    // The options outlive the loop, so the mode found here is put back after the last row. The
    // loop uses EXPECT and not ASSERT, so a failing row still reaches that line.
    const int userMode = Options().userMode;
    for (const Case& c : cases) {
        Options().userMode = c.userMode;
        // A row without a format gets "Other", which no folder pastes. The rows rely on a new
        // block replacing the old one: the first Window row expects no Paste although an earlier
        // row had put WinNodeCopy there.
        platform::gui::SetClipboardData(*c.clipboard ? c.clipboard : "Other", {1});
        EXPECT_EQ(PopupOf(bar, c.item), c.shown) << c.what;
    }
    Options().userMode = userMode;
}

TEST_F(ProjectBarTest, DeleteTakesTheScreenAndItsPartners)
{
    CMainFrame* frame = Start({WriteFolders()});
    ASSERT_NE(frame, nullptr);
    CMyBar& bar = frame->ProjectBar();
    ProjectRoots& roots = frame->Project().Roots();
    // The partners live as parts on this one screen, away from the parts they serve, so deleting a
    // screen has to clean up here as well.
    CPic& pickSave = *roots.PickSaveScreen();
    // Screen 3 holds a history event display and a history data map, each
    // with a partner; one more data part belongs to nothing on screen 3.
    CPic& third = *roots.screen->m_children[1]->m_pPic;
    // The third argument is the link id that pairs a part with its partner: event display 5 goes
    // with event data 5, and data map 6 with trend data 6. Trend data 7 has no counterpart on
    // screen 3.
    third.m_units.push_back(MakePart(1, kKindHistoryEvent, 5));
    third.m_units.push_back(MakePart(2, kKindHistoryData, 6));
    pickSave.m_units.push_back(MakePart(10, kKindEventData, 5));
    pickSave.m_units.push_back(MakePart(11, kKindTrendData, 6));
    pickSave.m_units.push_back(MakePart(12, kKindTrendData, 7));

    bar.SelectItem(bar.ScreenFolderItem()->child(1));
    // The hook stands in for the user's choice: the id it returns is the command that runs, here
    // Delete. PopupOf returns 0 from its hook instead, so that looking at a menu runs nothing.
    auto previous = platform::gui::SetPopupHook([](const std::vector<platform::gui::PopupItem>&) { return 32876; });
    bar.OnContextMenu({5, 5});
    platform::gui::SetPopupHook(std::move(previous));

    EXPECT_EQ(Texts(bar.ScreenFolderItem()), (std::vector<std::string>{"1: Main", "2: Second", "60001: SysScreen"}));
    // Two and not three: the tree's 60001 is kept in roots.sysScreen, so this list holds screens 1
    // and 2.
    ASSERT_EQ(roots.screen->m_children.size(), 2u);
    EXPECT_EQ(roots.screen->m_children[1]->m_pPic->m_nId, 2);
    // Link ids 5 and 6 went with screen 3, and 7 stays. This shows that partners are picked by
    // their link and that the partner screen is not simply emptied.
    ASSERT_EQ(pickSave.m_units.size(), 1u);
    EXPECT_EQ(pickSave.m_units.front()->m_nLinkId, 7);

    // A folder item is no leaf: nothing goes.
    bar.SelectItem(bar.ScreenFolderItem());
    bar.OnDeleteNode();
    EXPECT_EQ(roots.screen->m_children.size(), 2u);
}

namespace {

constexpr int kIdEdit = 1001, kNameEdit = 1002;

// The bar over the sample project, with the screen-property library and
// the default screens in the program folder.
class ScreenInsertTest : public ProjectBarTest {
protected:
    // The files are in place before a test calls Start. The templates are a copy for this test, so
    // a test may remove or overwrite one without changing the build's folder.
    void SetUp() override
    {
        ProjectBarTest::SetUp();
        const std::string bin = VELT_BIN_DIR;
        CopyIn(bin + "/ScreenProperty.so", "ScreenProperty.so");
        std::filesystem::copy(bin + "/en/Template", dir / "en/Template", std::filesystem::copy_options::recursive);
    }

    std::string HmiIni() const
    {
        // The path lies in the test's own folder, so a value written to this ini file stays within
        // the test.
        return panel::PanelIniPath(dir.path(), kClassicPanel);
    }

    // Inserts a screen, typing `id` and `name` into the library's dialog (or
    // cancelling it when `id` is empty).
    QTreeWidgetItem* Insert(CMyBar& bar, const std::string& id, const std::string& name = "New")
    {
        // The script has to exist before Execute, because the dialog runs modally inside that call
        // and the test cannot act on it from outside.
        platform::gui::testing::ModalScript script;
        script.ThenDialog([&](platform::gui::Dialog& d) {
            // Read before anything is typed, so this is the id the library filled in by itself.
            proposed = d.GetItemText(kIdEdit);
            if (id.empty()) {
                d.PressCancel();
                return;
            }
            platform::gui::testing::SetText(d, kIdEdit, id);
            platform::gui::testing::SetText(d, kNameEdit, name);
            d.PressOK();
        });
        // Selecting the folder also fixes the result of a cancelled insert: nothing new gets
        // selected, so the folder item is what comes back. After OK it is the new leaf.
        bar.SelectItem(bar.ScreenFolderItem());
        bar.Execute(CMyBar::kCmdInsert);
        EXPECT_TRUE(script.Errors().empty());
        return bar.SelectedItem();
    }

    // The id text that the dialog showed at the last Insert. It is a member because the dialog is
    // gone by the time a test looks at it.
    std::string proposed;
};

} // namespace

TEST_F(ScreenInsertTest, ScreensInsertedOutOfOrderStandInIdOrder)
{
    CMainFrame* frame = Start({WriteSample()});
    ASSERT_NE(frame, nullptr);
    CMyBar& bar = frame->ProjectBar();
    ProjectRoots& roots = frame->Project().Roots();
    // Neither sorted nor reversed, so plain appending or prepending would fail. 60010 belongs to
    // the system-template screens and lands in the other list.
    for (const char* id : {"5", "60010", "3", "2"})
        Insert(bar, id, std::string("S") + id);
    EXPECT_EQ(FolderIds(*roots.screen), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(FolderIds(*roots.sysScreen), (std::vector<int>{60010}));
    EXPECT_EQ(Texts(bar.ScreenFolderItem()),
              (std::vector<std::string>{"1: Main", "2: S2", "3: S3", "5: S5", "60010: S60010"}));
    // The library proposed the smallest free id for the new screen.
    Insert(bar, "4", "S4");
    // Ids 1, 2, 3 and 5 are taken at this point, so the gap at 4 is proposed and not 6, the id
    // after the highest.
    EXPECT_EQ(proposed, "4");
    EXPECT_EQ(bar.PicOf(bar.SelectedItem())->m_nId, 4);
    // Rows count from 0: screens 1, 2 and 3 stand before the new one, and 5 and 60010 follow it.
    EXPECT_EQ(bar.ScreenFolderItem()->indexOfChild(bar.SelectedItem()), 3);
    // The new screen opened in a view.
    EXPECT_NE(bar.PicOf(bar.SelectedItem())->m_pView, nullptr);

    // An id another screen has is refused; the dialog stays until Cancel.
    platform::gui::testing::ModalScript script;
    script.ThenDialog([](platform::gui::Dialog& d) {
        platform::gui::testing::SetText(d, kIdEdit, "3");
        // OK with a taken id must not end the modal loop. The Cancel that follows is what lets
        // Execute return; without it the dialog would stay open.
        d.PressOK();
        EXPECT_TRUE(d.IsRunningModal());
        d.PressCancel();
    });
    // The selection is still leaf 4 from the last Insert, so this also runs the command from a
    // screen and not from the Screen folder.
    bar.Execute(CMyBar::kCmdInsert);
    EXPECT_EQ(prompts.Messages().back().text, "Screen 3 exists already.");
    EXPECT_EQ(FolderIds(*roots.screen), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(ScreenInsertTest, CancelLeavesProjectAndTreeAsTheyWere)
{
    CMainFrame* frame = Start({WriteSample()});
    ASSERT_NE(frame, nullptr);
    CMyBar& bar = frame->ProjectBar();
    // Comparing the whole written project catches a change in any stored field, not just in the
    // screen list.
    const std::vector<uint8_t> before = WriteProjectBytes(frame->Project().Data(), ProjectFileEnv{dir.path(), "en"});
    EXPECT_EQ(Insert(bar, ""), bar.ScreenFolderItem());
    // The sample has screen 1 alone, so 2 is the first free id. The text also proves that the
    // dialog really opened before it was cancelled.
    EXPECT_EQ(proposed, "2");
    EXPECT_EQ(WriteProjectBytes(frame->Project().Data(), ProjectFileEnv{dir.path(), "en"}), before);
    EXPECT_EQ(Texts(bar.ScreenFolderItem()), (std::vector<std::string>{"1: Main"}));
}

TEST_F(ScreenInsertTest, ANewScreenTakesTheDefaultTemplateAndABadOneLeavesItEmpty)
{
    CMainFrame* frame = Start({WriteSample()});
    ASSERT_NE(frame, nullptr);
    CMyBar& bar = frame->ProjectBar();
    const std::string stp = dir / "en/Template/DefaultScreen1.stp";
    const std::vector<uint8_t> good = Bytes(stp);
    // Guards the two damaged copies below: there must be a first byte to change and more than six
    // bytes to cut from.
    ASSERT_GT(good.size(), 20u);
    std::vector<uint8_t> wrongMagic = good;
    // Flipping all eight bits gives a different byte whatever the value was.
    wrongMagic[0] ^= 0xFF;
    const std::vector<uint8_t> truncated(good.begin(), good.end() - 6);
    struct Case {
        const char* what;
        const std::vector<uint8_t>* file; // none: missing
        size_t parts;
    };
    const Case cases[] = {
        {"the default screen", &good, 1}, {"missing", nullptr, 0}, {"wrong magic", &wrongMagic, 0},
        {"truncated", &truncated, 0},
    };
    // The undamaged template is loaded directly first, while the file is still in place. Otherwise
    // the empty screens expected below could also come from a loader that never works.
    CPic probe;
    EXPECT_TRUE(bar.LoadTemplateScreen(probe, "screen"));
    EXPECT_EQ(probe.m_nWidth, 320);
    int id = 10;
    for (const Case& c : cases) {
        // The file of the row before goes first, so that the row without a file really finds none.
        std::filesystem::remove(stp);
        if (c.file) {
            ASSERT_TRUE(platform::WriteFileAtomic(stp, *c.file));
        }
        // The ids run from 11 to 14. A repeated id would be refused as taken, and the dialog would
        // not close.
        QTreeWidgetItem* item = Insert(bar, std::to_string(++id));
        ASSERT_NE(bar.PicOf(item), nullptr) << c.what;
        // A template that cannot be read does not stop the insert: the screen is still added with
        // the typed id, just without parts. The good file brings its one part.
        EXPECT_EQ(bar.PicOf(item)->m_units.size(), c.parts) << c.what;
        EXPECT_EQ(bar.PicOf(item)->m_nId, id) << c.what;
    }
}

TEST_F(ScreenInsertTest, ALibraryOutsideTheProgramFolderIsNotLoaded)
{
    CMainFrame* frame = Start({WriteSample()});
    ASSERT_NE(frame, nullptr);
    CMyBar& bar = frame->ProjectBar();
    EXPECT_EQ(bar.ScreenPropertyLibrary(), dir / "ScreenProperty.so");
    // Both values climb out of the program folder, one with backslashes and one with slashes. The
    // bar answers with an empty path, and Insert then shows no dialog and adds no leaf.
    for (const char* value : {"\\..\\ScreenProperty.dll", "/../../tmp/ScreenProperty.dll"}) {
        SCOPED_TRACE(value);
        ASSERT_TRUE(platform::WriteIniString(HmiIni(), "TempDLL", "ScreenProperty", value));
        EXPECT_EQ(bar.ScreenPropertyLibrary(), "");
        platform::gui::testing::ModalScript script; // no dialog may show
        bar.SelectItem(bar.ScreenFolderItem());
        bar.Execute(CMyBar::kCmdInsert);
        EXPECT_TRUE(script.Captions().empty());
        EXPECT_EQ(Texts(bar.ScreenFolderItem()), (std::vector<std::string>{"1: Main"}));
    }
}

TEST_F(ScreenInsertTest, ANewIdInThePropertiesMovesTheLeaf)
{
    CMainFrame* frame = Start({WriteSample()});
    ASSERT_NE(frame, nullptr);
    CMyBar& bar = frame->ProjectBar();
    ProjectRoots& roots = frame->Project().Roots();
    for (const char* id : {"2", "3", "4"})
        Insert(bar, id, std::string("S") + id);
    struct Step {
        int from;
        const char* to;
        std::vector<int> screens, system;
        std::vector<std::string> items;
    };
    // The steps build on each other. Screen 1 becomes 7 and moves to the end; screen 2 becomes
    // 60005 and changes over to the system-template list; 60005 becomes 1 and returns to the front
    // of the user's list. The names stay, because the script types nothing but the id.
    const Step steps[] = {
        {1, "7", {2, 3, 4, 7}, {}, {"2: S2", "3: S3", "4: S4", "7: Main"}},
        {2, "60005", {3, 4, 7}, {60005}, {"3: S3", "4: S4", "7: Main", "60005: S2"}},
        {60005, "1", {1, 3, 4, 7}, {}, {"1: S2", "3: S3", "4: S4", "7: Main"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.to);
        QTreeWidgetItem* item = nullptr;
        // Rows shift with every step, so the item is looked up by its present id and not by a
        // fixed row.
        for (int i = 0; i < bar.ScreenFolderItem()->childCount(); ++i)
            if (bar.PicOf(bar.ScreenFolderItem()->child(i))->m_nId == s.from)
                item = bar.ScreenFolderItem()->child(i);
        ASSERT_NE(item, nullptr);
        bar.SelectItem(item);
        platform::gui::testing::ModalScript script;
        script.ThenDialog([&](platform::gui::Dialog& d) {
            platform::gui::testing::SetText(d, kIdEdit, s.to);
            d.PressOK();
        });
        bar.Execute(CMyBar::kCmdProperty);
        EXPECT_EQ(FolderIds(*roots.screen), s.screens);
        EXPECT_EQ(FolderIds(*roots.sysScreen), s.system);
        EXPECT_EQ(Texts(bar.ScreenFolderItem()), s.items);
        // It is the same item object and still selected: the leaf was moved within the tree, not
        // replaced by a new one.
        EXPECT_EQ(bar.SelectedItem(), item);
    }
}

TEST_F(ScreenInsertTest, AClickOpensTheScreenAndASecondActivatesItsView)
{
    CMainFrame* frame = Start({WriteSample()});
    ASSERT_NE(frame, nullptr);
    CMyBar& bar = frame->ProjectBar();
    Insert(bar, "2", "Second");
    QTreeWidgetItem* main = bar.ScreenFolderItem()->child(0);
    CPic* mainPic = bar.PicOf(main);
    // Opening the project opened no view for Main, and inserting screen 2 opened only that one, so
    // the click below is what creates this view.
    ASSERT_EQ(mainPic->m_pView, nullptr);
    bar.OnLeafClicked(main);
    ASSERT_NE(mainPic->m_pView, nullptr);
    EXPECT_EQ(&frame->GetActiveDocument()->GetPic(), mainPic);

    // The other screen's view is active; a click on Main brings its view back.
    bar.OnLeafClicked(bar.ScreenFolderItem()->child(1));
    EXPECT_EQ(frame->GetActiveDocument()->GetPic().m_nId, 2);
    PicViewLink* view = mainPic->m_pView;
    bar.OnLeafClicked(main);
    // The same pointer as before: the click activated the view that was there and did not open a
    // second one.
    EXPECT_EQ(mainPic->m_pView, view);
    EXPECT_EQ(&frame->GetActiveDocument()->GetPic(), mainPic);
}
