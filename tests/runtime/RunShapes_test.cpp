// The drawn shapes: every class's record worked out from its writer, in a
// constant record and in a linked one with one bound operand, read to its
// last byte with its attributes; then their drawing on a memory picture
// (right and bottom edges outside, as our canvas draws): the line, the
// rectangles, the frame with its inverse bevel, the aligned block, the level
// polygon, the arcs, the masks, a shape in a window, operands that give a
// colour, a non-colour or a style and a width.
#include <gtest/gtest.h>

#include <functional>
#include <variant>

#include "ProbeUnits.h"
#include "RunDataSupport.h"
#include "RunFieldRecord.h"
#include "RunRecordBuilder.h"
#include "common/RunValue.h"
#include "common/records/RecordCodes.h"
#include "platform/gui/testing/Pixels.h"
#include "runtime/RunContext.h"
#include "runtime/RunData.h"
#include "runtime/RunPaintArc.h"
#include "runtime/RunPaintRect.h"
#include "runtime/RunScreen.h"
#include "runtime/RunUnitFactory.h"

namespace {

namespace gui = platform::gui;
namespace code = records::DownloadCode;
using gui::Rect;
using gui::Rgb;
using gui::testing::CountPixels;
using gui::testing::PixelAt;
using gui::testing::Picture;

// The form the panel data is set to. In it a coordinate takes two bytes, low byte first, and a
// colour three bytes in the order R, G, B, as the line record below spells out.
const records::RecordForm kForm = records::RecordForm::Of(16, 24);

constexpr gui::ColorRef kRed = Rgb(255, 0, 0), kGreen = Rgb(0, 255, 0), kBlue = Rgb(0, 0, 255);
constexpr gui::ColorRef kPaper = Rgb(200, 200, 200), kYellow = Rgb(255, 255, 0);

// Draw loads a record and executes the unit at once on a 120 by 90 picture. The picture is filled
// with paper only in the constructor, so a test that draws several cases fills it again itself or
// counts inside separate areas. 120 * 90 paper pixels means that nothing was drawn.
class ShapeTest : public PartRecordTest {
protected:
    ShapeTest()
    {
        UsePanelOfForm(data, kForm);
        picture.Fill(kPaper);
        screen.m_crBackground = kPaper;
    }

    // Loads and draws the shape; its answer.
    int Draw(const Bytes& bytes, CRunValue* result = nullptr)
    {
        // The unit belongs to the base's list `units`, so the reference outlives this call.
        CRunUnit& unit = Load(bytes);
        return unit.Execute(&ctx, &canvas, result);
    }

    gui::Bitmap picture{120, 90};
    gui::Canvas canvas{picture};
};

// ---- Records ------------------------------------------------------------------------------


const std::vector<RecordCase>& RecordCases()
{
    // Twelve different channel values, so that a swapped channel or an exchanged colour changes an
    // expected attribute.
    const gui::ColorRef a = Rgb(1, 2, 3), b = Rgb(4, 5, 6), c = Rgb(7, 8, 9), d = Rgb(10, 11, 12);
    // The tail shared by the filled shapes: style, line width, line colour, fill flag, fill
    // colour.
    auto filled = [=](ShapeRecord& r) { r.U8(2).Coord(3).Color(a).U8(1).Color(b); };
    // Position writes left, top, height, width, so attribute 2 is the height 30 and 3 the width
    // 40. The ellipse and the circle write the horizontal radius 40 before the vertical 30 but
    // answer the same numbers: their attribute 2 is the vertical radius.
    const std::vector<std::pair<int, Answer>> filledAttributes = {
        {0, 10}, {1, 20}, {2, 30}, {3, 40}, {4, 2}, {5, 3}, {6, a}, {7, true}, {8, b}};
    // The list is static and outlives the locals above, so the builders must capture by value; a
    // captured reference to `a` or `filled` would dangle once this function has returned.
    static const std::vector<RecordCase> cases = {
        {"line", code::Line, [=](ShapeRecord& r) { r.Position(10, 20, 30, 40).U8(1).Coord(2).Color(a); },
         {{0, 10}, {1, 20}, {2, 30}, {3, 40}, {4, 1}, {5, 2}, {6, a}}, {7}},
        {"rectangle", code::Rectangle, [=](ShapeRecord& r) { r.Position(10, 20, 30, 40); filled(r); },
         filledAttributes, {9}},
        {"round rectangle", code::RoundRect,
         [=](ShapeRecord& r) { r.Position(10, 20, 30, 40); filled(r); r.U16(12); }, filledAttributes, {9}},
        {"ellipse: centre, horizontal then vertical radius", code::Ellipse,
         [=](ShapeRecord& r) { r.Coord(10).Coord(20).Coord(40).Coord(30); filled(r); }, filledAttributes, {9}},
        {"circle: the ellipse's record", code::Circle,
         [=](ShapeRecord& r) { r.Coord(10).Coord(20).Coord(40).Coord(30); filled(r); }, filledAttributes, {9}},
        {"polygon", code::Polygon,
         [=](ShapeRecord& r) {
             // The 30, the 40 and the point count 3 are in the record but have no attribute:
             // attribute 2 is already the style, 4.
             r.Coord(10).Coord(20).Coord(30, false).Coord(40, false).U8(3, false);
             r.Points({{0, 0}, {5, 1}, {2, 6}});
             r.U8(4).Color(a).U8(1).Color(b);
         },
         {{0, 10}, {1, 20}, {2, 4}, {3, a}, {4, true}, {5, b}}, {6}},
        {"polyline", code::Polyline,
         [=](ShapeRecord& r) {
             r.Coord(10).Coord(20).Coord(30, false).Coord(40, false).U8(2, false);
             r.Points({{0, 0}, {5, 1}});
             r.U8(1).Color(a);
         },
         {{0, 10}, {1, 20}, {2, 1}, {3, a}}, {4, 5}},
        {"frame", code::Frame, [=](ShapeRecord& r) { r.Position(10, 20, 30, 40).Color(a).U8(1).Color(b); },
         {{0, 10}, {1, 20}, {2, 30}, {3, 40}, {4, a}, {5, true}, {6, b}}, {7}},
        {"block", code::Block,
         [=](ShapeRecord& r) { r.Position(10, 20, 30, 40).U8(1).U8(2).Color(a).Coord(5).Coord(6); },
         {{0, 10}, {1, 20}, {2, 30}, {3, 40}, {4, 1}, {5, 2}, {6, a}, {7, 5}, {8, 6}}, {9}},
        {"level polygon", code::PolygonBlock,
         [=](ShapeRecord& r) {
             // The direction, 2, is read but is no attribute, so 4 is the level 7. The point count
             // takes 16 bits here, against 8 in the polygon and the polyline.
             r.Position(10, 20, 30, 40).U8(2, false).Coord(7).Color(a).Color(b).Color(c).U16(4);
             r.Points({{0, 0}, {39, 0}, {39, 29}, {0, 0}});
         },
         {{0, 10}, {1, 20}, {2, 30}, {3, 40}, {4, 7}, {5, a}, {6, b}, {7, c}}, {8}},
        {"arc with its end points", code::ArcPoints,
         [=](ShapeRecord& r) {
             // The record holds the angle 90 before 45, while the attributes give them the other
             // way round: 7 is 45 and 8 is 90. The plain arc below does the same.
             r.Coord(10).Coord(20).U8(1).Color(a).Coord(30, false).Coord(40, false).U16(90).U16(45);
             r.Coord(1, false).Coord(2, false).Coord(3, false).Coord(4, false);
         },
         {{0, 10}, {1, 20}, {2, 1}, {3, a}, {4, 30}, {5, 40}, {6, 1}, {7, 45}, {8, 90}}, {9}},
        {"arc", code::Arc,
         [=](ShapeRecord& r) { r.Coord(10).Coord(20).U8(1).Color(a).Coord(30).Coord(40).Coord(3).U16(90, true).U16(45, true); },
         {{0, 10}, {1, 20}, {2, 1}, {3, a}, {4, 30}, {5, 40}, {6, 3}, {7, 45}, {8, 90}}, {9}},
        {"outline mask", code::MaskOutline,
         [=](ShapeRecord& r) {
             // Rows come before columns: 2 rows of 9 bits. Nine bits need two bytes a row, hence
             // the four mask bytes.
             r.Coord(10).Coord(20).Coord(2, false).Coord(9, false).Color(a).U8(1).Color(d).Mask({1, 2, 3, 4});
         },
         {{0, 10}, {1, 20}, {3, a}}, {2, 4}},
        {"outline and fill masks", code::MaskFill,
         [=](ShapeRecord& r) {
             // The first mask follows its colour directly; the flag, the second colour and the
             // second mask come after it. Reading the flag before the first mask, as in the
             // outline mask's record, would shift everything behind it.
             r.Coord(10).Coord(20).Coord(2, false).Coord(9, false).Color(a).Mask({1, 2, 3, 4});
             r.U8(1).Color(d).Mask({5, 6, 7, 8});
         },
         {{0, 10}, {1, 20}, {3, a}}, {2, 4}},
    };
    return cases;
}

TEST_F(ShapeTest, EveryRecordIsReadToItsLastByteInBothModes)
{
    for (const RecordCase& c : RecordCases())
        ExpectReadInBothModes(c);
}

TEST_F(ShapeTest, TheLineRecordByteForByte)
{
    // Type 0, mode 0, no children, no sub-units; x 2, y 3, height 0, width 10
    // (u16 each), style 0, width 1 (u16), colour red (R, G, B).
    const Bytes bytes{0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x03, 0x00, 0x00, 0x00,
                      0x0A, 0x00, 0x00, 0x01, 0x00, 0xFF, 0x00, 0x00};
    // The builder is compared with bytes written by hand, because the other tests here rely on it
    // for their records.
    ShapeRecord r(code::Line, false);
    r.Position(2, 3, 0, 10).U8(0).Coord(1).Color(kRed);
    EXPECT_EQ(r.Take(), bytes);
    // A preset value shows whether the unit touches its result. The line leaves the 5, while the
    // rectangle below empties it.
    CRunValue result = Long(5);
    EXPECT_EQ(Draw(bytes, &result), 1);
    EXPECT_EQ(result.GetLong(), 5) << "the line leaves the result value";
    EXPECT_EQ(CountPixels(picture, kRed), 10) << "the end point stays out";
    EXPECT_EQ(CountPixels(picture, kRed, {2, 3, 12, 4}), 10);
}

TEST_F(ShapeTest, ARecordCutShortFailsTheLoad)
{
    ShapeRecord r(code::Rectangle, false);
    // The record ends after the fill flag, so the three bytes of the fill colour are missing.
    r.Position(1, 2, 3, 4).U8(0).Coord(1).Color(kRed).U8(1);
    Bytes bytes = r.Take();
    platform::ByteReader in(bytes);
    RunLoad load(in, registry, data);
    EXPECT_THROW(CreateRunUnit(load), platform::TruncatedInput);
    ShapeRecord m(code::MaskOutline, false);
    m.Coord(0).Coord(0).Coord(2, false).Coord(8, false).Color(kRed).U8(1).Color(kBlue);
    Bytes mask = m.Take();
    // The first four bytes are the mask's length, low byte first.
    for (uint8_t byte : {0x10, 0, 0, 0, 1, 2}) // 16 bytes announced, 2 there
        mask.push_back(byte);
    platform::ByteReader maskIn(mask);
    RunLoad maskLoad(maskIn, registry, data);
    EXPECT_THROW(CreateRunUnit(maskLoad), platform::TruncatedInput);
}

// ---- Drawing --------------------------------------------------------------------------------

Bytes RectRecord(uint8_t type, Rect r, uint8_t fill, int style = 0, int width = 1, gui::ColorRef line = kBlue,
                 gui::ColorRef fillColor = kRed)
{
    ShapeRecord s(type, false);
    // The Rect has its right and bottom edges outside, and the record wants the height before the
    // width: {2, 3, 12, 9} is written as 2, 3, 6, 10.
    s.Position(r.left, r.top, r.Height(), r.Width()).U8(static_cast<uint8_t>(style)).Coord(width).Color(line);
    s.U8(fill).Color(fillColor);
    // The round rectangle has one more 16-bit field behind the rectangle's; without it the load
    // would run out of bytes.
    if (type == code::RoundRect)
        s.U16(6);
    return s.Take();
}

TEST_F(ShapeTest, FilledAndHollowRectangles)
{
    CRunValue result = Long(5);
    EXPECT_EQ(Draw(RectRecord(code::Rectangle, {2, 3, 12, 9}, 1), &result), 1);
    EXPECT_EQ(result.GetKind(), kValueEmpty) << "a shape empties the result value";
    // The figure is 10 by 6. Its outline is two rows of 10 and two columns of 4, the corners
    // counted with the rows, which leaves 8 by 4 for the fill.
    EXPECT_EQ(CountPixels(picture, kBlue), 2 * 10 + 2 * 4) << Picture(picture, {0, 0, 14, 11}, kBlue);
    EXPECT_EQ(CountPixels(picture, kRed), 8 * 4);
    EXPECT_EQ(PixelAt(picture, 11, 8), kBlue);
    EXPECT_EQ(PixelAt(picture, 12, 8), kPaper);
    // Drawn beside the first rectangle on the same picture, so the counts are limited to its own
    // area.
    Draw(RectRecord(code::Rectangle, {20, 3, 30, 9}, 0));
    EXPECT_EQ(CountPixels(picture, kBlue, {20, 3, 30, 9}), 2 * 10 + 2 * 4);
    EXPECT_EQ(CountPixels(picture, kPaper, {21, 4, 29, 8}), 8 * 4) << "the hollow brush";
}

TEST_F(ShapeTest, ARoundRectangleKeepsItsCorners)
{
    Draw(RectRecord(code::RoundRect, {10, 10, 30, 24}, 1));
    EXPECT_EQ(PixelAt(picture, 10, 10), kPaper) << "the corner is cut";
    // The last pixel inside the lower right corner, since 30 and 24 are already outside.
    EXPECT_EQ(PixelAt(picture, 29, 23), kPaper);
    EXPECT_EQ(PixelAt(picture, 20, 10), kBlue) << "the top edge";
    EXPECT_EQ(PixelAt(picture, 10, 17), kBlue) << "the left edge";
    EXPECT_EQ(PixelAt(picture, 20, 17), kRed);
}

TEST_F(ShapeTest, PenStylesOutsideTheCodesDrawNothing)
{
    // With such a style the fill is missing too, not just the outline, and the answer is still 1.
    // The picture stays clean, so it needs no new fill between the two rounds.
    for (int style : {6, 200}) {
        EXPECT_EQ(Draw(RectRecord(code::Rectangle, {2, 3, 12, 9}, 1, style)), 1);
        EXPECT_EQ(CountPixels(picture, kPaper), 120 * 90) << style;
    }
    // Style 5 is a valid code: the outline is left out but the fill is drawn, 9 by 5 where the
    // figure with a pen covers 10 by 6.
    Draw(RectRecord(code::Rectangle, {2, 3, 12, 9}, 1, 5));
    EXPECT_EQ(CountPixels(picture, kBlue), 0) << "the null pen";
    EXPECT_EQ(CountPixels(picture, kRed), 9 * 5) << "without a pen the figure is one pixel smaller";
}

TEST_F(ShapeTest, TheFrameAtItsPixels)
{
    // Each channel is taken from 255: 255 - 10 = 245, 255 - 20 = 235, 255 - 30 = 225.
    const gui::ColorRef color = Rgb(10, 20, 30), inverse = Rgb(245, 235, 225);
    ASSERT_EQ(data.GetInverseColor(color), inverse);
    // L 10, T 10, R 30, B 26.
    ShapeRecord r(code::Frame, false);
    r.Position(10, 10, 16, 20).Color(color).U8(0).Color(kRed);
    // An outline of w by h has 2 * w + 2 * (h - 2) pixels. The second is 17 by 13, giving 2 * 17 +
    // 2 * 11. The three do not overlap, so their counts add up.
    Draw(r.Take());
    // The three outlines: (10, 10, 30, 26), (12, 12, 29, 25), (13, 13, 27, 23).
    EXPECT_EQ(CountPixels(picture, color), 2 * 20 + 2 * 14 + 2 * 17 + 2 * 11 + 2 * 14 + 2 * 8)
        << Picture(picture, {8, 8, 32, 28}, color);
    for (const auto& [x, y] : {std::pair{10, 10}, {29, 25}, {12, 12}, {28, 24}, {13, 13}, {26, 22}})
        EXPECT_EQ(PixelAt(picture, x, y), color) << x << "," << y;
    // The bevel: x 11 from y 11 to 24, y 11 from x 11 to 28, x 27 from y 14 to 23, y 23 from x 27 to 14.
    EXPECT_EQ(CountPixels(picture, inverse), 14 + 17 + 10 + 13) << Picture(picture, {8, 8, 32, 28}, inverse);
    // The two corners where bevel lines meet, (11, 11) and (27, 23), are counted once: the row at
    // y 11 adds 17 pixels, not 18, and the row at y 23 adds 13, not 14.
    for (const auto& [x, y] : {std::pair{11, 11}, {11, 24}, {28, 11}, {27, 14}, {27, 23}, {14, 23}})
        EXPECT_EQ(PixelAt(picture, x, y), inverse) << x << "," << y;
    for (const auto& [x, y] : {std::pair{11, 25}, {29, 11}, {27, 13}, {13, 23}})
        EXPECT_NE(PixelAt(picture, x, y), inverse) << x << "," << y << " lies past a line's end";
    EXPECT_EQ(PixelAt(picture, 20, 18), kPaper) << "no fill";

    // A second frame at x 50 with the fill flag on. The fill must leave the bevel standing, which
    // runs one pixel inside the left edge, at x 51.
    ShapeRecord filled(code::Frame, false);
    filled.Position(50, 10, 16, 20).Color(color).U8(1).Color(kRed);
    Draw(filled.Take());
    EXPECT_EQ(PixelAt(picture, 60, 18), kRed);
    EXPECT_EQ(PixelAt(picture, 51, 18), inverse);
}

TEST_F(ShapeTest, TheBlockPlacedByItsAlignments)
{
    struct Case {
        uint8_t h, v;
        Rect expected;
    };
    // The area (10, 10) of 11 by 9, the block 4 by 4: an odd difference each way.
    const Case cases[] = {
        {0, 0, {10, 10, 14, 14}}, {1, 1, {13, 12, 17, 16}}, {2, 2, {17, 15, 21, 19}}, {1, 2, {13, 15, 17, 19}}};
    // The block leaves 11 - 4 = 7 pixels across and 9 - 4 = 5 down. Code 0 puts it at the start, 2
    // at the end (10 + 7 = 17, 10 + 5 = 15), and 1 in the middle with the half rounded down: 10 +
    // 3 = 13, 10 + 2 = 12.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.h) << "," << int(c.v));
        picture.Fill(kPaper);
        ShapeRecord r(code::Block, false);
        r.Position(10, 10, 9, 11).U8(c.h).U8(c.v).Color(kGreen).Coord(4).Coord(4);
        Draw(r.Take());
        EXPECT_EQ(CountPixels(picture, kGreen), 16) << Picture(picture, {8, 8, 24, 22}, kGreen);
        EXPECT_EQ(CountPixels(picture, kGreen, c.expected), 16);
    }
    // One bad alignment is enough to leave the block out, even when the other is valid. The unit
    // still answers 1.
    for (const auto& [h, v] : {std::pair<uint8_t, uint8_t>{3, 0}, {0, 3}}) {
        picture.Fill(kPaper);
        ShapeRecord r(code::Block, false);
        r.Position(10, 10, 9, 11).U8(h).U8(v).Color(kGreen).Coord(4).Coord(4);
        EXPECT_EQ(Draw(r.Take()), 1);
        EXPECT_EQ(CountPixels(picture, kGreen), 0) << "an alignment outside 0 to 2";
    }
}

TEST_F(ShapeTest, TheLevelPolygonInEachDirection)
{
    // The outline covers columns and rows 10 and 29, so the inside is 18 by 18 from 11 to 28. The
    // level is measured from the polygon's edge: level 5 in direction 0 takes rows 10 to 14, of
    // which the first is under the outline and four show. Directions 0 to 3 start from the top,
    // the bottom, the left and the right.
    struct Case {
        uint8_t direction;
        int level;
        Rect levelArea; // inside the outline, where the level colour shows
    };
    // A square polygon (0, 0) to (19, 19) at (10, 10), level 5.
    const Case cases[] = {
        {0, 5, {11, 11, 29, 15}}, {1, 5, {11, 25, 29, 29}}, {2, 5, {11, 11, 15, 29}}, {3, 5, {25, 11, 29, 29}},
        {3, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << int(c.direction) << " level " << c.level);
        picture.Fill(kPaper);
        ShapeRecord r(code::PolygonBlock, false);
        // The colours come in the order outline, background, level.
        r.Position(10, 10, 20, 20).U8(c.direction, false).Coord(c.level).Color(kBlue).Color(kYellow).Color(kRed);
        r.U16(5).Points({{0, 0}, {19, 0}, {19, 19}, {0, 19}, {0, 0}});
        Draw(r.Take());
        const int area = c.levelArea.IsEmpty() ? 0 : c.levelArea.Width() * c.levelArea.Height();
        EXPECT_EQ(CountPixels(picture, kRed), area) << Picture(picture, {8, 8, 32, 32}, kRed);
        if (area) {
            EXPECT_EQ(CountPixels(picture, kRed, c.levelArea), area);
        }
        // At level 5 this is 324 - 4 * 18 = 252; at level 0 the background fills the whole inside.
        EXPECT_EQ(CountPixels(picture, kYellow), 18 * 18 - area) << "the background inside the outline";
        EXPECT_EQ(CountPixels(picture, kBlue), 4 * 19) << "the outline";
    }
    picture.Fill(kPaper);
    ShapeRecord r(code::PolygonBlock, false);
    r.Position(10, 10, 20, 20).U8(4, false).Coord(5).Color(kBlue).Color(kYellow).Color(kRed);
    r.U16(4).Points({{0, 0}, {19, 0}, {19, 19}, {0, 19}});
    // An unknown direction suppresses the outline and the background as well, not only the level.
    EXPECT_EQ(Draw(r.Take()), 1);
    EXPECT_EQ(CountPixels(picture, kPaper), 120 * 90) << "a direction outside 0 to 3";
}

// Pixels of the arc colour in the four quarters round (cx, cy), the axes left out.
struct Quarters {
    int upperRight, upperLeft, lowerLeft, lowerRight;
};

// Column cx and row cy belong to no quarter, because an arc that ends on an axis may set pixels
// there. The arc from 0 to 90 degrees, for one, touches both axes.
Quarters QuartersOf(const gui::Bitmap& b, int cx, int cy, gui::ColorRef c)
{
    return {CountPixels(b, c, {cx + 1, 0, b.Width(), cy}), CountPixels(b, c, {0, 0, cx, cy}),
            CountPixels(b, c, {0, cy + 1, cx, b.Height()}), CountPixels(b, c, {cx + 1, cy + 1, b.Width(), b.Height()})};
}

TEST_F(ShapeTest, TheArcRunsFromTheFirstAngleToTheSecond)
{
    struct Case {
        uint16_t first, second;
        bool upperRight, upperLeft, lowerLeft, lowerRight;
    };
    const Case cases[] = {
        {0, 90, true, false, false, false},
        {90, 180, false, true, false, false},
        {270, 0, false, false, false, true},
    };
    // Angles start at the right and run counter-clockwise, so 90 is the top of the picture, where
    // y is smallest. The arc from 270 to 0 passes through the end of the circle and stays in the
    // lower right quarter.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " to " << c.second);
        picture.Fill(kPaper);
        ShapeRecord r(code::Arc, false);
        r.Coord(40).Coord(40).U8(0).Color(kBlue).Coord(20).Coord(15).Coord(1).U16(c.first, true).U16(c.second, true);
        Draw(r.Take());
        const Quarters q = QuartersOf(picture, 40, 40, kBlue);
        EXPECT_EQ(q.upperRight > 0, c.upperRight) << Picture(picture, {15, 20, 65, 60}, kBlue);
        EXPECT_EQ(q.upperLeft > 0, c.upperLeft);
        EXPECT_EQ(q.lowerLeft > 0, c.lowerLeft);
        EXPECT_EQ(q.lowerRight > 0, c.lowerRight);
    }
}

TEST(ArcPoints, TheEndPointsOfThePrecomputedArc)
{
    // The offsets carry no sign; the angle supplies it. 0 and 45 give right and up (+3, -4), 90
    // and 135 left and up, 180 and 225 left and down. The axes are not treated alike: 90 and 180
    // already belong to the next quarter, while 270 still counts as left and down, and 315 is
    // right and down.
    const gui::Point centre{50, 50};
    struct Case {
        int angle;
        gui::Point expected;
    };
    // Offsets 3 across and 4 down: the side of each follows the angle.
    const Case cases[] = {{0, {53, 46}}, {45, {53, 46}}, {90, {47, 46}}, {135, {47, 46}}, {180, {47, 54}},
                          {225, {47, 54}}, {270, {47, 54}}, {315, {53, 54}}};
    for (const Case& c : cases)
        EXPECT_EQ(ArcOffsetPoint(centre, c.angle, {3, 4}), c.expected) << c.angle;
}

TEST(ArcPoints, TheEllipsePointOfAnAngle)
{
    // The angle is the real direction from the centre, not the ellipse's parameter, which at 45
    // degrees would give 20 * 0.707 = 14 across. The offset is cut to a whole number before it is
    // applied: 8.94 becomes 8, hence 108 on one side and 92 on the other, where cutting the sum
    // 91.06 would give 91.
    const gui::Point centre{100, 100};
    struct Case {
        int angle;
        gui::Point expected;
    };
    // Radii 20 and 10: at 45 degrees |x| = 200 / sqrt(500) = 8.94, |y| the same.
    const Case cases[] = {{0, {120, 100}}, {90, {100, 90}}, {180, {80, 100}}, {270, {100, 110}}, {45, {108, 92}},
                          {135, {92, 92}}, {225, {92, 108}}, {315, {108, 108}}, {360, {120, 100}}};
    for (const Case& c : cases)
        EXPECT_EQ(EllipsePoint(centre, 20, 10, c.angle), c.expected) << c.angle;
    // With both radii 0 the quotient above would be 0 / 0, so this case needs an answer of its
    // own.
    EXPECT_EQ(EllipsePoint(centre, 0, 0, 30), centre) << "no radii: the centre";
}

TEST_F(ShapeTest, ThePrecomputedArcDrawsBetweenItsPoints)
{
    // First 0 (end at (60, 40)), second 90 (start at (40, 30)): the upper right quarter.
    ShapeRecord r(code::ArcPoints, false);
    // After the angles come the two offset pairs, (20, 0) for angle 0 and (0, 10) for angle 90.
    // With the signs from the angles they give (40 + 20, 40) and (40, 40 - 10).
    r.Coord(40).Coord(40).U8(0).Color(kBlue).Coord(20, false).Coord(10, false).U16(0).U16(90);
    r.Coord(20, false).Coord(0, false).Coord(0, false).Coord(10, false);
    Draw(r.Take());
    const Quarters q = QuartersOf(picture, 40, 40, kBlue);
    EXPECT_GT(q.upperRight, 0) << Picture(picture, {15, 25, 65, 55}, kBlue);
    EXPECT_EQ(q.upperLeft + q.lowerLeft + q.lowerRight, 0);
    // SetArcDirection answers the direction in force before the call, so this must come after the
    // drawing to show what the arc left behind.
    EXPECT_EQ(canvas.SetArcDirection(gui::ArcDirection::CounterClockwise), gui::ArcDirection::CounterClockwise)
        << "the direction is restored";
}

// A mask of 8 by 2: the first row's left half and the second row's right half.
const Bytes kHalves{0xF0, 0x0F};

TEST_F(ShapeTest, AnOutlineMaskOpaqueAndTransparent)
{
    for (uint8_t transparent : {0, 1}) {
        SCOPED_TRACE(int(transparent));
        picture.Fill(kPaper);
        ShapeRecord r(code::MaskOutline, false);
        // The high bit is the leftmost pixel: 0xF0 sets x 10 to 13 in row 20, and 0x0F sets x 14
        // to 17 in row 21. That makes 8 set and 8 clear bits, and (14, 20) is the first clear one.
        r.Coord(10).Coord(20).Coord(2, false).Coord(8, false).Color(kRed).U8(transparent).Color(kBlue).Mask(kHalves);
        EXPECT_EQ(Draw(r.Take()), 1);
        EXPECT_EQ(CountPixels(picture, kRed), 8) << "the set bits in colour A";
        EXPECT_EQ(CountPixels(picture, kRed, {10, 20, 14, 21}), 4);
        EXPECT_EQ(CountPixels(picture, kRed, {14, 21, 18, 22}), 4);
        EXPECT_EQ(CountPixels(picture, kBlue), transparent ? 0 : 8) << "the clear bits in colour B, or kept";
        EXPECT_EQ(PixelAt(picture, 14, 20), transparent ? kPaper : kBlue);
    }
}

TEST_F(ShapeTest, AFillMaskOverItsOutline)
{
    ShapeRecord r(code::MaskFill, false);
    // 0x81 sets only the two ends of the first row, x 10 and 17, and 0xFF the whole second row: 2
    // + 8 pixels.
    r.Coord(10).Coord(20).Coord(2, false).Coord(8, false).Color(kRed).Mask({0x81, 0xFF}).U8(1).Color(kGreen);
    // 0x3C sets x 12 to 15 of the first row, so x 11 and 16 are in neither mask and keep the
    // paper.
    r.Mask({0x3C, 0x00});
    EXPECT_EQ(Draw(r.Take()), 1);
    EXPECT_EQ(CountPixels(picture, kRed), 2 + 8) << Picture(picture, {10, 20, 18, 22}, kRed);
    EXPECT_EQ(CountPixels(picture, kGreen), 4);
    EXPECT_EQ(CountPixels(picture, kGreen, {12, 20, 16, 21}), 4);
    EXPECT_EQ(CountPixels(picture, kPaper, {10, 20, 18, 21}), 2) << "clear in both masks";
}

TEST_F(ShapeTest, AMaskThatCannotBeMadeStopsTheList)
{
    ShapeRecord r(code::MaskOutline, false);
    // Unlike the record cut short above, this one is complete and loads: the mask's own length is
    // right, but it does not match the announced rows. The failure comes when the unit is
    // executed, as the answer 0.
    r.Coord(10).Coord(20).Coord(4, false).Coord(8, false).Color(kRed).U8(0).Color(kBlue).Mask(kHalves);
    EXPECT_EQ(Draw(r.Take()), 0) << "four rows announced, two there";
    ShapeRecord empty(code::MaskFill, false);
    // An empty mask of 0 by 0 is refused in the same way.
    empty.Coord(10).Coord(20).Coord(0, false).Coord(0, false).Color(kRed).Mask({}).U8(1).Color(kGreen).Mask({});
    EXPECT_EQ(Draw(empty.Take()), 0);
    EXPECT_EQ(CountPixels(picture, kPaper), 120 * 90);
}

TEST_F(ShapeTest, AShapeInAWindowIsDrawnAtTheWindowsOrigin)
{
    CRunScreen window(60006, 60, 40);
    window.m_crBackground = kYellow;
    window.m_nLeft = 50;
    window.m_nTop = 30;
    ShapeRecord r(code::Rectangle, false);
    r.Position(5, 6, 4, 10).U8(0).Coord(1).Color(kBlue).U8(1).Color(kBlue);
    CRunUnit& unit = Load(r.Take());
    // The unit was loaded for the fixture's screen, so its screen pointer has to follow it into
    // the window.
    unit.m_pScreen = &window;
    // The window takes over ownership before the emptied slot is removed; removing it first would
    // destroy the unit.
    window.m_parts.push_back(std::move(units.back()));
    units.pop_back();
    EXPECT_EQ(window.Draw(&ctx, canvas), 1);
    EXPECT_EQ(CountPixels(picture, kBlue), 40) << Picture(picture, {50, 30, 110, 70}, kBlue);
    // The place is the window's origin plus the shape's own position: 50 + 5 = 55 and 30 + 6 = 36,
    // for 10 by 4 pixels.
    EXPECT_EQ(CountPixels(picture, kBlue, {55, 36, 65, 40}), 40);
}

TEST_F(ShapeTest, ALinkedColourTakesAColourValueAndBlackForAnyOther)
{
    struct Case {
        const char* name;
        CRunValue value;
        gui::ColorRef drawn;
    };
    // Both values hold the same number; only the kind differs. A long is not read as a colour, so
    // the line turns black, not green.
    const Case cases[] = {{"a colour value", Colour(kGreen), kGreen}, {"a long", Long(kGreen), gui::kBlack}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        picture.Fill(kPaper);
        operandValue.Copy(c.value);
        // The line colour is the third dynamic field after the position.
        ShapeRecord r(code::Rectangle, true, 6);
        // Dynamic fields count from 0: the position takes 0 to 3, the style 4, the line width 5
        // and the line colour 6. The blue written here is replaced by the operand and must not
        // show.
        r.Position(2, 3, 6, 10).U8(0).Coord(1).Color(kBlue).U8(0).Color(kRed);
        Draw(r.Take());
        EXPECT_EQ(CountPixels(picture, c.drawn), 2 * 10 + 2 * 4);
        EXPECT_EQ(CountPixels(picture, kBlue), 0);
    }
}

TEST_F(ShapeTest, TheEllipsesStyleAndWidthFollowTheirOwnOperands)
{
    // Centre (30, 30), radii 12 and 8, style 0, width 1, blue outline, red fill.
    auto ellipse = [&](int bound) {
        // The bound field's number: 0 and 1 are the centre, 2 and 3 the horizontal and the
        // vertical radius, 4 the style, 5 the width; -1 binds none. The operand value has to be
        // set before Draw, which loads and executes in one go.
        ShapeRecord r(code::Ellipse, true, bound);
        r.Coord(30).Coord(30).Coord(12).Coord(8).U8(0).Coord(1).Color(kBlue).U8(1).Color(kRed);
        return r.Take();
    };
    Draw(ellipse(-1));
    // The outline at width 1, kept as the measure for the wider pen below.
    const int thin = CountPixels(picture, kBlue);
    EXPECT_GT(thin, 0);
    EXPECT_EQ(PixelAt(picture, 30, 30), kRed);

    picture.Fill(kPaper);
    operandValue.Copy(Long(5));
    Draw(ellipse(4)); // the style: the null pen
    EXPECT_EQ(CountPixels(picture, kBlue), 0);
    EXPECT_GT(CountPixels(picture, kRed), 0);

    picture.Fill(kPaper);
    operandValue.Copy(Long(3));
    Draw(ellipse(5)); // the width
    EXPECT_GT(CountPixels(picture, kBlue), 2 * thin);

    picture.Fill(kPaper);
    operandValue.Copy(Long(20));
    Draw(ellipse(2)); // the horizontal radius
    // With the record's own radius, 12, the ellipse would start at x 18, so blue in columns 10 and
    // 11 can only come from the operand.
    EXPECT_GT(CountPixels(picture, kBlue, {10, 22, 12, 38}), 0) << "the box reaches 30 - 20 = 10";
    EXPECT_EQ(CountPixels(picture, kBlue, {0, 0, 10, 90}), 0);
}

TEST_F(ShapeTest, PolygonAndPolylineThroughTheirOffsets)
{
    ShapeRecord polygon(code::Polygon, false);
    polygon.Coord(10).Coord(10).Coord(10, false).Coord(10, false).U8(4, false);
    // The points are offsets from (10, 10). The last does not repeat the first, yet the polygon
    // closes itself: four sides of 9 pixels round an inside of 8 by 8.
    polygon.Points({{0, 0}, {9, 0}, {9, 9}, {0, 9}}).U8(0).Color(kBlue).U8(1).Color(kRed);
    Draw(polygon.Take());
    EXPECT_EQ(CountPixels(picture, kBlue), 4 * 9) << Picture(picture, {8, 8, 22, 22}, kBlue);
    EXPECT_EQ(CountPixels(picture, kRed), 8 * 8);

    ShapeRecord polyline(code::Polyline, false);
    polyline.Coord(40).Coord(10).Coord(10, false).Coord(10, false).U8(3, false);
    polyline.Points({{0, 0}, {9, 0}, {9, 9}}).U8(0).Color(kGreen);
    Draw(polyline.Take());
    // Two segments of 9 pixels, each without its end point. The corner (49, 10) is still drawn, as
    // the start of the second segment, while (49, 19) starts nothing and stays paper.
    EXPECT_EQ(CountPixels(picture, kGreen), 9 + 9) << "open: the last point stays out";
    EXPECT_EQ(PixelAt(picture, 49, 10), kGreen);
    EXPECT_EQ(PixelAt(picture, 49, 19), kPaper);
}

} // namespace
