// The picture part's sheet driven headless: the transparency check and the
// mask choice, "&Changing" a picture or a mask through the file dialog,
// the checks of OK, and the mask preview fitted by the function library.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "PictureFiles.h"
#include "PictureSupport.h"
#include "editor/parts/PagePicture.h"
#include "outside/placard/CPlacardCommon.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"
#include "platform/resources/ResourceModule.h"

namespace {

using namespace platform::gui;
using namespace platform::gui::testing;
using P = CPagePicture;

// Counts repaint requests and drops their rectangles, since the tests ask whether a repaint came,
// not where.
struct RecordingView : UnitView {
    void InvalidateRect(const UnitRect&) override { ++repaints; }
    void SetCursor(int) override {}
    int repaints = 0;
};

constexpr ColorRef kWhite = 0xFFFFFF;

// A one-bit picture: colour-table index 1 (white) where `set` says.
TestDib Mono(int width, int height, const std::function<bool(int, int)>& set)
{
    // The palette order fixes what a bit means: index 0 is black and index 1 white, so a pixel
    // where `set` is true is a 1 bit in the file and, read as a mask, a see-through pixel.
    return DibIndexed(width, height, 1, {0x000000, kWhite}, [&](int x, int y) { return set(x, y) ? 1 : 0; });
}

class PicturePage : public PictureFiles {
protected:
    void SetUp() override
    {
        PictureFiles::SetUp();
        platform::gui::SetStringLookup([](int id) { return platform::res::ResString(id); });
        // Four by two pixels on 40 by 20 units: each picture pixel covers a 10 x 10 square when
        // drawn, columns 0 and 1 red, 2 and 3 blue.
        part = MakePicture(Dib24(4, 2, [](int x, int) { return x < 2 ? kRed : kBlue; }), {0, 0, 40, 20});
    }

    // The string lookup is global to the process. Left set, it would carry over into whichever
    // test runs next.
    void TearDown() override
    {
        platform::gui::SetStringLookup({});
        PictureFiles::TearDown();
    }

    void MakeTransparent()
    {
        // Each mask row takes two bytes with the leftmost pixel in the highest bit, so 0x80 marks
        // pixel (0, 0) alone. Mask and flag are set together because the page refuses transparency
        // without a mask.
        part->m_mask = Bytes{0x80, 0x00, 0x00, 0x00};
        part->m_bTransparent = 1;
    }

    // Runs the part's sheet; `step` works the picture page and ends it.
    void RunSheet(std::function<void(PropertySheet&, P&)> step)
    {
        // The step is queued before ShowProperties, which blocks until the sheet is ended; the
        // step runs inside that call, so the captured reference to `step` still holds.
        script.ThenSheet([&](PropertySheet& sheet) {
            EXPECT_EQ(sheet.Caption(), "Map");
            ASSERT_EQ(sheet.GetPageCount(), 2);
            EXPECT_NE(dynamic_cast<CPlacardCommon*>(sheet.GetPage(1)), nullptr);
            auto* page = dynamic_cast<P*>(sheet.GetPage(0));
            ASSERT_NE(page, nullptr);
            step(sheet, *page);
        });
        // 1 comes back after Cancel as well as after OK, so it does not tell whether the part was
        // changed.
        EXPECT_EQ(part->ShowProperties(&view), 1);
        EXPECT_TRUE(script.Errors().empty()) << script.Errors().front();
    }

    std::string WriteBmp(const std::string& name, const TestDib& dib) { return files.Write(name, BmpFile(dib)); }

    std::unique_ptr<CUnitMap> part;
    RecordingView view;
    ModalScript script;
    ScriptedPrompts prompts;
};

TEST_F(PicturePage, TheTransparencyCheckEnablesTheMaskChoice)
{
    RunSheet([&](PropertySheet& sheet, P& page) {
        EXPECT_EQ(page.IsButtonChecked(P::kIdNormal), 1);
        // Normal and Stretch are checked at once because they belong to separate groups: one
        // chooses picture or mask, the other the way of drawing.
        EXPECT_EQ(page.IsButtonChecked(P::kIdStretch), 1);
        EXPECT_FALSE(page.GetControl(P::kIdMask)->IsEnabled());
        Click(page, P::kIdTransparent);
        EXPECT_TRUE(page.GetControl(P::kIdMask)->IsEnabled());
        EXPECT_TRUE(page.IsModified());
        Click(page, P::kIdTransparent);
        EXPECT_FALSE(page.GetControl(P::kIdMask)->IsEnabled());
        EXPECT_EQ(page.IsButtonChecked(P::kIdNormal), 1);
        sheet.PressCancel();
    });
    EXPECT_EQ(part->m_bTransparent, 0);
}

TEST_F(PicturePage, TheFirstPreviewIsThePartsPictureWithItsWatermark)
{
    RunSheet([&](PropertySheet& sheet, P& page) {
        EXPECT_EQ(page.m_info, part->m_info);
        // Kept in proportion, a 4 x 2 picture would leave row 2 empty. Red here and blue near the
        // far corner show that it is stretched over the 220 x 190 area, short of the last pixel.
        EXPECT_EQ(page.m_shown.GetPixel(2, 2), kRed);
        EXPECT_EQ(page.m_shown.GetPixel(217, 187), kBlue);
        EXPECT_EQ(page.m_shown.GetPixel(219, 189), P::kPreviewBack);
        auto* preview = page.Get<CustomControl>(P::kIdPreview);
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->Render().GetPixel(2, 2), kRed);
        sheet.PressCancel();
    });
}

TEST_F(PicturePage, AColourFileIsNoMask)
{
    // The mask choice is disabled without transparency, so the part must be transparent before the
    // page can switch to it.
    MakeTransparent();
    // The file has the picture's own size, which leaves its colour depth as the reason for the
    // refusal.
    const std::string colour = WriteBmp("colour.bmp", Dib24(4, 2, [](int, int) { return kGreen; }));
    prompts.AnswerFile(colour);
    RunSheet([&](PropertySheet& sheet, P& page) {
        Click(page, P::kIdMask);
        Click(page, P::kIdChange);
        ASSERT_EQ(prompts.Messages().size(), 1u);
        EXPECT_EQ(prompts.Messages()[0].textId, P::kTextMonochrome);
        EXPECT_EQ(prompts.Messages()[0].text, "Select monochrome map!");
        EXPECT_EQ(prompts.Messages()[0].caption, "Error");
        EXPECT_EQ(prompts.Messages()[0].style & prompt_style::IconMask, prompt_style::IconStop);
        EXPECT_EQ(page.m_mask, part->m_mask);
        sheet.PressCancel();
    });
}

TEST_F(PicturePage, AMaskOfAnotherSizeIsRefusedAndThePartKeepsItsOwn)
{
    MakeTransparent();
    // The whole saved record is compared later, so a write to any saved field before the refusal
    // would show.
    const Bytes before = UnitToBytes(*part);
    prompts.AnswerFile(WriteBmp("small.bmp", Mono(3, 3, [](int x, int y) { return x == y; })));
    RunSheet([&](PropertySheet& sheet, P& page) {
        Click(page, P::kIdMask);
        Click(page, P::kIdChange);
        // The page takes the 3 x 3 mask from the dialog because it is one-bit; its size is held
        // against the 4 x 2 picture only on OK.
        EXPECT_EQ(page.m_nMaskWidth, 3);
        sheet.PressOK();
        ASSERT_EQ(prompts.Messages().size(), 1u);
        EXPECT_EQ(prompts.Messages()[0].textId, P::kTextMaskSize);
        // A refused OK leaves the sheet open, so the step still has to end it.
        sheet.PressCancel();
    });
    EXPECT_EQ(UnitToBytes(*part), before);
    EXPECT_EQ(part->m_mask, (Bytes{0x80, 0x00, 0x00, 0x00}));
}

TEST_F(PicturePage, ATransparentPageWithoutAMaskIsRefused)
{
    const Bytes before = UnitToBytes(*part);
    RunSheet([&](PropertySheet& sheet, P& page) {
        Click(page, P::kIdTransparent);
        sheet.PressOK();
        ASSERT_EQ(prompts.Messages().size(), 1u);
        EXPECT_EQ(prompts.Messages()[0].textId, P::kTextNoMask);
        sheet.PressCancel();
    });
    EXPECT_EQ(UnitToBytes(*part), before);
}

TEST_F(PicturePage, AMaskOfTheRightSizeIsAppliedAndDrawn)
{
    MakeTransparent();
    // Bottom-up one-bit rows become top-down mask rows: (1, 0) and (2, 1) set.
    prompts.AnswerFile(WriteBmp("mask.bmp", Mono(4, 2, [](int x, int y) { return x == y + 1; })));
    RunSheet([&](PropertySheet& sheet, P& page) {
        Click(page, P::kIdMask);
        Click(page, P::kIdChange);
        Click(page, P::kIdCopy);
        sheet.PressOK();
    });
    EXPECT_TRUE(prompts.Messages().empty());
    // x == y + 1 sets pixel 1 of row 0 (0x40) and pixel 2 of row 1 (0x20). Rows are padded to two
    // bytes here, while rows in the bitmap file take four.
    EXPECT_EQ(part->m_mask, (Bytes{0x40, 0x00, 0x20, 0x00}));
    EXPECT_EQ(part->m_bTransparent, 1);
    EXPECT_EQ(part->m_bTile, 1);
    EXPECT_GT(view.repaints, 0);

    Bitmap target(40, 20, 32);
    // Green occurs nowhere in the picture, so a green pixel after drawing is one the mask kept
    // from being painted.
    target.Fill(kGreen);
    Canvas dc(target);
    part->Draw(dc, 0);
    EXPECT_EQ(target.GetPixel(15, 5), kGreen); // mask pixel (1, 0), ten times larger
    EXPECT_EQ(target.GetPixel(5, 5), kRed);
    EXPECT_EQ(target.GetPixel(25, 15), kGreen);
    EXPECT_EQ(target.GetPixel(35, 15), kBlue);
}

TEST_F(PicturePage, AnotherPictureAndTransparencyOffReplaceThePartsPictureAndDropItsMask)
{
    MakeTransparent();
    const TestDib green = Dib24(5, 5, [](int, int) { return kGreen; });
    prompts.AnswerFile(WriteBmp("green.bmp", green));
    RunSheet([&](PropertySheet& sheet, P& page) {
        Click(page, P::kIdChange);
        EXPECT_EQ(page.m_shown.GetPixel(100, 100), kGreen);
        // The new 5 x 5 picture does not match the 4 x 2 mask, but with transparency off OK
        // accepts it and clears the mask instead of keeping it.
        Click(page, P::kIdTransparent);
        sheet.PressOK();
    });
    EXPECT_EQ(part->m_info, green.info);
    EXPECT_EQ(part->m_bits, green.bits);
    EXPECT_EQ(part->m_bTransparent, 0);
    EXPECT_FALSE(part->m_mask.has_value());
    EXPECT_EQ(part->m_bmpShow->GetPixel(0, 0), kGreen);
}

TEST_F(PicturePage, TheMaskPreviewIsFittedByTheFunctionLibrary)
{
    MakeTransparent();
    ASSERT_TRUE(SharedFunctionLibrary().Has("_GetMaxRect@12"));
    RunSheet([&](PropertySheet& sheet, P& page) {
        EXPECT_TRUE(page.GetControl(P::kIdMask)->IsEnabled());
        Click(page, P::kIdMask);
        EXPECT_EQ(page.IsButtonChecked(P::kIdMask), 1);
        // 4 x 2 in 220 x 190: the whole width, 110 rows from row 40.
        EXPECT_EQ(page.m_shown.GetPixel(100, 20), P::kPreviewBack);
        // One mask pixel is 55 x 55 here (220 / 4), so x 100 falls in mask column 1 and y 45, five
        // below the top edge, in mask row 0.
        EXPECT_EQ(page.m_shown.GetPixel(10, 45), kWhite);        // mask pixel (0, 0)
        EXPECT_EQ(page.m_shown.GetPixel(100, 45), 0x000000u);    // mask pixel (1, 0)
        EXPECT_EQ(page.m_shown.GetPixel(100, 160), P::kPreviewBack);
        Click(page, P::kIdNormal);
        EXPECT_EQ(page.m_shown.ToImage(), page.m_normal.ToImage());
        sheet.PressCancel();
    });

    // A function library of the program folder without the fitting entry:
    // the mask is not drawn.
    testing_support::TempFolder folder;
    // Another loadable library under the expected name: loading succeeds and only the entry is
    // absent.
    std::filesystem::copy_file(std::string(VELT_BIN_DIR) + "/Devopt.so", folder / "function.so");
    UseProgramFolder(folder.path());
    ASSERT_TRUE(SharedFunctionLibrary().IsLoaded());
    ASSERT_FALSE(SharedFunctionLibrary().Has("_GetMaxRect@12"));
    RunSheet([&](PropertySheet& sheet, P& page) {
        const Bitmap before = page.m_shown.Copy();
        Click(page, P::kIdMask);
        EXPECT_EQ(page.m_shown.ToImage(), before.ToImage());
        sheet.PressCancel();
    });
}

} // namespace
