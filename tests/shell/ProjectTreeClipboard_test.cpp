// Copy, cut and paste of the project tree's leaves with their PickSave
// partners, through the bar's commands and the main frame's Edit commands.
#include <set>

#include "ProjectBarFixture.h"
#include "editor/model/UnitServices.h"
#include "editor/project/NodeClipboard.h"
#include "editor/project/PickSavePartners.h"
#include "editor/screen/PicDoc.h"
#include "editor/shell/ShellGlobals.h"
#include "platform/gui/Clipboard.h"
#include "project/ProjectTestSupport.h"

namespace {

constexpr int kEditCopy = 57634, kEditCut = 57635, kEditPaste = 57637;
// A template version above every template of the sample panel: the parts
// read back are not upgraded.
constexpr int Kind(int type)
{
    // The version sits above the low 16 bits and the type within them: Kind(32) is 100 * 65536 +
    // 32 = 6553632.
    return (100 << 16) | type;
}

// A part that carries a trend number in the width of its rectangle. The tests below read the
// number back from the same field.
std::unique_ptr<TestPart> Holder(int number)
{
    auto holder = MakePart(0);
    holder->m_rect.w = number;
    return holder;
}

// The screen's side of a trend pair: the holder of the number is attached directly to the map.
std::unique_ptr<TestPart> TrendMap(int number)
{
    auto map = std::make_unique<TestPart>(kTypeTrendMap);
    map->m_attachList.push_back(Holder(number));
    return map;
}

// The partner's side of a trend pair: the holder sits one level deeper, attached to a member of
// the part. These pairs match by the number and not by a link id, so no link id is passed.
std::unique_ptr<TestPart> TrendData(int value, int number)
{
    auto data = MakePart(value, Kind(32));
    auto member = MakePart(0);
    member->m_attachList.push_back(Holder(number));
    data->m_memberList.push_back(std::move(member));
    return data;
}

class TreeClipboardTest : public ProjectBarTest {
protected:
    // The sample with screen 2 "Trend" (a real trend map with trend maps 3
    // and 5, a history event display and a history data map, each with its
    // partner), screen 5 and window 4; the tree refilled.
    CMainFrame* StartWithTrends()
    {
        CMainFrame* frame = Start({WriteSample()});
        // Handed on as null, so that the ASSERT in the calling test reports it.
        if (!frame)
            return nullptr;
        // The editor's start registered its own trend map: the test's takes
        // its place again in every test of the process.
        RegisterTestParts();
        UnitRegistry::Global().Register(kTypeTrendMap,
                                        [] { return std::unique_ptr<CUnit>(new TestPart(kTypeTrendMap)); });
        ProjectRoots& roots = frame->Project().Roots();
        auto pic = std::make_unique<CPic>(PicDefaults{320, 240, 0xFFFFFF});
        pic->m_nId = 2;
        auto trend = MakePart(1, Kind(kKindRealTrend));
        trend->m_memberList.push_back(TrendMap(3));
        trend->m_memberList.push_back(TrendMap(5));
        pic->m_units.push_back(std::move(trend));
        pic->m_units.push_back(MakePart(2, Kind(kKindHistoryEvent), 4));
        pic->m_units.push_back(MakePart(3, Kind(kKindHistoryData), 6));
        roots.screen->m_children.push_back(CTreeNode::MakeLeaf(std::string("Trend"), std::move(pic)));
        AddLeaf(*roots.screen, 5, "Five");
        AddLeaf(*roots.window, 4, "Win");
        CPic& pickSave = *roots.PickSaveScreen();
        // The partner of trend map 3 has to stay the first part here: the test of the refused copy
        // removes it with pop_front. With these four, every part of screen 2 that needs a partner
        // has one.
        pickSave.m_units.push_back(TrendData(10, 3));
        pickSave.m_units.push_back(TrendData(11, 5));
        pickSave.m_units.push_back(MakePart(12, Kind(kKindEventData), 4));
        pickSave.m_units.push_back(MakePart(13, Kind(kKindTrendData), 6));
        // The leaves were put straight into the project's lists, which the tree does not follow by
        // itself. Without the refill LeafItem would not find them.
        frame->ProjectBar().FillProjectTree(frame->Project());
        return frame;
    }

    // Finds a leaf by its id, since rows move with each paste and cut. The result is null when the
    // folder has no such leaf, which the tests also use to ask whether one is still there.
    static QTreeWidgetItem* LeafItem(CMyBar& bar, QTreeWidgetItem* folder, int id)
    {
        for (int i = 0; i < folder->childCount(); ++i)
            if (bar.PicOf(folder->child(i))->m_nId == id)
                return folder->child(i);
        return nullptr;
    }

    static std::vector<int> FolderIds(const CTreeNode& folder)
    {
        std::vector<int> ids;
        for (const auto& child : folder.m_children)
            ids.push_back(child->m_pPic->m_nId);
        return ids;
    }

    std::vector<uint8_t> ProjectBytes(CMainFrame& frame) const
    {
        // The partner screen is part of the project, so equal bytes mean that neither the leaves
        // nor the partners changed.
        return WriteProjectBytes(frame.Project().Data(), ProjectFileEnv{dir.path(), "en"});
    }
};

} // namespace

TEST_F(TreeClipboardTest, APastedScreenTakesTheNextFreeIdAndPartnersOfItsOwn)
{
    CMainFrame* frame = StartWithTrends();
    ASSERT_NE(frame, nullptr);
    CMyBar& bar = frame->ProjectBar();
    ProjectRoots& roots = frame->Project().Roots();
    CPic& pickSave = *roots.PickSaveScreen();
    // Screen 2 stands after the sample's Main. The list holds pointers to its nodes, so this
    // reference stays valid while the pastes make the list grow.
    CTreeNode& original = *roots.screen->m_children[1];

    bar.SelectItem(LeafItem(bar, bar.ScreenFolderItem(), 2));
    bar.Execute(CMyBar::kCmdCopy);
    const auto block = platform::gui::GetClipboardData("PicNodeCopy");
    ASSERT_TRUE(block);
    // The partner screen is an input to the block: the partners travel with the copied screen and
    // do not have to be found again when pasting.
    EXPECT_EQ(*block, WriteNodeCopy(original, &pickSave));

    bar.SelectItem(bar.ScreenFolderItem());
    QTreeWidgetItem* first = bar.PasteNode();
    // A paste leaves the new leaf selected, so the folder has to be selected again as the target
    // of the second one.
    bar.SelectItem(bar.ScreenFolderItem());
    QTreeWidgetItem* second = bar.PasteNode();
    ASSERT_TRUE(first && second);
    // The search starts from the copied id 2: 3 is free for the first paste, 4 for the second, and
    // the screen already at 5 is not disturbed.
    EXPECT_EQ(bar.PicOf(first)->m_nId, 3);
    EXPECT_EQ(bar.PicOf(second)->m_nId, 4);
    EXPECT_EQ(bar.SelectedItem(), second);
    EXPECT_EQ(FolderIds(*roots.screen), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Texts(bar.ScreenFolderItem()),
              (std::vector<std::string>{"1: Main", "2: Trend", "3: Trend", "4: Trend", "5: Five"}));
    // Each paste opened its screen, and the document knows its item.
    for (QTreeWidgetItem* item : {first, second}) {
        auto* doc = dynamic_cast<CPicDoc*>(bar.PicOf(item)->m_pView);
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->TreeItem(), item);
    }

    // Four partners per paste, no trend number or link id twice, and every
    // screen's parts find partners of their own.
    ASSERT_EQ(pickSave.m_units.size(), 12u);
    std::set<int> numbers, eventIds, dataIds;
    size_t dataParts = 0;
    for (const auto& unit : pickSave.m_units) {
        // The parts fall into three groups, each with its own kind of key: a trend number, the
        // link id of event data or the link id of trend data. A set drops duplicates, so its size
        // shows whether a key was given out twice.
        if (const CUnit* holder = PartnerNumberHolder(*unit)) {
            numbers.insert(holder->m_rect.w);
            ++dataParts;
        } else if (TemplateKindOf(*unit) == kKindEventData) {
            eventIds.insert(unit->m_nLinkId);
        } else {
            dataIds.insert(unit->m_nLinkId);
        }
    }
    // Two trend maps on each of three screens make six numbers. The count of data parts is checked
    // beside it, because two parts sharing a number would leave the set smaller than the count.
    EXPECT_EQ(numbers, (std::set<int>{3, 5, 7, 9, 11, 13}));
    EXPECT_EQ(dataParts, 6u);
    EXPECT_EQ(eventIds, (std::set<int>{4, 5, 6}));
    // Link ids are counted separately for each kind: 6 occurs both here and among the event ids
    // without the two being mixed up.
    EXPECT_EQ(dataIds, (std::set<int>{6, 7, 8}));
    std::set<const CUnit*> partners;
    for (const CPic* pic : {original.m_pPic.get(), bar.PicOf(first), bar.PicOf(second)})
        for (const auto& part : pic->m_units)
            for (CUnit* partner : FindAllPartners(*part, pickSave))
                EXPECT_TRUE(partners.insert(partner).second);
    EXPECT_EQ(partners.size(), 12u);
}

TEST_F(TreeClipboardTest, ACopyWithoutItsPartnerIsRefusedAndItsCutDeletesNothing)
{
    CMainFrame* frame = StartWithTrends();
    ASSERT_NE(frame, nullptr);
    CMyBar& bar = frame->ProjectBar();
    ProjectRoots& roots = frame->Project().Roots();
    roots.PickSaveScreen()->m_units.pop_front(); // trend map 3 loses its partner
    // A block of another format marks the clipboard: if it is still there afterwards, the refused
    // command wrote nothing.
    platform::gui::SetClipboardData("Other", {7});
    const std::vector<uint8_t> before = ProjectBytes(*frame);

    // Cut has to copy before it deletes. With the copy refused it must stop there, so it is held
    // to the same checks as Copy, including an unchanged project.
    for (int command : {CMyBar::kCmdCopy, CMyBar::kCmdCut}) {
        bar.SelectItem(LeafItem(bar, bar.ScreenFolderItem(), 2));
        const size_t shown = prompts.Messages().size();
        bar.Execute(command);
        ASSERT_EQ(prompts.Messages().size(), shown + 1) << command;
        EXPECT_NE(prompts.Messages().back().text.find("2: Trend cannot be copied"), std::string::npos);
        EXPECT_EQ(platform::gui::GetClipboardData("Other"), (std::vector<uint8_t>{7}));
        EXPECT_FALSE(platform::gui::ClipboardHasFormat("PicNodeCopy"));
        EXPECT_EQ(ProjectBytes(*frame), before);
        EXPECT_NE(LeafItem(bar, bar.ScreenFolderItem(), 2), nullptr);
    }
}

TEST_F(TreeClipboardTest, CutMovesAScreenAndEditCommandsFollowTheTree)
{
    CMainFrame* frame = StartWithTrends();
    ASSERT_NE(frame, nullptr);
    CMyBar& bar = frame->ProjectBar();
    ProjectRoots& roots = frame->Project().Roots();
    AddLeaf(*roots.alarm, 61001, "Alarm1");
    AddLeaf(*roots.print, 62001, "Print1");
    bar.FillProjectTree(frame->Project());
    // The Edit commands act on whatever owns the edit focus, so the tree is made the owner for
    // this test. The value outlives the test and is set back to None at the end.
    EditFocusOwner() = EditFocus::ProjectTree;

    // Copy and Cut on screens and windows only.
    const struct {
        const char* what;
        QTreeWidgetItem* item;
        bool enabled;
    } items[] = {
        {"root", bar.RootItem(), false},
        {"Screen", bar.ScreenFolderItem(), false},
        {"Window", bar.WindowFolderItem(), false},
        {"Alarm", bar.AlarmFolderItem(), false},
        {"Print", bar.PrintFolderItem(), false},
        {"a screen", LeafItem(bar, bar.ScreenFolderItem(), 5), true},
        {"a window", LeafItem(bar, bar.WindowFolderItem(), 4), true},
        {"an alarm window", bar.AlarmFolderItem()->child(0), false},
        {"a print window", bar.PrintFolderItem()->child(0), false},
    };
    for (const auto& c : items) {
        bar.SelectItem(c.item);
        EXPECT_EQ(frame->Router().Query(kEditCopy).enabled, c.enabled) << c.what;
        EXPECT_EQ(frame->Router().Query(kEditCut).enabled, c.enabled) << c.what;
    }

    // Edit/Cut of screen 2 takes it with its partners; Edit/Paste on the
    // Screen item brings both back.
    bar.SelectItem(LeafItem(bar, bar.ScreenFolderItem(), 2));
    EXPECT_TRUE(frame->SendCommand(kEditCut));
    EXPECT_EQ(FolderIds(*roots.screen), (std::vector<int>{1, 5}));
    // All four partners belonged to screen 2, so nothing is left on the partner screen. The four
    // counted after the paste therefore come from the clipboard block.
    EXPECT_TRUE(roots.PickSaveScreen()->m_units.empty());
    bar.SelectItem(bar.ScreenFolderItem());
    EXPECT_TRUE(frame->Router().Query(kEditPaste).enabled);
    EXPECT_TRUE(frame->SendCommand(kEditPaste));
    // The cut freed id 2, so the screen gets its old id back instead of the next one, and stands
    // in its old place between 1 and 5.
    EXPECT_EQ(FolderIds(*roots.screen), (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(roots.PickSaveScreen()->m_units.size(), 4u);
    EXPECT_EQ(Texts(bar.ScreenFolderItem()), (std::vector<std::string>{"1: Main", "2: Trend", "5: Five"}));

    // A window goes under the Window item only.
    bar.SelectItem(LeafItem(bar, bar.WindowFolderItem(), 4));
    EXPECT_TRUE(frame->SendCommand(kEditCopy));
    bar.SelectItem(bar.ScreenFolderItem());
    // The clipboard holds WinNodeCopy here, which the Screen folder does not take.
    EXPECT_EQ(bar.PasteNode(), nullptr);
    bar.SelectItem(bar.WindowFolderItem());
    EXPECT_TRUE(frame->SendCommand(kEditPaste));
    // Window ids are counted apart from screen ids: the copy of window 4 becomes 5 although a
    // screen 5 exists.
    EXPECT_EQ(FolderIds(*roots.window), (std::vector<int>{4, 5}));
    EXPECT_EQ(Texts(bar.WindowFolderItem()), (std::vector<std::string>{"4: Win", "5: Win"}));

    // An alarm window copies under a format of its own; a print window not at all.
    bar.SelectItem(bar.AlarmFolderItem()->child(0));
    // Edit/Copy is disabled for an alarm window, as the table above checks, so the bar's own
    // method is called.
    EXPECT_TRUE(bar.CopyNode());
    EXPECT_TRUE(platform::gui::ClipboardHasFormat("WarnNodeCopy"));
    bar.SelectItem(bar.PrintFolderItem()->child(0));
    EXPECT_FALSE(bar.CopyNode());
    // A refused copy leaves the clipboard alone: the alarm window's block is still there.
    EXPECT_TRUE(platform::gui::ClipboardHasFormat("WarnNodeCopy"));
    EditFocusOwner() = EditFocus::None;
}

TEST_F(TreeClipboardTest, SystemTemplateIdsAndTheLastId)
{
    CMainFrame* frame = StartWithTrends();
    ASSERT_NE(frame, nullptr);
    CMyBar& bar = frame->ProjectBar();
    ProjectRoots& roots = frame->Project().Roots();
    AddLeaf(*roots.screen, 60000, "Last");
    AddLeaf(*roots.sysScreen, 60001, "Sys1");
    AddLeaf(*roots.sysScreen, 65535, "SysLast");
    AddLeaf(*roots.sysWindow, 60001, "SysWin");
    bar.FillProjectTree(frame->Project());
    // Copies leaf `id` of `folder` and pastes it into the same folder. The result is the new item,
    // or null when the paste was refused.
    const auto copyAndPaste = [&](QTreeWidgetItem* folder, int id) {
        bar.SelectItem(LeafItem(bar, folder, id));
        EXPECT_TRUE(bar.CopyNode());
        bar.SelectItem(folder);
        return bar.PasteNode();
    };

    // 60000 is taken among the user's screens: the copy goes past the
    // templates' 60001 into the system-template screens.
    QTreeWidgetItem* item = copyAndPaste(bar.ScreenFolderItem(), 60000);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(bar.PicOf(item)->m_nId, 60002);
    // Within the system-template list the pasted screen goes to the end, behind 65535, and is not
    // sorted in by its id. It is therefore also the last row under the Screen item.
    EXPECT_EQ(FolderIds(*roots.sysScreen), (std::vector<int>{60001, 65535, 60002}));
    EXPECT_EQ(bar.ScreenFolderItem()->indexOfChild(item), bar.ScreenFolderItem()->childCount() - 1);
    // A window of 60001 goes into the system-template windows, past theirs.
    item = copyAndPaste(bar.WindowFolderItem(), 60001);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(bar.PicOf(item)->m_nId, 60002);
    EXPECT_EQ(FolderIds(*roots.sysWindow), (std::vector<int>{60001, 60002}));

    // No id after 65535: refused, nothing added.
    const std::vector<uint8_t> before = ProjectBytes(*frame);
    const int items = bar.ScreenFolderItem()->childCount();
    // The search goes upwards from the copied id and does not wrap round: 60003 is free among the
    // system-template screens, but it is not used for a copy of 65535.
    EXPECT_EQ(copyAndPaste(bar.ScreenFolderItem(), 65535), nullptr);
    EXPECT_NE(prompts.Messages().back().text.find("no free id"), std::string::npos);
    EXPECT_EQ(ProjectBytes(*frame), before);
    EXPECT_EQ(bar.ScreenFolderItem()->childCount(), items);
}

TEST_F(TreeClipboardTest, ABadBlockOnTheClipboardPastesNothing)
{
    CMainFrame* frame = StartWithTrends();
    ASSERT_NE(frame, nullptr);
    CMyBar& bar = frame->ProjectBar();
    ProjectRoots& roots = frame->Project().Roots();
    const std::vector<uint8_t> block = WriteNodeCopy(*roots.screen->m_children[1], roots.PickSaveScreen());
    // The block ends with its last partner, so leaving off that many bytes cuts exactly between
    // two parts. What remains is whole parts with one partner missing, which is harder to notice
    // than a cut in the middle of a part.
    const size_t lastPartner = block.size() - UnitToBytes(*roots.PickSaveScreen()->m_units.back()).size();
    std::vector<uint8_t> trailing = block;
    // Bytes after the end count as damage too, even though everything before them can be read.
    trailing.insert(trailing.end(), {1, 2});
    // In order: an empty block, one that breaks off early, one without its last partner and one
    // that is too long.
    const std::vector<std::vector<uint8_t>> blocks = {
        {},
        {block.begin(), block.begin() + 40},
        {block.begin(), block.begin() + static_cast<std::ptrdiff_t>(lastPartner)},
        trailing,
    };
    const std::vector<uint8_t> before = ProjectBytes(*frame);
    for (const auto& bytes : blocks) {
        platform::gui::SetClipboardData("PicNodeCopy", bytes);
        const size_t shown = prompts.Messages().size();
        bar.SelectItem(bar.ScreenFolderItem());
        EXPECT_EQ(bar.PasteNode(), nullptr) << bytes.size();
        // One message for each block, and the project unchanged: the block must be checked in full
        // before anything is added, or the one with a missing partner would leave half a paste
        // behind.
        ASSERT_EQ(prompts.Messages().size(), shown + 1);
        EXPECT_EQ(prompts.Messages().back().text.rfind("Nothing is pasted", 0), 0u);
        EXPECT_EQ(ProjectBytes(*frame), before);
    }
    EXPECT_EQ(Texts(bar.ScreenFolderItem()), (std::vector<std::string>{"1: Main", "2: Trend", "5: Five"}));
    // Nothing on the clipboard: nothing happens, silently.
    platform::gui::SetClipboardData("Other", {1});
    const size_t shown = prompts.Messages().size();
    EXPECT_EQ(bar.PasteNode(), nullptr);
    EXPECT_EQ(prompts.Messages().size(), shown);
}
