// The picture part's saved record: version 3 written and read back, the
// readers of versions 1 and 2, the checks on the stored picture, and the
// display-bitmap field of a download build's copy.
#include <gtest/gtest.h>

#include "PictureSupport.h"
#include "editor/model/DownloadBuild.h"
#include "editor/model/FixupList.h"
#include "editor/parts/DibPicture.h"

namespace {

// A 3 x 2 picture: red, green, blue over white, black, red.
TestDib SmallPicture()
{
    // Apart from red, which stands in opposite corners, each pixel has its own colour, so swapped
    // rows or columns would show.
    return Dib24(3, 2, [](int x, int y) {
        static const ColorRef kPixels[2][3] = {{kRed, kGreen, kBlue}, {0xFFFFFF, 0x000000, kRed}};
        return kPixels[y][x];
    });
}

Bytes Counted(const Bytes& b)
{
    // Both variable-length blocks of the record are preceded by their size in bytes as a 32-bit
    // little-endian number.
    return Concat({Le32(uint32_t(b.size())), b});
}

TEST(PictureRecord, VersionThreeMatchesItsLayoutAndReadsBackByteForByte)
{
    const TestDib dib = SmallPicture();
    auto part = MakePicture(dib);
    part->m_bTile = 1;
    part->m_bTransparent = 1;
    part->m_mask = Bytes{0x80, 0x00, 0x20, 0x00}; // pixel (0, 0) and (2, 1)
    const Bytes saved = UnitToBytes(*part);
    const Bytes expected = Concat({
        DefaultPictureBaseRecord(),
        {0x03, 0x00},                 // class version 3
        {0xA3, 0xF1},                 // marker
        Counted(dib.info),            // info size, header
        Counted(dib.bits),            // bits size, rows
        {0x01},                       // tile
        {0x01},                       // transparent
        kUnboundLink,                 // transparency link
        {0x01},                       // mask present
        {0x80, 0x00, 0x20, 0x00},     // mask: 2 rows of one 16-bit word
    });
    EXPECT_EQ(saved, expected);
    ASSERT_EQ(dib.bits.size(), 24u); // rows of 9 bytes padded to 12

    std::string error;
    auto back = ReadPicture(saved, &error);
    ASSERT_NE(back, nullptr) << error;
    EXPECT_EQ(back->m_info, dib.info);
    EXPECT_EQ(back->m_bits, dib.bits);
    EXPECT_EQ(back->m_bTile, 1);
    EXPECT_EQ(back->m_bTransparent, 1);
    EXPECT_EQ(back->m_mask, part->m_mask);
    // Saving what was read must give the same bytes, which also covers the fields not compared one
    // by one above.
    EXPECT_EQ(UnitToBytes(*back), saved);
    EXPECT_NE(back->m_bmpShow, nullptr); // rebuilt after reading
}

TEST(PictureRecord, EveryCutOfARecordIsRefused)
{
    auto part = MakePicture(SmallPicture());
    part->BuildMask();
    const Bytes saved = UnitToBytes(*part);
    // Each shorter prefix is tried, from no bytes to one byte missing, so the record is cut inside
    // each field and at each border between fields.
    for (size_t cut = 0; cut < saved.size(); ++cut) {
        size_t at = 0;
        std::string error;
        EXPECT_EQ(BytesToUnit(std::span<const uint8_t>(saved.data(), cut), at, &error), nullptr) << cut;
        EXPECT_FALSE(error.empty()) << cut;
        // A refused record must leave the read position where it was.
        EXPECT_EQ(at, 0u);
    }
}

// A version 1 record of a 4 x 2 picture with red at (1, 0), (3, 0) and (0, 1).
Bytes VersionOne(uint8_t transparent)
{
    const TestDib dib = Dib24(4, 2, [](int x, int y) {
        // Pixel (0, 0) is blue, so the mask expected later can come only from the colour key in
        // the record and not from the corner pixel that BuildMask uses.
        return (y == 0 && (x == 1 || x == 3)) || (y == 1 && x == 0) ? kRed : kBlue;
    });
    return Concat({
        DefaultPictureBaseRecord(),
        {0x01, 0x00},                 // class version 1: no marker, no tile byte
        Counted(dib.info), Counted(dib.bits),
        {transparent},
        Le32(kRed),                   // colour key
        kUnboundLink,                 // transparency link
        kUnboundLink,                 // the link version 1 kept beside it
    });
}

TEST(PictureRecord, VersionOneBuildsItsMaskFromTheColourKey)
{
    std::string error;
    auto transparent = ReadPicture(VersionOne(1), &error);
    ASSERT_NE(transparent, nullptr) << error;
    ASSERT_TRUE(transparent->m_mask.has_value());
    // Row 0 has red at x = 1 and x = 3, which is 0x40 + 0x10 = 0x50; row 1 has it at x = 0, which
    // is 0x80. The second byte of each row is padding.
    EXPECT_EQ(*transparent->m_mask, (Bytes{0x50, 0x00, 0x80, 0x00}));
    // Version 1 has no tile byte, so the reader has to supply 0 itself.
    EXPECT_EQ(transparent->m_bTile, 0);

    auto opaque = ReadPicture(VersionOne(0), &error);
    ASSERT_NE(opaque, nullptr) << error;
    // With the transparent byte 0 the colour key is read past but gives no mask.
    EXPECT_FALSE(opaque->m_mask.has_value());
    EXPECT_FALSE(opaque->IsTransparent());
}

TEST(PictureRecord, VersionTwoReadsTileAndMaskWithoutAMarker)
{
    const TestDib dib = SmallPicture();
    // Apart from the missing marker the fields come in the order of version 3: tile, transparent,
    // link, mask present, mask.
    const Bytes withMask = Concat({
        DefaultPictureBaseRecord(), {0x02, 0x00}, Counted(dib.info), Counted(dib.bits),
        {0x01}, {0x01}, kUnboundLink, {0x01}, {0x40, 0x00, 0x80, 0x00},
    });
    std::string error;
    auto part = ReadPicture(withMask, &error);
    ASSERT_NE(part, nullptr) << error;
    EXPECT_EQ(part->m_bTile, 1);
    EXPECT_EQ(part->m_mask, (Bytes{0x40, 0x00, 0x80, 0x00}));
    // Written again as version 3.
    EXPECT_EQ(UnitToBytes(*part).size(), withMask.size() + 2);
}

TEST(PictureRecord, ATransparentRecordWithoutAMaskGetsAClearOne)
{
    const TestDib dib = SmallPicture();
    // The flags at the end say tile 0, transparent 1 and mask present 0.
    const Bytes record = Concat({
        DefaultPictureBaseRecord(), {0x03, 0x00}, {0xA3, 0xF1}, Counted(dib.info), Counted(dib.bits),
        {0x00}, {0x01}, kUnboundLink, {0x00},
    });
    std::string error;
    auto part = ReadPicture(record, &error);
    ASSERT_NE(part, nullptr) << error;
    // Two rows of one 16-bit word make 4 bytes. No bit is set, so the part is transparent by its
    // flag but hides no pixel.
    EXPECT_EQ(part->m_mask, Bytes(4, 0x00));
}

TEST(PictureRecord, AClassVersionAboveThreeIsRefusedNamingThePart)
{
    const TestDib dib = SmallPicture();
    // Everything after the version number is a valid version 3 record, so only the number can be
    // the reason for the refusal.
    const Bytes record = Concat({
        DefaultPictureBaseRecord(), {0x04, 0x00}, {0xA3, 0xF1}, Counted(dib.info), Counted(dib.bits),
        {0x00}, {0x00}, kUnboundLink, {0x00},
    });
    std::string error;
    EXPECT_EQ(ReadPicture(record, &error), nullptr);
    EXPECT_NE(error.find("Map"), std::string::npos) << error;
    EXPECT_NE(error.find("version 4"), std::string::npos) << error;
}

// A record around a header block and pixel rows as given.
Bytes RecordOf(const Bytes& info, const Bytes& bits)
{
    // The closing fields are the plainest valid ones: no tiling, opaque, unbound link and no mask.
    // A refusal therefore comes from the header block or the rows.
    return Concat({
        DefaultPictureBaseRecord(), {0x03, 0x00}, {0xA3, 0xF1}, Counted(info), Counted(bits),
        {0x00}, {0x00}, kUnboundLink, {0x00},
    });
}

TEST(PictureRecord, ABrokenPictureIsRefusedWithAClearError)
{
    const TestDib good = SmallPicture();
    Bytes smallHeaderSize = good.info;
    // The header begins with its own size, normally 40.
    smallHeaderSize[0] = 12;
    Bytes shortBits = good.bits;
    shortBits.resize(shortBits.size() - 1);
    // The size claims nearly 4 GB. It has to be compared with the bytes that remain before it is
    // used, since adding it to a 32-bit position would wrap around.
    const Bytes hugeInfo = Concat({DefaultPictureBaseRecord(), {0x03, 0x00}, {0xA3, 0xF1}, Le32(0xFFFFFFF0), good.info});
    // Here the size is the largest positive signed 32-bit number, so a check for negative sizes
    // alone would let it through.
    const Bytes hugeBits = Concat({DefaultPictureBaseRecord(), {0x03, 0x00}, {0xA3, 0xF1}, Counted(good.info),
                                   Le32(0x7FFFFFFF), good.bits});
    // In both colour table cases the rows have the right length, so only the table is wrong. Eight
    // bits with a used count of 0 means 256 entries or 1024 bytes, and 16 are there; 1000 used
    // entries would need 4000 bytes, and 8 are there. For the top-down case the sign of the height
    // must be dropped: 3 rows of 12 bytes need 36, and 24 are given.
    const struct {
        const char* what;
        Bytes record;
        const char* says;
    } cases[] = {
        {"zero width", RecordOf(DibHeader(0, 2, 24), good.bits), "width"},
        {"negative width", RecordOf(DibHeader(-3, 2, 24), good.bits), "width"},
        {"zero height", RecordOf(DibHeader(3, 0, 24), good.bits), "height"},
        {"bit count 3", RecordOf(DibHeader(3, 2, 3), good.bits), "bits per pixel"},
        {"header size below 40", RecordOf(smallHeaderSize, good.bits), "header"},
        {"a header block shorter than a header", RecordOf(Bytes(good.info.begin(), good.info.begin() + 20), good.bits),
         "header"},
        {"a colour table larger than the info", RecordOf(Concat({DibHeader(3, 2, 8), Bytes(16, 0)}), Bytes(8, 0)),
         "colour table"},
        {"a used count larger than the info", RecordOf(Concat({DibHeader(3, 2, 1, 1000), Bytes(8, 0)}), Bytes(8, 0)),
         "colour table"},
        {"bits shorter than the rows", RecordOf(good.info, shortBits), "rows"},
        {"rows of a top-down picture", RecordOf(DibHeader(3, -3, 24), good.bits), "rows"},
        {"bits without a header", RecordOf({}, good.bits), "header"},
        {"huge info size in a short record", hugeInfo, "truncated"},
        {"huge bits size in a short record", hugeBits, "truncated"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        size_t at = 0;
        EXPECT_EQ(BytesToUnit(c.record, at, &error), nullptr);
        EXPECT_EQ(at, 0u);
        // The word looked for tells which check refused the record, so a case cannot pass because
        // of some other error.
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST(PictureRecord, ATopDownPictureAndAPictureWithoutBuffersRead)
{
    const TestDib dib = SmallPicture();
    Bytes topDown = dib.info;
    // A negative height marks a picture whose first stored row is the top one. The field is
    // written as the two's complement of 2.
    const Bytes height = Le32(uint32_t(-2));
    std::copy(height.begin(), height.end(), topDown.begin() + 8);
    auto part = ReadPicture(RecordOf(topDown, dib.bits));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->PictureHeight(), 2);
    // The rows themselves are unchanged, so the picture appears upside down: (0, 1), white in the
    // original, now shows the red that began its top row.
    EXPECT_EQ(part->RenderPicture().GetPixel(0, 1), kRed); // row 1 is stored second

    // Empty header and empty rows together mean a part without a picture and are accepted, unlike
    // rows without a header, which are refused.
    auto empty = ReadPicture(RecordOf({}, {}));
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->HasPicture());
    EXPECT_EQ(empty->m_bmpShow, nullptr);
}

TEST(PictureRecord, TheBuildCopysDisplayBitmapFieldIsCountedAndNeverSaved)
{
    auto part = MakePicture(SmallPicture(), {5, 6, 30, 20});
    DownloadBuild build;
    build.flags.bDownloadBuild = true;
    // A null build gives the form saved to a file, a running build the form of its copies.
    for (DownloadBuild* b : {static_cast<DownloadBuild*>(nullptr), &build}) {
        SCOPED_TRACE(b ? "build copy" : "saved record");
        SaveScope scope(*part, b);
        platform::ByteWriter out;
        SaveContext ctx(out, scope);
        part->Save(ctx);
        // The size is computed apart from the writing, so the two must agree in both forms; a
        // field added to one has to be added to the other.
        EXPECT_EQ(part->GetSaveSize(scope), static_cast<int>(out.size()));
    }
    const Bytes saved = UnitToBytes(*part);
    SaveScope copyScope(*part, &build);
    // The copy's form is longer by one 4-byte field, the one for the display bitmap.
    EXPECT_EQ(part->GetSaveSize(copyScope), static_cast<int>(saved.size()) + 4);
    build.flags.bDownloadBuild = false; // a scope of a build that is not running saves the file form
    EXPECT_EQ(part->GetSaveSize(copyScope), static_cast<int>(saved.size()));
}

TEST(PictureRecord, ABuildCopySharesTheBitmapAndARebuildLeavesTheOriginalDrawable)
{
    auto part = MakePicture(SmallPicture(), {0, 0, 6, 4});
    ASSERT_NE(part->m_bmpShow, nullptr);
    // The plain address serves only to tell whether two parts hold the same bitmap.
    const platform::gui::Bitmap* original = part->m_bmpShow.get();
    const ColorRef corner = original->GetPixel(0, 0);
    DownloadBuild build;
    build.flags.bDownloadBuild = true;
    auto copy = CloneUnit(*part, &build);
    ASSERT_NE(copy, nullptr);
    auto* picture = dynamic_cast<CUnitMap*>(copy.get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->m_bmpShow.get(), original);
    // The build lists the shared bitmap once, for the copy's record to refer to.
    EXPECT_EQ(build.displayBitmaps.GetCount(), 1);

    picture->m_bTile = 1;
    EXPECT_EQ(picture->RebuildBitmap(), 1);
    // The rebuild has to put a new bitmap in the copy; drawing into the shared one would change
    // the original part as well.
    EXPECT_NE(picture->m_bmpShow.get(), original);
    // The copy and the build's list both let go of the bitmap before the checks, so the original
    // part must be keeping it alive by itself.
    copy.reset();
    build.displayBitmaps.Clear();
    ASSERT_EQ(part->m_bmpShow.get(), original);
    EXPECT_EQ(part->m_bmpShow->GetPixel(0, 0), corner);
    EXPECT_EQ(part->m_bmpShow->Width(), 6);

    // Without a running build a copy draws its own bitmap.
    auto plain = CloneUnit(*part);
    ASSERT_NE(plain, nullptr);
    // With no build to list the bitmap, the copy goes through the file form, which holds no
    // display bitmap, and so has to draw one of its own.
    EXPECT_NE(static_cast<CUnitMap&>(*plain).m_bmpShow.get(), original);
}

} // namespace
