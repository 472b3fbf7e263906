// The records that the editor's line, rectangle, round rectangle, ellipse,
// block, frame, polyline, polygon block and arc write, at both catalogue
// panels, read by the runtime's shape classes to the last byte with the
// fields the editor gave them, and drawn: the polylines, polygons, ellipses,
// round rectangles and arcs, native, as masks or as pictures, to the pixels
// the editor draws them with.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "CataloguePanels.h"
#include "editor/model/DownloadBuild.h"
#include "editor/model/DownloadContext.h"
#include "editor/model/ProjectContext.h"
#include "editor/panel/LoadPanelIni.h"
#include "editor/parts/UnitBlock.h"
#include "editor/parts/UnitFrame.h"
#include "editor/shapes/UnitPaintArc.h"
#include "editor/shapes/UnitPaintBlockEx.h"
#include "editor/shapes/UnitPaintEllipse.h"
#include "editor/shapes/UnitPaintFold.h"
#include "editor/shapes/UnitPaintLine.h"
#include "editor/shapes/UnitPaintRect.h"
#include "editor/shapes/UnitPaintRectRound.h"
#include "common/SysParamLayout.h"
#include "platform/Bytes.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/gui/testing/Pixels.h"
#include "shapes/ArcSupport.h"
#include "runtime/RunBlock.h"
#include "runtime/RunContext.h"
#include "runtime/RunData.h"
#include "runtime/RunFrame.h"
#include "runtime/RunMap.h"
#include "runtime/RunPaintArc.h"
#include "runtime/RunPaintBlockEx.h"
#include "runtime/RunPaintArcMask.h"
#include "runtime/RunPaintFold.h"
#include "runtime/RunPaintLine.h"
#include "runtime/RunPaintRect.h"
#include "runtime/RunPayload.h"
#include "runtime/RunUnitFactory.h"

namespace {

namespace gui = platform::gui;
using Bytes = std::vector<uint8_t>;
using gui::Rgb;
using gui::testing::CountPixels;
using gui::testing::PixelAt;

// Colours every catalogue panel shows as they are.
constexpr gui::ColorRef kRed = Rgb(255, 0, 0), kWhite = Rgb(255, 255, 255);

// Each test fills an editor part, hands it to ReadBack and checks the runtime unit that comes out.
// ReadBack leaves its results in unit and code, so the checks after it, and
// ExpectTheEditorsPixels, speak of the last part read back. The reference it returns points into
// unit and dangles once ReadBack is called again.
class EditorShapes : public testing::TestWithParam<CataloguePanel> {
protected:
    static void SetUpTestSuite() { gui::testing::InitGuiTesting(); }

    void SetUp() override
    {
        // The panel is known only from the test parameter, so format is empty until this call;
        // ReadBack dereferences it and relies on this.
        UseCataloguePanel(GetParam(), project, format, data);
        RegisterRunUnitClasses(registry);
        ctx.data = &data;
        picture.Fill(Rgb(10, 10, 10));
    }
    // LoadPool may have pointed the program folder at this fixture's temporary folder. The setting
    // is replaced here, while that folder still exists, so that the next test does not inherit it.
    void TearDown() override { platform::SetProgramDirForTesting(""); }

    // The part's record written by the editor and read back whole by the runtime.
    template <class RunClass> RunClass& ReadBack(CUnit& part)
    {
        // The context is new for each part, but build belongs to the fixture: a test that reads
        // back several parts gathers their pictures in one pool.
        DownloadContext download{*format, build};
        download.images = &build.images;
        platform::ByteWriter out;
        WritePartDownload(part, out, download);
        const Bytes bytes = out.take();
        code = bytes.at(0);
        platform::ByteReader in(bytes);
        // The runtime finds a pooled picture by its index, so the run data has to hold the pool
        // before the unit is loaded and drawn. Parts that add no picture leave the counts equal
        // and skip the load.
        if (build.images.GetCount() > data.GetImageCount())
            LoadPool();
        unit = LoadTopLevelUnit(in, registry, data);
        EXPECT_EQ(in.position(), bytes.size()) << "the record is read to its last byte";
        // A null result means that the type byte led to another class. ASSERT_TRUE needs a void
        // function and this one returns a reference, so the check records the failure and the
        // throw then ends the test.
        auto* shape = dynamic_cast<RunClass*>(unit.get());
        EXPECT_TRUE(shape) << "type byte " << int(bytes.at(0));
        if (!shape)
            throw std::runtime_error("another class");
        return *shape;
    }

    // The pool's pictures as the run data's picture table.
    void LoadPool()
    {
        RunPayload p;
        p.Block32(sysparam::kPsbSize, 256);
        p.Block32(sysparam::kPswSize, 200);
        // The whole pool goes in each time, not just the new pictures, and in pool order, so that
        // an index means the same picture to the editor and to the runtime.
        for (int i = 0; i < build.images.GetCount(); ++i)
            p.images.push_back(build.images.GetAt(i)->Serialize(*format));
        platform::SetProgramDirForTesting(folder.path());
        std::string why;
        // A failed ASSERT leaves only LoadPool, and ReadBack goes on; read this message first when
        // later picture checks fail as well.
        ASSERT_TRUE(data.Load(p.Build(), registry, why)) << why;
    }

    // The part drawn by the runtime and by the editor show the same pixels of each colour.
    void ExpectTheEditorsPixels(CUnit& part, std::initializer_list<gui::ColorRef> colours)
    {
        // Needs a ReadBack of the same part first, since it draws unit. Colours are compared by
        // their number of pixels, not place by place, and black must not be among them because it
        // is the background.
        picture.Fill(gui::kBlack);
        ASSERT_EQ(unit->Execute(&ctx, &canvas, nullptr), 1);
        gui::Bitmap editor(picture.Width(), picture.Height());
        gui::Canvas dc(editor);
        part.Draw(dc, 0);
        for (gui::ColorRef colour : colours) {
            EXPECT_EQ(CountPixels(picture, colour), CountPixels(editor, colour)) << std::hex << colour;
            // Two empty pictures would agree on zero, so each listed colour must also appear.
            EXPECT_GT(CountPixels(picture, colour), 0) << std::hex << colour;
        }
    }

    testing_support::TempFolder folder;
    ProjectContext project;
    std::optional<PanelFormat> format; // over the project's panel
    DownloadBuild build;
    CRunData data;
    RunUnitRegistry registry;
    RunContext ctx;
    std::unique_ptr<CRunUnit> unit;
    uint8_t code = 0; // the type byte of the last record read back
    // Declared before canvas, which is built over it: members are initialised in the order of
    // their declaration.
    gui::Bitmap picture{100, 80};
    gui::Canvas canvas{picture};
};

// The panel's name becomes the end of the test's name, where GoogleTest takes only letters, digits
// and underscores and wants no duplicates.
INSTANTIATE_TEST_SUITE_P(Panels, EditorShapes, ::testing::ValuesIn(kCataloguePanels),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(EditorShapes, TheLine)
{
    CUnitPaintLine line(&project);
    // A part's rectangle is x, y, width and height; height 0 makes the line horizontal, and the
    // record has to carry that zero on. The regions given to CountPixels are left, top, right and
    // bottom instead, with right and bottom outside.
    line.m_rect = {10, 20, 30, 0};
    line.m_nLineWidth = 2;
    line.m_nLineStyle = 1;
    line.m_crLine = kRed;
    auto& run = ReadBack<CRunPaintLine>(line);
    EXPECT_EQ(run.m_nX, 10);
    EXPECT_EQ(run.m_nY, 20);
    EXPECT_EQ(run.m_nWidth, 30);
    EXPECT_EQ(run.m_nHeight, 0);
    EXPECT_EQ(run.m_style.value, 1);
    EXPECT_EQ(run.m_penWidth.value, 2);
    EXPECT_EQ(run.m_color.value, kRed);
}

TEST_P(EditorShapes, TheRectangle)
{
    CUnitPaintRect rect(&project);
    rect.m_rect = {5, 6, 20, 10};
    rect.m_nLineWidth = 1;
    rect.m_nLineStyle = 0;
    rect.m_crLine = kRed;
    rect.m_bFill = 1;
    rect.m_fill.word[0] = kWhite;
    auto& run = ReadBack<CRunPaintRect>(rect);
    EXPECT_EQ(run.m_nX, 5);
    EXPECT_EQ(run.m_nY, 6);
    EXPECT_EQ(run.m_nWidth, 20);
    EXPECT_EQ(run.m_nHeight, 10);
    EXPECT_EQ(run.m_lineColor.value, kRed);
    EXPECT_EQ(run.m_fill.value, 1);
    EXPECT_EQ(run.m_fillColor.value, kWhite);
    EXPECT_EQ(run.Execute(&ctx, &canvas, nullptr), 1);
    // The border of one pixel takes two rows of 20 and, between them, two columns of 10 - 2 = 8,
    // which makes 56 pixels; what remains inside is 18 by 8, or 144.
    EXPECT_EQ(CountPixels(picture, kRed), 2 * 20 + 2 * 8);
    EXPECT_EQ(CountPixels(picture, kWhite), 18 * 8);
}

TEST_P(EditorShapes, TheBlock)
{
    CUnitBlock block(&project);
    // The part is 11 by 9 and the block 4 by 4. Centred across, the block starts at 10 + (11 - 4)
    // / 2 = 13; at the far end downwards it starts at 10 + 9 - 4 = 15. Those are the left and top
    // of the region counted below.
    block.m_rect = {10, 10, 11, 9};
    block.m_nBlockWidth = 4;
    block.m_nBlockHeight = 4;
    block.m_nHAlign = CUnitBlock::kAlignCentre;
    block.m_nVAlign = CUnitBlock::kAlignFar;
    block.m_crColor = kRed;
    auto& run = ReadBack<CRunBlock>(block);
    EXPECT_EQ(run.m_hAlign.value, 1);
    EXPECT_EQ(run.m_vAlign.value, 2);
    EXPECT_EQ(run.m_blockWidth.value, 4);
    EXPECT_EQ(run.m_blockHeight.value, 4);
    EXPECT_EQ(run.m_color.value, kRed);
    run.Execute(&ctx, &canvas, nullptr);
    EXPECT_EQ(CountPixels(picture, kRed, {13, 15, 17, 19}), 16);
}

TEST_P(EditorShapes, TheFrame)
{
    CUnitFrame frame(&project);
    frame.m_rect = {10, 10, 20, 16};
    frame.m_crFrame = kRed;
    frame.m_crFill = kWhite;
    // The fill colour is expected in the record even with the fill off. On the screen the corner
    // pixel has the frame colour and the pixel one step inwards its inverse, as the run data gives
    // it.
    frame.m_bFill = 0;
    auto& run = ReadBack<CRunFrame>(frame);
    EXPECT_EQ(run.m_color.value, kRed);
    EXPECT_EQ(run.m_fill.value, 0);
    EXPECT_EQ(run.m_fillColor.value, kWhite);
    run.Execute(&ctx, &canvas, nullptr);
    EXPECT_EQ(PixelAt(picture, 10, 10), kRed);
    EXPECT_EQ(PixelAt(picture, 11, 11), data.GetInverseColor(kRed));
}

// A triangle at (10, 10), 40 wide and 30 high, in red, filled white when closed.
std::unique_ptr<CUnitPaintFold> Triangle(const ProjectContext& project, bool open, int width)
{
    auto fold = std::make_unique<CUnitPaintFold>(&project);
    fold->m_rect = {10, 10, 40, 30};
    // Points are millionths of the part's width and height: {500000, 1000000} is (20, 30) within
    // 40 by 30, so the tip lies at (30, 40) in the picture.
    fold->m_points = {{0, 0}, {1000000, 0}, {500000, 1000000}};
    fold->m_bOpen = open ? 1 : 0;
    fold->m_nLineWidth = width;
    fold->m_crLine = kRed;
    fold->m_bFill = open ? 0 : 1;
    fold->m_nFillKind = FillKind::Solid;
    fold->m_fill.word[0] = kWhite;
    return fold;
}

TEST_P(EditorShapes, PolylinesAndPolygonsDrawTheEditorsPixels)
{
    struct Case {
        const char* name;
        bool open;
        int width;
        uint8_t code;
    };
    // The line width decides the form: width 1 goes as a native polyline or polygon, width 3 as
    // masks. Both native records arrive as CRunPaintFold and both mask records as
    // CRunPaintArcMaskBase, so only the type byte tells the two of a pair apart.
    const Case cases[] = {
        {"polyline", true, 1, CUnitPaintFold::kCodePolyline},
        {"polygon", false, 1, CUnitPaintFold::kCodePolygon},
        {"wide polyline: the outline mask", true, 3, CUnitPaintFold::kCodeOutlineMask},
        {"wide filled polygon: the outline and fill masks", false, 3, CUnitPaintFold::kCodeFillMask},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        picture.Fill(gui::kBlack);
        auto fold = Triangle(project, c.open, c.width);
        CRunUnit* run = nullptr;
        if (c.width == 1)
            run = &ReadBack<CRunPaintFold>(*fold);
        else
            run = &ReadBack<CRunPaintArcMaskBase>(*fold);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(run->Execute(&ctx, &canvas, nullptr), 1);
        gui::Bitmap editor(100, 80);
        gui::Canvas dc(editor);
        fold->Draw(dc, 0);
        // White is compared but not required to appear: the open cases have no fill, and zero on
        // both sides is right for them.
        for (gui::ColorRef colour : {kRed, kWhite})
            EXPECT_EQ(CountPixels(picture, colour), CountPixels(editor, colour)) << std::hex << colour;
        EXPECT_GT(CountPixels(picture, kRed), 0);
    }
}

TEST_P(EditorShapes, TheEllipseByItsCentreAndSemiAxes)
{
    CUnitPaintEllipse ellipse(&project);
    // The odd size gives a middle pixel: 20 columns on either side of 10 + 20 = 30 and 15 rows on
    // either side of 10 + 15 = 25. The record holds that centre and the distances 20 and 15 in
    // place of the corner and the size.
    ellipse.m_rect = {10, 10, 41, 31};
    ellipse.m_nLineWidth = 1;
    ellipse.m_crLine = kRed;
    ellipse.m_bFill = 1;
    ellipse.m_nFillKind = FillKind::Solid;
    ellipse.m_fill.word[0] = kWhite;
    auto& run = ReadBack<CRunPaintEllipse>(ellipse);
    EXPECT_EQ(code, CUnitPaintEllipse::kNativeCode);
    EXPECT_EQ(run.m_nX, 30);
    EXPECT_EQ(run.m_nY, 25);
    EXPECT_EQ(run.m_nWidth, 20) << "the horizontal semi-axis";
    EXPECT_EQ(run.m_nHeight, 15) << "the vertical semi-axis";
    EXPECT_EQ(run.m_lineColor.value, kRed);
    EXPECT_EQ(run.m_fill.value, 1);
    EXPECT_EQ(run.m_fillColor.value, kWhite);
    // Drawn in (30 - 20, 25 - 15) to (30 + 20, 25 + 15), the right and bottom edges outside.
    picture.Fill(gui::kBlack);
    EXPECT_EQ(run.Execute(&ctx, &canvas, nullptr), 1);
    // Equal counts mean that no line pixel falls outside the box. The four strips that follow,
    // each one pixel thick, show that the line also reaches the box on all four sides.
    EXPECT_EQ(CountPixels(picture, kRed, {10, 10, 50, 40}), CountPixels(picture, kRed));
    for (const gui::Rect& edge : {gui::Rect{10, 10, 11, 40}, gui::Rect{49, 10, 50, 40}, gui::Rect{10, 10, 50, 11},
                                  gui::Rect{10, 39, 50, 40}})
        EXPECT_GT(CountPixels(picture, kRed, edge), 0) << edge.left << ", " << edge.top;
    EXPECT_EQ(PixelAt(picture, 30, 25), kWhite);
    EXPECT_EQ(PixelAt(picture, 11, 11), gui::kBlack) << "outside the ellipse";
}

TEST_P(EditorShapes, TheRoundRectangleAndItsCorner)
{
    CUnitPaintRectRound round(&project);
    round.m_rect = {10, 10, 40, 30};
    round.m_nLineWidth = 1;
    round.m_crLine = kRed;
    round.m_bFill = 1;
    // A solid fill keeps the native record; with a hatch the same part is sent as a picture, as
    // the next test shows.
    round.m_nFillKind = FillKind::Solid;
    round.m_fill.word[0] = kWhite;
    round.m_nCorner = 12;
    auto& run = ReadBack<CRunPaintRectRound>(round);
    EXPECT_EQ(code, CUnitPaintRectRound::kNativeCode);
    EXPECT_EQ(run.m_nX, 10);
    EXPECT_EQ(run.m_nWidth, 40);
    EXPECT_EQ(run.m_nHeight, 30);
    EXPECT_EQ(run.m_nCorner, 12);
    EXPECT_EQ(run.m_fillColor.value, kWhite);
    picture.Fill(gui::kBlack);
    EXPECT_EQ(run.Execute(&ctx, &canvas, nullptr), 1);
    EXPECT_EQ(CountPixels(picture, kRed, {10, 10, 50, 40}), CountPixels(picture, kRed));
    // One point on the straight part of each side: the last column is 10 + 40 - 1 = 49, the last
    // row 10 + 30 - 1 = 39.
    for (gui::Point edge : {gui::Point{30, 10}, gui::Point{10, 25}, gui::Point{49, 25}, gui::Point{30, 39}})
        EXPECT_EQ(PixelAt(picture, edge.x, edge.y), kRed) << edge.x << ", " << edge.y;
    EXPECT_EQ(PixelAt(picture, 10, 10), gui::kBlack) << "the corner is round";
    EXPECT_EQ(PixelAt(picture, 30, 25), kWhite);
}

TEST_P(EditorShapes, ShapesWithAPatternFillGoAsPictures)
{
    CUnitPaintRect rect(&project);
    CUnitPaintEllipse ellipse(&project);
    CUnitPaintRectRound round(&project);
    CUnitPaint* shapes[] = {&rect, &ellipse, &round};
    for (CUnitPaint* shape : shapes) {
        SCOPED_TRACE(shape->GetType());
        shape->m_rect = {10, 10, 40, 30};
        shape->m_nLineWidth = 1;
        shape->m_crLine = kRed;
        shape->m_bFill = 1;
        shape->m_nFillKind = FillKind::Hatch;
        shape->m_fill.word[0] = kWhite;
        shape->m_fill.word[1] = kRed;
        auto& run = ReadBack<CRunMap>(*shape);
        EXPECT_EQ(code, records::DownloadCode::Picture);
        EXPECT_EQ(run.m_nX, 10);
        EXPECT_EQ(run.m_nY, 10);
        // The pooled picture where its mask is clear, the screen where it is set.
        const gui::Bitmap* pooled = data.GetImageBitmap(run.m_wImage);
        const gui::Bitmap* mask = data.GetImageMask(run.m_wImage);
        ASSERT_TRUE(pooled && !pooled->IsNull());
        const gui::ColorRef screen = Rgb(10, 10, 10);
        picture.Fill(screen);
        EXPECT_EQ(run.Execute(&ctx, &canvas, nullptr), 1);
        int mismatches = 0, kept = 0;
        for (int y = 0; y < pooled->Height(); ++y)
            for (int x = 0; x < pooled->Width(); ++x) {
                // White in the mask keeps the screen. Without a mask keep is false throughout and
                // the picture must cover its whole area. The ellipse and the round rectangle leave
                // their corners to the screen, hence kept above zero for them.
                const bool keep = mask && mask->GetPixel(x, y) == kWhite;
                kept += keep;
                mismatches += PixelAt(picture, 10 + x, 10 + y) != (keep ? screen : pooled->GetPixel(x, y));
            }
        EXPECT_EQ(mismatches, 0);
        EXPECT_EQ(kept > 0, shape != &rect) << "the rectangle's picture has no mask";
        EXPECT_GT(CountPixels(picture, kRed), 0);
        EXPECT_GT(CountPixels(picture, kWhite), 0);
    }
}

TEST_P(EditorShapes, ThePolygonBlock)
{
    CUnitPaintBlockEx block(&project);
    block.m_rect = {10, 20, 40, 30};
    block.m_points = {{0, 0}, {1000000, 0}, {500000, 1000000}};
    block.m_bOpen = 0;
    block.m_crLine = kRed;
    block.m_fill.word[0] = kWhite;
    block.m_crBlock = Rgb(0, 0, 255);
    block.m_nBlock = 10;
    block.m_nDirection = 1;
    auto& run = ReadBack<CRunPaintBlockEx>(block);
    EXPECT_EQ(run.m_nX, 10);
    EXPECT_EQ(run.m_nY, 20);
    EXPECT_EQ(run.m_nHeight, 30);
    EXPECT_EQ(run.m_nWidth, 40);
    EXPECT_EQ(run.m_byDirection, 1);
    EXPECT_EQ(run.m_level.value, 10);
    EXPECT_EQ(run.m_outline.value, kRed);
    EXPECT_EQ(run.m_background.value, kWhite);
    // Three corners become four offsets, as the first is repeated to close the outline. Offsets
    // count in pixels from the part's corner at (10, 20): 1000000 millionths of the width 40 give
    // (40, 0).
    ASSERT_EQ(run.m_offsets.size(), 4u) << "the polygon closed";
    EXPECT_EQ(run.m_offsets.front(), run.m_offsets.back());
    EXPECT_EQ(run.m_offsets[1], (gui::Point{40, 0}));
    picture.Fill(gui::kBlack);
    EXPECT_EQ(run.Execute(&ctx, &canvas, nullptr), 1);
    EXPECT_GT(CountPixels(picture, kRed), 0);
    // Counted in the colour the runtime holds for the level, not in the literal blue, which is not
    // among the colours named above as shown unchanged.
    EXPECT_GT(CountPixels(picture, run.m_levelColor.value), 0);
}

TEST_P(EditorShapes, TheArcsAndPies)
{
    struct Case {
        const char* name;
        int width;
        int pie;  // 0 an arc, 1 a pie without fill, 2 a filled pie
        uint8_t code;
    };
    const Case cases[] = {
        {"a thin arc with its end points", 1, 0, CUnitPaintArc::kArcCode},
        {"a wide arc by its angles", 3, 0, CUnitPaintArc::kLinkedArcCode},
        {"a pie's outline mask", 1, 1, CUnitPaintArc::kOutlinePieCode},
        {"a filled pie's masks", 1, 2, CUnitPaintArc::kFilledPieCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The upper right quarter of the ellipse in (10, 10) to (70, 60).
        auto arc = ArcOn({10, 10, 70, 60}, {40, 10}, {70, 35}, &project);
        arc->m_nLineWidth = c.width;
        arc->m_crLine = kRed;
        arc->m_bPie = c.pie != 0;
        arc->m_bFill = c.pie == 2;
        arc->m_nFillKind = FillKind::Solid;
        arc->m_fill.word[0] = kWhite;
        if (c.pie) {
            // The reference is not needed: the call checks the class and leaves unit and code for
            // the two checks below.
            ReadBack<CRunPaintArcMaskBase>(*arc);
            EXPECT_EQ(code, c.code);
            ExpectTheEditorsPixels(*arc, c.pie == 2 ? std::initializer_list<gui::ColorRef>{kRed, kWhite}
                                                    : std::initializer_list<gui::ColorRef>{kRed});
            continue;
        }
        auto& run = ReadBack<CRunPaintArcBase>(*arc);
        EXPECT_EQ(code, c.code);
        // Centre and semi-axes of the box (10, 10) to (70, 60): (10 + 70) / 2 = 40, (10 + 60) / 2
        // = 35, 60 / 2 = 30 and 50 / 2 = 25.
        EXPECT_EQ(run.m_nX, 40);
        EXPECT_EQ(run.m_nY, 35);
        EXPECT_EQ(run.m_nWidth, 30);
        EXPECT_EQ(run.m_nHeight, 25);
        // The angles change places: the record's first angle is where the editor's arc ends, the
        // second where it starts.
        EXPECT_EQ(run.m_firstAngle.value, arc->m_wEndAngle);
        EXPECT_EQ(run.m_secondAngle.value, arc->m_wStartAngle);
        EXPECT_EQ(run.m_penWidth.value, c.width);
        ExpectTheEditorsPixels(*arc, {kRed});
    }
}

} // namespace
