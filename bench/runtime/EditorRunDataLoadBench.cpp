// CRunData::Load of run data that the editor's builder makes: a project on
// the sample QD10-70 panel of 200 screens of 200 parts (rectangles, fixed
// texts, number displays of PFW words in two fonts, hatched rectangles that
// go as pooled pictures and the panel writes of a screen's list), built
// off-line into RunData.kmd and read back as the runtime reads it. Reports the payload's bytes per second and the time of
// one load.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "editor/image/RunDataFile.h"
#include "editor/model/DownloadBuild.h"
#include "editor/panel/LoadPanelIni.h"
#include "editor/project/ProjectFile.h"
#include "editor/project/TreeNode.h"
#include "platform/Paths.h"
#include "platform/gui/testing/GuiTest.h"
#include "runtime/RunData.h"
#include "runtime/RunDataFile.h"
#include "runtime/RunUnitFactory.h"
#include "RunDataLoadLoop.h"
#include "tests/runtime/window/EditorProjectParts.h"

namespace {

const std::string kCatalogue = VELT_SOURCE_DIR "/catalogue";
constexpr const char* kPanelFolder = "\\Panel\\QD10\\QD10-70";
constexpr const char* kRuntimeIni = "/Panel/QD10-70.ini";
constexpr int kScreens = 200, kPartsPerScreen = 200;

// Part `n` of a screen, by its kind: n % 5.
std::unique_ptr<CUnit> BenchPart(int n)
{
    const int x = (n * 37) % 700, y = (n * 23) % 440;
    switch (n % 5) {
    case 0: {
        auto rect = std::make_unique<CUnitPaintRect>();
        rect->m_rect = {x, y, 60, 30};
        rect->m_nLineWidth = 1;
        rect->m_bFill = 1;
        rect->m_fill.word[0] = platform::gui::Rgb(0, 128, 255);
        return rect;
    }
    case 1: {
        auto text = std::make_unique<CUnitText>();
        text->m_strText = "Pump " + std::to_string(n);
        text->m_logFont = platform::gui::LogFont::Make("DejaVu Sans", 16);
        text->m_rect = {x, y, 90, 24};
        return text;
    }
    case 2: {
        auto number = std::make_unique<CUnitText>();
        number->m_nMode = CUnitText::kModeNumber;
        number->m_logFont = platform::gui::LogFont::Make("DejaVu Sans", n % 10 == 2 ? 16 : 20); // two fonts
        number->m_rect = {x, y, 80, 24};
        number->m_nLength = 5;
        number->m_nNumKind = CUnitText::kKindUnsigned;
        number->m_linkValue.var = number->AppendAttached(editor_project::PfwPart<CUnitVarRead>(300 + n % 100));
        return number;
    }
    case 3: {
        // A hatched rectangle goes as a pooled picture: one for each of 40 hatch
        // colours that stays another at 16 bits.
        auto hatched = std::make_unique<CUnitPaintRect>();
        hatched->m_rect = {x, y, 48, 32};
        hatched->m_nLineWidth = 1;
        hatched->m_bFill = 1;
        hatched->m_nFillKind = FillKind::Hatch;
        hatched->m_fill.word[0] = platform::gui::Rgb(255, 255, 255);
        hatched->m_fill.word[1] = platform::gui::Rgb(static_cast<uint8_t>(n / 5 % 40 * 6), 0, 0);
        return hatched;
    }
    default: {
        auto write = editor_project::PfwPart<CUnitVarWrite>(500 + n % 100);
        write->m_strValue = std::to_string(n);
        return write;
    }
    }
}

ProjectData BenchProject()
{
    ProjectData project;
    panel::LoadPanelIni(panel::PanelIniPath(kCatalogue, kPanelFolder), project.panel);
    project.settings.panelFolder = kPanelFolder;
    const int width = project.panel.GetScreenWidth(), height = project.panel.GetScreenHeight();
    project.roots = ProjectRoots::CreateEmpty(PicDefaults{width, height, 0x00FFFFFF});
    project.settings.startScreen = 1;
    for (int id = 1; id <= kScreens; ++id) {
        auto pic = std::make_unique<CPic>(PicDefaults{width, height, 0x00FFFFFF});
        pic->m_nId = id;
        for (int n = 0; n < kPartsPerScreen; ++n)
            pic->m_units.push_back(BenchPart(n));
        std::string name = "Screen ";
        name += std::to_string(id);
        project.roots.screen->m_children.push_back(CTreeNode::MakeLeaf(name, std::move(pic)));
    }
    return project;
}

// The payload of RunData.kmd that the builder writes off-line for the project.
std::vector<uint8_t> BuiltPayload(std::string& why)
{
    editor_project::RegisterProjectClasses();
    ProjectData project = BenchProject();
    DownloadBuild build;
    const ProjectFileEnv env{kCatalogue, "en"};
    const RunDataPieces pieces = BuildRunDataPieces(build, project, env, false);
    const std::vector<uint8_t> bytes = RunDataBytes(0, RunDataModelCode(kCatalogue, kPanelFolder), pieces);
    RunDataFile file;
    if (!ParseRunDataFile(std::span(bytes.data(), bytes.size()), file, why))
        return {};
    return file.payload;
}

void BM_EditorRunDataLoad(benchmark::State& state)
{
    platform::gui::testing::InitGuiTesting();
    std::string why;
    const std::vector<uint8_t> payload = BuiltPayload(why);
    if (payload.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    RunUnitRegistry registry;
    RegisterRunUnitClasses(registry);
    TimeRunDataLoads(
        state, payload, registry,
        [](CRunData& data, std::string& why) {
            return data.LoadPanelSettings(kCatalogue + kRuntimeIni, {1024, 768}, why);
        },
        [&](const CRunData& data) {
            state.counters["screens"] = static_cast<double>(data.Screens().size());
            state.counters["fonts"] = static_cast<double>(data.Fonts().size());
            state.counters["pictures"] = data.GetImageCount();
        });
}
BENCHMARK(BM_EditorRunDataLoad)->Unit(benchmark::kMillisecond);

} // namespace
