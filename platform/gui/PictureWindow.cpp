/*
 * Shows a bitmap in a frameless Qt widget and passes requests to close on to the owner's handler.
 * The picture is kept apart from the widget, so one set before Create is painted once the window
 * is shown, and it survives a later Create, which replaces the widget.
 */
#include "platform/gui/PictureWindow.h"

#include <QCloseEvent>
#include <QPainter>
#include <QWidget>

namespace platform::gui {

class PictureWindow::Surface : public QWidget {
public:
    explicit Surface(PictureWindow& owner) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_owner(owner)
    {
        // Qt does not erase the background before paintEvent with this attribute.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (!m_owner.m_picture.IsNull())
            painter.drawImage(0, 0, m_owner.m_picture.Image());
    }
    void closeEvent(QCloseEvent* e) override
    {
        // An accepted event would let Qt hide the widget; ignoring it leaves the decision to the
        // handler.
        e->ignore();
        if (m_owner.m_onClose)
            m_owner.m_onClose();
    }

private:
    PictureWindow& m_owner;
};

PictureWindow::PictureWindow() = default;

PictureWindow::~PictureWindow()
{
    Destroy();
}

void PictureWindow::Create(const Rect& rect, const std::string& title)
{
    Destroy();
    auto* widget = new Surface(*this);
    widget->setWindowTitle(QString::fromStdString(title));
    widget->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    Attach(widget);
}

void PictureWindow::Destroy()
{
    // The check lets Create and the destructor call this whether or not a widget exists.
    if (Exists())
        DestroyWidget();
}

void PictureWindow::SetPicture(const Bitmap& picture)
{
    m_picture = picture;
    if (Exists())
        Widget()->update();
}

Point PictureWindow::Position() const
{
    if (!Exists())
        return {};
    const QPoint at = Widget()->pos();
    return {at.x(), at.y()};
}

void PictureWindow::MoveTo(Point topLeft)
{
    if (Exists())
        Widget()->move(topLeft.x, topLeft.y);
}

void PictureWindow::RequestClose()
{
    if (Exists() && m_onClose)
        m_onClose();
}

} // namespace platform::gui
