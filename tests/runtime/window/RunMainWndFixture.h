// A program folder for the main window's tests: the catalogue's QD10 panel
// ini and device inis, and RunData.kmd built by the editor's own builder
// from a project made with the editor's model: screen 1 with three probe
// parts (two of them call the windows 60006 and 60007), screen 2 with one,
// the two windows and a PFW range; the start screen 1. The probe parts load
// at run time as touch units that record the first-cycle and screen-change
// bits each time they run and answer as the test sets them.
#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/image/DownloadImage.h"
#include "editor/image/DownloadTree.h"
#include "editor/model/DownloadContext.h"
#include "editor/image/RunDataFile.h"
#include "editor/image/SysParamBlock.h"
#include "editor/model/UnitRegistry.h"
#include "editor/panel/LoadPanelIni.h"
#include "editor/project/PfwRangeList.h"
#include "editor/project/ProjectFile.h"
#include "editor/project/TreeNode.h"
#include "platform/Bytes.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "platform/gui/testing/GuiTest.h"
#include "runtime/AtomicBit.h"
#include "runtime/RunContext.h"
#include "runtime/RunData.h"
#include "runtime/RunTouchUnit.h"
#include "runtime/RunUnitFactory.h"
#include "runtime/editor/CataloguePanels.h"
#include "support/TreeParts.h"

namespace main_wnd_test {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

inline constexpr const char* kPanelFolder = "\\Panel\\QD10\\QD10-70";
inline constexpr const char* kRuntimeIni = "Panel/QD10-70.ini";
inline const CataloguePanel& kClassicCataloguePanel = kCataloguePanels[0];
inline const CataloguePanel& kQdCataloguePanel = kCataloguePanels[1];
inline constexpr platform::gui::ColorRef kBackground = platform::gui::Rgb(255, 0, 0); // of the screens and the system

// A probe part at run time: the head only, a touch unit that records the
// bits PSB2, PSB30 and PSB31 whenever it runs. It is hit inside `hitRect`
// (relative to the LCD) with the point relative to that rectangle, records
// what it is asked and its presses, and holds the press until its release.
class TouchProbe : public CRunTouchUnit {
public:
    void Load(RunLoad& load) override { CRunUnit::Load(load); }
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override
    {
        const CRegister& psb = ctx->data->Psb();
        seen.push_back({GetBitAtomic(psb, 2), GetBitAtomic(psb, 30), GetBitAtomic(psb, 31)});
        CRunTouchUnit::Execute(ctx, dc, result);
        if (jumpTo)
            ctx->requestedScreen = jumpTo;
        return answer;
    }
    void OnPress(RunContext* ctx, const platform::gui::Point* hit) override
    {
        presses.push_back(*hit);
        ctx->pressedUnit = this;
        CRunTouchUnit::OnPress(ctx, hit);
    }
    void OnRelease(RunContext* ctx) override
    {
        ++releases;
        ctx->pressedUnit = nullptr;
    }
    void ReleaseNow(RunContext* ctx) override { OnRelease(ctx); }
    platform::gui::Point HitTest(RunContext*, int x, int y) override
    {
        asked.push_back({x, y});
        if (!hitRect.Contains({x, y}))
            return {-1, -1};
        return {x - hitRect.left, y - hitRect.top};
    }

    int answer = 1;
    int jumpTo = 0;    // a screen requested each time it runs, as a jump does
    std::vector<std::array<int, 3>> seen; // PSB2, PSB30, PSB31
    platform::gui::Rect hitRect;          // empty: never hit
    std::vector<platform::gui::Point> asked;
    std::vector<platform::gui::Point> presses;
    int releases = 0;
};

inline std::unique_ptr<CUnit> Probe(int calledWindow = 0)
{
    auto part = std::make_unique<TreePart>();
    part->m_nOption = calledWindow;
    return part;
}

class MainWndFolder {
public:
    // Without probes the screens hold no parts, so the runtime's own unit
    // classes read the run data (a copy of the program does).
    explicit MainWndFolder(bool probes = true, CataloguePanel panelOfProject = kQdCataloguePanel) : panelChoice(panelOfProject)
    {
        platform::gui::testing::InitGuiTesting();
        UnitRegistry::Global().Register<TreePart>(kTypeTreePart);
        fs::create_directories(fs::path(folder.path()) / "Device");
        fs::create_directories(fs::path(folder.path()) / "Panel");
        for (const char* name : {"Device.ini", "Simulator.ini", "ModbusRTU.ini"})
            fs::copy_file(fs::path(kCatalogue) / "Device" / name, fs::path(folder / "Device") / name);
        for (const CataloguePanel& each : kCataloguePanels)
            fs::copy_file(fs::path(kCatalogue) / each.runtimeIni, fs::path(folder / each.runtimeIni));
        fs::copy_file(fs::path(kCatalogue) / "SoftWare.ini", fs::path(folder / "SoftWare.ini"));
        EXPECT_FALSE(panel::LoadPanelIni(panel::PanelIniPath(kCatalogue, panelChoice.folder), project.panel).NeedsMessage());
        project.settings.panelFolder = panelChoice.folder;
        env.programDir = kCatalogue;
        const int width = project.panel.GetScreenWidth();
        const int height = project.panel.GetScreenHeight();
        project.roots = ProjectRoots::CreateEmpty(PicDefaults{width, height, 0x00FFFFFF});
        std::vector<std::unique_ptr<CUnit>> first, second;
        if (probes) {
            first.push_back(Probe());
            first.push_back(Probe(60006));
            first.push_back(Probe(60007));
            second.push_back(Probe());
        }
        AddPic(*project.roots.screen, 1, width, height, std::move(first));
        AddPic(*project.roots.screen, 2, width, height, std::move(second));
        AddPic(*project.roots.sysWindow, 60006, 200, 100);
        AddPic(*project.roots.sysWindow, 60007, 150, 80);
        project.pfwRanges = {{300, 302, {7, 8, 9}}};
        project.settings.backgroundColor = kBackground;
        project.settings.startScreen = 1;
        RegisterRunUnitClasses(registry);
        registry.Register(kTreePartCode, [] { return std::unique_ptr<CRunUnit>(new TouchProbe()); });
    }

    // RunData.kmd of the project; the device types of the PLC port (the
    // catalogue's Modbus RTU PLC, simulated off-line) and of the download
    // port, and the run mode.
    void WriteRunData(uint16_t downloadDevice = kRunDataNoDevice, uint8_t runMode = kRunModeOffLine)
    {
        RunDataPieces pieces;
        pieces.plcDeviceType = 0;
        pieces.downloadDeviceType = downloadDevice;
        DownloadImageRequest request;
        pieces.image = AssembleDownloadImage(project, env, request, nullptr);
        block = MakeBlock();
        pieces.block = block;
        platform::ByteWriter ranges;
        WritePfwRanges(ranges, project.pfwRanges);
        pieces.ranges = ranges.data();
        const Bytes bytes = RunDataBytes(runMode, RunDataModelCode(kCatalogue, panelChoice.folder), pieces);
        std::ofstream(folder / "RunData.kmd", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // The system-parameter block of the project.
    SysParamBlock MakeBlock() const
    {
        const std::string hmi = panel::PanelIniPath(kCatalogue, project.settings.panelFolder);
        return BuildSysParamBlock(project.settings, MakePanelFormat(project.panel, project.settings.panelFolder, hmi));
    }

    static void AddPic(CTreeNode& node, int id, int width, int height, std::vector<std::unique_ptr<CUnit>> parts = {})
    {
        auto pic = std::make_unique<CPic>(PicDefaults{width, height, kBackground});
        pic->m_nId = id;
        for (auto& part : parts)
            pic->m_units.push_back(std::move(part));
        node.m_children.push_back(CTreeNode::MakeLeaf("s" + std::to_string(id), std::move(pic)));
    }

    // The panel ini of the runtime for the project's panel, in the catalogue.
    std::string RuntimeIni() const { return kCatalogue + "/" + panelChoice.runtimeIni; }

    CataloguePanel panelChoice;
    testing_support::TempFolder folder;
    ProjectData project;
    ProjectFileEnv env;
    SysParamBlock block{};
    RunUnitRegistry registry;
};

} // namespace main_wnd_test
