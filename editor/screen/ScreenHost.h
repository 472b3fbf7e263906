// What the screen editor asks of the shell, all in one place: the shell
// implements it and hands it to the document template when it makes it, so
// every document and view reaches the shell through its template. Tests
// hand in a host of their own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QFont>

#include "editor/screen/EditorOptions.h"

// The messages the frame's zoom and state combos send the active view when
// Enter is pressed in them; the view then reads the combo.
inline constexpr int kMsgZoomComboEnter = 2024;
inline constexpr int kMsgStateComboEnter = 2025;

class CPicDoc;
class CPicView;
class PluginServices;
namespace platform::gui {
class CommandTarget;
class Timers;
}
class CProject;
class QComboBox;

class ScreenHost {
public:
    virtual ~ScreenHost() = default;

    // The open screen documents; each one's first view is its GetView().
    virtual std::vector<CPicDoc*> Documents() const = 0;
    // The open project (its roots, settings and undo context); none before
    // the main frame stands.
    virtual CProject* Project() = 0;
    // The screen view of the active child window, or none.
    virtual CPicView* GetActiveView() const = 0;

    // The zoom combo of toolbar 194 and the state combo of toolbar 9023
    // (items, selection, text, enabled); none while the bar is missing.
    virtual QComboBox* ZoomCombo() const = 0;
    virtual QComboBox* StateCombo() const = 0;
    // Sets the text of status bar pane `pane`.
    virtual void SetStatusText(int pane, const std::string& utf8) = 0;

    // Selects `item` in the project bar's tree.
    virtual void SelectTreeItem(void* item) = 0;
    // Sends command `id` to the project bar; false when it does not handle it.
    virtual bool SendTreeCommand(int id) = 0;

    // The owner of the Edit commands and the editor options.
    virtual EditFocus& EditFocusOwner() = 0;
    virtual EditorOptions& Options() = 0;
    // The font the views measure text in: the main window's, none once it is gone.
    virtual std::optional<QFont> TextFont() const = 0;
    // The program folder (where Option.dat lies); empty when there is none.
    virtual std::string ProgramDir() const { return {}; }
    // The main frame's timers (the autosave's among them); none without a frame.
    virtual platform::gui::Timers* FrameTimers() { return nullptr; }
    // The application's services: parts read from template and picture
    // files, copies of parts.
    virtual PluginServices& Services() = 0;
    // The main frame and the application as command targets: where a
    // command of a view's pop-up menu goes when neither the view nor its
    // document takes it. None without them.
    virtual platform::gui::CommandTarget* FrameCommands() { return nullptr; }
    virtual platform::gui::CommandTarget* AppCommands() { return nullptr; }
};
