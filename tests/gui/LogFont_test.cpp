/*
 * Checks a font record in its fixed binary layout, and how it turns into a Qt font. Records are
 * written and read back byte for byte, cut short and overfilled, and then face names are mapped to
 * installed families. The last test combines that mapping with a scale, weight and quality.
 */
#include <gtest/gtest.h>

#include <QFont>

#include "platform/gui/Application.h"
#include "platform/gui/LogFont.h"

using namespace platform::gui;

namespace {

TEST(LogFont, WritesTheSixtyByteLayout)
{
    LogFont f;
    f.height = -12;
    f.weight = 700;
    f.italic = 1;
    f.charSet = 134;
    f.quality = 3;
    f.pitchAndFamily = 0x22;
    f.SetFace("Arial");
    platform::ByteWriter out;
    f.Write(out);
    // Numbers are little-endian: -12 is F4 FF FF FF, and 700 is 0x2BC, stored as BC 02. The face
    // starts at byte 28.
    std::vector<uint8_t> expected = {
        0xF4, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // height, width, escapement, orientation
        0xBC, 0x02, 0, 0,                                           // weight 700
        1, 0, 0, 134, 0, 0, 3, 0x22,                                // italic .. pitch and family
        'A', 'r', 'i', 'a', 'l'};
    // Zeros fill the rest of the face field up to the full record size.
    expected.resize(LogFont::kSize, 0);
    EXPECT_EQ(out.data(), expected);

    platform::ByteReader in(out.data());
    EXPECT_EQ(LogFont::Read(in), f);
    EXPECT_TRUE(in.atEnd());
}

TEST(LogFont, KeepsBytesAfterTheFaceTerminator)
{
    std::vector<uint8_t> bytes(LogFont::kSize, 0);
    // The array holds text after the inner terminator. Face stops at "SimSun", yet writing must
    // return the bytes behind it unchanged.
    const char face[] = "SimSun\0garbage";
    std::copy(face, face + sizeof face, bytes.begin() + 28);
    platform::ByteReader in(bytes);
    const LogFont f = LogFont::Read(in);
    EXPECT_EQ(f.Face(), "SimSun");
    platform::ByteWriter out;
    f.Write(out);
    EXPECT_EQ(out.data(), bytes);
}

TEST(LogFont, TruncatedInputIsRefused)
{
    // One byte short of a record is enough to make Read throw.
    const std::vector<uint8_t> bytes(LogFont::kSize - 1, 0);
    platform::ByteReader in(bytes);
    EXPECT_THROW(LogFont::Read(in), platform::TruncatedInput);
}

TEST(LogFont, LongFaceIsCutBeforeTheTerminator)
{
    LogFont f;
    f.SetFace(std::string(40, 'x'));
    // Of 40 characters 31 are kept, which leaves the last of the field's 32 bytes for the
    // terminator.
    EXPECT_EQ(f.Face().size(), 31u);
}

TEST(LogFont, FaceNamesMapToInstalledFamilies)
{
    // Names match without regard to case, and an unknown or empty name falls back to DejaVu Sans.
    const std::pair<const char*, const char*> cases[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"microsoft sans serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Tahoma", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"\xE5\xAE\x8B\xE4\xBD\x93", "WenQuanYi Zen Hei"},
        {"\xCB\xCE\xCC\xE5", "WenQuanYi Zen Hei"},
        {"SimSun", "WenQuanYi Zen Hei"},
        {"\xE9\xBB\x91\xE4\xBD\x93", "WenQuanYi Zen Hei"},
        {"??", "DejaVu Sans"},
        {"", "DejaVu Sans"},
    };
    for (const auto& [face, family] : cases)
        EXPECT_EQ(MapFaceName(face), family) << face;
}

TEST(LogFont, QtFontTakesHeightWeightAndQuality)
{
    // Qt fonts need the application object, so it is made first.
    EnsureApplication();
    LogFont f = LogFont::Make("Arial", 13, 700);
    f.italic = 1;
    // The scale multiplies the height: 13 times 2.0 gives 26 pixels.
    QFont q = ToQFont(f, 2.0);
    EXPECT_EQ(q.family(), "Liberation Sans");
    EXPECT_EQ(q.pixelSize(), 26);
    EXPECT_EQ(q.weight(), QFont::Bold);
    EXPECT_TRUE(q.italic());
    EXPECT_TRUE(q.styleStrategy() & QFont::NoAntialias);
    // The quality alone changes here, and it switches the font from no smoothing to preferred
    // smoothing.
    f.quality = 4;
    EXPECT_TRUE(ToQFont(f).styleStrategy() & QFont::PreferAntialias);
}

} // namespace
