// The ellipse part: ports, records of versions 1 to 3, the native and
// picture download records with the picture's mask, drawing and the rubber band.
#include <gtest/gtest.h>

#include "ShapeDownloads.h"
#include "ShapeSupport.h"
#include "editor/shapes/UnitPaintEllipse.h"
#include "platform/gui/Canvas.h"
#include "support/DownloadUnits.h"
#include "support/ClassContract.h"

namespace {

using platform::gui::Bitmap;
using platform::gui::Canvas;

// ---- Ports ------------------------------------------------------------------------------

TEST(EllipsePorts, TheRectanglesPortsForEachKind)
{
    // The loop starts at -1 and includes FillKind::Count itself, so the port table is also checked
    // for values at both ends of the kind range. The eight fixed ports stay for each value, and
    // FillColorCount says how many colour ports follow them.
    for (int kind = -1; kind <= FillKind::Count; ++kind) {
        CUnitPaintEllipse ellipse;
        ellipse.m_nFillKind = kind;
        EXPECT_EQ(ellipse.GetPortCount(), 8 + CUnitPaint::FillColorCount(kind)) << kind;
        for (const std::string& failure : PortContractFailures(ellipse))
            ADD_FAILURE() << "kind " << kind << ": " << failure;
    }
    CUnitPaintEllipse ellipse;
    std::vector<PortInfo> info;
    ellipse.GetPortInfo(info);
    // A new ellipse is solid, which adds one colour port to the eight fixed ones. The size is
    // asserted, not just expected, because the next check indexes info[7].
    ASSERT_EQ(info.size(), 9u);
    EXPECT_EQ(info[7].captionId, 162); // "Is Fill"
    // The same index has to come out of three separate lookups: the table from GetPortInfo, the
    // search by member address and the value by index. Inserting a port ahead of the fill flag
    // shifts all of them and breaks these checks together.
    EXPECT_EQ(ellipse.PortIndexOf(&ellipse.m_bFill), 7);
    EXPECT_EQ(ellipse.GetPortValue(7).kind, ValueKind::Input);
    EXPECT_EQ(ellipse.GetName(), "Ellipse/Circle");
    EXPECT_EQ(ellipse.GetType(), 32803);
}

TEST(EllipsePorts, ANewEllipseKeepsTheShapeDefaults)
{
    // The project is made with the colour 0xFFFFFF, which is also the first fill word expected
    // below.
    auto project = ProjectOn(0xFFFFFF);
    CUnitPaintEllipse ellipse(project.get());
    EXPECT_EQ(ellipse.m_nLineWidth, 1);
    EXPECT_EQ(ellipse.m_nLineStyle, 0);
    EXPECT_EQ(ellipse.m_crLine, 0x000000u);
    EXPECT_EQ(ellipse.m_bFill, 1);
    EXPECT_EQ(ellipse.m_nFillKind, FillKind::Solid);
    EXPECT_EQ(ellipse.m_fill.word[0], 0xFFFFFFu);
}

// ---- Records ----------------------------------------------------------------------------

TEST(EllipseRecord, EveryKindRoundTrips)
{
    // Count itself is included, so a kind past the named ones must also survive saving and loading
    // without being corrected on the way.
    for (int kind = 0; kind <= FillKind::Count; ++kind) {
        CUnitPaintEllipse ellipse;
        ellipse.m_rect = {5, 6, 70, 80};
        ellipse.m_nFillKind = kind;
        // For Dot the first word is a small density, not a colour, so it gets 3 while the other
        // kinds get a colour.
        ellipse.m_fill.word[0] = kind == FillKind::Dot ? 3 : 0x123456;
        ellipse.m_fill.word[1] = 0x654321;
        const Vec saved = UnitToBytes(ellipse);
        // The ellipse's own version 3 block is just its version number, so the record ends with
        // those two bytes. The fill is therefore stored before this block, and
        // UnknownBlockVersionsFail relies on the same position when it patches the version.
        EXPECT_EQ(Vec(saved.end() - 2, saved.end()), Le16(3)) << kind;
        auto back = ReadPart<CUnitPaintEllipse>(saved);
        ASSERT_NE(back, nullptr) << kind;
        EXPECT_EQ(back->m_nFillKind, kind);
        // Saving the copy again and comparing bytes covers the stored fields that have no check of
        // their own here, such as the rectangle and the second fill word.
        EXPECT_EQ(UnitToBytes(*back), saved) << kind;
    }
}

// The shape block of version 1 (no fill), then the ellipse's block with its own fill fields.
Vec OldEllipse(uint16_t version, const Vec& fill)
{
    // After the base record come the shape block's version, line colour, line style, a one-byte
    // width and three links, and only then the ellipse's own version and fill bytes. A change to
    // this order makes the reader take the following fields from the wrong offsets.
    return Concat({DefaultBaseRecord(CUnitPaintEllipse::kClassType), Le16(1), Le32(0x000000), Le32(0),
                   {0x01}, kUnboundLink, kUnboundLink, kUnboundLink, Le16(version), fill});
}

TEST(EllipseRecord, OldBlocksReadTheirFillFields)
{
    // Version 1 stores flag, link, colour, link. Version 2 puts a kind byte and a parameter byte
    // before the colour. Where the parameter goes depends on the kind: Meek's 0x1E becomes 30 in
    // word1 beside the colour in word0, while Dot's 0x04 becomes word0 itself and the stored
    // colour is lost.
    struct Case {
        const char* name;
        uint16_t version;
        Vec fill;
        int fillFlag, kind;
        uint32_t word0, word1;
    } cases[] = {
        {"version 1, fill off: Solid", 1, Concat({{0x00}, kUnboundLink, Le32(0x0000FF), kUnboundLink}), 0,
         FillKind::Solid, 0x0000FF, 0},
        {"version 2: Meek, ratio 30", 2, Concat({{0x01}, kUnboundLink, {0x02, 0x1E}, Le32(0xFF0000), kUnboundLink}),
         1, FillKind::Meek, 0xFF0000, 30},
        {"version 2: Dot 4, the colour and a variable's link dropped", 2,
         Concat({{0x01}, kUnboundLink, {0x01, 0x04}, Le32(0x123456), Le32(0)}), 1, FillKind::Dot, 4, 0},
    };
    auto project = ProjectOn(0xFFFFFF);
    for (const Case& c : cases) {
        std::string error;
        auto ellipse = ReadPart<CUnitPaintEllipse>(OldEllipse(c.version, c.fill), &error, project.get());
        ASSERT_NE(ellipse, nullptr) << c.name << ": " << error;
        EXPECT_EQ(ellipse->m_bFill, c.fillFlag) << c.name;
        EXPECT_EQ(ellipse->m_nFillKind, c.kind) << c.name;
        EXPECT_EQ(ellipse->m_fill.word[0], c.word0) << c.name;
        EXPECT_EQ(ellipse->m_fill.word[1], c.word1) << c.name;
        // The Dot case stores 0 in its last link where the others store the unbound value, so this
        // shows that the link is dropped when the record is read.
        EXPECT_FALSE(ellipse->m_linkFillColor[0].IsBound()) << c.name;
    }
}

TEST(EllipseRecord, UnknownBlockVersionsFail)
{
    // 0 and 4 are the nearest values on either side of the versions that can be read, 1 to 3.
    for (uint16_t version : {uint16_t{0}, uint16_t{4}}) {
        CUnitPaintEllipse ellipse;
        Vec saved = UnitToBytes(ellipse);
        // Version 3 is written low byte first, so its high byte is already zero and replacing the
        // low byte is enough to make the new version.
        saved[saved.size() - 2] = static_cast<uint8_t>(version);
        std::string error;
        EXPECT_EQ(ReadPart<CUnitPaintEllipse>(saved, &error), nullptr) << version;
        EXPECT_NE(error.find("version " + std::to_string(version)), std::string::npos) << error;
    }
}

// ---- Download ---------------------------------------------------------------------------

// At (20, 30), 11 wide and 7 high, outline black and 1 wide, filled orange.
std::unique_ptr<CUnitPaintEllipse> OrangeEllipse(const ProjectContext* project)
{
    // The rectangle is left, top, width and height. Both sizes are odd on purpose of the tests
    // below, where halving 11 and 7 has to round down.
    auto ellipse = std::make_unique<CUnitPaintEllipse>(project);
    ellipse->m_rect = {20, 30, 11, 7};
    ellipse->m_crLine = 0x000000;
    ellipse->m_fill.word[0] = panel::Rgb(255, 128, 0);
    return ellipse;
}

const Vec kHead = {0x06, 0x00, 0x00, 0x00, 0x00}; // code, mode, no members, no attached units

TEST(EllipseDownload, NativeCentreAndSemiAxes)
{
    auto project = ProjectOn(0xFFFFFF);
    auto ellipse = OrangeEllipse(project.get());
    // The semi-axes are 11 / 2 = 5 and 7 / 2 = 3, and adding them to the corner (20, 30) gives the
    // centre (25, 33). Positions, axes and width take two bytes, low byte first, and colours are
    // sent as red, green, blue.
    const Vec expected = Concat({kHead,
                                 {0x19, 0x00, 0x21, 0x00},  // centre (25, 33)
                                 {0x05, 0x00, 0x03, 0x00},  // semi-axes 5 and 3
                                 {0x00, 0x01, 0x00},        // style, line width
                                 {0x00, 0x00, 0x00},        // line colour
                                 {0x01}, {0xFF, 0x80, 0x00}}); // fill flag, fill colour
    EXPECT_EQ(Download(*ellipse, MakePanel(16, 24)), expected);
}

TEST(EllipseDownload, NativeMeekTakesTheMeekColourForLineAndFill)
{
    auto project = ProjectOn(0xFFFFFF);
    auto ellipse = OrangeEllipse(project.get());
    ellipse->m_nFillKind = FillKind::Meek;
    ellipse->m_fill.word[0] = panel::Rgb(100, 100, 100);
    // With a ratio of 50 each channel moves halfway to 255: 100 + 155 * 50 / 100 = 177.5, cut to
    // 177 or 0xB1. The result also replaces the black line colour.
    ellipse->m_fill.word[1] = 50;
    const Vec expected = Concat({kHead, {0x19, 0x00, 0x21, 0x00, 0x05, 0x00, 0x03, 0x00, 0x00, 0x01, 0x00},
                                 {0xB1, 0xB1, 0xB1}, {0x01}, {0xB1, 0xB1, 0xB1}});
    EXPECT_EQ(Download(*ellipse, MakePanel(16, 24)), expected);
}

TEST(EllipseDownload, NativeWithTheXLinkPutsAnOperandAfterEveryField)
{
    auto project = ProjectOn(0xFFFFFF);
    auto ellipse = OrangeEllipse(project.get());
    // The ellipse owns the attached variable, and the link merely points at it. One bound link
    // turns the mode byte to 0xFF, and from then on each field is followed by an operand: three
    // bytes for the linked x, a single zero for a field without a link.
    ellipse->m_linkX.var = ellipse->AppendAttached(std::make_unique<ShapeVar>());
    const Vec expected = Concat({
        {0x06, 0xFF, 0x00, 0x00, 0x01}, {kValueVarCode, 0x00, 0x00, 0x00, 0x00},
        {0x19, 0x00, 0x01, 0x01, 0x00},                         // centre x and the variable's operand
        {0x21, 0x00, 0x00, 0x05, 0x00, 0x00, 0x03, 0x00, 0x00}, // centre y, semi-axes
        {0x00, 0x00, 0x01, 0x00, 0x00},                         // style, width
        {0x00, 0x00, 0x00, 0x00},                               // line colour
        {0x01, 0x00},                                           // fill flag
        {0xFF, 0x80, 0x00, 0x00},                               // fill colour
    });
    EXPECT_EQ(Download(*ellipse, MakePanel(16, 24)), expected);
}

TEST(EllipseDownload, AHatchEllipseOfWidth3IsAPictureOfItsWidenedBoxWithAMask)
{
    auto project = ProjectOn(0xFFFFFF);
    auto ellipse = OrangeEllipse(project.get());
    ellipse->m_nLineWidth = 3;
    ellipse->m_nFillKind = FillKind::Hatch;
    ellipse->m_fill.word[0] = 0x0000FF;
    ellipse->m_fill.word[1] = 0x00FF00;
    // The variable is still attached, so its record is written and the count is 1, but the mode
    // stays 0 because the picture form has no field for a line colour link.
    ellipse->m_linkLineColor.var = ellipse->AppendAttached(std::make_unique<ShapeVar>()); // not carried
    Downloaded d;
    Download(*ellipse, MakePanel(16, 24), d);
    EXPECT_EQ(d.bytes, Concat({{0x0D, 0x00, 0x00, 0x00, 0x01}, {kValueVarCode, 0x00, 0x00, 0x00, 0x00},
                               {0x13, 0x00, 0x1D, 0x00}, // box left 19, top 29
                               {0x00, 0x00}}));          // image 0
    ASSERT_EQ(d.images.GetCount(), 1);
    const CImageSource& image = *d.images.GetAt(0);
    // A pen 3 wide reaches 3 / 2 = 1 pixel beyond the rectangle on each side, so 11 by 7 grows to
    // 13 by 9 and the corner moves from (20, 30) to (19, 29).
    EXPECT_EQ(image.GetWidth(), 13);  // box (19, 29, 32, 38)
    EXPECT_EQ(image.GetHeight(), 9);
    ASSERT_TRUE(image.HasMask());
    // The ellipse (2, 2, 10, 6) with a white pen 3 wide, inverted: clear
    // within x 1..10 and y 1..6, the corners and the rest of the box set.
    const std::vector<std::string> expected = {
        "#############",
        "####....#####",
        "##........###",
        "#..........##",
        "#..........##",
        "##........###",
        "####....#####",
        "#############",
        "#############",
    };
    EXPECT_EQ(MaskRows(image), expected);
}

TEST(EllipseDownload, ADotEllipsesMaskIsTheWholeBoxEllipse)
{
    auto project = ProjectOn(0xFFFFFF);
    auto ellipse = OrangeEllipse(project.get());
    ellipse->m_rect = {4, 4, 9, 7};
    ellipse->m_nFillKind = FillKind::Dot;
    // For Dot this word is the density. The line width is still 1, and 1 / 2 = 0 adds no margin,
    // so the picture keeps the rectangle's own position and size.
    ellipse->m_fill.word[0] = 4;
    Downloaded d;
    Download(*ellipse, MakePanel(16, 24), d);
    EXPECT_EQ(d.bytes, Concat({{0x0D, 0x00, 0x00, 0x00, 0x00}, {0x04, 0x00, 0x04, 0x00}, {0x00, 0x00}}));
    ASSERT_EQ(d.images.GetCount(), 1);
    const CImageSource& image = *d.images.GetAt(0);
    ASSERT_EQ(image.GetWidth(), 9);
    ASSERT_EQ(image.GetHeight(), 7);
    // The ellipse of the whole box with a white pen 1 wide, inverted: the
    // corners set (the outline's pixels as the canvas rasterises it).
    const std::vector<std::string> expected = {
        "###....##",
        "#.......#",
        ".........",
        ".........",
        ".........",
        "#.......#",
        "##.....##",
    };
    EXPECT_EQ(MaskRows(image), expected);
}

TEST(EllipseDownload, APictureCarriesOnlyTheXAndYLinks)
{
    auto project = ProjectOn(0xFFFFFF);
    auto ellipse = OrangeEllipse(project.get());
    ellipse->m_nFillKind = FillKind::Hatch;
    ellipse->m_linkX.var = ellipse->AppendAttached(std::make_unique<ShapeVar>());
    // Both links share one variable, so one attached unit is written. The mode is 0xFF because of
    // the x link; the fill link adds no bytes, and the image number at the end has no operand
    // after it.
    ellipse->m_linkFill.var = ellipse->m_linkX.var; // not carried by the picture
    Downloaded d;
    Download(*ellipse, MakePanel(16, 24), d);
    EXPECT_EQ(d.bytes, Concat({{0x0D, 0xFF, 0x00, 0x00, 0x01}, {kValueVarCode, 0x00, 0x00, 0x00, 0x00},
                               {0x14, 0x00, 0x01, 0x01, 0x00}, // left 20 and the variable's operand
                               {0x1E, 0x00, 0x00},             // top 30, unlinked
                               {0x00, 0x00}}));
}

TEST(EllipseDownload, EachFillKindChoosesItsForm)
{
    // The kind matters just while the fill is on. An unfilled Dot and an unfilled unknown kind 9
    // both go out in the native form, whereas a filled kind 9 is sent as a picture.
    auto project = ProjectOn(0xFFFFFF);
    struct Case {
        int kind;
        int fill;
        uint8_t code;
    } cases[] = {
        {FillKind::Solid, 1, 0x06}, {FillKind::Meek, 1, 0x06},   {FillKind::Dot, 1, 0x0D},
        {FillKind::Hatch, 1, 0x0D}, {FillKind::Linear, 1, 0x0D}, {FillKind::Centerar, 1, 0x0D},
        {FillKind::Dot, 0, 0x06},   {9, 1, 0x0D},                {9, 0, 0x06},
    };
    for (const Case& c : cases) {
        auto ellipse = OrangeEllipse(project.get());
        ellipse->m_nFillKind = c.kind;
        ellipse->m_bFill = c.fill;
        EXPECT_EQ(Download(*ellipse, MakePanel(8, 24)).front(), c.code) << c.kind << "/" << c.fill;
    }
}

// ---- Drawing ----------------------------------------------------------------------------

// A bitmap filled with one colour.
Bitmap Filled(int w, int h, ColorRef c)
{
    Bitmap b(w, h, 32);
    b.Fill(c);
    return b;
}

bool SameBitmaps(const Bitmap& a, const Bitmap& b)
{
    // The loops take their size from the first bitmap, so the second must be at least as large.
    // The callers here pass bitmaps of equal size.
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.GetPixel(x, y) != b.GetPixel(x, y))
                return false;
    return true;
}

TEST(EllipseDraw, NothingWhenHiddenOrOfAnUnknownKind)
{
    auto project = ProjectOn(0xFFFFFF);
    for (int kind : {FillKind::Solid, FillKind::Hatch, FillKind::Linear, 9}) {
        auto ellipse = OrangeEllipse(project.get());
        ellipse->m_nFillKind = kind;
        // The three known kinds are hidden, while kind 9 is shown, so for 9 the untouched bitmap
        // is due to the kind and not to the show flag.
        ellipse->m_bShow = kind == 9 ? 1 : 0;
        Bitmap bitmap = Filled(60, 50, 0x00FF00);
        Canvas dc(bitmap);
        ellipse->Draw(dc, 0);
        EXPECT_TRUE(SameBitmaps(bitmap, Filled(60, 50, 0x00FF00))) << kind;
    }
}

TEST(EllipseDraw, GradientsShowOnlyInsideTheEllipse)
{
    auto project = ProjectOn(0xFFFFFF);
    for (int kind : {FillKind::Linear, FillKind::Centerar}) {
        SCOPED_TRACE(kind);
        CUnitPaintEllipse ellipse(project.get());
        ellipse.m_rect = {10, 10, 40, 30};
        ellipse.m_nFillKind = kind;
        // The two gradients read different members, so both pairs are filled and one body serves
        // both kinds. Colours keep red in the low byte.
        ellipse.m_fill.linear[0] = 0x0000FF; // red
        ellipse.m_fill.linear[1] = 0xFF0000; // blue
        ellipse.m_fill.word[0] = 0x0000FF;   // Centerar: red in the centre
        ellipse.m_fill.word[1] = 0xFF0000;   // blue at the edge
        Bitmap bitmap = Filled(60, 50, 0x00FF00);
        Canvas dc(bitmap);
        ellipse.Draw(dc, 0);
        // These points lie inside the rectangle near its corners but outside the ellipse, so a
        // gradient painted without clipping would change them.
        for (auto [x, y] : {std::pair{10, 10}, {12, 11}, {48, 11}, {11, 38}, {49, 39}})
            EXPECT_EQ(bitmap.GetPixel(x, y), 0x00FF00u) << x << ", " << y; // the corners keep the background
        // Linear begins red at the left, hence x = 14. Centerar is red in the middle, which is (10
        // + 40 / 2, 10 + 30 / 2) = (30, 25). Low green shows that the green background is covered
        // there.
        const ColorRef inside = bitmap.GetPixel(kind == FillKind::Linear ? 14 : 30, 25);
        EXPECT_LT(panel::GreenOf(inside), 60) << std::hex << inside;
        EXPECT_GT(panel::RedOf(inside), 150) << std::hex << inside;
        const ColorRef right = bitmap.GetPixel(46, 25);
        EXPECT_GT(panel::BlueOf(right), 100) << std::hex << right;
        EXPECT_LT(panel::GreenOf(right), 60) << std::hex << right;
    }
}

TEST(EllipseDraw, TheRubberBandDraggedUpAndLeft)
{
    CUnitPaintEllipse ellipse;
    // Entry starts as an empty rectangle at the anchor. DrawCreating stores the distance to the
    // pointer as the size, so dragging up and left makes it negative: 60 - 100 = -40 and 80 - 100
    // = -20.
    ellipse.m_rect = {100, 100, 0, 0};
    ellipse.m_nLineWidth = 1;
    Bitmap bitmap = Filled(120, 120, 0xFFFFFF);
    Canvas dc(bitmap);
    dc.SetLineMode(platform::gui::LineMode::CopyPen);
    ellipse.DrawCreating(dc, 70, 90);
    ellipse.DrawCreating(dc, 60, 80); // the first band is inverted away
    EXPECT_EQ(ellipse.m_rect, (UnitRect{100, 100, -40, -20}));
    // SetLineMode returns the mode it replaces, so setting CopyPen again reads the current mode
    // without changing it.
    EXPECT_EQ(dc.SetLineMode(platform::gui::LineMode::CopyPen), platform::gui::LineMode::CopyPen); // restored

    // The band: the outline of the ellipse of (60, 80, 100, 100) inverted.
    Bitmap expected = Filled(120, 120, 0xFFFFFF);
    {
        Canvas reference(expected);
        reference.SetLineMode(platform::gui::LineMode::Not);
        reference.SelectBrush(platform::gui::Brush::Hollow());
        // The first DrawCreating call also inverts the band of the starting rectangle, which is
        // empty. Repeating that here keeps the reference equal whatever an empty ellipse marks;
        // the band to (70, 90) is inverted twice and cancels out.
        reference.Ellipse({100, 100, 100, 100});
        reference.Ellipse({60, 80, 100, 100});
    }
    EXPECT_TRUE(SameBitmaps(bitmap, expected));
    // (80, 80) is the top of the band, halfway between 60 and 100, where white was inverted to
    // black. (80, 90) is its centre and stays white because the band is not filled.
    EXPECT_EQ(bitmap.GetPixel(80, 80), 0x000000u);
    EXPECT_EQ(bitmap.GetPixel(80, 90), 0xFFFFFFu);
}

} // namespace
