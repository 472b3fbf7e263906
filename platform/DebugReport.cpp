/*
 * Formats a report as one text line and gives it to the innermost recorder, or to stderr when
 * there is none; recorders form a stack linked through m_outer, and one mutex guards both the
 * stack and the lines collected.
 */
#include "platform/DebugReport.h"

#include <cstdio>
#include <mutex>

namespace platform {

namespace {

std::mutex& ReportMutex()
{
    static std::mutex mutex;
    return mutex;
}

DebugReportRecorder*& InnermostRecorder()
{
    static DebugReportRecorder* recorder = nullptr;
    return recorder;
}

} // namespace

void DebugReport(std::string_view what, SourceWhere where)
{
    std::string line = where.file;
    line += "(" + std::to_string(where.line) + "): ";
    line += what;
    const std::lock_guard lock(ReportMutex());
    if (DebugReportRecorder* recorder = InnermostRecorder()) {
        recorder->m_reports.push_back(std::move(line));
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

DebugReportRecorder::DebugReportRecorder()
{
    const std::lock_guard lock(ReportMutex());
    m_outer = InnermostRecorder();
    InnermostRecorder() = this;
}

DebugReportRecorder::~DebugReportRecorder()
{
    const std::lock_guard lock(ReportMutex());
    // Puts back whatever was on top when this recorder was built, so nested recorders must end in
    // reverse order of construction.
    InnermostRecorder() = m_outer;
}

std::vector<std::string> DebugReportRecorder::Reports() const
{
    const std::lock_guard lock(ReportMutex());
    // Copied under the lock, since another thread may be appending.
    return m_reports;
}

} // namespace platform
