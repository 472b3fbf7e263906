// The fill page and the rectangle's sheet driven headless: the seven items
// against the fill flag and kind, each kind's values written on Apply, the
// gradient cache, Cancel, and the pages of the sheet in their order.
#include <gtest/gtest.h>

#include "ShapeSupport.h"
#include "editor/shapes/PageFill.h"
#include "editor/shapes/PageLineStyle.h"
#include "editor/shapes/UnitPaintRect.h"
#include "outside/huetab/CHuetabCommon.h"
#include "outside/placard/CPlacardCommon.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Controls.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"

namespace {

using namespace platform::gui;
using namespace platform::gui::testing;

// Returns a reference, so a sheet whose third page is of another type has to end in an exception;
// there is no null for the callers to check.
CPageFill& FillPage(PropertySheet& sheet)
{
    auto* page = dynamic_cast<CPageFill*>(sheet.GetPage(2));
    if (!page)
        throw std::logic_error("page 2 is not the fill page");
    return *page;
}

// Opens the rectangle's sheet on its fill page and runs `step` there.
void OnFillPage(CUnitPaintRect& rect, const std::function<void(PropertySheet&, CPageFill&)>& step)
{
    // ShowProperties returns only after the sheet has closed, so the step is queued beforehand and
    // runs inside that call. Capturing `step` by reference is sound because the script lives no
    // longer than this function.
    ModalScript script;
    script.ThenSheet([&](PropertySheet& sheet) {
        // The sheet is moved to the fill page before the step runs, so the step may rely on that
        // page having been shown and filled from the rectangle.
        sheet.SetActivePage(2);
        step(sheet, FillPage(sheet));
    });
    // The result is 1 whether the step pressed OK or Cancel; callers here do both. It therefore
    // says nothing about whether values were written, and each test checks the rectangle itself.
    EXPECT_EQ(rect.ShowProperties(nullptr), 1);
    EXPECT_TRUE(script.Errors().empty());
    // The expectations sit inside the step, so a sheet that never opened would pass them all
    // silently. Nothing pending means the step really ran.
    EXPECT_EQ(script.Pending(), 0);
}

// Item 0 stands for no fill, and items 1 to 6 stand for kinds 0 to 5, so an item is its kind plus
// one. The loop checks this mapping in both directions: from rectangle to page, then from page to
// rectangle.
TEST(FillPage, TheSevenItemsAgainstFlagAndKind)
{
    for (int item = 0; item < CPageFill::kItemCount; ++item) {
        SCOPED_TRACE(item);
        // The part's fill opens its item...
        auto project = ProjectOn(0xFFFFFF);
        CUnitPaintRect rect(project.get());
        rect.m_bFill = item != 0;
        // For item 0 the kind is deliberately a real one, Hatch, with the flag off: the flag must
        // win over the kind. For item 4, say, the flag is on and the kind is 3.
        rect.m_nFillKind = item == 0 ? FillKind::Hatch : item - 1;
        EXPECT_EQ(CPageFill::ItemOf(rect), item);
        OnFillPage(rect, [&](PropertySheet& sheet, CPageFill& page) {
            EXPECT_EQ(page.GetListView(CPageFill::kIdList)->GetItemCount(), 7);
            EXPECT_EQ(page.GetListView(CPageFill::kIdList)->GetSelectedItem(), item);
            EXPECT_EQ(page.GetSelection(), item);
            EXPECT_TRUE(page.IsModified()); // the first showing enables Apply
            const std::vector<Dialog*> editors = {&page.Solid(), &page.Dot(), &page.Meek(),
                                                  &page.Hatch(), &page.Linear(), &page.Centerar()};
            // The editors are listed in item order without item 0, so editor e belongs to item e +
            // 1. For item 3 only the one at index 2 is visible, and for item 0 none is.
            for (int e = 0; e < 6; ++e)
                EXPECT_EQ(editors[static_cast<size_t>(e)]->IsVisible(), e + 1 == item) << e;
            sheet.PressCancel();
        });
        // ...and choosing an item writes its flag and kind.
        CUnitPaintRect other(project.get());
        other.m_nFillKind = FillKind::Meek;
        OnFillPage(other, [&](PropertySheet& sheet, CPageFill& page) {
            page.GetListView(CPageFill::kIdList)->Choose(item);
            sheet.PressOK();
        });
        EXPECT_EQ(other.m_bFill, item != 0 ? 1 : 0);
        // Only the flag is checked for item 0, since no kind corresponds to it and item - 1 would
        // be -1.
        if (item != 0) {
            EXPECT_EQ(other.m_nFillKind, item - 1);
        }
    }
}

// The words of the fill record change meaning with the kind, so each block starts from a new
// rectangle and no value carries over from the kind before.
TEST(FillPage, ApplyWritesEachKindsValues)
{
    auto project = ProjectOn(0xFFFFFF);
    {
        CUnitPaintRect rect(project.get());
        rect.m_nFillKind = FillKind::Dot;
        // For a Dot fill, word 0 holds the density, not a colour.
        rect.m_fill.word[0] = 3;
        OnFillPage(rect, [](PropertySheet& sheet, CPageFill& page) {
            EXPECT_EQ(page.Dot().GetItemText(CPageFillDot::kIdValue), "3");
            MoveSlider(page.Dot(), CPageFillDot::kIdDensity, 6);
            sheet.PressOK();
        });
        EXPECT_EQ(rect.m_fill.word[0], 6u);
    }
    {
        CUnitPaintRect rect(project.get());
        rect.m_nFillKind = FillKind::Meek;
        rect.m_fill.word[0] = 0x00FF00;
        // The ratio is signed but kept in an unsigned word, so -20 is stored as 0xFFFFFFEC. The
        // page must read it back with its sign, which the text "-20%" confirms.
        rect.m_fill.word[1] = static_cast<uint32_t>(-20);
        OnFillPage(rect, [](PropertySheet& sheet, CPageFill& page) {
            EXPECT_EQ(page.Meek().GetItemText(CPageFillMeek::kIdValue), "-20%");
            MoveSlider(page.Meek(), CPageFillMeek::kIdRatio, 35);
            EXPECT_EQ(page.Meek().GetItemText(CPageFillMeek::kIdValue), "35%");
            sheet.PressOK();
        });
        // Moving the ratio must not disturb the colour in word 0.
        EXPECT_EQ(rect.m_fill.word[0], 0x00FF00u);
        EXPECT_EQ(rect.m_fill.MeekRatio(), 35);
    }
    {
        CUnitPaintRect rect(project.get());
        rect.m_nFillKind = FillKind::Hatch;
        rect.m_fill.word[0] = 0x0000FF;
        rect.m_fill.word[1] = 0xFF0000;
        rect.m_fill.hatchStyle = 7;
        // Cleared first, so that the 1 expected after OK can only come from the sheet.
        rect.m_bCacheDirty = 0;
        OnFillPage(rect, [](PropertySheet& sheet, CPageFill& page) {
            EXPECT_EQ(page.Hatch().GetListView(CPageFillHatch::kIdStyles)->GetItemCount(), 53);
            EXPECT_EQ(page.Hatch().GetListView(CPageFillHatch::kIdStyles)->GetItemText(7), "07");
            // A style's position in the list is its stored number: the row chosen here, 12, is
            // what hatchStyle must hold afterwards.
            page.Hatch().GetListView(CPageFillHatch::kIdStyles)->Choose(12);
            SetText(page.Hatch(), CPageFillHatch::kIdOriginX, "4");
            SetText(page.Hatch(), CPageFillHatch::kIdOriginY, "-2");
            sheet.PressOK();
        });
        EXPECT_EQ(rect.m_fill.hatchStyle, 12);
        EXPECT_EQ(rect.m_fill.originX, 4);
        EXPECT_EQ(rect.m_fill.originY, -2);
        EXPECT_EQ(rect.m_fill.word[0], 0x0000FFu);
        EXPECT_EQ(rect.m_fill.word[1], 0xFF0000u);
        EXPECT_EQ(rect.m_bCacheDirty, 1);
    }
    {
        CUnitPaintRect rect(project.get());
        rect.m_nFillKind = FillKind::Centerar;
        rect.m_fill.word[0] = 0x0000FF;
        rect.m_fill.word[1] = 0xFF0000;
        OnFillPage(rect, [](PropertySheet& sheet, CPageFill& page) {
            EXPECT_EQ(page.Centerar().GetCenterColor(), 0x0000FFu);
            // These fractions are exact in binary, so the floats can be compared for equality
            // after their trip through the page.
            page.Centerar().SetCenter(0.25f, 0.75f);
            page.Centerar().SetFocus(0.5f, 0.5f);
            sheet.PressOK();
        });
        EXPECT_EQ(rect.m_fill.centerX, 0.25f);
        EXPECT_EQ(rect.m_fill.centerY, 0.75f);
        EXPECT_EQ(rect.m_fill.focusY, 0.5f);
    }
}

// Choosing a preset and its colour only records those two values. The three gradient colours
// change solely through their own setters, so after OK the first is the new one and the others are
// untouched.
TEST(FillPage, TheLinearPresetValuesLeaveTheColoursAsSet)
{
    auto project = ProjectOn(0xFFFFFF);
    CUnitPaintRect rect(project.get());
    rect.m_rect = {10, 10, 40, 30};
    rect.m_nFillKind = FillKind::Linear;
    // A reference into the rectangle, so the checks after the sheet has closed see what OK wrote.
    FillStyle& f = rect.m_fill;
    f.linear[0] = 0x0000FF;
    f.linear[1] = 0x00FF00;
    f.linear[2] = 0xFF0000;
    f.colorCount = 3;
    // 0.4 has no exact binary form, so the equality check after OK demands that the page hands an
    // unedited stop back without rounding it, for instance through text.
    f.stops[0] = 0.4f;
    f.presetIndex = 2;
    f.presetColor = 0x123456;
    rect.m_bCacheDirty = 0;
    OnFillPage(rect, [](PropertySheet& sheet, CPageFill& page) {
        CPageFillLinear& linear = page.Linear();
        EXPECT_EQ(linear.GetColorCount(), 3);
        // With three colours, middle colour 0 is linear[1] and the last colour is linear[2].
        EXPECT_EQ(linear.GetMiddleColor(0), 0x00FF00u);
        EXPECT_EQ(linear.GetLastColor(), 0xFF0000u);
        EXPECT_EQ(linear.GetKindIndex(), 2);
        linear.SetKindIndex(7);
        linear.SetPresetColor(0xABCDEF);
        // The low byte of a ColorRef is red, so 0x00FFFF is red 255, green 255, blue 0.
        linear.SetFirstColor(0x00FFFF);
        sheet.PressOK();
    });
    EXPECT_EQ(f.linear[0], 0x00FFFFu);
    EXPECT_EQ(f.linear[1], 0x00FF00u);
    EXPECT_EQ(f.linear[2], 0xFF0000u);
    EXPECT_EQ(f.stops[0], 0.4f);
    EXPECT_EQ(f.presetIndex, 7);
    EXPECT_EQ(f.presetColor, 0xABCDEFu);
    EXPECT_EQ(rect.m_bCacheDirty, 1);

    Bitmap bitmap(60, 50, 32);
    Canvas dc(bitmap);
    rect.Draw(dc, 0);
    // The rectangle covers x 10 to 49 and y 10 to 39, so this is one pixel inside the left edge at
    // mid height. The limits are loose because the gradient has already begun to move towards its
    // second colour there.
    const ColorRef left = bitmap.GetPixel(11, 25); // near the new first colour, yellow
    EXPECT_GT(panel::RedOf(left), 150);
    EXPECT_GT(panel::GreenOf(left), 150);
    EXPECT_LT(panel::BlueOf(left), 100);
}

TEST(FillPage, CancelLeavesTheRecordAsItWas)
{
    auto project = ProjectOn(0xFFFFFF);
    for (int kind = 0; kind < FillKind::Count; ++kind) {
        CUnitPaintRect rect(project.get());
        rect.m_nFillKind = kind;
        // A Dot fill reads this word as a density, so it gets 5, within 1 to 8; the other kinds
        // get a number that can serve as a colour.
        rect.m_fill.word[0] = kind == FillKind::Dot ? 5 : 0x203040;
        // Comparing the whole serialised record also catches a change to a field that the test
        // doesn't name.
        const Vec before = UnitToBytes(rect);
        OnFillPage(rect, [](PropertySheet& sheet, CPageFill& page) {
            // Leaves a real change pending: had Cancel written it, the fill flag would be cleared
            // and the bytes would differ.
            page.GetListView(CPageFill::kIdList)->Choose(0);
            sheet.PressCancel();
        });
        EXPECT_EQ(UnitToBytes(rect), before) << kind;
    }
}

TEST(RectSheet, ItsPagesInOrderFilledFromThePart)
{
    auto project = ProjectOn(0xFFFFFF);
    CUnitPaintRect rect(project.get());
    rect.m_rect = {5, 6, 70, 80};
    rect.m_nLineWidth = 3;
    rect.m_nLineStyle = 2;
    rect.m_nLayoutMode = 0;
    ModalScript script;
    // Registered directly and not through OnFillPage, since this test looks at all the pages and
    // needs no move to the fill page.
    script.ThenSheet([](PropertySheet& sheet) {
        EXPECT_EQ(sheet.Caption(), "Rectangle");
        ASSERT_EQ(sheet.GetPageCount(), 4);
        auto* line = dynamic_cast<CPageLineStyle*>(sheet.GetPage(0));
        // The ASSERT guards the dereferences below. On failure it returns from the lambda only, so
        // the checks after ShowProperties still run.
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->m_nWidth, 3);
        EXPECT_EQ(line->m_nStyle, 2);
        EXPECT_NE(dynamic_cast<CHuetabCommon*>(sheet.GetPage(1)), nullptr);
        EXPECT_NE(dynamic_cast<CPageFill*>(sheet.GetPage(2)), nullptr);
        auto* position = dynamic_cast<CPlacardCommon*>(sheet.GetPage(3));
        ASSERT_NE(position, nullptr);
        // m_rect is left, top, width, height, so X is 5 and the height is 80, not a bottom edge of
        // 86.
        EXPECT_EQ(position->m_nX, 5);
        EXPECT_EQ(position->m_nHeight, 80);
        EXPECT_EQ(position->m_bAnchor, 1);
        SetText(*line, CPageLineStyle::kIdWidth, "5");
        // Apply leaves the sheet open, so OK can follow it; the width must still be 5 after both.
        sheet.PressApply();
        sheet.PressOK();
    });
    EXPECT_EQ(rect.ShowProperties(nullptr), 1);
    EXPECT_TRUE(script.Errors().empty());
    EXPECT_EQ(rect.m_nLineWidth, 5);
}

} // namespace
