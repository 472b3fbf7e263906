// The project of EditorProject.h, built into RunData.kmd by the editor's
// builder and run by a copy of simtera offscreen: the LCD picture written at
// shutdown shows the rectangle and the sum's digits where their records put
// them, and PFW.dat keeps the block and the words.
#include <gtest/gtest.h>

#include "EditorProject.h"
#include "RunMainWndFixture.h"

namespace {

using namespace main_wnd_test;
using namespace editor_project;

class EditorProjectRun : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterProjectClasses();
        fixture.project.roots.screen->m_children.clear();
        MainWndFolder::AddPic(*fixture.project.roots.screen, 1, Width(), Height(), FirstScreen());
        MainWndFolder::AddPic(*fixture.project.roots.screen, 2, Width(), Height(), SecondScreen(kBackground));
        fixture.WriteRunData();
        for (const char* name : simtera_test::kProgramFiles)
            fs::copy_file(fs::path(VELT_BIN_DIR) / name, Folder() / name);
    }

    int Width() const { return fixture.project.panel.GetScreenWidth(); }
    int Height() const { return fixture.project.panel.GetScreenHeight(); }
    fs::path Folder() const { return fixture.folder.path(); }

    MainWndFolder fixture{false};
    testing_support::TempFolder readFolder; // the PFW.dat of the test's own reading
};

TEST_F(EditorProjectRun, TheListWritesItsWordsAndTheSecondScreenShowsTheSum)
{
    CRunData data;
    LoadRunData(Folder(), fixture.RuntimeIni(), readFolder.path(), data);
    if (HasFatalFailure())
        return;
    SimteraRun run;
    RunSimtera(Folder(), run);
    if (HasFatalFailure())
        return;
    ExpectRunLogged(Folder());
    ExpectWordsWritten(Folder(), fixture.block);
    ExpectSecondScreenShown(run, data, Width(), Height());
}

} // namespace
