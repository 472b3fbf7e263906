// The text part's download record: the head, the choice of the body, the
// mode byte, the glyph mask, the picture through the picture pool, and the
// character and number displays with the font table.
#include <gtest/gtest.h>

#include "TextSupport.h"
#include "editor/model/DownloadBuild.h"
#include "editor/model/PanelPicture.h"
#include "editor/panel/PanelSettings.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"

namespace {

// The download's picture pool as the parts see it: equal pictures (size,
// pixels and mask) share one entry.
class TestPool : public ImageTable {
public:
    // The defaulted comparison covers size, pixels and mask together, so two pictures with the
    // same pixels still count as different when just one of them carries a mask.
    struct Entry {
        int width, height;
        Bytes pixels, mask;
        bool operator==(const Entry&) const = default;
    };
    // Searches the entries from the front and returns the position of the first equal one; a new
    // picture goes to the end. Positions therefore stay valid as the pool grows, and the first
    // picture of an empty pool gets index 0. The panel format plays no part in the comparison.
    int FindOrAdd(const PanelFormat&, int width, int height, std::span<const uint8_t> pixels,
                  std::span<const uint8_t> mask) override
    {
        // The spans own nothing, so the entry copies their bytes and can still be read after the
        // download has finished.
        Entry e{width, height, Bytes(pixels.begin(), pixels.end()), Bytes(mask.begin(), mask.end())};
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i] == e)
                return static_cast<int>(i);
        entries.push_back(std::move(e));
        return static_cast<int>(entries.size() - 1);
    }
    int GetCount() const { return static_cast<int>(entries.size()); }
    std::vector<Entry> entries;
};

// The size of 20 ends up as a LOGFONT height of -20, which the font record test below reads back.
const platform::gui::LogFont kFont = platform::gui::LogFont::Make("DejaVu Sans", 20);

class TextDownload : public ::testing::Test {
protected:
    // Fixes the widths that the expected bytes rely on: 16-bit coordinates take two bytes each and
    // 24-bit colours three.
    void SetUp() override
    {
        panel.SetCoordBits(16);
        panel.SetColorBits(24);
        panel.SetScreenSize(320, 240);
        // The member was initialised from a panel with its default settings before this function
        // ran, so it has to be built again after the settings change and then handed to the
        // context.
        format = PanelFormat(panel); // the form is taken from the settings once
        ctx.format = format;
        ctx.images = &images;
        build.fonts.Clear();
    }
    void TearDown() override { build.fonts.Clear(); }

    // A text part at (10, 20), 60 wide and 30 high, in the test font.
    static std::unique_ptr<CUnitText> MakeText(const std::string& text)
    {
        // The rectangle is x, y, width, height, while the record carries the height before the
        // width.
        auto t = std::make_unique<CUnitText>();
        t->m_rect = {10, 20, 60, 30};
        t->m_strText = text;
        t->m_logFont = kFont;
        return t;
    }

    // Runs the real writer with the fixture's context. Pictures and fonts collected by one call
    // remain for the next call in the same test, which the sharing tests depend on.
    Bytes Download(CUnit& part)
    {
        platform::ByteWriter out;
        WritePartDownload(part, out, ctx); // refuses a record whose size was counted wrong
        return out.take();
    }

    // Measures with the test font, so the expected sizes follow the font the platform really
    // supplies instead of fixed numbers. Nothing is drawn; the 1 by 1 bitmap is there just to give
    // the canvas something to stand on.
    static platform::gui::Size Extent(const std::string& s)
    {
        platform::gui::Bitmap b(1, 1);
        platform::gui::Canvas dc(b);
        dc.SelectFont(kFont);
        return dc.GetTextExtent(s);
    }

    // The order of these members matters, because C++ initialises them as declared: the format
    // needs the panel, and the context needs the format and the build. The picture pool comes last
    // and is connected in SetUp.
    panel::PanelSettings panel;
    PanelFormat format{panel};
    DownloadBuild build;
    BuildState& state = build.flags;
    DownloadContext ctx{format, build};
    TestPool images;
};

// Little-endian 16-bit values without reference bytes, as written when nothing in the part is
// linked. The linked tests spell the geometry out with a zero byte after each value.
const Bytes kGeometry = {0x0A, 0x00, 0x14, 0x00, 0x1E, 0x00, 0x3C, 0x00}; // x 10, y 20, height 30, width 60

TEST_F(TextDownload, PlainTextWithoutLinksIsAGlyphMaskWithColoursInTheHead)
{
    auto text = MakeText(" ");
    const Bytes bytes = Download(*text);
    // The width comes from the text itself but the line height from "dd", so a blank still gets a
    // full line's height.
    const int cx = Extent(" ").cx;
    const int cy = Extent("dd").cy;
    // Rows are rounded up to whole bytes: 8 pixels take one byte, 9 pixels take two.
    const int rowBytes = (cx + 7) / 8;
    const Bytes expected = Concat({
        {0x0F, 0x00},                     // code, mode byte: nothing linked
        {0x00, 0x00, 0x00},               // no members, no attached units
        kGeometry,
        {0x00, 0x00},                     // alignments
        {0xFF, 0xFF, 0xFF},               // fore colour white
        {0x00},                           // not transparent
        {0x00, 0x00, 0x00},               // back colour black
        Le16(uint32_t(cy)), Le16(uint32_t(cx)), // block height, width
        Le32(uint32_t(rowBytes * cy)),    // mask byte count
        Bytes(size_t(rowBytes * cy), 0),  // a blank: no bit set
    });
    EXPECT_EQ(bytes, expected);
    // The size counted beforehand must agree with the bytes really written, since the writer
    // refuses a record where the two differ.
    EXPECT_EQ(text->GetDownloadSize(ctx), static_cast<int>(bytes.size()));
    // The glyph mask travels inside the record, so the picture pool stays empty.
    EXPECT_EQ(images.GetCount(), 0);
}

TEST_F(TextDownload, OneLinkMakesEveryReferenceOfTheHeadWritten)
{
    auto text = MakeText(" ");
    // The part takes ownership of the variable; the returned pointer stays usable for the link as
    // long as the part lives.
    CUnit* var = text->AppendAttached(std::make_unique<TestVar>());
    // A single link on the fore colour is enough to switch the mode byte to 0xFF and to add a
    // reference after the geometry, the alignments, both colours and the transparent flag.
    text->m_linkFore = LinkRecord{nullptr, false, -1, nullptr, var};
    const Bytes bytes = Download(*text);
    const int cx = Extent(" ").cx;
    const int cy = Extent("dd").cy;
    const int rowBytes = (cx + 7) / 8;
    // An unbound reference is one zero byte. A bound one is a 1 followed by a 16-bit index, low
    // byte first, so index 1 becomes 01 01 00. The body after the head has the same form as
    // without a link.
    const Bytes expected = Concat({
        {0x0F, 0xFF},                     // code, mode byte: linked
        {0x00, 0x00, 0x01}, kTestVarRecord, // no members, the attached variable
        {0x0A, 0x00, 0x00, 0x14, 0x00, 0x00, 0x1E, 0x00, 0x00, 0x3C, 0x00, 0x00}, // geometry, each unbound
        {0x00, 0x00, 0x00, 0x00},         // alignments, each unbound
        {0xFF, 0xFF, 0xFF, 0x01, 0x01, 0x00}, // fore colour, the variable (download index 1)
        {0x00, 0x00},                     // transparent, unbound
        {0x00, 0x00, 0x00, 0x00},         // back colour, unbound
        Le16(uint32_t(cy)), Le16(uint32_t(cx)), Le32(uint32_t(rowBytes * cy)), Bytes(size_t(rowBytes * cy), 0),
    });
    EXPECT_EQ(bytes, expected);
}

TEST_F(TextDownload, GlyphMaskHoldsTheTextBits)
{
    // The carriage return splits the text into the lines "I" and "II", so the block must be as
    // wide as the second line and two lines high.
    auto text = MakeText("I\rII");
    const Bytes bytes = Download(*text);
    // Length of the unlinked head: code and mode 2, member and unit counts 3, geometry 8,
    // alignments 2, fore colour 3, transparent 1, back colour 3, together 22. Height is then at
    // 22, width at 24, the byte count at 26 and the mask at 30.
    const size_t body = 2 + 3 + 8 + 2 + 3 + 1 + 3;
    const int cy = bytes[body] | bytes[body + 1] << 8;
    const int cx = bytes[body + 2] | bytes[body + 3] << 8;
    EXPECT_EQ(cx, Extent("II").cx);
    EXPECT_EQ(cy, 2 * Extent("dd").cy);
    // The count field is four bytes wide; its low two are enough for a block of this size, and the
    // comparison with the computed size confirms it.
    const size_t count = bytes[body + 4] | bytes[body + 5] << 8;
    ASSERT_EQ(count, size_t((cx + 7) / 8 * cy));
    ASSERT_EQ(bytes.size(), body + 8 + count);
    // The glyph shapes depend on the font, so the bits are counted instead of compared: some must
    // be set, but fewer than half of the block, which rules out an empty, a filled and an inverted
    // mask.
    int set = 0;
    for (size_t i = body + 8; i < bytes.size(); ++i)
        set += __builtin_popcount(bytes[i]);
    EXPECT_GT(set, 0);
    EXPECT_LT(set, cx * cy / 2);
}

TEST_F(TextDownload, AnEffectMakesAPictureWithoutColoursInTheHead)
{
    for (bool transparent : {false, true}) {
        SCOPED_TRACE(transparent);
        // Emptying the pool makes the picture of the second pass index 0 again, so one expected
        // record serves both passes.
        images.entries.clear();
        auto text = MakeText("Ab");
        text->m_style.bOutline = 1;
        text->m_style.crOutline = 0x0000FF;
        text->m_bTransparent = transparent;
        const Bytes bytes = Download(*text);
        // With an effect the colours and the transparent flag are left out of the head, because
        // the picture already contains their result. The record is therefore the same for both
        // passes, and the difference shows only in the pool entry.
        const Bytes expected = Concat({
            {0x10, 0x00}, {0x00, 0x00, 0x00}, kGeometry, {0x00, 0x00},
            {0x00, 0x00},                 // picture index 0
        });
        EXPECT_EQ(bytes, expected);
        ASSERT_EQ(images.GetCount(), 1);
        const TestPool::Entry& picture = images.entries[0];
        EXPECT_EQ(picture.width, 60); // the part's rectangle, the background drawn over it
        EXPECT_EQ(picture.height, 30);
        // Three bytes per pixel without row padding: 60 * 30 * 3 = 5400.
        EXPECT_EQ(picture.pixels.size(), size_t(60 * 30 * 3));
        EXPECT_EQ(!picture.mask.empty(), transparent);
        if (transparent) {
            const std::vector<uint8_t>& mask = picture.mask;
            // The mask entry starts with a four-byte length, low byte first, and the bits follow
            // from byte 4. A set bit means background.
            const size_t maskBytes = size_t(GetImageDataSize(60, 30, 1, format));
            ASSERT_EQ(mask.size(), 4 + maskBytes);
            EXPECT_EQ(mask[0] | mask[1] << 8, int(maskBytes));
            EXPECT_EQ(mask[4] & 0x80, 0x80);                  // the top left pixel is background
            int clear = 0;
            for (size_t i = 4; i < mask.size(); ++i)
                clear += 8 - __builtin_popcount(mask[i]);
            // A row of 60 pixels takes 8 bytes, or 64 bits, which leaves 4 padding bits. Over 30
            // rows that is 120 bits that may be clear without any text, so a larger number proves
            // that text pixels were cleared too.
            EXPECT_GT(clear, 4 * 30); // the text's pixels (and the row padding) are not background
        }
    }
}

TEST_F(TextDownload, EqualPicturesShareOnePoolEntry)
{
    auto a = MakeText("Ab");
    a->m_style.bShadow = 1;
    text_style::SetWord(a->m_style, text_style::kShadowDistance, 2);
    auto b = MakeText("Ab");
    // Copying the whole style makes the two parts draw identical pictures, although they are
    // separate objects.
    b->m_style = a->m_style;
    Download(*a);
    Download(*b);
    EXPECT_EQ(images.GetCount(), 1);
    b->m_strText = "Ac";
    // The picture index is the last field of the record, low byte first, so the final byte is its
    // high byte. The pool count below shows that the changed text added a second entry.
    EXPECT_EQ(Download(*b).back(), 0x00); // index 1: high byte 0
    EXPECT_EQ(images.GetCount(), 2);
}

TEST_F(TextDownload, LinkedNumberIsANumberDisplay)
{
    auto text = MakeText("");
    text->m_nMode = CUnitText::kModeNumber;
    text->m_nNumKind = CUnitText::kKindSigned;
    text->m_nLength = 5;
    text->m_nDecimals = 2;
    text->m_bLeadingZeros = 1;
    text->m_style.bGradient = 1; // ignored: a linked part is a display
    CUnit* var = text->AppendAttached(std::make_unique<TestVar>());
    text->m_linkValue = LinkRecord{nullptr, false, -1, nullptr, var};
    const Bytes bytes = Download(*text);
    // A display carries its value reference, number settings and font index where static text has
    // a mask or a picture index. The settings 5, 2 and 1 each have their own reference byte; the
    // kind has none.
    const Bytes expected = Concat({
        {0x12, 0xFF}, {0x00, 0x00, 0x01}, kTestVarRecord,
        {0x0A, 0x00, 0x00, 0x14, 0x00, 0x00, 0x1E, 0x00, 0x00, 0x3C, 0x00, 0x00},
        {0x00, 0x00, 0x00, 0x00},
        {0xFF, 0xFF, 0xFF, 0x00}, {0x00, 0x00}, {0x00, 0x00, 0x00, 0x00}, // colours and transparent, unbound
        {0x00},                 // reserved
        {0x01, 0x01, 0x00},     // value: the variable
        {0x00},                 // kind signed
        {0x05, 0x00},           // length, unbound
        {0x02, 0x00},           // decimals, unbound
        {0x01, 0x00},           // leading zeros, unbound
        {0x00, 0x00},           // font index 0
    });
    EXPECT_EQ(bytes, expected);
    // The download also leaves the mode byte it chose in the part.
    EXPECT_EQ(text->m_byDownMode, 0xFF);
    ASSERT_EQ(build.fonts.GetCount(), 1);
    const TextFontRecord& font = build.fonts.Records()[0];
    EXPECT_EQ(font.kind, TextFontRecord::kNumberFont);
    EXPECT_EQ(font.font, kFont);
    EXPECT_EQ(font.Bytes().size(), TextFontRecord::kSize);
    EXPECT_FALSE(build.fonts.bCharacterFont);
}

TEST_F(TextDownload, NumberPartsWithEqualFontsShareOneFontEntry)
{
    std::vector<std::unique_ptr<CUnitText>> parts;
    for (int i = 0; i < 3; ++i) {
        auto text = MakeText("");
        text->m_nMode = CUnitText::kModeNumber;
        // The three parts get the fore colours 0x111111, 0x222222 and 0x333333. As no effect is
        // on, these differences must not split the font entries.
        text->m_crFore = 0x111111 * static_cast<uint32_t>(i + 1); // colours count only with an effect
        text->AppendAttached(std::make_unique<TestVar>());
        text->m_linkValue = LinkRecord{nullptr, false, -1, nullptr, CUnit::UnitAt(text->m_attachList, 0)};
        // Moving the pointer leaves the part itself where it is on the heap, so the link to its
        // attached variable stays valid.
        parts.push_back(std::move(text));
    }
    parts[2]->m_logFont = platform::gui::LogFont::Make("DejaVu Sans", 30);
    std::vector<int> indices;
    for (auto& p : parts) {
        const Bytes b = Download(*p);
        // A number display's record ends with the font index, low byte first, so the last two
        // bytes give it directly.
        indices.push_back(b[b.size() - 2] | b[b.size() - 1] << 8);
    }
    // The first two parts share the font of size 20 at index 0; the third, at size 30, adds index
    // 1.
    EXPECT_EQ(indices, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(build.fonts.GetCount(), 2);
}

TEST_F(TextDownload, LinkedWideTextIsACharacterDisplayWithACompanionFont)
{
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide);
        // Starts each pass with an empty font table, so that the display's own font is index 0 and
        // a companion, if one is added, is index 1.
        build.fonts.Clear();
        auto text = MakeText("abc");
        text->m_nLength = 4;
        text->m_bDefaultFont = wide;
        CUnit* var = text->AppendAttached(std::make_unique<TestVar>());
        text->m_linkValue = LinkRecord{nullptr, false, -1, nullptr, var};
        const Bytes bytes = Download(*text);
        // The tail is 1 reserved byte, 3 for the value reference, 1 for the length and 2 for each
        // of the two font indices, 9 in all. The length has no reference byte here, unlike in a
        // number display. FF FF stands for no companion.
        const Bytes tail(bytes.end() - 9, bytes.end());
        const Bytes expected = Concat({
            {0x00},                             // reserved
            {0x01, 0x01, 0x00},                 // value: the variable
            {0x04},                             // length
            {0x00, 0x00},                       // font index 0
            wide ? Bytes{0x01, 0x00} : Bytes{0xFF, 0xFF}, // companion
        });
        EXPECT_EQ(bytes[0], 0x11);
        EXPECT_EQ(tail, expected);
        EXPECT_TRUE(build.fonts.bCharacterFont);
        ASSERT_EQ(build.fonts.GetCount(), wide ? 2 : 1);
        EXPECT_EQ(build.fonts.Records()[0].kind, TextFontRecord::kCharacterFont);
        if (wide) {
            EXPECT_EQ(build.fonts.Records()[1].Bytes(), TextFontRecord::Companion().Bytes());
        }
    }
}

TEST_F(TextDownload, FontRecordsCompareTheirColoursOnlyWithAnEffect)
{
    TextFontRecord a;
    a.font = kFont;
    TextFontRecord b = a;
    b.fore = 0x123456;
    // Just the fore colour differs and no effect is on, so the records still count as one font.
    // Once both have a shadow, the same difference separates them.
    EXPECT_TRUE(a.SameFont(b));
    a.style.bShadow = 1;
    b.style.bShadow = 1;
    EXPECT_FALSE(a.SameFont(b));
    b.kind = TextFontRecord::kCharacterFont;
    // Makes the colours equal again, so that the kind is the one thing left that can tell the
    // records apart.
    b.fore = a.fore;
    EXPECT_FALSE(a.SameFont(b));
    TextFontRecord c = TextFontRecord::Companion();
    TextFontRecord d = TextFontRecord::Companion();
    d.font = kFont;
    // Companion records match whatever font they hold.
    EXPECT_TRUE(c.SameFont(d));
    const Bytes bytes = a.Bytes();
    // The kind takes the first 4 bytes, the 60-byte LOGFONT follows at offset 4 and the style at
    // offset 64. The height's low byte is 256 - 20 = 236.
    ASSERT_EQ(bytes.size(), 144u);
    EXPECT_EQ(bytes[0], 0);                  // kind
    EXPECT_EQ(bytes[4], uint8_t(-20));       // LOGFONT height
    EXPECT_EQ(bytes[64], 1);                 // style word 0
}

TEST_F(TextDownload, ChineseLanguageFolderSetsTheLanguageFlag)
{
    auto text = MakeText(" ");
    // The folder name in the context is what triggers the flag. The download sets it in the
    // build's flags, which the fixture reads through its reference.
    ctx.languageFolder = "chinese";
    Download(*text);
    EXPECT_TRUE(state.bChineseLanguage);
}

} // namespace
