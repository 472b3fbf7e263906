/*
 * Creates the process's QApplication on demand and wraps its event loop and screen queries.
 * RunEventLoop and the screen functions create the object themselves; ProcessEvents and
 * QuitEventLoop do not.
 */
#include "platform/gui/Application.h"

#include <cstdlib>

#include <QApplication>
#include <QScreen>

namespace platform::gui {

void EnsureApplication()
{
    if (QCoreApplication::instance() != nullptr)
        return;
    // Must come before the constructor, which reads the variable; a platform already chosen in the
    // environment wins.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr
        && std::getenv("WAYLAND_DISPLAY") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // QApplication keeps references to argc and argv, so they must outlive it.
    static int argc = 1;
    static char name[] = "velt";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives until the process ends
}

void ProcessEvents()
{
    QCoreApplication::processEvents();
}

int RunEventLoop()
{
    EnsureApplication();
    return QApplication::exec();
}

void QuitEventLoop()
{
    QApplication::quit();
}

Size PrimaryScreenSize()
{
    EnsureApplication();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return {screen->geometry().width(), screen->geometry().height()};
}

std::vector<Rect> ScreenRects()
{
    EnsureApplication();
    std::vector<Rect> rects;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect g = screen->geometry();
        // Right and bottom are exclusive: left 0 and width 1920 give 1920, where QRect::right()
        // would give 1919.
        rects.push_back({g.left(), g.top(), g.left() + g.width(), g.top() + g.height()});
    }
    return rects;
}

} // namespace platform::gui
