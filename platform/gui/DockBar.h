// A docking bar of the main frame (the project bar): a title, a bar id and
// one content widget, docked at an edge of the frame.
#pragma once

#include <string_view>

#include "platform/gui/Window.h"
#include "platform/Export.h"

VELT_API_BEGIN

class QDockWidget;

namespace platform::gui {

class FrameWindow;

class DockBar : public Window {
public:
    DockBar();
    ~DockBar() override;

    bool Create(FrameWindow& frame, std::string_view title, int barId);
    int BarId() const { return m_barId; }
    QDockWidget* Dock() const;
    // The bar takes the widget (owned by the bar from now on).
    void SetContent(QWidget* content);
    QWidget* Content() const;

private:
    int m_barId = 0;
};

} // namespace platform::gui

VELT_API_END
