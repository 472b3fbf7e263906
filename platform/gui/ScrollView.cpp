/*
 * Puts a bitmap between the view's drawing and the screen: a paint event has OnDraw fill the whole
 * bitmap, then copies just the exposed rectangles. One flag says whether the bitmap may be shown
 * again as it stands; DrawOnShown sets it, while invalidating, scrolling and resizing clear it.
 * The bar ranges depend on both the total size and the viewport, so a change of either recomputes
 * them. Qt's input and focus events are converted and handed to the virtual handlers.
 */
#include "platform/gui/ScrollView.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace platform::gui {

ScrollView::ScrollView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Qt erases nothing before a paint, so paintEvent has to cover each exposed pixel, which the
    // copy from the full-size buffer does.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    // Without tracking, moves would arrive only while a button is down.
    viewport()->setMouseTracking(true);
}

ScrollView::~ScrollView() = default;

void ScrollView::SetScrollSizes(Size total)
{
    m_total = {std::max(total.cx, 0), std::max(total.cy, 0)};
    UpdateBars();
    InvalidateAll();
}

Point ScrollView::GetScrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void ScrollView::ScrollToPosition(Point position)
{
    // The bars clamp the value: with a range of 0 to 700, a request for 900 ends at 700.
    horizontalScrollBar()->setValue(position.x);
    verticalScrollBar()->setValue(position.y);
}

Size ScrollView::GetClientSize() const
{
    return {viewport()->width(), viewport()->height()};
}

QSize ScrollView::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return {m_total.cx + frame, m_total.cy + frame};
}

void ScrollView::InvalidateDevice(const Rect& rect)
{
    // Even a small rectangle drops the kept picture, because PaintBuffer draws the whole viewport.
    m_bufferShown = false;
    const Rect r = rect.Normalized();
    viewport()->update(r.left, r.top, r.Width(), r.Height());
}

void ScrollView::InvalidateAll()
{
    m_bufferShown = false;
    viewport()->update();
}

void ScrollView::DrawOnShown(const std::function<void(Canvas&)>& draw)
{
    const Size client = GetClientSize();
    if (client.cx <= 0 || client.cy <= 0)
        return;
    // An ordinary paint leaves the flag false, so the first call draws the view afresh; further
    // calls add to the same picture.
    if (!m_bufferShown || m_buffer.GetSize() != client)
        PaintBuffer(client);
    {
        Canvas dc(m_buffer);
        draw(dc);
    }
    m_bufferShown = true;
    viewport()->update();
}

void ScrollView::PaintBuffer(Size client)
{
    if (m_buffer.GetSize() != client)
        m_buffer = Bitmap(client.cx, client.cy, 32);
    // Nothing here clears a reused bitmap, so OnDraw must cover all of it.
    Canvas dc(m_buffer);
    OnDraw(dc);
}

void ScrollView::CaptureMouse()
{
    viewport()->grabMouse();
}

void ScrollView::ReleaseMouse()
{
    if (HasCapture())
        viewport()->releaseMouse();
}

bool ScrollView::HasCapture() const
{
    return QWidget::mouseGrabber() == viewport();
}

void ScrollView::UpdateBars()
{
    const Size client = GetClientSize();
    // A total width of 1000 in a viewport of 300 gives the range 0 to 700, a page of 300 and a
    // step of 30. A total that fits gives an empty range.
    horizontalScrollBar()->setRange(0, std::max(0, m_total.cx - client.cx));
    horizontalScrollBar()->setPageStep(std::max(1, client.cx));
    horizontalScrollBar()->setSingleStep(std::max(1, client.cx / 10));
    verticalScrollBar()->setRange(0, std::max(0, m_total.cy - client.cy));
    verticalScrollBar()->setPageStep(std::max(1, client.cy));
    verticalScrollBar()->setSingleStep(std::max(1, client.cy / 10));
}

void ScrollView::paintEvent(QPaintEvent* event)
{
    const Size client = GetClientSize();
    if (client.cx <= 0 || client.cy <= 0)
        return;
    if (!m_bufferShown || m_buffer.GetSize() != client) {
        m_bufferShown = false;
        PaintBuffer(client);
    }
    // Only the rectangles to be painted leave the buffer.
    QPainter painter(viewport());
    for (const QRect& r : event->region())
        painter.drawImage(r.topLeft(), m_buffer.Image(), r);
}

void ScrollView::resizeEvent(QResizeEvent* event)
{
    m_bufferShown = false;
    QAbstractScrollArea::resizeEvent(event);
    UpdateBars();
}

void ScrollView::scrollContentsBy(int, int)
{
    // The deltas are not needed, as the pixels are drawn anew rather than shifted.
    InvalidateAll();
}

void ScrollView::mousePressEvent(QMouseEvent* event)
{
    OnMouseEvent(MouseEventFromQt(*event));
}

void ScrollView::mouseReleaseEvent(QMouseEvent* event)
{
    OnMouseEvent(MouseEventFromQt(*event));
}

void ScrollView::mouseDoubleClickEvent(QMouseEvent* event)
{
    OnMouseEvent(MouseEventFromQt(*event));
}

void ScrollView::mouseMoveEvent(QMouseEvent* event)
{
    OnMouseEvent(MouseEventFromQt(*event));
}

void ScrollView::contextMenuEvent(QContextMenuEvent* event)
{
    OnContextMenu({event->globalPos().x(), event->globalPos().y()});
}

// The view takes its keys itself: the arrows move parts, they do not scroll.
void ScrollView::keyPressEvent(QKeyEvent* event)
{
    OnKeyEvent(KeyEventFromQt(*event));
}

void ScrollView::keyReleaseEvent(QKeyEvent* event)
{
    OnKeyEvent(KeyEventFromQt(*event));
}

void ScrollView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    OnFocusChange(true);
}

void ScrollView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    // A pop-up that takes the focus is not reported as a loss, yet its return is reported as a
    // gain, so handlers can see two gains in a row.
    if (event->reason() != Qt::PopupFocusReason)
        OnFocusChange(false);
}

} // namespace platform::gui
