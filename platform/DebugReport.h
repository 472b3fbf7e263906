// Reports of a broken expectation inside the program (what a debug
// assertion would catch): one line on stderr, and the run goes on. A test
// that wants to see them installs a recorder for its own span.
#pragma once

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Export.h"

VELT_API_BEGIN

namespace platform {

// Writes "<file>(<line>): <what>" to stderr, or hands it to the innermost
// recorder when one is installed.
void DebugReport(std::string_view what, std::source_location where = std::source_location::current());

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
    friend void DebugReport(std::string_view, std::source_location);
    DebugReportRecorder* m_outer;
    std::vector<std::string> m_reports;
};

} // namespace platform

VELT_API_END
