// The picture part's picture: rendering of the stored depths, the mask
// layout, the colour ports, tiling and stretching, and the ports.
#include <gtest/gtest.h>

#include "PictureSupport.h"
#include "editor/parts/DibPicture.h"
#include "support/ClassContract.h"

namespace {

using platform::gui::Size;

// Follows a picture from its stored header and rows to the bitmap that is shown. Rendering turns
// the stored bytes into pixels, BuildMask derives the transparent pixels from them, and
// RebuildBitmap tiles or stretches the result over the part. The colour ports mirror the first
// entries of the colour table in both directions, and a change to them redraws the bitmap. The
// last tests cover the port list and the folding of links to constants.
TEST(PicturePart, EveryStoredDepthRendersItsPixels)
{
    const std::vector<ColorRef> table = {0x000000, kRed, kGreen, kBlue};
    auto index = [](int x, int y) { return (x + y) % 2 == 0 ? 1 : 3; };
    auto colour = [&](int x, int y) { return table[size_t(index(x, y))]; };
    for (int bits : {1, 4, 8}) {
        SCOPED_TRACE(bits);
        const std::vector<ColorRef> used = bits == 1 ? std::vector<ColorRef>{kRed, kBlue} : table;
        // The one-bit table holds only red and blue, so indexes 1 and 3 become 0 and 1 (1 / 3 and
        // 3 / 3). The expected colours are then the same at each depth.
        auto pick = [&](int x, int y) { return bits == 1 ? index(x, y) / 3 : index(x, y); };
        const TestDib dib = DibIndexed(5, 3, bits, used, pick);
        const platform::gui::Bitmap b = dib::Render(dib.info, dib.bits);
        ASSERT_FALSE(b.IsNull());
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(b.GetPixel(x, y), colour(x, y)) << x << "," << y;
    }
    const TestDib dib = Dib24(5, 3, colour);
    const platform::gui::Bitmap b = dib::Render(dib.info, dib.bits);
    // Rows of 15 bytes are padded to 16; a wrong row length would shift the pixels of the upper
    // rows against the lower ones. (4, 2) has an even sum and is red, (3, 0) an odd one and is
    // blue.
    EXPECT_EQ(b.GetPixel(4, 2), colour(4, 2));
    EXPECT_EQ(b.GetPixel(3, 0), colour(3, 0));
}

TEST(PicturePart, TheMaskOfAnOddWidthKeepsWholeWordsPerRow)
{
    // 10 x 3: pixel (0, 0) gives the key; (9, 1) and (3, 2) share its colour.
    const TestDib dib = Dib24(10, 3, [](int x, int y) {
        return (x == 0 && y == 0) || (x == 9 && y == 1) || (x == 3 && y == 2) ? kGreen : kBlue;
    });
    auto part = MakePicture(dib);
    part->BuildMask();
    EXPECT_EQ(part->m_bTransparent, 1);
    ASSERT_TRUE(part->m_mask.has_value());
    // Ten pixels need two bytes a row. Pixel (9, 1) lands in the second byte of row 1 as 0x40, and
    // (3, 2) in the first byte of row 2 as 0x10.
    EXPECT_EQ(*part->m_mask, (Bytes{0x80, 0x00, 0x00, 0x40, 0x10, 0x00}));
    // Row 1 starts at byte 2 and pixel 9 lies one byte further, hence 3; within that byte it is
    // the second bit from the top.
    EXPECT_EQ(dib::MaskByte(10, 9, 1), 3u);
    EXPECT_EQ(dib::MaskBit(9), 0x40);
    // The one-bit bitmap of the mask and back.
    const platform::gui::Bitmap mono = part->MaskBitmap();
    // A set mask bit is white in the one-bit bitmap and a clear one black. MaskFromBitmap relies
    // on the same sense, or the round trip would invert the mask.
    EXPECT_EQ(mono.GetPixel(9, 1), platform::gui::kWhite);
    EXPECT_EQ(mono.GetPixel(8, 1), platform::gui::kBlack);
    EXPECT_EQ(dib::MaskFromBitmap(mono), *part->m_mask);
}

TEST(PicturePart, ColourPortsFollowTheColourTable)
{
    const TestDib two = DibIndexed(4, 2, 1, {kRed, kBlue}, [](int x, int) { return x % 2; });
    auto mono = MakePicture(two, {0, 0, 4, 2});
    // Read from a record: the ports take the table.
    std::string error;
    auto read = ReadPicture(UnitToBytes(*mono), &error);
    ASSERT_NE(read, nullptr) << error;
    EXPECT_EQ(read->m_crPalette[0], kRed);
    EXPECT_EQ(read->m_crPalette[1], kBlue);
    // A port beyond the end of the table reads as 0.
    EXPECT_EQ(read->m_crPalette[2], 0u);
    // Written back: entries 0 and 1 only; the 2-colour table has no 2 or 3.
    read->m_crPalette[0] = kGreen;
    read->m_crPalette[2] = 0x123456;
    read->m_crPalette[3] = 0x654321;
    const Bytes before = read->m_info;
    read->ApplyPaletteColors();
    // Ports 2 and 3 were given colours, but writing them must neither lengthen the header block
    // nor run past its two entries.
    ASSERT_EQ(read->m_info.size(), before.size());
    EXPECT_EQ(dib::TableColor(read->m_info, 0), kGreen);
    EXPECT_EQ(dib::TableColor(read->m_info, 1), kBlue);
    EXPECT_EQ(read->m_bmpShow->GetPixel(0, 0), kGreen); // rebuilt

    auto eight = MakePicture(DibIndexed(2, 2, 8, {kRed, kGreen, kBlue, 0xFFFFFF, 0x101010}, [](int, int) { return 0; }));
    auto eightRead = ReadPicture(UnitToBytes(*eight));
    ASSERT_NE(eightRead, nullptr);
    // The table has five colours and the part four colour ports, so entry 3 is the last one a port
    // can show.
    EXPECT_EQ(eightRead->m_crPalette[3], 0xFFFFFFu);

    auto deep = MakePicture(Dib24(2, 2, [](int, int) { return kRed; }));
    // A 24-bit picture has no colour table, so a colour set in a port has nowhere to go and the
    // header block must stay as it is.
    deep->m_crPalette[0] = kGreen;
    const Bytes info = deep->m_info;
    deep->ApplyPaletteColors();
    EXPECT_EQ(deep->m_info, info);
}

TEST(PicturePart, AnAttributeWritingAColourPortRecolours)
{
    auto part = MakePicture(DibIndexed(2, 1, 1, {kRed, kBlue}, [](int x, int) { return x; }), {0, 0, 2, 1});
    UnitAttr attr;
    // The link points at the port's own storage. SetAttrValue has to carry the new value on into
    // the table and the bitmap, since nothing here calls ApplyPaletteColors.
    attr.links.push_back(AttrLink::Port(part.get(), reinterpret_cast<int*>(&part->m_crPalette[1])));
    part->SetAttrValue(&attr, int(kGreen));
    EXPECT_EQ(dib::TableColor(part->m_info, 1), kGreen);
    EXPECT_EQ(part->m_bmpShow->GetPixel(1, 0), kGreen);
}

TEST(PicturePart, TilingCopiesWholePicturesAndStretchingCoversThePart)
{
    // Counts are rounded up so that a cut-off tile still covers the rest: 100 / 40 gives 3 and 50
    // / 30 gives 2. An exact fit such as 80 / 40 adds no extra tile.
    EXPECT_EQ(CUnitMap::TileCount({100, 50}, {40, 30}), (Size{3, 2}));
    EXPECT_EQ(CUnitMap::TileCount({80, 30}, {40, 30}), (Size{2, 1}));
    // The factors keep both channels within a byte (39 * 6 = 234, 29 * 8 = 232), so each pixel of
    // the 40 x 30 picture has a colour of its own.
    auto colour = [](int x, int y) { return platform::gui::Rgb(uint8_t(x * 6), uint8_t(y * 8), 0x80); };
    auto part = MakePicture(Dib24(40, 30, colour), {0, 0, 100, 50});
    part->m_bTile = 1;
    ASSERT_EQ(part->RebuildBitmap(), 1);
    const platform::gui::Bitmap& show = *part->m_bmpShow;
    ASSERT_EQ(show.GetSize(), (Size{100, 50}));
    // The points include both sides of tile borders and cut-off tiles: (81, 31) lies in the third
    // column and second row of tiles and shows picture pixel (1, 1).
    for (auto [x, y] : {std::pair{0, 0}, {39, 29}, {45, 3}, {81, 31}, {99, 49}})
        EXPECT_EQ(show.GetPixel(x, y), colour(x % 40, y % 30)) << x << "," << y;

    part->m_bTile = 0;
    ASSERT_EQ(part->RebuildBitmap(), 1);
    EXPECT_EQ(part->m_bmpShow->GetPixel(0, 0), colour(0, 0));
    EXPECT_EQ(part->m_bmpShow->GetPixel(99, 49), colour(39, 29));
}

TEST(PicturePart, NoBitmapKeepsTheOldOne)
{
    auto part = MakePicture(Dib24(2, 2, [](int, int) { return kRed; }), {0, 0, 4, 4});
    const auto kept = part->m_bmpShow;
    // Without pixel rows there is nothing to render. RebuildBitmap must report 0 and leave the
    // earlier bitmap in place, so the part can still be drawn.
    part->m_bits.clear();
    EXPECT_EQ(part->RebuildBitmap(), 0);
    EXPECT_EQ(part->m_bmpShow, kept);
}

TEST(PicturePart, PortsAreEightCoordinatesWithNumberedColours)
{
    CUnitMap part;
    EXPECT_EQ(part.GetPortCount(), 8);
    for (const std::string& failure : PortContractFailures(part))
        ADD_FAILURE() << failure;
    std::vector<PortInfo> info;
    part.GetPortInfo(info);
    ASSERT_EQ(info.size(), 8u);
    const int captions[] = {111, 112, 132, 133, 130, 130, 130, 130};
    for (int i = 0; i < 8; ++i) {
        // The four colour ports share one caption, and captionArg numbers them 0 to 3; the
        // coordinate ports carry -1 for no number.
        EXPECT_EQ(info[size_t(i)].captionId, captions[i]);
        EXPECT_EQ(info[size_t(i)].kind, 1);
        EXPECT_EQ(info[size_t(i)].captionArg, i < 4 ? -1 : i - 4);
    }
    EXPECT_EQ(part.PortIndexOf(reinterpret_cast<int*>(&part.m_crPalette[2])), 6);
    EXPECT_EQ(part.GetName(), "Map");
}

// A part whose every port answers the constant 7.
class ConstantSource : public CUnitMap {
public:
    Value GetPortValue(int) override { return Value::Integer(ValueKind::Int, 7); }
};

TEST(PicturePart, FoldingTakesXYAndHeightOnly)
{
    auto part = MakePicture(Dib24(2, 2, [](int, int) { return kRed; }), {1, 2, 3, 4});
    ConstantSource source;
    // Each geometry port and a colour port linked to a constant of another part.
    for (int port : {0, 1, 2, 3, 4}) {
        LinkRecord* link = nullptr;
        // GetPort hands out the part's own link record, so assigning through the pointer binds the
        // port.
        part->GetPort(port, nullptr, &link);
        *link = LinkRecord{&source, true, port < 4 ? port : 0, nullptr, nullptr};
    }
    part->FoldConstantLinks();
    // X, Y and the height take the constant 7 and lose their links. The width keeps its 3 and
    // stays linked, as does the colour port.
    EXPECT_EQ(part->m_rect, (UnitRect{7, 7, 3, 7}));
    EXPECT_FALSE(part->m_linkX.IsBound());
    EXPECT_FALSE(part->m_linkY.IsBound());
    EXPECT_FALSE(part->m_linkH.IsBound());
    EXPECT_TRUE(part->m_linkW.IsBound());
    EXPECT_TRUE(part->m_linkPalette[0].IsBound());
}

} // namespace
