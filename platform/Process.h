// Programs the editor starts: the compilers of user code and the PC runtime.
// A program always gets an argument vector of its own, never a shell line.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "platform/Export.h"

VELT_API_BEGIN

namespace platform {

struct ProcessOptions {
    std::string workingFolder; // empty: the caller's
    // Files that receive the output (created or emptied; relative names are
    // taken from the caller's folder). Empty: the caller's own output. The
    // same name for both puts both into one file.
    std::string stdoutFile;
    std::string stderrFile;
    // Entries "NAME=value" that replace or add to the caller's environment.
    std::vector<std::string> environment;
};

// How a process ended.
struct ProcessExit {
    bool exited = false; // it ended by itself; `code` is its exit status
    int code = -1;
    int signal = 0; // the signal that ended it, when it did not end by itself
};

class Process {
public:
    // Starts argv[0] (looked up in PATH when it holds no '/') with the
    // arguments exactly as given, in a process group of its own, input from
    // /dev/null and no other descriptor of the caller's beyond output and error. Nothing when it cannot start; `error` says why.
    static std::unique_ptr<Process> Start(const std::vector<std::string>& argv, const ProcessOptions& options = {},
                                          std::string* error = nullptr);
    // A process still running is left to run on.
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t pid() const { return m_pid; }
    // Waits up to `limit` for the end; true once it has ended.
    bool Wait(std::chrono::milliseconds limit);
    bool IsRunning() { return !Wait(std::chrono::milliseconds(0)); }
    // Ends the process and whatever it started in its group, at once.
    void Kill();
    // Asks the process alone (not its group) to end: SIGTERM. Nothing once
    // it has been seen to end.
    void Terminate();
    // How it ended, once Wait has seen the end.
    const std::optional<ProcessExit>& exit() const { return m_exit; }

private:
    explicit Process(pid_t pid) : m_pid(pid) {}
    bool Reap(bool block);

    pid_t m_pid;
    std::optional<ProcessExit> m_exit;
};

struct RunResult {
    bool started = false;
    bool timedOut = false; // killed when the time limit ran out
    ProcessExit exit;
    std::string error; // why it did not start
    bool Succeeded() const { return started && !timedOut && exit.exited && exit.code == 0; }
};

// Starts a program, waits up to `limit` and kills it when the limit runs out.
RunResult RunProcess(const std::vector<std::string>& argv, std::chrono::milliseconds limit,
                     const ProcessOptions& options = {});

// The processes (this one excepted) that run the program file `programPath`,
// also one whose file was replaced while it ran.
std::vector<pid_t> FindProcessesByProgram(const std::string& programPath);
// Asks each of them to end, and kills those still running after `grace`.
// True when none is left running.
bool CloseProcessesByProgram(const std::string& programPath, std::chrono::milliseconds grace);

} // namespace platform

VELT_API_END
