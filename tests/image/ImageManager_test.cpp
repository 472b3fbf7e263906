/*
 * Exercises the pool that holds the pictures of a download once each, and the bytes its entries
 * are written as. The fixture fixes a panel format, and the tests hand it to FindOrAdd, which
 * compares size, pixels and mask with the entries held and returns an index; GetAt turns that
 * index into the entry, whose Serialize needs a format again. The last test runs a build scope
 * over the pool and flags that a DownloadBuild owns.
 */
#include "editor/image/DownloadBuildScope.h"
#include "editor/model/ImageManager.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "editor/model/DownloadBuild.h"
#include "editor/model/PanelPicture.h"
#include "editor/panel/PanelSettings.h"
#include "platform/Bytes.h"

namespace {

using Vec = std::vector<uint8_t>;

// A panel of 16-bit coordinates and 8 bits per pixel.
class ImagePoolTest : public testing::Test {
protected:
    ImagePoolTest()
    {
        settings.SetCoordBits(16);
        settings.SetColorBits(8);
        format = PanelFormat(settings); // the form is taken from the settings once
    }
    panel::PanelSettings settings;
    // Must stay below settings, which it is built from. This first value reflects the default
    // settings, so the constructor replaces it after setting the bit widths.
    PanelFormat format{settings};
    CImageManager pool;
};

TEST_F(ImagePoolTest, EqualPicturesShareAnEntryAndAnyDifferenceMakesANewOne)
{
    const Vec pixels{1, 2, 3, 4};
    // A record is a little-endian u32 byte count followed by the rows, each padded to whole bytes
    // with the leftmost pixel in the top bit.
    const Vec maskRecord{0x02, 0, 0, 0, 0x80, 0x40}; // rows 10 and 01, a byte each
    const Vec otherMask{0x02, 0, 0, 0, 0x80, 0x00};
    EXPECT_EQ(pool.FindOrAdd(format, 2, 2, pixels, maskRecord), 0);
    // Fresh buffers with the same contents: the match goes by value, not by address.
    EXPECT_EQ(pool.FindOrAdd(format, 2, 2, Vec{1, 2, 3, 4}, Vec{0x02, 0, 0, 0, 0x80, 0x40}), 0);
    EXPECT_EQ(pool.FindOrAdd(format, 2, 2, pixels, {}), 1);          // the same picture without its mask
    EXPECT_EQ(pool.FindOrAdd(format, 2, 2, pixels, {}), 1);
    EXPECT_EQ(pool.FindOrAdd(format, 2, 2, pixels, otherMask), 2);   // another mask
    EXPECT_EQ(pool.FindOrAdd(format, 4, 1, pixels, {}), 3);          // the same bytes, another shape
    EXPECT_EQ(pool.FindOrAdd(format, 2, 2, Vec{1, 2, 3, 5}, {}), 4); // another pixel
    EXPECT_EQ(pool.GetCount(), 5);
}

TEST_F(ImagePoolTest, EntriesKeepCopiesOfTheCountedBytes)
{
    // At 8 bits a 2 x 2 picture needs 4 pixel bytes and a mask record of 4 + 2 bytes, so the
    // trailing 99 and 77 lie outside it and must not be stored.
    Vec pixels{1, 2, 3, 4, 99};
    Vec mask{0x02, 0, 0, 0, 0x80, 0x40, 77};
    pool.FindOrAdd(format, 2, 2, pixels, mask);
    pixels.assign(5, 0);
    mask.assign(7, 0);
    const CImageSource* entry = pool.GetAt(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetPixels(), (Vec{1, 2, 3, 4}));
    EXPECT_EQ(entry->GetMask(), (Vec{0x02, 0, 0, 0, 0x80, 0x40}));
    EXPECT_EQ(pool.GetAt(1), nullptr);
    EXPECT_EQ(pool.GetAt(-1), nullptr);
}

TEST_F(ImagePoolTest, ClearedPoolStartsAgainAtIndexZero)
{
    pool.FindOrAdd(format, 1, 1, Vec{1}, {});
    pool.FindOrAdd(format, 1, 1, Vec{2}, {});
    pool.Clear();
    EXPECT_EQ(pool.GetCount(), 0);
    // This picture had index 1 before the clear; index 0 shows that numbering restarts and no old
    // entry is matched.
    EXPECT_EQ(pool.FindOrAdd(format, 1, 1, Vec{2}, {}), 0);
}

TEST_F(ImagePoolTest, BuffersShorterThanThePictureAreRefused)
{
    // In turn: 3 pixel bytes where 4 are needed, a mask that lacks its second row, a mask whose
    // count says 1 instead of 2, and a mask too short to hold its count.
    EXPECT_THROW(pool.FindOrAdd(format, 2, 2, Vec{1, 2, 3}, {}), std::invalid_argument);
    EXPECT_THROW(pool.FindOrAdd(format, 2, 2, Vec{1, 2, 3, 4}, Vec{0x02, 0, 0, 0, 0x80}), std::invalid_argument);
    EXPECT_THROW(pool.FindOrAdd(format, 2, 2, Vec{1, 2, 3, 4}, Vec{0x01, 0, 0, 0, 0x80}), std::invalid_argument);
    EXPECT_THROW(pool.FindOrAdd(format, 2, 2, Vec{1, 2, 3, 4}, Vec{0x02, 0}), std::invalid_argument);
    EXPECT_EQ(pool.GetCount(), 0);
}

// Picture 0: 2 x 2 without a mask. Picture 1: 3 x 1 with the one-byte mask
// 101 (0xA0). Coordinates take 2 bytes.
TEST_F(ImagePoolTest, TwoPicturesSerialiseByteForByte)
{
    EXPECT_EQ(pool.FindOrAdd(format, 2, 2, Vec{1, 2, 3, 4}, {}), 0);
    EXPECT_EQ(pool.FindOrAdd(format, 3, 1, Vec{9, 8, 7}, Vec{0x01, 0, 0, 0, 0xA0}), 1);
    const Vec first{
        0x02, 0x00, 0x02, 0x00, // width, height
        0x04, 0x00, 0x00, 0x00, // pixel bytes
        0x00,                   // no mask
        0x01, 0x02, 0x03, 0x04, // pixels
    };
    const Vec second{
        0x03, 0x00, 0x01, 0x00,       // width, height
        0x03, 0x00, 0x00, 0x00,       // pixel bytes
        0x01,                         // mask follows
        0x09, 0x08, 0x07,             // pixels
        0x01, 0x00, 0x00, 0x00, 0xA0, // mask record
    };
    ASSERT_EQ(pool.GetCount(), 2);
    EXPECT_EQ(pool.GetAt(0)->Serialize(format), first);
    EXPECT_EQ(pool.GetAt(1)->Serialize(format), second);
    EXPECT_EQ(pool.GetAt(0)->GetSerializedSize(format), static_cast<int>(first.size()));
    EXPECT_EQ(pool.GetAt(1)->GetSerializedSize(format), static_cast<int>(second.size()));

    // The entry takes the coordinate width from the format passed in, so width and height shrink
    // from 2 bytes to 1 each. A width of 0 is refused.
    settings.SetCoordBits(8);
    format = PanelFormat(settings);
    EXPECT_EQ(pool.GetAt(1)->Serialize(format).size(), second.size() - 2);
    settings.SetCoordBits(0);
    format = PanelFormat(settings);
    EXPECT_THROW(pool.GetAt(1)->Serialize(format), DownloadError);
}

// Two parts drawing the same picture with the same key colour reach one entry
// through their download context.
TEST_F(ImagePoolTest, PartsReachThePoolThroughTheirContext)
{
    // Black becomes panel byte 3 and white 4. White is also the key colour, so the second pixel
    // sets its mask bit (01, or 0x40) yet keeps its 4 among the pixels.
    settings.SetPalette({panel::Rgb(0, 0, 0), panel::Rgb(255, 255, 255)}, {3, 4});
    uint8_t bgr[2 * 3] = {0, 0, 0, 255, 255, 255};
    const panel::PixelBufferView view{bgr, 2, 1, 6, 24};
    DownloadBuild build;
    DownloadContext ctx{format, build};
    ctx.images = &pool;
    int indices[2];
    for (int& index : indices) {
        const Vec pixels = BitmapToPanelData(view, 2, 1, ctx.format);
        platform::ByteWriter mask;
        MaskToPanelData(view, panel::Rgb(255, 255, 255), 2, 1, mask, ctx.format);
        index = ctx.AddImage(2, 1, pixels, mask.data());
    }
    EXPECT_EQ(indices[0], 0);
    EXPECT_EQ(indices[1], 0);
    EXPECT_EQ(pool.GetAt(0)->Serialize(format),
              (Vec{0x02, 0x00, 0x01, 0x00, 0x02, 0, 0, 0, 0x01, 3, 4, 0x01, 0, 0, 0, 0x40}));
}

TEST(DownloadBuildScope, SetsTheFlagsForTheRunAndEmptiesThePool)
{
    panel::PanelSettings settings;
    DownloadBuild build;
    CImageManager& pool = build.images;
    // An empty 0 x 0 picture is accepted and gives the scope something to remove.
    pool.FindOrAdd(PanelFormat(settings), 0, 0, {}, {});
    BuildState& state = build.flags;
    state.bChineseLanguage = true;
    {
        DownloadBuildScope scope(true, build);
        EXPECT_TRUE(state.bDownloadBuild);
        EXPECT_TRUE(state.bRunDataBuild);
        EXPECT_FALSE(state.bChineseLanguage);
        EXPECT_EQ(pool.GetCount(), 0);
        state.bChineseLanguage = true;
    }
    EXPECT_FALSE(state.bDownloadBuild);
    EXPECT_TRUE(state.bChineseLanguage);
    {
        // The first argument decides bRunDataBuild: true above, false here.
        DownloadBuildScope scope(false, build);
        EXPECT_FALSE(state.bRunDataBuild);
    }
}

} // namespace
