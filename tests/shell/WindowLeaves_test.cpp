// The window leaves of the project tree: the window dialog's checks, and
// the insert and properties of windows through the bar.
#include <filesystem>

#include "ProjectBarFixture.h"
#include "editor/parts/UnitGroup.h"
#include "editor/shell/DlgWarn.h"
#include "editor/shell/DlgWin.h"
#include "editor/shell/PagePrintWindow.h"
#include "editor/shell/WindowTriggers.h"
#include "editor/statements/UnitActWindow.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/resources/ResourceModule.h"

namespace {

namespace gt = platform::gui::testing;

// Checks the rules for window ids and sizes, first on the dialog and search functions with
// hand-made folders, then through the project bar on a loaded project. In the bar tests a
// ModalScript is queued, a tree item is selected and a command is executed; the script fills in
// the dialog, and the result is read from the tree, from the project's folders and from its saved
// bytes. Window ids up to 60000 belong to the user folder, those from 60001 to 61000 to the system
// folder, and alarm and print windows start at 61001 and 62001.
class WindowLeafTest : public ProjectBarTest {
protected:
    void SetUp() override
    {
        // The templates must be in place before a frame starts. Starting it is left to the tests,
        // since they open different projects or none.
        ProjectBarTest::SetUp();
        std::filesystem::copy(std::string(VELT_BIN_DIR) + "/en/Template", dir / "en/Template",
                              std::filesystem::copy_options::recursive);
    }

    // Inserts a window through the bar, typing `id` and `name` (Cancel when
    // `id` is empty); what the dialog proposed is kept.
    QTreeWidgetItem* Insert(CMyBar& bar, const std::string& id, const std::string& name = "W")
    {
        gt::ModalScript script;
        script.ThenDialog([&](platform::gui::Dialog& d) {
            // The proposals are read before anything is typed over them, also in a run that is
            // then cancelled.
            proposedId = d.GetItemText(CDlgWin::kIdEdit);
            proposedName = d.GetItemText(CDlgWin::kNameEdit);
            proposedSize = {d.GetItemText(CDlgWin::kWidthEdit), d.GetItemText(CDlgWin::kHeightEdit)};
            if (id.empty()) {
                d.PressCancel();
                // Cancel has ended the dialog, so nothing may be typed or pressed after it.
                return;
            }
            gt::SetText(d, CDlgWin::kIdEdit, id);
            gt::SetText(d, CDlgWin::kNameEdit, name);
            d.PressOK();
        });
        bar.SelectItem(bar.WindowFolderItem());
        bar.Execute(CMyBar::kCmdInsert);
        EXPECT_TRUE(script.Errors().empty());
        // This is the new window after OK. After Cancel the selection has not moved and is still
        // the window folder.
        return bar.SelectedItem();
    }

    // Filled by Insert and overwritten by its next call, so they describe the latest dialog only.
    std::string proposedId, proposedName;
    std::pair<std::string, std::string> proposedSize;
};

} // namespace

TEST_F(WindowLeafTest, TheDialogAcceptsOrRefusesAndStaysOpen)
{
    ASSERT_NE(Start(), nullptr);
    // The bounds only point at these two folders, so they have to outlive each dialog made below.
    CTreeNode user, system;
    AddLeaf(user, 5, "Five");
    AddLeaf(user, 60000, "Last");
    AddLeaf(system, 60001, "Sys");
    const CDlgWin::Bounds bounds{320, 240, &user, &system};
    struct Case {
        bool existing;
        const char* id;
        const char* width;
        const char* height;
        int refusal; // 0: accepted
    };
    // The limits are inclusive: 320 x 240 fits while 321 or 241 does not, and 61000 is the last id
    // allowed while 61001 is too big. 99999999999 does not fit a 32-bit int, yet it is reported as
    // too big and not as invalid. An existing window skips the id check, which is why 61001 passes
    // there.
    const Case cases[] = {
        {false, "4", "100", "80", 0},
        {false, "5", "100", "80", CDlgWin::kStrIdUsed},
        {false, "60000", "100", "80", CDlgWin::kStrIdUsed},
        {false, "60001", "100", "80", CDlgWin::kStrIdUsed},
        {false, "60002", "100", "80", 0},
        {false, "61000", "100", "80", 0},
        {false, "61001", "100", "80", CDlgWin::kStrIdTooBig},
        {false, "0", "100", "80", CDlgWin::kStrInvalidId},
        {false, "99999999999", "100", "80", CDlgWin::kStrIdTooBig},
        {false, "4", "320", "240", 0},
        {false, "4", "321", "80", CDlgWin::kStrTooLarge},
        {false, "4", "100", "241", CDlgWin::kStrTooLarge},
        {false, "61001", "321", "80", CDlgWin::kStrIdTooBig}, // the id is checked first
        {true, "5", "100", "80", 0},                          // an existing window keeps its id
        {true, "61001", "320", "240", 0},
        {true, "5", "321", "80", CDlgWin::kStrTooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.existing ? "existing " : "new ") + c.id + " " + c.width + "x" + c.height);
        CDlgWin dialog(platform::res::DialogOrEmpty(CDlgWin::kDialogId), bounds, c.existing, nullptr);
        // An existing window brings its id along, since its edit is disabled and nothing can be
        // typed there.
        dialog.m_nId = c.existing ? std::stoi(c.id) : CPic::kUnassignedId;
        const size_t shown = prompts.Messages().size();
        gt::ModalScript script;
        script.ThenDialog([&](platform::gui::Dialog& d) {
            EXPECT_EQ(d.GetControl(CDlgWin::kIdEdit)->IsEnabled(), !c.existing);
            if (!c.existing)
                gt::SetText(d, CDlgWin::kIdEdit, c.id);
            gt::SetText(d, CDlgWin::kWidthEdit, c.width);
            gt::SetText(d, CDlgWin::kHeightEdit, c.height);
            d.PressOK();
            // A refused OK leaves the dialog open, and without this Cancel DoModal would not
            // return. After an accepted OK it changes nothing: the result stays Ok.
            d.PressCancel(); // ends a run that OK kept open
        });
        const int result = dialog.DoModal();
        EXPECT_EQ(result == platform::gui::result::Ok, c.refusal == 0);
        if (c.refusal == 0) {
            EXPECT_EQ(prompts.Messages().size(), shown);
            EXPECT_EQ(dialog.m_nWidth, std::stoi(c.width));
            continue;
        }
        // One message per refusal, even when both id and size are wrong, because the check stops
        // at the first problem.
        ASSERT_EQ(prompts.Messages().size(), shown + 1);
        const auto& box = prompts.Messages().back();
        EXPECT_EQ(box.text, platform::res::ResString(c.refusal));
        // The caption tells the two kinds of check apart: "Window" for the size, "New Screen" for
        // the id.
        EXPECT_EQ(box.caption, c.refusal == CDlgWin::kStrTooLarge ? "Window" : "New Screen");
        // The mask keeps only the icon bits of the style, so the choice of buttons does not matter
        // here.
        EXPECT_EQ(box.style & 0xF0, platform::gui::prompt_style::IconStop);
    }
}

TEST_F(WindowLeafTest, TheProposedIdPassesTheUsedOnesOfItsRange)
{
    CTreeNode user, system;
    for (int id : {1, 2, 3, 59999, 60000})
        AddLeaf(user, id, "U");
    for (int id : {60001, 60002})
        AddLeaf(system, id, "S");
    const CDlgWin::Bounds bounds{320, 240, &user, &system};
    struct Case {
        int from, proposed;
    };
    // The search goes up from the given id, or from 1 when that is 0 or unassigned, and only looks
    // at the folder of the range it started in. From 2 it passes 2 and 3 and gives 4. From 59999
    // it passes 59999 and 60000 and ends at 60001, although the system folder has that id;
    // starting at 60001 it passes 60001 and 60002 and gives 60003.
    const Case cases[] = {
        {CPic::kUnassignedId, 4}, {0, 4}, {2, 4}, {7, 7}, {59999, 60001}, {60001, 60003}, {60005, 60005},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDlgWin::ProposeId(c.from, bounds), c.proposed) << c.from;
}

TEST_F(WindowLeafTest, InsertedWindowsStandByIdAndSystemTemplatesGoToTheirFolder)
{
    CMainFrame* frame = Start({WriteSample()});
    ASSERT_NE(frame, nullptr);
    CMyBar& bar = frame->ProjectBar();
    ProjectRoots& roots = frame->Project().Roots();
    // The windows are inserted out of order, 7, 60005, 3 and 1, so a folder that merely appended
    // them would fail the checks below.
    Insert(bar, "7", "Seven");
    // A new window is offered the first free id, named after it, at the
    // default window's size.
    EXPECT_EQ(proposedId, "1");
    EXPECT_EQ(proposedName, "Window1");
    EXPECT_EQ(proposedSize, (std::pair<std::string, std::string>{"100", "80"}));
    // Inserted from the same window folder as the others; the id alone sends it to the system
    // windows.
    Insert(bar, "60005", "Sys");
    Insert(bar, "3", "Three");
    QTreeWidgetItem* item = Insert(bar, "1", "One");
    EXPECT_EQ(FolderIds(*roots.window), (std::vector<int>{1, 3, 7}));
    EXPECT_EQ(FolderIds(*roots.sysWindow), (std::vector<int>{60005}));
    // The tree shows both folders under one item, the user windows first, while the project keeps
    // them apart.
    EXPECT_EQ(Texts(bar.WindowFolderItem()), (std::vector<std::string>{"1: One", "3: Three", "7: Seven", "60005: Sys"}));
    // Id 1 came last but stands first, and the tree item and the project node must match in that
    // position.
    ASSERT_EQ(bar.NodeOf(item), roots.window->m_children[0].get());
    EXPECT_NE(bar.PicOf(item)->m_pView, nullptr);
    EXPECT_EQ(bar.GetNodeKind(item), CMyBar::KindWindow);
    // Cancelled on purpose, only to see the proposal: with 1, 3 and 7 in use, 2 is the first free
    // id.
    Insert(bar, "");
    EXPECT_EQ(proposedId, "2");
}

TEST_F(WindowLeafTest, CancelLeavesProjectAndTreeAsTheyWere)
{
    CMainFrame* frame = Start({WriteSample()});
    ASSERT_NE(frame, nullptr);
    CMyBar& bar = frame->ProjectBar();
    const std::vector<uint8_t> before = WriteProjectBytes(frame->Project().Data(), ProjectFileEnv{dir.path(), "en"});
    // On Cancel the selection stays on the folder that was selected for the insert.
    EXPECT_EQ(Insert(bar, ""), bar.WindowFolderItem());
    // A refused id and then Cancel adds nothing either.
    gt::ModalScript script;
    // 61001 is above the limit, so OK is refused and the dialog stays open until Cancel.
    script.ThenDialog([](platform::gui::Dialog& d) {
        gt::SetText(d, CDlgWin::kIdEdit, "61001");
        d.PressOK();
        d.PressCancel();
    });
    bar.SelectItem(bar.WindowFolderItem());
    // This uses the separate insert-window command, where Insert uses the general one; both open
    // the same dialog.
    bar.Execute(CMyBar::kCmdInsertWindow);
    EXPECT_EQ(WriteProjectBytes(frame->Project().Data(), ProjectFileEnv{dir.path(), "en"}), before);
    EXPECT_EQ(bar.WindowFolderItem()->childCount(), 0);
}

TEST_F(WindowLeafTest, ThePropertiesEditTheWindowButNotItsId)
{
    CMainFrame* frame = Start({WriteSample()});
    ASSERT_NE(frame, nullptr);
    CMyBar& bar = frame->ProjectBar();
    QTreeWidgetItem* item = Insert(bar, "4", "Four");
    // The pointer is kept across the edit, so the properties must change this screen in place.
    CPic* pic = bar.PicOf(item);
    ASSERT_NE(pic, nullptr);
    bar.SelectItem(item);
    gt::ModalScript script;
    script.ThenDialog([](platform::gui::Dialog& d) {
        EXPECT_EQ(d.GetItemText(CDlgWin::kIdEdit), "4");
        EXPECT_EQ(d.GetItemText(CDlgWin::kNameEdit), "Four");
        EXPECT_FALSE(d.GetControl(CDlgWin::kIdEdit)->IsEnabled());
        gt::SetText(d, CDlgWin::kNameEdit, "Renamed");
        gt::SetText(d, CDlgWin::kMessageEdit, "Hello");
        gt::SetText(d, CDlgWin::kWidthEdit, "200");
        // Entry 0 of the frame combo means no frame and is stored as kFrameNone.
        gt::Select(d, CDlgWin::kFrameCombo, 0);
        d.PressOK();
    });
    bar.Execute(CMyBar::kCmdProperty);
    EXPECT_TRUE(script.Errors().empty());
    EXPECT_EQ(item->text(0).toStdString(), "4: Renamed");
    // The message is stored on the tree node and the size and frame on the screen, so both objects
    // are checked.
    EXPECT_EQ(bar.NodeOf(item)->m_message, std::optional<std::string>("Hello"));
    EXPECT_EQ(pic->m_nWidth, 200);
    EXPECT_EQ(pic->m_byFrame, CPic::kFrameNone);
    EXPECT_EQ(pic->m_nId, 4);
}

TEST_F(WindowLeafTest, TheRunOfAlarmAndPrintWindowsEndsAtTheFirstGap)
{
    struct Case {
        std::vector<int> ids;
        int first;
        int last; // 0: none
    };
    // The run starts at the fixed first id and goes on while the next id is present: 61001, 61002,
    // 61005, 61006 ends at 61002. Without the first id there is no run, so 61002 and 61003 alone
    // give none.
    const Case cases[] = {
        {{}, 61001, 0},
        {{61001}, 61001, 61001},
        {{61001, 61002, 61003}, 61001, 61003},
        {{61001, 61002, 61005, 61006}, 61001, 61002},
        {{61002, 61003}, 61001, 0},
        {{62001, 62002}, 62001, 62002},
        {{62003}, 62001, 0},
    };
    for (const Case& c : cases) {
        CTreeNode folder;
        for (int id : c.ids)
            AddLeaf(folder, id, "A");
        const CTreeNode* last = FindLastWindowOfRun(folder, c.first);
        // A null result is turned into 0 to match the table; no window in it has that id.
        EXPECT_EQ(last ? last->m_pPic->m_nId : 0, c.last) << c.ids.size();
    }
}

TEST_F(WindowLeafTest, DeletingAnAlarmOrPrintWindowTakesItsTrigger)
{
    CMainFrame* frame = Start({WriteFolders()});
    ASSERT_NE(frame, nullptr);
    CMyBar& bar = frame->ProjectBar();
    ProjectRoots& roots = frame->Project().Roots();
    // A trigger per window, and one for a window that does not exist.
    const auto trigger = [](int windowId) {
        auto part = std::make_unique<CUnitGroup>();
        auto call = std::make_unique<CUnitActCall>();
        call->m_nValue = windowId;
        part->AppendMember(std::move(call));
        return part;
    };
    CPic& alarms = *roots.alarmScreen->m_pPic;
    CPic& prints = *roots.printScreen->m_pPic;
    // The trigger for 61009 goes in first, so taking the first part instead of matching the window
    // id would remove the wrong one.
    alarms.m_units.push_back(trigger(61009));
    alarms.m_units.push_back(trigger(61001));
    prints.m_units.push_back(trigger(62001));
    ASSERT_NE(bar.FindAlarmTrigger(*roots.alarm->m_children[0]), nullptr);
    EXPECT_EQ(bar.FindLastAlarmWindow(), roots.alarm->m_children[0].get());
    EXPECT_EQ(bar.FindLastPrintWnd(), roots.print->m_children[0].get());
    bar.SelectItem(bar.AlarmFolderItem()->child(0));
    bar.Execute(CMyBar::kCmdDelete);
    // By now the alarm window is gone; the print window is deleted in the same way, and its
    // trigger is looked for on the print screen.
    bar.SelectItem(bar.PrintFolderItem()->child(0));
    bar.Execute(CMyBar::kCmdDelete);
    EXPECT_TRUE(roots.alarm->m_children.empty());
    EXPECT_TRUE(roots.print->m_children.empty());
    ASSERT_EQ(alarms.m_units.size(), 1u);
    std::vector<uint16_t> left;
    alarms.m_units.front()->m_memberList.front()->CollectCalledWindows(left);
    // The trigger that calls 61009 stays, because no deleted window had that id.
    EXPECT_EQ(left, (std::vector<uint16_t>{61009}));
    EXPECT_TRUE(prints.m_units.empty());
    // With the folder empty again there is no last window, and the search returns null.
    EXPECT_EQ(bar.FindLastAlarmWindow(), nullptr);
}

TEST_F(WindowLeafTest, ThePropertiesOfAlarmAndPrintWindowsRenameThem)
{
    // These windows have no trigger on the alarm and print screens, so the properties must also
    // work when there is none to show or write.
    CMainFrame* frame = Start({WriteFolders()});
    ASSERT_NE(frame, nullptr);
    CMyBar& bar = frame->ProjectBar();
    QTreeWidgetItem* alarm = bar.AlarmFolderItem()->child(0);
    QTreeWidgetItem* print = bar.PrintFolderItem()->child(0);
    bar.SelectItem(alarm);
    {
        // The scope ends this script before the sheet's own script is set up.
        gt::ModalScript script;
        script.ThenDialog([](platform::gui::Dialog& d) {
            EXPECT_EQ(d.GetItemText(CDlgWarn::kNameEdit), "Alarm1");
            gt::SetText(d, CDlgWarn::kNameEdit, "Overheat");
            gt::SetText(d, CDlgWarn::kWidthEdit, "150");
            d.PressOK();
        });
        bar.Execute(CMyBar::kCmdProperty);
        EXPECT_TRUE(script.Errors().empty());
    }
    EXPECT_EQ(alarm->text(0).toStdString(), "61001: Overheat");
    EXPECT_EQ(bar.PicOf(alarm)->m_nWidth, 150);
    bar.SelectItem(print);
    {
        gt::ModalScript script;
        script.ThenSheet([](platform::gui::PropertySheet& sheet) {
            EXPECT_FALSE(sheet.IsApplyButtonShown());
            gt::SetText(*sheet.GetPage(0), CPagePrintWindow::kNameEdit, "Report");
            sheet.PressOK();
        });
        bar.Execute(CMyBar::kCmdProperty);
        EXPECT_TRUE(script.Errors().empty());
    }
    EXPECT_EQ(print->text(0).toStdString(), "62001: Report");
    // Cancel changes nothing.
    const std::vector<uint8_t> before = WriteProjectBytes(frame->Project().Data(), ProjectFileEnv{dir.path(), "en"});
    for (QTreeWidgetItem* item : {alarm, print}) {
        bar.SelectItem(item);
        gt::ModalScript script;
        // One loop serves both kinds of window, so the step takes the common base and finds out
        // which one opened. The reference cast in the other branch throws if it is neither a sheet
        // nor a dialog.
        script.Then([](platform::gui::ModalWindow& w) {
            if (auto* sheet = dynamic_cast<platform::gui::PropertySheet*>(&w))
                gt::SetText(*sheet->GetPage(0), CPagePrintWindow::kNameEdit, "Gone");
            else
                gt::SetText(dynamic_cast<platform::gui::Dialog&>(w), CDlgWarn::kNameEdit, "Gone");
            w.PressCancel();
        });
        bar.Execute(CMyBar::kCmdProperty);
    }
    EXPECT_EQ(WriteProjectBytes(frame->Project().Data(), ProjectFileEnv{dir.path(), "en"}), before);
    // The bytes do not cover the tree, so its label is checked separately.
    EXPECT_EQ(print->text(0).toStdString(), "62001: Report");
}
