// The editor program itself, started as a person starts it, headless.
#include <chrono>
#include <filesystem>
#include <set>
#include <sstream>
#include <thread>

#include "ShellFixture.h"
#include "platform/Process.h"

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The files of the shared libraries a running process has mapped.
std::set<std::string> MappedLibraries(pid_t pid, const std::string& prefix)
{
    std::set<std::string> files;
    std::istringstream maps(ReadFile("/proc/" + std::to_string(pid) + "/maps"));
    for (std::string line; std::getline(maps, line);) {
        const size_t slash = line.find('/');
        if (slash == std::string::npos)
            continue;
        const std::string file = line.substr(slash);
        if (std::filesystem::path(file).filename().string().rfind(prefix, 0) == 0)
            files.insert(file);
    }
    return files;
}

} // namespace

TEST_F(ShellTest, TheProgramRunsFromItsFolderUntilItIsEnded)
{
    CopyProgram();
    platform::ProcessOptions options;
    options.stderrFile = dir / "stderr.txt";
    options.stdoutFile = dir / "stdout.txt";
    std::string error;
    auto process = platform::Process::Start({dir / "velt", WriteSample()}, options, &error);
    ASSERT_TRUE(process) << error;
    EXPECT_FALSE(process->Wait(std::chrono::milliseconds(1500))) << ReadFile(dir / "stderr.txt");
    process->Kill();
    EXPECT_TRUE(process->Wait(std::chrono::seconds(5)));
}

TEST_F(ShellTest, TheProgramWithoutItsFunctionLibrarySaysSo)
{
    CopyProgram();
    std::filesystem::remove(dir / "function.so");
    platform::ProcessOptions options;
    options.stderrFile = dir / "stderr.txt";
    std::string error;
    auto process = platform::Process::Start({dir / "velt"}, options, &error);
    ASSERT_TRUE(process) << error;
    // It shows its message (and waits for the user); the message is also on stderr.
    std::string said;
    for (int i = 0; i < 100 && said.find("function library") == std::string::npos; ++i) {
        if (process->Wait(std::chrono::milliseconds(50)))
            break;
        said = ReadFile(dir / "stderr.txt");
    }
    process->Kill();
    process->Wait(std::chrono::seconds(5));
    said = ReadFile(dir / "stderr.txt");
    EXPECT_NE(said.find("The function library cannot be loaded"), std::string::npos) << said;
    // It did not crash before saying so.
    if (process->exit()) {
        EXPECT_NE(process->exit()->signal, SIGSEGV);
    }
}

TEST_F(ShellTest, ACopiedProgramFolderStartsAndOpensAProjectWithItsOwnLibraries)
{
    // The whole program folder of the build, copied elsewhere.
    namespace fs = std::filesystem;
    const fs::path copy = fs::path(dir.path()) / "elsewhere" / "bin";
    fs::create_directories(copy.parent_path());
    fs::copy(VELT_BIN_DIR, copy, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    const std::string project = WriteSample();
    platform::ProcessOptions options;
    options.stderrFile = dir / "stderr.txt";
    std::string error;
    auto process = platform::Process::Start({copy / "velt", project}, options, &error);
    ASSERT_TRUE(process) << error;
    // An opened project goes into the recent-file list at once.
    const std::string registry = dir / "config/velt/registry.ini";
    bool opened = false;
    for (int i = 0; i < 200 && !opened && !process->Wait(std::chrono::milliseconds(50)); ++i)
        opened = ReadFile(registry).find("sample.vqj") != std::string::npos;
    const std::set<std::string> libraries = MappedLibraries(process->pid(), "libvelt_");
    process->Kill();
    process->Wait(std::chrono::seconds(5));
    EXPECT_TRUE(opened) << ReadFile(dir / "stderr.txt");
    // Every shared library of the program folder came from the copy.
    EXPECT_TRUE(libraries.count((copy / "libvelt_gui.so").string())) << libraries.size();
    for (const std::string& library : libraries)
        EXPECT_EQ(fs::path(library).parent_path(), copy) << library;
}
