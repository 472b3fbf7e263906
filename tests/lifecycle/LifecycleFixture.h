// A program folder of its own for the lifecycle tests: the sample catalogue,
// Devopt, the function library and the stand-in of the Project plug-in
// copied in, the English resources loaded, and a main frame that records
// what the lifecycle asks of it.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <dlfcn.h>

#include <gtest/gtest.h>

#include "editor/model/SharedFunctionLibrary.h"
#include "editor/panel/DeviceList.h"
#include "editor/project/Project.h"
#include "editor/project/ProjectFile.h"
#include "editor/project/TreeNode.h"
#include "editor/shell/GuiMessagePrompt.h"
#include "editor/shell/ProjectLifecycle.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"
#include "platform/resources/ResourceModule.h"

inline constexpr const char* kClassicPanel = "\\Panel\\QC20\\QC20-57";
inline constexpr const char* kQdPanel = "\\Panel\\QD10\\QD10-70";

// Calls are kept as plain text in one vector, so a test can compare the whole sequence, order
// included, in a single expectation. The title is held apart and overwritten, so a test sees the
// latest one.
class RecordingFrame : public LifecycleFrame {
public:
    std::string ApplicationTitle() const override { return "Vistrane"; }
    void SetTitle(const std::string& utf8) override { title = utf8; }
    void ProjectOpened() override { calls.push_back("opened"); }
    void ProjectClosing() override { calls.push_back("closing"); }
    // Id and interval both go into the text: StartTimer(1, 100) is recorded as "timer 1 100".
    void StartTimer(int id, int ms) override { calls.push_back("timer " + std::to_string(id) + " " + std::to_string(ms)); }
    void EnableModelTools(bool enable) override { calls.push_back(enable ? "tools on" : "tools off"); }
    void DeviceListChanged(const panel::DeviceCatalogue& catalogue) override
    {
        calls.push_back("devices " + std::to_string(catalogue.devices.size()));
    }
    std::string title;
    std::vector<std::string> calls;
};

class LifecycleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_EQ(platform::gui::testing::UseLanguageResources(VELT_BIN_DIR), "");
        // The libraries the function library brings in stay in place while
        // the tests load copies of it.
        static void* kept = ::dlopen((std::string(VELT_BIN_DIR) + "/function.so").c_str(), RTLD_NOW | RTLD_NODELETE);
        ASSERT_NE(kept, nullptr);
    }

    // The order matters: the files are in place before the program folder is switched, and the
    // shared function library is reloaded after the switch, so that it belongs to this test's
    // folder.
    void SetUp() override
    {
        namespace fs = std::filesystem;
        ASSERT_FALSE(dir.path().empty());
        const std::string catalogue = std::string(VELT_SOURCE_DIR) + "/catalogue";
        for (const char* item : {"Panel", "Device", "en", "custom.dat", "Option.dat", "SoftWare.ini"})
            fs::copy(catalogue + "/" + item, dir / item, fs::copy_options::recursive);
        CopyIn(std::string(VELT_BIN_DIR) + "/Devopt.so", "Devopt.so");
        CopyIn(std::string(VELT_BIN_DIR) + "/function.so", "function.so");
        CopyIn(std::string(VELT_TEST_BUILD_DIR) + "/plug/TestProjectPlug.so", "TempDll/TestProjectPlug.so");
        // The stored value keeps the Windows form, with backslashes and .dll, although the file
        // copied above is TestProjectPlug.so.
        SetHmi(kClassicPanel, "TempDll", "DLLSysTemp", "\\TempDll\\TestProjectPlug.dll");
        // \Language takes the place of the language folder here: with "en" the step templates
        // belong under \en\Panel\QC20\QC20-57\Upgrade, which is where the upgrade tests write
        // them.
        SetHmi(kClassicPanel, "EtcTempPath", "ProjectTempDir_H", "\\Language\\Panel\\QC20\\QC20-57\\Upgrade");
        platform::SetProgramDirForTesting(dir.path());
        ReloadSharedFunctionLibrary();
        project.SetEnv({dir.path(), "en"});
    }

    // Runs before the members are destroyed, so the override of the program folder is withdrawn
    // while `dir` still exists.
    void TearDown() override
    {
        platform::SetProgramDirForTesting("");
        ReloadSharedFunctionLibrary();
    }

    // Copies to a ".part" file first and renames it over the name. The name then refers to a new
    // file, and a library still loaded from the old one keeps its own contents; overwriting in
    // place would change the pages under it.
    void CopyIn(const std::string& from, const std::string& name) const
    {
        std::filesystem::create_directories(std::filesystem::path(dir / name).parent_path());
        const std::string part = dir / (name + ".part");
        std::filesystem::copy_file(from, part, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::rename(part, dir / name);
    }

    void SetHmi(const std::string& panel, const char* section, const char* key, const std::string& value) const
    {
        const std::string path = platform::StoredToNative(dir.path() + panel + "\\hmi.ini");
        ASSERT_TRUE(platform::WriteIniString(path, section, key, value));
    }

    // Joins the program folder and a stored path, which starts with a backslash, and gives the
    // path the file system takes.
    std::string Native(const std::string& stored) const { return platform::StoredToNative(dir.path() + stored); }
    // The panel template's own project of a panel.
    std::string TemplatePath(const std::string& panel) const { return Native("\\en" + panel + "\\project.vqj"); }

    // A project of a panel as New would make it without a template, with a
    // screen 1 "Main" and the given template version.
    ProjectData SampleProject(const std::string& panel, uint16_t templateVersion) const
    {
        ProjectData d;
        d.roots = ProjectRoots::CreateEmpty(PicDefaults{320, 240, 0xFFFFFF});
        auto pic = std::make_unique<CPic>(PicDefaults{320, 240, 0xFFFFFF});
        pic->m_nId = 1;
        d.roots.screen->m_children.push_back(CTreeNode::MakeLeaf(std::string("Main"), std::move(pic)));
        d.settings.panelFolder = panel;
        d.settings.plcDeviceIni = dir.path() + "\\Device\\Simulator\\Simulator.ini";
        // One zero for each PFW word, so that the values agree in number with registerSizes.
        d.settings.pfwInitialValues.assign(d.settings.registerSizes.pfwWords, 0);
        d.settings.templateVersion = templateVersion;
        d.settings.projectName = "Sample";
        return d;
    }

    void WriteProject(const std::string& path, const ProjectData& d) const
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(platform::WriteFileAtomic(path, WriteProjectBytes(d, project.Env())));
    }

    // A file that cannot be read gives an empty vector, so comparisons fail plainly instead of
    // throwing.
    std::vector<uint8_t> Bytes(const std::string& path) const
    {
        return platform::ReadWholeFile(path).value_or(std::vector<uint8_t>());
    }

    // One entry for each line the plug-in wrote, in the order of its calls; an empty log gives an
    // empty vector.
    std::vector<std::string> PluginLog() const
    {
        std::vector<std::string> lines;
        std::istringstream in(dir.Read("plugin.log"));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // Declared first and so destroyed last: the folder outlasts the project and the lifecycle that
    // work in it.
    testing_support::TempFolder dir;
    RecordingFrame frame;
    GuiMessagePrompt prompt;
    // `lifecycle` is declared below and is not constructed yet, so CProject's constructor may keep
    // this pointer but must not call through it. The two refer to each other and have to live
    // equally long.
    CProject project{prompt, &lifecycle};
    ProjectLifecycle lifecycle{project, frame, prompt};
    platform::gui::testing::ScriptedPrompts prompts;
};
