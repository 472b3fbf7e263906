// The status bar of the main frame: panes in order, the first one
// stretching (the message pane), the others of fixed widths. Indicator
// panes carry an id whose string-table text is their caption.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/Window.h"
#include "platform/Export.h"

VELT_API_BEGIN

class QLabel;
class QStatusBar;

namespace platform::gui {

class FrameWindow;

class StatusBar : public Window {
public:
    StatusBar();
    ~StatusBar() override;

    // Creates the bar at the bottom of the frame.
    bool Create(FrameWindow& frame);
    // One pane per id, in order; pane 0 stretches. Ids 0 and 59141-like
    // text panes start empty. False when `ids` is empty.
    bool SetIndicators(const std::vector<int>& ids);
    int PaneCount() const { return static_cast<int>(m_panes.size()); }
    int PaneId(int index) const;
    // The width the bar gives a pane of this id by default (its caption's width).
    int DefaultPaneWidth(int index) const;
    void SetPaneInfo(int index, int id, int width);
    int PaneWidth(int index) const;
    void SetPaneText(int index, std::string_view utf8);
    std::string PaneText(int index) const;

private:
    struct Pane {
        int id = 0;
        int width = 0;
        QLabel* label = nullptr;
    };
    FrameWindow* m_frame = nullptr;
    std::vector<Pane> m_panes;
};

} // namespace platform::gui

VELT_API_END
