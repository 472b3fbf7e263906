/*
 * Starts programs through posix_spawn, follows them to their end, and finds or closes running
 * programs by their file. A Process is created by Start and learns of the end through Reap, which
 * fills m_exit; from then on Wait, Kill and Terminate no longer touch the process id. RunProcess
 * combines these into one call with a time limit. Closing by program path works on processes that
 * need not be children, so it reads their state from /proc instead of waiting for them.
 */
#include "platform/Process.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace platform {

namespace {
using Clock = std::chrono::steady_clock;

// The spawn settings, released whatever happens.
struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    SpawnSetup()
    {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attr);
    }
    ~SpawnSetup()
    {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attr);
    }
};

// File actions run in the new process in the order they are added here. The output files are
// opened before the change of folder, which keeps relative names tied to the caller's folder, and
// closing the other descriptors comes last.
void PrepareSpawn(SpawnSetup& s, const ProcessOptions& options)
{
    // Its own group, so that a kill reaches what it starts; the signals a
    // caller may have blocked or ignored work as usual in the new program.
    posix_spawnattr_setflags(&s.attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    // Group 0 means a new group whose number is the child's own process id; Kill relies on this
    // when it signals -m_pid.
    posix_spawnattr_setpgroup(&s.attr, 0);
    sigset_t none, defaults;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&s.attr, &none);
    sigemptyset(&defaults);
    for (int sig : {SIGPIPE, SIGXFSZ, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGCHLD})
        sigaddset(&defaults, sig);
    posix_spawnattr_setsigdefault(&s.attr, &defaults);

    const int create = O_WRONLY | O_CREAT | O_TRUNC;
    posix_spawn_file_actions_addopen(&s.actions, 0, "/dev/null", O_RDONLY, 0);
    if (!options.stdoutFile.empty())
        posix_spawn_file_actions_addopen(&s.actions, 1, options.stdoutFile.c_str(), create, 0644);
    if (!options.stderrFile.empty()) {
        // Sharing one open file gives both streams one write position. Opened twice, each would
        // have its own position and overwrite the other's text.
        if (options.stderrFile == options.stdoutFile)
            posix_spawn_file_actions_adddup2(&s.actions, 1, 2);
        else
            posix_spawn_file_actions_addopen(&s.actions, 2, options.stderrFile.c_str(), create, 0644);
    }
    if (!options.workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&s.actions, options.workingFolder.c_str());
    // Nothing the caller holds open reaches the program beyond its three
    // standard descriptors.
    posix_spawn_file_actions_addclosefrom_np(&s.actions, 3);
}

// The state letter of /proc/<pid>/stat ('Z' for an ended process not yet
// waited for); 0 when the process is gone.
char ProcessState(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line))
        return 0;
    // The program name stands in parentheses and may itself hold spaces or ')', so the last ')' is
    // the one that ends it. In "12 (a) b) S 1" the state is the 'S' two characters after it.
    size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() ? line[close + 2] : 0;
}

// The caller's environment with `changes` ("NAME=value") in place of the
// entries of the same names.
std::vector<std::string> Environment(const std::vector<std::string>& changes)
{
    // "PATH=/bin" gives "PATH"; an entry without '=' is its own name.
    auto nameOf = [](std::string_view entry) { return entry.substr(0, entry.find('=')); };
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        const bool replaced = std::any_of(changes.begin(), changes.end(),
                                          [&](const std::string& c) { return nameOf(c) == nameOf(entry); });
        if (!replaced)
            env.emplace_back(entry);
    }
    env.insert(env.end(), changes.begin(), changes.end());
    return env;
}

// An ended process keeps its /proc entry as 'Z' until its parent waits for it, so the existence of
// the entry alone does not mean it is running.
bool StillRunning(pid_t pid)
{
    char state = ProcessState(pid);
    return state != 0 && state != 'Z' && state != 'X';
}
} // namespace

std::unique_ptr<Process> Process::Start(const std::vector<std::string>& argv, const ProcessOptions& options,
                                        std::string* error)
{
    if (argv.empty() || argv[0].empty()) {
        if (error)
            *error = "no program to start";
        return nullptr;
    }
    std::vector<char*> args;
    // The pointers borrow the strings of `argv`, as those in `envp` borrow from `env`; both must
    // stay unchanged until the spawn call returns. The null at the end of each list marks its end.
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    SpawnSetup setup;
    PrepareSpawn(setup, options);
    pid_t pid = 0;
    bool search = argv[0].find('/') == std::string::npos;
    const std::vector<std::string> env = Environment(options.environment);
    std::vector<char*> envp;
    for (const auto& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    int rc = search ? ::posix_spawnp(&pid, args[0], &setup.actions, &setup.attr, args.data(), envp.data())
                    : ::posix_spawn(&pid, args[0], &setup.actions, &setup.attr, args.data(), envp.data());
    // posix_spawn returns the error number itself and does not report it through errno.
    if (rc != 0) {
        if (error)
            *error = "cannot start " + argv[0] + ": " + std::strerror(rc);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<Process>(new Process(pid));
}

// Collects a child that has already ended, which would otherwise stay behind as a zombie; one
// still running is not waited for.
Process::~Process()
{
    if (!m_exit)
        Reap(false);
}

// Returns false only while the child still runs. Once a child has been collected the system may
// give its number to another process, so m_exit must be set here and checked before the number is
// used again.
bool Process::Reap(bool block)
{
    int status = 0;
    pid_t r;
    do
        r = ::waitpid(m_pid, &status, block ? 0 : WNOHANG);
    while (r < 0 && errno == EINTR);
    if (r == 0)
        return false;
    ProcessExit e;
    if (r == m_pid && WIFEXITED(status)) {
        e.exited = true;
        e.code = WEXITSTATUS(status);
    } else if (r == m_pid && WIFSIGNALED(status)) {
        e.signal = WTERMSIG(status);
    }
    // Otherwise someone else waited for it: it has ended, how is not known.
    m_exit = e;
    return true;
}

// Polls with pauses of 1, 2, 4, 8, 16 and then 20 ms, so short runs are noticed quickly and long
// ones cost little. The end is checked before the time, so a limit of 0 still makes one check.
bool Process::Wait(std::chrono::milliseconds limit)
{
    if (m_exit)
        return true;
    const auto end = Clock::now() + limit;
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        if (Reap(false))
            return true;
        auto now = Clock::now();
        if (now >= end)
            return false;
        std::this_thread::sleep_for(std::min<Clock::duration>(pause, end - now));
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

void Process::Kill()
{
    if (m_exit)
        return;
    // The negative number addresses the whole group; the process alone is the fallback when that
    // fails.
    if (::kill(-m_pid, SIGKILL) != 0)
        ::kill(m_pid, SIGKILL);
}

void Process::Terminate()
{
    if (!m_exit)
        ::kill(m_pid, SIGTERM);
}

RunResult RunProcess(const std::vector<std::string>& argv, std::chrono::milliseconds limit,
                     const ProcessOptions& options)
{
    RunResult result;
    auto process = Process::Start(argv, options, &result.error);
    if (!process)
        return result;
    result.started = true;
    if (!process->Wait(limit)) {
        result.timedOut = true;
        process->Kill();
        // SIGKILL takes effect a moment later, so this wait collects the child. `exit` then
        // normally carries signal SIGKILL, and keeps its defaults if the end was not seen in these
        // 10 seconds.
        process->Wait(std::chrono::seconds(10));
    }
    if (process->exit())
        result.exit = *process->exit();
    return result;
}

std::vector<pid_t> FindProcessesByProgram(const std::string& programPath)
{
    std::error_code ec;
    // The links in /proc hold resolved paths, so the wanted one is resolved too; the weak form
    // also accepts a file that no longer exists.
    fs::path wanted = fs::weakly_canonical(fs::absolute(programPath, ec), ec);
    if (ec)
        return {};
    // Linux appends this to the link once the program file has been removed or replaced; it is cut
    // off below before comparing.
    const std::string deleted = " (deleted)";
    std::vector<pid_t> found;
    for (fs::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        pid_t pid = static_cast<pid_t>(std::stol(name));
        if (pid == ::getpid())
            continue;
        std::error_code linkError;
        std::string exe = fs::read_symlink(it->path() / "exe", linkError).string();
        // The link cannot be read for kernel threads, for processes this user may not inspect, or
        // for one that has just ended.
        if (linkError)
            continue;
        if (exe.size() > deleted.size() && exe.compare(exe.size() - deleted.size(), deleted.size(), deleted) == 0)
            exe.resize(exe.size() - deleted.size());
        if (exe == wanted.string())
            found.push_back(pid);
    }
    return found;
}

bool CloseProcessesByProgram(const std::string& programPath, std::chrono::milliseconds grace)
{
    // The list is taken once: a copy of the program started after this point is neither signalled
    // nor counted in the result.
    std::vector<pid_t> pids = FindProcessesByProgram(programPath);
    for (pid_t pid : pids)
        ::kill(pid, SIGTERM);
    const auto end = Clock::now() + grace;
    auto anyRunning = [&] {
        for (pid_t pid : pids)
            if (StillRunning(pid))
                return true;
        return false;
    };
    while (anyRunning() && Clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    for (pid_t pid : pids)
        if (StillRunning(pid))
            ::kill(pid, SIGKILL);
    // Up to 100 pauses of 10 ms, about one second, for the killed processes to disappear.
    for (int i = 0; i < 100 && anyRunning(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !anyRunning();
}

} // namespace platform
