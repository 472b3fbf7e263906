// The compilers of user functions and their time limit, settings of the
// editor kept as registry values of its settings key: the host C++ compiler
// for everything that runs on the PC, the ARM cross compiler for a
// QD-series panel, each as an absolute path, and the time limit in seconds.
#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>

#include "platform/Process.h"

inline constexpr const char* kUserCodeToolsKey = "Software\\Local AppWizard-Generated Applications\\Velt\\Settings";
inline constexpr const char* kHostCompilerValue = "HostCompiler";
inline constexpr const char* kCrossCompilerValue = "CrossCompiler";
inline constexpr const char* kCompileTimeLimitValue = "CompileTimeLimit";

struct UserCodeTools {
    std::string hostCompiler = "/usr/bin/g++";
    std::string crossCompiler = "/usr/bin/arm-linux-gnueabihf-g++";
    std::chrono::seconds timeLimit{60};

    // The settings as stored, the defaults where a value is missing (a time
    // limit that is no positive number keeps its default).
    static UserCodeTools Read();
};

// Why the compiler setting `valueName` holding `path` cannot be used (it is
// not the absolute path of an executable file); nothing when it can.
std::optional<std::string> CompilerSettingFault(const char* valueName, const std::string& path);

// The arguments as a response file of the compiler driver: each one quoted,
// a backslash or a double quote escaped, one per line.
std::string ResponseFileText(std::span<const std::string> arguments);

// Why the run of the tool `path` (the "compiler", the "linker") failed: not
// started, stopped at the time limit `limit`, ended by a signal or with an
// exit status other than 0; nothing when it ended well.
std::optional<std::string> ToolRunFault(const char* role, const std::string& path, const platform::RunResult& run,
                                        std::chrono::seconds limit);
