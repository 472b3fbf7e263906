// The gradient editors' positions as tables: a stop's fraction and x both
// ways, the drag bounds of each middle stop, the centre and focus sliders
// both ways, and the sliders' labels.
#include <gtest/gtest.h>

#include "editor/shapes/GradientMaps.h"

namespace {

using platform::gui::Rect;

// The span is the width of 280 less a margin of 3 on each side, so stops run from x 23 to x 297.
constexpr Rect kBar{20, 5, 300, 18}; // 274 pixels of stops

TEST(GradientMaps, StopFractionAndXBothWays)
{
    struct Case {
        float f;
        int x;
    };
    const Case cases[] = {{0.0f, 23}, {0.5f, 160}, {1.0f, 297}};
    EXPECT_EQ(gradient::BarSpan(kBar), 274);
    for (const Case& c : cases) {
        EXPECT_EQ(gradient::StopX(kBar, c.f), c.x) << c.f;
        // These fractions fall on whole pixels and survive the round trip. 0.75 below does not: x
        // 228 would give 205 / 274, about 0.748, so it is checked one way only.
        EXPECT_FLOAT_EQ(gradient::StopFraction(kBar, c.x), c.f) << c.x;
    }
    EXPECT_EQ(gradient::StopX(kBar, 0.75f), 228); // 205.5 pixels in, cut to 205
    EXPECT_FLOAT_EQ(gradient::StopFraction(kBar, 294), 271.0f / 274.0f);
}

// `stop` counts from 0 and `count` is the number of colours, so `count` - 2 entries of `stops` are
// in use.
TEST(GradientMaps, EachStopsDragBoundsWithThreeFourAndFiveColours)
{
    struct Case {
        const char* name;
        int stop, count;
        float stops[3];
        int x, expected;
    };
    // A stop keeps 3 pixels from either end (26 and 294), 3 from the stop before it and 9 from the
    // one after: with stop 2 at 228, stop 1 ends at 219. When the bounds cross, the one applied
    // last wins: 0.01 is x 25, so stop 1 goes to 16, below its lower bound of 26. For stop 3 it is
    // the lower bound: 0.99 is x 294, giving 297.
    const Case cases[] = {
        {"3 colours: stop 1 to the far right", 0, 3, {0.5f, 0, 0}, 1000, 294},
        {"3 colours: stop 1 to the far left", 0, 3, {0.5f, 0, 0}, -50, 26},
        {"3 colours: stop 1 inside", 0, 3, {0.5f, 0, 0}, 100, 100},
        {"4 colours: stop 1 stays before stop 2", 0, 4, {0.5f, 0.75f, 0}, 1000, 219},
        {"4 colours: the upper bound of stop 1 goes last", 0, 4, {0.5f, 0.01f, 0}, 100, 16},
        {"4 colours: stop 2 after stop 1", 1, 4, {0.5f, 0.75f, 0}, 0, 163},
        {"4 colours: stop 2 to the far right", 1, 4, {0.5f, 0.75f, 0}, 1000, 294},
        {"5 colours: stop 2 before stop 3", 1, 5, {0.5f, 0.75f, 0.875f}, 1000, 253},
        {"5 colours: the upper bound of stop 2 goes last", 1, 5, {0.5f, 0.6f, 0.1f}, 200, 41},
        {"5 colours: stop 3 after stop 2", 2, 5, {0.5f, 0.75f, 0.875f}, 0, 231},
        {"5 colours: stop 3 to the far right", 2, 5, {0.5f, 0.75f, 0.875f}, 1000, 294},
        {"5 colours: the lower bound of stop 3 goes last", 2, 5, {0.5f, 0.99f, 0.995f}, 250, 297},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gradient::ClampStopX(kBar, c.stop, c.count, c.stops, c.x), c.expected) << c.name;
}

// The scale has three pieces. Between the joints one unit takes 72 pixels, so 0.5 is 155 + 36 =
// 191; beyond them eight units share 72 pixels, so 5 is 227 + 4 * 9 = 263.
TEST(GradientMaps, CentreSlidersAtTheEndsJointsAndMiddle)
{
    constexpr int kOrigin = 5; // track 11 .. 299, middle 155, joints 83 and 227
    struct Case {
        const char* name;
        float value;
        int x;
    };
    const Case cases[] = {
        {"left end", -9.0f, 11}, {"outer left piece", -5.0f, 47}, {"left joint", -1.0f, 83},
        {"inner left", -0.5f, 119}, {"middle", 0.0f, 155}, {"inner right", 0.5f, 191},
        {"right joint", 1.0f, 227}, {"outer right piece", 5.0f, 263}, {"right end", 9.0f, 299},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gradient::CenterToX(kOrigin, c.value), c.x) << c.name;
        EXPECT_FLOAT_EQ(gradient::CenterFromX(kOrigin, c.x), c.value) << c.name;
    }
    // Positions off the track are held at its ends, so a drag can't leave -9 to 9.
    EXPECT_FLOAT_EQ(gradient::CenterFromX(kOrigin, 1000), 9.0f);
    EXPECT_FLOAT_EQ(gradient::CenterFromX(kOrigin, -1000), -9.0f);
}

// The focus has a single even scale over the same 288 pixels: 0.5 is 11 + 144 = 155. Positions
// outside give exactly 0 or 1.
TEST(GradientMaps, FocusSlidersAtBothEnds)
{
    constexpr int kOrigin = 5;
    struct Case {
        float value;
        int x;
    };
    const Case cases[] = {{0.0f, 11}, {0.5f, 155}, {1.0f, 299}};
    for (const Case& c : cases) {
        EXPECT_EQ(gradient::FocusToX(kOrigin, c.value), c.x) << c.value;
        EXPECT_FLOAT_EQ(gradient::FocusFromX(kOrigin, c.x), c.value) << c.x;
    }
    EXPECT_FLOAT_EQ(gradient::FocusFromX(kOrigin, -5), 0.0f);
    EXPECT_FLOAT_EQ(gradient::FocusFromX(kOrigin, 900), 1.0f);
}

TEST(GradientMaps, SliderLabelsShowWholePerCents)
{
    struct Case {
        const char* caption;
        float value;
        const char* label;
    };
    // The per cent is cut, not rounded: 0.129 shows 12. A minus sign takes the place of the space
    // after the caption, hence "X:-100%".
    const Case cases[] = {
        {"X:", 9.0f, "X: 900%"},
        {"Y:", 0.5f, "Y: 50%"},
        {"Ratio X:", 0.05f, "Ratio X: 5%"},
        {"Ratio Y:", 0.0f, "Ratio Y: 0%"},
        {"X:", -1.0f, "X:-100%"},
        {"X:", 0.129f, "X: 12%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gradient::SliderLabel(c.caption, c.value), c.label);
}

} // namespace
