// The compilers of user functions and their time limit, settings of the
// editor kept as registry values of its settings key: the host C++ compiler
// for everything that runs on the PC, the ARM cross compiler for a
// QD-series panel, each as an absolute path, and the time limit in seconds.
#pragma once

#include <chrono>
#include <optional>
#include <string>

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
