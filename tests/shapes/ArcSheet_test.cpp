// The arc's sheet driven headless: its pages with and without the pie flag,
// the pie page's Apply, and the arc page that shows and writes nothing.
#include <gtest/gtest.h>

#include <typeinfo>

#include "ArcSupport.h"
#include "ShapeSupport.h"
#include "editor/shapes/PageArc.h"
#include "editor/shapes/PageFill.h"
#include "editor/shapes/PageLineStyle.h"
#include "editor/shapes/UnitPaintArc.h"
#include "outside/huetab/CHuetabCommon.h"
#include "outside/placard/CPlacardCommon.h"
#include "outside/propsy/CProperty.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"

namespace {

using namespace platform::gui;
using namespace platform::gui::testing;

// Drives the property sheet of a quarter arc with scripted steps and checks both what its pages
// show and what reaches the part. The arc runs from the top of the ellipse, (100, 100), to its
// right end, (160, 140), so its own rectangle is 60 x 40, a quarter of the ellipse's box. Tests
// hand the arc to OnSheet, which opens the sheet and runs the test's step on it. The step closes
// the sheet with OK or Cancel, and the part's fields are compared afterwards.
std::unique_ptr<CUnitPaintArc> Quarter(const ProjectContext* project)
{
    return ArcOn({40, 100, 160, 180}, {100, 100}, {160, 140}, project);
}

// Runs the arc's sheet with `step` on it.
void OnSheet(CUnitPaintArc& arc, const std::function<void(PropertySheet&)>& step)
{
    // The sheet is modal, so the step is queued before ShowProperties and has to close the sheet
    // itself. The result is 1 after Cancel as well as after OK; zero pending steps shows that the
    // sheet did open.
    ModalScript script;
    script.ThenSheet(step);
    EXPECT_EQ(arc.ShowProperties(nullptr), 1);
    EXPECT_TRUE(script.Errors().empty());
    EXPECT_EQ(script.Pending(), 0);
}

template <class Page> bool PageIs(PropertySheet& sheet, int index)
{
    return dynamic_cast<Page*>(sheet.GetPage(index)) != nullptr;
}

TEST(ArcSheet, ThePagesInOrderWithAndWithoutThePieFlag)
{
    auto project = ProjectOn(0xFFFFFF);
    for (int pie : {0, 1}) {
        SCOPED_TRACE(pie);
        auto arc = Quarter(project.get());
        arc->m_bPie = pie;
        OnSheet(*arc, [&](PropertySheet& sheet) {
            EXPECT_EQ(sheet.Caption(), pie ? "Pie" : "Arc");
            ASSERT_EQ(sheet.GetPageCount(), pie ? 6 : 5);
            // The fill page is there only with the pie flag and pushes the pages after it back by
            // one, so the index runs along: the position page is 4 for an arc and 5 for a pie.
            int i = 0;
            EXPECT_TRUE(PageIs<CPageLineStyle>(sheet, i++));
            EXPECT_TRUE(PageIs<CPageArc>(sheet, i++));
            EXPECT_TRUE(PageIs<CPagePie>(sheet, i++));
            if (pie) {
                EXPECT_TRUE(PageIs<CPageFill>(sheet, i++));
            }
            EXPECT_TRUE(PageIs<CHuetabCommon>(sheet, i++));
            auto* position = dynamic_cast<CPlacardCommon*>(sheet.GetPage(i));
            ASSERT_NE(position, nullptr);
            EXPECT_EQ(position->m_nWidth, 60);
            sheet.PressCancel();
        });
    }
}

TEST(ArcSheet, ThePiePageTogglesTheFlagOnApply)
{
    for (int pie : {0, 1}) {
        auto arc = Quarter(nullptr);
        arc->m_bPie = pie;
        OnSheet(*arc, [&](PropertySheet& sheet) {
            // Page 2 in both states, because the fill page comes after it.
            sheet.SetActivePage(2);
            auto& page = dynamic_cast<CPagePie&>(*sheet.GetPage(2));
            EXPECT_EQ(page.IsButtonChecked(CPagePie::kIdPie), pie);
            EXPECT_FALSE(page.IsModified());
            Click(page, CPagePie::kIdPie);
            EXPECT_TRUE(page.IsModified());
            sheet.PressApply();
            // Apply writes while the sheet is still open; the same check after OnSheet shows that
            // Cancel does not take it back.
            EXPECT_EQ(arc->m_bPie, 1 - pie);
            sheet.PressCancel();
        });
        EXPECT_EQ(arc->m_bPie, 1 - pie);
    }
}

TEST(ArcSheet, TheArcPageShowsTheGeometryAndWritesNothing)
{
    auto arc = Quarter(nullptr);
    OnSheet(*arc, [&](PropertySheet& sheet) {
        sheet.SetActivePage(1);
        auto& page = dynamic_cast<CPageArc&>(*sheet.GetPage(1));
        // The centre is (100, 140): the start lies straight above it and the end straight to its
        // right, hence 90 and 0 degrees.
        const std::pair<int, const char*> shown[] = {
            {CPageArc::kIdStartX, "100"}, {CPageArc::kIdStartY, "100"},  {CPageArc::kIdEndX, "160"},
            {CPageArc::kIdEndY, "140"},   {CPageArc::kIdStartAngle, "90"}, {CPageArc::kIdEndAngle, "0"},
        };
        for (const auto& [id, text] : shown)
            EXPECT_EQ(page.GetItemText(id), text) << id;
        // An emptied edit shows the value again when it loses the focus.
        Focus(page, CPageArc::kIdEndX);
        SetText(page, CPageArc::kIdEndX, "");
        Focus(page, CPageArc::kIdEndY);
        EXPECT_EQ(page.GetItemText(CPageArc::kIdEndX), "160");
        SetText(page, CPageArc::kIdStartX, "7");
        sheet.PressOK();
    });
    EXPECT_EQ(arc->m_ptStart, (CUnitPaintArc::Point{100, 100}));
    EXPECT_EQ(arc->m_ptEnd, (CUnitPaintArc::Point{160, 140}));
}

TEST(ArcSheet, ThePositionPageMovesAndSizesTheArc)
{
    auto arc = Quarter(nullptr);
    OnSheet(*arc, [&](PropertySheet& sheet) {
        sheet.SetActivePage(4);
        auto& position = dynamic_cast<CPlacardCommon&>(*sheet.GetPage(4));
        SetText(position, CPlacardCommon::kIdX, "110");
        SetText(position, CPlacardCommon::kIdWidth, "120");
        sheet.PressOK();
    });
    // The width goes from 60 to 120, a factor of 2. The ellipse reached 60 to each side of the old
    // left edge 100, so it now reaches 120 to each side of 110: -10 to 230.
    EXPECT_EQ(arc->m_rect, (UnitRect{110, 100, 120, 40}));
    EXPECT_EQ(arc->m_rcEllipse, (CUnitPaintArc::Rect{-10, 100, 230, 180})); // x doubled about the left edge
    EXPECT_EQ(arc->m_nAxisX, 120);
}

} // namespace
