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
        if (error == std::errc() && end == limit->data() + limit->size() && seconds > 0)
            tools.timeLimit = std::chrono::seconds(seconds);
    }
    return tools;
}

std::optional<std::string> CompilerSettingFault(const char* valueName, const std::string& path)
{
    std::error_code error;
    if (path.empty() || path.front() != '/' || !std::filesystem::is_regular_file(path, error)
        || ::access(path.c_str(), X_OK) != 0)
        return std::string("The compiler setting ") + valueName + " (\"" + path
               + "\") is not the absolute path of an executable file.";
    return std::nullopt;
}
