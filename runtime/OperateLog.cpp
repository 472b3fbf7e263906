#include "runtime/OperateLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>

#include "platform/Paths.h"

namespace {

std::mutex& LogLock()
{
    static std::mutex lock;
    return lock;
}

std::string Stamp()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[40];
    const size_t n = std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local);
    std::snprintf(text + n, sizeof text - n, ".%03d", static_cast<int>(ms));
    return text;
}

} // namespace

void WriteOperateLog(std::string_view text)
{
    std::string line = Stamp();
    line += '\t';
    line.append(text);
    line += "\r\n";
    const std::string path = platform::ResolveCaseInsensitive(platform::JoinPath(platform::GetProgramDir(),
                                                                                  kOperateLogName));
    const std::lock_guard lock(LogLock());
    if (std::FILE* file = std::fopen(path.c_str(), "ab")) {
        std::fwrite(line.data(), 1, line.size(), file);
        std::fclose(file);
    }
}
