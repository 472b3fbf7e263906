// CFlatComboBox: the combo box of the zoom and state toolbars. It lies flat
// in its bar; while the pointer is over it the edge of its drop-down button
// stands raised, and it looks pressed once the left button goes down on it.
// A timer of 10 ms watches the pointer while it moves. One hover flag serves
// every flat combo box of the editor, so that only one of them stands
// raised at a time.
//
// Enter in the combo, while a screen view is active, is not the combo's:
// the view gets the combo's message (it then reads the combo).
#pragma once

#include <functional>

#include <QComboBox>

#include "editor/screen/ScreenHost.h"
#include "platform/gui/Geometry.h"
#include "platform/gui/Timer.h"

class CPicView;
class QPainter;
class QPalette;

// The control ids of the two combos; the message each sends the active
// screen view on Enter is the screen editor's.
inline constexpr int kZoomComboId = 32865;
inline constexpr int kStateComboId = 32795;

enum class FlatLook { Flat, Raised, Pressed };

class CFlatComboBox : public QComboBox {
public:
    // The screen view that is active, or none.
    using ViewFinder = std::function<CPicView*()>;
    static constexpr int kHoverTimer = 1;
    static constexpr int kHoverPeriodMs = 10;

    // An editable combo is a drop-down with an edit field, else a drop-down list.
    CFlatComboBox(int controlId, bool editable, ViewFinder activeView);
    ~CFlatComboBox() override;

    int ControlId() const { return m_controlId; }
    platform::gui::Timers& Timers() { return m_timers; }
    bool IsLeftButtonDown() const { return m_leftDown; }
    // The look on the control now: flat until the hover machine draws another.
    FlatLook Look() const { return m_look; }
    // The hover flag that every flat combo box shares: a raised look stands.
    static bool IsHoverDrawn();

    // The hover machine.
    void OnMouseMove();
    void OnLButtonDown();
    void OnLButtonUp();
    void OnTimer(int id);
    // Enter while a screen view is active posts the combo's message to the
    // view and answers true: the key goes no further. False for every other
    // key, and for Enter without an active view.
    bool PreTranslateKey(int virtualKey);
    // The message the combo posts on Enter.
    int EnterMessage() const;

    // Draws the frames of `look` on the client rectangle `client`: the outer
    // 3-D frame, the inner frame, the frame round the drop-down button of
    // width `buttonWidth` and, while enabled, the button's edge.
    static void DrawFrames(QPainter& painter, const platform::gui::Rect& client, FlatLook look, bool enabled,
                           const QPalette& palette, int buttonWidth);
    // The rectangle whose edge shows the look (before the pressed shift).
    static platform::gui::Rect ButtonEdge(const platform::gui::Rect& client, int buttonWidth);
    // The width of the drop-down button area: the style's scroll-bar thumb width.
    int ButtonWidth() const;
    // The dropped list closes: a release of the button that it took counts too.
    void hidePopup() override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DrawLook(FlatLook look);
    // The mouse events of the edit field count as the combo's own.
    void Watch(QEvent* event);
    // Keys of the combo and its edit field, before they are dispatched.
    bool PreTranslate(QEvent* event);

    int m_controlId;
    ViewFinder m_activeView;
    platform::gui::Timers m_timers;
    bool m_leftDown = false;
    FlatLook m_look = FlatLook::Flat;
};
