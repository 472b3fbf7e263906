/*
 * Carries signals from the handler to the event loop through a process-wide pipe and a stored
 * callback.
 */
#include "platform/gui/StopSignals.h"

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>

#include "platform/gui/Application.h"

namespace platform::gui {

namespace {

int g_pipe[2] = {-1, -1};

void Handler(int)
{
    const char byte = 1;
    // write is async-signal-safe, and on the non-blocking pipe a full buffer drops the byte
    // instead of hanging the handler.
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
}

std::function<void()>& Call()
{
    static std::function<void()> call;
    return call;
}

} // namespace

bool OnStopSignal(std::function<void()> call)
{
    EnsureApplication();
    Call() = std::move(call);
    if (g_pipe[0] >= 0)
        return true;
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read); // lives with the process
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char bytes[16];
        // Empties the pipe, so signals that pile up lead to a single call; the non-blocking end
        // makes the loop stop.
        while (::read(g_pipe[0], bytes, sizeof bytes) > 0) {
        }
        if (Call())
            Call()();
    });
    struct sigaction action = {};
    action.sa_handler = Handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGTERM, &action, nullptr) == 0 && ::sigaction(SIGINT, &action, nullptr) == 0;
}

} // namespace platform::gui
