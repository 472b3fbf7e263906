// The alarm-window dialog and the print-window page.
#include <cstring>
#include <functional>

#include "ShellFixture.h"
#include "editor/panel/DeviceObjects.h"
#include "editor/shell/DlgWarn.h"
#include "editor/shell/PagePrintWindow.h"
#include "platform/Library.h"
#include "platform/gui/Controls.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/resources/ResourceModule.h"

namespace {

namespace gt = platform::gui::testing;

devopt::DeviceObjectEntry Object(const char* name, uint8_t id, uint8_t kind)
{
    devopt::DeviceObjectEntry e;
    std::strncpy(e.record.name, name, sizeof e.record.name - 1);
    e.record.objectId = id;
    e.record.unitType = kind;
    return e;
}

class AlarmPrintDialogTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_NE(Start(), nullptr); // the resource library
        tables.mainObjects = {Object("X", 1, 0), Object("D", 2, 1), Object("M", 3, 0)};
        tables.panelObjects = {Object("PSB", 4, 0), Object("PSW", 5, 1)};
    }

    std::unique_ptr<CDlgWarn> Dialog()
    {
        auto d = std::make_unique<CDlgWarn>(platform::res::DialogOrEmpty(CDlgWarn::kDialogId), 320, 240, &tables);
        d->m_nWidth = 200;
        d->m_nHeight = 100;
        return d;
    }

    // What OK did after `fill`: the dialog closed, or the message it showed
    // and whether `focus` then held the focus. Cancel ends a run OK kept open.
    struct Outcome {
        bool accepted = false;
        std::string message;
        bool focused = false;
    };
    Outcome PressOk(CDlgWarn& dialog, const std::function<void(platform::gui::Dialog&)>& fill, int focus)
    {
        const size_t shown = prompts.Messages().size();
        Outcome outcome;
        gt::ModalScript script;
        script.ThenDialog([&](platform::gui::Dialog& d) {
            fill(d);
            gt::Focus(d, CDlgWarn::kMessageEdit);
            d.PressOK();
            outcome.focused = focus && d.GetControl(focus)->HasFocus();
            d.PressCancel();
        });
        outcome.accepted = dialog.DoModal() == platform::gui::result::Ok;
        EXPECT_EQ(prompts.Messages().size(), shown + (outcome.accepted ? 0 : 1));
        if (prompts.Messages().size() > shown) {
            outcome.message = prompts.Messages().back().text;
            EXPECT_EQ(prompts.Messages().back().caption, "New Screen");
        }
        return outcome;
    }

    panel::DeviceObjectTables tables;
};

std::vector<std::string> ComboTexts(const platform::gui::Dialog& d, int id)
{
    std::vector<std::string> texts;
    const platform::gui::ComboBox* combo = d.GetCombo(id);
    for (int i = 0; combo && i < combo->GetCount(); ++i)
        texts.push_back(combo->GetLBText(i));
    return texts;
}

} // namespace

TEST_F(AlarmPrintDialogTest, TheAlarmDialogRefusesWithTheFocusOnTheField)
{
    struct Case {
        const char* name;
        const char* width;
        const char* height;
        int refusal; // 0: accepted
        int focus;
    };
    const Case cases[] = {
        {"A", "320", "240", 0, 0},
        {"", "100", "100", CDlgWarn::kStrNameEmpty, CDlgWarn::kNameEdit},
        {"A", "0", "100", CDlgWarn::kStrBadWidth, CDlgWarn::kWidthEdit},
        {"A", "321", "100", CDlgWarn::kStrBadWidth, CDlgWarn::kWidthEdit},
        {"A", "100", "241", CDlgWarn::kStrBadHeight, CDlgWarn::kHeightEdit},
        {"A", "100", "0", CDlgWarn::kStrBadHeight, CDlgWarn::kHeightEdit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.width + "x" + c.height);
        std::unique_ptr<CDlgWarn> dialog = Dialog();
        const Outcome outcome = PressOk(
            *dialog,
            [&](platform::gui::Dialog& d) {
                EXPECT_EQ(d.GetItemText(CDlgWarn::kNameEdit), "Alarm Window");
                gt::SetText(d, CDlgWarn::kNameEdit, c.name);
                gt::SetText(d, CDlgWarn::kWidthEdit, c.width);
                gt::SetText(d, CDlgWarn::kHeightEdit, c.height);
            },
            c.focus);
        EXPECT_EQ(outcome.accepted, c.refusal == 0);
        if (c.refusal == 0)
            continue;
        EXPECT_EQ(outcome.message, platform::res::ResString(c.refusal));
        EXPECT_TRUE(outcome.focused);
    }
}

TEST_F(AlarmPrintDialogTest, ThePopPeriodMapsBothWays)
{
    for (int i = 0; i < CDlgWarn::kPeriods; ++i) {
        EXPECT_EQ(CDlgWarn::PeriodIndex(CDlgWarn::PeriodSeconds(i)), i);
        std::unique_ptr<CDlgWarn> dialog = Dialog();
        dialog->m_nPopPeriod = CDlgWarn::kPeriodSeconds[i];
        gt::ModalScript script;
        script.ThenDialog([&](platform::gui::Dialog& d) {
            EXPECT_EQ(d.GetCombo(CDlgWarn::kPopCombo)->GetCurSel(), i);
            gt::Select(d, CDlgWarn::kPopCombo, (i + 1) % CDlgWarn::kPeriods);
            d.PressOK();
        });
        ASSERT_EQ(dialog->DoModal(), platform::gui::result::Ok);
        EXPECT_EQ(dialog->m_nPopPeriod, CDlgWarn::kPeriodSeconds[(i + 1) % CDlgWarn::kPeriods]);
    }
    // A stored value that is none of the choices selects "No repeat pop".
    std::unique_ptr<CDlgWarn> dialog = Dialog();
    dialog->m_nPopPeriod = 7;
    gt::ModalScript script;
    script.ThenDialog([&](platform::gui::Dialog& d) {
        EXPECT_EQ(d.GetCombo(CDlgWarn::kPopCombo)->GetText(), "No repeat pop");
        d.PressOK();
    });
    ASSERT_EQ(dialog->DoModal(), platform::gui::result::Ok);
    EXPECT_EQ(dialog->m_nPopPeriod, 0);
}

TEST_F(AlarmPrintDialogTest, TheObjectsAreTheBitObjectsAndTheStationFollowsTheDevice)
{
    struct Case {
        int defaultStation;
        bool device;
        int object;
        const char* shown;
        bool stationEnabled;
    };
    const Case cases[] = {
        {3, true, 3, "M", true}, {-1, true, 1, "X", false}, {3, false, 4, "PSB", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        tables.defaultStationNo = c.defaultStation;
        std::unique_ptr<CDlgWarn> dialog = Dialog();
        dialog->m_bDevice = c.device;
        dialog->m_nObject = c.object;
        dialog->m_nField1 = 12;
        dialog->m_nField2 = 7;
        gt::ModalScript script;
        script.ThenDialog([&](platform::gui::Dialog& d) {
            EXPECT_EQ(ComboTexts(d, CDlgWarn::kObjectCombo), (std::vector<std::string>{"X", "M", "PSB"}));
            EXPECT_EQ(d.GetCombo(CDlgWarn::kObjectCombo)->GetText(), c.shown);
            EXPECT_EQ(d.GetControl(CDlgWarn::kStationEdit)->IsEnabled(), c.stationEnabled);
            d.PressOK();
        });
        ASSERT_EQ(dialog->DoModal(), platform::gui::result::Ok);
        // Without Devopt's field controls the register keeps its values.
        EXPECT_EQ(dialog->m_bDevice, c.device);
        EXPECT_EQ(dialog->m_nObject, c.object);
        EXPECT_EQ(dialog->m_nField1, 12);
        EXPECT_EQ(dialog->m_nField2, 7);
    }
    // Choosing a panel object makes it panel memory, without a station.
    tables.defaultStationNo = 3;
    std::unique_ptr<CDlgWarn> dialog = Dialog();
    dialog->m_bDevice = true;
    dialog->m_nObject = 1;
    gt::ModalScript script;
    script.ThenDialog([&](platform::gui::Dialog& d) {
        gt::SelectText(d, CDlgWarn::kObjectCombo, "PSB");
        EXPECT_FALSE(d.GetControl(CDlgWarn::kStationEdit)->IsEnabled());
        d.PressOK();
    });
    ASSERT_EQ(dialog->DoModal(), platform::gui::result::Ok);
    EXPECT_FALSE(dialog->m_bDevice);
    EXPECT_EQ(dialog->m_nObject, 4);
}

TEST_F(AlarmPrintDialogTest, ThePrintPageShowsNoApplyAndTakesItsFields)
{
    CPagePrintWindow page(platform::res::DialogOrEmpty(CPagePrintWindow::kDialogId));
    gt::ModalScript script;
    script.ThenSheet([](platform::gui::PropertySheet& sheet) {
        EXPECT_EQ(sheet.Caption(), "Print");
        EXPECT_FALSE(sheet.IsApplyButtonShown());
        platform::gui::Dialog& d = *sheet.GetPage(0);
        EXPECT_EQ(d.GetItemText(CPagePrintWindow::kNameEdit), "Print Window");
        EXPECT_EQ(d.GetItemText(CPagePrintWindow::kWidthEdit), "0");
        EXPECT_EQ(d.GetRadioIndex(CPagePrintWindow::kLeftRight), -1);
        gt::SetText(d, CPagePrintWindow::kNameEdit, "Report");
        gt::SetText(d, CPagePrintWindow::kWidthEdit, "120");
        gt::Click(d, CPagePrintWindow::kRightLeft);
        sheet.PressOK();
    });
    ASSERT_TRUE(RunPrintWindowSheet(page, nullptr));
    EXPECT_EQ(page.m_name, "Report");
    EXPECT_EQ(page.m_nWidth, 120);
    EXPECT_EQ(page.m_nDirection, 1);
    // Cancel keeps the values handed in.
    CPagePrintWindow cancelled(platform::res::DialogOrEmpty(CPagePrintWindow::kDialogId));
    gt::ModalScript again;
    again.ThenSheet([](platform::gui::PropertySheet& sheet) {
        gt::SetText(*sheet.GetPage(0), CPagePrintWindow::kNameEdit, "Gone");
        sheet.PressCancel();
    });
    EXPECT_FALSE(RunPrintWindowSheet(cancelled, nullptr));
    EXPECT_EQ(cancelled.m_name, "Print Window");
}

namespace {

devopt::DeviceFieldRecord Field(uint32_t radix, const char* prefix, uint32_t lower, uint32_t upper)
{
    devopt::DeviceFieldRecord f;
    f.radix = radix;
    std::strncpy(f.prefix, prefix, sizeof f.prefix - 1);
    f.lowerIndex = lower;
    f.upperIndex = upper;
    return f;
}

// The dialog over Devopt's field controls: a device with a decimal bit
// object X (one field, 1 to 9999) and a word-bit object M (a word from 0
// to 511, an octal bit from 0 to 017), the panel's PSB (0 to 1023).
class AlarmFieldTest : public AlarmPrintDialogTest {
protected:
    void SetUp() override
    {
        AlarmPrintDialogTest::SetUp();
        tables.mainObjects[0].fields = {Field(10, "", 1, 9999)};
        tables.mainObjects[2].fields = {Field(10, "", 0, 511), Field(8, ".", 0, 017)};
        tables.panelObjects[0].fields = {Field(10, "", 0, 1023)};
        std::string error;
        tables.devopt = platform::Library::OpenPath(std::string(VELT_BIN_DIR) + "/Devopt.so", VELT_BIN_DIR, &error);
        ASSERT_TRUE(tables.devopt) << error;
    }
};

} // namespace

TEST_F(AlarmFieldTest, DevoptFillsTheFieldsFromTheRegisterAndRefillsThemForAnotherObject)
{
    std::unique_ptr<CDlgWarn> dialog = Dialog();
    dialog->m_bDevice = true;
    dialog->m_nObject = 3;
    dialog->m_nField1 = 12;
    dialog->m_nField2 = 7;
    gt::ModalScript script;
    script.ThenDialog([&](platform::gui::Dialog& d) {
        EXPECT_EQ(d.GetItemText(CDlgWarn::kFieldEdit), "12");
        EXPECT_EQ(d.GetItemText(CDlgWarn::kFieldCombo), ".7");
        EXPECT_EQ(ComboTexts(d, CDlgWarn::kFieldCombo).size(), 16u);
        EXPECT_EQ(ComboTexts(d, CDlgWarn::kFieldCombo).back(), ".17");
        // Another object starts at its lower indexes; one field leaves the combo empty.
        gt::SelectText(d, CDlgWarn::kObjectCombo, "X");
        EXPECT_EQ(d.GetItemText(CDlgWarn::kFieldEdit), "1");
        EXPECT_EQ(d.GetItemText(CDlgWarn::kFieldCombo), "");
        EXPECT_FALSE(d.GetControl(CDlgWarn::kFieldCombo)->IsEnabled());
        gt::SelectText(d, CDlgWarn::kObjectCombo, "M");
        EXPECT_EQ(d.GetItemText(CDlgWarn::kFieldEdit), "0");
        EXPECT_EQ(d.GetItemText(CDlgWarn::kFieldCombo), ".0");
        gt::SetText(d, CDlgWarn::kFieldEdit, "300");
        gt::SelectText(d, CDlgWarn::kFieldCombo, ".15");
        d.PressOK();
    });
    ASSERT_EQ(dialog->DoModal(), platform::gui::result::Ok);
    EXPECT_TRUE(dialog->m_bDevice);
    EXPECT_EQ(dialog->m_nObject, 3);
    EXPECT_EQ(dialog->m_nField1, 300);
    EXPECT_EQ(dialog->m_nField2, 015);
}

TEST_F(AlarmFieldTest, TheFieldsBecomeOneOrTwoValuesOrAreRefusedWithTheFocusOnThem)
{
    struct Case {
        const char* object;
        const char* first;
        const char* second;
        uint16_t field1, field2; // the register after OK
        int refusedAt;           // the control of a refused field, else 0
    };
    const Case cases[] = {
        {"PSB", "1023", "", 1023, CDlgWarn::kNoField, 0},
        {"PSB", " 5 ", "", 5, CDlgWarn::kNoField, 0},
        {"X", "0", "", 0, 0, CDlgWarn::kFieldEdit},      // below its lower index
        {"PSB", "1024", "", 0, 0, CDlgWarn::kFieldEdit}, // above its upper index
        {"PSB", "", "", 0, 0, CDlgWarn::kFieldEdit},
        {"PSB", "1A", "", 0, 0, CDlgWarn::kFieldEdit},   // not decimal
        {"M", "2", ".17", 2, 017, 0},
        {"M", "2", "6", 2, 6, 0},                        // the prefix may be left out
        {"M", "2", ".8", 0, 0, CDlgWarn::kFieldCombo},   // not octal
        {"M", "512", ".1", 0, 0, CDlgWarn::kFieldEdit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.object) + " '" + c.first + "' '" + c.second + "'");
        std::unique_ptr<CDlgWarn> dialog = Dialog();
        const Outcome outcome = PressOk(
            *dialog,
            [&](platform::gui::Dialog& d) {
                gt::SelectText(d, CDlgWarn::kObjectCombo, c.object);
                gt::SetText(d, CDlgWarn::kFieldEdit, c.first);
                if (*c.second)
                    gt::SetText(d, CDlgWarn::kFieldCombo, c.second);
            },
            c.refusedAt);
        EXPECT_EQ(outcome.accepted, c.refusedAt == 0);
        if (c.refusedAt == 0) {
            EXPECT_EQ(dialog->m_nField1, c.field1);
            EXPECT_EQ(dialog->m_nField2, c.field2);
            continue;
        }
        EXPECT_EQ(outcome.message, CDlgWarn::kBadFieldText);
        EXPECT_TRUE(outcome.focused);
    }
}
