/*
 * Checks the colour page, which lists colours bound by pointer and lets the user pick new ones
 * from a palette, and the colour combo box on its own. The palette comes from an hmi.ini, found
 * through the host's panel folder when there is one and otherwise through the path given, and
 * reading it needs the function library. Picks and check boxes change only the page until Apply or
 * OK writes them to the bound variables. The page must be on its sheet before the palette is set,
 * because the sheet's host supplies the panel folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OutsideTestSupport.h"
#include "outside/huetab/CHuetabCommon.h"
#include "outside/propsy/CProperty.h"
#include "outside/swatchbox/CColorComboBox.h"
#include "platform/Paths.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"

using namespace platform::gui;
using namespace platform::gui::testing;
namespace res = platform::res;
using outside_test::PaletteIni;
using outside_test::ScratchFolder;

namespace {

constexpr uint32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;
// Red is the low byte, so this reads as red 0x56, green 0x34, blue 0x12, which the page shows as
// "86, 52, 18".
constexpr uint32_t kOdd = 0x123456; // in no palette

class HuetabTest : public ::testing::Test {
protected:
    HuetabTest()
    {
        panel = folder.path() + "/Panel/QD";
        folder.Write("Panel/QD/hmi.ini", PaletteIni({kRed, kGreen, kBlue}));
        host.panelFolder = panel;
        sheet.m_pUnit = &part;
        sheet.AddPage(page); // on its sheet first: the host names the panel folder
    }

    // The fill page of a shape: the "Fill" box governs the fill colour.
    void BindShape()
    {
        page.SetCheckBox("Fill", 0, 1);
        page.AppendCheck(&fill, 1);
        page.AddItem("Fill Color", &fillColor, 1);
        page.AddItem("Frame Color", &frameColor, 1);
        // This path does not exist on purpose: the palette still loads, because the host's panel
        // folder takes precedence.
        page.SetColorTable("/nowhere/hmi.ini");
    }

    static std::string RowColor(Dialog& d, int row)
    {
        // Column 0 holds the item's name and column 1 its colour as decimal red, green and blue.
        return d.GetListView(CHuetabCommon::kIdItems)->GetItemText(row, 1);
    }

    ScratchFolder folder;
    std::string panel;
    ModalScript script;
    CUnit part;
    int fill = 1;
    uint32_t fillColor = kGreen;
    uint32_t frameColor = kOdd;
    CHuetabCommon page;
    outside_test::TestHost host;
    // Has to stay below host, since members are built in the order of declaration and the sheet is
    // given the host when it is built.
    CProperty sheet{"Rectangle", host};
};

TEST_F(HuetabTest, ShowsTheBoundColoursAndWritesTheChosenOneOnApply)
{
    BindShape();
    EXPECT_EQ(page.ColorTable(), (std::vector<uint32_t>{kRed, kGreen, kBlue}));
    script.ThenSheet([&](PropertySheet& s) {
        Dialog& d = *s.GetPage(0);
        EXPECT_EQ(d.GetListView(CHuetabCommon::kIdItems)->GetItemText(1, 0), "Frame Color");
        EXPECT_EQ(RowColor(d, 0), "0, 255, 0");
        EXPECT_EQ(RowColor(d, 1), "86, 52, 18");
        EXPECT_EQ(d.IsButtonChecked(CHuetabCommon::kIdFirstCheck), 1);
        EXPECT_EQ(d.GetItemText(CHuetabCommon::kIdFirstCheck), "Fill");
        EXPECT_FALSE(d.GetControl(CHuetabCommon::kIdFirstCheck + 1)->IsVisible());
        // The palette, and the frame colour that it lacks after it.
        Select(d, CHuetabCommon::kIdItems, 1);
        // Three palette colours and the odd one make 4 entries, and the odd one, last at index 3,
        // is selected.
        EXPECT_EQ(d.GetCombo(CHuetabCommon::kIdColor)->GetCount(), 4);
        EXPECT_EQ(d.GetCombo(CHuetabCommon::kIdColor)->GetCurSel(), 3);
        Select(d, CHuetabCommon::kIdColor, 2);
        // The row shows the pick at once, while the bound variable keeps its old value until
        // Apply.
        EXPECT_EQ(RowColor(d, 1), "0, 0, 255");
        EXPECT_EQ(frameColor, kOdd);
        EXPECT_TRUE(s.IsApplyEnabled());
        s.PressApply();
        EXPECT_EQ(frameColor, kBlue);
        EXPECT_EQ(fillColor, kGreen);
        EXPECT_EQ(fill, 1);
        s.PressCancel();
    });
    sheet.DoModal();
    EXPECT_EQ(frameColor, kBlue);
}

TEST_F(HuetabTest, CancelLeavesColoursAndFlagsAsTheyWere)
{
    BindShape();
    script.ThenSheet([&](PropertySheet& s) {
        Dialog& d = *s.GetPage(0);
        // No row has been selected, so the pick goes to the first item, the fill colour.
        Select(d, CHuetabCommon::kIdColor, 0);
        Check(d, CHuetabCommon::kIdFirstCheck, false);
        s.PressCancel();
    });
    sheet.DoModal();
    EXPECT_EQ(fillColor, kGreen);
    EXPECT_EQ(frameColor, kOdd);
    EXPECT_EQ(fill, 1);
}

TEST_F(HuetabTest, TheCheckBoxWritesItsFlagAndGovernsItsItem)
{
    BindShape();
    script.ThenSheet([&](PropertySheet& s) {
        Dialog& d = *s.GetPage(0);
        Check(d, CHuetabCommon::kIdFirstCheck, false);
        EXPECT_FALSE(d.GetControl(CHuetabCommon::kIdColor)->IsEnabled());
        Select(d, CHuetabCommon::kIdColor, 0); // ignored while the fill is off
        // The colour box follows the selected item: the fill item is locked while its check box is
        // off, but the frame item is governed by no check box, so selecting it enables the colour
        // box again.
        Select(d, CHuetabCommon::kIdItems, 1);
        EXPECT_TRUE(d.GetControl(CHuetabCommon::kIdColor)->IsEnabled());
        s.PressOK();
    });
    sheet.DoModal();
    EXPECT_EQ(fill, 0);
    EXPECT_EQ(fillColor, kGreen);
    EXPECT_EQ(frameColor, kOdd);
}

TEST_F(HuetabTest, TheColourTableComesFromThePanelFolderOfTheProject)
{
    // With the project's panel folder known, the path a caller gives does not count.
    EXPECT_EQ(page.SetColorTable(folder.path() + "/elsewhere/hmi.ini"), 3);

    // With no panel folder from the host, the caller's path decides. The file is written as
    // Other/HMI.INI and asked for in other spellings, so the lookup must ignore case even on a
    // file system that does not.
    host.panelFolder.clear();
    folder.Write("Other/HMI.INI", PaletteIni({kBlue}));
    const struct {
        std::string path;
        int colors;
    } cases[] = {
        {folder.path() + "/Other", 1},          // a panel folder, as containers pass it
        {folder.path() + "/other/hmi.ini", 1},  // the file itself, any case
        {folder.path() + "\\Other\\hmi.ini", 1}, // stored with backslashes
        {folder.path() + "/Missing/hmi.ini", 0},
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(page.SetColorTable(c.path), c.colors) << c.path;
    // Each call replaces the table, so the failed loads at the end of the list leave it empty
    // instead of keeping the one colour loaded before.
    EXPECT_TRUE(page.ColorTable().empty());
}

// Without function.so in the program folder the page offers no palette but
// still shows and keeps the bound colours.
TEST_F(HuetabTest, WithoutTheFunctionLibraryThePageKeepsItsColours)
{
    // The scratch folder holds no function library. The program folder is a setting of the whole
    // process, so it is moved only while the page is bound and then put back for the tests that
    // follow.
    platform::SetProgramDirForTesting(folder.path());
    BindShape();
    platform::SetProgramDirForTesting(VELT_BIN_DIR);
    EXPECT_TRUE(page.ColorTable().empty());
    script.ThenSheet([&](PropertySheet& s) {
        Dialog& d = *s.GetPage(0);
        EXPECT_EQ(RowColor(d, 0), "0, 255, 0");
        Select(d, CHuetabCommon::kIdItems, 1);
        EXPECT_EQ(d.GetCombo(CHuetabCommon::kIdColor)->GetCount(), 1); // the bound colour alone
        s.PressOK();
    });
    sheet.DoModal();
    EXPECT_EQ(fillColor, kGreen);
    EXPECT_EQ(frameColor, kOdd);
    EXPECT_EQ(fill, 1);
}

TEST_F(HuetabTest, AddUnitCollectsTheMembersColours)
{
    CUnit a, b, container;
    a.colors = {kRed, kGreen};
    b.colors = {kBlue};
    container.members = {&a, &b};
    // The test host has no colours callback yet and adds nothing to the list, so the count is 0.
    EXPECT_EQ(page.AddUnit(&container), 0); // nothing registered: no colours
    // Hands out pointers into the members' own vectors, so the page writes straight into them; the
    // vectors must not grow while the page is bound, or the pointers would dangle.
    host.colors = [](CUnit& unit, std::vector<HuetabColorItem>& out) {
        for (CUnit* m : unit.members)
            for (uint32_t& c : m->colors)
                out.push_back({"Color", &c});
    };
    EXPECT_EQ(page.AddUnit(&container), 3);
    EXPECT_EQ(page.GetFloatColorCount(), 3);
    page.SetColorTable(panel);
    script.ThenSheet([&](PropertySheet& s) {
        Dialog& d = *s.GetPage(0);
        // Items follow the order of collection: 0 and 1 are the colours of a, 2 is the single
        // colour of b. Entry 1 of the palette is green, so only b changes.
        Select(d, CHuetabCommon::kIdItems, 2);
        Select(d, CHuetabCommon::kIdColor, 1);
        s.PressOK();
    });
    sheet.DoModal();
    EXPECT_EQ(b.colors[0], kGreen);
    EXPECT_EQ(a.colors, (std::vector<uint32_t>{kRed, kGreen}));
}

TEST(ColorComboBox, ListsTheSourceKeepsAnOddColourAndAnswersAfterTheDialogIsGone)
{
    InitGuiTesting();
    res::DialogTemplate t;
    t.cx = 100;
    t.cy = 40;
    res::DialogControl combo;
    combo.kind = res::ControlKind::ComboBox;
    combo.id = 5;
    combo.dropList = true;
    combo.cx = 80;
    combo.cy = 60;
    t.controls.push_back(combo);
    Dialog dialog(t);
    CColorComboBox box;
    const std::vector<uint32_t> palette = {kRed, kGreen};
    box.SetColorList(&palette);
    // The list and the current colour can be set before any control is attached; the box holds
    // them itself and shows them on attaching.
    box.SetCurColor(kGreen);
    EXPECT_EQ(box.ListedColors(), palette);
    box.SetCurColor(kOdd);
    EXPECT_EQ(box.ListedColors(), (std::vector<uint32_t>{kRed, kGreen, kOdd}));

    ASSERT_TRUE(dialog.Create());
    EXPECT_FALSE(box.SubclassDlgItem(6, dialog));
    ASSERT_TRUE(box.SubclassDlgItem(5, dialog));
    uint32_t seen = 0;
    dialog.OnSelChange(5, [&] { seen = box.GetCurColor(); });
    // The odd colour stands after the two palette colours, hence index 2.
    EXPECT_EQ(dialog.GetCombo(5)->GetCurSel(), 2);
    Select(dialog, 5, 0);
    EXPECT_EQ(seen, kRed); // the handler already sees the new choice
    box.SetCurColor(kGreen);
    EXPECT_EQ(seen, kRed); // a change by the code tells no one
    EXPECT_EQ(box.GetCurSel(), 1);
    dialog.Destroy();
    EXPECT_FALSE(box.IsAttached());
    // The current colour outlives the window, because the box keeps it apart from the control.
    EXPECT_EQ(box.GetCurColor(), kGreen);
}

} // namespace
