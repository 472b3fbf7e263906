// The rounded rectangle: its record with the corner and the older blocks,
// the native record with the corner, the picture and its mask, drawing with
// the corner clamped, and its rubber band.
#include <gtest/gtest.h>

#include "ShapeDownloads.h"
#include "ShapeSupport.h"
#include "editor/shapes/UnitPaintRectRound.h"
#include "platform/gui/Canvas.h"
#include "support/DownloadUnits.h"
#include "support/ClassContract.h"

namespace {

using platform::gui::Bitmap;
using platform::gui::Canvas;

TEST(RoundRectPorts, TheRectanglesPorts)
{
    CUnitPaintRectRound round;
    EXPECT_EQ(round.GetType(), 32809);
    EXPECT_EQ(round.GetName(), "Round Rect");
    EXPECT_EQ(round.m_nCorner, 10);
    // The count is that of a plain rectangle with a Solid fill, eight fixed ports and one colour.
    // The corner has no port, so no variable can drive it through one.
    EXPECT_EQ(round.GetPortCount(), 9);
    for (const std::string& failure : PortContractFailures(round))
        ADD_FAILURE() << failure;
}

// ---- Records ----------------------------------------------------------------------------

TEST(RoundRectRecord, TheBlockHoldsVersionAndCornerAndRoundTrips)
{
    auto project = ProjectOn(0xFFFFFF);
    CUnitPaintRectRound round(project.get());
    round.m_rect = {5, 6, 70, 80};
    round.m_nCorner = 25;
    round.m_nFillKind = FillKind::Hatch;
    const Vec saved = UnitToBytes(round); // refuses a size other than the bytes written
    // The part's own block is the last six bytes, a two-byte version and a four-byte corner. The
    // fill kind set above lies earlier, in the shape block.
    EXPECT_EQ(Vec(saved.end() - 6, saved.end()), Concat({Le16(4), Le32(25)}));
    auto back = ReadPart<CUnitPaintRectRound>(saved, nullptr, project.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_nCorner, 25);
    EXPECT_EQ(back->m_nFillKind, FillKind::Hatch);
    EXPECT_EQ(UnitToBytes(*back), saved);
}

TEST(RoundRectRecord, OlderBlocks)
{
    CUnitPaintRectRound round;
    // The corner is set away from the default of 10, so a reader that still picked up the stored
    // value would show.
    round.m_nCorner = 25;
    const Vec saved = UnitToBytes(round);
    // Version 3: no corner; the default corner.
    Vec v3(saved.begin(), saved.end() - 6);
    // Cutting six bytes removes both the version and the corner. Version 3 then goes where version
    // 4 stood, and the record ends there.
    v3 = Concat({v3, Le16(3)});
    std::string error;
    auto back = ReadPart<CUnitPaintRectRound>(v3, &error);
    ASSERT_NE(back, nullptr) << error;
    EXPECT_EQ(back->m_nCorner, 10);

    // Version 2: the rectangle's old fill fields, no corner.
    const Vec v2 = Concat({DefaultBaseRecord(CUnitPaintRectRound::kClassType), Le16(1), Le32(0), Le32(0), {0x01},
                           kUnboundLink, kUnboundLink, kUnboundLink, Le16(2), {0x01}, kUnboundLink, {0x02, 0x14},
                           Le32(0x00FF00), kUnboundLink});
    auto project = ProjectOn(0xFFFFFF);
    back = ReadPart<CUnitPaintRectRound>(v2, &error, project.get());
    ASSERT_NE(back, nullptr) << error;
    // The old fill is two bytes followed by a colour: kind 2 is Meek, and 0x14 is its ratio of 20.
    // These values must end up in the same members that the current format fills.
    EXPECT_EQ(back->m_nFillKind, FillKind::Meek);
    EXPECT_EQ(back->m_fill.MeekRatio(), 20);
    EXPECT_EQ(back->m_fill.word[0], 0x00FF00u);
    EXPECT_EQ(back->m_nCorner, 10);

    // Version 0 fails; a cut corner fails cleanly.
    Vec v0 = saved;
    // Six bytes from the end is the low byte of the version. Its high byte is zero already, so
    // clearing this one makes version 0.
    v0[saved.size() - 6] = 0;
    EXPECT_EQ(ReadPart<CUnitPaintRectRound>(v0, &error), nullptr);
    EXPECT_NE(error.find("version 0"), std::string::npos) << error;
    size_t pos = 0;
    // Two bytes short leaves half a corner. The read must give no part and leave pos where it was,
    // so a caller can't go on from the middle of a record.
    EXPECT_EQ(BytesToUnit(std::span<const uint8_t>(saved.data(), saved.size() - 2), pos), nullptr);
    EXPECT_EQ(pos, 0u);
}

// ---- Download ---------------------------------------------------------------------------

// At (10, 20), 30 wide and 40 high, outline black and 1 wide, filled orange.
std::unique_ptr<CUnitPaintRectRound> OrangeRound(const ProjectContext* project)
{
    auto round = std::make_unique<CUnitPaintRectRound>(project);
    round->m_rect = {10, 20, 30, 40};
    round->m_crLine = 0x000000;
    // The fill kind and the fill flag keep their defaults, Solid and on, so word 0 is read as a
    // colour here.
    round->m_fill.word[0] = panel::Rgb(255, 128, 0);
    return round;
}

TEST(RoundRectDownload, NativeWithTheCorner)
{
    auto project = ProjectOn(0xFFFFFF);
    auto round = OrangeRound(project.get());
    round->m_nCorner = 12;
    const Vec expected = Concat({{0x4D, 0x00, 0x00, 0x00, 0x00},
                                 {0x0A, 0x00, 0x14, 0x00, 0x28, 0x00, 0x1E, 0x00}, // x, y, height, width
                                 {0x00, 0x01, 0x00, 0x00, 0x00, 0x00},             // style, width, line colour
                                 {0x01}, {0xFF, 0x80, 0x00},                       // fill flag and colour
                                 {0x0C, 0x00}});                                   // corner
    // On a 16-bit panel the corner takes two bytes, like a coordinate, and closes the record after
    // the fill colour.
    EXPECT_EQ(Download(*round, MakePanel(16, 24)), expected);

    // The same part is written a second time, now with one link. That switches the mode byte to
    // 0xFF and gives the other fields an operand, but the record must still end with the bare
    // corner.
    round->m_linkY.var = round->AppendAttached(std::make_unique<ShapeVar>());
    const Vec linked = Download(*round, MakePanel(16, 24));
    EXPECT_EQ(linked[1], 0xFF);
    EXPECT_EQ(Vec(linked.end() - 2, linked.end()), (Vec{0x0C, 0x00})); // the corner without an operand
}

TEST(RoundRectDownload, AHatchOfWidth3IsAPictureWithTheRoundedMask)
{
    auto project = ProjectOn(0xFFFFFF);
    auto round = OrangeRound(project.get());
    // The part is small so that the whole mask can be written out below, 12 rows of 16.
    round->m_rect = {10, 20, 14, 10};
    round->m_nLineWidth = 3;
    round->m_nCorner = 6;
    round->m_nFillKind = FillKind::Hatch;
    Downloaded d;
    Download(*round, MakePanel(16, 24), d);
    // The picture starts one pixel up and to the left of the part, because an outline 3 wide
    // reaches that far out: 10 - 1 = 0x09 and 20 - 1 = 0x13. The last two bytes are the image
    // index.
    EXPECT_EQ(d.bytes, Concat({{0x0D, 0x00, 0x00, 0x00, 0x00}, {0x09, 0x00, 0x13, 0x00}, {0x00, 0x00}}));
    ASSERT_EQ(d.images.GetCount(), 1);
    const CImageSource& image = *d.images.GetAt(0);
    EXPECT_EQ(image.GetWidth(), 16); // w + 2
    EXPECT_EQ(image.GetHeight(), 12); // h + 2
    ASSERT_TRUE(image.HasMask());
    // The rounded rectangle (1, 1, 15, 11) with corners of 6 and a black
    // outline, inverted: set outside and on the outline, clear inside (the
    // outline's pixels as the canvas rasterises its arcs).
    const std::vector<std::string> expected = {
        "################",
        "################",
        "####.........###",
        "###...........##",
        "##............##",
        "##............##",
        "##............##",
        "##............##",
        "##............##",
        "###..........###",
        "################",
        "################",
    };
    // Row 0 is set because it lies outside the shape, row 1 because it is the outline; the clear
    // area starts in row 2. The corners must be set too, or the square corners of the picture
    // would show.
    EXPECT_EQ(MaskRows(image), expected);
}

// ---- Drawing ----------------------------------------------------------------------------

Bitmap DrawnOnWhite(CUnitPaintRectRound& round)
{
    Bitmap bitmap(80, 80, 32);
    bitmap.Fill(0xFFFFFF);
    Canvas dc(bitmap);
    round.Draw(dc, 0);
    return bitmap;
}

TEST(RoundRectDraw, ACornerLargerThanThePartIsClamped)
{
    auto project = ProjectOn(0xFFFFFF);
    // The limit has to hold however the inside is filled, so plain colours, a hatch and a gradient
    // are each compared.
    for (int kind : {FillKind::Solid, FillKind::Meek, FillKind::Hatch, FillKind::Linear}) {
        SCOPED_TRACE(kind);
        auto big = OrangeRound(project.get());
        big->m_nFillKind = kind;
        big->m_fill.linear[0] = 0x0000FF;
        big->m_fill.linear[1] = 0xFF0000;
        big->m_nCorner = 1000;
        auto fit = OrangeRound(project.get());
        fit->m_nFillKind = kind;
        fit->m_fill.linear[0] = 0x0000FF;
        fit->m_fill.linear[1] = 0xFF0000;
        fit->m_nCorner = 40; // clamped to 30 across, 40 down: the ellipse of the part
        const Bitmap a = DrawnOnWhite(*big);
        const Bitmap b = DrawnOnWhite(*fit);
        int inside = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x) {
                ASSERT_EQ(a.GetPixel(x, y), b.GetPixel(x, y)) << x << ", " << y;
                // The part covers x 10 to 40 and y 20 to 60. Two more pixels are allowed on each
                // side, and beyond them the screen must be untouched.
                const bool within = x >= 8 && x <= 42 && y >= 18 && y <= 62;
                if (!within) {
                    ASSERT_EQ(a.GetPixel(x, y), 0xFFFFFFu) << x << ", " << y;
                }
                inside += a.GetPixel(x, y) != 0xFFFFFF;
            }
        // Two blank bitmaps would also be equal, so a minimum is needed. The ellipse of 30 by 40
        // has an area of about 942, which leaves room below it for pixels that a fill leaves
        // white.
        EXPECT_GT(inside, 600);
        EXPECT_EQ(a.GetPixel(11, 21), 0xFFFFFFu); // the corner stays out
    }
}

TEST(RoundRectDraw, ACornerOfZeroOrLessDrawsSquareCorners)
{
    auto project = ProjectOn(0xFFFFFF);
    for (int corner : {0, -5}) {
        for (int kind : {FillKind::Solid, FillKind::Dot}) {
            auto round = OrangeRound(project.get());
            round->m_nCorner = corner;
            round->m_nFillKind = kind;
            // The meaning of word 0 depends on the kind: for Dot it is the number of the pattern,
            // for Solid the colour. The orange set by OrangeRound would be no sensible pattern
            // number.
            round->m_fill.word[0] = kind == FillKind::Dot ? 1 : panel::Rgb(255, 128, 0);
            const Bitmap bitmap = DrawnOnWhite(*round);
            EXPECT_NE(bitmap.GetPixel(10, 20), 0xFFFFFFu) << corner << "/" << kind; // the outline's corner
            if (kind == FillKind::Solid) {
                // This pixel lies just inside the outline, which is 1 wide. With a clamped large
                // corner it stays white; here the fill must reach it. A dotted fill may leave it
                // either way, so Solid alone is checked.
                EXPECT_EQ(bitmap.GetPixel(11, 21), panel::Rgb(255, 128, 0)) << corner;
            }
        }
    }
}

TEST(RoundRectDraw, TheRubberBandInvertsTheRoundedRectangle)
{
    CUnitPaintRectRound round;
    round.m_rect = {50, 50, 0, 0};
    round.m_nCorner = 8;
    Bitmap bitmap(80, 80, 32);
    bitmap.Fill(0xFFFFFF);
    Canvas dc(bitmap);
    round.DrawCreating(dc, 30, 20);
    // Each call inverts the previous band once more to remove it and then inverts the new one. The
    // band to (30, 20) is therefore drawn twice and cancels out.
    round.DrawCreating(dc, 10, 10);
    EXPECT_EQ(round.m_rect, (UnitRect{50, 50, -40, -40}));
    Bitmap expected(80, 80, 32);
    expected.Fill(0xFFFFFF);
    {
        // The reference holds what remains after cancelling: the empty rectangle at the start
        // point, inverted once by the first call, and the final band. Its box is given with left
        // before right, though the part keeps extents of -40.
        Canvas reference(expected);
        reference.SetLineMode(platform::gui::LineMode::Not);
        reference.SelectBrush(platform::gui::Brush::Hollow());
        reference.RoundRect({50, 50, 50, 50}, 8, 8);
        reference.RoundRect({10, 10, 50, 50}, 8, 8);
    }
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x)
            ASSERT_EQ(bitmap.GetPixel(x, y), expected.GetPixel(x, y)) << x << ", " << y;
    // The middle of the top edge was inverted an odd number of times, so white has become black.
    EXPECT_EQ(bitmap.GetPixel(30, 10), 0x000000u);
    EXPECT_EQ(bitmap.GetPixel(10, 10), 0xFFFFFFu); // the rounded corner
}

} // namespace
