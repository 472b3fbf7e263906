/*
 * Drives a serial terminal through a non-blocking descriptor, with all waiting done in poll. Read
 * and Write share Transfer, which moves what it can and calls WaitReady when the line has nothing
 * to give or no room. A second descriptor, m_wake, is polled beside the line during reads, so that
 * Wake can end one from another thread. Speed changes from Open and SetSpeed both go through
 * ApplySpeed, where UsbLink adds rates that termios does not know.
 */
#include "platform/SerialLink.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds left until `deadline`, rounded up so that a wait never ends early.
int MillisecondsLeft(Clock::time_point deadline)
{
    const auto left = deadline - Clock::now();
    if (left <= Clock::duration::zero())
        return 0;
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    // poll takes an int, so very long waits are capped at 2^30 ms, about 12 days.
    return static_cast<int>(std::min<long long>(ms, 1 << 30));
}

SerialFrame EditorFrame(int baud)
{
    SerialFrame frame;
    frame.baud = baud;
    return frame;
}

} // namespace

// Lives as long as the object and not just while the line is open, so Wake has a valid descriptor
// during Open and Close. Non-blocking, so that ClearWake returns at once when no wake is pending.
SerialLink::SerialLink() : m_wake(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

SerialLink::~SerialLink()
{
    Close();
    if (m_wake >= 0)
        ::close(m_wake);
}

bool SerialLink::Open(const std::string& device, int baud)
{
    if (IsOpen() || m_wake < 0)
        return false;
    // O_NONBLOCK keeps open from waiting for a carrier and makes later reads and writes return at
    // once; O_NOCTTY keeps the line from becoming the controlling terminal.
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Frames written into a plain file would corrupt it; a terminal held by
    // someone else is busy.
    if (!::isatty(fd) || ::ioctl(fd, TIOCEXCL) != 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    // Set before the speed, because ApplyFrame works on m_fd and Close does nothing while it is
    // unset.
    m_fd = fd;
    if (!ApplySpeed(baud)) {
        Close();
        return false;
    }
    int lines = TIOCM_DTR | TIOCM_RTS;
    ::ioctl(m_fd, TIOCMBIC, &lines); // a pseudo-terminal has no modem lines
    ::tcflush(m_fd, TCIOFLUSH);
    // A wake signalled before this point is dropped and does not end the first read.
    ClearWake();
    return true;
}

void SerialLink::Close()
{
    if (!IsOpen())
        return;
    ::ioctl(m_fd, TIOCNXCL);
    ::close(m_fd); // also drops the advisory lock
    m_fd = -1;
    m_baud = 0;
}

bool SerialLink::SetSpeed(int baud)
{
    return IsOpen() && ApplySpeed(baud);
}

bool SerialLink::ApplySpeed(int baud)
{
    if (!ApplyFrame(EditorFrame(baud)))
        return false;
    // Changed only after the settings took, so a refused speed leaves the old value.
    m_baud = baud;
    return true;
}

bool SerialLink::ApplyFrame(const SerialFrame& frame)
{
    const auto settings = MakeSerialTermios(frame);
    if (!settings)
        return false;
    if (::tcsetattr(m_fd, TCSANOW, &*settings) == 0)
        return true;
    // A line that cannot carry parity (a pseudo-terminal) drops it, and the
    // C library then reports the change as failed although the rest took.
    termios now;
    if (::tcgetattr(m_fd, &now) != 0)
        return false;
    const tcflag_t parity = PARENB | PARODD;
    // Everything but the two parity bits must match what was asked for; a difference in data bits,
    // for instance, still counts as failure.
    return (now.c_cflag & ~parity) == (settings->c_cflag & ~parity) && now.c_iflag == settings->c_iflag
        && now.c_oflag == settings->c_oflag && now.c_lflag == settings->c_lflag;
}

bool SerialLink::WaitReady(short events, Clock::time_point deadline)
{
    for (;;) {
        pollfd fds[2] = {{m_fd, events, 0}, {m_wake, POLLIN, 0}};
        const nfds_t count = events == POLLIN ? 2 : 1; // only reads are woken
        const int n = ::poll(fds, count, MillisecondsLeft(deadline));
        // A signal interrupted the wait; the next round works out the remaining time afresh from
        // the deadline.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        // Looked at before the line itself, so a wake wins even when data has arrived as well.
        // Clearing it makes one wake end one read.
        if (count == 2 && fds[1].revents) {
            ClearWake();
            return false;
        }
        if (fds[0].revents & (POLLERR | POLLNVAL)) {
            m_failed = true;
            return false;
        }
        return (fds[0].revents & (events | POLLHUP)) != 0;
    }
}

size_t SerialLink::Write(const uint8_t* data, size_t len, std::chrono::milliseconds limit)
{
    // Transfer only reads from the buffer when it writes.
    return Transfer(const_cast<uint8_t*>(data), len, POLLOUT, limit);
}

size_t SerialLink::Read(uint8_t* buf, size_t len, std::chrono::milliseconds limit)
{
    return Transfer(buf, len, POLLIN, limit);
}

// Tries the line before waiting, so bytes already there are read even with a limit of 0. The
// deadline covers the whole transfer: with 5 of 8 bytes read, the other 3 must come in the time
// left. The count is short after a time-out, a wake and an error alike; m_failed marks the error.
size_t SerialLink::Transfer(uint8_t* buf, size_t len, short direction, std::chrono::milliseconds limit)
{
    m_failed = false;
    if (!IsOpen())
        return 0;
    const auto deadline = Clock::now() + limit;
    size_t done = 0;
    while (done < len) {
        const ssize_t n = direction == POLLIN ? ::read(m_fd, buf + done, len - done)
                                              : ::write(m_fd, buf + done, len - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN) {
            m_failed = true;
            break;
        }
        if (!WaitReady(direction, deadline))
            break;
    }
    return done;
}

size_t SerialLink::Drain(size_t max)
{
    if (!IsOpen())
        return 0;
    uint8_t scrap[1024];
    size_t done = 0;
    while (done < max) {
        // Does not wait, since the descriptor is non-blocking. A max of 1500 asks for 1024 bytes
        // and, if those came, for the remaining 476.
        const ssize_t n = ::read(m_fd, scrap, std::min(sizeof scrap, max - done));
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    return done;
}

void SerialLink::Discard()
{
    if (IsOpen())
        ::tcflush(m_fd, TCIOFLUSH);
}

size_t SerialLink::BytesWaiting() const
{
    int count = 0;
    if (!IsOpen() || ::ioctl(m_fd, FIONREAD, &count) != 0 || count < 0)
        return 0;
    return static_cast<size_t>(count);
}

void SerialLink::Wake()
{
    if (m_wake >= 0) {
        // An eventfd takes 8-byte numbers and adds them up. One read resets the sum to zero, so
        // several wakes before a read end just that one.
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_wake, &one, sizeof one);
    }
}

void SerialLink::ClearWake()
{
    uint64_t value = 0;
    [[maybe_unused]] const ssize_t n = ::read(m_wake, &value, sizeof value);
}

// A rate without a termios constant leaves the line at kLineSpeed. KeepSpeed comes second because
// SerialLink::ApplySpeed has just stored kLineSpeed as the current rate.
bool UsbLink::ApplySpeed(int baud)
{
    if (TermiosSpeed(baud))
        return SerialLink::ApplySpeed(baud);
    if (!SerialLink::ApplySpeed(kLineSpeed))
        return false;
    KeepSpeed(baud);
    return true;
}

} // namespace platform
