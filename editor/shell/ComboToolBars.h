// The zoom toolbar (resource 194) and the state toolbar (resource 9023) of
// the main frame: each carries a flat combo box in the place of its second
// button, filled, on its default entry and disabled until a screen view
// enables it.
#pragma once

#include <string>
#include <vector>

#include "editor/shell/FlatComboBox.h"
#include "platform/gui/ToolBar.h"

class CComboToolBar : public platform::gui::ToolBar {
public:
    // The dropped list of the combo, in pixels.
    static constexpr int kDropHeight = 200;

    // Creates the bar from its resource with the combo `controlId` in it;
    // false when the bar cannot be made, and with the trace "Failed to
    // create combo-box" when the combo cannot.
    bool Create(platform::gui::FrameWindow& frame, const platform::res::ResourceModule& resources, int controlId,
                CFlatComboBox::ViewFinder activeView);
    CFlatComboBox* FlatCombo() const;

protected:
    struct ComboLayout {
        int resourceId;
        int width;
        bool editable;
        std::vector<std::string> items;
        int selected;
    };
    explicit CComboToolBar(ComboLayout layout) : m_layout(std::move(layout)) {}

private:
    ComboLayout m_layout;
};

// The zoom factor of the active screen view.
class CZoomToolBar : public CComboToolBar {
public:
    static constexpr int kResourceId = 194;
    CZoomToolBar();
};

// The part state the active screen view shows.
class CStatusToolBar : public CComboToolBar {
public:
    static constexpr int kResourceId = 9023;
    CStatusToolBar();
};
