#include "editor/shell/SplashWnd.h"

#include <QApplication>
#include <QEvent>
#include <QPixmap>
#include <QPointer>
#include <QScreen>

#include "platform/Paths.h"
#include "platform/gui/UiThread.h"

namespace {

bool& SplashEnabled()
{
    static bool enabled = false;
    return enabled;
}

QPointer<CSplashWnd>& TheSplash()
{
    static QPointer<CSplashWnd> splash;
    return splash;
}

} // namespace

CSplashWnd::CSplashWnd()
    : QLabel(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_timers([this](int id) {
          if (id == kHideTimer)
              HideSplashScreen();
      })
{
}

void CSplashWnd::EnableSplashScreen(bool enable)
{
    SplashEnabled() = enable;
}

bool CSplashWnd::IsSplashScreenEnabled()
{
    return SplashEnabled();
}

CSplashWnd* CSplashWnd::Showing()
{
    return TheSplash().data();
}

bool CSplashWnd::ShowSplashScreen(const std::string& programDir, QWidget* over)
{
    if (!SplashEnabled())
        return false;
    if (TheSplash())
        return true;
    const auto file = platform::FindCaseInsensitive(platform::JoinPath(programDir, "logo.bmp"));
    if (!file)
        return false;
    QPixmap picture;
    if (!picture.load(QString::fromStdString(*file), "BMP"))
        return false;
    auto* splash = new CSplashWnd;
    splash->setPixmap(picture);
    splash->resize(picture.size());
    const QScreen* screen = over && over->screen() ? over->screen() : QApplication::primaryScreen();
    splash->move(screen->geometry().center() - splash->rect().center());
    qApp->installEventFilter(splash);
    TheSplash() = splash;
    splash->show();
    splash->m_timers.Set(kHideTimer, kShowMs);
    return true;
}

void CSplashWnd::HideSplashScreen()
{
    qApp->removeEventFilter(this);
    m_timers.Kill(kHideTimer);
    hide();
    TheSplash() = nullptr;
    deleteLater();
}

bool CSplashWnd::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        // A window shown after the splash (the main frame) does not cover it.
        if (watched != this && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            platform::gui::PostToUiThread([splash = QPointer<CSplashWnd>(this)] {
                if (splash)
                    splash->raise();
            });
        return false;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        HideSplashScreen();
        return true; // the press that ends the splash goes no further
    default: return false;
    }
}
