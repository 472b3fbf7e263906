// The option dialog and Tool/Option: the period and port combos, the
// enabling of the secure code, the refused field values, and what OK and
// Cancel leave in the options, the project, Option.dat and the autosave
// timer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ScreenProject.h"
#include "editor/screen/DlgOption.h"
#include "editor/screen/ToolOption.h"
#include "platform/IniFile.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"

namespace {

using namespace platform::gui;
using namespace platform::gui::testing;
namespace fs = std::filesystem;

// Periods are held in milliseconds while the combo lists minutes, so the tables below write them
// as a number of minutes times this factor.
constexpr int kMinute = CDlgOption::kMillisecondsPerMinute;

// The dialog's template from the language library.
class OptionTest : public ScreenProjectTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first. A language library that fails to load gives a
        // non-empty text here, and the fatal assertion then makes gtest skip the test body, so no
        // dialog is opened without its template.
        ScreenProjectTest::SetUp();
        ASSERT_EQ(UseLanguageResources(VELT_BIN_DIR), "");
    }
};

// Runs the dialog with the members `fill` sets and `step` on it.
void RunDialog(const std::function<void(CDlgOption&)>& fill, const std::function<void(Dialog&)>& step)
{
    // The dialog object lives only inside this helper, so `step` has to do its checks while the
    // dialog is open. Tests that look at the members after closing create their own CDlgOption.
    CDlgOption dlg;
    fill(dlg);
    ModalScript script;
    // The step is queued before DoModal because DoModal returns only once the dialog has ended.
    // For the same reason each step must finish with PressOK or PressCancel.
    script.ThenDialog(step);
    dlg.DoModal();
    EXPECT_TRUE(script.Errors().empty());
}

TEST_F(OptionTest, ThePeriodsAndTheirEntries)
{
    struct Case {
        int periodMs;
        int entry;
        bool autoSave;
    };
    // A period of 0 means no auto save and falls on entry 0. Periods that are not in the list,
    // such as 7 minutes or 1234 ms, fall on the last entry, 7, and still count as auto save on.
    const Case cases[] = {
        {0, 0, false},           {1 * kMinute, 0, true},  {2 * kMinute, 1, true},  {3 * kMinute, 2, true},
        {5 * kMinute, 3, true},  {10 * kMinute, 4, true}, {15 * kMinute, 5, true}, {30 * kMinute, 6, true},
        {60 * kMinute, 7, true}, {7 * kMinute, 7, true},  {1234, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.periodMs);
        EXPECT_EQ(CDlgOption::PeriodEntry(c.periodMs), c.entry);
        RunDialog([&](CDlgOption& d) { d.m_nSavePeriod = c.periodMs; },
                  [&](Dialog& d) {
                      ComboBox* periods = d.GetCombo(CDlgOption::kIdPeriod);
                      // The count is asserted fatally before the texts are read, so a shorter list
                      // ends the step here instead of being indexed past its end.
                      ASSERT_EQ(periods->GetCount(), 8);
                      EXPECT_EQ(periods->GetLBText(periods->GetCurSel()),
                                std::to_string(CDlgOption::kPeriodMinutes[c.entry]));
                      EXPECT_EQ(d.IsButtonChecked(CDlgOption::kIdAutoSave), c.autoSave ? 1 : 0);
                      EXPECT_EQ(periods->IsEnabled(), c.autoSave);
                      d.PressCancel();
                  });
    }
}

TEST_F(OptionTest, OkTakesThePeriodOnlyWithAutoSave)
{
    CDlgOption dlg;
    // 7 minutes is not a listed period, so the 5 minutes expected below can come only from the
    // entry chosen in the step.
    dlg.m_nSavePeriod = 7 * kMinute;
    ModalScript script;
    script.ThenDialog([](Dialog& d) {
        platform::gui::testing::Select(d, CDlgOption::kIdPeriod, 3);
        d.PressOK();
    });
    ASSERT_EQ(dlg.DoModal(), result::Ok);
    EXPECT_EQ(dlg.m_nSavePeriod, 5 * kMinute);

    // The same dialog object is run again and starts from the 5 minutes the first run left. Auto
    // save is therefore ticked, and one click clears it; OK then stores 0 whatever the disabled
    // combo still shows.
    script.ThenDialog([](Dialog& d) {
        Click(d, CDlgOption::kIdAutoSave);
        EXPECT_FALSE(d.GetCombo(CDlgOption::kIdPeriod)->IsEnabled());
        d.PressOK();
    });
    ASSERT_EQ(dlg.DoModal(), result::Ok);
    EXPECT_EQ(dlg.m_nSavePeriod, 0);

    // This run starts from the stored 0, so the click turns auto save on. The combo stands at
    // entry 0 and nothing else is chosen, which gives 1 minute rather than the earlier 5.
    script.ThenDialog([](Dialog& d) {
        Click(d, CDlgOption::kIdAutoSave);
        EXPECT_TRUE(d.GetCombo(CDlgOption::kIdPeriod)->IsEnabled());
        d.PressOK();
    });
    ASSERT_EQ(dlg.DoModal(), result::Ok);
    EXPECT_EQ(dlg.m_nSavePeriod, 1 * kMinute);
}

TEST_F(OptionTest, TheSecureCodeFollowsDownloadAll)
{
    struct Case {
        int downloadAll, secureCode;
        bool codeCheckOpen, codeEditOpen;
    };
    // The check box depends on download-all alone, the edit on both flags. In {0, 1} the code flag
    // is set, yet both controls stay disabled because download-all is off.
    const Case cases[] = {{0, 0, false, false}, {0, 1, false, false}, {1, 0, true, false}, {1, 1, true, true}};
    for (const Case& c : cases) {
        // The two flags are packed into one number for the failure message: 10 means download-all
        // on with the code off, 11 means both on.
        SCOPED_TRACE(c.downloadAll * 10 + c.secureCode);
        // As stored...
        RunDialog(
            [&](CDlgOption& d) {
                d.m_bDownloadAll = c.downloadAll;
                d.m_bSecureCode = c.secureCode;
            },
            [&](Dialog& d) {
                EXPECT_EQ(d.GetControl(CDlgOption::kIdSecureCode)->IsEnabled(), c.codeCheckOpen);
                EXPECT_EQ(d.GetControl(CDlgOption::kIdSecureCodeValue)->IsEnabled(), c.codeEditOpen);
                d.PressCancel();
            });
        // ...and as clicked from the other state.
        RunDialog(
            [&](CDlgOption& d) {
                // Download-all starts on so that the code check box is enabled and can be clicked,
                // and the code flag starts as the opposite of the wanted one.
                d.m_bDownloadAll = 1;
                d.m_bSecureCode = 1 - c.secureCode;
            },
            [&](Dialog& d) {
                // The code is clicked before download-all is cleared, since clearing it disables
                // this check box. For {0, 1} the flags go from 1,0 to 1,1 and then to 0,1.
                Click(d, CDlgOption::kIdSecureCode);
                if (!c.downloadAll)
                    Click(d, CDlgOption::kIdDownloadAll);
                EXPECT_EQ(d.GetControl(CDlgOption::kIdSecureCode)->IsEnabled(), c.codeCheckOpen);
                EXPECT_EQ(d.GetControl(CDlgOption::kIdSecureCodeValue)->IsEnabled(), c.codeEditOpen);
                d.PressCancel();
            });
    }
}

TEST_F(OptionTest, GridAndZoomValuesOutOfRangeKeepTheDialogOpen)
{
    struct Case {
        int id;
        const char* text;
        bool accepted;
    };
    // Both grid fields accept 2 to 50, tested at each edge and one step outside it. For the zoom
    // ratio, zero and negative values are refused, and text that is not a number is refused as
    // well.
    const Case cases[] = {
        {CDlgOption::kIdMoveGrid, "1", false},     {CDlgOption::kIdMoveGrid, "51", false},
        {CDlgOption::kIdMoveGrid, "2", true},      {CDlgOption::kIdMoveGrid, "50", true},
        {CDlgOption::kIdGridSpacing, "1", false},  {CDlgOption::kIdGridSpacing, "51", false},
        {CDlgOption::kIdGridSpacing, "2", true},   {CDlgOption::kIdGridSpacing, "50", true},
        {CDlgOption::kIdZoomRatio, "0", false},    {CDlgOption::kIdZoomRatio, "-20", false},
        {CDlgOption::kIdZoomRatio, "150", true},   {CDlgOption::kIdMoveGrid, "x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.text);
        // Created anew for each case, so the message count checked below belongs to this case
        // alone.
        ScriptedPrompts prompts;
        CDlgOption dlg;
        // Both grid members start with values inside the range, so a refusal comes from the text
        // typed in this case and not from an untouched grid field.
        dlg.m_nMoveGrid = 8;
        dlg.m_nGridSpacing = 10;
        ModalScript script;
        script.ThenDialog([&](Dialog& d) {
            SetText(d, c.id, c.text);
            d.PressOK();
            // A refused OK leaves the modal loop running, and without this Cancel DoModal would
            // not return. After an accepted OK the dialog has already ended, so nothing more is
            // pressed.
            if (!c.accepted) { // still open: Cancel ends it
                EXPECT_TRUE(d.IsRunningModal());
                d.PressCancel();
            }
        });
        EXPECT_EQ(dlg.DoModal(), c.accepted ? result::Ok : result::Cancel);
        // Each refusal shows exactly one message, and an accepted value shows none.
        EXPECT_EQ(prompts.Messages().size(), c.accepted ? 0u : 1u);
        if (c.accepted && c.id == CDlgOption::kIdMoveGrid) {
            EXPECT_EQ(dlg.m_nMoveGrid, std::stoi(c.text));
        }
        // A refused value must not reach the members, even though OK was pressed before Cancel.
        if (!c.accepted) {
            EXPECT_EQ(dlg.m_nMoveGrid, 8);
            EXPECT_EQ(dlg.m_nGridSpacing, 10);
        }
    }
}

TEST_F(OptionTest, ThePortComboShowsTheStoredPort)
{
    struct Case {
        const char* stored;
        int entry;
        const char* afterOk;
    };
    // The entry is the port number less one, so COM7 is entry 6. COM17 lies past the 16 listed
    // ports and, like LPT1 and the empty text, gives -1, which is also what the combo reports when
    // nothing is selected.
    const Case cases[] = {{"COM1", 0, "COM1"}, {"COM7", 6, "COM7"}, {"COM16", 15, "COM16"},
                          {"COM17", -1, "COM17"}, {"LPT1", -1, "LPT1"}, {"", -1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(CDlgOption::PortEntry(c.stored), c.entry);
        CDlgOption dlg;
        dlg.m_strComPort = c.stored;
        ModalScript script;
        script.ThenDialog([&](Dialog& d) {
            ComboBox* ports = d.GetCombo(CDlgOption::kIdComPort);
            ASSERT_EQ(ports->GetCount(), 16);
            EXPECT_EQ(ports->GetLBText(15), "COM16");
            EXPECT_EQ(ports->GetCurSel(), c.entry);
            d.PressOK();
        });
        ASSERT_EQ(dlg.DoModal(), result::Ok);
        EXPECT_EQ(dlg.m_strComPort, c.afterOk); // nothing chosen: the old port stays
    }
}

TEST_F(OptionTest, TheSecureCodeEditIsMasked)
{
    // 4000000000 is above 2147483647, the largest signed 32-bit value, so this also catches a code
    // that passes through a signed int on its way to the edit.
    RunDialog([](CDlgOption& d) { d.m_nSecureCodeValue = 4000000000u; },
              [](Dialog& d) {
                  const Control& edit = *d.GetControl(CDlgOption::kIdSecureCodeValue);
                  // The style is read from the control's template, because masking affects only
                  // what is drawn: the item text below still returns the plain digits.
                  EXPECT_NE(edit.Template().style & platform::res::edit_style::Password, 0u);
                  EXPECT_EQ(d.GetItemText(CDlgOption::kIdSecureCodeValue), "4000000000");
                  d.PressCancel();
              });
}

// ---- Tool/Option ----------------------------------------------------------------------

class ToolOptionTest : public OptionTest {
protected:
    void SetUp() override
    {
        OptionTest::SetUp();
        // The process id in the name gives test processes running at the same time separate
        // folders, so they don't overwrite each other's Option.dat.
        folder = fs::temp_directory_path() / ("velt-option-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        host.programDir = folder.string();
        // Known starting values, all different from those the tests enter, so that a changed
        // option can be told from an untouched one.
        host.options.defaultComPort = "COM2";
        host.options.viewRatio = 100;
        host.options.gridRadi = 8;
        host.options.drawGridRadi = 10;
        // UserMode and the [other] section are not edited by the dialog; they are there to show
        // that saving keeps foreign entries. The temporary stream closes at the end of the
        // statement, so the file is complete before a test reads it.
        std::ofstream(folder / "Option.dat") << "[software]\r\nUserMode=1\r\nSavePeriod=0\r\n[other]\r\nKeep=yes\r\n";
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string OptionFile() const
    {
        // The whole file is returned as one string, so a test can compare it before and after or
        // search it for a text that must not be there.
        std::ifstream in(folder / "Option.dat");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Tool/Option with `step` on the dialog; the answer of RunToolOption.
    bool Run(const std::function<void(Dialog&)>& step)
    {
        ModalScript script;
        script.ThenDialog(step);
        const bool ok = RunToolOption(host);
        // A non-fatal check, so the answer of RunToolOption still reaches the caller when the
        // script reports an error.
        EXPECT_TRUE(script.Errors().empty());
        return ok;
    }

    fs::path folder;
};

TEST_F(ToolOptionTest, OkWritesTheThreeKeysAndKeepsTheRest)
{
    ASSERT_TRUE(Run([](Dialog& d) {
        // Entries count from zero: 4 selects COM5, and entry 2 of the period combo below selects 3
        // minutes.
        platform::gui::testing::Select(d, CDlgOption::kIdComPort, 4);
        // Auto save is ticked before the period is chosen, because the period combo is disabled
        // while it is off.
        Click(d, CDlgOption::kIdAutoSave);
        platform::gui::testing::Select(d, CDlgOption::kIdPeriod, 2);
        SetText(d, CDlgOption::kIdZoomRatio, "150");
        SetText(d, CDlgOption::kIdMoveGrid, "5");
        SetText(d, CDlgOption::kIdGridSpacing, "20");
        d.PressOK();
    }));
    // The file is read again from disk after the dialog has closed, so these checks cover what was
    // written and not only the options in memory.
    const platform::IniFile ini((folder / "Option.dat").string());
    EXPECT_EQ(ini.GetString("software", "DefaultComPort"), "COM5");
    EXPECT_EQ(ini.GetString("software", "SavePeriod"), std::to_string(3 * kMinute));
    EXPECT_EQ(ini.GetString("software", "ViewRatio"), "150");
    EXPECT_EQ(ini.GetString("software", "UserMode"), "1");
    EXPECT_EQ(ini.GetString("other", "Keep"), "yes");
    EXPECT_EQ(host.options.defaultComPort, "COM5");
    EXPECT_EQ(host.options.viewRatio, 150);
    EXPECT_EQ(host.options.savePeriod, 3 * kMinute);
    // The two grid values are checked in the host's options only; the keys looked up in the file
    // are the port, the period and the zoom ratio.
    EXPECT_EQ(host.options.gridRadi, 5);
    EXPECT_EQ(host.options.drawGridRadi, 20);

    // Auto Save cleared: SavePeriod 0.
    ASSERT_TRUE(Run([](Dialog& d) {
        // The dialog opens with the 3 minutes saved by the first run, so auto save is ticked and a
        // single click clears it.
        Click(d, CDlgOption::kIdAutoSave);
        d.PressOK();
    }));
    EXPECT_EQ(platform::ReadIniString((folder / "Option.dat").string(), "software", "SavePeriod"), "0");
}

TEST_F(ToolOptionTest, CancelWritesAndChangesNothing)
{
    const std::string before = OptionFile();
    // Taken as a copy, not a reference; otherwise the comparison after the run would hold the
    // project's settings against themselves.
    const ProjectSettings settings = project.Settings();
    EXPECT_FALSE(Run([](Dialog& d) {
        // One change is made to an option kept in the file and two to settings of the project, so
        // Cancel is tested for both destinations.
        SetText(d, CDlgOption::kIdZoomRatio, "300");
        Click(d, CDlgOption::kIdUndo);
        Click(d, CDlgOption::kIdDownloadAll);
        d.PressCancel();
    }));
    EXPECT_EQ(OptionFile(), before);
    EXPECT_EQ(host.options.viewRatio, 100);
    EXPECT_EQ(project.Settings().undoEnabled, settings.undoEnabled);
    EXPECT_EQ(project.Settings().downloadAll, settings.downloadAll);
}

TEST_F(ToolOptionTest, TheAutoSaveTimerFollowsThePeriod)
{
    struct Step {
        int entry; // -1: Auto Save cleared
        bool running;
        int period;
    };
    // The steps build on each other, since the host keeps its options and timers from one run to
    // the next; their order matters. In the second step 15 minutes are chosen, but the running
    // timer still reports the 3 minutes it was started with.
    const Step steps[] = {
        {2, true, 3 * kMinute},  // off to on: started
        {5, true, 3 * kMinute},  // on to on: runs on with its old period
        {-1, false, 0},          // on to off: stopped
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.entry);
        ASSERT_TRUE(Run([&](Dialog& d) {
            // Check sets the wanted state instead of toggling it. The box is already ticked when
            // the second step opens the dialog, so a Click there would turn auto save off.
            Check(d, CDlgOption::kIdAutoSave, s.entry >= 0);
            if (s.entry >= 0)
                platform::gui::testing::Select(d, CDlgOption::kIdPeriod, s.entry);
            d.PressOK();
        }));
        EXPECT_EQ(host.timers.IsRunning(kAutoSaveTimer), s.running);
        // A stopped timer is expected to report a period of 0.
        EXPECT_EQ(host.timers.Period(kAutoSaveTimer), s.period);
    }
}

TEST_F(ToolOptionTest, TheProjectsOptionsAndTheSecureCode)
{
    // Set to 1 so that the single click on the optimize box has something to clear; the setting is
    // expected to be 0 after OK.
    project.Settings().mergeTemplateGroups = 1;
    ASSERT_TRUE(Run([](Dialog& d) {
        Click(d, CDlgOption::kIdOptimize);
        // The order of these steps follows the enabling rules: download-all opens the code check
        // box, and that box opens the edit for the value.
        Click(d, CDlgOption::kIdDownloadAll);
        Click(d, CDlgOption::kIdSecureCode);
        SetText(d, CDlgOption::kIdSecureCodeValue, "987654321");
        SetText(d, CDlgOption::kIdHitKeyErrors, "4");
        Click(d, CDlgOption::kIdShowMouseCursor);
        d.PressOK();
    }));
    const ProjectSettings& s = project.Settings();
    EXPECT_EQ(s.mergeTemplateGroups, 0u);
    EXPECT_EQ(s.downloadAll, 1u);
    EXPECT_EQ(s.secureCodeOn, 1u);
    EXPECT_EQ(s.secureCodeValue, 987654321u);
    EXPECT_EQ(s.hitKeyErrorLimit, 4u);
    EXPECT_EQ(s.showMouseCursor, 1u);
    // The secure code goes to the project's settings only and must not appear anywhere in
    // Option.dat.
    EXPECT_EQ(OptionFile().find("987654321"), std::string::npos);

    // Another project opened keeps the editor run's download options.
    ProjectData next;
    next.roots = ProjectRoots::CreateEmpty(PicDefaults{800, 480, 0xFFFFFF});
    project.Open(std::move(next));
    // The settings are fetched again after Open. Download-all and the secure code carry over into
    // the new project, while the merge setting comes from the new project's data and is 1 again
    // despite the 0 set in the previous one.
    EXPECT_EQ(project.Settings().downloadAll, 1u);
    EXPECT_EQ(project.Settings().secureCodeOn, 1u);
    EXPECT_EQ(project.Settings().secureCodeValue, 987654321u);
    EXPECT_EQ(project.Settings().mergeTemplateGroups, 1u); // the project's own value
}

} // namespace
