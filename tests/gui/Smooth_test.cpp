/*
 * Paints smooth brushes, gradients, paths and text on a small white bitmap and reads pixels back.
 * The canvas draws straight into the fixture's bitmap, so a fill can be checked at once. Solid
 * areas and hatches are compared exactly, while gradients and smoothed edges get bounds, because
 * their values depend on rounding.
 */
#include <gtest/gtest.h>

#include "platform/gui/Canvas.h"
#include "platform/gui/testing/Pixels.h"

using namespace platform::gui;
using platform::gui::testing::CountPixels;

namespace {

constexpr ColorRef kRed = Rgb(255, 0, 0);
constexpr ColorRef kBlue = Rgb(0, 0, 255);

class SmoothTest : public ::testing::Test {
protected:
    // The canvas is built over the bitmap, so the bitmap has to be declared first.
    SmoothTest() : bitmap(40, 40), canvas(bitmap) { bitmap.Fill(kWhite); }
    Bitmap bitmap;
    Canvas canvas;
};

TEST_F(SmoothTest, HatchCellsRepeatFromTheOrigin)
{
    // The origin puts the first row of the 8 by 8 cell at y = 3, so red rows fall at 3 and 11.
    // Within 16 rows that makes 2 lines of 16 pixels, 32 in all.
    const auto brush = SmoothBrush::Hatch(static_cast<int>(HatchStyle::Horizontal), {kRed}, {kBlue}, {0, 3});
    canvas.FillRectangle(brush, {0, 0, 16, 16});
    EXPECT_EQ(bitmap.GetPixel(5, 3), kRed);
    EXPECT_EQ(bitmap.GetPixel(5, 11), kRed);
    EXPECT_EQ(bitmap.GetPixel(5, 4), kBlue);
    EXPECT_EQ(CountPixels(bitmap, kRed, {0, 0, 16, 16}), 32);
}

TEST(HatchStyles, EveryStyleHasBothColoursAndDensitiesRise)
{
    // Counts the foreground pixels of one 8 by 8 cell, from 0 to 64.
    auto density = [](int style) {
        int n = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                n += HatchPixel(style, x, y);
        return n;
    };
    for (int s = 0; s < kHatchStyleCount; ++s) {
        EXPECT_GT(density(s), 0) << s;
        EXPECT_LT(density(s), 64) << s;
    }
    // Stops before Percent90 because each style is compared with the next one, which relies on the
    // percent styles being numbered in a row.
    for (int s = static_cast<int>(HatchStyle::Percent05); s < static_cast<int>(HatchStyle::Percent90); ++s)
        EXPECT_LT(density(s), density(s + 1)) << s;
    EXPECT_EQ(density(static_cast<int>(HatchStyle::Percent50)), 32);
    // A style number out of range draws as style 0.
    EXPECT_EQ(HatchPixel(99, 3, 0), HatchPixel(0, 3, 0));
}

TEST_F(SmoothTest, LinearGradientRunsAcrossItsRectangle)
{
    canvas.FillRectangle(SmoothBrush::Linear({0, 0, 32, 4}, LinearMode::Horizontal, {kBlack}, {kWhite}), {0, 0, 32, 4});
    // The end pixels need not be pure: sampled at its centre, pixel 0 is 0.5 / 32 of the way
    // along, about 4 of 255, and pixel 31 about 251.
    EXPECT_LT(RedOf(bitmap.GetPixel(0, 1)), 10);
    EXPECT_GT(RedOf(bitmap.GetPixel(31, 1)), 245);
    for (int x = 1; x < 32; ++x)
        EXPECT_GE(RedOf(bitmap.GetPixel(x, 1)), RedOf(bitmap.GetPixel(x - 1, 1)));
    EXPECT_EQ(bitmap.GetPixel(0, 5), kWhite);
}

TEST_F(SmoothTest, InterpolationColoursPlaceTheirStops)
{
    auto brush = SmoothBrush::Linear({0, 0, 40, 40}, LinearMode::Vertical, {kBlack}, {kBlack});
    // The stops replace the black given above. 0.25 of 40 rows puts pure blue at row 10.
    brush.SetInterpolationColors({{kRed}, {kBlue}, {kRed}}, {0.0f, 0.25f, 1.0f});
    canvas.FillRectangle(brush, {0, 0, 40, 40});
    const ColorRef atStop = bitmap.GetPixel(20, 10);
    EXPECT_GT(BlueOf(atStop), 240);
    EXPECT_LT(RedOf(atStop), 15);
    EXPECT_GT(RedOf(bitmap.GetPixel(20, 39)), 240);
}

TEST_F(SmoothTest, DiagonalAndAngledGradientsStartAtTheirCorner)
{
    // The rectangle is deliberately not square. A plain 45 degree gradient would give its other
    // corners about 39 / 60 and 19 / 60 of the range, far more than 12 apart.
    canvas.FillRectangle(SmoothBrush::Linear({0, 0, 40, 20}, LinearMode::ForwardDiagonal, {kBlack}, {kWhite}),
                         {0, 0, 40, 20});
    EXPECT_LT(RedOf(bitmap.GetPixel(0, 0)), 15);
    EXPECT_GT(RedOf(bitmap.GetPixel(39, 19)), 240);
    // The other diagonal holds the middle colour.
    EXPECT_NEAR(RedOf(bitmap.GetPixel(39, 0)), RedOf(bitmap.GetPixel(0, 19)), 12);
    bitmap.Fill(kWhite);
    // 90 degrees runs from top to bottom.
    canvas.FillRectangle(SmoothBrush::LinearAngle({0, 0, 40, 40}, 90, {kBlack}, {kWhite}), {0, 0, 40, 40});
    EXPECT_LT(RedOf(bitmap.GetPixel(20, 0)), 15);
    EXPECT_GT(RedOf(bitmap.GetPixel(20, 39)), 240);
}

TEST_F(SmoothTest, PathGradientFromCentreToBoundaryAndNothingOutside)
{
    Path ellipse;
    ellipse.AddEllipse({0, 0, 40, 40});
    auto brush = SmoothBrush::PathGradient(ellipse.Outline(), {kWhite}, {Rgb(50, 50, 50)});
    brush.SetCenterPoint({20, 20});
    canvas.FillPath(brush, ellipse);
    EXPECT_GT(RedOf(bitmap.GetPixel(20, 20)), 240);
    // Row 2 is about a tenth of the way from the boundary to the centre: 50 + 205 * 0.1 is about
    // 70.
    EXPECT_LT(RedOf(bitmap.GetPixel(20, 2)), 90);
    EXPECT_EQ(bitmap.GetPixel(0, 0), kWhite);
    EXPECT_GT(RedOf(bitmap.GetPixel(20, 10)), RedOf(bitmap.GetPixel(20, 4)));
}

TEST_F(SmoothTest, FocusScalesKeepTheCentreColour)
{
    auto brush = SmoothBrush::PathGradient({{0, 0}, {40, 0}, {40, 40}, {0, 40}}, {kRed}, {kBlue});
    // Half scales keep the centre colour in the middle square from 10 to 30 on both axes; blending
    // starts outside it.
    brush.SetFocusScales(0.5, 0.5);
    canvas.FillRectangle(brush, {0, 0, 40, 40});
    EXPECT_EQ(bitmap.GetPixel(12, 20), kRed);
    EXPECT_EQ(bitmap.GetPixel(27, 27), kRed);
    EXPECT_GT(BlueOf(bitmap.GetPixel(1, 20)), 200);
}

TEST_F(SmoothTest, SemiTransparentBrushBlends)
{
    canvas.FillRectangle(SmoothBrush::Solid({kBlack, 128}), {0, 0, 10, 10});
    // Alpha 128 of black leaves 255 * (1 - 128 / 255) = 127 of the white.
    EXPECT_NEAR(RedOf(bitmap.GetPixel(5, 5)), 127, 2);
    EXPECT_EQ(bitmap.GetPixel(10, 10), kWhite);
}

TEST_F(SmoothTest, PathOfLinesAndArcsIsDrawnAndFilled)
{
    Path path;
    path.AddLine({5, 5}, {30, 5});
    // The box is x, y, width, height. 270 degrees is its top point (30, 5), where the first line
    // ends, and the sweep of 90 ends at its right, (40, 15).
    path.AddArc({20, 5, 20, 20}, 270, 90);
    path.AddLine({30, 30}, {5, 30});
    path.CloseFigure();
    canvas.FillPath(SmoothBrush::Solid({kRed}), path);
    EXPECT_EQ(bitmap.GetPixel(15, 15), kRed);
    EXPECT_EQ(bitmap.GetPixel(2, 15), kWhite);
    // A pen 2 wide centred on y = 5 covers rows 4 and 5.
    canvas.DrawPath({{kBlue}, 2.0}, path);
    EXPECT_GT(BlueOf(bitmap.GetPixel(15, 5)), 200);
    EXPECT_LT(RedOf(bitmap.GetPixel(15, 5)), 100);
}

TEST_F(SmoothTest, SmoothTextPaintsInsideItsLayout)
{
    canvas.DrawSmoothText("HMI", LogFont::Make("Microsoft Sans Serif", 12), {2, 2, 36, 20},
                          SmoothBrush::Solid({Rgb(96, 96, 96), 128}), draw_text::Center);
    int touched = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (bitmap.GetPixel(x, y) != kWhite) {
                ++touched;
                // The layout covers 2 to 38 across and 2 to 22 down; the larger rectangle allows
                // two pixels for smoothed edges.
                EXPECT_TRUE((Rect{0, 0, 40, 24}.Contains({x, y}))) << x << "," << y;
                EXPECT_GT(RedOf(bitmap.GetPixel(x, y)), 150); // half transparent grey on white
            }
    // Without this the loop would also pass when nothing was drawn.
    EXPECT_GT(touched, 10);
}

} // namespace
