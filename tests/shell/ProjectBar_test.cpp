// The project bar's tree: the folders and leaves of an opened project with
// their texts and images, the node kinds and folder indexes, the pop-up of
// each kind, and deleting a leaf with its PickSave partners.
#include <QTreeWidget>

#include "ShellFixture.h"
#include "editor/project/PickSavePartners.h"
#include "editor/shell/ShellGlobals.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/PopupMenu.h"
#include "project/ProjectTestSupport.h"

namespace {

using Items = std::vector<int>;

class ProjectBarTest : public ShellTest {
protected:
    static void AddLeaf(CTreeNode& folder, int id, const char* name)
    {
        auto pic = std::make_unique<CPic>(PicDefaults{100, 80, 0xFFFFFF});
        pic->m_nId = id;
        folder.m_children.push_back(CTreeNode::MakeLeaf(std::string(name), std::move(pic)));
    }

    // The sample with screens out of id order, a window, an alarm and a
    // print window and one system-template screen and window.
    std::string WriteFolders()
    {
        ProjectData d = SampleProject();
        ProjectRoots& r = d.roots;
        AddLeaf(*r.screen, 3, "Third");
        AddLeaf(*r.screen, 2, "Second");
        AddLeaf(*r.sysScreen, 60001, "SysScreen");
        AddLeaf(*r.window, 5, "Win");
        AddLeaf(*r.sysWindow, 60002, "SysWin");
        AddLeaf(*r.alarm, 61001, "Alarm1");
        AddLeaf(*r.print, 62001, "Print1");
        const std::string path = dir / "folders.vqj";
        EXPECT_TRUE(platform::WriteFileAtomic(path, WriteProjectBytes(d, ProjectFileEnv{dir.path(), "en"})));
        return path;
    }

    static std::vector<std::string> Texts(const QTreeWidgetItem* item)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < item->childCount(); ++i)
            texts.push_back(item->child(i)->text(0).toStdString());
        return texts;
    }

    // The items of the pop-up the bar shows for `item`.
    static Items PopupOf(CMyBar& bar, QTreeWidgetItem* item)
    {
        Items shown;
        auto previous = platform::gui::SetPopupHook([&](const std::vector<platform::gui::PopupItem>& items) {
            for (const auto& p : items)
                shown.push_back(p.id);
            return 0;
        });
        bar.SelectItem(item);
        bar.OnContextMenu({10, 10});
        platform::gui::SetPopupHook(std::move(previous));
        return shown;
    }
};

} // namespace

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
    EXPECT_EQ(bar.NodeOf(bar.ScreenFolderItem()->child(3)), roots.sysScreen->m_children[0].get());
    EXPECT_EQ(bar.PicOf(bar.AlarmFolderItem()->child(0)), roots.alarm->m_children[0]->m_pPic.get());
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        EXPECT_FALSE((*it)->icon(0).isNull()) << (*it)->text(0).toStdString();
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
    const int userMode = Options().userMode;
    for (const Case& c : cases) {
        Options().userMode = c.userMode;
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
    CPic& pickSave = *roots.PickSaveScreen();
    // Screen 3 holds a history event display and a history data map, each
    // with a partner; one more data part belongs to nothing on screen 3.
    CPic& third = *roots.screen->m_children[1]->m_pPic;
    third.m_units.push_back(MakePart(1, kKindHistoryEvent, 5));
    third.m_units.push_back(MakePart(2, kKindHistoryData, 6));
    pickSave.m_units.push_back(MakePart(10, kKindEventData, 5));
    pickSave.m_units.push_back(MakePart(11, kKindTrendData, 6));
    pickSave.m_units.push_back(MakePart(12, kKindTrendData, 7));

    bar.SelectItem(bar.ScreenFolderItem()->child(1));
    auto previous = platform::gui::SetPopupHook([](const std::vector<platform::gui::PopupItem>&) { return 32876; });
    bar.OnContextMenu({5, 5});
    platform::gui::SetPopupHook(std::move(previous));

    EXPECT_EQ(Texts(bar.ScreenFolderItem()), (std::vector<std::string>{"1: Main", "2: Second", "60001: SysScreen"}));
    ASSERT_EQ(roots.screen->m_children.size(), 2u);
    EXPECT_EQ(roots.screen->m_children[1]->m_pPic->m_nId, 2);
    ASSERT_EQ(pickSave.m_units.size(), 1u);
    EXPECT_EQ(pickSave.m_units.front()->m_nLinkId, 7);

    // A folder item is no leaf: nothing goes.
    bar.SelectItem(bar.ScreenFolderItem());
    bar.OnDeleteNode();
    EXPECT_EQ(roots.screen->m_children.size(), 2u);
}
