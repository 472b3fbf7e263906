/*
 * Checks how pixel buffers become the picture and mask bytes a panel reads. Each test draws a
 * small Picture from a colour function, describes the panel with MakePanel and PanelFormat, and
 * compares the converted bytes with values worked out by hand. Pictures are laid out in rows or,
 * on one-bit panels, in bands of eight rows; masks use the same two layouts with one bit a pixel,
 * set where the pixel has the key colour. Sizes, odd sources and refused formats are covered too.
 */
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "support/DownloadUnits.h"
#include "editor/model/PanelPicture.h"
#include "platform/TempFolder.h"

namespace {

using Vec = std::vector<uint8_t>;

// A pixel buffer of 24 or 32 bits (blue, green, red) filled from a function
// of (x, y); of 1 bit, a set bit where the colour is white.
struct Picture {
    Picture(int w, int h, const std::function<panel::ColorRef(int, int)>& colour, int bpp = 24)
    {
        const int bytes = bpp / 8;
        // Rows are padded to four bytes: 10 pixels take 30 bytes at 24 bits, so the stride is 32;
        // at 1 bit they take 4.
        stride = bpp == 1 ? ((w + 31) / 32) * 4 : (w * bytes + 3) & ~3;
        // The 0xAA fill stays in the row padding and in the fourth byte of 32-bit pixels, so a
        // converter that reads either gives visibly wrong bytes. One-bit buffers start at 0
        // because their bits are only ever set.
        bits.assign(static_cast<size_t>(stride) * static_cast<size_t>(h), bpp == 1 ? 0 : 0xAA);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (bpp == 1) {
                    // The leftmost pixel is the high bit: x = 10 is bit 0x20 of the row's second
                    // byte.
                    if (colour(x, y) == panel::Rgb(255, 255, 255))
                        bits[static_cast<size_t>(y * stride + x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
                    continue;
                }
                uint8_t* p = bits.data() + y * stride + x * bytes;
                const panel::ColorRef c = colour(x, y);
                p[0] = static_cast<uint8_t>(panel::BlueOf(c));
                p[1] = static_cast<uint8_t>(panel::GreenOf(c));
                p[2] = static_cast<uint8_t>(panel::RedOf(c));
            }
        // The view is made from a pointer into bits, so it can be used only while this Picture
        // lives and bits is not resized.
        view = panel::PixelBufferView{bits.data(), w, h, stride, bpp};
    }
    Vec bits;
    int stride = 0;
    panel::PixelBufferView view;
};

constexpr panel::ColorRef kBlack = panel::Rgb(0, 0, 0);
constexpr panel::ColorRef kWhite = panel::Rgb(255, 255, 255);
constexpr panel::ColorRef kRed = panel::Rgb(255, 0, 0);
constexpr panel::ColorRef kBlue = panel::Rgb(0, 0, 255);

panel::PanelSettings MonoPanel()
{
    // Black is sent as 0 and white as 1, so a set bit in the expected bytes is a white pixel.
    return MakePanel(16, 1, {kBlack, kWhite}, {0, 1});
}

// ---- Sizes --------------------------------------------------------------------------------

TEST(GetImageDataSize, RowsAndBandsPadToWholeBytes)
{
    // Rows are rounded up to whole bytes one by one: 10 pixels of 1 bit need 2 bytes, times 3 rows
    // is 6. Bands round the height instead: 9 rows need 2 bands, times 5 columns is 10. Unknown
    // types and sizes that are not positive give 0.
    const struct {
        int w, h, bits, type, size;
    } cases[] = {
        {10, 3, 8, kPictureRows, 30},  {10, 3, 4, kPictureRows, 15}, {10, 3, 1, kPictureRows, 6},
        {10, 3, 16, kPictureRows, 60}, {10, 3, 24, kPictureRows, 90}, {5, 10, 1, kPictureBands, 10},
        {5, 8, 1, kPictureBands, 5},   {5, 9, 1, kPictureBands, 10}, {10, 3, 8, 2, 0},
        {10, 3, 8, -1, 0},             {0, 3, 8, kPictureRows, 0},   {10, -3, 8, kPictureRows, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetImageDataSize(c.w, c.h, c.bits, c.type), c.size)
            << c.w << " x " << c.h << " at " << c.bits << " bits, type " << c.type;
    // This would be 30,000,000,000 bytes, more than a 32-bit int can hold, and must be refused,
    // not wrapped round.
    EXPECT_THROW(GetImageDataSize(100000, 100000, 24, kPictureRows), DownloadError);
}

TEST(GetPictureDataType, ReadFromTheGenerateSection)
{
    const testing_support::TempFolder dir;
    const std::string path = dir.Write("hmi.ini", "[generate]\r\nImage_Picture_DataType=1\r\n");
    EXPECT_EQ(GetPictureDataType(path), 1);
    panel::PanelSettings settings = MonoPanel();
    const PanelFormat format = MakePanelFormat(settings, "\\Panel\\QD10\\A", path);
    EXPECT_EQ(format.pictureDataType, kPictureBands);
    EXPECT_TRUE(format.redInLowBits);
    // With the ini file gone, the data type falls back to 0.
    std::filesystem::remove(path);
    EXPECT_EQ(GetPictureDataType(path), 0);
}

// ---- Picture data ----------------------------------------------------------------------------

// Palette pictures: pixel (x, y) is colour (x + y) mod 4 of black, white, red, blue.
panel::ColorRef Cycle(int x, int y)
{
    static const panel::ColorRef colours[] = {kBlack, kWhite, kRed, kBlue};
    return colours[(x + y) % 4];
}

TEST(BitmapToPanelData, EightBitsOneCodeAPixel)
{
    // Colours and codes are paired by position, so white, the second colour, is sent as 0x20.
    panel::PanelSettings settings = MakePanel(16, 8, {kBlack, kWhite, kRed, kBlue}, {0x10, 0x20, 0x30, 0x40});
    const Picture pic(10, 3, Cycle);
    const Vec expected{
        0x10, 0x20, 0x30, 0x40, 0x10, 0x20, 0x30, 0x40, 0x10, 0x20,
        0x20, 0x30, 0x40, 0x10, 0x20, 0x30, 0x40, 0x10, 0x20, 0x30,
        0x30, 0x40, 0x10, 0x20, 0x30, 0x40, 0x10, 0x20, 0x30, 0x40,
    };
    EXPECT_EQ(BitmapToPanelData(pic.view, 10, 3, PanelFormat(settings)), expected);
}

TEST(BitmapToPanelData, FourBitsTwoCodesAByteHighFirst)
{
    // Ten codes of four bits fill five bytes exactly, so there is no padding between the rows
    // here.
    panel::PanelSettings settings = MakePanel(16, 4, {kBlack, kWhite, kRed, kBlue}, {0x0, 0xF, 0x4, 0x1});
    const Picture pic(10, 3, Cycle);
    // Row codes 0 F 4 1 0 F 4 1 0 F, then shifted by one colour a row.
    const Vec expected{0x0F, 0x41, 0x0F, 0x41, 0x0F, 0xF4, 0x10, 0xF4, 0x10, 0xF4, 0x41, 0x0F, 0x41, 0x0F, 0x41};
    EXPECT_EQ(BitmapToPanelData(pic.view, 10, 3, PanelFormat(settings)), expected);
}

// White where x mod 3 = 0 and on the whole middle row: rows 1001001001,
// 1111111111, 1001001001, each padded with six zero bits.
panel::ColorRef Stripes(int x, int y)
{
    return x % 3 == 0 || y == 1 ? kWhite : kBlack;
}

TEST(BitmapToPanelData, OneBitRowsPadTheirLastByteAtTheLowEnd)
{
    // The row 1001001001 is split into 10010010 and 01 with six zeros, which gives 0x92 and 0x40.
    panel::PanelSettings settings = MonoPanel();
    const Picture pic(10, 3, Stripes);
    EXPECT_EQ(BitmapToPanelData(pic.view, 10, 3, PanelFormat(settings)), (Vec{0x92, 0x40, 0xFF, 0xC0, 0x92, 0x40}));
}

TEST(BitmapToPanelData, ThreeBitCodesSplitAcrossBytes)
{
    // Codes 5 (101) and 6 (110) alternate over 7 pixels, 21 bits:
    // 101 110 10|1 110 101 1|10 101 and three zero bits.
    panel::PanelSettings settings = MakePanel(16, 3, {kBlack, kWhite}, {5, 6});
    const Picture pic(7, 1, [](int x, int) { return x % 2 ? kWhite : kBlack; });
    EXPECT_EQ(BitmapToPanelData(pic.view, 7, 1, PanelFormat(settings)), (Vec{0xBA, 0xEB, 0xA8}));
}

// White where x = y mod 5: band 0 holds rows 0..7, band 1 rows 8 and 9 in bits 0 and 1.
panel::ColorRef Diagonal(int x, int y)
{
    return x == y % 5 ? kWhite : kBlack;
}

TEST(BitmapToPanelData, BandsOfEightRowsOneByteAColumn)
{
    panel::PanelSettings settings = MonoPanel();
    const Picture pic(5, 10, Diagonal);
    // One byte a column with the top row in bit 0. Column 0 is white in rows 0 and 5, which gives
    // 0x21. In the second band only columns 3 and 4 are white, in rows 8 and 9: 0x01 and 0x02.
    const Vec expected{0x21, 0x42, 0x84, 0x08, 0x10, 0x00, 0x00, 0x00, 0x01, 0x02};
    EXPECT_EQ(BitmapToPanelData(pic.view, 5, 10, PanelFormat(settings, false, kPictureBands)), expected);
}

TEST(BitmapToPanelData, SixteenBitsLevelWordsInThePanelsOrder)
{
    panel::PanelSettings settings = MakePanel(16, 16);
    const Picture pic(2, 1, [](int x, int) { return x ? panel::Rgb(255, 255, 255) : panel::Rgb(200, 100, 50); });
    // Red 200, green 100 and blue 50 are cut to 5, 6 and 5 bits: 25, 25 and 6. With red in the
    // high bits the word is 0xCB26, sent low byte first.
    EXPECT_EQ(BitmapToPanelData(pic.view, 2, 1, PanelFormat(settings)), (Vec{0x26, 0xCB, 0xFF, 0xFF}));
    // The second argument puts red in the low bits: the same levels now make 0x3339.
    EXPECT_EQ(BitmapToPanelData(pic.view, 2, 1, PanelFormat(settings, true)), (Vec{0x39, 0x33, 0xFF, 0xFF}));
}

TEST(BitmapToPanelData, TwentyFourBitsBlueGreenRedFromEitherSourceDepth)
{
    panel::PanelSettings settings = MakePanel(16, 24);
    for (int bpp : {24, 32}) {
        const Picture pic(2, 2, [](int x, int y) { return panel::Rgb(0x11 * (x + 1), 0x22, 0x30 + y); }, bpp);
        // Both depths must give the same bytes: the fourth byte of a 32-bit pixel and the padding
        // after each source row are left out.
        const Vec expected{0x30, 0x22, 0x11, 0x30, 0x22, 0x22, 0x31, 0x22, 0x11, 0x31, 0x22, 0x22};
        EXPECT_EQ(BitmapToPanelData(pic.view, 2, 2, PanelFormat(settings)), expected) << bpp;
    }
}

TEST(BitmapToPanelData, PixelsOutsideTheBufferCountAsBlack)
{
    // Black has code 9, not 0, so the missing pixels are seen to be converted as black and not
    // just left as zero bytes.
    panel::PanelSettings settings = MakePanel(16, 8, {kWhite, kBlack}, {7, 9});
    const Picture pic(1, 1, [](int, int) { return kWhite; });
    EXPECT_EQ(BitmapToPanelData(pic.view, 2, 2, PanelFormat(settings)), (Vec{7, 9, 9, 9}));
    // A view without any pixels is accepted and read as black throughout.
    EXPECT_EQ(BitmapToPanelData(panel::PixelBufferView{}, 2, 1, PanelFormat(settings)), (Vec{9, 9}));
}

TEST(BitmapToPanelData, UnknownLayoutGivesNothingAndBandsNeedAOneBitPanel)
{
    panel::PanelSettings deep = MakePanel(16, 8, {kBlack}, {0});
    const Picture pic(4, 4, [](int, int) { return kBlack; });
    // An unknown layout is answered with no data, while the two cases below, a layout or a depth
    // that cannot be converted, throw.
    EXPECT_TRUE(BitmapToPanelData(pic.view, 4, 4, PanelFormat(deep, false, 2)).empty());
    EXPECT_THROW(BitmapToPanelData(pic.view, 4, 4, PanelFormat(deep, false, kPictureBands)), DownloadError);
    panel::PanelSettings odd = MakePanel(16, 32);
    EXPECT_THROW(BitmapToPanelData(pic.view, 4, 4, PanelFormat(odd)), DownloadError);
}

TEST(BitmapToPanelData, OneBitSourcesReadThroughTheirTwoColours)
{
    Picture pic(10, 3, Stripes, 1);
    panel::PanelSettings mono = MonoPanel();
    EXPECT_EQ(BitmapToPanelData(pic.view, 10, 3, PanelFormat(mono)), (Vec{0x92, 0x40, 0xFF, 0xC0, 0x92, 0x40}));
    panel::PanelSettings deep = MakePanel(16, 8, {kBlack, kWhite, kRed, kBlue}, {0x10, 0x20, 0x30, 0x40});
    // A clear bit now stands for blue and a set bit for red. The first four pixels 1001 become 30
    // 40 40 30, and the middle row, all set, becomes four times 0x30.
    pic.view.oneBitColors[0] = kBlue;
    pic.view.oneBitColors[1] = kRed;
    EXPECT_EQ(BitmapToPanelData(pic.view, 4, 2, PanelFormat(deep)),
              (Vec{0x30, 0x40, 0x40, 0x30, 0x30, 0x30, 0x30, 0x30}));
}

TEST(BitmapToPanelData, ASourceOfAnotherDepthIsRefused)
{
    Picture pic(4, 4, [](int, int) { return kWhite; });
    // Only the stated depth is changed. Both the picture and the mask conversion must refuse it,
    // not read the buffer with a wrong pixel size.
    pic.view.bitsPerPixel = 8;
    panel::PanelSettings mono = MonoPanel();
    EXPECT_THROW(BitmapToPanelData(pic.view, 4, 4, PanelFormat(mono)), DownloadError);
    EXPECT_THROW(MaskBits(pic.view, kWhite, 4, 4, PanelFormat(mono)), DownloadError);
}

// ---- Masks -------------------------------------------------------------------------------------

TEST(MaskToPanelData, RowMaskOfTenByThreeWithItsByteCount)
{
    // The panel has 16 bits a pixel, but its mask still has one.
    panel::PanelSettings settings = MakePanel(16, 16);
    const Picture pic(10, 3, [](int x, int y) { return Stripes(x, y) == kWhite ? kRed : kBlue; });
    platform::ByteWriter out;
    MaskToPanelData(pic.view, kRed, 10, 3, out, PanelFormat(settings));
    // The first four bytes are the mask's length, 6, low byte first; the record size below counts
    // them too, 4 + 6 = 10.
    EXPECT_EQ(Bytes(out), (Vec{0x06, 0x00, 0x00, 0x00, 0x92, 0x40, 0xFF, 0xC0, 0x92, 0x40}));
    EXPECT_EQ(GetMaskRecordSize(10, 3, PanelFormat(settings)), 10);
}

TEST(MaskToPanelData, BandMaskOfFiveByTen)
{
    panel::PanelSettings settings = MonoPanel();
    const Picture pic(5, 10, [](int x, int y) { return Diagonal(x, y) == kWhite ? kBlue : kWhite; });
    platform::ByteWriter out;
    MaskToPanelData(pic.view, kBlue, 5, 10, out, PanelFormat(settings, false, kPictureBands));
    // Two bands of five columns make 10 bytes, the 0x0A in front. The mask bits are those of the
    // Diagonal picture, since blue stands where that one is white.
    EXPECT_EQ(Bytes(out), (Vec{0x0A, 0x00, 0x00, 0x00, 0x21, 0x42, 0x84, 0x08, 0x10, 0x00, 0x00, 0x00, 0x01, 0x02}));
}

TEST(MaskBits, AllKeyIsAllOnesButThePadding)
{
    panel::PanelSettings settings = MonoPanel();
    const Picture pic(10, 10, [](int, int) { return kRed; });
    // The top byte of the key is not part of the colour and must not stop red from matching. Ten
    // pixels set eight bits and then two, so the padding stays 0.
    EXPECT_EQ(MaskBits(pic.view, kRed | 0xFF000000, 10, 2, PanelFormat(settings)), (Vec{0xFF, 0xC0, 0xFF, 0xC0}));
    // In bands the padding is at the high end: rows 8 and 9 fill bits 0 and 1 of the second band,
    // 0x03 for each column.
    EXPECT_EQ(MaskBits(pic.view, kRed, 2, 10, PanelFormat(settings, false, kPictureBands)),
              (Vec{0xFF, 0xFF, 0x03, 0x03}));
}

TEST(MaskBits, OneBitSourcesMatchTheKeyThroughTheirTwoColours)
{
    Picture pic(10, 3, Stripes, 1);
    panel::PanelSettings settings = MonoPanel();
    EXPECT_EQ(MaskBits(pic.view, kWhite, 10, 3, PanelFormat(settings)), (Vec{0x92, 0x40, 0xFF, 0xC0, 0x92, 0x40}));
    // Black matches the clear bits, so the row turns into 0110110110. The padding still stays 0,
    // though its bits are clear in the source as well.
    EXPECT_EQ(MaskBits(pic.view, kBlack, 10, 3, PanelFormat(settings)), (Vec{0x6D, 0x80, 0x00, 0x00, 0x6D, 0x80}));
    // Once set bits mean red, the red key finds the stripes and the white key finds nothing: the
    // colours are compared, not the bits.
    pic.view.oneBitColors[1] = kRed;
    EXPECT_EQ(MaskBits(pic.view, kRed, 10, 1, PanelFormat(settings)), (Vec{0x92, 0x40}));
    EXPECT_EQ(MaskBits(pic.view, kWhite, 10, 1, PanelFormat(settings)), (Vec{0x00, 0x00}));
}

TEST(MaskBits, PixelsOutsideTheBufferNeverMatchTheKey)
{
    panel::PanelSettings settings = MonoPanel();
    const Picture pic(1, 1, [](int, int) { return kBlack; });
    // A picture reads the pixels outside as black, but a mask does not: even with a black key only
    // the one real pixel is set.
    EXPECT_EQ(MaskBits(pic.view, kBlack, 3, 1, PanelFormat(settings)), (Vec{0x80}));
    // As with pictures, an unknown layout gives no bytes.
    EXPECT_TRUE(MaskBits(pic.view, kBlack, 3, 1, PanelFormat(settings, false, 5)).empty());
}

} // namespace
