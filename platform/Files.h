// Whole-file operations that report every failure.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Export.h"

VELT_API_BEGIN

namespace platform {

struct FileResult {
    bool ok = false;
    std::string error; // what went wrong, for a message or a log line
    explicit operator bool() const { return ok; }
};

// Writes a temporary file in the target's folder, flushes it to disk and
// renames it over the target: the target is either the old file or the new one.
FileResult WriteFileAtomic(const std::string& path, std::span<const uint8_t> bytes);
FileResult WriteFileAtomic(const std::string& path, std::string_view text);
// The whole file, or nothing with `error` set.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, std::string* error = nullptr);

// A new private file (mode 0600) in `folder` (the system's temporary folder
// when empty) whose name starts with `prefix`; its path, or nothing.
std::optional<std::string> MakePrivateTempFile(const std::string& folder, const std::string& prefix,
                                               std::string* error = nullptr);
FileResult CopyWholeFile(const std::string& from, const std::string& to);
// True when both files exist and hold the same bytes.
bool FilesEqual(const std::string& a, const std::string& b);
FileResult DeleteFileIfExists(const std::string& path);
// A work file created anew with `text`, readable by the user only (mode
// 0600): whatever the path names before (a file, a symbolic link, which is
// not followed) is removed first.
FileResult WritePrivateFile(const std::string& path, std::string_view text);

// Removes a file when it goes out of scope.
class TempFileGuard {
public:
    explicit TempFileGuard(std::string path) : m_path(std::move(path)) {}
    ~TempFileGuard();
    TempFileGuard(const TempFileGuard&) = delete;
    TempFileGuard& operator=(const TempFileGuard&) = delete;
    const std::string& path() const { return m_path; }
    void release() { m_path.clear(); }

private:
    std::string m_path;
};

} // namespace platform

VELT_API_END
