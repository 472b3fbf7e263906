/*
 * Draws red text on blue cells over white, so a pixel's colour tells letters, text background and
 * untouched bitmap apart. Expected sizes come from measuring with the same canvas, by
 * GetTextExtent or DrawText with CalcRect, and not from fixed numbers, since they depend on the
 * font found. Extent then reads back where the blue cells really landed.
 */
#include <gtest/gtest.h>

#include "platform/gui/Canvas.h"
#include "platform/gui/testing/Pixels.h"

using namespace platform::gui;
using platform::gui::testing::CountPixels;

namespace {

constexpr ColorRef kRed = Rgb(255, 0, 0);
constexpr ColorRef kBlue = Rgb(0, 0, 255);

class TextTest : public ::testing::Test {
protected:
    TextTest() : bitmap(120, 60), canvas(bitmap)
    {
        bitmap.Fill(kWhite);
        canvas.SelectFont(LogFont::Make("Arial", 14));
        canvas.SetTextColor(kRed);
        canvas.SetBkColor(kBlue);
    }
    // The smallest rectangle holding every pixel of colour c.
    Rect Extent(ColorRef c) const
    {
        // Starts inside out so that the first match sets all four sides. Right and bottom are
        // exclusive: a single pixel at (3, 4) gives {3, 4, 4, 5}. With no match the starting
        // values come back.
        Rect r{1000, 1000, -1, -1};
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x)
                if (bitmap.GetPixel(x, y) == c)
                    r = {std::min(r.left, x), std::min(r.top, y), std::max(r.right, x + 1), std::max(r.bottom, y + 1)};
        return r;
    }
    Bitmap bitmap;
    Canvas canvas;
};

TEST_F(TextTest, OpaqueTextFillsItsCellsAndDrawsInside)
{
    const Size extent = canvas.GetTextExtent("Hello");
    EXPECT_GT(extent.cx, 20);
    EXPECT_GE(extent.cy, 14);
    canvas.TextOut(10, 5, "Hello");
    const Rect cells{10, 5, 10 + extent.cx, 5 + extent.cy};
    const Rect back = Extent(kBlue);
    EXPECT_EQ(back, cells);
    const int red = CountPixels(bitmap, kRed);
    EXPECT_GT(red, 20);
    // The count inside the cells equals the count overall, so no letter pixel falls outside them.
    EXPECT_EQ(CountPixels(bitmap, kRed, cells), red);
    EXPECT_EQ(CountPixels(bitmap, kWhite, cells), 0); // only text and background colours, no antialiasing
}

TEST_F(TextTest, TransparentTextLeavesTheBackgroundAlone)
{
    canvas.SetBkMode(BackgroundMode::Transparent);
    canvas.TextOut(10, 5, "Hello");
    EXPECT_EQ(CountPixels(bitmap, kBlue), 0);
    EXPECT_GT(CountPixels(bitmap, kRed), 20);
}

TEST_F(TextTest, AlignmentMovesTheReferencePoint)
{
    const Size extent = canvas.GetTextExtent("Hi");
    canvas.SetTextAlign(text_align::Right | text_align::Bottom);
    canvas.TextOut(100, 50, "Hi");
    // With this alignment (100, 50) is the bottom right corner of the text, so the cells extend
    // left and up from it.
    EXPECT_EQ(Extent(kBlue), (Rect{100 - extent.cx, 50 - extent.cy, 100, 50}));
}

TEST_F(TextTest, DrawTextMeasuresLinesAndCentres)
{
    // CalcRect writes the measured size into the rectangle; the height can start at 0.
    Rect calc{0, 0, 120, 0};
    const int height = canvas.DrawText("one\ntwo", calc, draw_text::CalcRect);
    const int line = canvas.GetTextExtent("one").cy;
    EXPECT_EQ(height, 2 * line);
    EXPECT_EQ(calc.bottom, 2 * line);
    EXPECT_EQ(calc.right, canvas.GetTextExtent("one").cx > canvas.GetTextExtent("two").cx ? canvas.GetTextExtent("one").cx
                                                                                          : canvas.GetTextExtent("two").cx);
    EXPECT_EQ(CountPixels(bitmap, kRed), 0); // measuring draws nothing

    Rect box{0, 0, 120, 60};
    canvas.DrawText("Mid", box, draw_text::Center | draw_text::VCenter | draw_text::SingleLine);
    const Rect back = Extent(kBlue);
    // The left margin should equal the right one; an odd remainder may shift the text by one
    // pixel.
    EXPECT_NEAR(back.left, 120 - back.right, 1);
    EXPECT_NEAR(back.top, 60 - back.bottom, 1);
}

TEST_F(TextTest, WordBreakWrapsAndTextIsClippedToTheRectangle)
{
    Rect calc{0, 0, 40, 0};
    const int line = canvas.GetTextExtent("x").cy;
    // Width 40 has room for one word per line, so three words take three lines.
    EXPECT_EQ(canvas.DrawText("aaa bbb ccc", calc, draw_text::CalcRect | draw_text::WordBreak), 3 * line);
    Rect box{0, 0, 30, line};
    canvas.DrawText("a long line that does not fit", box, draw_text::Left);
    EXPECT_LE(Extent(kBlue).right, 30);
}

TEST_F(TextTest, PrefixMarksAreRemovedUnlessAsked)
{
    Rect a{0, 0, 120, 0}, b{0, 0, 120, 0};
    canvas.DrawText("&File", a, draw_text::CalcRect);
    canvas.DrawText("File", b, draw_text::CalcRect);
    EXPECT_EQ(a.right, b.right);
    // The rectangle comes in with the width of "File" and has to grow, because the mark now counts
    // as a letter.
    canvas.DrawText("&File", a, draw_text::CalcRect | draw_text::NoPrefix);
    EXPECT_GT(a.right, b.right);
}

TEST_F(TextTest, ZoomScalesTheFont)
{
    const Size plain = canvas.GetTextExtent("Hello");
    canvas.SetMapMode(MapMode::Anisotropic);
    canvas.SetWindowExt({1, 1});
    // Window 1 to viewport 2 doubles everything drawn. The measured width stays in logical units,
    // while the cells on the bitmap become twice as high; the tolerance covers font rounding.
    canvas.SetViewportExt({2, 2});
    const Size zoomed = canvas.GetTextExtent("Hello"); // logical units stay about the same
    EXPECT_NEAR(zoomed.cx, plain.cx, 3);
    canvas.TextOut(0, 0, "Hello");
    EXPECT_NEAR(Extent(kBlue).Height(), 2 * plain.cy, 3);
}

} // namespace
