// Alarm and print windows inserted through the project bar: their ids and
// registers continuing the run, their triggers on the alarm and print
// screens, and the properties that edit the trigger.
#include <filesystem>

#include "ProjectBarFixture.h"
#include "editor/parts/UnitGroup.h"
#include "editor/shell/DlgWarn.h"
#include "editor/shell/PagePrintWindow.h"
#include "editor/shell/WindowTriggers.h"
#include "editor/statements/UnitAct.h"
#include "editor/statements/UnitActWindow.h"
#include "editor/variables/UnitVar.h"
#include "platform/gui/Controls.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"

namespace {

namespace gt = platform::gui::testing;
using DialogStep = std::function<void(platform::gui::Dialog&)>;

// Inserts, edits and deletes alarm and print windows through the project bar and checks the
// trigger that goes with each one. A window sits in its folder of the tree, while its trigger is a
// part on the separate alarm or print screen, tied to it by the window id that it calls. SetUp
// starts a frame on the sample project; a test then queues a ModalScript, selects a folder or
// window and executes a command, which runs the script's steps while the dialog is open. The
// helpers go from a tree item to its trigger and on to the register address.
class TriggeredWindowTest : public ProjectBarTest {
protected:
    void SetUp() override
    {
        // The templates are copied before the frame starts, because an insert builds the window
        // and its trigger from template files on disk.
        ProjectBarTest::SetUp();
        std::filesystem::copy(std::string(VELT_BIN_DIR) + "/en/Template", dir / "en/Template",
                              std::filesystem::copy_options::recursive);
        frame = Start({WriteSample()});
        // A fatal failure in SetUp keeps the test body from running, so the tests use `frame`,
        // `bar` and `roots` without checking them.
        ASSERT_NE(frame, nullptr);
        bar = &frame->ProjectBar();
        roots = &frame->Project().Roots();
    }

    // Inserts an alarm window; `step` drives the dialog (OK when it
    // does not end it).
    QTreeWidgetItem* InsertAlarm(const DialogStep& step = {})
    {
        // The script must exist before Execute, which does not return until the modal dialog has
        // ended.
        gt::ModalScript script;
        script.ThenDialog([&](platform::gui::Dialog& d) {
            if (step)
                step(d);
            d.PressOK();
        });
        bar->SelectItem(bar->AlarmFolderItem());
        bar->Execute(CMyBar::kCmdInsert);
        EXPECT_TRUE(script.Errors().empty());
        // A successful insert selects the new window, so the selection is the result.
        return bar->SelectedItem();
    }

    CUnit& TriggerOf(QTreeWidgetItem* item) const
    {
        CUnit* trigger = bar->FindAlarmTrigger(*bar->NodeOf(item));
        EXPECT_NE(trigger, nullptr);
        return *trigger;
    }

    TriggerRegister RegisterOf(QTreeWidgetItem* item) const
    {
        // The register is read from the trigger's address variable, not from the window, which
        // holds none of it.
        return ReadRegister(TriggerAddress(TriggerOf(item))->m_addr);
    }

    std::vector<uint8_t> ProjectBytes() const
    {
        // The bytes cover whatever a save would write, so comparing them before and after a
        // command shows any change to the stored project.
        return WriteProjectBytes(frame->Project().Data(), ProjectFileEnv{dir.path(), "en"});
    }

    CMainFrame* frame = nullptr;
    CMyBar* bar = nullptr;
    ProjectRoots* roots = nullptr;
};

// The window a trigger opens.
int TargetOf(CUnit& trigger)
{
    // The call sits in the trigger's first member. 0 means that it calls no window, which cannot
    // be confused with alarm ids from 61001 or print ids from 62001.
    std::vector<uint16_t> ids;
    trigger.m_memberList.front()->CollectCalledWindows(ids);
    return ids.empty() ? 0 : ids.back();
}

// The id the window's Close key closes.
int CloseIdOf(const CPic& window)
{
    // Expects the Close key to be the last part and its last member to be the statement holding
    // the id. The cast is unchecked, so the window must have this layout.
    return static_cast<CUnitAct&>(*window.m_units.back()->m_memberList.back()).m_nValue;
}

} // namespace

TEST_F(TriggeredWindowTest, AlarmWindowsContinueTheRunWithTheNextRegister)
{
    // The first alarm window gets PSB 0. PSB has a single field, so the second one is kNoField.
    const TriggerRegister first{false, kObjectPSB, 0, TriggerRegister::kNoField, 0};
    QTreeWidgetItem* a = InsertAlarm([](platform::gui::Dialog& d) {
        EXPECT_EQ(d.GetItemText(CDlgWarn::kNameEdit), "Alarm Window");
        EXPECT_EQ(d.GetItemText(CDlgWarn::kWidthEdit), "160");
        EXPECT_EQ(d.GetCombo(CDlgWarn::kObjectCombo)->GetText(), "PSB");
        EXPECT_EQ(d.GetItemText(CDlgWarn::kFieldEdit), "0");
        gt::SetText(d, CDlgWarn::kNameEdit, "Overheat");
    });
    ASSERT_EQ(bar->GetNodeKind(a), CMyBar::KindAlarmWindow);
    EXPECT_EQ(a->text(0).toStdString(), "61001: Overheat");
    EXPECT_EQ(RegisterOf(a), first);
    CPic& window = *bar->PicOf(a);
    EXPECT_EQ(window.m_nId, 61001);
    EXPECT_EQ(CloseIdOf(window), 61001);
    EXPECT_NE(window.m_pView, nullptr);
    CUnit& trigger = TriggerOf(a);
    // Window, Close key and trigger each carry the id, and all three have to agree on 61001.
    EXPECT_EQ(TargetOf(trigger), 61001);
    // The window stands centred on the 320 x 240 panel.
    EXPECT_EQ(trigger.m_rect.x, (320 - 160) / 2);
    EXPECT_EQ(trigger.m_rect.y, (240 - 80) / 2);
    // The group's member has to move along with the group; centring the outer rectangle alone
    // would leave it behind.
    EXPECT_EQ(trigger.m_memberList.front()->m_rect.x, (320 - 160) / 2);

    // The dialog proposes the register after the one used by the last window of the run: 0 is
    // taken, so 1 is next.
    QTreeWidgetItem* b = InsertAlarm([](platform::gui::Dialog& d) {
        EXPECT_EQ(d.GetItemText(CDlgWarn::kFieldEdit), "1");
    });
    EXPECT_EQ(bar->PicOf(b)->m_nId, 61002);
    EXPECT_EQ(RegisterOf(b).field1, 1);
    QTreeWidgetItem* c = InsertAlarm();
    EXPECT_EQ(RegisterOf(c).field1, 2);
    ASSERT_EQ(roots->alarmScreen->m_pPic->m_units.size(), 3u);

    // After a gap the run ends at the gap: the new window follows 61001.
    bar->SelectItem(b);
    // Deleting 61002 leaves 61001 and 61003. The run from 61001 now stops at 61001, whose register
    // is 0, so the next insert gets id 61002 and register 1 again, while 61003 keeps register 2.
    bar->Execute(CMyBar::kCmdDelete);
    ASSERT_EQ(FolderIds(*roots->alarm), (std::vector<int>{61001, 61003}));
    QTreeWidgetItem* d = InsertAlarm();
    EXPECT_EQ(bar->PicOf(d)->m_nId, 61002);
    EXPECT_EQ(RegisterOf(d).field1, 1);
    // The new window is placed by id between its neighbours instead of at the end.
    EXPECT_EQ(FolderIds(*roots->alarm), (std::vector<int>{61001, 61002, 61003}));
    EXPECT_EQ(Texts(bar->AlarmFolderItem()),
              (std::vector<std::string>{"61001: Overheat", "61002: Alarm Window", "61003: Alarm Window"}));
}

TEST_F(TriggeredWindowTest, TheDialogsRegisterAndPopPeriodLandInTheTriggerBothWays)
{
    // PSW bits have a word and a hexadecimal bit field.
    QTreeWidgetItem* item = InsertAlarm([](platform::gui::Dialog& d) {
        // The object is chosen first because it decides which fields the address has; the bit
        // combo belongs to PSW.
        gt::SelectText(d, CDlgWarn::kObjectCombo, "PSW");
        gt::SetText(d, CDlgWarn::kFieldEdit, "5");
        gt::SetText(d, CDlgWarn::kFieldCombo, ".A");
        gt::Select(d, CDlgWarn::kPopCombo, 3);
    });
    CUnit& trigger = TriggerOf(item);
    // The reference is used again after the properties were edited, so the edit has to change this
    // variable in place and not replace it.
    const CUnitVar& address = *TriggerAddress(trigger);
    EXPECT_EQ(RegisterOf(item), (TriggerRegister{false, kObjectPSW, 5, 0xA, 0}));
    // Word 5 and bit .A are stored as two segments, 5 and 0xA, with one field link for each.
    EXPECT_EQ(address.m_addr.SegValue, (std::vector<uint32_t>{5, 0xA}));
    EXPECT_EQ(address.m_fieldLinks.size(), 2u);
    // The pop period is stored in seconds: entry 3, "After 30 sec", becomes 30, and entry 7 below
    // becomes 1800.
    EXPECT_EQ(TriggerPopPart(trigger)->m_nValue, 30);

    // The properties show what the trigger holds and write it back.
    bar->SelectItem(item);
    gt::ModalScript script;
    // The step first reads what the trigger gave the dialog and only then overwrites it, so both
    // directions are checked in one run.
    script.ThenDialog([](platform::gui::Dialog& d) {
        EXPECT_EQ(d.GetCombo(CDlgWarn::kObjectCombo)->GetText(), "PSW");
        EXPECT_EQ(d.GetItemText(CDlgWarn::kFieldEdit), "5");
        EXPECT_EQ(d.GetItemText(CDlgWarn::kFieldCombo), ".A");
        EXPECT_EQ(d.GetCombo(CDlgWarn::kPopCombo)->GetText(), "After 30 sec");
        gt::SelectText(d, CDlgWarn::kObjectCombo, "PSB");
        gt::SetText(d, CDlgWarn::kFieldEdit, "700");
        gt::Select(d, CDlgWarn::kPopCombo, 7);
        gt::SetText(d, CDlgWarn::kNameEdit, "Pressure");
        d.PressOK();
    });
    bar->Execute(CMyBar::kCmdProperty);
    EXPECT_TRUE(script.Errors().empty());
    EXPECT_EQ(item->text(0).toStdString(), "61001: Pressure");
    EXPECT_EQ(RegisterOf(item), (TriggerRegister{false, kObjectPSB, 700, TriggerRegister::kNoField, 0}));
    // Going from PSW to PSB drops the bit field, and its link has to go with it: two links become
    // one.
    EXPECT_EQ(address.m_fieldLinks.size(), 1u);
    EXPECT_EQ(TriggerPopPart(trigger)->m_nValue, 1800);
    EXPECT_EQ(TargetOf(trigger), 61001);
}

TEST_F(TriggeredWindowTest, APrintWindowIsInsertedWithItsTriggerThroughTheSheetWithoutApply)
{
    gt::ModalScript script;
    // Print windows use a property sheet where alarm windows use a plain dialog, hence ThenSheet
    // and the controls on page 0.
    script.ThenSheet([](platform::gui::PropertySheet& sheet) {
        EXPECT_EQ(sheet.Caption(), "Print");
        EXPECT_FALSE(sheet.IsApplyButtonShown());
        platform::gui::Dialog& page = *sheet.GetPage(0);
        EXPECT_EQ(page.GetItemText(CPagePrintWindow::kNameEdit), "Print Window");
        EXPECT_EQ(page.GetItemText(CPagePrintWindow::kWidthEdit), "200");
        gt::SetText(page, CPagePrintWindow::kNameEdit, "Report");
        sheet.PressOK();
    });
    bar->SelectItem(bar->PrintFolderItem());
    bar->Execute(CMyBar::kCmdInsert);
    EXPECT_TRUE(script.Errors().empty());
    QTreeWidgetItem* item = bar->SelectedItem();
    ASSERT_EQ(bar->GetNodeKind(item), CMyBar::KindPrintWindow);
    EXPECT_EQ(item->text(0).toStdString(), "62001: Report");
    EXPECT_EQ(FolderIds(*roots->print), (std::vector<int>{62001}));
    // The print trigger belongs on the print screen, so the alarm screen stays empty.
    EXPECT_TRUE(roots->alarmScreen->m_pPic->m_units.empty());
    CUnit* trigger = bar->FindPrintTrigger(*bar->NodeOf(item));
    ASSERT_NE(trigger, nullptr);
    // Centred on the panel: (320 - 200) / 2 and (240 - 120) / 2 both give 60.
    EXPECT_EQ(trigger->m_rect.x, (320 - 200) / 2);
    EXPECT_EQ(trigger->m_rect.y, (240 - 120) / 2);
    EXPECT_EQ(CloseIdOf(*bar->PicOf(item)), 62001);
    // Print windows number their registers on their own and also start at PSB 0.
    EXPECT_EQ(ReadRegister(TriggerAddress(*trigger)->m_addr),
              (TriggerRegister{false, kObjectPSB, 0, TriggerRegister::kNoField, 0}));
}

TEST_F(TriggeredWindowTest, CancelLeavesProjectAndTreeAsTheyWere)
{
    // Taken after the start and before the first command, so a trigger or id left behind by a
    // cancelled insert would show up as a difference.
    const std::vector<uint8_t> before = ProjectBytes();
    {
        gt::ModalScript script;
        script.ThenDialog([](platform::gui::Dialog& d) { d.PressCancel(); });
        bar->SelectItem(bar->AlarmFolderItem());
        bar->Execute(CMyBar::kCmdInsert);
        EXPECT_TRUE(script.Errors().empty());
    }
    {
        gt::ModalScript script;
        script.ThenSheet([](platform::gui::PropertySheet& sheet) { sheet.PressCancel(); });
        bar->SelectItem(bar->PrintFolderItem());
        bar->Execute(CMyBar::kCmdInsert);
        EXPECT_TRUE(script.Errors().empty());
    }
    EXPECT_EQ(ProjectBytes(), before);
    EXPECT_EQ(bar->AlarmFolderItem()->childCount(), 0);
    EXPECT_EQ(bar->PrintFolderItem()->childCount(), 0);
}

TEST_F(TriggeredWindowTest, ATriggerTemplateThatCannotBeLoadedIsNamedAndNothingIsInserted)
{
    const std::string hmi = dir / "Panel/QC20/QC20-57/hmi.ini";
    struct Case {
        const char* value; // [UnitTempPath] TempName18
    };
    // Each value names no usable part template, and all of them must end in the same way: a
    // message with the key's name and an unchanged project.
    const Case cases[] = {{""}, {"Language\\Template\\Missing"}, {"..\\..\\AlarmTrigger"},
                          {"Language\\Template\\DefaultWindow"}}; // not a part template
    const std::vector<uint8_t> before = ProjectBytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        ASSERT_TRUE(platform::WriteIniString(hmi, "UnitTempPath", "TempName18", c.value));
        // Messages pile up over the cases, so the count is taken for each one. The ASSERT below
        // also makes sure that back() reads a message from this case.
        const size_t shown = prompts.Messages().size();
        bar->SelectItem(bar->AlarmFolderItem());
        // No script is ready for a dialog here: the command has to stop at the template before it
        // asks for anything.
        bar->Execute(CMyBar::kCmdInsert);
        ASSERT_GE(prompts.Messages().size(), shown + 1);
        EXPECT_NE(prompts.Messages().back().text.find("TempName18"), std::string::npos)
            << prompts.Messages().back().text;
        EXPECT_EQ(ProjectBytes(), before);
        EXPECT_EQ(bar->AlarmFolderItem()->childCount(), 0);
    }
}

TEST_F(TriggeredWindowTest, DeletingAnInsertedAlarmWindowTakesItsTrigger)
{
    QTreeWidgetItem* a = InsertAlarm();
    InsertAlarm();
    // The older of two windows is deleted, so the trigger must be found by its window id; removing
    // the newest one would leave 61001 instead of 61002.
    bar->SelectItem(a);
    bar->Execute(CMyBar::kCmdDelete);
    ASSERT_EQ(roots->alarmScreen->m_pPic->m_units.size(), 1u);
    EXPECT_EQ(TargetOf(*roots->alarmScreen->m_pPic->m_units.front()), 61002);
}

TEST(WindowIdMember, TheWindowCarriesItsIdInItsLastPartOrOnQbPanelsInItsFirstMember)
{
    struct Case {
        const char* panelFolder;
        bool qb;
    };
    // The folder directly below Panel decides, in upper or lower case: it has to begin with QB.
    // The last entry has Q-B further down and does not count.
    const Case panels[] = {{"\\Panel\\QC20\\QC20-57", false}, {"\\Panel\\QB10\\QB10-43", true},
                           {"\\Panel\\Qb\\x", true},           {"\\Panel\\qb5", true},
                           {"\\Panel\\QD10\\Q-B", false}};
    for (const Case& c : panels)
        EXPECT_EQ(IsQbSeriesPanel(c.panelFolder), c.qb) << c.panelFolder;

    // The last part: a group whose first member is a group of two
    // statements, and whose last member is a statement.
    CPic window(PicDefaults{100, 80, 0xFFFFFF});
    // An empty part in front shows that the last part is used. It is also what remains for the
    // final check.
    window.m_units.push_back(std::make_unique<CUnitGroup>());
    auto part = std::make_unique<CUnitGroup>();
    auto inner = std::make_unique<CUnitGroup>();
    inner->AppendMember(std::make_unique<CUnitActWnd>());
    // The plain pointers stay valid after the moves below, because only the ownership of the
    // groups changes hands and the statements stay where they are.
    auto* qbCarrier = static_cast<CUnitActWnd*>(inner->AppendMember(std::make_unique<CUnitActWnd>()));
    part->AppendMember(std::move(inner));
    auto* carrier = static_cast<CUnitActWnd*>(part->AppendMember(std::make_unique<CUnitActWnd>()));
    window.m_units.push_back(std::move(part));
    // Without the QB flag the id goes to the last member of the last part; with it, to the last
    // statement inside the first member. Each call leaves the other statement alone, so 61004 is
    // still there after 61005 was set.
    ASSERT_TRUE(SetWindowIdMember(window, 61004, false));
    EXPECT_EQ(carrier->m_nValue, 61004);
    EXPECT_EQ(qbCarrier->m_nValue, 0);
    ASSERT_TRUE(SetWindowIdMember(window, 61005, true));
    EXPECT_EQ(qbCarrier->m_nValue, 61005);
    EXPECT_EQ(carrier->m_nValue, 61004);
    // A screen without such a statement takes no id.
    CPic empty(PicDefaults{100, 80, 0xFFFFFF});
    EXPECT_FALSE(SetWindowIdMember(empty, 1, false));
    // Removing the last part destroys both statements. The empty group that is left has no first
    // member, so the call returns false.
    window.m_units.pop_back();
    EXPECT_FALSE(SetWindowIdMember(window, 1, true));
}
