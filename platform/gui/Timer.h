// Timers by id: each running timer calls the owner's handler with its id
// every period while the application runs its events.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/Export.h"

VELT_API_BEGIN

class QTimer;

namespace platform::gui {

class Timers {
public:
    explicit Timers(std::function<void(int id)> handler);
    ~Timers();
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    // Starts timer `id` (restarting it with the new period when it runs).
    void Set(int id, int milliseconds);
    // Stops it; false when it was not running.
    bool Kill(int id);
    void KillAll();
    bool IsRunning(int id) const;
    int Period(int id) const;  // 0 when not running
    std::vector<int> Running() const;
    // Calls the handler for a running timer now, as its period would (tests).
    bool Fire(int id);

private:
    std::function<void(int)> m_handler;
    std::map<int, std::unique_ptr<QTimer>> m_timers;
};

} // namespace platform::gui

VELT_API_END
