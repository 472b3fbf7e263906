// A toolbar of the main frame built from a toolbar resource: one button per
// command id (0 a separator) with its picture from the button strip, a
// title, tool tips and status-bar prompts. A button sends its command
// through the frame's router; the frame refreshes the buttons' enabled and
// checked states from the router. A button may be replaced by a combo box.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/Window.h"
#include "platform/Export.h"

VELT_API_BEGIN

class QAction;
class QComboBox;
class QToolBar;

namespace platform::res {
class ResourceModule;
}

namespace platform::gui {

class FrameWindow;
class ToolCombo;

class ToolBar : public Window {
public:
    ToolBar();
    ~ToolBar() override;

    // Creates the bar (a child of the frame, not docked yet) and loads
    // toolbar `resourceId` with its pictures and texts; false when the
    // resource module lacks that toolbar.
    bool Create(FrameWindow& frame, int resourceId, const res::ResourceModule& resources);
    int ResourceId() const { return m_resourceId; }
    QToolBar* Bar() const;

    // The command of each item in order (0 for separators and combo boxes).
    std::vector<int> ButtonIds() const;
    int ButtonCount() const { return static_cast<int>(m_items.size()); }
    // The button of a command, null when the bar has none.
    QAction* FindButton(int commandId) const;
    // Enabled and checked states as the frame's router answers them.
    void UpdateButtons();

    // Puts `box` (the bar takes it) with control id `controlId` in the place
    // of the item at `index`, `width` pixels wide; its dropped list is at
    // most `dropHeight` pixels high. Null (the box deleted) when the index
    // is out of range or there is no box.
    ToolCombo* ReplaceWithCombo(int index, int width, int controlId, QComboBox* box, int dropHeight);
    ToolCombo* Combo() const { return m_combo.get(); }

private:
    struct Item {
        int command = 0;
        QAction* action = nullptr;
    };
    FrameWindow* m_frame = nullptr;
    int m_resourceId = 0;
    std::vector<Item> m_items;
    std::unique_ptr<ToolCombo> m_combo;
};

// A combo box that sits in a toolbar; Enter in it and a changed selection
// reach the handlers.
class ToolCombo {
public:
    ToolCombo(QComboBox* box, int id) : m_box(box), m_id(id) {}
    int Id() const { return m_id; }
    QComboBox* Box() const { return m_box; }
    void SetItems(const std::vector<std::string>& items);
    int Count() const;
    std::string ItemText(int index) const;
    void SetCurSel(int index);
    int GetCurSel() const;
    std::string GetText() const;
    void Enable(bool enable);
    bool IsEnabled() const;

private:
    QComboBox* m_box;
    int m_id;
};

} // namespace platform::gui

VELT_API_END
