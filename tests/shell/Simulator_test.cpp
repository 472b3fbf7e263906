#include "ShellFixture.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sstream>
#include <thread>
#include <unistd.h>

#include "platform/Process.h"
#include "platform/Registry.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// A stand-in for the runtime. It logs its start (its pid, how many
// arguments it got, whether PFW.dat was there) and the files behind its
// descriptors. Asked to end, it writes PFW.dat after a short delay, as the
// runtime flushes its retentive values, and logs its end. The file "mode"
// beside it makes it ignore the request ("ignore") or end at once by itself
// ("quit"). It gives up by itself after five seconds.
constexpr const char* kFakeRuntime = R"sh(#!/bin/sh
dir=$(dirname "$0")
log="$dir/runtime.log"
mode=$(cat "$dir/mode" 2>/dev/null)
if [ -e "$dir/PFW.dat" ]; then pfw=kept; else pfw=fresh; fi
for f in /proc/$$/fd/*; do echo "fd $$ $(readlink "$f")" >> "$log"; done
case "$mode" in
  ignore) trap '' TERM ;;
  quit) echo "start $$ args=$# pfw=$pfw" >> "$log"; echo "end $$" >> "$log"; exit 0 ;;
  *) trap 'echo "term $$" >> "$log"; sleep 0.2; echo retained > "$dir/PFW.dat"; echo "end $$" >> "$log"; exit 0' TERM ;;
esac
echo "start $$ args=$# pfw=$pfw" >> "$log"
i=0
while [ $i -lt 100 ]; do sleep 0.05; i=$((i+1)); done
echo "gave up $$" >> "$log"
)sh";

class SimulatorTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        runtime = dir / "runtime";
        fs::create_directories(runtime);
        dir.Write("runtime/simtera", kFakeRuntime);
        fs::permissions(runtime + "/simtera", fs::perms::owner_all);
        ASSERT_TRUE(platform::WriteRegistryString("SOFTWARE\\QUELMAR\\Vistrane", "DravonaPath", runtime));
        SetOption("RuntimeCloseLimit", "2000");
    }

    void TearDown() override
    {
        for (pid_t pid : Pids("start"))
            ::kill(pid, SIGKILL);
        ShellTest::TearDown();
    }

    void SetMode(const std::string& mode) const { dir.Write("runtime/mode", mode); }

    std::vector<std::string> Log() const
    {
        std::ifstream in(runtime + "/runtime.log");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            if (line.rfind("fd ", 0) != 0)
                lines.push_back(line);
        return lines;
    }

    // The process ids of the log lines that start with `word`.
    std::vector<pid_t> Pids(const std::string& word) const
    {
        std::vector<pid_t> pids;
        for (const std::string& line : Log()) {
            std::istringstream in(line);
            std::string first;
            pid_t pid = 0;
            if (in >> first >> pid && first == word)
                pids.push_back(pid);
        }
        return pids;
    }

    // Waits until `count` runtimes have logged their start.
    bool WaitForStarts(size_t count) const
    {
        for (int i = 0; i < 500; ++i) {
            if (Pids("start").size() >= count)
                return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    static std::string Line(const std::string& word, pid_t pid, const std::string& rest = {})
    {
        return word + " " + std::to_string(pid) + rest;
    }

    std::string runtime;
};

} // namespace

// The first runtime is asked to exit and has ended, its retentive values
// written, before PFW.dat goes and the second starts.
TEST_F(SimulatorTest, RunOnLineAgainClosesTheFirstRuntimeBeforeClearingAndStarting)
{
    CMainFrame* frame = Start({WriteSample()});
    ASSERT_NE(frame, nullptr);
    dir.Write("runtime/PFW.dat", "old");
    frame->OnRunOnLine();
    ASSERT_TRUE(WaitForStarts(1));
    frame->OnRunOnLine();
    ASSERT_TRUE(WaitForStarts(2));
    const std::vector<pid_t> starts = Pids("start");
    EXPECT_EQ(Log(), (std::vector<std::string>{Line("start", starts[0], " args=0 pfw=fresh"), Line("term", starts[0]),
                                               Line("end", starts[0]), Line("start", starts[1], " args=0 pfw=fresh")}));
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_EQ(Bytes(runtime + "/RunData.kmd")[8], 1);
    frame->OnRunOffLine();
    ASSERT_TRUE(WaitForStarts(3));
    EXPECT_EQ(Bytes(runtime + "/RunData.kmd")[8], 0);
}

// Nothing the editor holds open reaches the runtime.
TEST_F(SimulatorTest, TheRuntimeGetsNoDescriptorOfTheEditor)
{
    CMainFrame* frame = Start({WriteSample()});
    ASSERT_NE(frame, nullptr);
    const std::string held = dir / "held-by-editor";
    const int fd = ::open(held.c_str(), O_WRONLY | O_CREAT, 0600); // without close-on-exec
    ASSERT_GE(fd, 3);
    frame->OnRunOffLine();
    ASSERT_TRUE(WaitForStarts(1));
    ::close(fd);
    std::ifstream in(runtime + "/runtime.log");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("fd "), std::string::npos);
    EXPECT_EQ(text.find("held-by-editor"), std::string::npos);
}

TEST_F(SimulatorTest, ARuntimeThatDoesNotCloseIsReportedAndNoSecondStarts)
{
    SetOption("RuntimeCloseLimit", "300");
    CMainFrame* frame = Start({WriteSample()});
    ASSERT_NE(frame, nullptr);
    SetMode("ignore");
    frame->OnRunOnLine();
    ASSERT_TRUE(WaitForStarts(1));
    dir.Write("runtime/PFW.dat", "retained");
    frame->OnRunOnLine();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_NE(prompts.Messages()[0].text.find("did not close"), std::string::npos);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(Pids("start").size(), 1u);
    EXPECT_TRUE(fs::exists(runtime + "/PFW.dat"));
}

TEST_F(SimulatorTest, ARuntimeThatEndedByItselfIsNotSignalled)
{
    CMainFrame* frame = Start({WriteSample()});
    ASSERT_NE(frame, nullptr);
    SetMode("quit");
    frame->OnRunOnLine();
    ASSERT_TRUE(WaitForStarts(1));
    std::this_thread::sleep_for(100ms);
    SetMode("");
    frame->OnRunOnLine();
    ASSERT_TRUE(WaitForStarts(2));
    EXPECT_TRUE(Pids("term").empty());
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(SimulatorTest, ARuntimeStartedOutsideTheEditorIsLeftAlone)
{
    CMainFrame* frame = Start({WriteSample()});
    ASSERT_NE(frame, nullptr);
    auto outside = platform::Process::Start({runtime + "/simtera"});
    ASSERT_TRUE(outside);
    ASSERT_TRUE(WaitForStarts(1));
    frame->OnRunOnLine();
    ASSERT_TRUE(WaitForStarts(2));
    frame->OnRunOnLine();
    ASSERT_TRUE(WaitForStarts(3));
    const pid_t outsider = outside->pid();
    EXPECT_EQ(Pids("term"), std::vector<pid_t>{Pids("start")[1]});
    EXPECT_TRUE(outside->IsRunning());
    EXPECT_EQ(Pids("start")[0], outsider);
    outside->Kill();
    outside->Wait(2s);
}

// QA and QB panels cannot be simulated, and no runtime folder means no
// runtime: nothing starts, nothing is packed.
TEST_F(SimulatorTest, NothingStartsForQaOrQbOrWithoutARuntimeFolder)
{
    CMainFrame* frame = Start({WriteSample()});
    ASSERT_NE(frame, nullptr);
    for (const char* panel : {"\\Panel\\QB10\\QB10-35", "\\Panel\\qa20\\qa20-57"}) {
        frame->Project().Data().settings.panelFolder = panel;
        frame->OnRunOnLine();
        frame->OnBuildScada();
    }
    frame->Project().Data().settings.panelFolder = kClassicPanel;
    ASSERT_TRUE(platform::WriteRegistryString("SOFTWARE\\QUELMAR\\Vistrane", "DravonaPath", ""));
    frame->OnRunOffLine();
    frame->OnBuildScada();
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(fs::exists(runtime + "/runtime.log"));
    EXPECT_TRUE(prompts.Files().empty());
    ASSERT_EQ(prompts.Messages().size(), 6u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(prompts.Messages()[i].textId, 58012);
    EXPECT_EQ(prompts.Messages()[4].textId, 57933);
    EXPECT_EQ(prompts.Messages()[5].textId, 57933);
}

// Build SCADA asks for the folder, then packs the station there; a Cancel
// packs nothing.
TEST_F(SimulatorTest, BuildScadaPacksIntoTheChosenFolder)
{
    CMainFrame* frame = Start({WriteSample()});
    ASSERT_NE(frame, nullptr);
    const std::string station = dir / "station";
    fs::create_directories(station);
    prompts.CancelFile();
    frame->OnBuildScada();
    ASSERT_EQ(prompts.Files().size(), 1u);
    EXPECT_EQ(prompts.Files()[0].kind, platform::gui::FileRequest::Kind::Folder);
    EXPECT_EQ(prompts.Files()[0].title, "请选择文件夹：");
    EXPECT_TRUE(fs::is_empty(station));
    EXPECT_TRUE(prompts.Messages().empty());

    prompts.AnswerFile(station);
    frame->OnBuildScada();
    EXPECT_TRUE(platform::FilesEqual(runtime + "/RunData.kmd", station + "/RunData.kmd"));
    EXPECT_EQ(Bytes(station + "/RunData.kmd")[8], 1);
    EXPECT_TRUE(platform::FilesEqual(runtime + "/simtera", station + "/simtera"));
    EXPECT_TRUE(fs::is_directory(station + "/Device"));
    EXPECT_TRUE(fs::is_directory(station + "/Panel"));
    // The fixture's runtime folder lacks the libraries and settings: each is named.
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_NE(prompts.Messages()[0].text.find("Anydev.so"), std::string::npos);
    EXPECT_NE(prompts.Messages()[0].text.find("SoftWare.ini"), std::string::npos);
}
