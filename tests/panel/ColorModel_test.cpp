/*
 * Pins down the colour arithmetic of the panel model: brightness, bucket numbers, nearest levels,
 * palette searches, quantizing and inverting. Most functions change the colour in place and report
 * success separately, so the tests check both result and return value. Buckets are built from a
 * palette first and then searched ring by ring, which can give another answer than the full search
 * over the palette. The expected numbers depend on exact rounding and tie rules, so a small change
 * in either shows up here.
 */
#include "editor/panel/PanelColorModel.h"
#include "PanelFixtures.h"

#include <gtest/gtest.h>

using namespace panel;
using namespace paneltest;

namespace {

struct Rgb3 {
    int r, g, b;
};

} // namespace

TEST(ColorModel, LumaUsesTruncatedBt601Weights)
{
    EXPECT_EQ(Luma(255, 255, 255), 255);
    EXPECT_EQ(Luma(0, 0, 0), 0);
    // The weights are 0.299, 0.587 and 0.114, and the fraction is dropped, not rounded: green
    // gives 149, not 150.
    EXPECT_EQ(Luma(255, 0, 0), 76);  // 76.245
    EXPECT_EQ(Luma(0, 255, 0), 149); // 149.685
    EXPECT_EQ(Luma(0, 0, 255), 29);  // 29.07
    EXPECT_EQ(Luma(Rgb(255, 0, 0)), 76);
    const std::uint8_t bgr[3] = {255, 0, 0}; // blue first in memory
    EXPECT_EQ(Luma(bgr), 29);
}

// The index is red * 32 + green * 4 + blue, with red and green rounded to 0..7 and blue to 0..3. A
// red or green step is 255/7, about 36.4, so 18 rounds to 0 and 19 to 1; a blue step is 85, so 42
// gives 0 and 43 gives 1. Thus (19, 0, 43) lands in 1 * 32 + 0 * 4 + 1 = 33.
TEST(ColorModel, BucketIndexRoundsEachPartAtItsStep)
{
    struct Case {
        Rgb3 c;
        int index;
    };
    const Case cases[] = {
        {{255, 255, 255}, 255}, {{0, 0, 0}, 0},     {{18, 0, 42}, 0},   {{19, 0, 43}, 33},
        {{54, 0, 0}, 32},       {{55, 0, 0}, 64},   {{0, 18, 0}, 0},    {{0, 19, 0}, 4},
        {{0, 0, 127}, 1},       {{0, 0, 128}, 2},   {{0, 0, 212}, 2},   {{0, 0, 213}, 3},
        {{236, 0, 0}, 6 * 32},  {{237, 0, 0}, 7 * 32},
    };
    for (const auto& k : cases)
        EXPECT_EQ(ColorBucketIndex(k.c.r, k.c.g, k.c.b), k.index) << k.c.r << "," << k.c.g << "," << k.c.b;
    EXPECT_EQ(ColorBucketOf(Rgb(19, 0, 43)), 33);
}

TEST(ColorModel, MonoAndGreyThresholds)
{
    // Mono turns white from 128 up. The sixteen greys are multiples of 17, and the nearest one
    // wins: 127 / 17 is 7.47, giving 7 * 17 = 119, while 128 / 17 is 7.53, giving 8 * 17 = 136.
    struct Case {
        int grey;  // r = g = b, so Luma is the grey itself
        int mono;
        int gray16;
    };
    const Case cases[] = {{127, 0, 119}, {128, 255, 136}, {8, 0, 0}, {9, 0, 17}, {25, 0, 17},
                          {26, 0, 34},   {255, 255, 255}, {0, 0, 0}};
    for (const auto& k : cases) {
        auto v = static_cast<std::uint8_t>(k.grey);
        std::uint8_t r = v, g = v, b = v;
        EXPECT_EQ(ToMono(r, g, b), 1);
        EXPECT_EQ(r, k.mono) << k.grey;
        EXPECT_EQ(g, k.mono);
        EXPECT_EQ(b, k.mono);
        // ToMono has overwritten the three parts, so they are set again before the grey test.
        r = g = b = v;
        EXPECT_EQ(ToGray16(r, g, b), 1);
        EXPECT_EQ(r, k.gray16) << k.grey;
        EXPECT_EQ(b, k.gray16);
    }
}

TEST(ColorModel, NearestLevelsTakeTheHigherLevelOnATie)
{
    const PanelSettings p = Levels16Panel(); // red 0, 8, 16 ...; green 0, 4, 8 ...
    struct Case {
        int value, red, redIndex, green, greenIndex;
    };
    // For 12, red lies midway between 8 and 16 and takes 16, index 2, while green has 12 itself as
    // level 3. For 255 there is no higher level, so the top ones, 248 and 252, are used.
    const Case cases[] = {
        {12, 16, 2, 12, 3}, {11, 8, 1, 12, 3}, {4, 8, 1, 4, 1},     {3, 0, 0, 4, 1},
        {0, 0, 0, 0, 0},    {255, 248, 31, 252, 63}, {252, 248, 31, 252, 63},
    };
    for (const auto& k : cases) {
        auto r = static_cast<std::uint8_t>(k.value), g = r, b = r;
        // 99 is no valid index, the highest being 63, so an index left unwritten would show.
        std::uint8_t ri = 99, gi = 99, bi = 99;
        EXPECT_EQ(NearestLevels16(p, r, g, b, ri, gi, bi), 1);
        EXPECT_EQ(r, k.red) << k.value;
        EXPECT_EQ(ri, k.redIndex) << k.value;
        EXPECT_EQ(g, k.green) << k.value;
        EXPECT_EQ(gi, k.greenIndex) << k.value;
        EXPECT_EQ(b, k.red);
        EXPECT_EQ(bi, k.redIndex);
    }
}

TEST(ColorModel, PaletteEntryMapsToItself)
{
    const PanelSettings p = PalettePanel(Palette332());
    // Without buckets the search below could not find anything, so the test stops here if the
    // palette could not be filed.
    ASSERT_TRUE(p.HasColorBuckets());
    for (ColorRef c : p.GetPanelPalette()) {
        auto r = static_cast<std::uint8_t>(RedOf(c)), g = static_cast<std::uint8_t>(GreenOf(c)),
             b = static_cast<std::uint8_t>(BlueOf(c));
        ASSERT_TRUE(NearestPaletteColor(p.GetColorBuckets(), r, g, b));
        EXPECT_EQ(Rgb(r, g, b), c);
    }
}

TEST(ColorModel, BucketSearchFindsTheNeighbourInBlueInRingOne)
{
    // The query (0, 0, 100) sits in bucket 1; the only colour sits in bucket 0.
    ColorBuckets buckets;
    ASSERT_TRUE(buckets.Build(std::vector<ColorRef>{Rgb(0, 0, 40), Rgb(255, 255, 255)}));
    std::uint8_t r = 0, g = 0, b = 100;
    // Bucket 0 is one blue step from bucket 1, while white sits in the last bucket, 255, far
    // outside the first ring.
    ASSERT_TRUE(NearestPaletteColor(buckets, r, g, b));
    EXPECT_EQ(Rgb(r, g, b), Rgb(0, 0, 40));
}

TEST(ColorModel, BucketSearchStopsAtTheFirstRingWhileTheFullSearchFindsTheNearest)
{
    // Query (54, 0, 0) in bucket (1, 0, 0). A = (54, 0, 127) in (1, 0, 1): ring 1,
    // distance 127^2. C = (127, 0, 0) in (3, 0, 0): ring 2, distance 73^2, nearer.
    const std::vector<ColorRef> palette{Rgb(54, 0, 127), Rgb(127, 0, 0)};
    ColorBuckets buckets;
    ASSERT_TRUE(buckets.Build(palette));
    std::uint8_t r = 54, g = 0, b = 0;
    ASSERT_TRUE(NearestPaletteColor(buckets, r, g, b));
    EXPECT_EQ(Rgb(r, g, b), Rgb(54, 0, 127)) << "preview search";
    // The two searches disagree on purpose here: the preview returns entry 0 at 127^2 = 16129, the
    // download entry 1 at 73^2 = 5329. Replacing one by the other would change the colours.
    EXPECT_EQ(NearestPaletteIndex(palette, Rgb(54, 0, 0)), 1) << "download search";
}

TEST(ColorModel, EqualDistancesKeepTheFirstVisited)
{
    // Both at distance 10 from (100, 100, 100), in its own bucket (3, 3, 1).
    const std::vector<ColorRef> palette{Rgb(100, 100, 110), Rgb(100, 100, 90)};
    ColorBuckets buckets;
    ASSERT_TRUE(buckets.Build(palette));
    std::uint8_t r = 100, g = 100, b = 100;
    ASSERT_TRUE(NearestPaletteColor(buckets, r, g, b));
    EXPECT_EQ(Rgb(r, g, b), palette[0]);
    EXPECT_EQ(NearestPaletteIndex(palette, Rgb(100, 100, 100)), 0);
    // A blue of 95 breaks the tie: it is 15 away from 110 but 5 from 90, so the second entry wins.
    // An empty palette has no index to give and yields -1.
    EXPECT_EQ(NearestPaletteIndex(palette, Rgb(100, 100, 95)), 1);
    EXPECT_EQ(NearestPaletteIndex({}, Rgb(1, 2, 3)), -1);
}

// From black to white the squared distance is 3 * 255^2 = 195075, the largest there is. A
// candidate must be nearer than that to count, so the search fails and leaves the colour as it
// came.
TEST(ColorModel, NothingAtLessThanTheLargestDistanceIsNotFound)
{
    ColorBuckets buckets;
    ASSERT_TRUE(buckets.Build(std::vector<ColorRef>{Rgb(255, 255, 255)}));
    std::uint8_t r = 0, g = 0, b = 0;
    EXPECT_FALSE(NearestPaletteColor(buckets, r, g, b));
    EXPECT_EQ(Rgb(r, g, b), Rgb(0, 0, 0));
    ColorBuckets empty;
    EXPECT_FALSE(empty.HasBuckets());
    r = 10;
    EXPECT_FALSE(NearestPaletteColor(empty, r, g, b));
    EXPECT_EQ(r, 10);
}

TEST(ColorModel, BucketsRefuseMoreThanTwentyColoursInOneBucket)
{
    ColorBuckets buckets;
    std::vector<ColorRef> twenty(20, Rgb(1, 1, 1));
    EXPECT_TRUE(buckets.Build(twenty));
    EXPECT_EQ(buckets.Count(0), 20);
    twenty.push_back(Rgb(2, 2, 2));
    // (2, 2, 2) rounds into bucket 0 as well and is the twenty-first there. The failed build also
    // drops the buckets of the successful one before it.
    EXPECT_FALSE(buckets.Build(twenty));
    EXPECT_FALSE(buckets.HasBuckets());
}

TEST(ColorModel, QuantizeByPaletteCount)
{
    struct Case {
        const char* panel;
        PanelSettings settings;
        ColorRef in;
        ColorRef out;
        bool computed;
    };
    // ColorRef keeps red in the lowest byte, so 0x0000FF is red and 0xFF0000 blue.
    PanelSettings four = PalettePanel({0, 0x0000FF, 0x00FF00, 0xFF0000});
    // The panel's palette decides the method: threshold, grey steps, palette search or 16-bit
    // levels. True colour and the four-colour panel just lose the top byte, so (9, 9, 9) stays
    // although the four-colour palette lacks it.
    const Case cases[] = {
        {"mono", MonoPanel(), Rgb(128, 128, 128), Rgb(255, 255, 255), true},
        {"mono", MonoPanel(), 0xAA000000 | Rgb(127, 127, 127), Rgb(0, 0, 0), true},
        {"grey", GreyPanel(), Rgb(9, 9, 9), Rgb(17, 17, 17), true},
        {"256", PalettePanel(Palette332()), Rgb(70, 75, 90), Rgb(73, 73, 85), true},
        {"16-bit", Levels16Panel(), Rgb(12, 11, 250), Rgb(16, 12, 248), true},
        {"24-bit", TrueColourPanel(), 0xFF000000 | Rgb(1, 2, 3), Rgb(1, 2, 3), true},
        {"4 colours", four, 0x12000000 | Rgb(9, 9, 9), Rgb(9, 9, 9), true},
    };
    for (const auto& k : cases) {
        ColorRef c = k.in;
        EXPECT_EQ(QuantizeColor(k.settings, c), k.computed) << k.panel;
        EXPECT_EQ(c, k.out) << k.panel;
    }
}

TEST(ColorModel, QuantizeLeavesTheColourWhenThePaletteSearchFindsNone)
{
    std::vector<ColorRef> palette(255, Rgb(255, 255, 255));
    palette.push_back(Rgb(254, 255, 255));
    // 256 colours in one bucket cannot be filed: the buckets stay empty.
    PanelSettings p;
    EXPECT_FALSE(p.SetPalette(palette, std::vector<std::uint8_t>(256, 0)));
    ColorRef c = 0x7F000000 | Rgb(1, 2, 3);
    // A failed search leaves even the top byte 0x7F in place, whereas a successful call clears it.
    EXPECT_FALSE(QuantizeColor(p, c));
    EXPECT_EQ(c, 0x7F000000 | Rgb(1, 2, 3));
}

TEST(ColorModel, InverseColours)
{
    struct Case {
        const char* panel;
        PanelSettings settings;
        ColorRef in;
        ColorRef out;
    };
    // Each part is taken from 255 and the result is matched to the panel. Grey 200 becomes 55,
    // nearer to 51 than to 68; on the 16-bit panel (243, 0, 255) becomes (12, 255, 0) and then
    // (16, 252, 0). With three colours, white becomes black, which is equally far from red and
    // blue, so the first entry, red, is taken.
    const Case cases[] = {
        {"24-bit white", TrueColourPanel(), Rgb(255, 255, 255), Rgb(0, 0, 0)},
        {"24-bit", TrueColourPanel(), Rgb(10, 20, 30), Rgb(245, 235, 225)},
        // Mono and grey palettes are searched as palettes, not by threshold.
        {"mono white", MonoPanel(), Rgb(255, 255, 255), Rgb(0, 0, 0)},
        {"mono dark", MonoPanel(), Rgb(100, 100, 100), Rgb(255, 255, 255)},
        {"grey", GreyPanel(), Rgb(200, 200, 200), Rgb(51, 51, 51)},
        {"256", PalettePanel(Palette332()), Rgb(255, 255, 255), Rgb(0, 0, 0)},
        {"256", PalettePanel(Palette332()), Rgb(0, 0, 0), Rgb(255, 255, 255)},
        {"16-bit", Levels16Panel(), Rgb(243, 0, 255), Rgb(16, 252, 0)},
        {"3 colours, first of equal", PalettePanel({0x0000FF, 0xFF0000, 0xFFFFFF}), Rgb(255, 255, 255), 0x0000FF},
    };
    for (const auto& k : cases)
        EXPECT_EQ(GetInverseColor(k.settings, k.in), k.out) << k.panel;
}

TEST(ColorModel, MatchPanelColorUsesTheOpenProjectsPanel)
{
    const PanelSettings current = MonoPanel(); // the project's, as its context holds it
    ColorRef c = Rgb(200, 200, 200);
    MatchPanelColor(current, c);
    EXPECT_EQ(c, Rgb(255, 255, 255));
}
