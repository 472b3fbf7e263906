// The shapes' fills on a canvas, drawn by the rectangle: interior pixels,
// away from the antialiased edges.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ShapeSupport.h"
#include "editor/shapes/UnitPaintRect.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/SmoothBrush.h"
#include "platform/gui/testing/Pixels.h"

namespace {

using platform::gui::Bitmap;
using platform::gui::Canvas;
using platform::gui::kBlack;
using platform::gui::kWhite;

// Differs from each colour the tests draw with, so an exact match means that the pixel was left
// alone.
constexpr ColorRef kScreen = panel::Rgb(1, 2, 3);
constexpr ColorRef kRed = panel::Rgb(255, 0, 0);
constexpr ColorRef kGreen = panel::Rgb(0, 255, 0);
constexpr ColorRef kBlue = panel::Rgb(0, 0, 255);

// Members are built in declaration order and destroyed in reverse: the project must precede the
// rectangle that takes its pointer, and the bitmap the canvas that draws on it. Keep that order
// when adding members.
class FillTest : public ::testing::Test {
protected:
    FillTest() : project(ProjectOn(kWhite)), rect(project.get()), bitmap(80, 60, 32), dc(bitmap)
    {
        // Covers x 10 to 49 and y 10 to 39, with (30, 25) as the middle, which most tests sample.
        rect.m_rect = {10, 10, 40, 30};
        rect.m_crLine = kBlack;
        rect.CommitRect();
        bitmap.Fill(kScreen);
    }
    ColorRef At(int x, int y) const { return bitmap.GetPixel(x, y); }
    // Near: every channel within `by`.
    static bool Near(ColorRef a, ColorRef b, int by = 40)
    {
        return std::abs(panel::RedOf(a) - panel::RedOf(b)) <= by
               && std::abs(panel::GreenOf(a) - panel::GreenOf(b)) <= by
               && std::abs(panel::BlueOf(a) - panel::BlueOf(b)) <= by;
    }
    void Redraw()
    {
        // Repainting the screen keeps an earlier drawing from passing for a new one. The
        // rectangle's gradient cache is not reset here, so a test that edits a gradient between
        // calls has to mark it dirty itself.
        bitmap.Fill(kScreen);
        rect.Draw(dc, 0);
    }

    std::unique_ptr<ProjectContext> project;
    CUnitPaintRect rect;
    Bitmap bitmap;
    Canvas dc;
};

TEST_F(FillTest, NoFillKeepsTheScreenInsideTheOutline)
{
    rect.m_bFill = 0;
    Redraw();
    EXPECT_EQ(At(30, 25), kScreen);
    EXPECT_EQ(At(10, 25), kBlack);
    // 10 + 40 - 1 = 49, the last column inside the rectangle.
    EXPECT_EQ(At(49, 25), kBlack);
}

TEST_F(FillTest, Solid)
{
    rect.m_fill.word[0] = kRed;
    Redraw();
    EXPECT_EQ(At(30, 25), kRed);
    EXPECT_EQ(At(10, 25), kBlack);
    EXPECT_EQ(At(5, 5), kScreen);
}

TEST_F(FillTest, DotFollowsTheShapesLeft)
{
    // Density 4: rows 101, 010, 101; a set pixel takes the background colour.
    for (int left : {12, 13, 14, -1}) {
        // Lefts 12, 13 and 14 cover the three remainders modulo 3, and -1 starts off the canvas.
        // Three pixels in from left and top is a full period, so the sample point is column 0, row
        // 0 again.
        rect.m_rect = {left, 12, 40, 30};
        rect.m_nFillKind = FillKind::Dot;
        rect.m_fill.word[0] = 4;
        Redraw();
        const int x = left < 0 ? 2 : left + 3, y = 15; // column 0 of the pattern, row 0
        EXPECT_EQ(At(x, y), kWhite) << left;
        EXPECT_EQ(At(x + 1, y), kBlack) << left;
        EXPECT_EQ(At(x + 2, y), kWhite) << left;
        EXPECT_EQ(At(x + 1, y + 1), kWhite) << left;
        EXPECT_EQ(At(x, y + 1), kBlack) << left;
    }
}

TEST_F(FillTest, MeekOutlinesInTheFillColour)
{
    rect.m_nFillKind = FillKind::Meek;
    rect.m_fill.word[0] = panel::Rgb(100, 100, 100);
    rect.m_fill.word[1] = 50;
    Redraw();
    EXPECT_EQ(At(30, 25), panel::Rgb(177, 177, 177));
    // The outline takes the computed fill colour, so the black set in m_crLine is not used for
    // this kind.
    EXPECT_EQ(At(10, 25), panel::Rgb(177, 177, 177));
}

TEST_F(FillTest, HatchForeAndBackFollowTheOrigin)
{
    rect.m_nFillKind = FillKind::Hatch;
    rect.m_fill.word[0] = kRed;
    rect.m_fill.word[1] = kBlue;
    rect.m_fill.hatchStyle = 1; // vertical lines
    for (int originX : {0, 3}) {
        rect.m_fill.originX = originX;
        Redraw();
        int fore = 0;
        for (int x = 14; x < 46; ++x) {
            // The hatch is anchored to the rectangle's corner plus its origin, not to the screen:
            // x 14 with origin 3 is hatch column 1. The new origin shows without m_bCacheDirty
            // being set.
            const bool isFore = platform::gui::HatchPixel(1, x - 10 - originX, 20 - 10);
            EXPECT_EQ(At(x, 20), isFore ? kRed : kBlue) << originX << ": " << x;
            fore += isFore;
        }
        // Without this, a row in the background colour alone would pass if HatchPixel never
        // reported a foreground pixel.
        EXPECT_GT(fore, 0);
    }
    rect.m_nLineWidth = 2; // the outline, on both pixels around the edge
    Redraw();
    EXPECT_EQ(At(9, 25), kBlack);
    EXPECT_EQ(At(10, 25), kBlack);
}

TEST_F(FillTest, LinearGradients)
{
    rect.m_nFillKind = FillKind::Linear;
    rect.m_fill.linear[0] = kRed;
    rect.m_fill.linear[1] = kGreen;
    rect.m_fill.linear[2] = kBlue;
    rect.m_fill.stops[0] = 0.5f;

    // With two colours the gradient ends at linear[1], and linear[2] is ignored; with three,
    // linear[1] sits at the stop, 10 + 40 x 0.5 = 30, and linear[2] becomes the end.
    rect.m_fill.colorCount = 2;
    rect.m_fill.direction = 0; // horizontal
    Redraw();
    EXPECT_TRUE(Near(At(11, 25), kRed)) << std::hex << At(11, 25);
    EXPECT_TRUE(Near(At(48, 25), kGreen)) << std::hex << At(48, 25);

    rect.m_fill.colorCount = 3;
    // The cache still holds the two-colour picture and would be drawn again without this.
    rect.m_bCacheDirty = 1;
    Redraw();
    EXPECT_TRUE(Near(At(29, 25), kGreen)) << std::hex << At(29, 25); // the middle stop
    EXPECT_TRUE(Near(At(48, 25), kBlue));

    for (int direction : {1, 4}) { // vertical, and 90 degrees
        rect.m_fill.colorCount = 2;
        rect.m_fill.direction = direction;
        rect.m_fill.angle = 90;
        rect.m_bCacheDirty = 1;
        Redraw();
        EXPECT_TRUE(Near(At(30, 11), kRed)) << direction << ": " << std::hex << At(30, 11);
        EXPECT_TRUE(Near(At(30, 38), kGreen)) << direction << ": " << std::hex << At(30, 38);
    }
}

TEST_F(FillTest, CenterarHasItsCentreColourAtTheCentrePoint)
{
    rect.m_nFillKind = FillKind::Centerar;
    rect.m_fill.word[0] = kRed;
    rect.m_fill.word[1] = kBlue;
    rect.m_fill.centerX = 0.25f;
    rect.m_fill.centerY = 0.5f;
    Redraw();
    EXPECT_TRUE(Near(At(20, 25), kRed)) << std::hex << At(20, 25); // (trunc(40 x 0.25) + 10, trunc(30 x 0.5) + 10)
    EXPECT_TRUE(Near(At(48, 11), kBlue)) << std::hex << At(48, 11);

    // NaN makes every ordered comparison false, so a plain range check may let it through. The red
    // centre is then expected at (30, 25), the middle of the rectangle.
    rect.m_fill.centerX = std::nanf(""); // draws at the default centre
    rect.m_bCacheDirty = 1;
    Redraw();
    EXPECT_TRUE(Near(At(30, 25), kRed)) << std::hex << At(30, 25);
}

TEST_F(FillTest, TheCacheIsRenderedOnceUntilMarkedDirty)
{
    rect.m_nFillKind = FillKind::Linear;
    // Equal end colours make the fill uniform, so the pixel can be compared exactly.
    rect.m_fill.linear[0] = kRed;
    rect.m_fill.linear[1] = kRed;
    Redraw();
    EXPECT_EQ(rect.m_bCacheDirty, 0);
    EXPECT_FALSE(rect.m_bmCache.IsNull());
    rect.m_fill.linear[0] = kBlue; // not seen until the cache is dirty
    rect.m_fill.linear[1] = kBlue;
    Redraw();
    EXPECT_EQ(At(30, 25), kRed);

    // Even a zoom by 1.0 marks the cache dirty, and so does the handle drag below; either brings
    // out the colours set before it.
    rect.Zoom(0, 0, 1.0, 1.0);
    Redraw();
    EXPECT_EQ(At(30, 25), kBlue);

    rect.m_fill.linear[0] = kGreen;
    rect.m_fill.linear[1] = kGreen;
    rect.DragHandle(nullptr, 0, 0, 2, 2, kGripBottomRight);
    Redraw();
    EXPECT_EQ(At(30, 25), kGreen);
}

TEST_F(FillTest, DirectionFiveLeavesTheCacheUnpainted)
{
    rect.m_nFillKind = FillKind::Linear;
    rect.m_fill.direction = 5;
    Redraw();
    // No cache bitmap is made, and the interior keeps the screen colour instead of stale or black
    // pixels.
    EXPECT_TRUE(rect.m_bmCache.IsNull());
    EXPECT_EQ(At(30, 25), kScreen);
}

TEST_F(FillTest, AHiddenRectangleDrawsNothing)
{
    for (int kind = 0; kind < FillKind::Count; ++kind) {
        rect.m_nFillKind = kind;
        rect.m_bShow = 0;
        Redraw();
        // All 4800 pixels must be untouched, so the outline is missing too, for each of the kinds.
        EXPECT_EQ(platform::gui::testing::CountPixels(bitmap, kScreen), 80 * 60) << kind;
    }
}

TEST_F(FillTest, ValuesComeThroughTheirLinks)
{
    // The rectangle owns the attached units; these plain pointers stay valid only as long as it
    // keeps them.
    auto* colour = static_cast<ShapeVar*>(rect.AppendAttached(std::make_unique<ShapeVar>()));
    auto* flag = static_cast<ShapeVar*>(rect.AppendAttached(std::make_unique<ShapeVar>()));
    colour->value = Value::Integer(ValueKind::Color, kGreen);
    rect.m_linkFillColor[0].var = colour;
    rect.m_fill.word[0] = kRed;
    Redraw();
    EXPECT_EQ(At(30, 25), kGreen);
    flag->value = Value::Integer(ValueKind::Int, 0);
    // Linked only now, so the first drawing still used the rectangle's own flag. A linked value
    // wins over the stored field: green over red before, and now 0 over a set flag.
    rect.m_linkFill.var = flag;
    Redraw();
    EXPECT_EQ(At(30, 25), kScreen);
}

} // namespace
