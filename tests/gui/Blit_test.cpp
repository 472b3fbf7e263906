/*
 * Pins down how pixels move between bitmaps: the byte layout of 1, 24 and 32 bit bitmaps, then the
 * raster codes, colour conversion, stretching and zoom of the blits. Most tests draw through a
 * canvas on a small target bitmap and read single pixels back with GetPixel. The last test calls
 * the raster functions directly on colour values, without a bitmap. A new bitmap starts black, and
 * several tests rely on that.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/gui/Canvas.h"
#include "platform/gui/testing/Pixels.h"

using namespace platform::gui;
using platform::gui::testing::CountPixels;

namespace {

constexpr ColorRef kRed = Rgb(255, 0, 0);
constexpr ColorRef kBlue = Rgb(0, 0, 255);

// The pixel at (0, 0) gets a, and pixels side by side or one above the other differ, so a copy
// shifted by one pixel shows up.
Bitmap Checker(int w, int h, ColorRef a, ColorRef b, int bits = 32)
{
    Bitmap bm(w, h, bits);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bm.SetPixel(x, y, (x + y) % 2 ? b : a);
    return bm;
}

TEST(Bitmap, PixelLayoutOfEachDepth)
{
    Bitmap b32(3, 2, 32), b24(3, 2, 24), b1(10, 2, 1);
    for (Bitmap* b : {&b32, &b24, &b1})
        EXPECT_EQ(b->Stride() % 4, 0);
    b32.SetPixel(1, 1, Rgb(1, 2, 3));
    // Four bytes per pixel put x = 1 at byte 4 of the row.
    const uint8_t* p32 = b32.Row(1) + 4;
    EXPECT_EQ(p32[0], 3); // blue first
    EXPECT_EQ(p32[1], 2);
    EXPECT_EQ(p32[2], 1);
    b24.SetPixel(2, 0, Rgb(10, 20, 30));
    // Three bytes per pixel put x = 2 at byte 6: blue 30 there, red 10 at byte 8.
    EXPECT_EQ(b24.Row(0)[6], 30);
    EXPECT_EQ(b24.Row(0)[8], 10);
    EXPECT_EQ(b24.BitsPerPixel(), 24);
    b1.SetPixel(0, 0, kWhite);
    b1.SetPixel(9, 0, Rgb(200, 200, 200));
    b1.SetPixel(1, 0, Rgb(100, 100, 100)); // darker than half: black
    // The leftmost pixel is the highest bit of its byte. Pixel 0 gives 0x80, pixel 9 is the second
    // bit of the second byte and gives 0x40, and the dark pixel 1 leaves its bit clear.
    EXPECT_EQ(b1.Row(0)[0], 0x80);
    EXPECT_EQ(b1.Row(0)[1], 0x40);
    EXPECT_EQ(b1.GetPixel(9, 0), kWhite);
    EXPECT_EQ(b1.GetPixel(50, 0), kBlack); // outside reads black
    EXPECT_THROW(Bitmap(2, 2, 8), std::invalid_argument);
}

// The copy constructor and Copy() must both give pixels of their own, so painting a afterwards
// leaves b and c black.
TEST(Bitmap, CopyIsIndependent)
{
    Bitmap a(2, 2);
    Bitmap b = a;
    Bitmap c = a.Copy();
    a.SetPixel(0, 0, kRed);
    EXPECT_EQ(b.GetPixel(0, 0), kBlack);
    EXPECT_EQ(c.GetPixel(0, 0), kBlack);
}

// The target is declared before the canvas because members are built in that order and the canvas
// is constructed on it.
class BlitTest : public ::testing::Test {
protected:
    BlitTest() : target(8, 8), dc(target) {}
    Bitmap target;
    Canvas dc;
};

TEST_F(BlitTest, CopyAndInvertTwiceRestores)
{
    const Bitmap src = Checker(4, 4, kRed, kBlue);
    target.Fill(Rgb(10, 200, 30));
    dc.BitBlt(2, 2, 4, 4, src, 0, 0, blit::SourceCopy);
    EXPECT_EQ(target.GetPixel(2, 2), kRed);
    EXPECT_EQ(target.GetPixel(3, 2), kBlue);
    EXPECT_EQ(target.GetPixel(6, 6), Rgb(10, 200, 30));
    const Bitmap before = target.Copy();
    // Xor with the same source twice cancels out. At (0, 0), (10, 200, 30) xor (1, 2, 3) gives
    // (11, 202, 29), and the second pass brings back (10, 200, 30).
    dc.BitBlt(0, 0, 8, 8, Checker(8, 8, Rgb(1, 2, 3), Rgb(77, 88, 99)), 0, 0, blit::SourceInvert);
    EXPECT_NE(target.GetPixel(0, 0), before.GetPixel(0, 0));
    dc.BitBlt(0, 0, 8, 8, Checker(8, 8, Rgb(1, 2, 3), Rgb(77, 88, 99)), 0, 0, blit::SourceInvert);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(target.GetPixel(x, y), before.GetPixel(x, y));
}

TEST_F(BlitTest, AndDestInvertAndPattern)
{
    target.Fill(Rgb(0xF0, 0x0F, 0xFF));
    Bitmap src(8, 8);
    src.Fill(Rgb(0x3C, 0xFF, 0x00));
    dc.BitBlt(0, 0, 4, 8, src, 0, 0, blit::SourceAnd);
    // Channel by channel: F0 & 3C = 30, 0F & FF = 0F, FF & 00 = 00. The blit is 4 wide, so columns
    // 4 to 7 keep the fill colour for the inversion that follows.
    EXPECT_EQ(target.GetPixel(0, 0), Rgb(0x30, 0x0F, 0x00));
    dc.PatBlt(4, 0, 4, 8, blit::DestInvert);
    EXPECT_EQ(target.GetPixel(4, 0), Rgb(0x0F, 0xF0, 0x00));
    dc.SelectBrush(Brush::Solid(kRed));
    dc.PatBlt(0, 0, 1, 1, blit::PatCopy);
    EXPECT_EQ(target.GetPixel(0, 0), kRed);
    dc.PatBlt(1, 0, 1, 1, blit::Whiteness);
    EXPECT_EQ(target.GetPixel(1, 0), kWhite);
}

// Black pixels of a 1 bit source become the text colour and white ones the background colour.
// Pixel 0 is never set and so is black.
TEST_F(BlitTest, MonochromeSourceTakesTextAndBackgroundColours)
{
    Bitmap mask(2, 1, 1);
    mask.SetPixel(1, 0, kWhite);
    dc.SetTextColor(kRed);
    dc.SetBkColor(kBlue);
    dc.BitBlt(0, 0, 2, 1, mask, 0, 0, blit::SourceCopy);
    EXPECT_EQ(target.GetPixel(0, 0), kRed);
    EXPECT_EQ(target.GetPixel(1, 0), kBlue);
}

TEST_F(BlitTest, ColourIntoMonochromeKeysOnTheSourceBackground)
{
    Bitmap colour(3, 1);
    colour.SetPixel(0, 0, kRed);
    colour.SetPixel(1, 0, kWhite);
    colour.SetPixel(2, 0, kBlue);
    Bitmap mono(3, 1, 1);
    Canvas monoDc(mono);
    // The last argument is the colour that turns white in the 1 bit target. The others turn black,
    // even the white source pixel.
    monoDc.BitBlt(0, 0, 3, 1, colour, 0, 0, blit::SourceCopy, kRed);
    EXPECT_EQ(mono.GetPixel(0, 0), kWhite);
    EXPECT_EQ(mono.GetPixel(1, 0), kBlack);
    EXPECT_EQ(mono.GetPixel(2, 0), kBlack);
}

TEST_F(BlitTest, TransparentCopyThroughAMask)
{
    // The three-blit transparency: picture xor, mask and, picture xor; mask
    // pixels set to 1 keep the background, 0 pixels show the picture.
    target.Fill(kBlue);
    Bitmap picture(2, 1);
    picture.SetPixel(0, 0, kRed);
    picture.SetPixel(1, 0, kBlack);
    Bitmap mask(2, 1, 1);
    mask.SetPixel(1, 0, kWhite);
    // With black and white here the mask expands to all zeros or all ones, so the And either
    // clears a pixel or leaves it alone; other colours would tint it.
    dc.SetTextColor(kBlack);
    dc.SetBkColor(kWhite);
    // Pixel 0: blue xor red is (255, 0, 255), the black mask clears it, and xor red leaves red.
    // Pixel 1: blue passes the xor with black and the white mask unchanged.
    dc.BitBlt(0, 0, 2, 1, picture, 0, 0, blit::SourceInvert);
    dc.BitBlt(0, 0, 2, 1, mask, 0, 0, blit::SourceAnd);
    dc.BitBlt(0, 0, 2, 1, picture, 0, 0, blit::SourceInvert);
    EXPECT_EQ(target.GetPixel(0, 0), kRed);
    EXPECT_EQ(target.GetPixel(1, 0), kBlue);
}

TEST_F(BlitTest, ColourKeepingStretchUsesOnlySourceColours)
{
    const Bitmap src = Checker(5, 5, kRed, kBlue, 24);
    dc.SetStretchMode(StretchMode::ColorOnColor);
    // One size shrinks the 5 x 5 source and one enlarges it. A blended colour, or white left over
    // from the fill, would add an entry to the set.
    for (int size : {3, 8}) {
        target.Fill(kWhite);
        dc.StretchBlt(0, 0, size, size, src, 0, 0, 5, 5, blit::SourceCopy);
        std::set<ColorRef> seen;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                seen.insert(target.GetPixel(x, y));
        EXPECT_EQ(seen, (std::set<ColorRef>{kRed, kBlue})) << size;
    }
    target.Fill(kWhite);
    // Each source pixel becomes a 4 x 4 block, so the colour changes between columns 3 and 4, and
    // two red blocks make 32 pixels.
    dc.StretchBlt(0, 0, 8, 8, Checker(2, 2, kRed, kBlue), 0, 0, 2, 2, blit::SourceCopy);
    EXPECT_EQ(target.GetPixel(3, 3), kRed);
    EXPECT_EQ(target.GetPixel(4, 3), kBlue);
    EXPECT_EQ(CountPixels(target, kRed), 32);
}

// One white and one black pixel shrink into a single one. The canvas's initial stretch mode lets
// black win, WhiteOnBlack lets white win; the red fill shows that the pixel was written at all.
TEST_F(BlitTest, ShrinkingBlackOnWhiteKeepsTheDarkPixels)
{
    Bitmap src(2, 1);
    src.SetPixel(0, 0, kWhite);
    target.Fill(kRed);
    dc.StretchBlt(0, 0, 1, 1, src, 0, 0, 2, 1, blit::SourceCopy);
    EXPECT_EQ(target.GetPixel(0, 0), kBlack);
    dc.SetStretchMode(StretchMode::WhiteOnBlack);
    dc.StretchBlt(0, 0, 1, 1, src, 0, 0, 2, 1, blit::SourceCopy);
    EXPECT_EQ(target.GetPixel(0, 0), kWhite);
}

TEST_F(BlitTest, NegativeWidthMirrors)
{
    Bitmap src(2, 1);
    src.SetPixel(0, 0, kRed);
    src.SetPixel(1, 0, kBlue);
    // A width of -2 from x = 2 covers columns 1 and 0, so the first source pixel lands in column
    // 1.
    dc.StretchBlt(2, 0, -2, 1, src, 0, 0, 2, 1, blit::SourceCopy);
    EXPECT_EQ(target.GetPixel(0, 0), kBlue);
    EXPECT_EQ(target.GetPixel(1, 0), kRed);
}

TEST_F(BlitTest, BlitOntoItselfReadsTheOldPixels)
{
    for (int x = 0; x < 8; ++x)
        target.SetPixel(x, 0, Rgb(x, 0, 0));
    // Source and destination overlap by one pixel. A plain left-to-right copy would read pixels it
    // had just written and spread the value of column 0 over the whole row.
    dc.BitBlt(1, 0, 7, 1, dc, 0, 0, blit::SourceCopy);
    for (int x = 1; x < 8; ++x)
        EXPECT_EQ(target.GetPixel(x, 0), Rgb(x - 1, 0, 0));
}

TEST_F(BlitTest, ZoomedBlitScalesTheDestination)
{
    dc.SetMapMode(MapMode::Anisotropic);
    dc.SetWindowExt({1, 1});
    dc.SetViewportExt({2, 2});
    // The destination is in logical units: (1, 1) with size 2 x 2 becomes device pixels 2 to 5 on
    // both axes. The source stays in its own pixels, so each one fills a 2 x 2 block and (6, 6) is
    // left black.
    dc.BitBlt(1, 1, 2, 2, Checker(2, 2, kRed, kBlue), 0, 0, blit::SourceCopy);
    EXPECT_EQ(target.GetPixel(2, 2), kRed);
    EXPECT_EQ(target.GetPixel(3, 3), kRed);
    EXPECT_EQ(target.GetPixel(4, 2), kBlue);
    EXPECT_EQ(target.GetPixel(6, 6), kBlack);
}

// The colours are passed as pattern, source, destination for blit codes and as pen, destination
// for line modes. Inverting 0x00FF00 must give 0xFF00FF with the byte above the colour left at
// zero.
TEST(RasterOp, TruthTables)
{
    EXPECT_EQ(ApplyBlitCode(blit::SourceCopy, 0, 0x123456, 0xABCDEF), 0x123456u);
    EXPECT_EQ(ApplyBlitCode(blit::SourcePaint, 0, 0x0F0000, 0x00F000), 0x0FF000u);
    EXPECT_EQ(ApplyBlitCode(blit::NotSourceCopy, 0, 0x00FF00, 0), 0xFF00FFu);
    EXPECT_EQ(ApplyBlitCode(blit::PatInvert, 0xFF0000, 0, 0x0F0F0F), 0xF00F0Fu);
    EXPECT_EQ(ApplyLineMode(LineMode::CopyPen, 0x112233, 0x445566), 0x112233u);
    EXPECT_EQ(ApplyLineMode(LineMode::MergePen, 0x110000, 0x000022), 0x110022u);
    EXPECT_EQ(ApplyLineMode(LineMode::Black, 0x112233, 0x445566), 0u);
    EXPECT_TRUE(BlitUsesSource(blit::SourceAnd));
    EXPECT_FALSE(BlitUsesSource(blit::DestInvert));
    EXPECT_TRUE(BlitUsesPattern(blit::PatCopy));
    EXPECT_FALSE(BlitUsesPattern(blit::SourceInvert));
}

} // namespace
