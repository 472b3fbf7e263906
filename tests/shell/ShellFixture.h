// A program folder of its own for the shell tests: the sample catalogue, the
// function library, the English resources, Devopt and Addrpane copied in;
// the editor's application object started in it headless; a sample project.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <dlfcn.h>

#include <gtest/gtest.h>

#include "editor/image/ClassicFrameEngine.h"
#include "editor/model/SharedFunctionLibrary.h"
#include "editor/project/Project.h"
#include "editor/project/ProjectFile.h"
#include "editor/project/TreeNode.h"
#include "editor/shell/ComboToolBars.h"
#include "editor/shell/DisplayApp.h"
#include "editor/shell/MainFrame.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "platform/gui/FrameWindow.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"
#include "platform/resources/ResourceModule.h"

inline constexpr const char* kClassicPanel = "\\Panel\\QC20\\QC20-57";

// The identity of a classic panel that the sample project fits: the QC20-57
// template's model, hardware, boot and system versions, and the firmware of
// the sample's PLC device (Simulator).
inline classic::PanelIdentity SamplePanelIdentity()
{
    classic::PanelIdentity id;
    id.modelCode = 20;
    id.hardwareVersion = 1;
    id.bootVersion = 2;
    id.systemVersion = 3;
    id.deviceModelCode = 1;
    id.deviceVersion = 1;
    id.softwareText = "V1.2";
    return id;
}

// The flat combo of the frame's toolbar `toolbarId`; none without one.
inline CFlatComboBox* FlatComboOf(CMainFrame& frame, int toolbarId)
{
    auto* bar = dynamic_cast<CComboToolBar*>(frame.FindToolBar(toolbarId));
    return bar ? bar->FlatCombo() : nullptr;
}

class ShellTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        platform::gui::testing::InitGuiTesting();
        // The libraries the function library brings in stay in place while
        // the tests load copies of it.
        static void* kept = ::dlopen((std::string(VELT_BIN_DIR) + "/function.so").c_str(), RTLD_NOW | RTLD_NODELETE);
        ASSERT_NE(kept, nullptr);
    }

    void SetUp() override
    {
        namespace fs = std::filesystem;
        ASSERT_FALSE(dir.path().empty());
        const std::string bin = VELT_BIN_DIR;
        for (const char* item : {"Panel", "Device", "Function", "custom.dat", "Option.dat", "SoftWare.ini"})
            fs::copy(bin + "/" + item, dir / item, fs::copy_options::recursive);
        for (const char* library : {"function.so", "Devopt.so", "Addrpane.so", "en/language.so"})
            CopyIn(bin + "/" + library, library);
        platform::SetProgramDirForTesting(dir.path());
        platform::gui::SetDisplayColorDepthForTesting(32);
        // The recent files and other registry values go to a folder of the test.
        if (const char* xdg = std::getenv("XDG_CONFIG_HOME"))
            savedConfigHome = xdg;
        ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    }

    void TearDown() override
    {
        app.reset();
        platform::gui::SetDisplayColorDepthForTesting(0);
        platform::SetProgramDirForTesting("");
        ReloadSharedFunctionLibrary();
        if (savedConfigHome)
            ::setenv("XDG_CONFIG_HOME", savedConfigHome->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }

    void CopyIn(const std::string& from, const std::string& name) const
    {
        std::filesystem::create_directories(std::filesystem::path(dir / name).parent_path());
        const std::string part = dir / (name + ".part");
        std::filesystem::copy_file(from, part, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::rename(part, dir / name);
    }

    // The editor and the shared libraries of the program folder beside it.
    void CopyProgram() const
    {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(VELT_BIN_DIR)) {
            const std::string name = entry.path().filename();
            if (name == "velt" || (name.rfind("libvelt_", 0) == 0 && entry.path().extension() == ".so"))
                CopyIn(entry.path(), name);
        }
        fs::permissions(dir / "velt", fs::perms::owner_exec, fs::perm_options::add);
    }

    void SetOption(const char* key, const std::string& value) const
    {
        ASSERT_TRUE(platform::WriteIniString(dir / "Option.dat", "software", key, value));
    }

    // Starts the editor with these command-line arguments; the frame, or
    // null when the start-up failed.
    CMainFrame* Start(const std::vector<std::string>& args = {})
    {
        app = std::make_unique<CDisplayApp>();
        if (!app->InitInstance(args))
            return nullptr;
        return app->GetMainFrame();
    }

    // A project of the classic panel with a screen 1 "Main".
    ProjectData SampleProject() const
    {
        ProjectData d;
        d.roots = ProjectRoots::CreateEmpty(PicDefaults{320, 240, 0xFFFFFF});
        auto pic = std::make_unique<CPic>(PicDefaults{320, 240, 0xFFFFFF});
        pic->m_nId = 1;
        d.roots.screen->m_children.push_back(CTreeNode::MakeLeaf(std::string("Main"), std::move(pic)));
        d.settings.panelFolder = kClassicPanel;
        d.settings.plcDeviceIni = dir.path() + "\\Device\\Simulator\\Simulator.ini";
        d.settings.pfwInitialValues.assign(d.settings.registerSizes.pfwWords, 0);
        d.settings.templateVersion = 10; // what a read of a newest-version file gives
        d.settings.projectName = "Sample";
        return d;
    }

    // Writes the sample project to `name` in the program folder; its path.
    std::string WriteSample(const std::string& name = "sample.vqj") const
    {
        const std::string path = dir / name;
        const ProjectFileEnv env{dir.path(), "en"};
        EXPECT_TRUE(platform::WriteFileAtomic(path, WriteProjectBytes(SampleProject(), env)));
        return path;
    }

    static std::vector<uint8_t> Bytes(const std::string& path)
    {
        return platform::ReadWholeFile(path).value_or(std::vector<uint8_t>());
    }

    static std::vector<int> Ids(const std::vector<platform::gui::ToolBar*>& bars)
    {
        std::vector<int> ids;
        for (const auto* bar : bars)
            ids.push_back(bar->ResourceId());
        return ids;
    }

    testing_support::TempFolder dir;
    platform::gui::testing::ScriptedPrompts prompts;
    std::unique_ptr<CDisplayApp> app;
    std::optional<std::string> savedConfigHome;
};
