// The picture part drawn in the editor: opaque, transparent through its mask
// (stretched and tiled), and with the watermark of the editor's views.
#include <gtest/gtest.h>

#include "PictureSupport.h"
#include "platform/gui/Canvas.h"

namespace {

using platform::gui::Bitmap;

// Draws picture parts into an in-memory bitmap and reads single pixels back. MaskedPicture
// supplies the part and DrawOnBackground a yellow target; yellow is no colour of the test
// pictures, so a pixel left alone can be told from a painted one. Draw flag 0 gives the picture by
// itself, flag 1 adds the watermark.
constexpr ColorRef kBackground = 0x00FFFF; // yellow

// A 4 x 2 picture of red, green, blue and white columns, mask bits at
// (0, 0), (3, 0) and (1, 1).
std::unique_ptr<CUnitMap> MaskedPicture(UnitRect rect)
{
    static const ColorRef kColumns[4] = {kRed, kGreen, kBlue, 0xFFFFFF};
    auto part = MakePicture(Dib24(4, 2, [](int x, int) { return kColumns[x]; }), rect);
    part->m_mask = Bytes{0x90, 0x00, 0x40, 0x00};
    part->m_bTransparent = 1;
    return part;
}

bool MaskBit(const CUnitMap& part, int x, int y)
{
    // A mask row of 4 pixels is padded to one 16-bit word, so rows start 2 bytes apart, with the
    // leftmost pixel in the top bit. Pixel (1, 1) reads byte 2, 0x40, under the bit 0x40 and is
    // set.
    return ((*part.m_mask)[size_t(y * 2 + x / 8)] & (0x80 >> (x % 8))) != 0;
}

Bitmap DrawOnBackground(CUnitMap& part, int flag)
{
    Bitmap target(30, 20, 32);
    target.Fill(kBackground);
    platform::gui::Canvas dc(target);
    part.Draw(dc, flag);
    return target;
}

TEST(PictureDraw, MaskBitsKeepTheBackgroundStretchedAndTiled)
{
    static const ColorRef kColumns[4] = {kRed, kGreen, kBlue, 0xFFFFFF};
    for (int tile : {0, 1}) {
        SCOPED_TRACE(tile ? "tiled" : "stretched");
        auto part = MaskedPicture({5, 6, 8, 4});
        part->m_bTile = tile;
        // Setting the tile flag does not touch the bitmap already made, so it is redrawn before
        // the part is painted.
        part->RebuildBitmap();
        const Bitmap target = DrawOnBackground(*part, 0);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x) {
                // The mask is stretched over the part in both modes.
                const bool clear = MaskBit(*part, x / 2, y / 2);
                // Tiling repeats the 4 columns, stretching doubles each one: x = 5 is green when
                // tiled (5 % 4 = 1) and blue when stretched (5 / 2 = 2).
                const ColorRef picture = tile ? kColumns[x % 4] : kColumns[x / 2];
                EXPECT_EQ(target.GetPixel(5 + x, 6 + y), clear ? kBackground : picture) << x << "," << y;
            }
        // The part covers x 5 to 12 and y 6 to 9; these two points lie one pixel outside it, left
        // and right.
        EXPECT_EQ(target.GetPixel(4, 6), kBackground);
        EXPECT_EQ(target.GetPixel(13, 9), kBackground);
    }
}

TEST(PictureDraw, AnOpaquePictureCoversItsRectangleAndAHiddenOneNothing)
{
    auto part = MaskedPicture({2, 3, 8, 4});
    // The mask stays in place with its bit for (0, 0) set, so a red corner below shows that the
    // flag alone decides whether the mask counts.
    part->m_bTransparent = 0;
    const Bitmap target = DrawOnBackground(*part, 0);
    EXPECT_EQ(target.GetPixel(2, 3), kRed);
    EXPECT_EQ(target.GetPixel(9, 6), 0xFFFFFFu);

    part->m_bShow = 0;
    const Bitmap hidden = DrawOnBackground(*part, 1);
    EXPECT_EQ(hidden.GetPixel(2, 3), kBackground);
}

TEST(PictureDraw, TheEditorsViewsAddTheWatermark)
{
    auto part = MakePicture(Dib24(2, 2, [](int, int) { return 0xFFFFFF; }), {0, 0, 90, 40});
    Bitmap plain(90, 40, 32);
    Bitmap marked(90, 40, 32);
    {
        platform::gui::Canvas dc(plain);
        part->Draw(dc, 0);
    }
    {
        platform::gui::Canvas dc(marked);
        part->Draw(dc, 1);
    }
    int changed = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 90; ++x) {
            // The picture is white all over, so a pixel of the other bitmap that is not white can
            // only come from flag 1.
            EXPECT_EQ(plain.GetPixel(x, y), 0xFFFFFFu);
            if (marked.GetPixel(x, y) != 0xFFFFFFu) {
                ++changed;
                // Grey at half strength over white.
                EXPECT_GE(platform::gui::RedOf(marked.GetPixel(x, y)), 96);
            }
        }
    EXPECT_GT(changed, 20);
}

} // namespace
