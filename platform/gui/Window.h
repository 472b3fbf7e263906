// The base of dialogs, sheets and controls: a Qt widget behind our own
// calls. Texts are UTF-8; positions are pixels relative to the parent.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/gui/Events.h"
#include "platform/gui/Geometry.h"
#include "platform/gui/Messages.h"
#include "platform/Export.h"

VELT_API_BEGIN

class QWidget;

namespace platform::gui {

namespace detail {
class EventWatch;
// Counts the window's widgets: odd while one exists. Shared with the calls
// posted for the window, which run only while the widget they were posted
// for still exists.
struct WindowLife {
    std::atomic<unsigned long long> generation{0};
    bool Exists(unsigned long long g) const { return (g & 1) != 0 && generation.load() == g; }
};
}

// A window answers messages (OnMessage) besides its mouse and key events.
class Window : public MessageTarget {
public:
    Window();
    virtual ~Window();

    // The widget while the window exists (null before it is created and
    // after it is destroyed).
    QWidget* Widget() const { return m_widget; }
    bool Exists() const { return m_widget != nullptr; }
    // Which widget the window has, for calls posted to it from any thread
    // (PostToUiThread); the window itself must exist while a thread reads it.
    const std::shared_ptr<detail::WindowLife>& Life() const { return m_life; }

    void Enable(bool enable = true);
    bool IsEnabled() const;
    // Shown unless hidden itself (whether its parent is shown does not matter).
    void Show(bool show = true);
    bool IsVisible() const;
    void SetFocus();
    bool HasFocus() const;
    virtual void SetText(std::string_view utf8);
    virtual std::string GetText() const;
    Rect GetRect() const;
    // The window's rectangle in screen coordinates.
    Rect GetScreenRect() const;
    void Move(const Rect& r);
    void Invalidate();

    // Mouse capture: while the window holds it, moves and the release reach
    // the window wherever the pointer is. Released when the widget goes.
    void CaptureMouse();
    void ReleaseMouse();
    bool HasCapture() const;

    // Mouse and key events reaching the window (after the widget's own use).
    void OnMouse(std::function<void(const MouseEvent&)> handler);
    void OnKey(std::function<void(const KeyEvent&)> handler);
    // Mouse events before the widget's own handling, also those over the
    // viewport of a scrolled widget (a multi-line edit, a list).
    void OnMouseBefore(std::function<void(const MouseEvent&)> handler);
    // Key events after the widget's own handling (a caret already moved).
    void OnKeyAfter(std::function<void(const KeyEvent&)> handler);
    // Key events before anyone else's handling: a handler that answers true
    // takes the key, so that neither the widget nor its dialog acts on it
    // (a list that moves lines itself, an edit whose Return is its own).
    void OnKeyFirst(std::function<bool(const KeyEvent&)> handler);

protected:
    // Takes the widget; the Qt parent owns it when it has one, else this window does.
    void Attach(QWidget* widget);
    // Forgets the widget (deleting it when this window owns it).
    void Detach();
    // Forgets and deletes the widget, owned or not.
    void DestroyWidget();
    // Called from the widget's focus events.
    virtual void FocusChanged(bool /*gained*/) {}

private:
    friend class detail::EventWatch;
    QWidget* m_widget = nullptr;
    bool m_owns = false;
    std::function<void(const MouseEvent&)> m_mouse;
    std::function<void(const KeyEvent&)> m_key;
    std::function<void(const MouseEvent&)> m_mouseBefore;
    std::function<void(const KeyEvent&)> m_keyAfter;
    std::function<bool(const KeyEvent&)> m_keyFirst;
    std::unique_ptr<detail::EventWatch> m_watch;
    const std::shared_ptr<detail::WindowLife> m_life = std::make_shared<detail::WindowLife>();
};

} // namespace platform::gui

VELT_API_END
