/*
 * Puts a Qt widget behind Window and turns its events into handler calls. Attach installs an
 * EventWatch as event filter, and from there focus, mouse, wheel and key events go to FocusChanged
 * and the stored handlers. The widget goes either through Detach or by Qt destroying it; both
 * clear m_widget and raise the generation, by which posted calls tell that their widget is gone.
 * Without a widget, calls do nothing or answer with false, empty text or a default rectangle.
 */
#include "platform/gui/Window.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWheelEvent>
#include <QWidget>

#include "platform/gui/Application.h"

namespace platform::gui {

namespace detail {

// Watches a window's widget for focus, mouse and key events (an event
// filter needs no meta-object of its own).
class EventWatch : public QObject {
public:
    explicit EventWatch(Window& w) : m_window(w) {}

    bool eventFilter(QObject* object, QEvent* e) override
    {
        // Events of a scroll area's viewport come here too; only mouse buttons and moves are
        // passed on, and only to m_mouseBefore.
        if (object != m_window.m_widget) {
            if (object == ViewportOf(m_window.m_widget) && IsMouse(e->type()) && m_window.m_mouseBefore)
                m_window.m_mouseBefore(MouseEventFromQt(*static_cast<QMouseEvent*>(e)));
            return false;
        }
        switch (e->type()) {
        case QEvent::FocusIn: m_window.FocusChanged(true); break;
        case QEvent::FocusOut: m_window.FocusChanged(false); break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            if (m_window.m_mouseBefore)
                m_window.m_mouseBefore(MouseEventFromQt(*static_cast<QMouseEvent*>(e)));
            Mouse(static_cast<QMouseEvent*>(e));
            break;
        case QEvent::Wheel: Wheel(static_cast<QWheelEvent*>(e)); break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // A true answer ends the event here: m_key, the widget and m_keyAfter do not get the
            // key.
            if (m_window.m_keyFirst && m_window.m_keyFirst(KeyEventFromQt(*static_cast<QKeyEvent*>(e))))
                return true;
            Key(static_cast<QKeyEvent*>(e));
            if (m_window.m_keyAfter) {
                // The widget handles the key first (event() itself passes no filter).
                static_cast<QObject*>(m_window.m_widget)->event(e);
                m_window.m_keyAfter(KeyEventFromQt(*static_cast<QKeyEvent*>(e)));
                // The widget has had the event from the call above, so true keeps Qt from handing
                // it over a second time.
                return true;
            }
            break;
        default: break;
        }
        return false;
    }

    static QWidget* ViewportOf(QWidget* w)
    {
        auto* area = qobject_cast<QAbstractScrollArea*>(w);
        return area ? area->viewport() : nullptr;
    }

    static bool IsMouse(QEvent::Type t)
    {
        return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick
               || t == QEvent::MouseMove;
    }

private:
    void Mouse(QMouseEvent* e)
    {
        if (m_window.m_mouse)
            m_window.m_mouse(MouseEventFromQt(*e));
    }
    void Wheel(QWheelEvent* e)
    {
        if (m_window.m_mouse)
            m_window.m_mouse(MouseEventFromQt(*e));
    }
    void Key(QKeyEvent* e)
    {
        if (m_window.m_key)
            m_window.m_key(KeyEventFromQt(*e));
    }

    Window& m_window;
};

} // namespace detail

Window::Window() = default;

Window::~Window()
{
    Detach();
}

void Window::Attach(QWidget* widget)
{
    // Must come first, to give up the old widget. The new one must not be null, nor the one
    // already attached, which Detach would delete if owned.
    Detach();
    EnsureApplication();
    m_widget = widget;
    m_owns = widget->parentWidget() == nullptr;
    // For example, the first Attach makes the generation 1, Detach 2 and the next Attach 3, so a
    // call posted at 1 does not run for the new widget.
    m_life->generation.fetch_add(1); // odd: a widget exists
    m_watch = std::make_unique<detail::EventWatch>(*this);
    widget->installEventFilter(m_watch.get());
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        area->viewport()->installEventFilter(m_watch.get());
    QObject::connect(widget, &QObject::destroyed, m_watch.get(), [this] {
        // Qt deleted the widget, for example with its parent. The generation turns even here, and
        // a later Detach finds m_widget null and does not count again.
        if (m_widget)
            m_life->generation.fetch_add(1);
        m_widget = nullptr;
        m_owns = false;
    });
}

void Window::Detach()
{
    // The capture must go while m_widget is still set, as HasCapture compares against it.
    ReleaseMouse();
    QWidget* w = m_widget;
    const bool owns = m_owns;
    // A widget owned by its Qt parent may outlive this window, so its events and signals must stop
    // reaching the window here.
    m_watch.reset(); // disconnects the destroyed signal
    if (m_widget)
        m_life->generation.fetch_add(1);
    m_widget = nullptr;
    m_owns = false;
    if (w && owns)
        delete w;
}

void Window::DestroyWidget()
{
    // Both are read before Detach clears them. Detach deletes an owned widget itself, so only one
    // that is not owned is left to delete.
    QWidget* w = m_widget;
    const bool owns = m_owns;
    Detach();
    if (w && !owns)
        delete w;
}

void Window::Enable(bool enable)
{
    if (m_widget)
        m_widget->setEnabled(enable);
}

bool Window::IsEnabled() const
{
    return m_widget && m_widget->isEnabled();
}

void Window::Show(bool show)
{
    if (m_widget)
        m_widget->setVisible(show);
}

bool Window::IsVisible() const
{
    return m_widget && !m_widget->isHidden();
}

void Window::SetFocus()
{
    if (m_widget)
        m_widget->setFocus(Qt::OtherFocusReason);
}

bool Window::HasFocus() const
{
    return m_widget && m_widget->hasFocus();
}

void Window::SetText(std::string_view utf8)
{
    if (m_widget)
        m_widget->setWindowTitle(QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size())));
}

std::string Window::GetText() const
{
    return m_widget ? m_widget->windowTitle().toStdString() : std::string();
}

Rect Window::GetRect() const
{
    if (!m_widget)
        return {};
    const QRect g = m_widget->geometry();
    // The right and bottom edges are exclusive: left 10 and width 100 give right 110, where
    // QRect::right() would be 109.
    return {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

Rect Window::GetScreenRect() const
{
    if (!m_widget)
        return {};
    const QPoint origin = m_widget->mapToGlobal(QPoint(0, 0));
    return {origin.x(), origin.y(), origin.x() + m_widget->width(), origin.y() + m_widget->height()};
}

void Window::Move(const Rect& r)
{
    if (m_widget)
        m_widget->setGeometry(r.left, r.top, r.Width(), r.Height());
}

void Window::Invalidate()
{
    if (m_widget)
        m_widget->update();
}

void Window::CaptureMouse()
{
    if (m_widget)
        m_widget->grabMouse();
}

void Window::ReleaseMouse()
{
    if (HasCapture())
        m_widget->releaseMouse();
}

bool Window::HasCapture() const
{
    return m_widget && QWidget::mouseGrabber() == m_widget;
}

// This setter and the four below each keep a single handler: a new one replaces the last, and an
// empty one turns it off.
void Window::OnMouse(std::function<void(const MouseEvent&)> handler)
{
    m_mouse = std::move(handler);
}

void Window::OnKey(std::function<void(const KeyEvent&)> handler)
{
    m_key = std::move(handler);
}

void Window::OnMouseBefore(std::function<void(const MouseEvent&)> handler)
{
    m_mouseBefore = std::move(handler);
}

void Window::OnKeyAfter(std::function<void(const KeyEvent&)> handler)
{
    m_keyAfter = std::move(handler);
}

void Window::OnKeyFirst(std::function<bool(const KeyEvent&)> handler)
{
    m_keyFirst = std::move(handler);
}

} // namespace platform::gui
