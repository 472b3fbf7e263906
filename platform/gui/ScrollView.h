// A scroll area whose viewport paints through a canvas: each paint draws
// into a bitmap of the viewport's size, which then goes to the screen in
// one copy, so nothing flickers and nothing is erased first. The scroll
// bars cover the scroll sizes; mouse and key events reach the view in the
// system's terms, at device pixels of the viewport.
#pragma once

#include <functional>

#include <QAbstractScrollArea>

#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Events.h"
#include "platform/gui/Geometry.h"
#include "platform/Export.h"

VELT_API_BEGIN

namespace platform::gui {

class ScrollView : public QAbstractScrollArea {
public:
    explicit ScrollView(QWidget* parent = nullptr);
    ~ScrollView() override;

    // What the bars scroll over, in device pixels; its top-left shows at the
    // viewport's top-left while nothing is scrolled.
    void SetScrollSizes(Size total);
    Size GetScrollSizes() const { return m_total; }
    // The device point of the scrolled area at the viewport's top-left.
    Point GetScrollPosition() const;
    void ScrollToPosition(Point position);
    Size GetClientSize() const;

    // Paints a device rectangle of the viewport again, or all of it.
    void InvalidateDevice(const Rect& rect);
    void InvalidateAll();

    // As large as the scroll sizes with the frame around them: a new window
    // of the view shows all of it where the screen has room.
    QSize sizeHint() const override;

    // Mouse capture: while the view holds it, moves and the release reach
    // the view wherever the pointer is.
    void CaptureMouse();
    void ReleaseMouse();
    bool HasCapture() const;

    // The viewport as the last paint drew it.
    const Bitmap& LastPaint() const { return m_buffer; }

    // Draws over the picture the viewport shows (device pixels, default
    // mapping) and shows the result without painting the view again: the
    // paints that follow show that picture until the view is invalidated or
    // resized. Without a picture of the viewport's size one is painted first.
    void DrawOnShown(const std::function<void(Canvas&)>& draw);

protected:
    // Draws the whole viewport into `dc` (device pixels, default mapping).
    virtual void OnDraw(Canvas& dc) = 0;
    virtual void OnMouseEvent(const MouseEvent&) {}
    virtual void OnKeyEvent(const KeyEvent&) {}
    // The context menu is asked for (the right button, the menu key) at a
    // point in screen coordinates.
    virtual void OnContextMenu(Point /*screenPoint*/) {}
    // The keyboard focus came or went; a pop-up or menu that opens takes it
    // from no one.
    virtual void OnFocusChange(bool /*gained*/) {}

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void UpdateBars();

    // Paints the view into the buffer.
    void PaintBuffer(Size client);

    Size m_total;
    Bitmap m_buffer;
    bool m_bufferShown = false; // the paints show the buffer as it is
};

} // namespace platform::gui

VELT_API_END
