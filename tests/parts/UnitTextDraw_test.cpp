// The text part drawn in the editor: plain text with and without its
// background, and the three text effects, read back from the pixels.
#include <gtest/gtest.h>

#include "TextSupport.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/testing/Pixels.h"

namespace {

using platform::gui::Bitmap;
using platform::gui::Canvas;
using platform::gui::Rect;
using platform::gui::testing::CountPixels;

// ColorRef keeps red in the lowest byte, so 0x0000FF is red and 0xFF0000 is blue.
constexpr ColorRef kGrey = 0x808080;
constexpr ColorRef kRed = 0x0000FF;
constexpr ColorRef kGreen = 0x00FF00;
constexpr ColorRef kBlue = 0xFF0000;

// The large font at weight 700 gives broad strokes, so the pixel counts in the tests stay well
// above their limits.
std::unique_ptr<CUnitText> MakeText()
{
    auto t = std::make_unique<CUnitText>();
    t->m_rect = {10, 10, 100, 40};
    t->m_strText = "HH";
    t->m_logFont = platform::gui::LogFont::Make("DejaVu Sans", 28, 700);
    t->m_crFore = kRed;
    t->m_crBack = kGreen;
    return t;
}

// Draws on a grey bitmap that is larger than the part on all four sides. Grey belongs to no part
// colour, so untouched pixels and paint outside the part can both be recognised.
Bitmap Drawn(CUnitText& text)
{
    Bitmap b(130, 70);
    b.Fill(kGrey);
    Canvas dc(b);
    text.Draw(dc, 0);
    return b;
}

// This rectangle is left, top, right, bottom, whereas the part's own is x, y, width, height: 10 +
// 100 = 110 and 10 + 40 = 50.
const Rect kPart{10, 10, 110, 50};

TEST(TextDraw, PlainTextIsDrawnInTheForeColourOverTheBackColour)
{
    auto text = MakeText();
    Bitmap b = Drawn(*text);
    EXPECT_GT(CountPixels(b, kRed, kPart), 20);
    // Equal counts for the whole bitmap and for the part mean that no text pixel falls outside the
    // part.
    EXPECT_EQ(CountPixels(b, kRed) , CountPixels(b, kRed, kPart));
    // The two colours together fill the 4000 pixels of the part, so the edges of the letters
    // contain no blended shades.
    EXPECT_EQ(CountPixels(b, kGreen, kPart) + CountPixels(b, kRed, kPart), 100 * 40);

    text->m_bTransparent = 1;
    b = Drawn(*text);
    EXPECT_EQ(CountPixels(b, kGreen), 0);
    EXPECT_GT(CountPixels(b, kRed), 20);

    text->m_bShow = false;
    b = Drawn(*text);
    // A hidden part must leave the bitmap untouched: 130 * 70 = 9100 grey pixels.
    EXPECT_EQ(CountPixels(b, kGrey), 130 * 70);
}

TEST(TextDraw, AlignmentPlacesTheBlockInThePart)
{
    auto text = MakeText();
    text->m_bTransparent = 1;
    text->m_nHAlign = 2; // right
    text->m_nVAlign = 2; // bottom
    Bitmap b = Drawn(*text);
    // The part is split at x = 60, its middle. Right-aligned text must leave the left half empty
    // and appear in the right half.
    EXPECT_EQ(CountPixels(b, kRed, Rect{10, 10, 60, 50}), 0);
    EXPECT_GT(CountPixels(b, kRed, Rect{60, 10, 110, 50}), 20);
}

TEST(TextDraw, EachEffectDrawsInItsColours)
{
    // The lambdas capture nothing, so they convert to plain function pointers and each case can
    // set up its own effect on a fresh part.
    struct Case {
        const char* name;
        void (*set)(SELFFONTSTYLE&);
        ColorRef colour;
    };
    const Case cases[] = {
        {"displaced copies", [](SELFFONTSTYLE& s) {
             s.bShadow = 1;
             s.crShadow = kBlue;
             text_style::SetWord(s, text_style::kShadowMode, 1); // one copy per distance, 4 down to 1
             text_style::SetWord(s, text_style::kShadowAngle, 315);
             text_style::SetWord(s, text_style::kShadowDistance, 4);
         }, kBlue},
        {"outline", [](SELFFONTSTYLE& s) {
             s.bOutline = 1;
             s.nOutlineWidth = 2;
             s.crOutline = kBlue;
         }, kBlue},
        {"fill", [](SELFFONTSTYLE& s) {
             s.bGradient = 1;
             // Both colours are the same blue, so the fill has no shades in between and can be
             // counted by one exact colour.
             s.crGradient[0] = kBlue;
             s.crGradient[1] = kBlue;
         }, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto text = MakeText();
        text->m_bTransparent = 1;
        c.set(text->m_style);
        Bitmap b = Drawn(*text);
        EXPECT_GT(CountPixels(b, c.colour, kPart), 10);
        EXPECT_EQ(CountPixels(b, kGreen), 0);
        // The same input draws the same pixels.
        Bitmap again = Drawn(*text);
        // Compares where the effect's colour lies, not just how many pixels have it.
        EXPECT_EQ(platform::gui::testing::Picture(b, Rect{0, 0, 130, 70}, c.colour),
                  platform::gui::testing::Picture(again, Rect{0, 0, 130, 70}, c.colour));
    }
}

TEST(TextDraw, DisplacedCopiesFollowTheAngleAndDistance)
{
    auto text = MakeText();
    text->m_bTransparent = 1;
    text->m_style.bShadow = 1;
    text->m_style.crShadow = kBlue;
    text_style::SetWord(text->m_style, text_style::kShadowAngle, 0);
    text_style::SetWord(text->m_style, text_style::kShadowDistance, 6);
    // Angle 0 points to the right, so the copy is moved along x by the distance of 6.
    Bitmap b = Drawn(*text);
    // A copy 6 pixels to the right: blue pixels right of the red text, none left of it.
    int firstRed = 130, firstBlue = 130, lastRed = 0, lastBlue = 0;
    // Finds the leftmost and rightmost column of each colour. The start values are the opposite
    // ends, so if no blue were drawn, lastBlue would stay 0 and the first check would fail.
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 130; ++x) {
            const ColorRef p = b.GetPixel(x, y);
            if (p == kRed) {
                firstRed = std::min(firstRed, x);
                lastRed = std::max(lastRed, x);
            } else if (p == kBlue) {
                firstBlue = std::min(firstBlue, x);
                lastBlue = std::max(lastBlue, x);
            }
        }
    EXPECT_GT(lastBlue, lastRed);
    // The columns may be equal but blue must not begin further left, which a copy moved the wrong
    // way would do.
    EXPECT_GE(firstBlue, firstRed);
}

TEST(TextDraw, MeasureTextGivesTheCoveredSize)
{
    auto text = MakeText();
    const platform::gui::Size plain = text->MeasureText();
    Bitmap scratch(1, 1);
    Canvas dc(scratch);
    dc.SelectFont(text->m_logFont);
    // Without an effect the covered size is just that of the text lines in the part's font; a
    // second line then doubles the height.
    EXPECT_EQ(plain, MeasureLines("HH", dc));
    text->m_strText = "HH\rHH";
    EXPECT_EQ(text->MeasureText().cy, 2 * plain.cy);
}

} // namespace
