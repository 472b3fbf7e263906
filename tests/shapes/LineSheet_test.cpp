// The line page and the line's sheet driven headless: the pattern, the
// width refused outside one byte, the light shown only for a line and kept
// through the sheet, a save and a reload.
#include <gtest/gtest.h>

#include "ShapeSupport.h"
#include "editor/shapes/PageLineStyle.h"
#include "editor/shapes/UnitPaintLine.h"
#include "editor/shapes/UnitPaintRect.h"
#include "outside/huetab/CHuetabCommon.h"
#include "outside/placard/CPlacardCommon.h"
#include "outside/propsy/CProperty.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"

namespace {

using namespace platform::gui;
using namespace platform::gui::testing;

// Gives typed access to the line page, also when the sheet has built its pages itself. Throwing on
// a wrong page ends the step there instead of letting it go on with a null pointer.
CPageLineStyle& LinePage(PropertySheet& sheet)
{
    auto* page = dynamic_cast<CPageLineStyle*>(sheet.GetPage(0));
    if (!page)
        throw std::logic_error("page 0 is not the line page");
    return *page;
}

// Runs a sheet of the line page alone over `unit`, with `step` on it.
void RunLinePage(CUnitPaint& unit, const std::function<void(PropertySheet&, CPageLineStyle&)>& step)
{
    CProperty sheet("Line");
    sheet.m_pUnit = &unit;
    CPageLineStyle page;
    // The page reads its values from the part before it joins the sheet; OK then writes them back
    // through m_pUnit.
    page.FillFrom(unit);
    sheet.AddPage(page);
    ModalScript script;
    script.ThenSheet([&](PropertySheet& s) { step(s, LinePage(s)); });
    sheet.DoModal();
    EXPECT_TRUE(script.Errors().empty());
}

// The combo has just two entries, while the part knows more styles. Opening and saving must not
// turn style 1 into 2, although both show as "Dash line".
TEST(LinePage, AnyStyleButSolidOpensOnDashLineAndApplyKeepsIt)
{
    for (int style : {0, 1, 2}) {
        CUnitPaintRect rect;
        rect.m_nLineStyle = style;
        // 0x103 is 259; its low byte is 3, which is what the edit shows and what the part holds
        // after OK.
        rect.m_nLineWidth = 0x103; // saved as its low byte
        RunLinePage(rect, [&](PropertySheet& sheet, CPageLineStyle& page) {
            EXPECT_EQ(page.GetCombo(CPageLineStyle::kIdPattern)->GetCurSel(), style ? 1 : 0) << style;
            EXPECT_EQ(page.GetCombo(CPageLineStyle::kIdPattern)->GetLBText(1), "Dash line");
            EXPECT_EQ(page.GetItemText(CPageLineStyle::kIdWidth), "3");
            // Nothing has been edited, so the page is marked by hand to have OK apply it.
            page.SetModified();
            sheet.PressOK();
        });
        EXPECT_EQ(rect.m_nLineStyle, style);
        EXPECT_EQ(rect.m_nLineWidth, 3);
    }
    CUnitPaintRect rect;
    RunLinePage(rect, [](PropertySheet& sheet, CPageLineStyle& page) {
        SelectText(page, CPageLineStyle::kIdPattern, "Dash line");
        EXPECT_TRUE(page.IsModified());
        sheet.PressOK();
    });
    // Actually picking "Dash line" stores 2, unlike an untouched page, which keeps the style it
    // found.
    EXPECT_EQ(rect.m_nLineStyle, 2);
}

TEST(LinePage, TheLightIsShownOnlyForALine)
{
    CUnitPaintRect rect;
    RunLinePage(rect, [](PropertySheet& sheet, CPageLineStyle& page) {
        EXPECT_FALSE(page.GetControl(CPageLineStyle::kIdLight)->IsVisible());
        EXPECT_FALSE(page.GetControl(CPageLineStyle::kIdLightText)->IsVisible());
        sheet.PressCancel();
    });
    CUnitPaintLine line;
    RunLinePage(line, [](PropertySheet& sheet, CPageLineStyle& page) {
        EXPECT_TRUE(page.GetControl(CPageLineStyle::kIdLight)->IsVisible());
        sheet.PressCancel();
    });
}

TEST(LinePage, AWidthOutsideOneByteIsRefused)
{
    // The nearest values on either side of 1 to 255, a negative number and text that is no number.
    for (const char* width : {"0", "256", "-4", "x"}) {
        CUnitPaintRect rect;
        rect.m_nLineWidth = 2;
        // Has to exist before the sheet opens to catch the message. It is new for each width, so
        // the count of one below belongs to this width alone.
        ScriptedPrompts prompts;
        bool stayedOpen = false;
        RunLinePage(rect, [&](PropertySheet& sheet, CPageLineStyle& page) {
            SetText(page, CPageLineStyle::kIdWidth, width);
            sheet.PressOK();
            // After a refused OK the sheet is still running and has to be cancelled, or DoModal
            // would not return.
            stayedOpen = sheet.Result() != result::Ok;
            if (stayedOpen)
                sheet.PressCancel();
        });
        EXPECT_TRUE(stayedOpen) << width;
        // Stops the test when there is no message, since the next line reads the first one.
        ASSERT_EQ(prompts.Messages().size(), 1u) << width;
        EXPECT_NE(prompts.Messages()[0].text.find("1 to 255"), std::string::npos) << prompts.Messages()[0].text;
        EXPECT_EQ(rect.m_nLineWidth, 2) << width;
    }
}

TEST(LineSheet, RunsItsPagesAndKeepsTheLightThroughApplySaveAndReload)
{
    auto project = ProjectOn(0xFFFFFF);
    CUnitPaintLine line(project.get());
    // The last two numbers are the signed way from the start to the end: this line runs from (50,
    // 40) to (20, 20). Code that normalises a rectangle would turn it round.
    line.m_rect = {50, 40, -30, -20};
    line.m_crLine = 0x00FF00;
    line.SetLight(40);
    ModalScript script;
    // The step is queued first because ShowProperties builds the sheet and runs it to its end in
    // one call.
    script.ThenSheet([](PropertySheet& sheet) {
        EXPECT_EQ(sheet.Caption(), "Line");
        ASSERT_EQ(sheet.GetPageCount(), 3);
        CPageLineStyle& page = LinePage(sheet);
        EXPECT_EQ(page.GetItemText(CPageLineStyle::kIdLight), "40");
        SetText(page, CPageLineStyle::kIdWidth, "4");
        auto* colours = dynamic_cast<CHuetabCommon*>(sheet.GetPage(1));
        EXPECT_NE(colours, nullptr);
        auto* position = dynamic_cast<CPlacardCommon*>(sheet.GetPage(2));
        ASSERT_NE(position, nullptr);
        EXPECT_EQ(position->m_nWidth, -30);
        EXPECT_EQ(position->m_nHeight, -20);
        // Apply followed by OK sends the values through the part twice; the light and the negative
        // sizes have to come out unchanged.
        sheet.PressApply();
        sheet.PressOK();
    });
    EXPECT_EQ(line.ShowProperties(nullptr), 1);
    EXPECT_TRUE(script.Errors().empty());
    EXPECT_EQ(line.m_nLineWidth, 4);
    EXPECT_EQ(line.Light(), 40);
    EXPECT_EQ(line.m_rect, (UnitRect{50, 40, -30, -20}));
    size_t pos = 0;
    const Vec saved = UnitToBytes(line);
    auto back = BytesToUnit(saved, pos, project.get());
    // The cast below is unchecked, so a failed reload has to end the test here.
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(static_cast<CUnitPaintLine&>(*back).Light(), 40);
}

// Typing a new width and height moves the line's end and keeps its start: the end goes from (20,
// 20) to (40, 35).
TEST(LineSheet, ThePositionPageSizesTheLineByItsEnd)
{
    auto project = ProjectOn(0xFFFFFF);
    CUnitPaintLine line(project.get());
    line.m_rect = {50, 40, -30, -20};
    line.CommitRect();
    ModalScript script;
    script.ThenSheet([](PropertySheet& sheet) {
        sheet.SetActivePage(2);
        // A cast to a reference throws when page 2 is of another type, so no null check is needed.
        auto& position = dynamic_cast<CPlacardCommon&>(*sheet.GetPage(2));
        SetText(position, CPlacardCommon::kIdWidth, "-10");
        SetText(position, CPlacardCommon::kIdHeight, "-5");
        sheet.PressOK();
    });
    line.ShowProperties(nullptr);
    EXPECT_TRUE(script.Errors().empty());
    EXPECT_EQ(line.m_rect, (UnitRect{50, 40, -10, -5})); // the start stays
}

} // namespace
