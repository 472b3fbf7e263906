/*
 * Wraps a QDockWidget as a bar of the frame: creation builds the dock and attaches it to the base
 * window, and the content calls reach it through an unchecked cast, doing nothing while there is
 * no dock.
 */
#include "platform/gui/DockBar.h"

#include <QDockWidget>
#include <QMainWindow>

#include "platform/gui/FrameWindow.h"

namespace platform::gui {

DockBar::DockBar() = default;
DockBar::~DockBar() = default;

bool DockBar::Create(FrameWindow& frame, std::string_view title, int barId)
{
    if (!frame.MainWindow())
        return false;
    auto* dock = new QDockWidget(QString::fromUtf8(title.data(), static_cast<int>(title.size())),
                                 frame.MainWindow());
    // Bar id 7 gives "dockbar7"; QMainWindow identifies docks by object name when it saves a
    // layout, so ids must differ.
    dock->setObjectName(QStringLiteral("dockbar%1").arg(barId));
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable |
                      QDockWidget::DockWidgetClosable);
    m_barId = barId;
    Attach(dock);
    return true;
}

QDockWidget* DockBar::Dock() const
{
    return static_cast<QDockWidget*>(Widget());
}

void DockBar::SetContent(QWidget* content)
{
    if (Dock())
        Dock()->setWidget(content);
}

QWidget* DockBar::Content() const
{
    return Dock() ? Dock()->widget() : nullptr;
}

} // namespace platform::gui
