#include "editor/shell/SplashWnd.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include "platform/Paths.h"

namespace {

constexpr int kSplashMs = 1000;

QPointer<QLabel>& Splash()
{
    static QPointer<QLabel> splash;
    return splash;
}

// Hides the splash window at the first key or mouse press anywhere.
class SplashHider : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::NonClientAreaMouseButtonPress:
            if (Splash())
                Splash()->close();
            break;
        default: break;
        }
        return false;
    }
};

} // namespace

bool ShowSplash(const std::string& programDir, QWidget* over)
{
    if (Splash())
        return true;
    const auto file = platform::FindCaseInsensitive(platform::JoinPath(programDir, "logo.bmp"));
    if (!file)
        return false;
    QPixmap picture;
    if (!picture.load(QString::fromStdString(*file), "BMP"))
        return false;
    auto* splash = new QLabel(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->setPixmap(picture);
    splash->resize(picture.size());
    const QRect area = over && over->screen() ? over->screen()->geometry()
                                              : QApplication::primaryScreen()->geometry();
    splash->move(area.center() - splash->rect().center());
    auto* hider = new SplashHider(splash);
    qApp->installEventFilter(hider);
    Splash() = splash;
    splash->show();
    QTimer::singleShot(kSplashMs, splash, [splash] { splash->close(); });
    return true;
}

bool IsSplashShowing()
{
    return !Splash().isNull();
}
