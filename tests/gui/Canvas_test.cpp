/*
 * Pins down which pixels the canvas touches when it draws lines, rectangles, curved figures,
 * regions and patterned fills, and how line modes, clipping and coordinate mapping change that.
 * The tests draw on a small bitmap, then compare single pixels and whole colour counts, so that
 * both a missing and a stray pixel fail. Right and bottom edges and the end points of lines are
 * left out, and many of the expected counts follow from this. On failure several tests print the
 * bitmap as a text picture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "platform/gui/Canvas.h"
#include "platform/gui/testing/Pixels.h"

using namespace platform::gui;
using platform::gui::testing::CountPixels;
using platform::gui::testing::Picture;

namespace {

constexpr ColorRef kRed = Rgb(255, 0, 0);
constexpr ColorRef kBlue = Rgb(0, 0, 255);
constexpr ColorRef kGreen = Rgb(0, 255, 0);

// The bitmap must be declared before the canvas that is constructed on it. It starts white, and
// tests that select no pen rely on the canvas starting with a black one-pixel pen.
class CanvasTest : public ::testing::Test {
protected:
    CanvasTest() : bitmap(20, 16, 32), canvas(bitmap) { bitmap.Fill(kWhite); }
    ColorRef At(int x, int y) const { return bitmap.GetPixel(x, y); }
    Bitmap bitmap;
    Canvas canvas;
};

TEST_F(CanvasTest, RectangleLeavesRightAndBottomEdgesOut)
{
    canvas.SelectPen(Pen::Solid(kBlack));
    canvas.SelectBrush(Brush::Solid(kRed));
    canvas.Rectangle({2, 3, 8, 9});
    EXPECT_EQ(At(2, 3), kBlack);
    EXPECT_EQ(At(7, 8), kBlack) << Picture(bitmap, {0, 0, 12, 12}, kBlack);
    EXPECT_EQ(At(8, 8), kWhite);
    EXPECT_EQ(At(7, 9), kWhite);
    EXPECT_EQ(At(1, 3), kWhite);
    EXPECT_EQ(At(4, 5), kRed);
    // The rectangle covers columns 2 to 7 and rows 3 to 8, which is 6 x 6. Its outline has two
    // full rows of 6 and two sides of 4, leaving 4 x 4 for the brush.
    EXPECT_EQ(CountPixels(bitmap, kBlack), 2 * 6 + 2 * 4);
    EXPECT_EQ(CountPixels(bitmap, kRed), 4 * 4);
}

// A one-pixel solid pen with a solid or hollow brush gives the pixels of
// the masked drawing (which a clip over the whole bitmap forces).
TEST(CanvasRectangle, TheDirectFillGivesThePixelsOfTheMaskedDrawing)
{
    // The cases take in swapped corners, one-pixel width and height, a single pixel, sizes of two
    // that have no inside, rectangles reaching over the bitmap's edges, and one of zero width.
    const Rect rects[] = {{2, 3, 8, 9},   {8, 9, 2, 3},    {4, 4, 5, 12},     {4, 4, 12, 5},  {6, 6, 7, 7},
                          {3, 3, 5, 5},   {3, 3, 5, 10},   {-3, -2, 5, 6},    {15, 10, 30, 30}, {5, 5, 5, 9}};
    for (const Rect& r : rects)
        for (const Brush& brush : {Brush::Solid(kRed), Brush::Hollow()})
            for (const Pen& pen : {Pen::Solid(kBlue), Pen::Solid(kBlue, 0), Pen{PenStyle::InsideFrame, 1, kBlue}}) {
                SCOPED_TRACE(::testing::Message() << r.left << "," << r.top << "," << r.right << "," << r.bottom
                                                  << (brush.IsHollow() ? " hollow" : " solid") << " pen width "
                                                  << pen.width);
                Bitmap direct(20, 16), masked(20, 16);
                direct.Fill(kWhite);
                masked.Fill(kWhite);
                Canvas fast(direct), slow(masked);
                // The region equals the bitmap's area, so it cuts nothing off and any difference
                // comes from the way of drawing.
                const Region all = Region::FromRect({0, 0, 20, 16});
                slow.SelectClipRegion(&all);
                for (Canvas* c : {&fast, &slow}) {
                    c->SelectPen(pen);
                    c->SelectBrush(brush);
                    c->Rectangle(r);
                }
                for (int y = 0; y < 16; ++y)
                    for (int x = 0; x < 20; ++x)
                        ASSERT_EQ(direct.GetPixel(x, y), masked.GetPixel(x, y)) << x << "," << y;
            }
}

// With no pen, Rectangle loses one more column and row: {2, 2, 8, 8} fills 5 x 5. FillRect uses no
// pen and fills the full 6 x 6, up to but without column 16 and row 8.
TEST_F(CanvasTest, RectangleWithoutPenIsOnePixelSmallerButFillRectIsNot)
{
    canvas.SelectPen(Pen::Null());
    canvas.SelectBrush(Brush::Solid(kRed));
    canvas.Rectangle({2, 2, 8, 8});
    EXPECT_EQ(CountPixels(bitmap, kRed), 5 * 5);
    canvas.FillRect({10, 2, 16, 8}, Brush::Solid(kBlue));
    EXPECT_EQ(CountPixels(bitmap, kBlue), 6 * 6);
    EXPECT_EQ(At(15, 7), kBlue);
    EXPECT_EQ(At(16, 7), kWhite);
}

// The first line covers x = 2 to 9, the second y = 4 to 8. The corner (10, 4) is left out by the
// first and drawn as the start of the second, so it is not painted twice, which would matter in an
// inverting mode.
TEST_F(CanvasTest, LineToLeavesOutItsEndPointAndMovesOn)
{
    canvas.MoveTo(2, 4);
    canvas.LineTo(10, 4);
    canvas.LineTo(10, 9);
    EXPECT_EQ(At(2, 4), kBlack);
    EXPECT_EQ(At(9, 4), kBlack);
    EXPECT_EQ(At(10, 4), kBlack); // start of the second segment
    EXPECT_EQ(At(10, 8), kBlack);
    EXPECT_EQ(At(10, 9), kWhite);
    EXPECT_EQ(canvas.CurrentPosition(), (Point{10, 9}));
    EXPECT_EQ(CountPixels(bitmap, kBlack), 8 + 5);
}

TEST_F(CanvasTest, LinesRunningUpOrLeftKeepTheirStartAndLeaveOutTheirEnd)
{
    canvas.MoveTo(10, 9);
    canvas.LineTo(10, 4); // up
    canvas.LineTo(2, 4);  // left
    EXPECT_EQ(At(10, 9), kBlack);
    EXPECT_EQ(At(10, 5), kBlack);
    EXPECT_EQ(At(10, 4), kBlack); // start of the second segment
    EXPECT_EQ(At(3, 4), kBlack);
    EXPECT_EQ(At(2, 4), kWhite);
    // Going up covers y = 9 to 5, going left covers x = 10 to 3.
    EXPECT_EQ(CountPixels(bitmap, kBlack), 5 + 8);

    // A diagonal covers the same pixels either way but for its two ends.
    bitmap.Fill(kWhite);
    canvas.Polyline({{1, 1}, {7, 4}});
    const std::string forward = Picture(bitmap, {0, 0, 9, 6}, kBlack);
    bitmap.Fill(kWhite);
    canvas.Polyline({{7, 4}, {1, 1}});
    EXPECT_EQ(At(7, 4), kBlack);
    EXPECT_EQ(At(1, 1), kWhite);
    // The backward line has its start (7, 4) and lacks its end (1, 1), the reverse of the forward
    // one. Exchanging these two pixels by hand makes the pictures equal if everything between them
    // matches.
    bitmap.SetPixel(7, 4, kWhite);
    bitmap.SetPixel(1, 1, kBlack);
    EXPECT_EQ(Picture(bitmap, {0, 0, 9, 6}, kBlack), forward);
    EXPECT_EQ(CountPixels(bitmap, kBlack), 6);
}

// Without the geometric flag a dotted pen wider than one pixel is drawn without gaps. The 10
// columns times 3 rows also show that the ends add nothing to the length.
TEST_F(CanvasTest, WidePenCoversItsWidthAndDrawsStylesSolid)
{
    canvas.SelectPen({PenStyle::Dot, 3, kBlack});
    canvas.MoveTo(2, 8);
    canvas.LineTo(12, 8);
    EXPECT_EQ(CountPixels(bitmap, kBlack), 10 * 3) << Picture(bitmap, {0, 4, 16, 12}, kBlack);
    for (int y : {7, 8, 9})
        EXPECT_EQ(At(5, y), kBlack);
}

// The fourth pen field asks for a geometric pen. At width 3 the dot covers x = 2 to 10 and the gap
// x = 11 to 19, where the line ends before x = 20.
TEST_F(CanvasTest, WideGeometricPenKeepsItsGapsScaledWithTheWidth)
{
    canvas.SelectPen({PenStyle::Dot, 3, kBlack, true});
    canvas.SetBkMode(BackgroundMode::Transparent);
    canvas.MoveTo(2, 8);
    canvas.LineTo(20, 8);
    // A dot of 9 x 3 pixels, then a gap as long.
    for (int y : {7, 8, 9}) {
        EXPECT_EQ(At(2, y), kBlack) << Picture(bitmap, {0, 4, 20, 12}, kBlack);
        EXPECT_EQ(At(10, y), kBlack);
        EXPECT_EQ(At(11, y), kWhite);
        EXPECT_EQ(At(19, y), kWhite);
    }
    EXPECT_EQ(CountPixels(bitmap, kBlack), 9 * 3);
}

// The 12 pixels split evenly into dots and gaps. Opaque mode paints the gaps in the background
// colour, transparent mode leaves the bitmap's white. The second line uses another row so that the
// first cannot affect its counts.
TEST_F(CanvasTest, DottedPenGapsTakeTheBackgroundWhenOpaque)
{
    canvas.SelectPen({PenStyle::Dot, 1, kBlack});
    canvas.SetBkColor(kRed);
    canvas.MoveTo(0, 2);
    canvas.LineTo(12, 2);
    EXPECT_EQ(CountPixels(bitmap, kBlack, {0, 2, 12, 3}), 6);
    EXPECT_EQ(CountPixels(bitmap, kRed, {0, 2, 12, 3}), 6);
    canvas.SetBkMode(BackgroundMode::Transparent);
    canvas.MoveTo(0, 5);
    canvas.LineTo(12, 5);
    EXPECT_EQ(CountPixels(bitmap, kBlack, {0, 5, 12, 6}), 6);
    EXPECT_EQ(CountPixels(bitmap, kWhite, {0, 5, 12, 6}), 6);
}

struct ModeCase {
    const char* name;
    LineMode mode;
};

class LineModeTest : public CanvasTest, public ::testing::WithParamInterface<ModeCase> {};

// Inverting and xor undo themselves, so drawing the same figures again must bring back the old
// pixels. That holds if each figure changes a pixel equally often on both passes, even where
// figures overlap.
TEST_P(LineModeTest, DrawingTwiceRestoresTheBitmap)
{
    // Gives the pixels varied colours, so that the restore is checked on more than one value. The
    // products x * 12 and y * 15 stay below 256 (at most 228 and 225); x * y reaches 285 and needs
    // the mask.
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            bitmap.SetPixel(x, y, Rgb(x * 12, y * 15, (x * y) & 0xFF));
    const Bitmap before = bitmap.Copy();
    canvas.SetLineMode(GetParam().mode);
    canvas.SelectPen(Pen::Solid(Rgb(0x5A, 0xC3, 0x0F), 2));
    canvas.SelectBrush(Brush::Solid(Rgb(0x12, 0x34, 0x56)));
    auto drawAll = [&] {
        canvas.Rectangle({1, 1, 9, 7});
        canvas.Ellipse({8, 2, 19, 14});
        canvas.MoveTo(0, 15);
        canvas.LineTo(19, 9);
        canvas.Polygon({{2, 9}, {8, 15}, {1, 14}});
    };
    drawAll();
    EXPECT_GT(bitmap.Width() * bitmap.Height() - CountPixels(bitmap, kBlack), 0);
    // Guards against a drawing that does nothing, which would pass the restore check below.
    bool changed = false;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            changed |= bitmap.GetPixel(x, y) != before.GetPixel(x, y);
    EXPECT_TRUE(changed);
    drawAll();
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            ASSERT_EQ(bitmap.GetPixel(x, y), before.GetPixel(x, y)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Modes, LineModeTest,
                         ::testing::Values(ModeCase{"Not", LineMode::Not}, ModeCase{"Xor", LineMode::XorPen}),
                         [](const auto& info) { return std::string(info.param.name); });

// White turns black because it is inverted, not because of the pen colour. The end point (5, 0)
// stays out of the line as in the normal mode.
TEST_F(CanvasTest, NotModeInvertsThePenPixels)
{
    canvas.SetLineMode(LineMode::Not);
    canvas.MoveTo(0, 0);
    canvas.LineTo(5, 0);
    EXPECT_EQ(At(0, 0), kBlack);
    EXPECT_EQ(At(5, 0), kWhite);
}

TEST_F(CanvasTest, MonochromePatternTakesTextAndBackgroundColours)
{
    Bitmap pattern(2, 2, 1); // black everywhere but (1, 0) and (0, 1)
    pattern.SetPixel(1, 0, kWhite);
    pattern.SetPixel(0, 1, kWhite);
    canvas.SetTextColor(kRed);
    canvas.SetBkColor(kBlue);
    canvas.FillRect({0, 0, 6, 6}, Brush::Pattern(pattern));
    EXPECT_EQ(At(0, 0), kRed);
    EXPECT_EQ(At(1, 0), kBlue);
    EXPECT_EQ(At(0, 1), kBlue);
    EXPECT_EQ(At(1, 1), kRed);
    // The 2 x 2 tile repeats, so (4, 2) equals (0, 0) and (5, 2) equals (1, 0). Half of the 36
    // pixels are red.
    EXPECT_EQ(At(4, 2), kRed);
    EXPECT_EQ(At(5, 2), kBlue);
    EXPECT_EQ(CountPixels(bitmap, kRed), 18);
}

// The one black pixel of the 3 x 3 tile lands on the origin (1, 2) and then on every third pixel:
// x = 1, 4, 7 and y = 2, 5, 8, nine in all.
TEST_F(CanvasTest, PatternFollowsTheBrushOrigin)
{
    Bitmap pattern(3, 3, 1);
    pattern.Fill(kWhite);
    pattern.SetPixel(0, 0, kBlack);
    canvas.SetBrushOrigin({1, 2});
    canvas.SetTextColor(kGreen);
    canvas.FillRect({0, 0, 9, 9}, Brush::Pattern(pattern));
    EXPECT_EQ(At(1, 2), kGreen);
    EXPECT_EQ(At(4, 5), kGreen);
    EXPECT_EQ(At(0, 0), kWhite);
    EXPECT_EQ(CountPixels(bitmap, kGreen), 9);
}

// The hatch repeats every 8 pixels. In an 8 x 8 square the horizontal one gives one line of 8,
// leaving 56. The cross gives 8 + 8 - 1 = 15, as the lines share a pixel, leaving 49.
TEST_F(CanvasTest, HatchGapsFollowTheBackgroundMode)
{
    canvas.SetBkColor(kBlue);
    canvas.FillRect({0, 0, 8, 8}, Brush::Hatch(GdiHatch::Horizontal, kRed));
    EXPECT_EQ(CountPixels(bitmap, kRed, {0, 0, 8, 8}), 8);
    EXPECT_EQ(CountPixels(bitmap, kBlue, {0, 0, 8, 8}), 56);
    canvas.SetBkMode(BackgroundMode::Transparent);
    canvas.FillRect({8, 8, 16, 16}, Brush::Hatch(GdiHatch::Cross, kRed));
    EXPECT_EQ(CountPixels(bitmap, kRed, {8, 8, 16, 16}), 15);
    EXPECT_EQ(CountPixels(bitmap, kWhite, {8, 8, 16, 16}), 49);
}

TEST_F(CanvasTest, EllipseAndRoundRectStayInsideTheirRectangle)
{
    canvas.SelectBrush(Brush::Solid(kRed));
    canvas.Ellipse({2, 1, 12, 9});
    canvas.RoundRect({13, 1, 20, 15}, 4, 4);
    // The two rectangles do not overlap, so a pixel outside both is an overshoot of one of the
    // figures. The checks below make sure that the ellipse also reaches its extreme rows 1 and 8
    // and columns 2 and 11.
    const Rect inside1{2, 1, 12, 9}, inside2{13, 1, 20, 15};
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (At(x, y) != kWhite) {
                ASSERT_TRUE(inside1.Contains({x, y}) || inside2.Contains({x, y})) << x << "," << y;
            }
    EXPECT_EQ(At(7, 1), kBlack) << Picture(bitmap, {0, 0, 20, 16}, kBlack);
    EXPECT_EQ(At(7, 8), kBlack) << Picture(bitmap, {0, 0, 20, 16}, kBlack);
    EXPECT_EQ(At(2, 5), kBlack);
    EXPECT_EQ(At(11, 5), kBlack);
    EXPECT_EQ(At(7, 5), kRed);
    EXPECT_EQ(At(13, 1), kWhite); // rounded corner
    EXPECT_EQ(At(16, 1), kBlack);
}

// The inside of a curved figure meets its outline: no pixel of the inside
// touches the outside, and drawn in one colour each row is one unbroken run.
TEST_F(CanvasTest, CurvedFiguresLeaveNoGapBetweenInsideAndOutline)
{
    // Kept as functions so that each figure can be drawn twice, first with outline and inside in
    // different colours, then in a single colour.
    const std::vector<std::function<void(Canvas&)>> figures = {
        [](Canvas& c) { c.Ellipse({0, 0, 9, 7}); },
        [](Canvas& c) { c.Ellipse({1, 2, 18, 15}); },
        [](Canvas& c) { c.RoundRect({1, 1, 15, 11}, 6, 6); },
        [](Canvas& c) { c.RoundRect({0, 0, 20, 16}, 9, 5); },
    };
    for (size_t f = 0; f < figures.size(); ++f) {
        SCOPED_TRACE(f);
        Bitmap outlined(20, 16, 32); // white: the outside
        outlined.Fill(kWhite);
        {
            Canvas dc(outlined);
            dc.SelectPen(Pen::Solid(kBlack));
            dc.SelectBrush(Brush::Solid(kRed));
            figures[f](dc);
        }
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 20; ++x) {
                if (outlined.GetPixel(x, y) != kRed)
                    continue;
                // Some figures touch the bitmap's edge, where a neighbour may lie outside.
                // GetPixel reads black there, so it does not count as a gap.
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    ASSERT_NE(outlined.GetPixel(x + dx, y + dy), kWhite)
                        << x << "," << y << "\n" << Picture(outlined, {0, 0, 20, 16}, kBlack);
            }
        Bitmap single(20, 16, 32);
        {
            Canvas dc(single);
            dc.SelectPen(Pen::Solid(kWhite));
            dc.SelectBrush(Brush::Solid(kWhite));
            figures[f](dc);
        }
        for (int y = 0; y < 16; ++y) {
            int runs = 0;
            // Counts a run where a white pixel has no white one to its left: white, black, white
            // gives 2 and fails. Rows the figure does not reach give 0, hence the check for at
            // most one.
            for (int x = 0; x < 20; ++x)
                runs += single.GetPixel(x, y) == kWhite && (x == 0 || single.GetPixel(x - 1, y) != kWhite);
            ASSERT_LE(runs, 1) << "row " << y << "\n" << Picture(single, {0, 0, 20, 16}, kWhite);
        }
    }
}

// The same start and end points give complementary parts of the ellipse in the two directions. The
// areas expected to be empty keep clear of the end points, whose pixels belong to both parts.
TEST_F(CanvasTest, ArcDirectionChoosesTheSideOfTheEllipse)
{
    const Rect box{0, 0, 15, 15};
    const Point right{14, 7}, top{7, 0};
    canvas.Arc(box, right, top); // counter-clockwise: the upper right quarter
    EXPECT_GT(CountPixels(bitmap, kBlack, {8, 0, 15, 7}), 0);
    EXPECT_EQ(CountPixels(bitmap, kBlack, {0, 8, 15, 15}), 0);
    bitmap.Fill(kWhite);
    canvas.SetArcDirection(ArcDirection::Clockwise);
    canvas.Arc(box, right, top); // three quarters through the bottom and the left
    EXPECT_GT(CountPixels(bitmap, kBlack, {0, 9, 15, 15}), 0);
    EXPECT_EQ(CountPixels(bitmap, kBlack, {9, 1, 15, 6}), 0);
}

// Uses the end points of the arc test, so the sector is the upper right quarter around the centre
// near (7, 7). The other two pixels lie in the lower left and upper left quarters.
TEST_F(CanvasTest, PieFillsItsSector)
{
    canvas.SelectBrush(Brush::Solid(kRed));
    canvas.Pie({0, 0, 15, 15}, {14, 7}, {7, 0});
    EXPECT_EQ(At(10, 4), kRed);
    EXPECT_EQ(At(4, 10), kWhite);
    EXPECT_EQ(At(4, 4), kWhite);
}

TEST_F(CanvasTest, RegionsCombineAndFill)
{
    const Region band = Region::FromRect({0, 4, 20, 8});
    const Region triangle = Region::FromPolygon({{0, 0}, {16, 0}, {0, 16}});
    const Region both = Region::Combine(band, triangle, RegionOp::And);
    // (1, 5) is in both shapes, (1, 2) is above the band, and (14, 5) is past the slanted side,
    // where x + y = 19 exceeds 16.
    EXPECT_TRUE(both.Contains({1, 5}));
    EXPECT_FALSE(both.Contains({1, 2}));
    EXPECT_FALSE(both.Contains({14, 5}));
    canvas.FillRegion(both, Brush::Solid(kRed));
    EXPECT_EQ(At(1, 5), kRed);
    EXPECT_EQ(At(1, 8), kWhite);
    EXPECT_EQ(At(15, 6), kWhite);
    // Equal counts mean that no red pixel lies outside the region's bounds.
    EXPECT_EQ(CountPixels(bitmap, kRed), CountPixels(bitmap, kRed, both.Bounds()));
}

TEST_F(CanvasTest, ClipRegionLimitsDrawing)
{
    const Region clip = Region::FromRect({5, 5, 10, 10});
    canvas.SelectClipRegion(&clip);
    canvas.FillRect({0, 0, 20, 16}, Brush::Solid(kRed));
    EXPECT_EQ(CountPixels(bitmap, kRed), 25);
    // A null region removes the clip, so the same fill now reaches all 320 pixels instead of 5 x
    // 5.
    canvas.SelectClipRegion(nullptr);
    canvas.FillRect({0, 0, 20, 16}, Brush::Solid(kRed));
    EXPECT_EQ(CountPixels(bitmap, kRed), 20 * 16);
}

TEST_F(CanvasTest, ZoomOfTwoDoublesCoordinates)
{
    canvas.SetMapMode(MapMode::Anisotropic);
    canvas.SetWindowExt({100, 100});
    canvas.SetViewportExt({200, 200});
    EXPECT_EQ(canvas.LogicalToDevice({3, 4}), (Point{6, 8}));
    EXPECT_EQ(canvas.DeviceToLogical({6, 8}), (Point{3, 4}));
    canvas.SelectBrush(Brush::Solid(kRed));
    // Becomes {2, 2, 10, 12} in device pixels. The right and bottom edges are left out after
    // scaling, so the last pixel is (9, 11).
    canvas.Rectangle({1, 1, 5, 6});
    EXPECT_EQ(At(2, 2), kBlack);
    EXPECT_EQ(At(9, 11), kBlack) << Picture(bitmap, {0, 0, 14, 14}, kBlack);
    EXPECT_EQ(At(10, 11), kWhite);
    EXPECT_EQ(At(9, 12), kWhite);
    EXPECT_EQ(At(5, 5), kRed);
}

TEST(Mapping, OriginsAndIsotropicScale)
{
    Mapping m;
    m.windowOrg = {10, 20};
    m.viewportOrg = {1, 2};
    EXPECT_EQ(m.ToDevice(Point{10, 20}), (Point{1, 2}));
    m.mode = MapMode::Isotropic;
    m.windowExt = {100, 100};
    m.viewportExt = {300, 150}; // the smaller scale, 1.5, holds for both axes
    EXPECT_DOUBLE_EQ(m.ScaleX(), 1.5);
    EXPECT_DOUBLE_EQ(m.ScaleY(), 1.5);
    // Offset from the window origin, times the scale, plus the viewport origin: (20 - 10) * 1.5 +
    // 1 = 16 and (30 - 20) * 1.5 + 2 = 17.
    EXPECT_EQ(m.ToDevice(Point{20, 30}), (Point{16, 17}));
    EXPECT_EQ(m.ToLogical(Point{16, 17}), (Point{20, 30}));
    m.mode = MapMode::Anisotropic;
    m.viewportExt = {300, -100};
    // Each axis now has its own scale, 3 and -1: 10 * 3 + 1 = 31 and 10 * -1 + 2 = -8. The
    // negative extent turns the y axis over.
    EXPECT_EQ(m.ToDevice(Point{20, 30}), (Point{31, -8}));
}

TEST_F(CanvasTest, MonochromeBitmapTakesBlackAndWhite)
{
    Bitmap mono(10, 10, 1);
    Canvas dc(mono);
    dc.SelectPen(Pen::Solid(kBlack));
    dc.SelectBrush(Brush::Solid(kWhite));
    dc.FillRect({0, 0, 10, 10}, Brush::Solid(kBlack));
    dc.RoundRect({1, 1, 9, 9}, 3, 3);
    EXPECT_EQ(mono.GetPixel(4, 4), kWhite);
    EXPECT_EQ(mono.GetPixel(1, 4), kBlack);
    dc.PatBlt(0, 0, 10, 10, blit::DestInvert);
    EXPECT_EQ(mono.GetPixel(4, 4), kBlack);
    EXPECT_EQ(mono.GetPixel(0, 0), kWhite);
    // Pixel (0, 0) is the highest bit of the first byte, and a set bit means white, also after the
    // inversion.
    EXPECT_EQ(mono.Bits()[0] & 0x80, 0x80);
}

} // namespace
