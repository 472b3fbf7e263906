/*
 * Runs DitherBitmap over small bitmaps in memory and reads the pixels back. Each test fills a
 * Bitmap, hands its View to DitherBitmap, which rewrites the bytes in place, and then compares
 * colours, rows of text or raw bytes. The panel settings come from the shared fixtures, so the
 * reachable colours are known in advance. Some tests check the chosen pixels, others check what
 * must stay the same: exact panel colours, row padding, the fourth byte and input that is not
 * dithered at all.
 */
#include "editor/panel/PanelColorModel.h"
#include "PanelFixtures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace panel;
using namespace paneltest;

namespace {

// A bitmap of one colour, with `pad` bytes of 0xAB after each row.
struct Bitmap {
    // The whole buffer starts as 0xAB and only the three colour bytes of each pixel are then set.
    // Padding, and the fourth byte of a 32-bit pixel, thus keep a known mark that shows a stray
    // write.
    Bitmap(int w, int h, int bpp, ColorRef c, int pad = 0)
        : width(w), height(h), bytesPerPixel(bpp / 8), stride(w * (bpp / 8) + pad),
          bits(static_cast<std::size_t>(stride * h), 0xAB)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                Set(x, y, c);
    }
    // The view borrows the buffer, so it must not outlive the Bitmap, and dithering through it
    // changes this object.
    PixelBufferView View() { return {bits.data(), width, height, stride, bytesPerPixel * 8}; }
    std::uint8_t* At(int x, int y) { return bits.data() + y * stride + x * bytesPerPixel; }
    // Bytes lie in the order blue, green, red, so red is read from offset 2.
    ColorRef Get(int x, int y) { return Rgb(At(x, y)[2], At(x, y)[1], At(x, y)[0]); }
    void Set(int x, int y, ColorRef c)
    {
        At(x, y)[0] = static_cast<std::uint8_t>(BlueOf(c));
        At(x, y)[1] = static_cast<std::uint8_t>(GreenOf(c));
        At(x, y)[2] = static_cast<std::uint8_t>(RedOf(c));
    }
    // Rows as text: 'W' white, 'B' black, '?' anything else.
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (int y = 0; y < height; ++y) {
            std::string row;
            for (int x = 0; x < width; ++x)
                row += Get(x, y) == kWhite ? 'W' : Get(x, y) == 0 ? 'B' : '?';
            rows.push_back(row);
        }
        return rows;
    }

    // The order of declaration matters: members are initialised in this order, and the size of
    // bits is computed from stride.
    int width, height, bytesPerPixel, stride;
    std::vector<std::uint8_t> bits;
};

} // namespace

TEST(Dither, MidGreyOnMonoFollowsTheSerpentinePath)
{
    // Worked by hand: row 0 left to right, row 1 right to left, row 2 left to right,
    // with 3/8 of the error to the next pixel, 3/8 below and 1/4 below-ahead.
    Bitmap bmp(4, 3, 24, Rgb(128, 128, 128));
    EXPECT_TRUE(DitherBitmap(MonoPanel(), bmp.View()));
    // 128 is nearer to 255 than to 0, so the first pixel turns white with an error of -127. 3/8 of
    // that lowers the next pixel to about 80, which turns black and passes about +30 on, so the
    // third reaches about 158 and turns white.
    const std::vector<std::string> expected{"WBWB", "BWBW", "BWBB"};
    EXPECT_EQ(bmp.Rows(), expected);
}

TEST(Dither, MidGreyAreaOnMonoIsAboutHalfWhite)
{
    Bitmap bmp(64, 64, 32, Rgb(128, 128, 128));
    DitherBitmap(MonoPanel(), bmp.View());
    int white = 0;
    for (const std::string& row : bmp.Rows()) {
        // A '?' would be a colour that the mono panel does not have, and the count of whites below
        // would then mean little.
        ASSERT_EQ(row.find('?'), std::string::npos);
        white += static_cast<int>(std::count(row.begin(), row.end(), 'W'));
    }
    EXPECT_EQ(bmp.Get(0, 0), kWhite);
    // 128/255 is about 50 percent; the limits allow 1844 to 2251 white pixels of 4096.
    EXPECT_GT(white, 64 * 64 * 45 / 100);
    EXPECT_LT(white, 64 * 64 * 55 / 100);
}

TEST(Dither, LeavesWhatItMustNotTouch)
{
    struct Case {
        const char* what;
        PanelSettings panel;
        int width, height, viewBits; // the buffer is 24-bit
    };
    // Each case has one reason to be left alone. The call still returns true, so true does not
    // mean that pixels changed.
    const Case cases[] = {
        {"1 x 1 bitmap", MonoPanel(), 1, 1, 24},
        {"24-bit panel", TrueColourPanel(), 4, 4, 24},
        {"palette of 4 colours", PalettePanel({0, 0xFF, 0xFF00, 0xFF0000}), 4, 4, 24},
        {"16-bit view", MonoPanel(), 4, 4, 16},
    };
    for (const auto& k : cases) {
        Bitmap bmp(k.width, k.height, 24, Rgb(100, 150, 200));
        const auto before = bmp.bits;
        PixelBufferView view = bmp.View();
        // Only the view claims another depth. Its stride of 12 bytes is more than four 16-bit
        // pixels need, so the depth alone decides this case.
        view.bitsPerPixel = k.viewBits;
        EXPECT_TRUE(DitherBitmap(k.panel, view)) << k.what;
        EXPECT_EQ(bmp.bits, before) << k.what;
    }
    EXPECT_TRUE(DitherBitmap(MonoPanel(), PixelBufferView{}));
    Bitmap narrow(4, 2, 24, Rgb(128, 128, 128));
    const auto before = narrow.bits;
    PixelBufferView short_stride = narrow.View();
    // Four 24-bit pixels need 12 bytes, so a stride of 11 cannot hold a row.
    short_stride.stride = 11;
    EXPECT_TRUE(DitherBitmap(MonoPanel(), short_stride));
    EXPECT_EQ(narrow.bits, before);
}

TEST(Dither, ExactPanelColoursStayAsTheyAre)
{
    struct Case {
        const char* panel;
        PanelSettings settings;
        ColorRef colour;
    };
    // Each colour is one the panel has: 34 is 2 * 17; 73, 146, 170 is palette entry 82 (red step
    // 2, green step 4, blue step 2); 16, 12, 248 are red level 2, green level 3 and blue level 31.
    // The error is zero everywhere, so nothing may spread.
    const Case cases[] = {
        {"grey", GreyPanel(), Rgb(34, 34, 34)},
        {"256", PalettePanel(Palette332()), Rgb(73, 146, 170)},
        {"16-bit", Levels16Panel(), Rgb(16, 12, 248)},
    };
    for (const auto& k : cases) {
        Bitmap bmp(5, 4, 24, k.colour);
        DitherBitmap(k.settings, bmp.View());
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x)
                ASSERT_EQ(bmp.Get(x, y), k.colour) << k.panel << " at " << x << "," << y;
    }
}

TEST(Dither, ResultHoldsOnlyPanelColours)
{
    struct Case {
        const char* panel;
        PanelSettings settings;
    };
    const Case cases[] = {{"grey", GreyPanel()}, {"256", PalettePanel(Palette332())}, {"16-bit", Levels16Panel()}};
    for (const auto& k : cases) {
        // 16 pixels of 4 bytes plus 3 of padding give a stride of 67, so code that derives the
        // stride from the width would go wrong from row 1 on.
        Bitmap bmp(16, 16, 32, 0, 3);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                bmp.Set(x, y, Rgb(x * 16 + 5, y * 16 + 3, (x * y) % 256));
                bmp.At(x, y)[3] = 0x5A;
            }
        DitherBitmap(k.settings, bmp.View());
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                ColorRef c = bmp.Get(x, y);
                ColorRef q = c;
                // QuantizeColor changes its argument, hence the copy. A colour that it leaves
                // alone is already one of the panel's.
                QuantizeColor(k.settings, q);
                ASSERT_EQ(c, q) << k.panel << " at " << x << "," << y;
                ASSERT_EQ(bmp.At(x, y)[3], 0x5A) << "fourth byte";
            }
            for (int p = 0; p < 3; ++p)
                ASSERT_EQ(bmp.bits[static_cast<std::size_t>(y * bmp.stride + 64 + p)], 0xAB) << "row padding";
        }
    }
}

// For example, 246 goes to 238 and leaves +8; the 3 passed on would lift a white neighbour to 258,
// which as a byte is 2. The grey levels around 250 are 238 and 255, so no pixel may fall below
// 238.
TEST(Dither, GreyKeepsBrightPixelsBright)
{
    // A light area next to white: the carried error must not wrap a channel byte.
    Bitmap bmp(8, 8, 24, Rgb(250, 250, 250));
    for (int x = 0; x < 8; x += 2)
        bmp.Set(x, 0, kWhite);
    DitherBitmap(GreyPanel(), bmp.View());
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_GE(RedOf(bmp.Get(x, y)), 238) << x << "," << y;
}
