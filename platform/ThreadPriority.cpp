#include "platform/ThreadPriority.h"

#include <cerrno>

#include <sys/resource.h>
#include <unistd.h>

namespace platform {

namespace {

// On Linux the nice value of PRIO_PROCESS with a thread id is that thread's.
id_t ThisThread()
{
    return static_cast<id_t>(::gettid());
}

} // namespace

RaisedThreadPriority::RaisedThreadPriority()
{
    errno = 0;
    const int nice = ::getpriority(PRIO_PROCESS, ThisThread());
    if (nice == -1 && errno != 0)
        return;
    m_nice = nice;
    m_raised = ::setpriority(PRIO_PROCESS, ThisThread(), nice - 1) == 0;
}

RaisedThreadPriority::~RaisedThreadPriority()
{
    if (m_raised)
        ::setpriority(PRIO_PROCESS, ThisThread(), m_nice);
}

} // namespace platform
