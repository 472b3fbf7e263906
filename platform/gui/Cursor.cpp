/*
 * CursorPos answers a position placed by a test before it asks Qt, and BusyCursor pushes and pops
 * Qt's application-wide override cursor.
 */
#include "platform/gui/Cursor.h"

#include <QCursor>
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

BusyCursor::BusyCursor()
{
    // Qt stacks override cursors, so with nested objects the wait cursor stays until the outermost
    // one ends.
    if (qGuiApp)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    if (qGuiApp)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace platform::gui
