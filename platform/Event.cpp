/*
 * Guards one flag with a mutex and lets threads sleep on a condition variable until TakeLocked
 * finds the flag set.
 */
#include "platform/Event.h"

namespace platform {

void Event::Set()
{
    {
        std::lock_guard lock(m_lock);
        m_set = true;
    }
    if (m_mode == Mode::ManualReset)
        m_changed.notify_all();
    else
        m_changed.notify_one();
}

void Event::Reset()
{
    std::lock_guard lock(m_lock);
    m_set = false;
}

bool Event::IsSet() const
{
    std::lock_guard lock(m_lock);
    return m_set;
}

// Call with m_lock held: testing and clearing in one locked step lets a single waiter win an
// auto-reset event.
bool Event::TakeLocked()
{
    if (!m_set)
        return false;
    if (m_mode == Mode::AutoReset)
        m_set = false;
    return true;
}

void Event::Wait()
{
    std::unique_lock lock(m_lock);
    m_changed.wait(lock, [this] { return TakeLocked(); });
}

bool Event::WaitFor(std::chrono::milliseconds limit)
{
    std::unique_lock lock(m_lock);
    // A limit of zero polls, still taking an auto-reset event that is set.
    return m_changed.wait_for(lock, limit, [this] { return TakeLocked(); });
}

} // namespace platform
