// The picture part reading BMP and JPEG files through the function library,
// and a picture placed with the tool.
#include <gtest/gtest.h>

#include <QImage>

#include "PictureFiles.h"
#include "PictureSupport.h"
#include "editor/parts/DibPicture.h"
#include "editor/parts/JpgPicture.h"
#include "platform/gui/FrameWindow.h"
#include "platform/gui/testing/ScriptedPrompts.h"

namespace {

using platform::gui::testing::ScriptedPrompts;

// Loads BMP and JPEG files into a picture part, both directly and through the placing tool.
// WriteBmp and WriteJpg make the input files and return their paths, and the tests then compare
// the part's header, pixel bytes or shown bitmap with what was written. Where a dialog or message
// can appear, a ScriptedPrompts object has to exist before the call; its answer is queued first,
// and what was asked or reported is read from it afterwards.
class PictureFile : public PictureFiles {
protected:
    std::string WriteBmp(const std::string& name, const TestDib& dib) { return files.Write(name, BmpFile(dib)); }

    // A JPEG of 16 x 8 pixels, red on the left half and blue on the right.
    std::string WriteJpg(const std::string& name)
    {
        QImage image(16, 8, QImage::Format_RGB32);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x)
                image.setPixel(x, y, x < 8 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
        const std::string path = files / name;
        EXPECT_TRUE(image.save(QString::fromStdString(path), "JPEG", 100));
        return path;
    }
};

TEST_F(PictureFile, BmpFilesOfEveryPaletteDepthAndOf24BitsLoadAsStored)
{
    const std::vector<ColorRef> table = {kRed, kGreen, kBlue, 0xFFFFFF};
    const struct {
        int bits;
        TestDib dib;
    } cases[] = {
        {1, DibIndexed(9, 3, 1, {kRed, kBlue}, [](int x, int y) { return (x + y) % 2; })},
        {4, DibIndexed(5, 4, 4, table, [](int x, int y) { return (x * y) % 4; })},
        {8, DibIndexed(7, 2, 8, table, [](int x, int) { return x % 4; })},
        {24, Dib24(5, 3, [](int x, int y) { return platform::gui::Rgb(uint8_t(x * 40), uint8_t(y * 60), 7); })},
    };
    // The widths leave a remainder in the rows, so the padding is compared as well: 9 one-bit
    // pixels need 2 bytes and are stored in 4, and 5 pixels of 24 bits need 15 and are stored in
    // 16.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        CUnitMap part;
        // The extension is written in capitals here and in mixed case for the JPEG, so its
        // comparison must ignore case.
        ASSERT_EQ(part.LoadPictureFile(WriteBmp("p" + std::to_string(c.bits) + ".BMP", c.dib)), 1);
        EXPECT_EQ(part.m_info, c.dib.info);
        EXPECT_EQ(part.m_bits, c.dib.bits);
        if (c.bits == 1) { // the colour ports follow the colour table
            EXPECT_EQ(part.m_crPalette[1], kBlue);
        }
    }
}

TEST_F(PictureFile, AJpegBecomesAPlainPictureAtTheDisplaysDepth)
{
    const std::string path = WriteJpg("photo.JpG");
    CJpgPicture jpg;
    EXPECT_TRUE(jpg.IsEmpty());
    EXPECT_TRUE(jpg.CopyBitmap().IsNull());
    ASSERT_TRUE(jpg.Load(path));
    EXPECT_EQ(jpg.GetSize(), (platform::gui::Size{16, 8}));

    for (int depth : {24, 32}) {
        SCOPED_TRACE(depth);
        // The depth is forced before the load, because a JPEG is stored at the depth of the
        // display and the expected header is worked out from it.
        platform::gui::SetDisplayColorDepthForTesting(depth);
        CUnitMap part;
        ASSERT_EQ(part.LoadPictureFile(path), 1);
        platform::gui::SetDisplayColorDepthForTesting(0);
        // Rows are rounded up to whole 32-bit words: 16 pixels take 48 bytes at 24 bits and 64 at
        // 32 bits, which gives 384 and 512 bytes for the 8 rows.
        const int stride = (16 * depth + 31) / 32 * 4;
        EXPECT_EQ(part.m_info, DibHeader(16, 8, uint16_t(depth), 0, uint32_t(stride * 8)));
        ASSERT_EQ(part.m_bits.size(), size_t(stride * 8));
        const platform::gui::Bitmap b = part.RenderPicture();
        // JPEG is lossy, so the samples lie away from the colour edge at x = 8 and a channel may
        // be off by 8.
        for (auto [x, want] : {std::pair{1, kRed}, {14, kBlue}}) {
            const ColorRef got = b.GetPixel(x, 6);
            EXPECT_NEAR(platform::gui::RedOf(got), platform::gui::RedOf(want), 8) << x;
            EXPECT_NEAR(platform::gui::BlueOf(got), platform::gui::BlueOf(want), 8) << x;
        }
    }
}

TEST_F(PictureFile, AFileThatCannotBeUsedLeavesThePartAsItWas)
{
    const TestDib good = Dib24(2, 2, [](int, int) { return kGreen; });
    // A header that claims more rows than the file holds.
    TestDib lying = good;
    const Bytes rows = Le32(200);
    // The height is the 32-bit field at byte 8 of the header. It now says 200 rows while the file
    // still holds 2.
    std::copy(rows.begin(), rows.end(), lying.info.begin() + 8);
    const struct {
        const char* what;
        std::string path;
        bool message;
    } cases[] = {
        {"broken bmp", files.Write("broken.bmp", std::string("BM not a picture")), false},
        {"lying bmp header", WriteBmp("lying.bmp", lying), false},
        {"broken jpeg", files.Write("broken.jpg", std::string("\xFF\xD8 not a picture")), true},
        {"unknown extension", WriteBmp("picture.png", good), false},
        {"no extension", WriteBmp("picture", good), false},
        {"missing file", files / "none.bmp", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto part = MakePicture(Dib24(3, 1, [](int, int) { return kRed; }), {0, 0, 3, 1});
        // With a mask built, the saved bytes compared below cover the mask as well as the picture,
        // so a load that fails halfway through changing either one is noticed.
        part->BuildMask();
        const Bytes before = UnitToBytes(*part);
        ScriptedPrompts prompts;
        EXPECT_EQ(part->LoadPictureFile(c.path), 0);
        EXPECT_EQ(UnitToBytes(*part), before);
        // A JPEG that cannot be decoded is the one case that tells the user; the others fail with
        // the return value 0 alone.
        ASSERT_EQ(prompts.Messages().size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(prompts.Messages()[0].text, "JPG File Data Format Error !");
            // The style also carries other bits, so the icon is masked out before it is compared.
            EXPECT_EQ(prompts.Messages()[0].style & platform::gui::prompt_style::IconMask,
                      platform::gui::prompt_style::IconStop);
        }
    }
}

TEST_F(PictureFile, PlacingAPictureAsksForAFile)
{
    const std::string path = WriteBmp("placed.bmp", Dib24(4, 2, [](int, int) { return kBlue; }));
    {
        ScriptedPrompts prompts;
        prompts.CancelFile();
        CUnitMap part;
        part.BeginCreate(10, 20);
        int state = 1;
        part.EndCreate(nullptr, 50, 40, &state);
        // The state goes in as 1 and reports the outcome: -1 when no picture was obtained, 0 when
        // the part is complete.
        EXPECT_EQ(state, -1);
        ASSERT_EQ(prompts.Files().size(), 1u);
        EXPECT_EQ(prompts.Files()[0].filter, "picture file (*.bmp;*.jpg)|*.bmp;*.jpg||");
        EXPECT_EQ(prompts.Files()[0].initialName, "*.bmp;*.jpg");
    }
    {
        ScriptedPrompts prompts;
        // The dialog is answered this time, but with a file that does not exist; the part must end
        // in the same state as after a cancelled dialog.
        prompts.AnswerFile(files / "none.bmp");
        CUnitMap part;
        part.BeginCreate(10, 20);
        int state = 1;
        part.EndCreate(nullptr, 50, 40, &state);
        EXPECT_EQ(state, -1);
    }
    ScriptedPrompts prompts;
    prompts.AnswerFile(path);
    CUnitMap part;
    part.BeginCreate(10, 20);
    int state = 1;
    part.EndCreate(nullptr, 50, 40, &state);
    EXPECT_EQ(state, 0);
    // The size comes from the two points, 50 - 10 by 40 - 20, and not from the 4 x 2 pixels of the
    // file.
    EXPECT_EQ(part.m_rect, (UnitRect{10, 20, 40, 20}));
    EXPECT_EQ(part.PictureWidth(), 4);
    ASSERT_NE(part.m_bmpShow, nullptr);
    EXPECT_EQ(part.m_bmpShow->GetSize(), (platform::gui::Size{40, 20}));
    // The last pixel shows that the drawing reaches the far corner of the part.
    EXPECT_EQ(part.m_bmpShow->GetPixel(39, 19), kBlue);

    // A resize ends with the picture drawn at the new size.
    part.m_rect.w = 8;
    // State 3 ends a resize. The new width is already in the rectangle and the point passed in is
    // not used for it: (0, 0) still gives 8 x 20. No prompt is scripted for this step.
    state = 3;
    part.EndCreate(nullptr, 0, 0, &state);
    EXPECT_EQ(state, 0);
    EXPECT_EQ(part.m_bmpShow->GetSize(), (platform::gui::Size{8, 20}));
}

} // namespace
