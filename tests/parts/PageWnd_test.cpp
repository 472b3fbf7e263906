// The window position's and the XY trend's sheets driven headless: their
// pages in order, the window page written on OK, the pattern on Apply.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "editor/parts/PageWnd.h"
#include "editor/parts/UnitWnd.h"
#include "outside/huetab/CHuetabCommon.h"
#include "outside/placard/CPlacardCommon.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"

namespace {

using platform::gui::PropertySheet;
using platform::gui::testing::Click;
using platform::gui::testing::ModalScript;
using platform::gui::testing::SetText;
using W = CPageWinpos;
using X = CPageXYTrend;

// Returns a reference, so a null page or one of another class is reported by throwing; ASSERT_*
// needs a function returning void.
template <class Page> Page& PageAt(PropertySheet& sheet, int index)
{
    auto* page = dynamic_cast<Page*>(sheet.GetPage(index));
    if (!page)
        throw std::logic_error("unexpected page at " + std::to_string(index));
    return *page;
}

// The step is queued beforehand and runs within ShowProperties, which returns 1 after Cancel as
// well as after OK. No view is passed, so both sheets must write their parts without one.
void RunSheet(CUnit& part, ModalScript& script, std::function<void(PropertySheet&)> step)
{
    script.ThenSheet(std::move(step));
    EXPECT_EQ(part.ShowProperties(nullptr), 1);
    EXPECT_TRUE(script.Errors().empty()) << script.Errors().front();
    EXPECT_EQ(script.Pending(), 0);
}

TEST(WindowPositionSheet, TheWindowPageWritesOnOkAndMarksNothingModified)
{
    CUnitWnd part;
    part.m_rect = {5, 6, 70, 80};
    part.m_nTotalLength = 800;
    part.m_nWindowWidth = 200;
    ModalScript script;
    RunSheet(part, script, [](PropertySheet& sheet) {
        EXPECT_EQ(sheet.Caption(), "Window Position");
        ASSERT_EQ(sheet.GetPageCount(), 2);
        W& page = PageAt<W>(sheet, 0);
        EXPECT_EQ(PageAt<CPlacardCommon>(sheet, 1).m_nHeight, 80);
        EXPECT_EQ(page.GetItemText(W::kIdTotal), "800");
        EXPECT_EQ(page.GetItemText(W::kIdWindow), "200");
        EXPECT_EQ(page.IsButtonChecked(W::kIdHorizontal), 1);
        SetText(page, W::kIdTotal, "1024");
        SetText(page, W::kIdWindow, "300");
        Click(page, W::kIdVertical);
        // Unlike the trend pages, this one does not mark itself modified when edited; OK writes
        // its fields all the same.
        EXPECT_FALSE(page.IsModified());
        sheet.PressOK();
    });
    EXPECT_EQ(part.m_nTotalLength, 1024);
    EXPECT_EQ(part.m_nWindowWidth, 300);
    EXPECT_EQ(part.m_byDirection, 1);

    // Runs on the same part, so the 1024 stored by the first sheet is what Cancel must leave in
    // place.
    RunSheet(part, script, [](PropertySheet& sheet) {
        SetText(PageAt<W>(sheet, 0), W::kIdTotal, "9");
        sheet.PressCancel();
    });
    EXPECT_EQ(part.m_nTotalLength, 1024); // Cancel writes nothing
}

TEST(XYTrendSheet, ThePatternIsWrittenOnApply)
{
    CUnitXYTrend part;
    part.m_rect = {5, 6, 70, 80};
    ModalScript script;
    RunSheet(part, script, [&part](PropertySheet& sheet) {
        EXPECT_EQ(sheet.Caption(), "XYTrend");
        ASSERT_EQ(sheet.GetPageCount(), 3);
        X& page = PageAt<X>(sheet, 0);
        EXPECT_EQ(PageAt<CHuetabCommon>(sheet, 1).GetItemCount(), 1);
        EXPECT_EQ(PageAt<CPlacardCommon>(sheet, 2).m_nX, 5);
        EXPECT_EQ(page.IsButtonChecked(X::kIdFold), 1);
        Click(page, X::kIdDot);
        EXPECT_TRUE(page.IsModified());
        sheet.PressApply();
        // Checked while the sheet is still open, so the write comes from Apply and not from
        // closing.
        EXPECT_EQ(part.m_nPattern, 1);
        // Fold, chosen after Apply, is dropped by Cancel while the applied Dot, index 1, stays:
        // Cancel neither writes the page nor undoes what was applied.
        Click(page, X::kIdFold);
        sheet.PressCancel();
    });
    EXPECT_EQ(part.m_nPattern, 1);
}

} // namespace
