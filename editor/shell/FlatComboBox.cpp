/*
 * Lays flat frames over what QComboBox paints and changes them as the pointer comes, presses and
 * leaves. A mouse move only starts the timer; its ticks compare the cursor with the control, keep
 * the shared hover flag and store a look, which paintEvent() reads on each repaint. The event
 * filter sees keys before the combo or its edit field does and turns Enter into a message posted
 * to the active view. It also feeds the edit field's mouse events into the same hover machine,
 * because they do not reach the combo's own handlers.
 */
#include "editor/shell/FlatComboBox.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>

#include "editor/screen/PicDoc.h"
#include "platform/gui/Cursor.h"
#include "platform/gui/Events.h"
#include "platform/gui/UiThread.h"

namespace {

using platform::gui::Rect;

// Raised drawn on one of the flat combo boxes.
bool& SharedHover()
{
    static bool hover = false;
    return hover;
}

QRect ToQRect(const Rect& r)
{
    // Rect's right and bottom lie just outside the area, so the width and height are passed on,
    // not the corner.
    return QRect(r.left, r.top, r.Width(), r.Height());
}

// A frame one pixel wide: top and left in one colour, right and bottom
// (with both far corners) in the other.
void Draw3dRect(QPainter& painter, const Rect& r, const QColor& topLeft, const QColor& bottomRight)
{
    // A very small control can leave nothing after the insets; then no line is drawn.
    if (r.IsEmpty())
        return;
    const QRect q = ToQRect(r);
    // The top and left lines stop one pixel short. For a 10 by 5 rectangle at 0,0 the top covers x
    // 0 to 8, while the right column at x 9 and the bottom row at y 4 run full length and take
    // both far corners.
    painter.fillRect(q.left(), q.top(), q.width() - 1, 1, topLeft);
    painter.fillRect(q.left(), q.top(), 1, q.height() - 1, topLeft);
    painter.fillRect(q.right(), q.top(), 1, q.height(), bottomRight);
    painter.fillRect(q.left(), q.bottom(), q.width(), 1, bottomRight);
}

} // namespace

CFlatComboBox::CFlatComboBox(int controlId, bool editable, ViewFinder activeView)
    : m_controlId(controlId),
      m_activeView(std::move(activeView)),
      m_timers([this](int id) { OnTimer(id); })
{
    setEditable(editable);
    // Enter in a drop-down adds nothing to the list.
    setInsertPolicy(QComboBox::NoInsert);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports moves only while a button is held, and the hover would never
    // start.
    setMouseTracking(true);
    installEventFilter(this);
    // lineEdit() is null unless the combo is editable.
    if (QLineEdit* edit = lineEdit()) {
        edit->setMouseTracking(true);
        edit->installEventFilter(this);
    }
}

CFlatComboBox::~CFlatComboBox()
{
    // The timer callback captures this, so no tick may arrive once the object is being taken
    // apart.
    m_timers.KillAll();
}

bool CFlatComboBox::IsHoverDrawn()
{
    return SharedHover();
}

// ---- The hover machine ---------------------------------------------------------

void CFlatComboBox::OnMouseMove()
{
    m_timers.Set(kHoverTimer, kHoverPeriodMs);
}

void CFlatComboBox::OnLButtonDown()
{
    m_leftDown = true;
}

void CFlatComboBox::OnLButtonUp()
{
    // A tick that drew the pressed look has also stopped the timer and cleared the hover flag, so
    // the control then stays flat until the next mouse move.
    m_leftDown = false;
    m_look = FlatLook::Flat;
    update();
}

void CFlatComboBox::OnTimer(int id)
{
    if (id != kHoverTimer)
        return;
    // The comparison is made in screen coordinates: a combo of 80 by 20 at 100,50 gives the
    // rectangle 100,50,180,70.
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    const Rect window{origin.x(), origin.y(), origin.x() + width(), origin.y() + height()};
    bool& hover = SharedHover();
    // A held button counts before the pointer's position. The pressed look is drawn only if a
    // raised one stood before, and the timer ends either way.
    if (m_leftDown) {
        m_timers.Kill(kHoverTimer);
        if (hover) {
            DrawLook(FlatLook::Pressed);
            hover = false;
        }
    } else if (window.Contains(platform::gui::CursorPos())) {
        // While the flag is set by another combo this one stays flat, but its timer runs on and
        // tries again at the next tick.
        if (!hover) {
            hover = true;
            DrawLook(FlatLook::Raised);
        }
    } else {
        m_timers.Kill(kHoverTimer);
        if (hover) {
            DrawLook(FlatLook::Flat);
            hover = false;
        }
    }
}

// ---- Keys ------------------------------------------------------------------------

int CFlatComboBox::EnterMessage() const
{
    return m_controlId == kStateComboId ? kMsgStateComboEnter : kMsgZoomComboEnter;
}

bool CFlatComboBox::PreTranslateKey(int virtualKey)
{
    // An empty ViewFinder must be caught here, since calling an empty std::function throws.
    if (virtualKey != platform::gui::vk::Return || !m_activeView)
        return false;
    CPicView* view = m_activeView();
    if (!view)
        return false;
    // The view reads the combo when the message arrives; a view closed by
    // then gets nothing.
    platform::gui::PostToUiThread([view = QPointer<CPicView>(view), message = EnterMessage()] {
        if (view)
            platform::gui::SendMessage(*view, message);
    });
    return true;
}

bool CFlatComboBox::PreTranslate(QEvent* event)
{
    // The cast below is valid for key events only.
    if (event->type() != QEvent::KeyPress)
        return false;
    return PreTranslateKey(platform::gui::VirtualKeyFromQt(static_cast<QKeyEvent*>(event)->key()));
}

// ---- Drawing ---------------------------------------------------------------------

void CFlatComboBox::DrawLook(FlatLook look)
{
    // The look stays until the machine draws another or the button is
    // released: the style repaints the control on its own while the
    // pointer moves over it.
    m_look = look;
    // repaint() paints at once within the tick, whereas update() would only queue it.
    repaint();
}

int CFlatComboBox::ButtonWidth() const
{
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

Rect CFlatComboBox::ButtonEdge(const Rect& client, int buttonWidth)
{
    // For a client of 0,0,100,22 and a button width of 17, the inset gives 2,2,98,20, the left
    // side moves to 81, and the result is 82,3,97,19.
    Rect button = client.Inflate(-2, -2);
    button.left = button.right - buttonWidth;
    return button.Inflate(-1, -1);
}

void CFlatComboBox::DrawFrames(QPainter& painter, const Rect& client, FlatLook look, bool enabled,
                               const QPalette& palette, int buttonWidth)
{
    const QColor face = palette.color(QPalette::Active, QPalette::Button);
    const QColor light = palette.color(QPalette::Active, QPalette::Light);
    const QColor shadow = palette.color(QPalette::Active, QPalette::Dark);
    // The face colour on both sides makes the outer frame vanish; a raised or pressed look gets a
    // sunken one, dark at the top left.
    if (look == FlatLook::Flat)
        Draw3dRect(painter, client, face, face);
    else
        Draw3dRect(painter, client, shadow, light);
    const QColor inner = enabled ? face : light;
    Draw3dRect(painter, client.Inflate(-1, -1), inner, inner);
    const Rect edge = ButtonEdge(client, buttonWidth);
    // This ring lies directly round the edge. It has to be painted first, because the pressed
    // edge, shifted by one pixel, puts its right and bottom sides on it.
    Draw3dRect(painter, edge.Inflate(1, 1), face, face);
    if (!enabled)
        return;
    switch (look) {
    case FlatLook::Flat: Draw3dRect(painter, edge, light, light); break;
    case FlatLook::Raised: Draw3dRect(painter, edge, light, shadow); break;
    case FlatLook::Pressed: Draw3dRect(painter, edge.Offset(1, 1), shadow, light); break;
    }
}

void CFlatComboBox::paintEvent(QPaintEvent* event)
{
    // The base class paints first, or it would cover the frames. Its painter has also ended by
    // then, as two may not be active on one widget.
    QComboBox::paintEvent(event);
    QPainter painter(this);
    DrawFrames(painter, Rect{0, 0, width(), height()}, m_look, isEnabled(), palette(), ButtonWidth());
}

// ---- Events ----------------------------------------------------------------------

void CFlatComboBox::mouseMoveEvent(QMouseEvent* event)
{
    OnMouseMove();
    QComboBox::mouseMoveEvent(event);
}

void CFlatComboBox::mousePressEvent(QMouseEvent* event)
{
    // The press is noted before the base handler, which may open the list, so that hidePopup()
    // finds it.
    if (event->button() == Qt::LeftButton)
        OnLButtonDown();
    QComboBox::mousePressEvent(event);
}

void CFlatComboBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonUp();
    QComboBox::mouseReleaseEvent(event);
}

void CFlatComboBox::hidePopup()
{
    QComboBox::hidePopup();
    // The dropped list took the button's release.
    if (m_leftDown)
        OnLButtonUp();
}

bool CFlatComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this || watched == lineEdit()) {
        if (PreTranslate(event))
            return true;
        // The combo's own mouse events arrive through its overrides; watching them here as well
        // would handle them twice. The edit field still receives its events afterwards.
        if (watched != this)
            Watch(event);
    }
    return QComboBox::eventFilter(watched, event);
}

void CFlatComboBox::Watch(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove: OnMouseMove(); break;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            OnLButtonDown();
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            OnLButtonUp();
        break;
    default: break;
    }
}
