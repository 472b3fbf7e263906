// Reports of a broken expectation inside the program (what a debug
// assertion would catch): one line on stderr, and the run goes on. A test
// that wants to see them installs a recorder for its own span.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Export.h"

VELT_API_BEGIN

namespace platform {

// Where a report was made: the file and line of the call. Taken with the
// compilers' built-ins, which every compiler we build with has (clang 14's
// standard library has no std::source_location).
struct SourceWhere {
    const char* file = "";
    int line = 0;
    static SourceWhere current(const char* file = __builtin_FILE(), int line = __builtin_LINE())
    {
        return {file, line};
    }
};

// Writes "<file>(<line>): <what>" to stderr, or hands it to the innermost
// recorder when one is installed.
void DebugReport(std::string_view what, SourceWhere where = SourceWhere::current());

// Collects the reports made while it lives (on any thread), in place of
// stderr; recorders nest, the innermost one collects.
class DebugReportRecorder {
public:
    DebugReportRecorder();
    ~DebugReportRecorder();
    DebugReportRecorder(const DebugReportRecorder&) = delete;
    DebugReportRecorder& operator=(const DebugReportRecorder&) = delete;

    // The report lines so far, oldest first.
    std::vector<std::string> Reports() const;

private:
    friend void DebugReport(std::string_view, SourceWhere);
    DebugReportRecorder* m_outer;
    std::vector<std::string> m_reports;
};

} // namespace platform

VELT_API_END
