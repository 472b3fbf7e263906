#include <gtest/gtest.h>

#include "ImageTestSupport.h"
#include "editor/image/DownNode.h"
#include "editor/image/GlyphSet.h"
#include "editor/model/DownloadContext.h"
#include "editor/model/PanelPicture.h"
#include "editor/model/TextFontTable.h"
#include "editor/panel/PanelSettings.h"
#include "editor/parts/SelfFontStyle.h"
#include "platform/Text.h"
#include "platform/gui/LogFont.h"

namespace {

using Vec = std::vector<uint8_t>;

class GlyphSetTest : public testing::Test {
protected:
    GlyphSetTest()
    {
        panel.SetCoordBits(16);
        panel.SetColorBits(24);
        format = PanelFormat(panel); // the form is taken from the settings once
        record.kind = TextFontRecord::kNumberFont;
        record.font = platform::gui::LogFont::Make("DejaVu Sans", 16);
        record.style = text_style::Zero();
        systemFont = platform::gui::LogFont::Make("WenQuanYi Zen Hei", 16);
    }

    // Whether any bit of glyph row y is set (rows of (width + 7) / 8 bytes after the count).
    static bool RowHasInk(const Vec& glyph, int width, int y)
    {
        const int stride = (width + 7) / 8;
        for (int i = 0; i < stride; ++i)
            if (glyph[4 + y * stride + i])
                return true;
        return false;
    }

    panel::PanelSettings panel;
    PanelFormat format{panel};
    TextFontRecord record;
    platform::LogFont systemFont;
};

TEST_F(GlyphSetTest, CharactersOfEachKind)
{
    const auto digits = GlyphCharacters(TextFontRecord::kNumberFont);
    ASSERT_EQ(digits.size(), 20u);
    EXPECT_EQ(digits[10], "A");
    EXPECT_EQ(digits[16], " ");
    EXPECT_EQ(digits[19], ".");
    const auto ascii = GlyphCharacters(TextFontRecord::kCharacterFont);
    ASSERT_EQ(ascii.size(), 96u);
    EXPECT_EQ(ascii.front(), " ");
    EXPECT_EQ(ascii[127 - 32], "\x7F");
    const auto wide = GlyphCharacters(TextFontRecord::kWideCompanion);
    ASSERT_EQ(wide.size(), 3755u);
    EXPECT_EQ(wide[0], platform::GbkToUtf8("\xB0\xA1"));
    EXPECT_EQ(wide[94], platform::GbkToUtf8("\xB1\xA1"));
    EXPECT_EQ(wide.back(), platform::GbkToUtf8("\xD7\xF9"));
    EXPECT_TRUE(GlyphCharacters(TextFontRecord::kWideCompanion, 0).empty());
}

// Each plain glyph: its width, the font's "lg" height, a mask record of
// 4 + the picture's size; the same bytes on every run.
TEST_F(GlyphSetTest, PlainDigitsAreMaskRecordsOfTheirOwnWidth)
{
    const GlyphSet set = RenderGlyphSet(record, systemFont, false, format);
    ASSERT_EQ(set.glyphs.size(), 20u);
    EXPECT_EQ(set.plain, 1);
    EXPECT_GT(set.height, 10);
    for (size_t i = 0; i < 20; ++i) {
        EXPECT_GT(set.widths[i], 0) << i;
        EXPECT_EQ(set.glyphs[i].size(), 4u + GetImageDataSize(set.widths[i], set.height, 1, format));
        EXPECT_EQ(U32At(set.glyphs[i], 0) + 4, set.glyphs[i].size());
    }
    // The space is blank; the minus is a short stroke, the "8" much taller.
    auto inkRows = [&](size_t i) {
        int rows = 0;
        for (int y = 0; y < set.height; ++y)
            rows += RowHasInk(set.glyphs[i], set.widths[i], y);
        return rows;
    };
    EXPECT_EQ(inkRows(16), 0);
    EXPECT_GE(inkRows(17), 1);
    EXPECT_LE(inkRows(17), 3);
    EXPECT_GT(inkRows(8), set.height / 2);
    EXPECT_FALSE(RowHasInk(set.glyphs[17], set.widths[17], 0));

    const GlyphSet again = RenderGlyphSet(record, systemFont, false, format);
    EXPECT_EQ(again.glyphs, set.glyphs);
    EXPECT_EQ(again.widths, set.widths);
}

TEST_F(GlyphSetTest, WideFontCarriesItsGlyphsOnlyForACharacterDisplay)
{
    const TextFontRecord wide = TextFontRecord::Companion();
    const GlyphSet none = RenderGlyphSet(wide, systemFont, false, format);
    EXPECT_TRUE(none.glyphs.empty());
    EXPECT_GT(none.height, 0);

    const GlyphSet all = RenderGlyphSet(wide, systemFont, true, format);
    ASSERT_EQ(all.glyphs.size(), 3755u);
    EXPECT_EQ(all.height, none.height);
    for (uint16_t w : all.widths)
        ASSERT_EQ(w, all.widths.front());
    EXPECT_GT(all.widths.front(), 8);
    EXPECT_TRUE(RowHasInk(all.glyphs[0], all.widths[0], all.height / 2));

    // The key and an empty glyph list: an entry of count 0.
    auto fonts = CDownNode::MakeKeyed();
    AddGlyphSetEntry(*fonts, none);
    fonts->ComputeSize();
    EXPECT_EQ(fonts->GetTotalSize(), 10u);
    Vec out(10);
    fonts->Write(out, 0, 0);
    EXPECT_EQ(U16At(out, 0), none.height);
    EXPECT_EQ(U16At(out, 2), 0);
    EXPECT_EQ(U16At(out, 4), 1);
    EXPECT_EQ(U32At(out, 6), 10u);
}

// A font with an outline: not plain; each glyph is its mask record, then
// u32 length and its colour picture in the panel's depth.
TEST_F(GlyphSetTest, EffectGlyphsCarryAColourPicture)
{
    record.kind = TextFontRecord::kCharacterFont;
    text_style::SetWord(record.style, 1, 1);        // outline
    text_style::SetWord(record.style, 7, 1);        // its width
    text_style::SetWord(record.style, 8, 0x0000FF); // its colour
    record.fore = 0x00FF00;
    record.transparent = 1;
    const GlyphSet set = RenderGlyphSet(record, systemFont, false, format);
    ASSERT_EQ(set.glyphs.size(), 96u);
    EXPECT_EQ(set.plain, 0);
    const size_t a = 'A' - 32;
    const Vec& glyph = set.glyphs[a];
    const uint32_t maskBytes = U32At(glyph, 0);
    EXPECT_EQ(maskBytes, static_cast<uint32_t>(GetImageDataSize(set.widths[a], set.height, 1, format)));
    const uint32_t pixelBytes = U32At(glyph, 4 + maskBytes);
    EXPECT_EQ(pixelBytes, static_cast<uint32_t>(set.widths[a] * set.height * 3));
    EXPECT_EQ(glyph.size(), 8u + maskBytes + pixelBytes);
    EXPECT_TRUE(RowHasInk(glyph, set.widths[a], set.height / 2));
    EXPECT_EQ(RenderGlyphSet(record, systemFont, false, format).glyphs, set.glyphs);
}

} // namespace
