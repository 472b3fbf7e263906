/*
 * Runs one QTimer per id and passes its timeouts to the shared handler. An id counts as running
 * while m_timers has its entry: Set makes or reuses the entry, and Kill and KillAll remove it
 * after handing the QTimer to Retire.
 */
#include "platform/gui/Timer.h"

#include <QTimer>

#include "platform/gui/Application.h"

namespace platform::gui {

Timers::Timers(std::function<void(int)> handler) : m_handler(std::move(handler)) {}

Timers::~Timers()
{
    KillAll();
}

void Timers::Set(int id, int milliseconds)
{
    EnsureApplication();
    auto& timer = m_timers[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        // Connected once, when the timer is made; a later Set only restarts it, so the handler is
        // not called twice per period.
        QObject::connect(timer.get(), &QTimer::timeout, timer.get(), [this, id] {
            if (m_handler)
                m_handler(id);
        });
    }
    // A period of 0 or less becomes 1 ms, as a QTimer of 0 would fire on each pass of the event
    // loop.
    timer->start(std::max(1, milliseconds));
}

namespace {

// A timer may be stopped from its own handler: it is deleted once its signal is over.
void Retire(std::unique_ptr<QTimer> timer)
{
    timer->stop();
    timer->disconnect();
    timer.release()->deleteLater();
}

} // namespace

bool Timers::Kill(int id)
{
    const auto it = m_timers.find(id);
    if (it == m_timers.end())
        return false;
    Retire(std::move(it->second));
    m_timers.erase(it);
    return true;
}

void Timers::KillAll()
{
    for (auto& [id, timer] : m_timers)
        Retire(std::move(timer));
    m_timers.clear();
}

bool Timers::IsRunning(int id) const
{
    return m_timers.count(id) > 0;
}

int Timers::Period(int id) const
{
    const auto it = m_timers.find(id);
    return it == m_timers.end() ? 0 : it->second->interval();
}

std::vector<int> Timers::Running() const
{
    std::vector<int> ids;
    for (const auto& [id, timer] : m_timers)
        ids.push_back(id);
    return ids;
}

bool Timers::Fire(int id)
{
    if (!IsRunning(id) || !m_handler)
        return false;
    m_handler(id);
    return true;
}

} // namespace platform::gui
