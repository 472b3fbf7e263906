// A signal between threads, for the pause and cancel handshakes of workers.
// A manual-reset event stays set, releasing every waiter, until Reset; an
// auto-reset event releases one waiter and is reset by that release.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/Export.h"

VELT_API_BEGIN

namespace platform {

class Event {
public:
    enum class Mode { ManualReset, AutoReset };

    explicit Event(Mode mode = Mode::ManualReset, bool initiallySet = false)
        : m_mode(mode), m_set(initiallySet)
    {
    }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Set();
    void Reset();
    // Set now, without waiting and without taking an auto-reset event.
    bool IsSet() const;
    // Waits until set; an auto-reset event is taken by the waiter it releases.
    void Wait();
    // As Wait, for at most `limit`; false when the time ran out unset.
    bool WaitFor(std::chrono::milliseconds limit);

private:
    bool TakeLocked();

    const Mode m_mode;
    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_set;
};

} // namespace platform

VELT_API_END
