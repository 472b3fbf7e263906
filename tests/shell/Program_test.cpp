// The editor program itself, started as a person starts it, headless.
#include <chrono>
#include <filesystem>
#include <thread>

#include "ShellFixture.h"
#include "platform/Process.h"

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

TEST_F(ShellTest, TheProgramRunsFromItsFolderUntilItIsEnded)
{
    CopyIn(std::string(VELT_BIN_DIR) + "/velt", "velt");
    std::filesystem::permissions(dir / "velt", std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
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
    CopyIn(std::string(VELT_BIN_DIR) + "/velt", "velt");
    std::filesystem::permissions(dir / "velt", std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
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
