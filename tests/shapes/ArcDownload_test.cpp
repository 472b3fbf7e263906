// The arc's download records at 16-bit coordinates and 24-bit colours: the
// arc codes 0x09 and 0x0A, the pie codes 0x0B, 0x0C and 0x0D with their masks.
#include <gtest/gtest.h>

#include "ArcSupport.h"
#include "ShapeSupport.h"
#include "editor/shapes/UnitPaintArc.h"
#include "platform/gui/Canvas.h"

namespace {

using platform::gui::Bitmap;
using platform::gui::Canvas;
using Point = CUnitPaintArc::Point;
using Rect = CUnitPaintArc::Rect;


// The top-right quarter of the ellipse (40, 100, 160, 180): centre (100, 140),
// semi-axes 60 and 40, start (100, 100) at 90 degrees, end (160, 140) at 0.
std::unique_ptr<CUnitPaintArc> Quarter()
{
    auto arc = ArcOn({40, 100, 160, 180}, {100, 100}, {160, 140});
    arc->m_crLine = platform::gui::kBlack;
    return arc;
}

// A small top-right quarter pie: ellipse (10, 10, 18, 18), start (14, 10),
// end (18, 14); its box (13, 10, 19, 15) is 6 wide and 5 high.
std::unique_ptr<CUnitPaintArc> SmallPie(int fill, int kind = FillKind::Solid)
{
    auto pie = ArcOn({10, 10, 18, 18}, {14, 10}, {18, 14});
    pie->m_crLine = platform::gui::kBlack;
    pie->m_bPie = 1;
    pie->m_bFill = fill;
    pie->m_nFillKind = kind;
    pie->m_fill.word[0] = 0x00FF00;
    return pie;
}

const panel::PanelSettings kPanel = MakePanel(16, 24);
const Vec kHeader = {0x00, 0x00, 0x00}; // no members, no attached units

// The mask record of the small pie's box worked out from a drawing of its
// own: the pie drawn clockwise on white with the pen and brush given; a set
// bit wherever `setWhere` says of the pixel. Rows of one byte, most
// significant bit first.
Vec PieMask(const platform::gui::Pen& pen, const platform::gui::Brush& brush, bool setOnDrawn)
{
    Bitmap screen(40, 40, 32);
    screen.Fill(platform::gui::kWhite);
    {
        Canvas dc(screen);
        dc.SetArcDirection(platform::gui::ArcDirection::Clockwise);
        dc.SelectPen(pen);
        dc.SelectBrush(brush);
        dc.Pie({10, 10, 18, 18}, {14, 10}, {18, 14});
    }
    Vec bits;
    for (int y = 10; y < 15; ++y) {
        uint8_t row = 0;
        for (int x = 13; x < 19; ++x)
            if ((screen.GetPixel(x, y) != platform::gui::kWhite) == setOnDrawn)
                row |= static_cast<uint8_t>(0x80 >> (x - 13));
        bits.push_back(row);
    }
    return Concat({Le32(5), bits});
}

TEST(ArcDownload, Code09)
{
    auto arc = Quarter();
    const Vec expected = Concat({{0x09, 0x00}, kHeader,
                                 {0x64, 0x00, 0x8C, 0x00}, // centre
                                 {0x00}, {0x00, 0x00, 0x00}, // style, colour
                                 {0x3C, 0x00, 0x28, 0x00}, // semi-axes
                                 {0x00, 0x00, 0x5A, 0x00}, // end angle 0, start angle 90
                                 {0x3C, 0x00, 0x00, 0x00}, // end offsets
                                 {0x00, 0x00, 0x28, 0x00}}); // start offsets
    EXPECT_EQ(Download(*arc, kPanel), expected);
}

TEST(ArcDownload, Code09CarriesTheOutlinesLinks)
{
    auto arc = Quarter();
    arc->m_linkLineColor.var = arc->AppendAttached(std::make_unique<ShapeVar>());
    const Vec expected = Concat({{0x09, 0xFF, 0x00, 0x00, 0x01}, {kValueVarCode, 0x00, 0x00, 0x00, 0x00},
                                 {0x64, 0x00, 0x00, 0x8C, 0x00, 0x00},        // centre, unlinked operands
                                 {0x00, 0x00}, {0x00, 0x00, 0x00, 0x01, 0x01, 0x00}, // style; colour and its variable
                                 {0x3C, 0x00, 0x28, 0x00, 0x00, 0x00, 0x5A, 0x00},
                                 {0x3C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x28, 0x00}});
    EXPECT_EQ(Download(*arc, kPanel), expected);
}

TEST(ArcDownload, Code0A)
{
    auto arc = Quarter();
    arc->m_nLineWidth = 2;
    EXPECT_EQ(Download(*arc, kPanel),
              Concat({{0x0A, 0x00}, kHeader, {0x64, 0x00, 0x8C, 0x00}, {0x00}, {0x00, 0x00, 0x00},
                      {0x3C, 0x00, 0x28, 0x00}, {0x02, 0x00}, {0x00, 0x00, 0x5A, 0x00}}));

    // Width 1, but a linked start angle: 0x09 could not carry it.
    auto linked = Quarter();
    linked->m_linkStartAngle.var = linked->AppendAttached(std::make_unique<ShapeVar>());
    EXPECT_EQ(Download(*linked, kPanel),
              Concat({{0x0A, 0xFF, 0x00, 0x00, 0x01}, {kValueVarCode, 0x00, 0x00, 0x00, 0x00},
                      {0x64, 0x00, 0x00, 0x8C, 0x00, 0x00}, {0x00, 0x00}, {0x00, 0x00, 0x00, 0x00},
                      {0x3C, 0x00, 0x00, 0x28, 0x00, 0x00}, {0x01, 0x00, 0x00}, // semi-axes, width
                      {0x00, 0x00, 0x00}, {0x5A, 0x00, 0x01, 0x01, 0x00}}));    // end, start and its variable
}

TEST(ArcDownload, TheCodeOfEachArcAndPie)
{
    struct Case {
        const char* name;
        int pie, width, fill, kind;
        LinkRecord CUnitPaintArc::*link;
        uint8_t code;
    } cases[] = {
        {"width 1", 0, 1, 1, FillKind::Solid, nullptr, 0x09},
        {"width 2", 0, 2, 1, FillKind::Solid, nullptr, 0x0A},
        {"a linked point", 0, 1, 1, FillKind::Solid, &CUnitPaintArc::m_linkEndY, 0x0A},
        {"a linked end angle", 0, 1, 1, FillKind::Solid, &CUnitPaintArc::m_linkEndAngle, 0x0A},
        {"pie, fill off", 1, 1, 0, FillKind::Hatch, nullptr, 0x0B},
        {"pie, Solid", 1, 3, 1, FillKind::Solid, nullptr, 0x0C},
        {"pie, Meek", 1, 1, 1, FillKind::Meek, nullptr, 0x0C},
        {"pie, Dot", 1, 1, 1, FillKind::Dot, nullptr, 0x0D},
        {"pie, Hatch", 1, 1, 1, FillKind::Hatch, nullptr, 0x0D},
        {"pie, Linear", 1, 1, 1, FillKind::Linear, nullptr, 0x0D},
        {"pie, Centerar", 1, 2, 1, FillKind::Centerar, nullptr, 0x0D},
    };
    for (const Case& c : cases) {
        auto arc = Quarter();
        arc->m_bPie = c.pie;
        arc->m_nLineWidth = c.width;
        arc->m_bFill = c.fill;
        arc->m_nFillKind = c.kind;
        if (c.link)
            ((*arc).*c.link).var = arc->AppendAttached(std::make_unique<ShapeVar>());
        EXPECT_EQ(arc->DownloadCode(), c.code) << c.name;
        Downloaded d; // the size equals the bytes
        Download(*arc, kPanel, d);
        EXPECT_EQ(d.bytes.front(), c.code) << c.name;
    }
}

TEST(ArcDownload, Code0BTheOutlineMask)
{
    auto pie = SmallPie(0);
    const Vec mask = PieMask(platform::gui::Pen::Solid(platform::gui::kBlack, 1), platform::gui::Brush::Hollow(), true);
    EXPECT_EQ(Download(*pie, kPanel),
              Concat({{0x0B, 0x00}, kHeader,
                      {0x0D, 0x00, 0x0A, 0x00},  // box left (one more pixel on the left), top
                      {0x05, 0x00, 0x06, 0x00},  // height, width
                      {0x00, 0x00, 0x00}, {0x01}, {0x00, 0x00, 0x00}, // line colour, transparent, colour 0
                      mask}));
    EXPECT_NE(mask[4] | mask[5] | mask[6], 0); // the outline is in it
    EXPECT_EQ(pie->m_crLine, platform::gui::kBlack); // the colours are back
    EXPECT_EQ(pie->m_fill.word[0], 0x00FF00u);
}

TEST(ArcDownload, Code0BIsLinkedWithTheColour)
{
    auto pie = SmallPie(0);
    pie->m_linkLineColor.var = pie->AppendAttached(std::make_unique<ShapeVar>());
    const Vec mask = PieMask(platform::gui::Pen::Solid(platform::gui::kBlack, 1), platform::gui::Brush::Hollow(), true);
    EXPECT_EQ(Download(*pie, kPanel),
              Concat({{0x0B, 0xFF, 0x00, 0x00, 0x01}, {kValueVarCode, 0x00, 0x00, 0x00, 0x00},
                      {0x0D, 0x00, 0x00, 0x0A, 0x00, 0x00}, {0x05, 0x00, 0x06, 0x00},
                      {0x00, 0x00, 0x00, 0x01, 0x01, 0x00}, {0x01, 0x00}, {0x00, 0x00, 0x00, 0x00}, mask}));
}

TEST(ArcDownload, Code0CTheOutlineAndFillMasks)
{
    auto pie = SmallPie(1);
    const platform::gui::Pen black = platform::gui::Pen::Solid(platform::gui::kBlack, 1);
    const Vec whole = PieMask(black, platform::gui::Brush::Solid(platform::gui::kBlack), true);
    const Vec fill = PieMask(platform::gui::Pen::Solid(platform::gui::kWhite, 1),
                             platform::gui::Brush::Solid(platform::gui::kBlack), true);
    EXPECT_EQ(Download(*pie, kPanel),
              Concat({{0x0C, 0x00}, kHeader, {0x0D, 0x00, 0x0A, 0x00}, {0x05, 0x00, 0x06, 0x00}, {0x00, 0x00, 0x00},
                      whole, {0x01}, {0x00, 0xFF, 0x00}, fill}));
    EXPECT_NE(whole, fill);
}

TEST(ArcDownload, AMeekPieWritesTheMeekColour)
{
    for (int ratio : {50, 80}) {
        auto pie = SmallPie(1, FillKind::Meek);
        pie->m_fill.word[0] = panel::Rgb(100, 100, 100);
        pie->m_fill.word[1] = static_cast<uint32_t>(ratio);
        const Vec bytes = Download(*pie, kPanel);
        const Vec filled = PieMask(platform::gui::Pen::Solid(platform::gui::kBlack, 1),
                                   platform::gui::Brush::Solid(platform::gui::kBlack), true);
        const size_t at = 5 + 8 + 3 + filled.size(); // after the box, the line colour and the first mask
        ASSERT_GT(bytes.size(), at + 4);
        EXPECT_EQ(Vec(bytes.begin() + 13 + 3, bytes.begin() + static_cast<long>(at)), filled) << ratio;
        const uint8_t meek = ratio == 50 ? 0xB1 : 0xE0; // 100 + trunc(ratio x 155 / 100)
        EXPECT_EQ(Vec(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 4),
                  (Vec{0x01, meek, meek, meek}))
            << ratio;
    }
}

TEST(ArcDownload, Code0DAPictureWithThePieMask)
{
    auto pie = SmallPie(1, FillKind::Hatch);
    Downloaded d;
    Download(*pie, kPanel, d);
    EXPECT_EQ(d.bytes, Concat({{0x0D, 0x00}, kHeader, {0x0D, 0x00, 0x0A, 0x00}, {0x00, 0x00}}));
    ASSERT_EQ(d.images.GetCount(), 1);
    const CImageSource* image = d.images.GetAt(0);
    EXPECT_EQ(image->GetWidth(), 6);
    EXPECT_EQ(image->GetHeight(), 5);
    // The pie in white on black, inverted: the set bits lie outside the sector.
    const Vec outside = PieMask(platform::gui::Pen::Solid(platform::gui::kBlack, 1),
                                platform::gui::Brush::Solid(platform::gui::kBlack), false);
    EXPECT_EQ(image->GetMask(), outside);
}

TEST(ArcDownload, APiesConstantPointLinksAreFolded)
{
    auto pie = SmallPie(0);
    auto* x = static_cast<ShapeVar*>(pie->AppendAttached(std::make_unique<ShapeVar>()));
    x->value = Value::Integer(ValueKind::Int, 14);
    auto* other = static_cast<ShapeVar*>(pie->AppendAttached(std::make_unique<ShapeVar>()));
    other->value = Value::Integer(ValueKind::Color, 3);
    pie->m_ptEnd = {18, 18};
    pie->m_linkEndX.var = x;     // an int: taken
    pie->m_linkEndY.var = other; // no int: kept
    Downloaded d;
    Download(*pie, kPanel, d);
    EXPECT_EQ(pie->m_ptEnd, (Point{14, 18}));
    EXPECT_FALSE(pie->m_linkEndX.IsBound());
    EXPECT_TRUE(pie->m_linkEndY.IsBound());
}

TEST(ArcDownload, AVersion3PieWithALinkedFillFlagCountsWhatItWrites)
{
    // A pie with a variable attached, its block rewritten as version 3 whose
    // old fill block links the fill flag to that variable.
    auto pie = SmallPie(1);
    pie->AppendAttached(std::make_unique<ShapeVar>());
    const Vec saved = UnitToBytes(*pie);
    const size_t block = 2 + 8 + 8 + 32 + 16 + 4 + 4 + 2 + 2 + 4 + 4 + 1 + 6 * 8;
    const Vec head(saved.begin(), saved.end() - static_cast<long>(block));
    Vec geometry(saved.end() - static_cast<long>(block), saved.end() - 48);
    geometry[0] = 3;
    const Vec oldFill = Concat({{0x01}, Le32(0x00FF00), {0x00, 0x00}, Le32(1), kUnboundLink});
    UnitRegistry classes;
    classes.Register(DescribeClass<CUnitPaintArc>(CUnitPaintArc::kClassType, "CRunPaintArc", 149));
    classes.Register<ShapeVar>(9302);
    size_t pos = 0;
    std::string error;
    const Vec v3 = Concat({head, geometry, oldFill, Vec(saved.end() - 48, saved.end())});
    auto back = BytesToUnit(v3, pos, classes, &error);
    ASSERT_NE(back, nullptr) << error;
    auto& arc = static_cast<CUnitPaintArc&>(*back);
    ASSERT_NE(arc.m_linkFill.var, nullptr);
    Downloaded d;
    Download(arc, kPanel, d); // checks the size against the bytes
    ASSERT_EQ(d.bytes[0], 0x0C);
    EXPECT_EQ(d.bytes[1], 0xFF);
    const Vec flag = {0x01, 0x01, 0x01, 0x00}; // the flag, then the variable's operand
    EXPECT_NE(std::search(d.bytes.begin(), d.bytes.end(), flag.begin(), flag.end()), d.bytes.end());
}

} // namespace
