/*
 * Reads the compiler settings over their defaults, and supplies the checks and texts that surround
 * a tool run. Apart from reading the registry and the file system, the functions keep no state,
 * and the two fault functions answer nothing when all is well.
 */
#include "editor/statements/UserCodeTools.h"

#include <charconv>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "platform/Registry.h"

UserCodeTools UserCodeTools::Read()
{
    UserCodeTools tools;
    if (auto host = platform::ReadRegistryString(kUserCodeToolsKey, kHostCompilerValue))
        tools.hostCompiler = *host;
    if (auto cross = platform::ReadRegistryString(kUserCodeToolsKey, kCrossCompilerValue))
        tools.crossCompiler = *cross;
    if (auto limit = platform::ReadRegistryString(kUserCodeToolsKey, kCompileTimeLimitValue)) {
        int seconds = 0;
        const auto [end, error] = std::from_chars(limit->data(), limit->data() + limit->size(), seconds);
        // The whole value must be a number: "90" gives 90 seconds, while "90s", "0", "-5" or a
        // number too large for int leave the default.
        if (error == std::errc() && end == limit->data() + limit->size() && seconds > 0)
            tools.timeLimit = std::chrono::seconds(seconds);
    }
    return tools;
}

std::optional<std::string> CompilerSettingFault(const char* valueName, const std::string& path)
{
    std::error_code error;
    // The empty test comes first because front() needs a character. The regular-file test is
    // needed besides X_OK, which a folder can pass as well.
    if (path.empty() || path.front() != '/' || !std::filesystem::is_regular_file(path, error)
        || ::access(path.c_str(), X_OK) != 0)
        return std::string("The compiler setting ") + valueName + " (\"" + path
               + "\") is not the absolute path of an executable file.";
    return std::nullopt;
}

std::string ResponseFileText(std::span<const std::string> arguments)
{
    std::string text;
    for (const std::string& argument : arguments) {
        text += '"';
        for (char c : argument) {
            // The argument a"b is written as "a\"b", so the quote does not end the argument early.
            if (c == '\\' || c == '"')
                text += '\\';
            text += c;
        }
        text += "\"\n";
    }
    return text;
}

std::optional<std::string> ToolRunFault(const char* role, const std::string& path, const platform::RunResult& run,
                                        std::chrono::seconds limit)
{
    const std::string tool = std::string("The ") + role + " " + path;
    if (!run.started)
        return tool + " did not start: " + run.error;
    // Asked before the signal and the status, so a run stopped at the limit is reported as a
    // timeout, however the process ended.
    if (run.timedOut)
        return tool + " did not end within " + std::to_string(limit.count()) + " seconds and was stopped.";
    if (!run.exit.exited)
        return tool + " was ended by signal " + std::to_string(run.exit.signal) + ".";
    if (run.exit.code != 0)
        return tool + " failed (exit status " + std::to_string(run.exit.code) + ").";
    return std::nullopt;
}
