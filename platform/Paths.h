// Paths of the program folder and of files named in settings and records.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Export.h"

VELT_API_BEGIN

namespace platform {

// The folder of the running program (from /proc/self/exe), without a trailing separator.
std::string GetProgramDir();
// For tests: pretend the program runs from `dir` (empty restores the real folder).
void SetProgramDirForTesting(const std::string& dir);

// A path as stored in a record or ini file ("Panel\QD\hmi.ini") in native form.
std::string StoredToNative(std::string_view stored);
// Joins with exactly one separator between the pieces.
std::string JoinPath(std::string_view a, std::string_view b);
// Finds an existing file or folder whose path matches `path` component by
// component without regard to case; the native spelling when found.
std::optional<std::string> FindCaseInsensitive(const std::string& path);
// FindCaseInsensitive; for a path not there yet, the longest part that exists
// in its own spelling followed by the rest as given (where a new file goes).
std::string ResolveCaseInsensitive(const std::string& path);
// True when `path`, with "." and ".." resolved and every symbolic link
// followed (also one whose target is not there yet), lies inside `folder`
// (the folder itself is not inside).
bool IsInsideFolder(const std::string& folder, const std::string& path);
// True for a bare file name: no separator of either kind, not "." or "..", not empty.
bool IsBareFileName(std::string_view name);

} // namespace platform

VELT_API_END
