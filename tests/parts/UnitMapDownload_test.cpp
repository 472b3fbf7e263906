// The picture part's download record 0x0D and its entry in the picture pool.
#include <gtest/gtest.h>

#include "PictureSupport.h"
#include "editor/model/DownloadBuild.h"
#include "editor/model/PanelPicture.h"
#include "editor/panel/PanelSettings.h"
#include "platform/gui/Canvas.h"

namespace {

class PictureDownload : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel.SetCoordBits(16);
        panel.SetColorBits(24);
        panel.SetScreenSize(320, 240);
        ctx.format = PanelFormat(panel);
        ctx.images = &build.images;
    }

    Bytes Download(CUnit& part)
    {
        platform::ByteWriter out;
        WritePartDownload(part, out, ctx); // refuses a record whose size was counted wrong
        return out.take();
    }

    panel::PanelSettings panel;
    DownloadBuild build;
    DownloadContext ctx{PanelFormat(panel), build};
};

panel::PixelBufferView View(platform::gui::Bitmap& b)
{
    return panel::PixelBufferView{b.Bits(), b.Width(), b.Height(), b.Stride(), b.BitsPerPixel()};
}

TestDib Checks()
{
    return Dib24(2, 2, [](int x, int y) { return (x + y) % 2 ? kRed : kBlue; });
}

TEST_F(PictureDownload, UnboundPlaceWritesModeZeroAndNoReferences)
{
    auto part = MakePicture(Checks(), {10, 20, 4, 2});
    const Bytes bytes = Download(*part);
    EXPECT_EQ(bytes, (Bytes{
                         0x0D, 0x00,             // code, mode
                         0x00, 0x00, 0x00,       // no members, no attached units
                         0x0A, 0x00,             // X 10
                         0x14, 0x00,             // Y 20
                         0x00, 0x00,             // picture 0
                     }));
    EXPECT_EQ(part->GetDownloadSize(ctx), static_cast<int>(bytes.size()));
    ASSERT_EQ(build.images.GetCount(), 1);
    EXPECT_EQ(build.images.GetAt(0)->GetWidth(), 4);
    EXPECT_EQ(build.images.GetAt(0)->GetHeight(), 2);
    EXPECT_FALSE(build.images.GetAt(0)->HasMask());
}

TEST_F(PictureDownload, XBoundToAVariableWritesBothReferences)
{
    auto part = MakePicture(Checks(), {10, 20, 4, 2});
    CUnit* var = part->AppendAttached(std::make_unique<PanelVar>());
    part->m_linkX.var = var;
    part->m_linkW.var = var; // the width is no field of the record
    const Bytes bytes = Download(*part);
    const Bytes expected = Concat({
        {0x0D, 0xFF},                 // code, mode: linked
        {0x00, 0x00, 0x01}, kTestVarRecord,
        {0x0A, 0x00}, {0x01, 0x01, 0x00}, // X, the variable (download index 1)
        {0x14, 0x00}, {0x00},         // Y, unbound
        {0x00, 0x00},                 // picture 0
    });
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(part->GetDownloadSize(ctx), static_cast<int>(bytes.size()));

    part->m_linkX = {};
    EXPECT_EQ(Download(*part)[1], 0x00); // the width's link alone leaves the mode 0
}

TEST_F(PictureDownload, EqualPicturesShareAnEntryAndAMaskMakesAnother)
{
    auto a = MakePicture(Checks(), {0, 0, 4, 4});
    auto b = MakePicture(Checks(), {50, 60, 4, 4});
    EXPECT_EQ(Download(*a).back(), 0x00);
    EXPECT_EQ(Download(*b).back(), 0x00);
    EXPECT_EQ(build.images.GetCount(), 1);

    b->m_mask = Bytes{0x80, 0x00, 0x00, 0x00}; // pixel (0, 0) of the picture
    b->m_bTransparent = 1;
    const Bytes masked = Download(*b);
    EXPECT_EQ(masked[masked.size() - 2], 0x01);
    ASSERT_EQ(build.images.GetCount(), 2);
    const CImageSource* entry = build.images.GetAt(1);
    ASSERT_TRUE(entry->HasMask());
    // Stretched to the part: the top-left 2 x 2 of 4 x 4 pixels, one byte a row.
    EXPECT_EQ(entry->GetMask(), (Bytes{0x04, 0x00, 0x00, 0x00, 0xC0, 0xC0, 0x00, 0x00}));

    auto c = MakePicture(Checks(), {0, 0, 4, 4});
    c->m_mask = b->m_mask;
    c->m_bTransparent = 1;
    EXPECT_EQ(Download(*c)[masked.size() - 2], 0x01);
    EXPECT_EQ(build.images.GetCount(), 2);
}

TEST_F(PictureDownload, TheRuntimesPictureDiffersOnlyUnderTheWatermark)
{
    auto part = MakePicture(Dib24(8, 8, [](int x, int y) { return platform::gui::Rgb(uint8_t(x * 30), uint8_t(y * 30), 0x40); }),
                            {0, 0, 90, 40});
    platform::gui::Bitmap forPanel = part->DownloadPicture(false);
    platform::gui::Bitmap forRuntime = part->DownloadPicture(true);
    const Bytes panelPixels = BitmapToPanelData(View(forPanel), 90, 40, ctx.format);
    const Bytes runtimePixels = BitmapToPanelData(View(forRuntime), 90, 40, ctx.format);
    ASSERT_EQ(panelPixels.size(), runtimePixels.size());

    // Where the watermark lies: what it changes on white or on black.
    std::vector<bool> under(90 * 40, false);
    for (ColorRef ground : {platform::gui::kWhite, platform::gui::kBlack}) {
        platform::gui::Bitmap plain(90, 40, 32);
        plain.Fill(ground);
        platform::gui::Canvas dc(plain);
        part->DrawWatermark(dc, 0, 0);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 90; ++x)
                if (plain.GetPixel(x, y) != ground)
                    under[size_t(y * 90 + x)] = true;
    }
    int changed = 0;
    for (size_t i = 0; i < panelPixels.size(); ++i)
        if (panelPixels[i] != runtimePixels[i]) {
            ++changed;
            EXPECT_TRUE(under[i / 3]) << "pixel " << i / 3;
        }
    EXPECT_GT(changed, 20);

    // Built for the panel and for the runtime through the flag of the build.
    build.flags.bRunDataBuild = true;
    Download(*part);
    build.flags.bRunDataBuild = false;
    Download(*part);
    EXPECT_EQ(build.images.GetCount(), 2);
}

TEST_F(PictureDownload, APartWithoutAPictureStillWritesItsRecord)
{
    CUnitMap part;
    part.m_bTransparent = 1;
    part.m_mask = Bytes{};
    const Bytes bytes = Download(part);
    EXPECT_EQ(bytes.size(), 11u);
    EXPECT_EQ(build.images.GetCount(), 1);
}

} // namespace
