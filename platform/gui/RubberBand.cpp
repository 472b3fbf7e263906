/*
 * Tracks a band synchronously: an event filter on the widget turns moves and the left release into
 * a rectangle, while a nested event loop holds the caller until the filter finishes. The filter's
 * end point and its done and accepted flags are the result, read after the loop. A process-wide
 * hook may drive the same filter before the loop would start.
 */
#include "platform/gui/RubberBand.h"

#include <utility>

#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

namespace platform::gui {

namespace {

RubberBandHook& Hook()
{
    static RubberBandHook hook;
    return hook;
}

// Follows the mouse on the widget until the left button comes up or Esc is pressed.
class BandFilter : public QObject {
public:
    BandFilter(Point start, const RubberBandTracker::ShowBand& show) : m_start(start), m_end(start), m_show(show) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseMove: {
            const auto* e = static_cast<QMouseEvent*>(event);
            m_end = {static_cast<int>(e->position().x()), static_cast<int>(e->position().y())};
            const Rect band = Band();
            if (m_show)
                m_show(&band);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() != Qt::LeftButton)
                return true;
            m_end = {static_cast<int>(e->position().x()), static_cast<int>(e->position().y())};
            Finish(true);
            return true;
        }
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
                Finish(false);
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyRelease: return true;
        default: return false;
        }
    }

    // A drag from (20, 5) to (5, 30) gives the band 5, 5 to 20, 30, whatever direction the mouse
    // took.
    Rect Band() const { return Rect{m_start.x, m_start.y, m_end.x, m_end.y}.Normalized(); }
    bool Done() const { return m_done; }
    bool Accepted() const { return m_accepted; }
    void Finish(bool accepted)
    {
        // The first finish decides; a later release or Esc cannot change the outcome.
        if (m_done)
            return;
        m_done = true;
        m_accepted = accepted;
        m_loop.quit();
    }
    QEventLoop& Loop() { return m_loop; }

private:
    Point m_start;
    Point m_end;
    // Refers to the caller's function, so the filter must not outlive the Track call.
    const RubberBandTracker::ShowBand& m_show;
    QEventLoop m_loop;
    bool m_done = false;
    bool m_accepted = false;
};

} // namespace

bool RubberBandTracker::Track(QWidget& widget, Point start, Rect* band, const ShowBand& show)
{
    BandFilter filter(start, show);
    widget.installEventFilter(&filter);
    // Remembers whether the grab is taken here, so that a capture the widget already held survives
    // the tracking.
    const bool grabbed = QWidget::mouseGrabber() != &widget;
    if (grabbed)
        widget.grabMouse();
    const Rect first = filter.Band();
    if (show)
        show(&first);
    if (Hook()) {
        Hook()(widget);
        if (!filter.Done())
            filter.Finish(false); // a band the hook left open is cancelled
    }
    // Quitting a loop that is not yet running has no effect on a later exec, so a band already
    // finished must not enter it.
    if (!filter.Done())
        filter.Loop().exec();
    widget.removeEventFilter(&filter);
    if (grabbed && QWidget::mouseGrabber() == &widget)
        widget.releaseMouse();
    if (show)
        show(nullptr);
    // Written on cancel too, with the last point seen; only the return value tells the two apart.
    if (band)
        *band = filter.Band();
    return filter.Accepted();
}

RubberBandHook SetRubberBandHook(RubberBandHook hook)
{
    return std::exchange(Hook(), std::move(hook));
}

} // namespace platform::gui
