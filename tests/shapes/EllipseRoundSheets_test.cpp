// The ellipse's and the rounded rectangle's sheets: their pages in order,
// the ellipse's colour page with the fill flag, and the corner page.
#include <gtest/gtest.h>

#include "ShapeSupport.h"
#include "editor/shapes/PageFill.h"
#include "editor/shapes/PageLineStyle.h"
#include "editor/shapes/PageRoundRect.h"
#include "editor/shapes/UnitPaintEllipse.h"
#include "editor/shapes/UnitPaintRectRound.h"
#include "outside/huetab/CHuetabCommon.h"
#include "outside/placard/CPlacardCommon.h"
#include "platform/gui/Controls.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"

namespace {

using namespace platform::gui;
using namespace platform::gui::testing;

// Opens the sheets of an ellipse and a rounded rectangle through scripted steps and checks page
// order, shown values and what OK writes to the part. PageOf turns an index into a typed page and
// throws when the class differs, so a bare call with its result dropped is itself a check of the
// order. OnCornerPage wraps the script for the rounded rectangle and hands its step the corner
// page, already active. Steps must close the sheet, since the part is examined only after
// ShowProperties returns.
template <class Page> Page& PageOf(PropertySheet& sheet, int index)
{
    auto* page = dynamic_cast<Page*>(sheet.GetPage(index));
    if (!page)
        throw std::logic_error("page " + std::to_string(index) + " is not of the expected class");
    return *page;
}

TEST(EllipseSheet, ItsPagesInOrderAndTheFillFlagOnTheColourPage)
{
    auto project = ProjectOn(0xFFFFFF);
    CUnitPaintEllipse ellipse(project.get());
    ellipse.m_rect = {5, 6, 70, 80};
    ellipse.m_nLineWidth = 2;
    ModalScript script;
    script.ThenSheet([](PropertySheet& sheet) {
        EXPECT_EQ(sheet.Caption(), "Ellipse");
        ASSERT_EQ(sheet.GetPageCount(), 4);
        EXPECT_EQ(PageOf<CPageLineStyle>(sheet, 0).m_nWidth, 2);
        sheet.SetActivePage(1);
        CHuetabCommon& colors = PageOf<CHuetabCommon>(sheet, 1);
        ASSERT_EQ(colors.GetItemCount(), 2); // fill colour, frame colour
        EXPECT_EQ(colors.GetItemText(CHuetabCommon::kIdFirstCheck), "Fill");
        EXPECT_EQ(colors.IsButtonChecked(CHuetabCommon::kIdFirstCheck), 1);
        // The box was checked, so this click clears it; OK then carries the 0 into m_bFill.
        Click(colors, CHuetabCommon::kIdFirstCheck);
        PageOf<CPageFill>(sheet, 2);
        EXPECT_EQ(PageOf<CPlacardCommon>(sheet, 3).m_nHeight, 80);
        sheet.PressOK();
    });
    EXPECT_EQ(ellipse.ShowProperties(nullptr), 1);
    EXPECT_TRUE(script.Errors().empty());
    EXPECT_EQ(ellipse.m_bFill, 0);
}

// Opens the rounded rectangle's sheet on its corner page and runs `step` there.
void OnCornerPage(CUnitPaintRectRound& round, const std::function<void(PropertySheet&, CPageRoundRect&)>& step)
{
    // Queued before ShowProperties, which returns only once the step has closed the sheet.
    ModalScript script;
    script.ThenSheet([&](PropertySheet& sheet) {
        sheet.SetActivePage(1);
        step(sheet, PageOf<CPageRoundRect>(sheet, 1));
    });
    EXPECT_EQ(round.ShowProperties(nullptr), 1);
    EXPECT_TRUE(script.Errors().empty());
    EXPECT_EQ(script.Pending(), 0);
}

TEST(RoundRectSheet, ItsPagesInOrderAndTheCornerWrittenOnApply)
{
    auto project = ProjectOn(0xFFFFFF);
    CUnitPaintRectRound round(project.get());
    round.m_nCorner = 17;
    round.m_nLineWidth = 4;
    OnCornerPage(round, [](PropertySheet& sheet, CPageRoundRect& page) {
        EXPECT_EQ(sheet.Caption(), "Round Rect");
        ASSERT_EQ(sheet.GetPageCount(), 5);
        EXPECT_EQ(PageOf<CPageLineStyle>(sheet, 0).m_nWidth, 4);
        // One colour here against the ellipse's two: this sheet's colour page has no fill colour.
        EXPECT_EQ(PageOf<CHuetabCommon>(sheet, 2).GetItemCount(), 1); // the frame colour
        PageOf<CPageFill>(sheet, 3);
        PageOf<CPlacardCommon>(sheet, 4);
        EXPECT_EQ(page.GetItemText(CPageRoundRect::kIdCorner), "17");
        EXPECT_FALSE(page.IsModified());
        SetText(page, CPageRoundRect::kIdCorner, "25");
        EXPECT_TRUE(page.IsModified());
        sheet.PressOK();
    });
    EXPECT_EQ(round.m_nCorner, 25);
}

TEST(RoundRectSheet, ACornerOutsideOneToAHundredIsRefused)
{
    // The nearest values outside the range, one on each side.
    for (const char* corner : {"0", "101"}) {
        CUnitPaintRectRound round;
        round.m_nCorner = 12;
        ScriptedPrompts prompts;
        // Set inside the step but checked after the sheet has closed, so a failure can name the
        // corner value.
        bool stayedOpen = false;
        OnCornerPage(round, [&](PropertySheet& sheet, CPageRoundRect& page) {
            SetText(page, CPageRoundRect::kIdCorner, corner);
            sheet.PressApply();
            sheet.PressOK();
            // A refused OK leaves the sheet open without an Ok result. Cancel is then needed for
            // ShowProperties to return; it is skipped if OK did close the sheet.
            stayedOpen = sheet.Result() != result::Ok;
            if (stayedOpen)
                sheet.PressCancel();
        });
        EXPECT_TRUE(stayedOpen) << corner;
        // Fatal on a wrong count, because the next line reads the first message.
        ASSERT_EQ(prompts.Messages().size(), 2u) << corner; // Apply, then OK
        EXPECT_NE(prompts.Messages()[0].text.find("1 to 100"), std::string::npos) << prompts.Messages()[0].text;
        EXPECT_EQ(round.m_nCorner, 12) << corner;
    }
}

} // namespace
