// The autosave: a complete temporary copy first, then one atomic replace of
// the project file; any failure leaves the project file as it was.
#include <filesystem>

#include "ShellFixture.h"
#include "editor/shell/AutoSave.h"

namespace {

platform::FileResult WriteText(const std::string& path, const std::string& text)
{
    return platform::WriteFileAtomic(path, text);
}

std::string ReadText(const std::string& path)
{
    const auto bytes = platform::ReadWholeFile(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("(missing)");
}

// Temporary "~ex" files left in a folder.
int TempFilesIn(const std::string& folder)
{
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind("~ex", 0) == 0)
            ++n;
    return n;
}

} // namespace

TEST(AutoSaveProject, ReplacesTheProjectFileOnlyWithACompleteCopy)
{
    testing_support::TempFolder dir;
    const std::string project = dir.Write("p.vqj", "old project");
    const std::string temps = dir / "tmp";
    std::filesystem::create_directories(temps);

    struct Case {
        const char* name;
        std::function<platform::FileResult(const std::string&)> write;
        std::string folder;
        AutoSaveOutcome outcome;
        const char* afterwards;
    };
    const Case cases[] = {
        {"good write", [](const std::string& p) { return WriteText(p, "new project"); }, temps,
         AutoSaveOutcome::Saved, "new project"},
        {"write fails half-way",
         [](const std::string& p) {
             WriteText(p, "new pro");
             return platform::FileResult{false, "disk full"};
         },
         temps, AutoSaveOutcome::Failed, "old project"},
        {"no temporary file", [](const std::string& p) { return WriteText(p, "new project"); },
         dir / "no such folder", AutoSaveOutcome::Failed, "old project"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteText(project, "old project"));
        const AutoSaveResult result = AutoSaveProject(project, c.write, c.folder);
        EXPECT_EQ(result.outcome, c.outcome) << result.error;
        EXPECT_EQ(ReadText(project), c.afterwards);
        EXPECT_EQ(c.outcome == AutoSaveOutcome::Failed, !result.error.empty());
        EXPECT_EQ(TempFilesIn(temps), 0);
    }
}

TEST(AutoSaveProject, WithoutAProjectPathNothingIsWritten)
{
    int writes = 0;
    const AutoSaveResult result = AutoSaveProject("", [&](const std::string&) {
        ++writes;
        return platform::FileResult{true, {}};
    });
    EXPECT_EQ(result.outcome, AutoSaveOutcome::Skipped);
    EXPECT_EQ(writes, 0);
}

TEST_F(ShellTest, TimerTwoSavesTheOpenProjectOverItsFile)
{
    SetOption("SavePeriod", "60000");
    const std::string path = WriteSample();
    CMainFrame* frame = Start({path});
    ASSERT_NE(frame, nullptr);
    frame->SetAutoSaveFolder(dir.path());
    // The project changes in memory; the autosave writes it.
    frame->Project().Settings().author = "autosaved";
    const std::vector<uint8_t> before = Bytes(path);
    ASSERT_TRUE(frame->Timers().Fire(kTimerAutoSave));
    EXPECT_EQ(frame->LastAutoSave().outcome, AutoSaveOutcome::Saved) << frame->LastAutoSave().error;
    const std::vector<uint8_t> after = Bytes(path);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, WriteProjectBytes(frame->Project().Data(), frame->Project().Env()));
    EXPECT_EQ(TempFilesIn(dir.path()), 0);
    EXPECT_TRUE(prompts.Messages().empty());

    // A temporary file that cannot be made leaves the project file alone.
    frame->Project().Settings().author = "lost";
    frame->SetAutoSaveFolder(dir / "missing");
    ASSERT_TRUE(frame->Timers().Fire(kTimerAutoSave));
    EXPECT_EQ(frame->LastAutoSave().outcome, AutoSaveOutcome::Failed);
    EXPECT_EQ(Bytes(path), after);
    EXPECT_TRUE(prompts.Messages().empty()); // autosave failures are not shown
}

TEST_F(ShellTest, TimerTwoWithoutAnOpenProjectWritesNothing)
{
    SetOption("SavePeriod", "60000");
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    frame->Timers().Set(kTimerAutoSave, 60000);
    ASSERT_TRUE(frame->Timers().Fire(kTimerAutoSave));
    EXPECT_EQ(frame->LastAutoSave().outcome, AutoSaveOutcome::Skipped);
}
