// The time chart's editor preview, pixels read back: the grid with its fine
// and step lines, ticks and frame; the axes with their arrow heads and
// ticks; the sample lines; and charts whose counts leave an axis without
// steps. A new chart's colours come from the panel palette.
#include <gtest/gtest.h>

#include "editor/model/ProjectContext.h"
#include "editor/parts/PreviewRandom.h"
#include "editor/parts/UnitTimeChart.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/testing/Pixels.h"

namespace {

using platform::gui::Bitmap;
using platform::gui::Canvas;
using platform::gui::Rect;
using platform::gui::testing::CountPixels;
using platform::gui::testing::PixelAt;

constexpr ColorRef kGrey = 0x808080;   // the canvas before drawing
constexpr ColorRef kGrid = 0xFF0000;
constexpr ColorRef kBack = 0x00FFFF;
constexpr ColorRef kAxis = 0x0000FF;
constexpr ColorRef kLine = 0x00FF00;

// A chart of rectangle (0, 0, 60, 45): its area q is (5, 0) to (60, 40).
std::unique_ptr<CUnitTimeChart> Chart(bool grid, int n, int m)
{
    auto chart = std::make_unique<CUnitTimeChart>();
    chart->m_rect = {0, 0, 60, 45};
    chart->m_bGrid = grid ? 1 : 0;
    chart->m_crGrid = kGrid;
    chart->m_crBack = kBack;
    chart->m_crAxis = kAxis;
    chart->SetScaleCount(n - 1);
    chart->SetItemScaleCount(m - 1);
    return chart;
}

Bitmap Drawn(CUnitTimeChart& chart)
{
    Bitmap b(70, 50);
    b.Fill(kGrey);
    Canvas dc(b);
    chart.Draw(dc, 0);
    return b;
}

int Column(const Bitmap& b, int x, ColorRef c, int top = 0, int bottom = 50)
{
    return CountPixels(b, c, Rect{x, top, x + 1, bottom});
}

int Row(const Bitmap& b, int y, ColorRef c, int left = 0, int right = 70)
{
    return CountPixels(b, c, Rect{left, y, right, y + 1});
}

TEST(TimeChartDraw, TheGridDrawsItsTimeLinesTicksAndFrame)
{
    auto chart = Chart(true, 3, 1); // no Y steps: only the time axis has lines
    chart->m_nGridDivX = 2;
    const Bitmap b = Drawn(*chart);
    // Step 27.5, fine step 13.75: dotted at 19 and 46, solid at 33, rows 1 to 39.
    EXPECT_EQ(Column(b, 33, kGrid, 1, 40), 39);
    for (int x : {19, 46}) {
        EXPECT_GT(Column(b, x, kGrid, 1, 40), 5) << x;
        EXPECT_LT(Column(b, x, kGrid, 1, 40), 35) << x;
    }
    for (int x : {18, 20, 32, 34, 45, 47})
        EXPECT_EQ(Column(b, x, kGrid), 0) << x;
    EXPECT_EQ(PixelAt(b, 25, 20), kBack);
    // Ticks below the area at 5, 33 and 60; no ticks on the left.
    for (int x : {5, 33, 60})
        EXPECT_EQ(Column(b, x, kAxis, 41, 45), 4) << x;
    EXPECT_EQ(Column(b, 19, kAxis, 41, 45), 0);
    EXPECT_EQ(CountPixels(b, kAxis, Rect{0, 0, 5, 45}), 0);
    // The frame round q, from its bottom-right corner.
    EXPECT_EQ(Row(b, 0, kAxis, 5, 61), 56);
    EXPECT_EQ(Row(b, 40, kAxis, 5, 61), 56);
    EXPECT_EQ(Column(b, 5, kAxis, 0, 41), 41);
    EXPECT_EQ(Column(b, 60, kAxis, 0, 41), 41);
    EXPECT_EQ(PixelAt(b, 61, 20), kGrey);
}

TEST(TimeChartDraw, TheGridDrawsItsValueLinesAndTicksFromTheBottom)
{
    auto chart = Chart(true, 1, 3); // no time steps
    chart->m_nGridDivY = 2;
    const Bitmap b = Drawn(*chart);
    // Step 20, fine step 10: dotted at 30 and 10, solid at 20, from x 6 to 59.
    EXPECT_EQ(Row(b, 20, kGrid, 6, 60), 54);
    for (int y : {10, 30}) {
        EXPECT_GT(Row(b, y, kGrid, 6, 60), 5) << y;
        EXPECT_LT(Row(b, y, kGrid, 6, 60), 50) << y;
    }
    for (int y : {9, 11, 19, 21, 29, 31})
        EXPECT_EQ(Row(b, y, kGrid), 0) << y;
    for (int y : {0, 20, 40})
        EXPECT_EQ(Row(b, y, kAxis, 0, 5), 5) << y;
    EXPECT_EQ(Row(b, 30, kAxis, 0, 5), 0);
    EXPECT_EQ(CountPixels(b, kAxis, Rect{6, 41, 70, 50}), 0); // no ticks below
}

TEST(TimeChartDraw, WithoutTheGridTheAxesCarryArrowHeadsAndTicks)
{
    auto chart = Chart(false, 3, 3);
    const Bitmap b = Drawn(*chart);
    EXPECT_EQ(CountPixels(b, kBack), 0); // no background
    EXPECT_EQ(CountPixels(b, kGrid), 0);
    EXPECT_EQ(Row(b, 40, kAxis, 0, 60), 60);   // the time axis
    EXPECT_EQ(Column(b, 5, kAxis, 1, 46), 45); // the value axis, drawn upwards
    for (auto [x, y] : {std::pair{59, 41}, {57, 43}, {56, 44}, {59, 39}, {56, 36}, {4, 1}, {1, 4}, {6, 1}, {9, 4}})
        EXPECT_EQ(PixelAt(b, x, y), kAxis) << x << ", " << y;
    // q shrinks to (5, 7) to (53, 40): ticks at x 29 and 53, y 23 and 7.
    for (int x : {29, 53})
        EXPECT_EQ(Column(b, x, kAxis, 41, 45), 4) << x;
    for (int x : {28, 30, 52, 54})
        EXPECT_EQ(Column(b, x, kAxis, 41, 45), 0) << x;
    for (int y : {23, 7})
        EXPECT_EQ(Row(b, y, kAxis, 0, 5), 5) << y;
    for (int y : {22, 24, 8})
        EXPECT_EQ(Row(b, y, kAxis, 0, 4), 0) << y;
}

TEST(TimeChartDraw, EachLineJoinsItsSixSamplesInItsColour)
{
    for (bool grid : {true, false}) {
        SCOPED_TRACE(grid ? "grid" : "axes");
        auto chart = Chart(grid, 1, 1);
        auto item = std::make_unique<TimeChartItem>();
        item->color = kLine;
        const int samples[] = {0, 50, 100, 25, 75, 10};
        std::copy(std::begin(samples), std::end(samples), item->samples);
        chart->m_items.push_back(std::move(item));
        const Bitmap b = Drawn(*chart);
        // q: (5, 0, 60, 40) with the grid, (5, 7, 53, 40) without.
        const int left = 5, bottom = 40, width = grid ? 55 : 48, height = grid ? 40 : 33;
        for (int c = 0; c < 5; ++c) { // the last point ends the polyline and is left out
            const int x = left + static_cast<int>(c * width / 5.0 + 0.5);
            const int y = bottom - height * samples[c] / 100;
            EXPECT_EQ(PixelAt(b, x, y), kLine) << c;
        }
        EXPECT_GT(CountPixels(b, kLine), width);
    }
}

TEST(TimeChartDraw, CountsWithoutStepsOrGridLinesDrawWithoutDividing)
{
    struct Case {
        const char* name;
        bool grid;
        int n, m, divX, divY;
    };
    const Case cases[] = {
        {"n 1, m 0, grid", true, 1, 0, 5, 5}, {"n 1, m 0, axes", false, 1, 0, 5, 5},
        {"grid count 0", true, 3, 3, 0, 0},    {"negative grid counts", true, 3, 3, -2, -1},
        {"no scales at all", true, 0, -3, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = Chart(c.grid, c.n, c.m);
        chart->m_nGridDivX = c.divX;
        chart->m_nGridDivY = c.divY;
        const Bitmap b = Drawn(*chart);
        EXPECT_EQ(CountPixels(b, kGrid), 0); // no fine lines
        EXPECT_GT(CountPixels(b, kAxis), 0);
        if (c.grid && c.n == 3) {
            EXPECT_EQ(Column(b, 33, kAxis, 41, 45), 4); // the ticks stay
        }
    }
    auto hidden = Chart(true, 3, 3);
    hidden->m_bShow = false;
    EXPECT_EQ(CountPixels(Drawn(*hidden), kGrey), 70 * 50);
}

TEST(TimeChartLines, ANewLineDrawsItsSamplesFromTheSeededSource)
{
    preview_random::Seed(42);
    TimeChartItem first;
    preview_random::Seed(42);
    TimeChartItem again;
    EXPECT_TRUE(std::equal(std::begin(first.samples), std::end(first.samples), std::begin(again.samples)));
    for (int s : first.samples) {
        EXPECT_GE(s, 0);
        EXPECT_LT(s, 100);
    }
}

TEST(TimeChartLines, ANewChartTakesItsColoursFromThePanelPalette)
{
    ProjectContext project;
    ASSERT_TRUE(project.panel.SetPalette({0x112233, 0x445566, 0x778899}, {1, 2, 3}));
    CUnitTimeChart chart(&project);
    EXPECT_EQ(chart.m_crGrid, 0x112233u);
    EXPECT_EQ(chart.m_crBack, 0x445566u);
    EXPECT_EQ(chart.m_rect, (UnitRect{0, 0, 100, 100}));
    EXPECT_EQ(chart.m_pScales.size(), 6u);
    EXPECT_EQ(chart.GetPortCount(), 15);

    CUnitTimeChart plain;
    EXPECT_EQ(plain.m_crGrid, 0x000000u);
    EXPECT_EQ(plain.m_crBack, 0xFFFFFFu);
    EXPECT_EQ(plain.m_crAxis, 0u);
    EXPECT_FALSE(plain.m_linkPickHead.IsBound());
}

} // namespace
