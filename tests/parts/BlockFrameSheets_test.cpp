// The block and frame sheets driven headless: the "Block" page writes the
// alignments and sizes back, the colour page edits the part's colours in
// place with the palette of the project's panel folder, and Cancel writes
// nothing.
#include <gtest/gtest.h>

#include "PartRecords.h"
#include "editor/model/ProjectContext.h"
#include "editor/parts/PageBlock.h"
#include "editor/parts/UnitBlock.h"
#include "editor/parts/UnitFrame.h"
#include "outside/huetab/CHuetabCommon.h"
#include "outside/placard/CPlacardCommon.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"

namespace {

using namespace platform::gui;
using namespace platform::gui::testing;

// Red sits in the lowest byte of these values and blue in the third, the reverse of the usual
// RRGGBB notation.
constexpr uint32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

// Counts the repaints only; the rectangles are dropped.
struct RecordingView : UnitView {
    void InvalidateRect(const UnitRect&) override { ++repaints; }
    void SetCursor(int) override {}
    int repaints = 0;
};

// A project whose panel folder holds an hmi.ini with a palette of three colours.
class BlockFrameSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::SetProgramDirForTesting(VELT_BIN_DIR); // the function library reads the palette
        // The section order fixes the colour indices: 0 is red, 1 green and 2 blue. The tests
        // select colours by these numbers.
        dir.Write("Panel/QX/hmi.ini", "[generate]\ncolors=3\n[color0]\nred=255\ngreen=0\nblue=0\n"
                                      "[color1]\nred=0\ngreen=255\nblue=0\n[color2]\nred=0\ngreen=0\nblue=255\n");
        project.panelPath = dir / "Panel/QX";
    }
    // The program folder is a setting of the whole process, so it is put back for the tests that
    // follow.
    void TearDown() override { platform::SetProgramDirForTesting(""); }

    template <class Page> static Page& PageOf(PropertySheet& sheet, int index)
    {
        auto* page = dynamic_cast<Page*>(sheet.GetPage(index));
        // A gtest ASSERT needs a function that returns void, so a wrong page is reported by
        // throwing instead of by returning a bad reference.
        if (!page)
            throw std::logic_error("page " + std::to_string(index) + " is not of the expected class");
        return *page;
    }

    testing_support::TempFolder dir;
    ProjectContext project;
};

TEST_F(BlockFrameSheet, TheBlockPageStartsUnsetAndShowsThePartsFields)
{
    CPageBlock fresh;
    // -1 means that no button of the group is chosen, which differs from 0, the first choice.
    EXPECT_EQ(fresh.m_nHAlign, -1);
    EXPECT_EQ(fresh.m_nVAlign, -1);
    EXPECT_EQ(fresh.m_nBlockWidth, 0);
    EXPECT_EQ(fresh.m_nBlockHeight, 0);

    CUnitBlock block(&project);
    block.m_rect = {5, 6, 70, 80};
    block.m_nHAlign = 2;
    block.m_nVAlign = 0;
    block.m_nBlockWidth = 30;
    block.m_nBlockHeight = 12;
    ModalScript script;
    // The steps are queued before ShowProperties, because that call is modal and does not return
    // until the script has closed the sheet.
    script.ThenSheet([](PropertySheet& sheet) {
        EXPECT_EQ(sheet.Caption(), "Block");
        ASSERT_EQ(sheet.GetPageCount(), 3);
        CPageBlock& page = PageOf<CPageBlock>(sheet, 0);
        // The stored 2 checks the right button and the stored 0 the top one, so the values count
        // the buttons from left and from top.
        EXPECT_EQ(page.IsButtonChecked(CPageBlock::kIdRight), 1);
        EXPECT_EQ(page.IsButtonChecked(CPageBlock::kIdCenter), 0);
        EXPECT_EQ(page.IsButtonChecked(CPageBlock::kIdTop), 1);
        EXPECT_EQ(page.GetItemText(CPageBlock::kIdWidth), "30");
        EXPECT_EQ(page.GetItemText(CPageBlock::kIdHeight), "12");
        EXPECT_FALSE(page.IsModified());
        Click(page, CPageBlock::kIdLeft);
        // Filling the page from the part left it unmodified; only the click marks it. The changed
        // alignment is then dropped by Cancel.
        EXPECT_TRUE(page.IsModified());
        CPlacardCommon& position = PageOf<CPlacardCommon>(sheet, 2);
        EXPECT_EQ(position.m_nX, 5);
        EXPECT_EQ(position.m_nHeight, 80);
        sheet.PressCancel();
    });
    // The result is 1 even though the sheet was cancelled, so it does not tell whether anything
    // was written.
    EXPECT_EQ(block.ShowProperties(nullptr), 1);
    EXPECT_TRUE(script.Errors().empty());
    EXPECT_EQ(block.m_nHAlign, 2); // Cancel writes nothing
}

TEST_F(BlockFrameSheet, TheBlockPageWritesAlignmentsAndSizesOnApplyAndRepaints)
{
    CUnitBlock block(&project);
    RecordingView view;
    ModalScript script;
    script.ThenSheet([](PropertySheet& sheet) {
        CPageBlock& page = PageOf<CPageBlock>(sheet, 0);
        Click(page, CPageBlock::kIdRight);
        Click(page, CPageBlock::kIdBottom);
        SetText(page, CPageBlock::kIdWidth, "44");
        EXPECT_TRUE(page.IsModified());
        SetText(page, CPageBlock::kIdHeight, "-3");
        sheet.PressApply();
        // Apply writes the page and clears the mark, so the OK that follows starts from an
        // unmodified page.
        EXPECT_FALSE(page.IsModified());
        sheet.PressOK();
    });
    block.ShowProperties(&view);
    EXPECT_TRUE(script.Errors().empty());
    EXPECT_EQ(block.m_nHAlign, 2);
    EXPECT_EQ(block.m_nVAlign, 2);
    EXPECT_EQ(block.m_nBlockWidth, 44);
    // A negative height is stored as typed, with no range check.
    EXPECT_EQ(block.m_nBlockHeight, -3);
    // A lower bound, as the test does not fix how many repaints Apply and OK cause together.
    EXPECT_GE(view.repaints, 1);
}

TEST_F(BlockFrameSheet, TheBlocksColourIsEditedInPlaceFromThePanelsPalette)
{
    CUnitBlock block(&project);
    block.m_crColor = kRed;
    ModalScript script;
    script.ThenSheet([](PropertySheet& sheet) {
        CHuetabCommon& colors = PageOf<CHuetabCommon>(sheet, 1);
        EXPECT_EQ(colors.ColorTable(), (std::vector<uint32_t>{kRed, kGreen, kBlue}));
        EXPECT_EQ(colors.GetItemCount(), 1);
        // The colour page is second here, so it is brought to the front before its lists are used.
        // In the frame sheet it comes first.
        ASSERT_TRUE(sheet.SetActivePage(1));
        // The item is chosen before the colour, because a colour choice goes to the selected item.
        Select(colors, CHuetabCommon::kIdItems, 0);
        Select(colors, CHuetabCommon::kIdColor, 2);
        sheet.PressOK();
    });
    block.ShowProperties(nullptr);
    EXPECT_TRUE(script.Errors().empty());
    EXPECT_EQ(block.m_crColor, kBlue);
}

TEST_F(BlockFrameSheet, TheFrameSheetBindsTheFillFlagAndBothColoursInPlace)
{
    CUnitFrame frame(&project);
    frame.m_rect = {1, 2, 30, 40};
    frame.m_crFill = kRed;
    frame.m_crFrame = kGreen;
    ModalScript script;
    script.ThenSheet([](PropertySheet& sheet) {
        EXPECT_EQ(sheet.Caption(), "Frame");
        ASSERT_EQ(sheet.GetPageCount(), 2);
        CHuetabCommon& colors = PageOf<CHuetabCommon>(sheet, 0);
        EXPECT_EQ(colors.ColorTable(), (std::vector<uint32_t>{kRed, kGreen, kBlue}));
        ASSERT_EQ(colors.GetItemCount(), 2);
        // The part was not told to fill, so the check mark shows that a new frame has the flag
        // set. The click further down clears it.
        EXPECT_EQ(colors.IsButtonChecked(CHuetabCommon::kIdFirstCheck), 1);
        EXPECT_EQ(colors.GetItemText(CHuetabCommon::kIdFirstCheck), "Fill");
        Select(colors, CHuetabCommon::kIdItems, 1); // the frame colour
        Select(colors, CHuetabCommon::kIdColor, 2);
        Click(colors, CHuetabCommon::kIdFirstCheck);
        EXPECT_EQ(PageOf<CPlacardCommon>(sheet, 1).m_nWidth, 30);
        sheet.PressOK();
    });
    EXPECT_EQ(frame.ShowProperties(nullptr), 1);
    EXPECT_TRUE(script.Errors().empty());
    EXPECT_EQ(frame.m_crFrame, kBlue);
    // Only the selected item took the new colour; the fill keeps its own although its flag is now
    // off.
    EXPECT_EQ(frame.m_crFill, kRed);
    EXPECT_EQ(frame.m_bFill, 0);
}

} // namespace
