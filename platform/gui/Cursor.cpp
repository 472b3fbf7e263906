#include "platform/gui/Cursor.h"

#include <QCursor>
#include <QWidget>
#include <QGuiApplication>

namespace platform::gui {

namespace {

std::optional<Point>& PlacedForTesting()
{
    static std::optional<Point> placed;
    return placed;
}

} // namespace

Point CursorPos()
{
    if (PlacedForTesting())
        return *PlacedForTesting();
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

void SetCursorPosForTesting(std::optional<Point> pos)
{
    PlacedForTesting() = pos;
}

void SetStandardCursor(QWidget& widget, int id)
{
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (id) {
    case cursor_id::Cross: shape = Qt::CrossCursor; break;
    case cursor_id::SizeNwse: shape = Qt::SizeFDiagCursor; break;
    case cursor_id::SizeNesw: shape = Qt::SizeBDiagCursor; break;
    case cursor_id::SizeWe: shape = Qt::SizeHorCursor; break;
    case cursor_id::SizeNs: shape = Qt::SizeVerCursor; break;
    case cursor_id::SizeAll: shape = Qt::SizeAllCursor; break;
    default: break;
    }
    widget.setCursor(QCursor(shape));
}

BusyCursor::BusyCursor()
{
    if (qGuiApp)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    if (qGuiApp)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace platform::gui
