// The run data that the editor's own builder makes, read by the runtime: a
// project made with the editor's model (two screens, the system windows
// 60006 and 60007, a linked number display that puts a font into the image,
// a text with an effect that puts a picture into it, a PFW range), its image
// from AssembleDownloadImage, its block from BuildSysParamBlock and its
// ranges, loaded at both catalogue panels and at 24 bits; then a screen and
// two windows of it drawn in a display cycle with the backgrounds and frames
// the project gave them. The parts whose runtime classes are not in yet are
// read by probe units.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "CataloguePanels.h"
#include "EditorScripts.h"
#include "editor/image/DownloadImage.h"
#include "editor/image/DownloadTree.h"
#include "editor/image/SysParamBlock.h"
#include "editor/model/DownloadContext.h"
#include "editor/model/UnitRegistry.h"
#include "editor/panel/LoadPanelIni.h"
#include "editor/parts/SelfFontStyle.h"
#include "editor/parts/UnitText.h"
#include "editor/project/PfwRangeList.h"
#include "editor/project/ProjectFile.h"
#include "editor/project/TreeNode.h"
#include "editor/variables/PlcAddress.h"
#include "editor/variables/UnitVarRead.h"
#include "editor/variables/VarClasses.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/gui/testing/Pixels.h"
#include "runtime/RunContext.h"
#include "runtime/RunData.h"
#include "runtime/RunDisplayFrame.h"
#include "runtime/RunDataSupport.h"
#include "runtime/RunOperand.h"
#include "runtime/RunMap.h"
#include "runtime/RunScreen.h"
#include "runtime/RunText.h"
#include "support/TreeParts.h"

namespace {

namespace fs = std::filesystem;
using platform::gui::Rgb;
using Bytes = std::vector<uint8_t>;

struct BuildPanel {
    const char* name;
    const char* folder;     // as a project stores it; none: a 24-bit panel made here
    const char* runtimeIni; // below the program folder
};

const BuildPanel kPanels[] = {
    {"QC20_57", "\\Panel\\QC20\\QC20-57", "Panel/QC20-57.ini"},
    {"QD10_70", "\\Panel\\QD10\\QD10-70", "Panel/QD10-70.ini"},
    {"Bits24", nullptr, nullptr},
};

constexpr ColorRef kBackground = Rgb(255, 0, 0);

// A number display at (4, 6) showing PSW 100.
std::unique_ptr<CUnit> LinkedNumber()
{
    auto text = std::make_unique<CUnitText>();
    text->m_nMode = CUnitText::kModeNumber;
    text->m_logFont = platform::gui::LogFont::Make("DejaVu Sans", 16);
    text->m_rect = {4, 6, 80, 20};
    text->m_bTransparent = 1; // only its glyphs: the frames are the black pixels below
    text->m_linkValue.var = text->AppendAttached(PswRead(100));
    return text;
}

// "Hi" with a blue outline at (10, 10).
std::unique_ptr<CUnit> OutlinedText()
{
    auto text = std::make_unique<CUnitText>();
    text->m_nMode = CUnitText::kModeText;
    text->m_strText = "Hi";
    text->m_logFont = platform::gui::LogFont::Make("DejaVu Sans", 20);
    text->m_rect = {10, 10, 60, 30};
    text->m_style = text_style::Zero();
    text_style::SetWord(text->m_style, 1, 1);        // outline on
    text_style::SetWord(text->m_style, 7, 2);        // two pixels wide
    text_style::SetWord(text->m_style, 8, 0xFF0000); // blue
    return text;
}

// A part that calls the window: windows go into the image only when called.
std::unique_ptr<CUnit> WindowCall(int window)
{
    auto part = std::make_unique<TreePart>();
    part->m_nOption = window;
    return part;
}

void AddPic(CTreeNode& folder, int id, int width, int height, std::vector<std::unique_ptr<CUnit>> parts = {})
{
    auto pic = std::make_unique<CPic>(PicDefaults{width, height, 0x00FFFFFF});
    pic->m_nId = id;
    for (auto& part : parts)
        pic->m_units.push_back(std::move(part));
    folder.m_children.push_back(CTreeNode::MakeLeaf("s" + std::to_string(id), std::move(pic)));
}

class EditorRunData : public testing::TestWithParam<BuildPanel> {
protected:
    static void SetUpTestSuite()
    {
        platform::gui::testing::InitGuiTesting();
        RegisterTextParts(UnitRegistry::Global());
        RegisterVarClasses(UnitRegistry::Global());
        UnitRegistry::Global().Register<TreePart>(kTypeTreePart);
    }

    void SetUp() override
    {
        fs::create_directories(folder / "Device");
        fs::create_directories(folder / "Panel");
        for (const char* name : {"Device.ini", "Simulator.ini", "ModbusRTU.ini"})
            fs::copy_file(fs::path(kCatalogue) / "Device" / name, fs::path(folder / "Device") / name);
        const BuildPanel& panel = GetParam();
        if (panel.folder) {
            fs::copy_file(fs::path(kCatalogue) / panel.runtimeIni, fs::path(folder / panel.runtimeIni));
            ASSERT_FALSE(panel::LoadPanelIni(panel::PanelIniPath(kCatalogue, panel.folder), project.panel)
                             .NeedsMessage());
            project.settings.panelFolder = panel.folder;
        } else {
            project.panel.SetCoordBits(16);
            project.panel.SetColorBits(24);
            project.panel.SetScreenSize(320, 240);
            project.settings.panelFolder = "\\Panel\\None";
        }
        platform::SetProgramDirForTesting(folder.path());
        env.programDir = kCatalogue;
        width = project.panel.GetScreenWidth();
        height = project.panel.GetScreenHeight();
        project.roots = ProjectRoots::CreateEmpty(PicDefaults{width, height, 0x00FFFFFF});
        std::vector<std::unique_ptr<CUnit>> first;
        first.push_back(LinkedNumber());
        first.push_back(WindowCall(60006));
        first.push_back(WindowCall(60007));
        AddPic(*project.roots.screen, 1, width, height, std::move(first));
        std::vector<std::unique_ptr<CUnit>> second;
        second.push_back(OutlinedText());
        AddPic(*project.roots.screen, 2, width, height, std::move(second));
        AddPic(*project.roots.sysWindow, 60006, 200, 100);
        AddPic(*project.roots.sysWindow, 60007, 150, 80);
        project.pfwRanges = {{300, 302, {7, 8, 9}}};
        project.settings.backgroundColor = kBackground;
        project.settings.startScreen = 2;
    }
    void TearDown() override { platform::SetProgramDirForTesting(""); }

    // Image, block and ranges as RunData.kmd carries them behind its header.
    Bytes BuildPayload()
    {
        DownloadImageRequest request;
        Bytes payload = AssembleDownloadImage(project, env, request, &info);
        const std::string hmi = panel::PanelIniPath(kCatalogue, project.settings.panelFolder);
        block = BuildSysParamBlock(project.settings,
                                   MakePanelFormat(project.panel, project.settings.panelFolder, hmi));
        payload.insert(payload.end(), block.begin(), block.end());
        platform::ByteWriter ranges;
        WritePfwRanges(ranges, project.pfwRanges);
        payload.insert(payload.end(), ranges.data().begin(), ranges.data().end());
        return payload;
    }

    // The screen or window of that id in a folder of the tree.
    static CPic& PicOf(CTreeNode& folder, int id)
    {
        for (auto& node : folder.m_children)
            if (node->m_pPic && node->m_pPic->m_nId == id)
                return *node->m_pPic;
        throw std::invalid_argument("no screen " + std::to_string(id));
    }

    // Loads the payload with the runtime's classes and probes for the rest.
    void LoadPayload()
    {
        const Bytes payload = BuildPayload();
        UsePanel();
        RegisterRunUnitClasses(registry);
        RegisterEditorScripts(registry);
        registry.Register(kTreePartCode, [] { return std::unique_ptr<CRunUnit>(new ProbeUnit()); });
        std::string why;
        ASSERT_TRUE(data.Load(payload, registry, why)) << why;
    }

    void UsePanel()
    {
        std::string why;
        if (GetParam().folder)
            ASSERT_TRUE(data.LoadPanelSettings(folder / GetParam().runtimeIni, {1024, 768}, why)) << why;
        else
            UsePanelOfForm(data, records::RecordForm::Of(16, 24));
    }

    testing_support::TempFolder folder;
    ProjectData project;
    ProjectFileEnv env;
    DownloadTreeInfo info;
    SysParamBlock block{};
    int width = 0, height = 0;
    RunUnitRegistry registry;
    CRunData data;
};

INSTANTIATE_TEST_SUITE_P(Panels, EditorRunData, ::testing::ValuesIn(kPanels),
                         [](const auto& info) { return std::string(info.param.name); });

std::vector<int> IdsOf(const std::vector<std::unique_ptr<CRunScreen>>& list)
{
    std::vector<int> ids;
    for (const auto& s : list)
        ids.push_back(s->GetID());
    return ids;
}

TEST_P(EditorRunData, WhatTheEditorBuiltLoadsWhole)
{
    LoadPayload();

    // Screens and windows in the editor's order, with their sizes.
    EXPECT_EQ(IdsOf(data.Screens()), info.screenIds);
    EXPECT_EQ(IdsOf(data.Windows()), info.windowIds);
    const CRunScreen* w6 = data.FindWindow(60006);
    const CRunScreen* w7 = data.FindWindow(60007);
    ASSERT_TRUE(w6 && w7);
    EXPECT_EQ(w6->m_nWidth, 200);
    EXPECT_EQ(w6->m_nHeight, 100);
    EXPECT_EQ(data.Psw().GetWord(22), 200);
    EXPECT_EQ(data.Psw().GetWord(23), 100);
    EXPECT_EQ(data.Psw().GetWord(24), 150);
    EXPECT_EQ(data.Psw().GetWord(25), 80);

    // Screen 1: the number display with its read part, and its font.
    const CRunScreen* one = data.FindScreen(1);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->m_nWidth, width);
    ASSERT_EQ(one->m_parts.size(), 3u);
    auto& number = dynamic_cast<CRunTextNumber&>(*one->m_parts[0]);
    EXPECT_TRUE(dynamic_cast<ProbeUnit*>(one->m_parts[1].get()));
    ASSERT_EQ(number.m_subUnits.size(), 1u);
    EXPECT_EQ(number.m_value.m_pUnit, number.m_subUnits[0].get()) << "the value operand names the read part";
    const CRunFont* font = data.GetFont(number.m_wFont);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->m_wCount, 20) << "the number font";
    EXPECT_GT(font->m_wHeight, 0);
    for (char c : std::string("0123456789-.")) {
        const RunGlyphView glyph = font->GetGlyph(static_cast<uint8_t>(c));
        ASSERT_GT(glyph.width, 0) << c;
        ASSERT_NE(glyph.width, 16) << c << " is not the fallback";
        EXPECT_EQ(glyph.bitmap.size(), static_cast<size_t>((glyph.width + 7) / 8 * glyph.height)) << c;
    }

    // Screen 2: the text drawn as a picture of the picture table.
    const CRunScreen* two = data.FindScreen(2);
    ASSERT_TRUE(two);
    ASSERT_EQ(two->m_parts.size(), 1u);
    auto& picture = dynamic_cast<CRunTextBitmap&>(*two->m_parts[0]);
    const int index = picture.m_wImage;
    ASSERT_LT(index, data.GetImageCount());
    const platform::gui::Size size = data.GetImageSize(index);
    EXPECT_GT(size.cx, 0);
    EXPECT_GT(size.cy, 0);
    const platform::gui::Bitmap* bitmap = data.GetImageBitmap(index);
    ASSERT_TRUE(bitmap && !bitmap->IsNull());
    EXPECT_EQ(bitmap->Width(), size.cx);
    EXPECT_EQ(bitmap->Height(), size.cy);

    // The block, the range, the start screen and the default colour.
    ASSERT_EQ(data.Pfw().GetSize(), 2 * static_cast<int>(project.settings.registerSizes.pfwWords));
    EXPECT_TRUE(std::equal(block.begin(), block.end(), data.Pfw().GetData()));
    EXPECT_EQ(data.Pfw().GetWord(300), 7);
    EXPECT_EQ(data.Pfw().GetWord(301), 8);
    EXPECT_EQ(data.Pfw().GetWord(302), 9);
    EXPECT_EQ(data.Psw().GetWord(0), 2);
    EXPECT_EQ(data.Psw().GetSize(),
              2 * static_cast<int>(project.settings.registerSizes.pswVisible + project.settings.registerSizes.pswHidden));
    EXPECT_EQ(data.GetBackColor(), kBackground);
    if (data.GetColorBits() <= 8)
        EXPECT_EQ(data.PaletteColor(data.GetDefaultColor()), kBackground);
    else
        EXPECT_EQ(data.GetDefaultColor(), kBackground);
}

TEST_P(EditorRunData, AScreenAndItsWindowsDrawAsTheProjectSetThem)
{
    using platform::gui::testing::CountPixels;
    using platform::gui::testing::PixelAt;
    CPic& screen = PicOf(*project.roots.screen, 1);
    CPic& framed = PicOf(*project.roots.sysWindow, 60006);
    CPic& plain = PicOf(*project.roots.sysWindow, 60007);
    screen.m_crBack = kBackground;
    framed.m_crBack = Rgb(0, 0, 255);
    framed.m_byFrame = CPic::kFrameSingle;
    plain.m_crBack = Rgb(0, 255, 0);
    plain.m_byFrame = CPic::kFrameNone;
    LoadPayload();

    CRunScreen* one = data.FindScreen(1);
    CRunScreen* w6 = data.FindWindow(60006);
    CRunScreen* w7 = data.FindWindow(60007);
    ASSERT_TRUE(one && w6 && w7);
    EXPECT_EQ(one->m_crBackground, kBackground);
    EXPECT_EQ(w6->m_nFrame, 1);
    EXPECT_EQ(w7->m_nFrame, 0);
    const ColorRef blue = w6->m_crBackground, green = w7->m_crBackground;
    ASSERT_NE(blue, kBackground);
    ASSERT_NE(green, kBackground);
    ASSERT_NE(blue, green);
    w6->m_nLeft = 10;
    w6->m_nTop = 20;
    w7->m_nLeft = 100;
    w7->m_nTop = 120;

    RunContext ctx;
    ctx.data = &data;
    ctx.currentScreen = one;
    ctx.openWindows = {w6, w7};
    const platform::gui::Size lcd = data.GetLcdSize();
    platform::gui::Bitmap picture(lcd.cx, lcd.cy);
    platform::gui::Canvas canvas(picture);
    ASSERT_TRUE(ComposeDisplayFrame(ctx, FindDisplayLayers(data), canvas));
    EXPECT_EQ(PixelAt(picture, 0, 0), kBackground);
    EXPECT_EQ(PixelAt(picture, 10, 20), platform::gui::kBlack) << "the frame of 60006";
    EXPECT_EQ(PixelAt(picture, 209, 119), platform::gui::kBlack);
    EXPECT_EQ(CountPixels(picture, blue), 198 * 98);
    EXPECT_EQ(PixelAt(picture, 210, 120), green);
    EXPECT_EQ(CountPixels(picture, green), 150 * 80) << "60007 without a frame";
    EXPECT_EQ(CountPixels(picture, platform::gui::kBlack), 2 * 200 + 2 * 98);
}

} // namespace
