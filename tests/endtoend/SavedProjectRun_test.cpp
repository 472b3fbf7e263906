// The project of EditorProject.h saved as a project file, opened by the
// editor, built off-line by the frame's BuildScreenLibrary into the runtime
// folder and run there by simtera: the file read back builds the run data
// of the model it was saved from, and the run writes its words and shows
// the second screen.
#include <gtest/gtest.h>

#include <csignal>

#include "EndToEndFixture.h"
#include "editor/image/RunDataFile.h"
#include "editor/model/DownloadBuild.h"
#include "editor/shell/ShellGlobals.h"
#include "editor/statements/ConfirmedCode.h"
#include "editor/statements/UserCodeRunner.h"

namespace {

using namespace editor_project;
namespace fs = std::filesystem;

// At each of the catalogue's panels.
class SavedProjectRun : public EndToEndTest, public testing::WithParamInterface<CataloguePanel> {
protected:
    SavedProjectRun() : EndToEndTest(GetParam()) {}

    void SetUp() override
    {
        EndToEndTest::SetUp();
        auto& screens = *runtime.project.roots.screen;
        screens.m_children.clear();
        main_wnd_test::MainWndFolder::AddPic(screens, 1, Width(), Height(), FirstScreen(true));
        main_wnd_test::MainWndFolder::AddPic(screens, 2, Width(), Height(),
                                             SecondScreen(main_wnd_test::kBackground));
    }

    int Width() const { return runtime.project.panel.GetScreenWidth(); }
    int Height() const { return runtime.project.panel.GetScreenHeight(); }

    // RunData.kmd as the builder makes it off-line from the model in memory,
    // its code compiled and confirmed as the frame's build left it.
    std::vector<uint8_t> BuiltFromTheModel()
    {
        DownloadBuild build;
        UserCodeRunner compiler{UserCodeTools{}};
        ConfirmedCode confirmed(ConfirmedCode::DefaultPath());
        build.compiler = &compiler;
        build.confirmedCode = &confirmed;
        const ProjectFileEnv env{dir.path(), "en"};
        const RunDataPieces pieces = BuildRunDataPieces(build, runtime.project, env, false);
        return RunDataBytes(0, RunDataModelCode(dir.path(), runtime.project.settings.panelFolder), pieces);
    }
};

TEST_P(SavedProjectRun, TheFileReadBackBuildsTheModelsRunDataAndRuns)
{
    frame = Start({SaveProject()});
    ASSERT_NE(frame, nullptr);
    // The Code statement came with the file: the build asks about it first.
    prompts.Answer(platform::gui::result::Yes);
    std::string folder;
    ASSERT_TRUE(frame->BuildScreenLibrary(0, folder));
    EXPECT_EQ(folder, Runtime().string());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_NE(prompts.Messages()[0].text.find("StoreCode"), std::string::npos) << prompts.Messages()[0].text;
    EXPECT_TRUE(fs::exists(Runtime() / "Screenlib.so")) << "the screen library linked beside the run data";
    EXPECT_EQ(Bytes(Runtime() / "RunData.kmd"), BuiltFromTheModel());

    CRunData data;
    LoadRunData(Runtime(), runtime.RuntimeIni(), readFolder.path(), data);
    if (HasFatalFailure())
        return;
    SimteraRun run;
    RunSimtera(Runtime(), run);
    if (HasFatalFailure())
        return;
    ExpectRunLogged(Runtime());
    ExpectWordsWritten(Runtime(), runtime.MakeBlock(), kCodeValue);
    ExpectSecondScreenShown(run, data, Width(), Height());
}

// RunOffLine twice: the second asks the first runtime to exit and waits for
// its end before PFW.dat goes and another starts, which the test ends. Each
// run starts from a fresh PFW.dat and leaves the words of the direct run.
TEST_P(SavedProjectRun, RunOffLineAgainEndsTheFirstRuntimeBeforeTheSecondStarts)
{
    frame = Start({SaveProject()});
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->Timers().Fire(kTimerOpenFirstScreen));
    prompts.Answer(platform::gui::result::Yes); // the Code statement, asked about once
    platform::Process* first = StartOffLine();
    ASSERT_NE(first, nullptr);
    const int firstPid = first->pid();
    // The first run's last word in its mapped PFW.dat.
    ASSERT_TRUE(simtera_test::Eventually(
        [&] {
            const std::string pfw = simtera_test::ReadText((Runtime() / "PFW.dat").string());
            return pfw.size() > 2 * kCodeWord + 1 && PfwWord(pfw, kCodeWord) == kCodeValue;
        },
        10s));

    SimteraRun run;
    RunOffLine(run, 2);
    if (HasFatalFailure())
        return;
    EXPECT_NE(frame->StartedRuntime()->pid(), firstPid);
    EXPECT_EQ(::kill(firstPid, 0), -1) << "the first runtime has ended and is reaped";
    EXPECT_EQ(prompts.Messages().size(), 1u);
    ExpectRunLogged(Runtime(), 2);
    ExpectWordsWritten(Runtime(), runtime.MakeBlock(), kCodeValue);
    CRunData data;
    LoadRunData(Runtime(), runtime.RuntimeIni(), readFolder.path(), data);
    if (HasFatalFailure())
        return;
    ExpectSecondScreenShown(run, data, Width(), Height());

    // A run of simtera started directly on the same folder leaves the same PFW.dat.
    const std::string pfw = (Runtime() / "PFW.dat").string();
    const std::string byTheEditor = simtera_test::ReadText(pfw);
    ASSERT_TRUE(fs::remove(pfw));
    SimteraRun direct;
    RunSimtera(Runtime(), direct);
    EXPECT_TRUE(simtera_test::ReadText(pfw) == byTheEditor) << "PFW.dat of the direct run";
}

INSTANTIATE_TEST_SUITE_P(CataloguePanels, SavedProjectRun, testing::ValuesIn(kCataloguePanels),
                         [](const testing::TestParamInfo<CataloguePanel>& info) { return info.param.name; });

} // namespace
