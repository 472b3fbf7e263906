/*
 * Checks the byte layout of the font effect record and the two font pages that edit fonts and
 * effect records through pointers bound by the caller. A test binds its objects, adds the page to
 * a sheet and queues a script, then DoModal runs the script against the open sheet. The pages show
 * the first bound record and, on Apply or OK, write the result into every bound one. Cancel
 * discards pending edits, and a refused number keeps the sheet open with nothing written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OutsideTestSupport.h"
#include "outside/glyphtab/CGlyphtabCommon.h"
#include "outside/glyphtab/CGlyphtabCommonEx.h"
#include "outside/glyphtab/SelfFontStyle.h"
#include "outside/propsy/CProperty.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"

using namespace platform::gui;
using namespace platform::gui::testing;

namespace {

// The record is 17 words of 4 bytes, low byte first, so word n starts at byte 4n: word 7 is at
// byte 28.
TEST(SelfFontStyle, SixtyEightBytesOfWordsInOrder)
{
    SELFFONTSTYLE fresh;
    EXPECT_FALSE(fresh.HasEffect());
    platform::ByteWriter out;
    fresh.Write(out);
    // Every word 0 except word 7 (1) and word 16 (0.5f = 0x3F000000).
    std::vector<uint8_t> expected(68, 0);
    expected[28] = 1;
    // 0x3F000000 has its only nonzero byte at the top, which is written last: 16 * 4 + 3 = 67.
    expected[67] = 0x3F;
    EXPECT_EQ(out.data(), expected);

    SELFFONTSTYLE s;
    s.bOutline = 1;
    s.crShadow = 0x00112233;
    s.nOutlineWidth = 3;
    s.crGradient[4] = 0x00ABCDEF;
    s.fGradientMiddle = 0.25f;
    EXPECT_TRUE(s.HasEffect());
    platform::ByteWriter w;
    s.Write(w);
    ASSERT_EQ(w.size(), SELFFONTSTYLE::kSize);
    EXPECT_EQ(w.data()[4], 1);     // word 1
    EXPECT_EQ(w.data()[24], 0x33); // word 6, low byte first
    EXPECT_EQ(w.data()[60], 0xEF); // word 15
    platform::ByteReader r(w.data());
    // Reading back must give an equal record and use up exactly the bytes written, otherwise
    // whatever follows the record in a stream would be read from the wrong place.
    EXPECT_EQ(SELFFONTSTYLE::Read(r), s);
    EXPECT_TRUE(r.atEnd());

    // One byte short, 67 of 68: Read has to throw rather than return a partly filled record.
    const std::vector<uint8_t> cut(w.data().begin(), w.data().end() - 1);
    platform::ByteReader short_(cut);
    EXPECT_THROW(SELFFONTSTYLE::Read(short_), platform::TruncatedInput);
}

class GlyphTest : public ::testing::Test {
protected:
    GlyphTest()
    {
        InitGuiTesting();
        // The two fonts differ in face, height and weight, so a test can tell whether the second
        // was left alone or overwritten with the first.
        first = LogFont::Make("Arial", 16, 0);
        second = LogFont::Make("Courier New", 30, 700);
    }
    ModalScript script;
    ScriptedPrompts prompts;
    LogFont first, second;
    CProperty sheet{"Text"};
};

TEST_F(GlyphTest, FontPageShowsTheFirstFontAndWritesTheEditIntoEveryBoundOne)
{
    CGlyphtabCommon page;
    page.AddLogfont(&first);
    page.AddLogfont(&second);
    sheet.AddPage(page);
    const LogFont before = first;
    script.ThenSheet([&](PropertySheet& s) {
        Dialog& d = *s.GetPage(0);
        EXPECT_EQ(d.GetItemText(CGlyphtabCommon::kIdFace), "Arial");
        EXPECT_EQ(d.GetItemText(CGlyphtabCommon::kIdHeight), "16");
        EXPECT_EQ(d.IsButtonChecked(CGlyphtabCommon::kIdBold), 0);
        SetText(d, CGlyphtabCommon::kIdHeight, "24");
        Check(d, CGlyphtabCommon::kIdItalic);
        // Edits stay in the dialog's controls until Apply. The Cancel after Apply closes the sheet
        // but does not take back what Apply wrote.
        EXPECT_EQ(first, before);
        s.PressApply();
        s.PressCancel();
    });
    sheet.DoModal();
    LogFont expected = before;
    // The page shows 24 and the font stores -24: in a Windows LOGFONT a negative height means
    // character height rather than cell height.
    expected.height = -24;
    expected.italic = 1;
    EXPECT_EQ(first, expected);
    EXPECT_EQ(second, expected); // both texts take the same font
    EXPECT_EQ(first.weight, 0);  // the untouched bold box kept the stored weight
}

TEST_F(GlyphTest, FontPageCancelAndUneditedOkLeaveTheFonts)
{
    CGlyphtabCommon page;
    page.AddLogfont(&first);
    page.AddLogfont(&second);
    sheet.AddPage(page);
    const LogFont a = first, b = second;
    script.ThenSheet([&](PropertySheet& s) {
        Dialog& d = *s.GetPage(0);
        SetText(d, CGlyphtabCommon::kIdFace, "DejaVu Sans");
        Check(d, CGlyphtabCommon::kIdBold);
        s.PressCancel();
    });
    // The second run presses OK without an edit. It must neither bring back the edits cancelled in
    // the first run nor copy the first font over the second, which would turn Courier New into
    // Arial.
    script.ThenOK();
    sheet.DoModal();
    sheet.DoModal();
    EXPECT_EQ(first, a);
    EXPECT_EQ(second, b);
}

TEST_F(GlyphTest, FontPageRefusesABadHeight)
{
    CGlyphtabCommon page;
    page.AddLogfont(&first);
    sheet.AddPage(page);
    const LogFont a = first;
    // The answer to the message box is queued in advance, because the box appears in the middle of
    // the script's PressOK.
    prompts.Answer(result::Ok);
    script.ThenSheet([&](PropertySheet& s) {
        Dialog& d = *s.GetPage(0);
        Check(d, CGlyphtabCommon::kIdUnderline);
        SetText(d, CGlyphtabCommon::kIdHeight, "0");
        s.PressOK();
        // A refused OK leaves the sheet running, so the script has to cancel it for DoModal to
        // return. The valid underline edit made beside the bad height is not written either.
        EXPECT_TRUE(s.IsRunningModal());
        s.PressCancel();
    });
    sheet.DoModal();
    EXPECT_EQ(first, a);
    EXPECT_EQ(prompts.Messages().size(), 1u);
}

TEST_F(GlyphTest, FontPageWithEffectsEditsTheEffectRecordsInPlace)
{
    CUnit text;
    SELFFONTSTYLE effectA, effectB;
    effectA.crOutline = 0x0000FF;
    // Values with no control on the page, such as this one and the shadow mode, are set so that
    // the test can see them survive the edit.
    effectA.crGradient[2] = 0x00777777;
    effectA.nShadowMode = 1;
    effectA.nShadowAngle = 315;
    CGlyphtabCommonEx page;
    page.InitDlgText(&text, 1);
    page.AddLogfont(&first);
    page.AddTextEffect(&effectA);
    page.AddTextEffect(&effectB);
    sheet.AddPage(page);
    EXPECT_EQ(page.TextPart(), &text);
    script.ThenSheet([&](PropertySheet& s) {
        Dialog& d = *s.GetPage(0);
        EXPECT_EQ(d.GetItemText(CGlyphtabCommonEx::kIdOutlineWidth), "1");
        EXPECT_EQ(d.GetItemText(CGlyphtabCommonEx::kIdShadowAngle), "315");
        EXPECT_EQ(d.GetItemText(CGlyphtabCommonEx::kIdShadowDistance), "0");
        Check(d, CGlyphtabCommonEx::kIdOutline);
        SetText(d, CGlyphtabCommonEx::kIdOutlineWidth, "3");
        SetText(d, CGlyphtabCommonEx::kIdShadowDistance, "4");
        Select(d, CGlyphtabCommonEx::kIdShadowColor, 9); // red among the basic colours
        s.PressOK();
    });
    // Taking the copy after queueing the script is still in time, as the script runs only inside
    // DoModal.
    const LogFont fontBefore = first;
    sheet.DoModal();
    EXPECT_EQ(effectA.bOutline, 1);
    EXPECT_EQ(effectA.nOutlineWidth, 3);
    // Colours keep red in the low byte, so red is 0x0000FF.
    EXPECT_EQ(effectA.crShadow, 0x0000FFu);
    EXPECT_EQ(effectA.crOutline, 0x0000FFu);
    EXPECT_EQ(effectA.nShadowDistance, 4);
    EXPECT_EQ(effectA.nShadowAngle, 315);
    EXPECT_EQ(effectA.nShadowMode, 1);              // words the page does not show are kept
    EXPECT_EQ(effectA.crGradient[2], 0x00777777u);
    EXPECT_FLOAT_EQ(effectA.fGradientMiddle, 0.5f);
    // The second record receives the whole of the first, including the shadow mode and gradient
    // colour that it did not have before.
    EXPECT_EQ(effectB, effectA);
    EXPECT_EQ(first, fontBefore); // the font was not touched
}

TEST_F(GlyphTest, FontPageWithEffectsRefusesABadNumberAndWritesNothing)
{
    const struct {
        int id;
        const char* text;
    } cases[] = {
        {CGlyphtabCommonEx::kIdOutlineWidth, "99"},
        {CGlyphtabCommonEx::kIdOutlineWidth, "0"},
        {CGlyphtabCommonEx::kIdShadowAngle, "361"},
        {CGlyphtabCommonEx::kIdShadowAngle, "north"},
        {CGlyphtabCommonEx::kIdShadowDistance, "-1"},
        {CGlyphtabCommonEx::kIdShadowDistance, "33"},
    };
    for (const auto& c : cases) {
        SELFFONTSTYLE effect;
        CGlyphtabCommonEx page;
        // Hides the fixture's sheet: each case needs a fresh one, so that GetPage(0) is the page
        // made for this case.
        CProperty sheet{"Text"};
        page.AddLogfont(&first);
        page.AddTextEffect(&effect);
        sheet.AddPage(page);
        const LogFont fontBefore = first;
        prompts.Answer(result::Ok);
        script.ThenSheet([&](PropertySheet& s) {
            Dialog& d = *s.GetPage(0);
            // Two valid edits, one to the font and one to the effect, go with the bad number to
            // show that a refusal holds back everything.
            Check(d, CGlyphtabCommon::kIdBold);
            Check(d, CGlyphtabCommonEx::kIdShadow);
            SetText(d, c.id, c.text);
            s.PressOK();
            EXPECT_TRUE(s.IsRunningModal()) << c.text;
            s.PressCancel();
        });
        sheet.DoModal();
        EXPECT_EQ(effect, SELFFONTSTYLE{}) << c.text;
        EXPECT_EQ(first, fontBefore) << c.text;
    }
    // The prompts are shared by all the cases, so one message for each of the six adds up to 6.
    EXPECT_EQ(prompts.Messages().size(), 6u);
}

} // namespace
