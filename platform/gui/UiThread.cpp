/*
 * Queues calls on the application object, whose thread runs them; the window form adds a check of
 * the window's life and uses the plain form.
 */
#include "platform/gui/UiThread.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace platform::gui {

void PostToUiThread(std::function<void()> call)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || !call)
        return;
    QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
}

void PostToUiThread(const Window& window, std::function<void()> call)
{
    std::shared_ptr<detail::WindowLife> life = window.Life();
    const unsigned long long generation = life->generation.load();
    // Holds the shared life, not the window, so the window may be gone when this runs.
    PostToUiThread([life = std::move(life), generation, call = std::move(call)] {
        if (life->Exists(generation))
            call();
    });
}

} // namespace platform::gui
