// The multi-document main window: a menu bar from a menu resource,
// accelerators, toolbars docked in rows at the top, docking bars at the
// edges, a status bar and the client area that holds the child windows.
// Menus, toolbar buttons and accelerators send their command id through the
// frame's router; before a menu opens and at idle the router answers which
// commands are enabled and checked.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/CommandRouter.h"
#include "platform/gui/Window.h"
#include "platform/resources/Resources.h"
#include "platform/Export.h"

VELT_API_BEGIN

class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QShortcut;
class QTimer;

namespace platform::gui {

class DockBar;
class StatusBar;
class ToolBar;

enum class DockSide { Left, Right, Top, Bottom };

class FrameWindow : public Window {
public:
    FrameWindow();
    ~FrameWindow() override;

    // Creates the window (hidden) with an empty client area.
    bool Create(std::string_view title);
    QMainWindow* MainWindow() const;
    QMdiArea* ClientArea() const;

    CommandRouter& Router() { return m_router; }
    // Runs the command when the router has it enabled; false otherwise.
    bool SendCommand(int id);
    // Refreshes the toolbar buttons from the router (also done at idle).
    void UpdateCommandUI();

    // ---- Menu bar and accelerators ----------------------------------------
    // Shows `menu` as the menu bar (null: no menu); the frame keeps a copy.
    void SetMenu(const res::Menu* menu);
    int MenuId() const { return m_menuId; }
    // The pop-up titles of the menu bar, as shown.
    std::vector<std::string> MenuTitles() const;
    // The menu as shown, with each item's enabled and checked state now.
    struct MenuState {
        int id = 0;
        std::string text;
        bool enabled = true;
        bool checked = false;
    };
    std::vector<MenuState> PopupState(int popupIndex);
    void SetAccelerators(const std::vector<res::Accelerator>& table);
    // As a key press with modifiers (res::mod bits) reaches the frame: runs
    // the accelerator's command; false when no accelerator takes the key.
    bool TranslateAccelerator(uint8_t modifiers, uint16_t key);

    // ---- Bars ---------------------------------------------------------------
    // Docks the toolbar at the top on a row of its own, after the rows there.
    void DockToolBar(ToolBar& bar);
    // Docks the toolbar on the row of `reference`, right after it.
    void DockToolBarRightOf(ToolBar& bar, ToolBar& reference);
    // The docked toolbars, row by row, left to right.
    std::vector<std::vector<ToolBar*>> ToolBarRows() const { return m_rows; }
    void DockControlBar(DockBar& bar, DockSide side);
    // Shows or hides a toolbar, docking bar or the status bar.
    void ShowControlBar(Window& bar, bool show);
    void SetStatusBar(StatusBar* bar) { m_statusBar = bar; }
    StatusBar* GetStatusBar() const { return m_statusBar; }
    // The status-bar message pane's text (the prompt of a hovered command).
    void SetMessageText(std::string_view utf8);

    // ---- Child windows ----------------------------------------------------
    // A child window around `content` (which it takes) in the client area.
    QMdiSubWindow* AddChild(QWidget* content, std::string_view title);
    // The content of the active child window, null when none is active.
    QWidget* ActiveChildContent() const;
    std::vector<QWidget*> ChildContents() const;

    // ---- Showing and closing -----------------------------------------------
    void ShowMaximized();
    // Asked when the user (or Close) closes the window: false keeps it open.
    void OnClose(std::function<bool()> canClose) { m_canClose = std::move(canClose); }
    // Closes as the user does; true when the window closed.
    bool Close();
    // Called when the window is gone after a close.
    void OnClosed(std::function<void()> closed) { m_closed = std::move(closed); }

private:
    class CloseWatch;
    void BuildMenu(QMenu* menu, const std::vector<res::MenuItem>& items);
    void UpdateMenu(QMenu* menu);
    void LayoutToolBars();
    bool AllowClose();

    CommandRouter m_router;
    int m_menuId = 0;
    std::vector<std::vector<ToolBar*>> m_rows;
    StatusBar* m_statusBar = nullptr;
    std::vector<res::Accelerator> m_accelerators;
    std::vector<QShortcut*> m_shortcuts;
    std::unique_ptr<QTimer> m_idle;
    std::unique_ptr<CloseWatch> m_closeWatch;
    std::function<bool()> m_canClose;
    std::function<void()> m_closed;
};

// The colour depth of the display in bits per pixel.
int DisplayColorDepth();
// For tests: pretend the display has this depth (0 restores the real one).
void SetDisplayColorDepthForTesting(int bits);

} // namespace platform::gui

VELT_API_END
