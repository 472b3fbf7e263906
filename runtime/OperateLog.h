// The runtime's operation log, Operate.log in the program folder: one line
// per call, "YYYY/MM/DD hh:mm:ss.mmm<TAB><text>" in local time and ending
// in CR LF. The file is created when missing and never truncated; it is
// opened, appended to and closed for every line, under a lock of its own,
// so lines of two threads never mix.
#pragma once

#include <string_view>

inline constexpr const char* kOperateLogName = "Operate.log";

void WriteOperateLog(std::string_view text);
