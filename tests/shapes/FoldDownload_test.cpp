// The polyline's download records: the native forms and the picture forms
// against vectors worked out by hand, the choice of the form, and the sizes.
#include <gtest/gtest.h>

#include "ShapeDownloads.h"
#include "ShapeSupport.h"
#include "editor/model/DownloadBuild.h"
#include "editor/model/DownloadContext.h"
#include "editor/model/ImageManager.h"
#include "editor/model/PanelPicture.h"
#include "editor/shapes/UnitPaintFold.h"
#include "support/DownloadUnits.h"

namespace {

using Point = CUnitPaintFold::Point;

Vec Download(CUnit& part)
{
    return Download(part, MakePanel(16, 24));
}

// At (10, 20), 40 wide and 30 high: (0, 0), (20, 30) and (40, 0) of it; a red line.
std::unique_ptr<CUnitPaintFold> Vee(const ProjectContext* project, int open)
{
    auto fold = std::make_unique<CUnitPaintFold>(project);
    fold->m_rect = {10, 20, 40, 30};
    fold->m_points = {{0, 0}, {500000, 1000000}, {1000000, 0}};
    fold->m_bOpen = open;
    fold->m_crLine = 0x0000FF;
    fold->m_fill.word[0] = 0x00FF00;
    return fold;
}

const Vec kHead = {0x00, 0x00, 0x00};                                      // no members, no attached units
const Vec kGeometry = {0x0A, 0x00, 0x14, 0x00, 0x1E, 0x00, 0x28, 0x00};    // x, y, height, width
const Vec kVertices = {0x03, 0x00, 0x00, 0x00, 0x00, 0x14, 0x00, 0x1E, 0x00, 0x28, 0x00, 0x00, 0x00};

TEST(FoldDownload, NativeOpenAndClosed)
{
    auto project = ProjectOn(0xFFFFFF);
    auto open = Vee(project.get(), 1);
    EXPECT_EQ(Download(*open), Concat({{0x04, 0x00}, kHead, kGeometry, kVertices, {0x00}, {0xFF, 0x00, 0x00}}));
    auto closed = Vee(project.get(), 0);
    EXPECT_EQ(Download(*closed), Concat({{0x03, 0x00}, kHead, kGeometry, kVertices, {0x00}, {0xFF, 0x00, 0x00},
                                         {0x01}, {0x00, 0xFF, 0x00}}));
}

TEST(FoldDownload, NativeWithTheXLinkPutsAnOperandAfterTheLinkedFields)
{
    auto project = ProjectOn(0xFFFFFF);
    auto closed = Vee(project.get(), 0);
    closed->m_linkX.var = closed->AppendAttached(std::make_unique<ShapeVar>());
    const Vec expected = Concat({
        {0x03, 0xFF, 0x00, 0x00, 0x01}, {kValueVarCode, 0x00, 0x00, 0x00, 0x00},
        {0x0A, 0x00, 0x01, 0x01, 0x00},                    // x and the variable's operand
        {0x14, 0x00, 0x00},                                // y
        {0x1E, 0x00, 0x28, 0x00},                          // height, width: no operands
        kVertices,
        {0x00, 0x00},                                      // style
        {0xFF, 0x00, 0x00, 0x00},                          // line colour
        {0x01, 0x00},                                      // fill flag
        {0x00, 0xFF, 0x00, 0x00},                          // fill colour
    });
    EXPECT_EQ(Download(*closed), expected);
}

TEST(FoldDownload, TheNativeLineColourIsTheOneTheEditorDraws)
{
    auto project = ProjectOn(0xFFFFFF);
    // A hatch fill switched off keeps its back colour in the second fill word.
    auto unfilled = Vee(project.get(), 0);
    unfilled->m_nFillKind = FillKind::Hatch;
    unfilled->m_bFill = 0;
    unfilled->m_fill.word[1] = 0x00FF00;
    Vec bytes = Download(*unfilled);
    EXPECT_EQ(Vec(bytes.end() - 7, bytes.end() - 4), (Vec{0xFF, 0x00, 0x00}));
    // Meek: the meek colour outlines and fills.
    auto meek = Vee(project.get(), 0);
    meek->m_nFillKind = FillKind::Meek;
    meek->m_fill.word[0] = panel::Rgb(100, 100, 100);
    meek->m_fill.word[1] = 50;
    bytes = Download(*meek);
    EXPECT_EQ(Vec(bytes.end() - 7, bytes.end()), (Vec{0xB1, 0xB1, 0xB1, 0x01, 0xB1, 0xB1, 0xB1}));
}

TEST(FoldDownload, EachFigureChoosesItsForm)
{
    auto project = ProjectOn(0xFFFFFF);
    struct Case {
        const char* name;
        int open, width, fill, kind;
        bool linkedFill;
        uint8_t code;
    } cases[] = {
        {"a polyline of width 1 whatever its fill", 1, 1, 1, FillKind::Hatch, false, 0x04},
        {"a Solid polygon of width 1", 0, 1, 1, FillKind::Solid, false, 0x03},
        {"a Meek polygon of width 1", 0, 1, 1, FillKind::Meek, false, 0x03},
        {"an unfilled Linear polygon of width 1", 0, 1, 0, FillKind::Linear, false, 0x03},
        {"a Hatch polygon of width 1", 0, 1, 1, FillKind::Hatch, false, 0x0D},
        {"a Dot polygon of width 1", 0, 1, 1, FillKind::Dot, false, 0x0D},
        {"a polyline of width 3", 1, 3, 1, FillKind::Solid, false, 0x0B},
        {"an unfilled polygon of width 3", 0, 3, 0, FillKind::Solid, false, 0x0B},
        {"a Solid polygon of width 3", 0, 3, 1, FillKind::Solid, false, 0x0C},
        {"a Centerar polygon of width 3", 0, 3, 1, FillKind::Centerar, false, 0x0D},
        {"an unfilled polygon of width 3 with a linked fill flag", 0, 3, 0, FillKind::Hatch, true, 0x0C},
        {"a polyline of width 0", 1, 0, 0, FillKind::Solid, false, 0x0D},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto fold = Vee(project.get(), c.open);
        fold->m_nLineWidth = c.width;
        fold->m_bFill = c.fill;
        fold->m_nFillKind = c.kind;
        if (c.linkedFill)
            fold->m_linkFill.var = fold->AppendAttached(std::make_unique<ShapeVar>());
        const Vec bytes = Download(*fold, MakePanel(8, 24));
        EXPECT_EQ(bytes.front(), c.code);
    }
}

TEST(FoldDownload, AnOutlineMaskRecord)
{
    // From (2, 3) to (6, 3) with a pen 2 wide: the box (1, 2) of 6 x 3.
    auto project = ProjectOn(0xFFFFFF);
    CUnitPaintFold fold(project.get());
    fold.m_rect = {2, 3, 4, 0};
    fold.m_points = {{0, 0}, {1000000, 0}};
    fold.m_crLine = 0x0000FF;
    fold.m_nLineWidth = 2;
    const Vec expected = Concat({
        {0x0B, 0x00}, kHead,
        {0x01, 0x00, 0x02, 0x00},                          // box left and top
        {0x03, 0x00, 0x06, 0x00},                          // box height and width
        {0xFF, 0x00, 0x00},                                // line colour
        {0x01},                                            // drawn transparently
        {0x00, 0x00, 0x00},                                // colour 0
        Le32(3), {0x78, 0x78, 0x00},                       // the mask: rows 2 and 3 (the pen's two rows about
                                                           // y 3), x 2 to 5 (the end point left out)
    });
    EXPECT_EQ(Download(fold), expected);
}

// The bit of screen pixel (x, y) in a mask record's bits of `box`, rows of whole bytes.
bool MaskBit(const Vec& bits, const UnitRect& box, int x, int y)
{
    const int stride = (box.w + 7) >> 3;
    const int col = x - box.x, row = y - box.y;
    return (bits[size_t(row * stride + (col >> 3))] & (0x80 >> (col & 7))) != 0;
}

TEST(FoldDownload, AFigureOfMoreVerticesThanTheCountByteHoldsKeepsThemAll)
{
    // 300 vertices along the top, the last 44 of them along the bottom.
    auto project = ProjectOn(0xFFFFFF);
    CUnitPaintFold fold(project.get());
    fold.m_rect = {0, 0, 299, 10};
    for (int i = 0; i < 300; ++i)
        fold.m_points.push_back({static_cast<int>(int64_t{i} * 1000000 / 299), i < 256 ? 0 : 1000000});
    const Vec bytes = Download(fold);
    ASSERT_EQ(bytes.front(), 0x0B);
    const UnitRect box = fold.PictureBox();
    EXPECT_EQ(box, (UnitRect{-1, -1, 301, 12}));
    const size_t bitsAt = 2 + 3 + 8 + 3 + 1 + 3 + 4;
    const Vec bits(bytes.begin() + long(bitsAt), bytes.end());
    ASSERT_EQ(bits.size(), size_t{12 * 38});
    EXPECT_TRUE(MaskBit(bits, box, 100, 0));
    EXPECT_TRUE(MaskBit(bits, box, 280, 10)); // drawn from vertices past the 255th
    EXPECT_FALSE(MaskBit(bits, box, 100, 10));
    // Closed and filled, it keeps its fill in the fill mask form.
    fold.m_bOpen = 0;
    EXPECT_EQ(Download(fold).front(), 0x0C);
}

TEST(FoldDownload, AFillMaskRecord)
{
    // A square of 4 at (4, 4) with a pen 2 wide, filled Meek.
    auto project = ProjectOn(0xFFFFFF);
    CUnitPaintFold fold(project.get());
    fold.m_rect = {4, 4, 4, 4};
    fold.m_points = {{0, 0}, {1000000, 0}, {1000000, 1000000}, {0, 1000000}};
    fold.m_bOpen = 0;
    fold.m_nLineWidth = 2;
    fold.m_crLine = 0x0000FF;
    fold.m_nFillKind = FillKind::Meek;
    fold.m_fill.word[0] = panel::Rgb(100, 100, 100);
    fold.m_fill.word[1] = 50;
    const Vec bytes = Download(fold);
    const UnitRect box = fold.PictureBox();
    ASSERT_EQ(box, (UnitRect{3, 3, 6, 6}));
    const Vec head = Concat({{0x0C, 0x00}, kHead, {0x03, 0x00, 0x03, 0x00, 0x06, 0x00, 0x06, 0x00},
                             {0xFF, 0x00, 0x00}, Le32(6)});
    ASSERT_EQ(bytes.size(), head.size() + 6 + 1 + 3 + 4 + 6);
    EXPECT_EQ(Vec(bytes.begin(), bytes.begin() + long(head.size())), head);
    const Vec whole(bytes.begin() + long(head.size()), bytes.begin() + long(head.size()) + 6);
    const Vec tail(bytes.begin() + long(head.size()) + 6, bytes.begin() + long(head.size()) + 14);
    EXPECT_EQ(tail, Concat({{0x01}, {0xB1, 0xB1, 0xB1}, Le32(6)})); // fill flag, the meek colour
    const Vec fillOnly(bytes.end() - 6, bytes.end());
    // Outline and fill cover the middle; the fill alone lies inside the outline.
    EXPECT_TRUE(MaskBit(whole, box, 6, 6));
    EXPECT_TRUE(MaskBit(whole, box, 4, 4));
    EXPECT_TRUE(MaskBit(fillOnly, box, 6, 6));
    EXPECT_FALSE(MaskBit(fillOnly, box, 4, 4));
}

TEST(FoldDownload, APicturePolygonKeepsItsColoursAndIsMaskedToItsFigure)
{
    auto project = ProjectOn(0x000000);
    auto fold = Vee(project.get(), 0);
    fold->m_nFillKind = FillKind::Hatch;
    fold->m_fill.word[0] = 0xFF0000;
    fold->m_fill.word[1] = 0x00FF00;
    fold->m_linkLineColor.var = fold->AppendAttached(std::make_unique<ShapeVar>()); // not carried
    Downloaded d;
    Download(*fold, MakePanel(16, 24), d);
    EXPECT_EQ(d.bytes, Concat({{0x0D, 0x00, 0x00, 0x00, 0x01}, {kValueVarCode, 0x00, 0x00, 0x00, 0x00},
                               {0x09, 0x00, 0x13, 0x00}, {0x00, 0x00}}));
    ASSERT_EQ(d.images.GetCount(), 1);
    const CImageSource* image = d.images.GetAt(0);
    ASSERT_EQ(image->GetWidth(), 42);
    ASSERT_EQ(image->GetHeight(), 32);
    // The picture holds both hatch colours, as drawn.
    int fore = 0, back = 0;
    const std::vector<uint8_t>& pixels = image->GetPixels();
    for (size_t at = 0; at + 2 < pixels.size(); at += 3) {
        const ColorRef c = panel::Rgb(pixels[at + 2], pixels[at + 1], pixels[at]);
        fore += c == 0xFF0000;
        back += c == 0x00FF00;
    }
    EXPECT_GT(fore, 0);
    EXPECT_GT(back, 0);
    // The mask marks what lies outside the figure.
    ASSERT_TRUE(image->HasMask());
    const Vec mask(image->GetMask().begin() + 4, image->GetMask().end());
    const UnitRect box{9, 19, 42, 32};
    EXPECT_TRUE(MaskBit(mask, box, 12, 45));
    EXPECT_FALSE(MaskBit(mask, box, 30, 30));
    EXPECT_FALSE(MaskBit(mask, box, 20, 20));
}

TEST(FoldDownload, EveryFormCountsItsBytesLinkedOrNot)
{
    auto project = ProjectOn(0xFFFFFF);
    struct Case {
        int open, width, kind;
    } cases[] = {{1, 1, 0}, {0, 1, 0}, {1, 3, 0}, {0, 3, 0}, {0, 3, FillKind::Hatch}};
    for (const Case& c : cases)
        for (bool linked : {false, true})
            for (int bits : {8, 16, 32}) {
                SCOPED_TRACE(std::to_string(c.open) + "/" + std::to_string(c.width) + "/" + std::to_string(c.kind)
                             + (linked ? " linked" : "") + " " + std::to_string(bits));
                auto fold = Vee(project.get(), c.open);
                fold->m_nLineWidth = c.width;
                fold->m_nFillKind = c.kind;
                if (linked) {
                    CUnit* var = fold->AppendAttached(std::make_unique<ShapeVar>());
                    for (LinkRecord* link : {&fold->m_linkX, &fold->m_linkY, &fold->m_linkLineColor,
                                             &fold->m_linkLineStyle, &fold->m_linkFill, &fold->m_linkFillColor[0]})
                        link->var = var;
                }
                Downloaded d;
                Download(*fold, MakePanel(bits, 24), d); // checks the size against the bytes
                EXPECT_EQ(d.bytes[1], linked ? 0xFF : 0x00);
            }
}

} // namespace
