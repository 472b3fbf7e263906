// Picture services: fitting a preview, reading BMP and JPEG files, and
// moving a colour onto the panel palette.
#include "FunctionTestSupport.h"

#include "outside/function/FunctionLibrary.h"

#include <QColor>
#include <QImage>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

using namespace function_api;
using function_test::BmpSpec;
using function_test::MakeBmp;
using function_test::ScratchFolder;

namespace {

class FunctionPictures : public testing::Test {
protected:
    FunctionLibrary function{VELT_BIN_DIR};
    ScratchFolder folder;

    // Loads a file and copies the two buffers out (freeing them as the caller must).
    struct Loaded {
        std::vector<uint8_t> info, bits;
        const FunctionBitmapInfoHeader& header() const
        {
            return *reinterpret_cast<const FunctionBitmapInfoHeader*>(info.data());
        }
    };
    std::optional<Loaded> Load(const std::string& path)
    {
        auto dib = function.LoadDib(path);
        if (!dib)
            return std::nullopt;
        Loaded out;
        auto* info = reinterpret_cast<const uint8_t*>(dib->info);
        out.info.assign(info, info + dib->infoSize);
        out.bits.assign(dib->bits, dib->bits + dib->bitsSize);
        std::free(dib->info);
        std::free(dib->bits);
        return out;
    }
};

std::vector<uint8_t> Slice(const std::vector<uint8_t>& v, size_t from, size_t n)
{
    return std::vector<uint8_t>(v.begin() + long(from), v.begin() + long(from + n));
}

} // namespace

TEST_F(FunctionPictures, MaxRectKeepsThePictureAspectCentred)
{
    struct Case {
        FunctionRect rect;
        int32_t width, height;
        FunctionRect expected;
    } cases[] = {
        {{0, 0, 200, 100}, 100, 100, {50, 0, 150, 100}},     // square in a wide box
        {{0, 0, 100, 200}, 100, 50, {0, 75, 100, 125}},      // wide picture in a tall box
        {{120, 10, 340, 200}, 8, 8, {135, 10, 325, 200}},    // the picture page's preview; small pictures grow
        {{0, 0, 100, 100}, 3, 1, {0, 33, 100, 66}},          // 33.3 rounds to 33
        {{0, 0, 100, 100}, 3, 2, {0, 16, 100, 83}},          // 66.7 rounds to 67
        {{0, 0, 10, 10}, 1000, 1, {0, 4, 10, 5}},            // never thinner than one pixel
        {{-50, -50, 50, 50}, 40, 40, {-50, -50, 50, 50}},    // already of the picture's shape
    };
    for (const Case& c : cases) {
        FunctionRect r = c.rect;
        ASSERT_TRUE(function.GetMaxRect(r, c.width, c.height));
        EXPECT_EQ(r.left, c.expected.left) << c.width << "x" << c.height;
        EXPECT_EQ(r.top, c.expected.top) << c.width << "x" << c.height;
        EXPECT_EQ(r.right, c.expected.right) << c.width << "x" << c.height;
        EXPECT_EQ(r.bottom, c.expected.bottom) << c.width << "x" << c.height;
    }
}

TEST_F(FunctionPictures, MaxRectLeavesEmptySizesAlone)
{
    struct Case {
        FunctionRect rect;
        int32_t width, height;
    } cases[] = {
        {{0, 0, 100, 100}, 0, 10},
        {{0, 0, 100, 100}, 10, -1},
        {{0, 0, 0, 100}, 10, 10},
        {{10, 10, 5, 50}, 10, 10},
    };
    for (const Case& c : cases) {
        FunctionRect r = c.rect;
        EXPECT_FALSE(function.GetMaxRect(r, c.width, c.height));
        EXPECT_EQ(std::memcmp(&r, &c.rect, sizeof r), 0);
    }
}

TEST_F(FunctionPictures, APlainBmpKeepsItsHeaderColourTableAndBitsAsStored)
{
    struct Case {
        const char* what;
        BmpSpec shape;
        int32_t infoSize;
    } cases[] = {
        {"24-bit", {3, 2, 24, 0, 0, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 0, 0}}, 40},
        {"1-bit mask", {10, 3, 1, 0, 0, {0x000000, 0xFFFFFF}, {0xFF, 0xC0, 0, 0, 0x81, 0x40, 0, 0, 0x00, 0x00, 0, 0}}, 48},
        {"8-bit with 3 colours", {2, 1, 8, 0, 3, {0x0000FF, 0x00FF00, 0xFF0000}, {2, 1, 0, 0}}, 52},
        {"32-bit bit fields", {1, 1, 32, 3, 0, {0xFF0000, 0x00FF00, 0x0000FF}, {9, 8, 7, 0}}, 52},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> file = MakeBmp(c.shape);
        auto loaded = Load(folder.Write("picture.bmp", file));
        ASSERT_TRUE(loaded) << c.what;
        EXPECT_EQ(loaded->info.size(), size_t(c.infoSize)) << c.what;
        EXPECT_EQ(loaded->info, Slice(file, 14, size_t(c.infoSize))) << c.what;
        EXPECT_EQ(loaded->bits, c.shape.rows) << c.what;
        EXPECT_EQ(loaded->header().width, c.shape.width);
        EXPECT_EQ(loaded->header().bitCount, c.shape.bitCount);
    }
}

TEST_F(FunctionPictures, ATopDownBmpBecomesBottomUp)
{
    BmpSpec shape{1, -2, 24, 0, 0, {}, {10, 20, 30, 0, 40, 50, 60, 0}}; // top row first
    auto loaded = Load(folder.Write("topdown.bmp", MakeBmp(shape)));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->header().height, 2);
    EXPECT_EQ(loaded->header().bitCount, 24);
    EXPECT_EQ(loaded->bits, (std::vector<uint8_t>{40, 50, 60, 0, 10, 20, 30, 0}));
}

TEST_F(FunctionPictures, ARunLengthCodedBmpIsDecodedWithItsColourTable)
{
    // 4 x 2 at 8 bits: bottom row four pixels of colour 1, top row 0, 0, 2, 2.
    BmpSpec shape{4, 2, 8, 1, 3, {0x000000, 0x0000FF, 0xFF0000}, {4, 1, 0, 0, 2, 0, 2, 2, 0, 0, 0, 1}};
    auto loaded = Load(folder.Write("rle.bmp", MakeBmp(shape)));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->header().bitCount, 8);
    EXPECT_EQ(loaded->header().compression, 0u);
    EXPECT_EQ(loaded->bits, (std::vector<uint8_t>{1, 1, 1, 1, 0, 0, 2, 2}));
    ASSERT_GE(loaded->info.size(), size_t(40 + 3 * 4));
    EXPECT_EQ(Slice(loaded->info, 40, 12), (std::vector<uint8_t>{0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0xFF, 0}));
}

TEST_F(FunctionPictures, ABmpWrittenByAnotherProgramLoadsByAPathOfOtherCase)
{
    QImage image(5, 3, QImage::Format_RGB32);
    image.fill(QColor(200, 100, 50));
    std::string path = folder / "Saved.bmp";
    ASSERT_TRUE(image.save(QString::fromStdString(path), "BMP"));
    auto loaded = Load(folder / "SAVED.BMP");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->header().width, 5);
    EXPECT_EQ(loaded->header().height, 3);
    ASSERT_GE(loaded->header().bitCount, 24);
    EXPECT_EQ(loaded->bits[0], 50); // blue, green, red
    EXPECT_EQ(loaded->bits[1], 100);
    EXPECT_EQ(loaded->bits[2], 200);
}

TEST_F(FunctionPictures, ABrokenBmpIsRefusedAndTheOutputsStayUntouched)
{
    std::vector<uint8_t> good = MakeBmp({3, 2, 24, 0, 0, {}, std::vector<uint8_t>(24, 7)});
    auto with = [&](size_t offset, uint32_t value) {
        std::vector<uint8_t> f = good;
        std::memcpy(f.data() + offset, &value, 4);
        return f;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
    } cases[] = {
        {"empty file", {}},
        {"not a bitmap", std::vector<uint8_t>{'X', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0}},
        {"header cut", Slice(good, 0, 30)},
        {"pixels cut", Slice(good, 0, good.size() - 1)},
        {"pixel offset inside the header", with(10, 40)},
        {"pixel offset past the end", with(10, 0xFFFFFFF0)},
        {"zero width", with(18, 0)},
        {"huge width", with(18, 0x7FFFFFFF)},
        {"bit depth 7", [&] { auto f = good; f[28] = 7; return f; }()},
        {"colour table larger than 1 bit allows",
         MakeBmp({8, 1, 1, 0, 3, {0, 0xFFFFFF, 0x00FF00}, {0, 0, 0, 0}})},
    };
    for (const Case& c : cases) {
        std::string path = folder.Write("broken.bmp", c.file);
        int32_t infoSize = -1, bitsSize = -1;
        FunctionBitmapInfoHeader* info = reinterpret_cast<FunctionBitmapInfoHeader*>(this);
        uint8_t* bits = reinterpret_cast<uint8_t*>(this);
        auto* fn = function.Bind<FunctionLoadDib>(kLoadDib);
        ASSERT_NE(fn, nullptr);
        EXPECT_EQ(fn(path.c_str(), &infoSize, &info, &bitsSize, &bits), 0) << c.what;
        EXPECT_EQ(infoSize, -1) << c.what;
        EXPECT_EQ(bitsSize, -1) << c.what;
        EXPECT_EQ(static_cast<void*>(info), static_cast<void*>(this)) << c.what;
        EXPECT_EQ(static_cast<void*>(bits), static_cast<void*>(this)) << c.what;
    }
    EXPECT_EQ(function.LoadDib(folder / "missing.bmp"), std::nullopt);
    EXPECT_EQ(function.LoadDib(""), std::nullopt);
}

TEST_F(FunctionPictures, AJpegDecodesToTopDownPixelsAndReplacesTheHeldPicture)
{
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 0));
    std::string path = folder / "red.jpg";
    ASSERT_TRUE(image.save(QString::fromStdString(path), "JPEG", 95));

    FunctionPicture* picture = nullptr;
    ASSERT_TRUE(function.LoadJPG(path, picture));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 16);
    EXPECT_EQ(picture->height, 8);
    EXPECT_EQ(picture->stride, 64);
    EXPECT_LT(picture->pixels[0], 20);  // blue
    EXPECT_LT(picture->pixels[1], 20);  // green
    EXPECT_GT(picture->pixels[2], 235); // red
    EXPECT_EQ(picture->pixels[3], 255);

    // A second load releases the first picture and holds the new one.
    ASSERT_TRUE(function.LoadJPG(path, picture));
    ASSERT_NE(picture, nullptr);
    FunctionPicture* held = picture;

    // Files that are no JPEG leave the held picture as it is.
    std::string bmp = folder.Write("picture.bmp", MakeBmp({1, 1, 24, 0, 0, {}, {1, 2, 3, 0}}));
    std::string garbage = folder.Write("garbage.jpg", std::string("\xFF\xD8 this is no picture"));
    for (const std::string& bad : {bmp, garbage, folder / "missing.jpg"}) {
        EXPECT_FALSE(function.LoadJPG(bad, picture)) << bad;
        EXPECT_EQ(picture, held);
    }
    picture->release(picture);
}

TEST_F(FunctionPictures, TransformPixelTakesTheNearestPaletteColour)
{
    const std::vector<uint32_t> palette{0x000000, 0xFFFFFF, 0x0000FF /* red */, 0x00FF00, 0x0000FE};
    struct Case {
        uint8_t r, g, b;
        uint8_t er, eg, eb;
    } cases[] = {
        {200, 30, 30, 254, 0, 0},
        {100, 100, 100, 0, 0, 0},
        {128, 128, 128, 255, 255, 255}, // 3 x 127^2 to white against 3 x 128^2 to black
        {0, 200, 0, 0, 255, 0},
        {255, 0, 0, 255, 0, 0},
        {254, 0, 0, 254, 0, 0},         // an exact entry wins over its neighbour
    };
    for (const Case& c : cases) {
        uint8_t r = c.r, g = c.g, b = c.b;
        ASSERT_TRUE(function.TransformPixel(r, g, b, palette));
        EXPECT_EQ(r, c.er) << int(c.r) << "," << int(c.g) << "," << int(c.b);
        EXPECT_EQ(g, c.eg);
        EXPECT_EQ(b, c.eb);
    }
    // Of two equally near colours the first wins.
    uint8_t r = 0, g = 0, b = 1;
    ASSERT_TRUE(function.TransformPixel(r, g, b, {0x000000, 0x020000}));
    EXPECT_EQ(b, 0);
    // An empty palette leaves the colour.
    r = 1, g = 2, b = 3;
    EXPECT_FALSE(function.TransformPixel(r, g, b, {}));
    EXPECT_EQ(r, 1);
    EXPECT_EQ(b, 3);
}
