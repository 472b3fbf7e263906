// The line part: its ports, record, download record, drawing and editing.
#include <gtest/gtest.h>

#include "ShapeDownloads.h"
#include "ShapeSupport.h"
#include "editor/model/DownloadBuild.h"
#include "editor/model/DownloadContext.h"
#include "editor/shapes/UnitPaintLine.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/testing/Pixels.h"
#include "support/ClassContract.h"
#include "support/DownloadUnits.h"

namespace {

using platform::gui::Bitmap;
using platform::gui::Canvas;
using platform::gui::testing::CountPixels;
using platform::gui::testing::Picture;

const Vec kUnbound = kUnboundLink;

// A record counts as read when its last byte has been used, so pos is checked against the size
// before the type is looked at. A failed read gives a null unit, the cast of null is null, and the
// caller gets nullptr just as it does for a part of another class.
std::unique_ptr<CUnitPaintLine> ReadLine(const Vec& bytes, const ProjectContext* project = nullptr)
{
    size_t pos = 0;
    std::string error;
    auto unit = BytesToUnit(bytes, pos, project, &error);
    EXPECT_EQ(pos, bytes.size()) << error;
    if (!dynamic_cast<CUnitPaintLine*>(unit.get()))
        return nullptr;
    // The dynamic_cast above has settled the type, so the static_cast is valid, and release passes
    // the object on without a moment of two owners.
    return std::unique_ptr<CUnitPaintLine>(static_cast<CUnitPaintLine*>(unit.release()));
}

// ---- Ports and record -------------------------------------------------------------------

TEST(LinePorts, SevenPortsWithTheirCaptions)
{
    CUnitPaintLine line;
    EXPECT_EQ(line.GetPortCount(), 7);
    for (const std::string& failure : PortContractFailures(line))
        ADD_FAILURE() << failure;
    // Ports run from 0 to 6, so the indices just outside on both sides must be refused.
    EXPECT_FALSE(line.GetPort(-1, nullptr, nullptr));
    EXPECT_FALSE(line.GetPort(7, nullptr, nullptr));
    // The rows stand in port order, height before width, which is also the field order of the
    // download record. Caption 133 serves both the width and the line width; their kinds, 10 and
    // 4, tell the two apart.
    const struct {
        const void* field;
        const LinkRecord* link;
        int caption;
        int kind;
    } expected[] = {
        {&line.m_rect.x, &line.m_linkX, 13, 1},
        {&line.m_rect.y, &line.m_linkY, 14, 1},
        {&line.m_rect.h, &line.m_linkH, 132, 10},
        {&line.m_rect.w, &line.m_linkW, 133, 10},
        {&line.m_nLineStyle, &line.m_linkLineStyle, 152, 3},
        {&line.m_nLineWidth, &line.m_linkLineWidth, 133, 4},
        {&line.m_crLine, &line.m_linkLineColor, 130, 0},
    };
    std::vector<PortInfo> info;
    line.GetPortInfo(info);
    ASSERT_EQ(info.size(), std::size(expected));
    for (int port = 0; port < 7; ++port) {
        int* field = nullptr;
        LinkRecord* link = nullptr;
        ASSERT_TRUE(line.GetPort(port, &field, &link)) << port;
        // The port must give the address of the member itself, so that a write through it reaches
        // the part. PortIndexOf then has to lead from that address back to the same port number.
        EXPECT_EQ(field, expected[port].field) << port;
        EXPECT_EQ(link, expected[port].link) << port;
        EXPECT_EQ(line.PortIndexOf(field), port) << port;
        EXPECT_EQ(info[port].captionId, expected[port].caption) << port;
        EXPECT_EQ(info[port].kind, expected[port].kind) << port;
    }
}

TEST(LinePorts, TheLineToolMakesALine)
{
    auto unit = UnitRegistry::Global().CreateForTool(0);
    ASSERT_NE(dynamic_cast<CUnitPaintLine*>(unit.get()), nullptr);
    EXPECT_EQ(unit->GetType(), 32801);
    EXPECT_EQ(unit->GetName(), "Line");
}

// A new line on a white screen: the unit record, then the shape base's block
// with the Solid fill in the background colour and every link unbound.
TEST(LineRecord, ANewLineSavesTheShapeBlockAlone)
{
    auto project = ProjectOn(0xFFFFFF);
    CUnitPaintLine line(project.get());
    const Vec expected = Concat({
        DefaultBaseRecord(CUnitPaintLine::kClassType),
        Le16(5),           // block version
        Le32(0x000000),    // line colour: the inverse of the screen
        Le32(0),           // line style
        {0x01},            // line width
        {0x00},            // fill kind Solid
        Le32(0xFFFFFF),    // its colour: the screen
        kUnbound,          // its link
        {0x01},            // fill flag
        kUnbound, kUnbound, kUnbound, kUnbound, // fill flag, line colour, style, width links
    });
    // Bytes spelled out by hand catch what a round trip can't, such as two fields swapped in the
    // writer and the reader alike.
    EXPECT_EQ(UnitToBytes(line), expected);
    auto back = ReadLine(expected, project.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(UnitToBytes(*back), expected);
}

TEST(LineRecord, AFilledBlockRoundTripsThroughALine)
{
    CUnitPaintLine line;
    // The width is negative on purpose. Normalised to {10, 20, 100, 5}, the line would run from
    // (10, 20) to (110, 25) and slope the other way.
    line.m_rect = {110, 20, -100, 5};
    line.m_crLine = 0x00FF00;
    line.m_nLineStyle = kLineStyleDot;
    line.m_nLineWidth = 4;
    line.m_nFillKind = FillKind::Hatch;
    line.m_fill.word[0] = 0x0000FF;
    line.m_fill.hatchStyle = 9;
    const Vec saved = UnitToBytes(line);
    auto back = ReadLine(saved);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_rect, line.m_rect);
    EXPECT_EQ(back->m_nLineWidth, 4);
    EXPECT_EQ(back->m_nFillKind, FillKind::Hatch);
    // Comparing the bytes also covers the members not checked by name above: the line colour, the
    // style, the fill colour and the hatch style.
    EXPECT_EQ(UnitToBytes(*back), saved);
}

TEST(LineRecord, TheLightIsSavedInTheMeekForm)
{
    auto project = ProjectOn(0xFFFFFF);
    CUnitPaintLine line(project.get());
    // Setting a light turns the Solid fill of a new line into Meek. The block then carries the
    // ratio 50 behind the base colour, four bytes more than the Solid block, while the line colour
    // is saved unchanged.
    line.SetLight(50);
    const Vec saved = UnitToBytes(line);
    const Vec block = Concat({
        Le16(5), Le32(0x000000), Le32(0), {0x01},
        {0x02},            // fill kind Meek
        Le32(0xFFFFFF),    // base colour
        Le32(50),          // ratio: the light
        kUnbound,
        {0x01}, kUnbound, kUnbound, kUnbound, kUnbound,
    });
    EXPECT_EQ(BlockOf(saved), block);
    auto back = ReadLine(saved, project.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Light(), 50);
    EXPECT_EQ(UnitToBytes(*back), saved);
}

// ---- Download ---------------------------------------------------------------------------

// Drawn right to left from (110, 20) to (10, 25), dotted, 3 wide, orange.
std::unique_ptr<CUnitPaintLine> OrangeLine(const UnitRect& rect = {110, 20, -100, 5})
{
    auto line = std::make_unique<CUnitPaintLine>();
    line->m_rect = rect;
    line->m_nLineStyle = kLineStyleDot;
    line->m_nLineWidth = 3;
    line->m_crLine = panel::Rgb(255, 128, 0);
    return line;
}

const Vec kLineHead = {0x00, 0x00, 0x00, 0x00, 0x00}; // code 0, mode 0, no members, no attached units
// Colours go into the record red first: 255 is FF, 128 is 80, 0 is 00.
const Vec kOrange = {0xFF, 0x80, 0x00};

TEST(LineDownload, EachCoordinateWidthKeepsTheNegativeWidth)
{
    struct Case {
        int bits;
        Vec fields; // x, y, height, width, style, line width
    } cases[] = {
        {8, {0x6E, 0x14, 0x05, 0x9C, 0x02, 0x03}},
        {16, {0x6E, 0x00, 0x14, 0x00, 0x05, 0x00, 0x9C, 0xFF, 0x02, 0x03, 0x00}},
        {32, {0x6E, 0x00, 0x00, 0x00, 0x14, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x9C, 0xFF, 0xFF, 0xFF,
              0x02, 0x03, 0x00, 0x00, 0x00}},
    };
    // The width of -100 is written in two's complement at the size of a coordinate: 256 - 100 =
    // 156 = 0x9C in 8 bits, 0xFF9C in 16 and 0xFFFFFF9C in 32, low byte first. The line width
    // grows with the coordinates, while the style stays one byte.
    for (const Case& c : cases) {
        auto line = OrangeLine();
        EXPECT_EQ(Download(*line, MakePanel(c.bits, 24)), Concat({kLineHead, c.fields, kOrange})) << c.bits;
        // Writing the record must leave the part as it was drawn, not swap its ends in place.
        EXPECT_EQ(line->m_rect.w, -100);
    }
}

TEST(LineDownload, AZeroLengthLineIsStillWritten)
{
    // With both extents zero the record keeps its full length, so a line of no length is not
    // dropped.
    auto line = OrangeLine({10, 20, 0, 0});
    EXPECT_EQ(Download(*line, MakePanel(16, 24)),
              Concat({kLineHead, {0x0A, 0x00, 0x14, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x03, 0x00}, kOrange}));
}

TEST(LineDownload, OneLinkedPortPutsAnOperandAfterEveryField)
{
    const Vec varRecord = {kValueVarCode, 0x00, 0x00, 0x00, 0x00};
    // A single link changes the whole record: the second byte goes from 0 to 0xFF, the last byte
    // counts one attached unit, and that unit's own record follows before the first field.
    const Vec head = Concat({{0x00, 0xFF, 0x00, 0x00, 0x01}, varRecord});
    auto line = OrangeLine();
    // The variable is handed over to the line, and the link keeps the pointer that AppendAttached
    // returns. Without the attached unit the operand below would have nothing to number.
    line->m_linkLineWidth.var = line->AppendAttached(std::make_unique<ShapeVar>());
    const Vec fields = {
        0x6E, 0x00, 0x00,                   // x, no operand
        0x14, 0x00, 0x00,                   // y
        0x05, 0x00, 0x00,                   // height
        0x9C, 0xFF, 0x00,                   // width
        0x02, 0x00,                         // style
        0x03, 0x00, 0x01, 0x01, 0x00,       // line width, the attached variable's operand
        0xFF, 0x80, 0x00, 0x00,             // colour
    };
    EXPECT_EQ(Download(*line, MakePanel(16, 24)), Concat({head, fields}));
    // The test doesn't set the mode itself; building the record leaves it on the part.
    EXPECT_EQ(line->m_byDownMode, kDownModeLinked);
}

TEST(LineDownload, TheLightLightensTheColourBeforeAndAfterASave)
{
    const auto settings = MakePanel(16, 24);
    auto line = OrangeLine({10, 20, 0, 0});
    line->m_crLine = panel::Rgb(100, 100, 100);
    line->SetLight(50);
    // Light 50 moves each channel half of the way from 100 to 255: 100 + 77.5 = 177.5, cut to 177,
    // which is 0xB1.
    const Vec expected = Concat({kLineHead, {0x0A, 0x00, 0x14, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x03, 0x00},
                                 {0xB1, 0xB1, 0xB1}});
    EXPECT_EQ(Download(*line, settings), expected);
    // The saved line must hold the plain colour and the light apart. Had the lightened 177 been
    // saved as the colour, the second download would lighten it again, to 216.
    auto back = ReadLine(UnitToBytes(*line));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Download(*back, settings), expected);
}

// ---- Drawing ----------------------------------------------------------------------------

TEST(LineDraw, StylesAndWidths)
{
    // The end point isn't drawn, so a solid line covers x from 2 to 31, 30 pixels. Dotted at width
    // 1 the pattern repeats after 6, five times 3 pixels. At width 3 it repeats after 18, and the
    // 12 pixels left over hold one more full dot, giving 18 columns in 3 rows.
    struct Case {
        int style;
        int width;
        int pixels; // black pixels of a line 30 long
    } cases[] = {
        {kLineStyleSolid, 1, 30},
        {kLineStyleDot, 1, 15},      // dots and gaps of 3
        {kLineStyleSolid, 3, 90},
        {kLineStyleDot, 3, 18 * 3},  // dots and gaps of 9: 2..10 and 20..28
    };
    for (const Case& c : cases) {
        // The white screen matters: a new line takes the inverse of the screen colour, and the
        // count looks for black.
        auto project = ProjectOn(0xFFFFFF);
        CUnitPaintLine line(project.get());
        line.m_rect = {2, 8, 30, 0};
        line.m_nLineStyle = c.style;
        line.m_nLineWidth = c.width;
        Bitmap bitmap(40, 16, 32);
        bitmap.Fill(platform::gui::kWhite);
        Canvas dc(bitmap);
        line.Draw(dc, 0);
        EXPECT_EQ(CountPixels(bitmap, platform::gui::kBlack), c.pixels)
            << c.style << "/" << c.width << "\n" << Picture(bitmap, {0, 0, 40, 16}, platform::gui::kBlack);
        // The start point is painted for every style, so a dotted pattern begins with a dot and
        // not with a gap.
        EXPECT_EQ(bitmap.GetPixel(2, 8), platform::gui::kBlack);
    }
}

TEST(LineDraw, ShowsTheLightenedColourAndNothingWhenHidden)
{
    auto project = ProjectOn(0xFFFFFF);
    CUnitPaintLine line(project.get());
    // The line climbs from (2, 8) towards (32, 4). It is flatter than 45 degrees, so it has one
    // pixel in each of 30 columns, the same count as a level line.
    line.m_rect = {2, 8, 30, -4};
    line.m_crLine = panel::Rgb(100, 100, 100);
    line.SetLight(50);
    Bitmap bitmap(40, 16, 32);
    bitmap.Fill(platform::gui::kWhite);
    Canvas dc(bitmap);
    line.Draw(dc, 0);
    EXPECT_EQ(bitmap.GetPixel(2, 8), panel::Rgb(177, 177, 177));
    EXPECT_EQ(CountPixels(bitmap, panel::Rgb(177, 177, 177)), 30);

    // The bitmap is cleared first, since the line drawn above would otherwise hide whether the
    // second Draw painted anything.
    bitmap.Fill(platform::gui::kWhite);
    line.m_bShow = 0;
    line.Draw(dc, 0);
    EXPECT_EQ(CountPixels(bitmap, platform::gui::kWhite), 40 * 16);
}

// ---- Editing ----------------------------------------------------------------------------

TEST(LineEdit, HitTest)
{
    // The reach is 3 pixels, measured from the line and not from its box: at y 50 the steep line
    // is at x 5, so 8 hits and 9 misses. Grips reach 3 pixels around each end and win over the
    // line, as 3 for the start and 7 for the end. For a point both grips coincide and the start
    // wins.
    struct Case {
        const char* name;
        UnitRect rect;
        int x, y;
        int hit;
    } cases[] = {
        {"horizontal, on", {10, 10, 100, 0}, 50, 10, kHitInside},
        {"horizontal, 3 off", {10, 10, 100, 0}, 50, 13, kHitInside},
        {"horizontal, 4 off", {10, 10, 100, 0}, 50, 14, kHitNone},
        {"horizontal, past the end", {10, 10, 100, 0}, 120, 10, kHitNone},
        {"start grip", {10, 10, 100, 0}, 8, 12, 3},
        {"end grip", {10, 10, 100, 0}, 112, 7, 7},
        {"vertical, on", {10, 10, 0, 100}, 10, 50, kHitInside},
        {"vertical, 3 off", {10, 10, 0, 100}, 7, 50, kHitInside},
        {"vertical, 4 off", {10, 10, 0, 100}, 14, 50, kHitNone},
        {"steep, on", {0, 0, 10, 100}, 5, 50, kHitInside},
        {"steep, 3 across", {0, 0, 10, 100}, 8, 50, kHitInside},
        {"steep, 4 across", {0, 0, 10, 100}, 9, 50, kHitNone},
        {"shallow 300 x 1, on", {0, 0, 300, 1}, 150, 0, kHitInside},
        {"shallow 300 x 1, 3 below", {0, 0, 300, 1}, 150, 3, kHitInside},
        {"shallow 300 x 1, 5 below", {0, 0, 300, 1}, 150, 5, kHitNone},
        {"shallow 300 x 1, end grip", {0, 0, 300, 1}, 299, 2, 7},
        {"right to left, start grip", {100, 10, -90, 0}, 100, 10, 3},
        {"right to left, end grip", {100, 10, -90, 0}, 10, 10, 7},
        {"sloped, off the box", {0, 0, 50, 50}, 60, 60, kHitNone},
        {"a point, on", {20, 20, 0, 0}, 20, 20, 3},
        {"a point, off", {20, 20, 0, 0}, 30, 20, kHitNone},
    };
    for (const Case& c : cases) {
        CUnitPaintLine line;
        line.m_rect = c.rect;
        EXPECT_EQ(line.HitTest(c.x, c.y), c.hit) << c.name;
    }
}

TEST(LineEdit, CreationKeepsTheDirectionItWasDrawnIn)
{
    CUnitPaintLine line;
    line.BeginCreate(50, 50);
    int state = 1;
    // The extents are the release point minus the start: 20 - 50 = -30 and 30 - 50 = -20. They
    // stay negative, so the first point pressed remains the start. The state goes in as 1 and
    // comes back as 0.
    line.EndCreate(nullptr, 20, 30, &state);
    EXPECT_EQ(state, 0);
    EXPECT_EQ(line.m_rect, (UnitRect{50, 50, -30, -20}));
    EXPECT_EQ(line.m_rcCommit, line.m_rect);

    state = 2; // the end of a move: the rectangle as it is
    line.EndCreate(nullptr, 0, 0, &state);
    EXPECT_EQ(line.m_rect, (UnitRect{50, 50, -30, -20}));
}

TEST(LineEdit, ADragMovesOnlyTheDraggedEnd)
{
    struct Case {
        int handle;
        UnitRect after;
    } cases[] = {
        {3, {15, 20, 95, 40}},   // the start follows, the end stays at (110, 60)
        {7, {10, 10, 105, 60}},  // the end follows, the start stays
    };
    for (const Case& c : cases) {
        CUnitPaintLine line;
        line.m_rect = {10, 10, 100, 50};
        line.CommitRect();
        // The pointer moves by (5, 10). For handle 3 that shift is added to the origin and taken
        // from the extents: 100 - 5 = 95 and 50 - 10 = 40, so 15 + 95 is still 110. For handle 7
        // the extents alone grow.
        line.DragHandle(nullptr, 0, 0, 5, 10, c.handle);
        EXPECT_EQ(line.m_rect, c.after) << c.handle;
    }
    CUnitPaintLine locked;
    locked.m_rect = {10, 10, 100, 50};
    locked.CommitRect();
    // The same drag that moved the start above must leave a locked line alone.
    locked.m_bLocked = true;
    locked.DragHandle(nullptr, 0, 0, 5, 10, 3);
    EXPECT_EQ(locked.m_rect, (UnitRect{10, 10, 100, 50}));
}

TEST(LineEdit, TheRubberBandLeavesOnlyTheLatestLine)
{
    CUnitPaintLine line;
    Bitmap bitmap(40, 16, 32);
    bitmap.Fill(platform::gui::kWhite);
    Canvas dc(bitmap);
    line.BeginCreate(2, 2);
    line.DrawCreating(dc, 20, 2);
    EXPECT_EQ(CountPixels(bitmap, platform::gui::kBlack), 18);
    // The second call has to remove the first band before it draws its own, so both calls need the
    // same canvas. The bands share the point (2, 2), which must end up black: 10 pixels, from y 2
    // to 11.
    line.DrawCreating(dc, 2, 12);
    EXPECT_EQ(CountPixels(bitmap, platform::gui::kBlack), 10) << Picture(bitmap, {0, 0, 40, 16}, platform::gui::kBlack);
    EXPECT_EQ(bitmap.GetPixel(2, 5), platform::gui::kBlack);
}

TEST(LineEdit, GripsAtBothEnds)
{
    CUnitPaintLine line;
    line.m_rect = {10, 10, 20, 0};
    Bitmap bitmap(40, 20, 32);
    bitmap.Fill(platform::gui::kWhite);
    Canvas dc(bitmap);
    line.DrawHandles(dc, true);
    // Each grip is a square of 7 by 7 centred on an end, so the two cover x 7 to 13 and 27 to 33,
    // with y from 7 to 13. The pixels below are their outermost corners.
    EXPECT_EQ(CountPixels(bitmap, platform::gui::kBlack), 2 * 7 * 7);
    EXPECT_EQ(bitmap.GetPixel(7, 7), platform::gui::kBlack);
    EXPECT_EQ(bitmap.GetPixel(33, 13), platform::gui::kBlack);
    // The middle of the line stays white, because DrawHandles paints the grips without the line.
    EXPECT_EQ(bitmap.GetPixel(20, 10), platform::gui::kWhite);
    EXPECT_EQ(line.GetCursorAt(10, 10), kCursorSizeNwse);
    // The point is 10 pixels from both ends, outside the grips but on the line, so the cursor is
    // the one for moving the whole part.
    EXPECT_EQ(line.GetCursorAt(20, 10), kCursorSizeAll);
}

} // namespace
