#include "platform/Process.h"

#include "platform/TempFolder.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

using namespace platform;
using namespace std::chrono_literals;
using testing_support::TempFolder;
namespace fs = std::filesystem;

namespace {
bool Contains(const std::vector<pid_t>& pids, pid_t pid)
{
    return std::find(pids.begin(), pids.end(), pid) != pids.end();
}

// True once `pid` is gone or has ended (a zombie waiting for its parent).
bool EndsWithin(pid_t pid, std::chrono::milliseconds limit)
{
    for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
        std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        if (!std::getline(in, line) || line[line.rfind(')') + 2] == 'Z')
            return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}
// Ends a test's process however the test ends.
struct KillAtEnd {
    Process* process;
    ~KillAtEnd()
    {
        if (process) {
            process->Kill();
            process->Wait(2s);
        }
    }
};
} // namespace

TEST(Process, ReportsTheExitCode)
{
    RunResult ok = RunProcess({"true"}, 5s);
    EXPECT_TRUE(ok.Succeeded());
    RunResult three = RunProcess({"/bin/sh", "-c", "exit 3"}, 5s);
    EXPECT_TRUE(three.started);
    EXPECT_TRUE(three.exit.exited);
    EXPECT_EQ(three.exit.code, 3);
    EXPECT_FALSE(three.Succeeded());
}

TEST(Process, PassesArgumentsAsGivenWithoutAShell)
{
    TempFolder dir;
    ProcessOptions options;
    options.stdoutFile = dir / "out.txt";
    RunResult r = RunProcess({"printf", "%s|", "a b", "$HOME", "*", "'q'", "; echo no", ""}, 5s, options);
    ASSERT_TRUE(r.Succeeded()) << r.error;
    EXPECT_EQ(dir.Read("out.txt"), "a b|$HOME|*|'q'|; echo no||");
}

TEST(Process, RunsInTheWorkingFolderAndCapturesOutput)
{
    TempFolder dir;
    fs::create_directories(dir / "work");
    ProcessOptions options;
    options.workingFolder = dir / "work";
    options.stdoutFile = dir / "out.txt";
    options.stderrFile = dir / "err.txt";
    RunResult r = RunProcess({"/bin/sh", "-c", "pwd; echo oops >&2; echo made > here.txt"}, 5s, options);
    ASSERT_TRUE(r.Succeeded()) << r.error;
    EXPECT_EQ(dir.Read("out.txt"), fs::canonical(dir / "work").string() + "\n");
    EXPECT_EQ(dir.Read("err.txt"), "oops\n");
    EXPECT_EQ(dir.Read("work/here.txt"), "made\n");
}

TEST(Process, OneFileCanHoldBothOutputs)
{
    TempFolder dir;
    dir.Write("log.txt", "old text that must go away");
    ProcessOptions options;
    options.stdoutFile = options.stderrFile = dir / "log.txt";
    ASSERT_TRUE(RunProcess({"/bin/sh", "-c", "echo one; echo two >&2; echo three"}, 5s, options).Succeeded());
    EXPECT_EQ(dir.Read("log.txt"), "one\ntwo\nthree\n");
}

TEST(Process, SaysWhyItCannotStart)
{
    TempFolder dir;
    struct Case {
        const char* name;
        std::vector<std::string> argv;
        ProcessOptions options;
    };
    const Case cases[] = {
        {"no program", {}, {}},
        {"missing program path", {dir / "absent"}, {}},
        {"program not on the search path", {"velt-no-such-program"}, {}},
        {"missing working folder", {"true"}, {dir / "absent", "", "", {}}},
        {"output into a missing folder", {"true"}, {"", dir / "absent/out.txt", "", {}}},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(Process::Start(c.argv, c.options, &error), nullptr) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        RunResult r = RunProcess(c.argv, 1s, c.options);
        EXPECT_FALSE(r.started) << c.name;
        EXPECT_FALSE(r.Succeeded()) << c.name;
    }
}

TEST(Process, KillsAtTheTimeLimit)
{
    auto start = std::chrono::steady_clock::now();
    RunResult r = RunProcess({"sleep", "30"}, 200ms);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_TRUE(r.started);
    EXPECT_TRUE(r.timedOut);
    EXPECT_FALSE(r.exit.exited);
    EXPECT_EQ(r.exit.signal, SIGKILL);
    EXPECT_FALSE(r.Succeeded());
}

TEST(Process, TheKillReachesWhatTheProgramStarted)
{
    TempFolder dir;
    ProcessOptions options;
    options.stdoutFile = dir / "pid.txt";
    RunResult r = RunProcess({"/bin/sh", "-c", "sleep 30 & echo $!; wait"}, 300ms, options);
    EXPECT_TRUE(r.timedOut);
    pid_t child = std::stoi(dir.Read("pid.txt"));
    EXPECT_TRUE(EndsWithin(child, 5s));
}

TEST(Process, WaitObservesTheEnd)
{
    auto p = Process::Start({"sleep", "30"});
    ASSERT_TRUE(p);
    KillAtEnd guard{p.get()};
    EXPECT_FALSE(p->Wait(50ms));
    EXPECT_TRUE(p->IsRunning());
    EXPECT_FALSE(p->exit());
    p->Kill();
    EXPECT_TRUE(p->Wait(5s));
    EXPECT_FALSE(p->IsRunning());
    ASSERT_TRUE(p->exit());
    EXPECT_EQ(p->exit()->signal, SIGKILL);
    p->Kill(); // once ended, a kill does nothing
}

// A descriptor the caller left open without close-on-exec does not reach the
// program; its standard three do.
TEST(Process, PassesNoDescriptorOfTheCallerBeyondTheStandardOnes)
{
    TempFolder dir;
    const std::string held = dir / "held.txt";
    const int fd = ::open(held.c_str(), O_WRONLY | O_CREAT, 0600); // no O_CLOEXEC on purpose
    ASSERT_GE(fd, 3);
    ProcessOptions options;
    options.stdoutFile = dir / "fds.txt";
    RunResult r = RunProcess({"/bin/sh", "-c", "for f in /proc/self/fd/*; do readlink $f; done; exit 0"}, 5s, options);
    ::close(fd);
    ASSERT_TRUE(r.Succeeded());
    std::ifstream in(dir / "fds.txt");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("fds.txt"), std::string::npos);
    EXPECT_EQ(text.find("held.txt"), std::string::npos);
}

// Terminate asks the process alone: what it started in its group runs on.
TEST(Process, TerminateAsksTheProcessAloneToEnd)
{
    TempFolder dir;
    ProcessOptions options;
    options.stdoutFile = dir / "child.txt";
    auto p = Process::Start({"/bin/sh", "-c", "sleep 30 & echo $!; wait"}, options);
    ASSERT_TRUE(p);
    KillAtEnd guard{p.get()};
    pid_t child = 0;
    for (int i = 0; i < 200 && child == 0; ++i) {
        std::ifstream in(dir / "child.txt");
        in >> child;
        if (child == 0)
            std::this_thread::sleep_for(10ms);
    }
    ASSERT_GT(child, 0);
    p->Terminate();
    ASSERT_TRUE(p->Wait(5s));
    EXPECT_EQ(p->exit()->signal, SIGTERM);
    EXPECT_FALSE(EndsWithin(child, 100ms));
    ::kill(child, SIGKILL);
    EXPECT_TRUE(EndsWithin(child, 5s));
    p->Terminate(); // once ended, nothing
}

TEST(Process, FindsAndClosesARunningProgramByItsPath)
{
    TempFolder dir;
    std::string runtime = dir / "Simtera";
    fs::copy_file(fs::canonical("/bin/sleep"), runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    fs::create_symlink(runtime, dir / "link-to-runtime");
    auto target = Process::Start({runtime, "30"});
    auto bystander = Process::Start({"sleep", "30"});
    KillAtEnd guards[] = {{target.get()}, {bystander.get()}};
    ASSERT_TRUE(target && bystander);

    std::vector<pid_t> found = FindProcessesByProgram(runtime);
    EXPECT_TRUE(Contains(found, target->pid()));
    EXPECT_FALSE(Contains(found, bystander->pid()));
    EXPECT_TRUE(Contains(FindProcessesByProgram(dir / "link-to-runtime"), target->pid()));

    EXPECT_TRUE(CloseProcessesByProgram(runtime, 2s));
    ASSERT_TRUE(target->Wait(2s));
    EXPECT_EQ(target->exit()->signal, SIGTERM) << "asked to end, not killed";
    EXPECT_TRUE(bystander->IsRunning());
    bystander->Kill();
    EXPECT_TRUE(FindProcessesByProgram(runtime).empty());
    EXPECT_TRUE(CloseProcessesByProgram(runtime, 100ms)) << "nothing running is closed at once";
}

TEST(Process, FindsAProgramWhoseFileWasReplaced)
{
    TempFolder dir;
    std::string runtime = dir / "Simtera";
    fs::copy_file(fs::canonical("/bin/sleep"), runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    auto p = Process::Start({runtime, "30"});
    ASSERT_TRUE(p);
    KillAtEnd guard{p.get()};
    fs::remove(runtime);
    fs::copy_file(fs::canonical("/bin/sleep"), runtime);
    EXPECT_TRUE(Contains(FindProcessesByProgram(runtime), p->pid()));
}

TEST(Process, KillsAProgramThatIgnoresTheRequest)
{
    TempFolder dir;
    std::string stubborn = dir / "Stubborn";
    fs::copy_file(fs::canonical("/bin/sh"), stubborn);
    fs::permissions(stubborn, fs::perms::owner_all);
    ProcessOptions options;
    options.stdoutFile = dir / "ready";
    auto p = Process::Start({stubborn, "-c", "trap '' TERM; echo ready; while :; do :; done"}, options);
    ASSERT_TRUE(p);
    KillAtEnd guard{p.get()};
    for (int i = 0; i < 200 && dir.Read("ready").empty(); ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(CloseProcessesByProgram(stubborn, 200ms));
    ASSERT_TRUE(p->Wait(2s));
    EXPECT_EQ(p->exit()->signal, SIGKILL);
}
