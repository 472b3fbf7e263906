// The editor started headless in a program folder of its own (the shell
// tests' fixture) beside a runtime folder that the registry names as the PC
// runtime's: a copy of simtera with the shared libraries of ours it loads,
// the catalogue's runtime panel ini, Device.ini, the simulated device's ini
// and SoftWare.ini.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "runtime/window/EditorProject.h"
#include "runtime/window/RunMainWndFixture.h"
#include "shell/ShellFixture.h"
#include "platform/Registry.h"

class EndToEndTest : public ShellTest {
protected:
    // The project of the runtime folder's fixture is on `panel`.
    explicit EndToEndTest(const CataloguePanel& panel = main_wnd_test::kQdCataloguePanel) : runtime(false, panel) {}

    void SetUp() override
    {
        ShellTest::SetUp();
        editor_project::RegisterProjectClasses();
        // The headers and prebuilt objects that user functions are compiled and linked with.
        for (const char* code : {"Code", "CeCode"})
            std::filesystem::copy(std::filesystem::path(VELT_BIN_DIR) / code, dir / code,
                                  std::filesystem::copy_options::recursive);
        for (const char* name : simtera_test::kProgramFiles)
            std::filesystem::copy_file(std::filesystem::path(VELT_BIN_DIR) / name, Runtime() / name);
        ASSERT_TRUE(platform::WriteRegistryString("SOFTWARE\\QUELMAR\\Vistrane", "DravonaPath", Runtime().string()));
    }

    void TearDown() override
    {
        if (frame && frame->StartedRuntime() && frame->StartedRuntime()->IsRunning()) {
            frame->StartedRuntime()->Kill();
            frame->StartedRuntime()->Wait(std::chrono::seconds(5));
        }
        ShellTest::TearDown();
    }

    std::filesystem::path Runtime() const { return runtime.folder.path(); }

    // File/RunOffLine (32798) with the runtime's test aids set; the runtime
    // it started.
    platform::Process* StartOffLine()
    {
        const editor_project::RunTestAids aids(Runtime());
        EXPECT_TRUE(frame->SendCommand(kCmdRunOffLine));
        return frame->StartedRuntime();
    }

    // RunOffLine, then the runtime it started ended as EndRun does once it
    // has said it runs for the `runs`-th time.
    void RunOffLine(editor_project::SimteraRun& run, int runs = 1)
    {
        platform::Process* process = StartOffLine();
        ASSERT_NE(process, nullptr);
        editor_project::EndRun(*process, Runtime(), runs, run);
    }

    // The project of the runtime folder's fixture saved by the editor's
    // writer as `name` in the program folder; its path.
    std::string SaveProject(const std::string& name = "fixture.vqj") const
    {
        const std::string path = dir / name;
        EXPECT_TRUE(platform::WriteFileAtomic(path, WriteProjectBytes(runtime.project, ProjectFileEnv{dir.path(), "en"})));
        return path;
    }

    static constexpr int kCmdRunOffLine = 32798;

    CMainFrame* frame = nullptr;
    main_wnd_test::MainWndFolder runtime; // the runtime folder and the project's panel
    testing_support::TempFolder readFolder;      // the PFW.dat of the test's own reading
};
