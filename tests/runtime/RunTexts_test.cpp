// The picture and text parts: their records worked out from the editor's
// writers (picture part, static text, text picture, character and number
// displays), constant and linked with a bound value, read to the last byte
// with their attributes; the texts of the number display for every format
// and of the character display; and their drawing on a memory picture with
// a small font and pictures of the tests' own run data: alignments, opaque
// and transparent texts, a glyph with a colour image, the striped fallback,
// a double-byte character and pictures with and without a mask.
#include <gtest/gtest.h>

#include <bit>
#include <functional>

#include "ProbeUnits.h"
#include "RunDataSupport.h"
#include "RunFieldRecord.h"
#include "RunPayload.h"
#include "common/RunValue.h"
#include "common/SysParamLayout.h"
#include "common/records/RecordCodes.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "platform/gui/testing/Pixels.h"
#include "runtime/RunContext.h"
#include "runtime/RunData.h"
#include "runtime/RunMap.h"
#include "runtime/RunScreen.h"
#include "runtime/RunText.h"
#include "runtime/RunUnitFactory.h"

namespace {

namespace gui = platform::gui;
namespace code = records::DownloadCode;
using gui::Rgb;
using gui::testing::CountPixels;
using gui::testing::PixelAt;

const records::RecordForm kForm = records::RecordForm::Of(16, 24);

constexpr gui::ColorRef kRed = Rgb(255, 0, 0), kGreen = Rgb(0, 255, 0), kBlue = Rgb(0, 0, 255);
constexpr gui::ColorRef kYellow = Rgb(255, 255, 0), kPaper = Rgb(200, 200, 200);

// The tests' fonts: 0 digits, 1 ASCII with a colour image for 'A', 2 the
// GB2312 characters. Every digit glyph is 2 x 3 with the left pixel of its
// middle row clear; the ASCII glyphs are 3 x 3 and full; GB2312 glyph 0 is 4
// x 3 and full, the others empty.
constexpr int kDigitFont = 0, kAsciiFont = 1, kWideFont = 2;
const Bytes kDigitBits = {0xC0, 0x40, 0xC0};

PayloadFont DigitFont()
{
    PayloadFont font{3, 1, {}};
    for (int i = 0; i < 20; ++i)
        font.glyphs.push_back({2, kDigitBits, {}});
    return font;
}

// 'A' (glyph 33) with a colour image: a red, a green and a blue column.
PayloadFont AsciiFont()
{
    PayloadFont font{3, 0, {}};
    const Bytes columns = {0, 0, 255, 0, 255, 0, 255, 0, 0}; // blue, green, red bytes of each pixel
    Bytes image;
    for (int row = 0; row < 3; ++row)
        image.insert(image.end(), columns.begin(), columns.end());
    for (int i = 0; i < 96; ++i)
        font.glyphs.push_back({3, Bytes(3, 0xE0), i == 33 ? image : Bytes(27, 0)});
    return font;
}

PayloadFont WideFont()
{
    PayloadFont font{3, 1, {}};
    font.glyphs.push_back({4, Bytes(3, 0xF0), {}});
    for (int i = 1; i < 3755; ++i)
        font.glyphs.push_back({4, Bytes(3, 0), {}});
    return font;
}

// Picture 0: 2 x 2 red, green / blue, yellow; picture 1 the same with its
// top left and bottom right pixels masked.
Bytes Pixels2x2()
{
    return {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 255, 255};
}
const Bytes kMask2x2 = {0x80, 0x40};

// The tests' run data: their fonts and pictures on a panel of 16-bit
// coordinates and 24-bit colours.
class RunTexts : public PartRecordTest {
protected:
    void SetUp() override
    {
        platform::SetProgramDirForTesting(folder.path());
        UsePanelOfForm(data, kForm);
        RunPayload p;
        p.Block32(sysparam::kPsbSize, 256);
        p.Block32(sysparam::kPswSize, 200);
        p.fonts = {DigitFont(), AsciiFont(), WideFont()};
        const Bytes pixels = Pixels2x2();
        p.images = {ImageRecord(kForm, 2, 2, pixels), ImageRecord(kForm, 2, 2, pixels, &kMask2x2)};
        std::string why;
        ASSERT_TRUE(data.Load(p.Build(), registry, why)) << why;
        picture.Fill(kPaper);
    }
    void TearDown() override { platform::SetProgramDirForTesting(""); }

    int Draw(const Bytes& bytes) { return Load(bytes).Execute(&ctx, &canvas, nullptr); }

    // The text of attribute 13.
    static std::string TextOf(CRunUnit& unit)
    {
        CRunValue v;
        EXPECT_TRUE(unit.GetProperty(13, &v));
        EXPECT_EQ(v.GetKind(), kValueBuffer);
        return v.GetData() ? std::string(reinterpret_cast<const char*>(v.GetData()), static_cast<size_t>(v.GetSize()))
                           : std::string();
    }

    testing_support::TempFolder folder;
    gui::Bitmap picture{60, 40};
    gui::Canvas canvas{picture};
};

// The common fields of a text record after the position.
ShapeRecord& Common(ShapeRecord& r, int hAlign, int vAlign, gui::ColorRef fore, bool transparent, gui::ColorRef back)
{
    return r.U8(static_cast<uint8_t>(hAlign)).U8(static_cast<uint8_t>(vAlign)).Color(fore)
        .U8(transparent ? 1 : 0).Color(back);
}

// A number display at (x, y) of that size, format 0, no digits or decimals,
// with its value operand bound when linked.
Bytes NumberRecord(bool linked, gui::Rect r, int hAlign, int vAlign, bool transparent, int format = 0, int digits = 0,
                   int decimals = 0, bool zeros = false, int font = kDigitFont)
{
    ShapeRecord s(code::TextNumber, linked, linked ? 9 : -1);
    s.Position(r.left, r.top, r.Height(), r.Width());
    Common(s, hAlign, vAlign, kRed, transparent, kBlue);
    s.U8(0, false).Value().U8(static_cast<uint8_t>(format), false).U8(static_cast<uint8_t>(digits))
        .U8(static_cast<uint8_t>(decimals)).U8(zeros ? 1 : 0).U16(static_cast<uint16_t>(font));
    return s.Take();
}

// A character display at (10, 10), 40 x 10, left and top, opaque.
Bytes CharacterRecord(bool linked, int maxLength, int font, int wideFont = 0xFFFF, bool transparent = false)
{
    ShapeRecord s(code::TextCharacters, linked, linked ? 9 : -1);
    s.Position(10, 10, 10, 40);
    Common(s, 0, 0, kRed, transparent, kBlue);
    s.U8(0, false).Value().U8(static_cast<uint8_t>(maxLength), false).U16(static_cast<uint16_t>(font))
        .U16(static_cast<uint16_t>(wideFont));
    return s.Take();
}

CRunValue Bytes_(const std::string& bytes)
{
    CRunValue v;
    v.SetData(static_cast<int>(bytes.size()), bytes.data());
    return v;
}

// ---- Records ----------------------------------------------------------------------------


TEST_F(RunTexts, EveryRecordIsReadToItsLastByteInBothModes)
{
    const gui::ColorRef a = Rgb(1, 2, 3), b = Rgb(4, 5, 6);
    auto common = [=](ShapeRecord& r) { r.Position(10, 20, 30, 40); Common(r, 1, 2, a, true, b); };
    const std::vector<std::pair<int, Answer>> base = {{0, 10}, {1, 20}, {2, 30}, {3, 40}};
    std::vector<std::pair<int, Answer>> text = base;
    text.insert(text.end(), {{4, 1}, {5, 2}, {6, a}, {7, true}, {8, b}});
    std::vector<std::pair<int, Answer>> number = text;
    number.insert(number.end(), {{10, 8}, {11, 2}});
    constexpr int kValueOperand = 9; // after the position's four and the common fields' five
    const RecordCase cases[] = {
        {"picture part: x, y, picture index", code::Picture, [](ShapeRecord& r) { r.Coord(10).Coord(20).U16(1); },
         {{0, 10}, {1, 20}}, {4}},
        {"static text: the text's size and its bitmap", code::TextGlyphMask,
         [=](ShapeRecord& r) { common(r); r.Coord(2, false).Coord(3, false).Mask({0xA0, 0x40}); }, text, {9, 13}},
        {"text picture: alignments and a picture index", code::TextPicture,
         [](ShapeRecord& r) { r.Position(10, 20, 30, 40).U8(1).U8(2).U16(300); },
         {{0, 10}, {1, 20}, {2, 30}, {3, 40}, {4, 1}, {5, 2}}, {6}},
        {"character display", code::TextCharacters,
         [=](ShapeRecord& r) { common(r); r.U8(0, false).Value().U8(4, false).U16(1).U16(0xFFFF); }, text,
         {9, 10, 11}, kValueOperand},
        {"number display", code::TextNumber,
         [=](ShapeRecord& r) { common(r); r.U8(0, false).Value().U8(3, false).U8(8).U8(2).U8(1).U16(0); }, number,
         {9, 12}, kValueOperand},
    };
    for (const RecordCase& c : cases)
        ExpectReadInBothModes(c);
}

TEST_F(RunTexts, TheNumberDisplayRecordByteForByte)
{
    // Type 0x12, mode 0xFF, one child (the value unit 0x70: mode 0, no
    // children, no sub-units), no sub-units; x 4, y 5, height 6, width 30
    // (u16), horizontal alignment 1, vertical 0, red (R, G, B), transparent
    // 0, blue, each followed by an unbound operand (tag 0); the unused byte,
    // the value operand naming unit 1 (tag 1, u16 index), format 0, digits
    // 5, decimals 1 and leading zeros 1 with unbound operands, u16 font 0.
    const Bytes bytes{0x12, 0xFF, 0x01, 0x00, 0x70, 0x00, 0x00, 0x00, 0x00, 0x00,
                      0x04, 0x00, 0x00, 0x05, 0x00, 0x00, 0x06, 0x00, 0x00, 0x1E, 0x00, 0x00,
                      0x01, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00,
                      0x00, 0x01, 0x01, 0x00, 0x00, 0x05, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00};
    ShapeRecord s(code::TextNumber, true, 9);
    s.Position(4, 5, 6, 30);
    Common(s, 1, 0, kRed, false, kBlue);
    s.U8(0, false).Value().U8(0, false).U8(5).U8(1).U8(1).U16(0);
    ASSERT_EQ(s.Take(), bytes);
    operandValue = Long(-42);
    CRunUnit& unit = Load(bytes);
    EXPECT_EQ(unit.Execute(&ctx, &canvas, nullptr), 1);
    EXPECT_EQ(TextOf(unit), "-004.2");
}

TEST_F(RunTexts, ARecordCutShortFailsTheLoad)
{
    ShapeRecord s(code::TextGlyphMask, false);
    s.Position(0, 0, 2, 8);
    Common(s, 0, 0, kRed, false, kBlue).Coord(2, false).Coord(8, false);
    Bytes bytes = s.Take();
    for (uint8_t byte : {0x10, 0, 0, 0, 1}) // 16 bytes announced, 1 there
        bytes.push_back(byte);
    platform::ByteReader in(bytes);
    RunLoad load(in, registry, data);
    EXPECT_THROW(CreateRunUnit(load), platform::TruncatedInput);
}

// ---- Texts ------------------------------------------------------------------------------

CRunValue Kind(int kind, uint32_t bits)
{
    CRunValue v;
    switch (kind) {
    case kValueByte: v.SetByte(static_cast<BYTE>(bits)); break;
    case kValueWord: v.SetWord(static_cast<WORD>(bits)); break;
    case kValueDWord: v.SetDWord(bits); break;
    case kValueFloat: v.SetFloat(std::bit_cast<float>(bits)); break;
    default: v.SetLong(static_cast<int32_t>(bits)); break;
    }
    return v;
}

TEST(RunNumberText, EveryFormatAndItsEdges)
{
    struct Case {
        const char* name;
        int format;
        int kind; // -1: the value does not evaluate
        uint32_t bits;
        int digits, decimals;
        bool zeros;
        const char* text;
    };
    const uint32_t threeAndAHalf = std::bit_cast<uint32_t>(3.5f);
    const Case cases[] = {
        {"a BYTE is signed 8 bits", 0, kValueByte, 200, 0, 0, false, "-56"},
        {"a WORD is signed 16 bits", 0, kValueWord, 65535, 0, 0, false, "-1"},
        {"a DWORD as a long", 0, kValueDWord, 4294967295u, 0, 0, false, "-1"},
        {"leading zeros", 0, kValueLong, 42, 5, 0, true, "00042"},
        {"leading zeros and a decimal", 0, kValueLong, 42, 5, 1, true, "0004.2"},
        {"no leading zeros: no width", 0, kValueLong, 42, 5, 0, false, "42"},
        {"two decimals", 0, kValueLong, 1234, 0, 2, false, "12.34"},
        {"zeros before the point", 0, kValueLong, 5, 0, 2, false, "0.05"},
        {"as many digits as decimals", 0, kValueLong, 12, 0, 2, false, "0.12"},
        {"no value: 0", 0, -1, 0, 0, 2, false, "0.00"},
        {"negative: the zeros after the sign", 0, kValueLong, static_cast<uint32_t>(-5), 0, 2, false, "-0.05"},
        {"negative with more digits than decimals", 0, kValueLong, static_cast<uint32_t>(-12345), 0, 2, false,
         "-123.45"},
        {"negative with leading zeros", 0, kValueLong, static_cast<uint32_t>(-42), 5, 1, true, "-004.2"},
        {"hexadecimal", 1, kValueLong, 255, 0, 0, false, "FF"},
        {"hexadecimal with a decimal", 1, kValueLong, 255, 0, 1, false, "F.F"},
        {"hexadecimal with zeros", 1, kValueWord, 0xAB, 4, 0, true, "00AB"},
        {"hexadecimal of -1: its DWORD", 1, kValueLong, 0xFFFFFFFF, 0, 0, false, "FFFFFFFF"},
        {"unsigned with 3 decimals", 3, kValueLong, 7, 0, 3, false, "0.007"},
        {"unsigned of -1", 3, kValueLong, 0xFFFFFFFF, 0, 0, false, "4294967295"},
        {"float of a DWORD's bits", 2, kValueDWord, threeAndAHalf, 6, 1, false, "   3.5"},
        {"float of a DWORD's bits, zeros", 2, kValueDWord, threeAndAHalf, 6, 1, true, "0003.5"},
        {"float of a long: its value", 2, kValueLong, 3, 5, 2, false, " 3.00"},
        {"float of a float", 2, kValueFloat, threeAndAHalf, 0, 2, false, "3.50"},
        {"float without a value: empty", 2, -1, 0, 6, 1, false, ""},
        {"another format: empty", 4, kValueLong, 7, 0, 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CRunValue value = Kind(c.kind, c.bits);
        EXPECT_EQ(FormatRunNumber(c.format, c.kind < 0 ? nullptr : &value, c.digits, c.decimals, c.zeros), c.text);
    }
    EXPECT_EQ(FormatRunNumber(0, nullptr, 100000, 0, true).size(), 255u) << "digits stay within a byte's range";
}

TEST_F(RunTexts, TheNumberDisplayShowsItsValueOnlyWhenLinked)
{
    operandValue = Long(1234);
    CRunUnit& linked = Load(NumberRecord(true, {0, 0, 20, 5}, 0, 0, false));
    EXPECT_EQ(linked.Execute(&ctx, &canvas, nullptr), 1);
    EXPECT_EQ(TextOf(linked), "1234");
    EXPECT_EQ(CountPixels(picture, kRed), 4 * 5);

    picture.Fill(kPaper);
    CRunUnit& constant = Load(NumberRecord(false, {0, 0, 20, 5}, 0, 0, false));
    EXPECT_EQ(constant.Execute(&ctx, &canvas, nullptr), 1);
    EXPECT_EQ(TextOf(constant), "") << "an empty buffer";
    EXPECT_EQ(CountPixels(picture, kPaper), 60 * 40) << "static mode draws nothing";
}

TEST_F(RunTexts, TheCharacterDisplayTakesItsBytesUpToTheFirstZero)
{
    struct Case {
        std::string value;
        const char* text;
    };
    const Case cases[] = {{"ABCDEF", "ABCD"}, {std::string("AB\0CD", 5), "AB"}, {"", ""}, {"XY", "XY"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        operandValue = Bytes_(c.value);
        CRunUnit& unit = Load(CharacterRecord(true, 4, kAsciiFont));
        EXPECT_EQ(unit.Execute(&ctx, &canvas, nullptr), 1);
        EXPECT_EQ(TextOf(unit), c.text);
    }
    EXPECT_EQ(RunCharacterText(nullptr, 4), "") << "a value that does not evaluate";
    const CRunValue word = Kind(kValueWord, 0x4241);
    EXPECT_EQ(RunCharacterText(&word, 4), "AB") << "the bytes of a WORD";
    CRunUnit& constant = Load(CharacterRecord(false, 4, kAsciiFont));
    constant.Execute(&ctx, &canvas, nullptr);
    EXPECT_EQ(TextOf(constant), "");
}

// ---- Drawing texts ------------------------------------------------------------------------

// The top left corner of the text "1234" (8 x 3) by the alignments in the
// rectangle (10, 10) to (21, 19): left 10, centred ((21 - 8) + 10) >> 1 =
// 11, right 13; top 10, middle ((19 - 3) + 10) >> 1 = 13, bottom 16.
TEST_F(RunTexts, ANumberAtEachAlignmentOpaqueAndTransparent)
{
    const int lefts[] = {10, 11, 13}, tops[] = {10, 13, 16};
    operandValue = Long(1234);
    for (bool transparent : {false, true})
        for (int h = 0; h < 3; ++h)
            for (int v = 0; v < 3; ++v) {
                SCOPED_TRACE(std::string(transparent ? "transparent" : "opaque") + ", alignments "
                             + std::to_string(h) + " " + std::to_string(v));
                picture.Fill(kPaper);
                EXPECT_EQ(Draw(NumberRecord(true, {10, 10, 21, 19}, h, v, transparent)), 1);
                const int x = lefts[h], y = tops[v];
                EXPECT_EQ(CountPixels(picture, kRed, {x, y, x + 8, y + 3}), 4 * 5);
                EXPECT_EQ(CountPixels(picture, kRed), 4 * 5);
                for (int g = 0; g < 4; ++g)
                    EXPECT_EQ(PixelAt(picture, x + 2 * g, y + 1), transparent ? kPaper : kBlue) << "glyph " << g;
                EXPECT_EQ(CountPixels(picture, kBlue), transparent ? 0 : 4);
            }
}

TEST_F(RunTexts, CentringByAShiftRoundsTowardMinusInfinity)
{
    // "1234" (8 wide) centred in a part 3 wide at x 0: (3 - 8 + 0) >> 1 = -3,
    // one pixel left of the -2 that a division would give.
    operandValue = Long(1234);
    EXPECT_EQ(Draw(NumberRecord(true, {0, 0, 3, 3}, 1, 0, false)), 1);
    EXPECT_EQ(PixelAt(picture, 4, 0), kRed) << "the last column of the text";
    EXPECT_EQ(PixelAt(picture, 5, 0), kPaper);
    EXPECT_EQ(PixelAt(picture, 0, 1), kRed) << "column 3 of the text: the right pixel of its second glyph";
}

TEST_F(RunTexts, AGlyphWithAColourImageDrawsItsOwnColours)
{
    for (bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        picture.Fill(kPaper);
        operandValue = Bytes_("A");
        EXPECT_EQ(Draw(CharacterRecord(true, 4, kAsciiFont, 0xFFFF, transparent)), 1);
        for (int y = 10; y < 13; ++y) {
            EXPECT_EQ(PixelAt(picture, 10, y), kRed);
            EXPECT_EQ(PixelAt(picture, 11, y), kGreen);
            EXPECT_EQ(PixelAt(picture, 12, y), kBlue);
        }
        EXPECT_EQ(PixelAt(picture, 13, 10), kPaper);
    }
}

TEST_F(RunTexts, ACharacterWithoutAGlyphDrawsTheStripedFallback)
{
    // "x" has no glyph in the digit font: 16 pixels wide, bytes 0x0F, 0x0F.
    operandValue = Bytes_("x1");
    EXPECT_EQ(Draw(CharacterRecord(true, 4, kDigitFont)), 1);
    std::string row;
    for (int x = 10; x < 28; ++x)
        row += PixelAt(picture, x, 11) == kRed ? '#' : PixelAt(picture, x, 11) == kBlue ? '.' : ' ';
    EXPECT_EQ(row, "....####....####.#") << "the stripes, then the digit's middle row";
}

TEST_F(RunTexts, ADoubleByteCharacterIsDrawnWithTheDoubleByteFont)
{
    operandValue = Bytes_("\xB0\xA1" "x");
    CRunUnit& unit = Load(CharacterRecord(true, 4, kDigitFont, kWideFont));
    EXPECT_EQ(unit.Execute(&ctx, &canvas, nullptr), 1);
    EXPECT_EQ(CountPixels(picture, kRed, {10, 10, 14, 13}), 12) << "GB2312 glyph 0";
    EXPECT_EQ(PixelAt(picture, 14, 10), kBlue) << "'x' has no glyph in the digit font: the fallback";

    // A lead byte at the end of the text has no second byte: the main font's glyph.
    picture.Fill(kPaper);
    operandValue = Bytes_("1\xB0");
    Load(CharacterRecord(true, 4, kDigitFont, kWideFont)).Execute(&ctx, &canvas, nullptr);
    EXPECT_EQ(CountPixels(picture, kRed, {12, 10, 28, 13}), 3 * 8) << "the fallback after the digit";

    // Without the double-byte font both bytes are looked up in the main font.
    picture.Fill(kPaper);
    operandValue = Bytes_("\xB0\xA1");
    Load(CharacterRecord(true, 4, kDigitFont)).Execute(&ctx, &canvas, nullptr);
    EXPECT_EQ(CountPixels(picture, kRed), 2 * 3 * 8) << "two fallbacks";
}

TEST_F(RunTexts, AMissingFontDrawsNothing)
{
    operandValue = Long(12);
    EXPECT_EQ(Draw(NumberRecord(true, {0, 0, 20, 5}, 0, 0, false, 0, 0, 0, false, 7)), 1);
    EXPECT_EQ(CountPixels(picture, kPaper), 60 * 40);
    EXPECT_EQ(TextOf(*units.back()), "12") << "the text is built all the same";
}

TEST_F(RunTexts, TheStaticTextDrawsItsBitmap)
{
    // 3 x 2: bits at (0, 0), (2, 0) and (1, 1); placed right and bottom in
    // (10, 10) to (15, 14), so at (12, 12).
    for (bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        picture.Fill(kPaper);
        ShapeRecord s(code::TextGlyphMask, false);
        s.Position(10, 10, 4, 5);
        Common(s, 2, 2, kRed, transparent, kBlue).Coord(2, false).Coord(3, false).Mask({0xA0, 0x40});
        EXPECT_EQ(Draw(s.Take()), 1);
        EXPECT_EQ(gui::testing::Picture(picture, {12, 12, 15, 14}, kRed), "\n#.#\n.#.\n");
        EXPECT_EQ(CountPixels(picture, kRed), 3);
        EXPECT_EQ(CountPixels(picture, kBlue), transparent ? 0 : 3);
    }
    ShapeRecord cut(code::TextGlyphMask, false);
    cut.Position(10, 10, 4, 5);
    Common(cut, 0, 0, kRed, false, kBlue).Coord(2, false).Coord(16, false).Mask({0xFF});
    EXPECT_EQ(Draw(cut.Take()), 0) << "a bitmap that cannot be made stops the list";
    ShapeRecord empty(code::TextGlyphMask, false);
    empty.Position(10, 10, 4, 5);
    Common(empty, 0, 0, kRed, false, kBlue).Coord(12, false).Coord(0, false).Mask({});
    EXPECT_EQ(Draw(empty.Take()), 1) << "an empty text draws nothing and lets the list run on";
}

// ---- Pictures ---------------------------------------------------------------------------

TEST_F(RunTexts, APictureWithAndWithoutItsMask)
{
    screen.m_nLeft = 3;
    screen.m_nTop = 4;
    EXPECT_EQ(Draw(RunRecord(code::Picture, false, {}, {}, kForm).Coord(2).Coord(1).U16(0)), 1);
    EXPECT_EQ(gui::testing::Picture(picture, {5, 5, 7, 7}, kRed), "\n#.\n..\n");
    EXPECT_EQ(PixelAt(picture, 6, 5), kGreen);
    EXPECT_EQ(PixelAt(picture, 5, 6), kBlue);
    EXPECT_EQ(PixelAt(picture, 6, 6), kYellow);

    picture.Fill(kPaper);
    EXPECT_EQ(Draw(RunRecord(code::Picture, false, {}, {}, kForm).Coord(2).Coord(1).U16(1)), 1);
    EXPECT_EQ(PixelAt(picture, 5, 5), kPaper) << "a set mask bit keeps the screen";
    EXPECT_EQ(PixelAt(picture, 6, 5), kGreen);
    EXPECT_EQ(PixelAt(picture, 5, 6), kBlue);
    EXPECT_EQ(PixelAt(picture, 6, 6), kPaper);

    picture.Fill(kPaper);
    EXPECT_EQ(Draw(RunRecord(code::Picture, false, {}, {}, kForm).Coord(2).Coord(1).U16(2)), 1);
    EXPECT_EQ(CountPixels(picture, kPaper), 60 * 40) << "an index past the table draws nothing";
}

TEST_F(RunTexts, APictureMovesWithItsOperands)
{
    operandValue = Long(30);
    ShapeRecord s(code::Picture, true, 0);
    s.Coord(2).Coord(1).U16(0);
    EXPECT_EQ(Draw(s.Take()), 1);
    EXPECT_EQ(PixelAt(picture, 30, 1), kRed) << "x from its operand";
}

// The 2 x 2 picture in the rectangle (10, 10) to (17, 15): left 10, centred
// ((17 - 2) + 10) >> 1 = 12, right 15; top 10, middle ((15 - 2) + 10) >> 1 =
// 11, bottom 13.
TEST_F(RunTexts, ATextPictureAtEachAlignment)
{
    const int lefts[] = {10, 12, 15}, tops[] = {10, 11, 13};
    for (int h = 0; h < 3; ++h)
        for (int v = 0; v < 3; ++v) {
            SCOPED_TRACE("alignments " + std::to_string(h) + " " + std::to_string(v));
            picture.Fill(kPaper);
            ShapeRecord s(code::TextPicture, false);
            s.Position(10, 10, 5, 7).U8(static_cast<uint8_t>(h)).U8(static_cast<uint8_t>(v)).U16(0);
            EXPECT_EQ(Draw(s.Take()), 1);
            EXPECT_EQ(PixelAt(picture, lefts[h], tops[v]), kRed);
            EXPECT_EQ(PixelAt(picture, lefts[h] + 1, tops[v] + 1), kYellow);
            EXPECT_EQ(CountPixels(picture, kPaper), 60 * 40 - 4);
        }
    picture.Fill(kPaper);
    ShapeRecord past(code::TextPicture, false);
    past.Position(10, 10, 5, 7).U8(0).U8(0).U16(300);
    EXPECT_EQ(Draw(past.Take()), 1);
    EXPECT_EQ(CountPixels(picture, kPaper), 60 * 40) << "the whole 16-bit index: picture 300 is past the table";
}

} // namespace
