// Files that ini files name relative to the program folder.
#pragma once

#include <cstddef>
#include <string>

// The longest value the ini files' reader takes.
inline constexpr size_t kMaxIniValue = 260;

// A path an ini file gives relative to the program folder ("\TempDll\Project.dll"):
// the value's leading separator is the one between folder and value.
std::string BelowProgramDir(const std::string& programDir, const std::string& stored);

// Every `from` in `text` replaced by `to` ("Language" by the language folder).
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to);
