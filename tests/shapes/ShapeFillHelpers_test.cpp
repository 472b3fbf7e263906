// The dot pattern of a Dot fill and the meek colour of a Meek fill.
#include <gtest/gtest.h>

#include <filesystem>

#include "ShapeSupport.h"
#include "outside/function/FunctionLibrary.h"

namespace {

using Pattern = std::array<uint8_t, 6>;

// A pattern is three rows of two bytes; the first byte of each row carries the three pixels in its
// top bits, and the second is zero in all the expected values.
Pattern DotPattern(const CUnitPaint& shape, int density)
{
    Pattern p{};
    shape.GetDotPattern(density, p.data());
    return p;
}

TEST(DotPattern, EveryDensityOnALightAndADarkScreen)
{
    // Density d leaves 9 - d of the nine bits set: eight for density 1, five for density 4, one
    // for density 8. A dark screen reads the table from the other end, so density d there equals 9
    // - d on a light one.
    const Pattern table[8] = {
        {0x60, 0, 0xE0, 0, 0xE0, 0}, {0xC0, 0, 0x60, 0, 0xE0, 0}, {0xA0, 0, 0x60, 0, 0xC0, 0},
        {0xA0, 0, 0x40, 0, 0xA0, 0}, {0x40, 0, 0xA0, 0, 0x40, 0}, {0x80, 0, 0x20, 0, 0x40, 0},
        {0x00, 0, 0x20, 0, 0x80, 0}, {0x00, 0, 0x40, 0, 0x00, 0},
    };
    auto light = ProjectOn(panel::Rgb(255, 255, 255));
    auto dark = ProjectOn(panel::Rgb(100, 100, 100)); // 100 x 100 = 10000, below 12800
    auto justLight = ProjectOn(panel::Rgb(128, 128, 128)); // 12800: not dark
    TestShape onLight(light.get()), onDark(dark.get()), onEdge(justLight.get());
    for (int d = 1; d <= 8; ++d) {
        EXPECT_EQ(DotPattern(onLight, d), table[d - 1]) << d;
        EXPECT_EQ(DotPattern(onDark, d), table[8 - d]) << d;
        EXPECT_EQ(DotPattern(onEdge, d), table[d - 1]) << d;
    }
    // Densities outside 1 to 8 are taken to the nearer end: 0 draws as 1 and 40 as 8.
    EXPECT_EQ(DotPattern(onLight, 0), table[0]);
    EXPECT_EQ(DotPattern(onLight, 40), table[7]);
    EXPECT_EQ(DotPattern(onDark, 2), table[6]); // density 2 draws as 7
}

// The pixel (column, row) of a pattern.
bool Pixel(const Pattern& p, int column, int row)
{
    // Bit 7 is the leftmost pixel: for a row of 0x60 (011), column 0 gives 0 and columns 1 and 2
    // give 1.
    return (p[static_cast<size_t>(2 * row)] >> (7 - column)) & 1;
}

// A shape's left rotates the bits within each row and its top rotates the rows, both modulo 3.
// With left 1, 011 becomes 101; with top 1, the last row moves to the front.
TEST(DotPattern, AlignedToTheShapesLeftAndTop)
{
    TestShape shape;
    shape.m_rect = {0, 0, 10, 10};
    const Pattern base = DotPattern(shape, 1); // rows 011, 111, 111
    EXPECT_EQ(base, (Pattern{0x60, 0, 0xE0, 0, 0xE0, 0}));
    shape.m_rect = {1, 0, 10, 10};
    EXPECT_EQ(DotPattern(shape, 1), (Pattern{0xA0, 0, 0xE0, 0, 0xE0, 0})); // right by one
    shape.m_rect = {-1, 0, 10, 10};
    EXPECT_EQ(DotPattern(shape, 1), (Pattern{0xC0, 0, 0xE0, 0, 0xE0, 0})); // as left 2
    shape.m_rect = {0, 1, 10, 10};
    EXPECT_EQ(DotPattern(shape, 1), (Pattern{0xE0, 0, 0x60, 0, 0xE0, 0})); // down by one

    // Every remainder: the screen pixel (x, y) of a brush aligned to the
    // screen's origin shows the shape's own pattern pixel (x - left, y - top).
    for (int left : {-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5}) {
        for (int top : {-4, -2, -1, 0, 1, 2, 7}) {
            shape.m_rect = {left, top, 10, 10};
            const Pattern p = DotPattern(shape, 3);
            // In C++ the remainder of a negative number is negative, hence the second step: x 0
            // and left 1 give -1 % 3 = -1, then (-1 + 3) % 3 = 2. Without it Pixel would be asked
            // for a negative column or row.
            for (int x = 0; x < 3; ++x)
                for (int y = 0; y < 3; ++y)
                    EXPECT_EQ(Pixel(p, x, y), Pixel(DotPattern(TestShape(), 3), ((x - left) % 3 + 3) % 3,
                                                    ((y - top) % 3 + 3) % 3))
                        << left << ", " << top << " at " << x << ", " << y;
        }
    }
}

TEST(DotPattern, AShapeDrawnBackwardsAlignsToItsShownCorner)
{
    TestShape shape;
    // The corner is 11 - 10 = 1, remainder 1. The stored left 11 has remainder 2 and would give
    // 0xC0 in the first row, so the two cannot be confused.
    shape.m_rect = {11, 9, -10, 10}; // shown from left 1, top 9
    EXPECT_EQ(DotPattern(shape, 1), (Pattern{0xA0, 0, 0xE0, 0, 0xE0, 0}));
}

// ---- Meek colour ----------------------------------------------------------------------

TEST(MeekColor, OnAPanelWithoutPalette)
{
    // A positive ratio adds that percentage of the distance to 255, a negative one takes that
    // percentage of the channel. For 100 at 50, 155 x 0.5 = 77.5 is cut to 77, giving 177. The
    // amount is truncated, not the result: 255 - 76 = 179, where cutting 178.5 would give 178.
    // Ratios beyond 100 either way end at white or black.
    struct Case {
        panel::ColorRef c;
        int ratio;
        panel::ColorRef expected;
    } cases[] = {
        {panel::Rgb(100, 100, 100), 50, panel::Rgb(177, 177, 177)},
        {panel::Rgb(100, 100, 100), -50, panel::Rgb(50, 50, 50)},
        {panel::Rgb(100, 100, 100), 150, panel::Rgb(255, 255, 255)},
        {panel::Rgb(100, 100, 100), -150, panel::Rgb(0, 0, 0)},
        {panel::Rgb(10, 200, 255), 30, panel::Rgb(83, 216, 255)},   // 73.5, 16.5 and 0 added, truncated
        {panel::Rgb(10, 200, 255), -30, panel::Rgb(7, 140, 179)},   // 3, 60 and 76.5 taken, truncated
        {0x01ABCDEF, 0, 0x01ABCDEF},                                // ratio 0: unchanged
    };
    TestShape shape;
    for (const Case& c : cases)
        EXPECT_EQ(shape.GetMeekColor(c.c, c.ratio), c.expected) << c.ratio;
}

// The colour is computed first and then moved to the palette: grey 177 becomes white and grey 50
// black. Ratio 0 returns early in effect, leaving a grey that the palette doesn't contain.
TEST(MeekColor, OnAPanelWithPaletteThroughTheFunctionLibrary)
{
    panel::PanelSettings mono;
    mono.SetColorBits(1);
    mono.SetPalette({0x000000, 0xFFFFFF}, {0, 1});
    const function_api::FunctionLibrary function(VELT_BIN_DIR);
    ASSERT_TRUE(function.Has(function_api::kTransformPixel));
    EXPECT_EQ(CUnitPaint::MeekColor(panel::Rgb(100, 100, 100), 50, mono, function), 0xFFFFFFu);
    EXPECT_EQ(CUnitPaint::MeekColor(panel::Rgb(100, 100, 100), -50, mono, function), 0x000000u);
    EXPECT_EQ(CUnitPaint::MeekColor(panel::Rgb(100, 100, 100), 0, mono, function), panel::Rgb(100, 100, 100));

    // Without the entry point the colour stays as computed.
    const std::filesystem::path empty = std::filesystem::path(VELT_TEST_BUILD_DIR) / "no-function";
    // Does nothing if the directory is already there, so the test can be run again in the same
    // build tree.
    std::filesystem::create_directories(empty);
    // Constructing the library over a directory without it must not fail; the absence shows only
    // through Has.
    const function_api::FunctionLibrary missing(empty.string());
    EXPECT_FALSE(missing.Has(function_api::kTransformPixel));
    EXPECT_EQ(CUnitPaint::MeekColor(panel::Rgb(100, 100, 100), 50, mono, missing), panel::Rgb(177, 177, 177));

    // A panel without palette is never moved.
    panel::PanelSettings none;
    // Same colour and library as the first case, yet 177 stays: the palette decides whether the
    // library is used.
    EXPECT_EQ(CUnitPaint::MeekColor(panel::Rgb(100, 100, 100), 50, none, function), panel::Rgb(177, 177, 177));
}

} // namespace
