/*
 * Runs the new-project wizard through scripted sheets and checks the project it creates, the
 * choices it stores in Option.dat and what its pages show. A script is queued with ThenSheet and
 * plays while NewProject runs the sheet, so the expectations inside it see the wizard live and
 * those after the call see its result. The pages come in a fixed order: panel, PLC device,
 * download device, project texts. The two device pages share one class, but the download list has
 * an extra first entry for an unused port, so its indexes lie one higher than those of the PLC
 * list.
 */
#include "lifecycle/LifecycleFixture.h"

#include "editor/shell/PageProject1.h"
#include "editor/shell/PageProject2.h"
#include "editor/shell/PageProject3.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/Pixels.h"

#include <QImage>

using namespace platform::gui;
using namespace platform::gui::testing;

namespace {

// The serial-settings dialog of the function library, answered by the test.
ComInfo g_dialogAnswer;
// The dialog is a plain function without a pointer to the test, so its answer and its count are
// kept in globals; a test that uses them sets both first.
int g_dialogRuns = 0;
int32_t ScriptedComDialog(FunctionComInfo* settings, void*)
{
    ++g_dialogRuns;
    // Copies raw bytes from a ComInfo into a FunctionComInfo, so the two structures must keep the
    // same layout and size.
    std::memcpy(settings, &g_dialogAnswer, sizeof *settings);
    return 1;
}

// Leaves the cursor in the wizard to each test's script; shared here are only the way to find a
// model and one complete run through the pages.
class WizardTest : public LifecycleTest {
protected:
    // The model item `model` of series `series` in the panel page's tree.
    static TreeItem ModelItem(Dialog& page, int series, int model)
    {
        // The empty item stands for the root, so (1, 0) is the first model of the second series,
        // QD10-70.
        TreeView* tree = page.GetTree(CPageProject1::kIdTree);
        return tree->GetChild(tree->GetChild({}, series), model);
    }

    // Drives the wizard: a model, the PLC device, the download device, the
    // project texts; Finish.
    void ScriptWizard(int series, int model, int plcItem, int downloadItem, const std::string& name)
    {
        // Captures by value, because the script runs later, inside NewProject, when this
        // function's parameters are gone.
        script.ThenSheet([=](PropertySheet& sheet) {
            Dialog& panel = *sheet.GetActivePage();
            SelectTreeItem(panel, CPageProject1::kIdTree, ModelItem(panel, series, model));
            sheet.PressNext();
            // The active page is fetched again after each Next, since the sheet has moved to
            // another one.
            Select(*sheet.GetActivePage(), CPageProject2::kIdDeviceList, plcItem);
            sheet.PressNext();
            Select(*sheet.GetActivePage(), CPageProject2::kIdDeviceList, downloadItem);
            sheet.PressNext();
            SetText(*sheet.GetActivePage(), CPageProject3::kIdName, name);
            SetText(*sheet.GetActivePage(), CPageProject3::kIdAuthor, "Ann");
            sheet.PressFinish();
        });
    }

    ModalScript script;
};

TEST_F(WizardTest, NewProjectTakesThePanelAndDevicesChosen)
{
    ScriptWizard(1, 0, 1, 1, "Line 3"); // QD10-70, PLC: Simulator, download: ModbusRTU
    ASSERT_TRUE(lifecycle.NewProject());
    EXPECT_TRUE(script.Errors().empty());
    ASSERT_EQ(script.Captions(), std::vector<std::string>{"Project wizard"});

    ASSERT_TRUE(project.IsOpen());
    const ProjectSettings& s = project.Settings();
    // Stored in the catalogue's own form, without the program folder, unlike the device paths
    // below.
    EXPECT_EQ(s.panelFolder, kQdPanel);
    EXPECT_EQ(s.plcDeviceIni, dir.path() + "\\Device\\Simulator\\Simulator.ini");
    EXPECT_EQ(s.downloadDeviceIni, dir.path() + "\\Device\\ModbusRTU\\ModbusRTU.ini");
    // The two ports take different settings, which shows that each comes from its own device and
    // not from a shared default.
    EXPECT_EQ(s.plcPort.BaudRate, 115200u);
    EXPECT_EQ(s.plcPort.Parity, 0u);
    EXPECT_EQ(s.downloadPort.BaudRate, 9600u);
    EXPECT_EQ(s.downloadPort.Parity, 2u);
    EXPECT_EQ(s.downloadPort.StationNo, 1); // ModbusRTU's DeviceDefaultStationNo, shown and kept
    EXPECT_EQ(s.projectName, "Line 3");
    EXPECT_EQ(s.author, "Ann");
    EXPECT_EQ(s.registerSizes, (RegisterSizes{1024, 1024, 1024, 1, 1024}));
    // One value for each PFW word, as registerSizes asks.
    EXPECT_EQ(s.pfwInitialValues.size(), 1024u);
    EXPECT_TRUE(project.Roots().IsComplete());
    EXPECT_EQ(project.Roots().alarmScreen->m_pPic->m_nWidth, 800);
    EXPECT_FALSE(project.DeviceObjects().mainObjects.empty());
    // A new project has no path until its first save.
    EXPECT_TRUE(lifecycle.ProjectPath().empty());
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"opened", "timer 1 100", "tools off", "devices 2"}));

    const platform::IniFile option(dir / "Option.dat");
    EXPECT_EQ(option.GetString("Panel", "SelectedSerialID"), "1");
    EXPECT_EQ(option.GetString("Panel", "SelectedPanelID"), "0");
    // MainSelectedItem is the PLC list's index as it stands.
    EXPECT_EQ(option.GetString("Device", "MainSelectedItem"), "1");
    // SlaveSelectedItem is one less than the list's index, so ModbusRTU at index 1 is stored as 0.
    EXPECT_EQ(option.GetString("Device", "SlaveSelectedItem"), "0");
}

// Back is offered on every page after the first and returns with the
// choices kept; Finish only on the last page.
TEST_F(WizardTest, BackReturnsToThePreviousPageWithItsChoicesKept)
{
    script.ThenSheet([](PropertySheet& sheet) {
        const unsigned kBackNext = wizard_buttons::Back | wizard_buttons::Next;
        Dialog& panel = *sheet.GetActivePage();
        // On the first page Next is the only button; there is nothing to go back to and too little
        // chosen to finish.
        EXPECT_EQ(sheet.GetWizardButtons(), wizard_buttons::Next);
        SelectTreeItem(panel, CPageProject1::kIdTree, ModelItem(panel, 0, 0)); // the wrong panel
        sheet.PressNext();
        EXPECT_EQ(sheet.GetWizardButtons(), kBackNext);
        Select(*sheet.GetActivePage(), CPageProject2::kIdDeviceList, 1);
        sheet.PressNext();
        EXPECT_EQ(sheet.GetWizardButtons(), kBackNext);
        Select(*sheet.GetActivePage(), CPageProject2::kIdDeviceList, 1);
        sheet.PressNext();
        EXPECT_EQ(sheet.GetWizardButtons(), wizard_buttons::Back | wizard_buttons::Finish);
        // Typed before going back, to see whether the text survives leaving the page without
        // Finish.
        SetText(*sheet.GetActivePage(), CPageProject3::kIdName, "Second try");

        // Back to the panel page, each page as it was left.
        sheet.PressBack();
        EXPECT_EQ(sheet.GetActiveIndex(), 2);
        EXPECT_EQ(sheet.GetWizardButtons(), kBackNext);
        EXPECT_EQ(sheet.GetActivePage()->GetList(CPageProject2::kIdDeviceList)->GetCurSel(), 1);
        sheet.PressBack();
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        EXPECT_EQ(sheet.GetActivePage()->GetList(CPageProject2::kIdDeviceList)->GetCurSel(), 1);
        sheet.PressBack();
        ASSERT_EQ(sheet.GetActiveIndex(), 0);
        EXPECT_EQ(sheet.GetWizardButtons(), wizard_buttons::Next);
        // `panel` is still valid here: the sheet keeps its pages while others are shown.
        TreeView* tree = panel.GetTree(CPageProject1::kIdTree);
        EXPECT_EQ(tree->GetSelected(), ModelItem(panel, 0, 0));
        sheet.PressBack(); // nothing before the first page
        EXPECT_EQ(sheet.GetActiveIndex(), 0);

        // The right panel, then forward again to Finish.
        SelectTreeItem(panel, CPageProject1::kIdTree, ModelItem(panel, 1, 0));
        sheet.PressNext();
        // The PLC choice is still the Simulator, although the panel has changed.
        EXPECT_EQ(sheet.GetActivePage()->GetList(CPageProject2::kIdDeviceList)->GetCurSel(), 1);
        sheet.PressNext();
        sheet.PressNext();
        // The name typed before going back is still in its field.
        EXPECT_EQ(sheet.GetActivePage()->GetItemText(CPageProject3::kIdName), "Second try");
        sheet.PressFinish();
    });
    ASSERT_TRUE(lifecycle.NewProject());
    EXPECT_TRUE(script.Errors().empty());
    ASSERT_TRUE(project.IsOpen());
    const ProjectSettings& s = project.Settings();
    EXPECT_EQ(s.panelFolder, kQdPanel);
    EXPECT_EQ(s.plcDeviceIni, dir.path() + "\\Device\\Simulator\\Simulator.ini");
    EXPECT_EQ(s.downloadDeviceIni, dir.path() + "\\Device\\ModbusRTU\\ModbusRTU.ini");
    EXPECT_EQ(s.projectName, "Second try");
    EXPECT_EQ(project.Roots().alarmScreen->m_pPic->m_nWidth, 800); // the QD10-70's screen
    const platform::IniFile option(dir / "Option.dat");
    // The last choice is the one stored; the QC20-57 picked first would have given 0.
    EXPECT_EQ(option.GetString("Panel", "SelectedSerialID"), "1");
    EXPECT_EQ(option.GetString("Panel", "SelectedPanelID"), "0");
}

// The choices stored by one run are the ones the next run starts with.
TEST_F(WizardTest, RemembersItsChoicesForTheNextRun)
{
    // Download item 2 is the Simulator and is stored as 1, so the second run has to add one again
    // to select it.
    ScriptWizard(1, 0, 1, 2, "A");
    ASSERT_TRUE(lifecycle.NewProject());
    script.ThenSheet([](PropertySheet& sheet) {
        Dialog& panel = *sheet.GetActivePage();
        TreeView* tree = panel.GetTree(CPageProject1::kIdTree);
        EXPECT_EQ(tree->GetSelected(), ModelItem(panel, 1, 0));
        // A model selected from the stored choice enables Next just as a click on it does.
        EXPECT_TRUE(sheet.GetWizardButtons() & wizard_buttons::Next);
        sheet.PressNext();
        EXPECT_EQ(sheet.GetActivePage()->GetList(CPageProject2::kIdDeviceList)->GetCurSel(), 1);
        sheet.PressNext();
        EXPECT_EQ(sheet.GetActivePage()->GetList(CPageProject2::kIdDeviceList)->GetCurSel(), 2);
        // Cancelled on the third page, after the stored choices have been seen.
        sheet.PressCancel();
    });
    EXPECT_FALSE(lifecycle.NewProject());
    EXPECT_TRUE(script.Errors().empty());
    EXPECT_TRUE(prompts.Messages().empty()); // a cancelled wizard leaves the open project alone
    // Still the project made by the first run.
    EXPECT_EQ(project.Settings().projectName, "A");
}

TEST_F(WizardTest, PanelPageNeedsAModelAndShowsItsDescription)
{
    script.ThenSheet([](PropertySheet& sheet) {
        Dialog& panel = *sheet.GetActivePage();
        TreeView* tree = panel.GetTree(CPageProject1::kIdTree);
        ASSERT_EQ(tree->GetChildCount({}), 2);
        EXPECT_EQ(tree->GetItemText(tree->GetChild({}, 0)), "QC20 series");
        // The text shown is a title with the model's size and colours, not the bare folder name
        // QC20-57.
        EXPECT_EQ(tree->GetItemText(ModelItem(panel, 0, 0)), "QC20-57 (5.7\", 256 colours)");
        // Series show bitmap 152, models the panel picture 246 fitted to 16 x 16.
        const Bitmap seriesImage = tree->GetItemImage(tree->GetChild({}, 0));
        const Bitmap modelImage = tree->GetItemImage(ModelItem(panel, 0, 0));
        ASSERT_EQ(seriesImage.GetSize(), (Size{16, 16}));
        ASSERT_EQ(modelImage.GetSize(), (Size{16, 16}));
        EXPECT_EQ(modelImage.GetPixel(8, 0), kWhite); // 120 x 90 fits as 16 x 12, rows 2 to 13
        // The sizes are equal, so only the pixels can tell that series and model have different
        // images.
        EXPECT_FALSE(seriesImage.ToImage() == modelImage.ToImage());
        // The stored choice (series 0, model 0) is selected and described.
        EXPECT_EQ(tree->GetSelected(), ModelItem(panel, 0, 0));
        EXPECT_NE(panel.GetItemText(CPageProject1::kIdDescription).find("320 x 240"), std::string::npos);
        // A series is no model: Next is disabled and the description cleared.
        SelectTreeItem(panel, CPageProject1::kIdTree, tree->GetChild({}, 1));
        // Masked, because this check concerns the Next bit and no other button.
        EXPECT_EQ(sheet.GetWizardButtons() & wizard_buttons::Next, 0u);
        EXPECT_EQ(panel.GetItemText(CPageProject1::kIdDescription), "");
        // Pressing the disabled button must leave the sheet on the first page.
        sheet.PressNext();
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        sheet.PressCancel();
    });
    EXPECT_FALSE(lifecycle.NewProject());
    EXPECT_FALSE(project.IsOpen());
    EXPECT_TRUE(script.Errors().empty());
}

TEST_F(WizardTest, UnusedDownloadPortHidesItsSettings)
{
    script.ThenSheet([](PropertySheet& sheet) {
        sheet.PressNext();
        Dialog& plc = *sheet.GetActivePage();
        EXPECT_EQ(plc.GetItemText(CPageProject2::kIdPrompt), "Please select port PLC device:");
        // ModbusRTU shows its station number, the simulator does not.
        EXPECT_TRUE(plc.GetControl(CPageProject2::kIdStation)->IsVisible());
        EXPECT_EQ(plc.GetItemText(CPageProject2::kIdStation), "1");
        // Rate, data bits, parity and stop bits, in this order; Even is the parity stored as 2.
        EXPECT_EQ(plc.GetItemText(CPageProject2::kIdParameters), "9600, 8, Even, 1");
        // Choosing another device updates the controls at once, without leaving the page.
        Select(plc, CPageProject2::kIdDeviceList, 1);
        EXPECT_FALSE(plc.GetControl(CPageProject2::kIdStation)->IsVisible());
        EXPECT_TRUE(plc.GetControl(CPageProject2::kIdSetting)->IsVisible());
        sheet.PressNext();
        Dialog& download = *sheet.GetActivePage();
        EXPECT_EQ(download.GetItemText(CPageProject2::kIdPrompt), "Please select port Download Device:");
        ListBox* list = download.GetList(CPageProject2::kIdDeviceList);
        ASSERT_EQ(list->GetCount(), 3);
        EXPECT_EQ(list->GetItemText(0), "Unuse Downlad Port");
        // A stored -1 plus the extra first entry gives index 0, the unused port.
        EXPECT_EQ(list->GetCurSel(), 0); // the stored -1
        // With no device there is nothing to set, so labels and fields disappear together.
        for (int id : {CPageProject2::kIdStation, CPageProject2::kIdStationLabel, CPageProject2::kIdSetting,
                       CPageProject2::kIdParameters, CPageProject2::kIdParametersLabel})
            EXPECT_FALSE(download.GetControl(id)->IsVisible()) << id;
        sheet.PressNext();
        SetText(*sheet.GetActivePage(), CPageProject3::kIdName, "P");
        sheet.PressFinish();
    });
    ASSERT_TRUE(lifecycle.NewProject());
    EXPECT_TRUE(script.Errors().empty());
    // An unused port leaves the device path empty instead of naming a default device.
    EXPECT_EQ(project.Settings().downloadDeviceIni, "");
    EXPECT_EQ(platform::ReadIniString(dir / "Option.dat", "Device", "SlaveSelectedItem"), "-1");
}

TEST_F(WizardTest, StationNumberTypedAndSettingsDialogAreKept)
{
    g_dialogRuns = 0;
    g_dialogAnswer = ComInfo{19200, 7, 1, 2, 5, 1, 1, 0, 4, 0};
    // Set after the fixture has reloaded the library, since the callback belongs to the library in
    // use.
    ASSERT_TRUE(SharedFunctionLibrary().SetComInfoDialog(&ScriptedComDialog));
    script.ThenSheet([](PropertySheet& sheet) {
        sheet.PressNext();
        Dialog& plc = *sheet.GetActivePage();
        Click(plc, CPageProject2::kIdSetting);
        // The dialog's answer appears as soon as it closes; parity 1 is shown as Odd.
        EXPECT_EQ(plc.GetItemText(CPageProject2::kIdParameters), "19200, 7, Odd, 2");
        // Typed after the dialog, so 12 replaces the station number that the dialog returned.
        SetText(plc, CPageProject2::kIdStation, "12");
        sheet.PressNext();
        sheet.PressNext();
        SetText(*sheet.GetActivePage(), CPageProject3::kIdName, "P");
        sheet.PressFinish();
    });
    ASSERT_TRUE(lifecycle.NewProject());
    // Takes the callback out again before anything else can open the dialog.
    SharedFunctionLibrary().SetComInfoDialog(nullptr);
    EXPECT_EQ(g_dialogRuns, 1);
    ComInfo expected = g_dialogAnswer;
    // Every other field must be exactly what the dialog returned.
    expected.StationNo = 12;
    EXPECT_EQ(project.Settings().plcPort, expected);
}

TEST_F(WizardTest, EmptyNameKeepsTheWizardOnTheProjectPage)
{
    script.ThenSheet([](PropertySheet& sheet) {
        // Next three times without choosing: the stored selections are enough to pass the panel
        // page and both device pages.
        sheet.PressNext();
        sheet.PressNext();
        sheet.PressNext();
        EXPECT_EQ(sheet.GetWizardButtons(), wizard_buttons::Back | wizard_buttons::Finish);
        sheet.PressFinish();
        // Finish was refused, so the sheet stays on its fourth page and keeps running until the
        // cancel below.
        EXPECT_EQ(sheet.GetActiveIndex(), 3);
        EXPECT_TRUE(sheet.IsRunningModal());
        sheet.PressCancel();
    });
    EXPECT_FALSE(lifecycle.NewProject());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text, "Name Is Empty!");
    EXPECT_EQ(prompts.Messages()[0].caption, "New Project");
    EXPECT_EQ(prompts.Messages()[0].style, prompt_style::Ok | prompt_style::IconStop);
    EXPECT_FALSE(project.IsOpen());
}

// The new project takes the panel template's own project: its template
// version, PFW values, passwords, switches and trees.
TEST_F(WizardTest, NewProjectStartsFromThePanelTemplate)
{
    ProjectData t = SampleProject(kClassicPanel, 9);
    // Nine different values, so a password left out or moved to another place would show.
    t.settings.passwords = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    t.settings.pfwInitialValues[3] = 77;
    t.settings.startScreen = 1;
    t.settings.undoEnabled = 0;
    // Deliberately unlike the panel's width, to show that the alarm screen's size is set anew and
    // not taken from the template.
    t.roots.alarmScreen->m_pPic->m_nWidth = 10;
    // Has to be on disk before the wizard finishes, because the new project is built from it.
    WriteProject(TemplatePath(kClassicPanel), t);
    ScriptWizard(0, 0, 0, 0, "From template");
    ASSERT_TRUE(lifecycle.NewProject());
    const ProjectSettings& s = project.Settings();
    EXPECT_EQ(s.templateVersion, 9);
    EXPECT_EQ(s.passwords, t.settings.passwords);
    EXPECT_EQ(s.pfwInitialValues[3], 77);
    EXPECT_EQ(s.startScreen, 1u);
    EXPECT_EQ(s.undoEnabled, 0u);
    ASSERT_EQ(project.Roots().screen->m_children.size(), 1u);
    // The template's own screen, which a project made without a template would not get from here.
    EXPECT_EQ(project.Roots().screen->m_children[0]->m_name, "Main");
    EXPECT_EQ(project.Roots().alarmScreen->m_pPic->m_nWidth, 320); // the panel's size
}

// Makes a picture of one colour, so a page's drawing can be checked by counting pixels.
void WriteBmp(const std::string& path, int w, int h, Qt::GlobalColor color)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    ASSERT_TRUE(image.save(QString::fromStdString(path), "BMP"));
}

// Page 1 paints the background with the model's picture stretched over it;
// page 3 shows that picture; a missing picture is not drawn.
TEST_F(WizardTest, PagesPaintTheBackgroundAndTheModelPicture)
{
    WriteBmp(dir / "bkImage.bmp", 40, 30, Qt::blue);
    // QD10-70 is given a picture and QC20-57 is not, so one script covers both cases.
    WriteBmp(Native("\\Panel\\QD10\\QD10-70\\preview.bmp"), 20, 10, Qt::red);
    script.ThenSheet([](PropertySheet& sheet) {
        auto& panel = static_cast<CPageProject1&>(*sheet.GetActivePage());
        const Bitmap& plain = panel.GetShownPicture(); // QC20-57 has no picture
        ASSERT_EQ(plain.Width(), 40);
        // With no model picture the blue background fills all 1200 pixels.
        EXPECT_EQ(CountPixels(plain, Rgb(0, 0, 255)), 40 * 30);
        SelectTreeItem(panel, CPageProject1::kIdTree, ModelItem(panel, 1, 0));
        const Bitmap& shown = panel.GetShownPicture();
        ASSERT_EQ(shown.Height(), 30);
        // The 20 x 10 picture is stretched to 40 x 30, so every pixel is red and no background is
        // left.
        EXPECT_EQ(CountPixels(shown, Rgb(255, 0, 0)), 40 * 30);
        sheet.PressNext();
        EXPECT_EQ(static_cast<CPageProject2&>(*sheet.GetActivePage()).GetShownPicture().Width(), 40);
        sheet.PressNext();
        sheet.PressNext();
        const Bitmap& preview = static_cast<CPageProject3&>(*sheet.GetActivePage()).GetShownPicture();
        EXPECT_EQ(preview.Width(), 20);
        // The last page keeps the picture's own size: 200 red pixels, not stretched to the
        // background.
        EXPECT_EQ(CountPixels(preview, Rgb(255, 0, 0)), 20 * 10);
        sheet.PressCancel();
    });
    EXPECT_FALSE(lifecycle.NewProject());
    EXPECT_TRUE(script.Errors().empty());
}

} // namespace
