// The records that the editor's line, rectangle, block, frame and polyline
// write, at both catalogue panels, read by the runtime's shape classes to
// the last byte with the fields the editor gave them, and drawn: the
// polylines and polygons, native or as masks, to the pixels the editor
// draws them with.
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
#include "editor/shapes/UnitPaintFold.h"
#include "editor/shapes/UnitPaintLine.h"
#include "editor/shapes/UnitPaintRect.h"
#include "platform/Bytes.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/gui/testing/Pixels.h"
#include "runtime/RunBlock.h"
#include "runtime/RunContext.h"
#include "runtime/RunData.h"
#include "runtime/RunFrame.h"
#include "runtime/RunPaintArcMask.h"
#include "runtime/RunPaintFold.h"
#include "runtime/RunPaintLine.h"
#include "runtime/RunPaintRect.h"
#include "runtime/RunUnitFactory.h"

namespace {

namespace gui = platform::gui;
using Bytes = std::vector<uint8_t>;
using gui::Rgb;
using gui::testing::CountPixels;

// Colours every catalogue panel shows as they are.
constexpr gui::ColorRef kRed = Rgb(255, 0, 0), kWhite = Rgb(255, 255, 255);

class EditorShapes : public testing::TestWithParam<CataloguePanel> {
protected:
    static void SetUpTestSuite() { gui::testing::InitGuiTesting(); }

    void SetUp() override
    {
        const CataloguePanel& panel = GetParam();
        const std::string hmi = panel::PanelIniPath(kCatalogue, panel.folder);
        ASSERT_FALSE(panel::LoadPanelIni(hmi, project.panel).NeedsMessage());
        format.emplace(MakePanelFormat(project.panel, panel.folder, hmi));
        std::string why;
        ASSERT_TRUE(data.LoadPanelSettings(kCatalogue + "/" + panel.runtimeIni, {1024, 768}, why)) << why;
        RegisterRunUnitClasses(registry);
        ctx.data = &data;
        picture.Fill(Rgb(10, 10, 10));
    }

    // The part's record written by the editor and read back whole by the runtime.
    template <class RunClass> RunClass& ReadBack(CUnit& part)
    {
        DownloadContext download{*format, build};
        platform::ByteWriter out;
        WritePartDownload(part, out, download);
        const Bytes bytes = out.take();
        code = bytes.at(0);
        platform::ByteReader in(bytes);
        unit = LoadTopLevelUnit(in, registry, data);
        EXPECT_EQ(in.position(), bytes.size()) << "the record is read to its last byte";
        auto* shape = dynamic_cast<RunClass*>(unit.get());
        EXPECT_TRUE(shape) << "type byte " << int(bytes.at(0));
        if (!shape)
            throw std::runtime_error("another class");
        return *shape;
    }

    ProjectContext project;
    std::optional<PanelFormat> format; // over the project's panel
    DownloadBuild build;
    CRunData data;
    RunUnitRegistry registry;
    RunContext ctx;
    std::unique_ptr<CRunUnit> unit;
    uint8_t code = 0; // the type byte of the last record read back
    gui::Bitmap picture{100, 80};
    gui::Canvas canvas{picture};
};

INSTANTIATE_TEST_SUITE_P(Panels, EditorShapes, ::testing::ValuesIn(kCataloguePanels),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(EditorShapes, TheLine)
{
    CUnitPaintLine line(&project);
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
    EXPECT_EQ(CountPixels(picture, kRed), 2 * 20 + 2 * 8);
    EXPECT_EQ(CountPixels(picture, kWhite), 18 * 8);
}

TEST_P(EditorShapes, TheBlock)
{
    CUnitBlock block(&project);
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
    frame.m_bFill = 0;
    auto& run = ReadBack<CRunFrame>(frame);
    EXPECT_EQ(run.m_color.value, kRed);
    EXPECT_EQ(run.m_fill.value, 0);
    EXPECT_EQ(run.m_fillColor.value, kWhite);
    run.Execute(&ctx, &canvas, nullptr);
    EXPECT_EQ(gui::testing::PixelAt(picture, 10, 10), kRed);
    EXPECT_EQ(gui::testing::PixelAt(picture, 11, 11), data.GetInverseColor(kRed));
}

// A triangle at (10, 10), 40 wide and 30 high, in red, filled white when closed.
std::unique_ptr<CUnitPaintFold> Triangle(const ProjectContext& project, bool open, int width)
{
    auto fold = std::make_unique<CUnitPaintFold>(&project);
    fold->m_rect = {10, 10, 40, 30};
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
        for (gui::ColorRef colour : {kRed, kWhite})
            EXPECT_EQ(CountPixels(picture, colour), CountPixels(editor, colour)) << std::hex << colour;
        EXPECT_GT(CountPixels(picture, kRed), 0);
    }
}

} // namespace
