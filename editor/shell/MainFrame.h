// CMainFrame: the editor's multi-document main window. It owns the twelve
// toolbars, the project bar, the status bar and two timers, reads the editor
// options when it is created, routes the Edit commands to the project tree
// or the screen view, shows and hides the bars, and owns the open project.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QObject>

#include "editor/panel/DeviceList.h"
#include "editor/project/Project.h"
#include "editor/shell/AutoSave.h"
#include "editor/shell/MyBar.h"
#include "editor/shell/GuiMessagePrompt.h"
#include "editor/shell/ProjectLifecycle.h"
#include "platform/Process.h"
#include "platform/gui/FrameWindow.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/Timer.h"
#include "platform/gui/ToolBar.h"

class CDisplayApp;
class CPicDoc;
struct SysSetInfo;
class CPicView;

// Timer ids of the main frame.
inline constexpr int kTimerOpenFirstScreen = 1;
inline constexpr int kTimerAutoSave = 2;
inline constexpr int kOpenFirstScreenDelayMs = 100;

// The File menu item that stands for the recent project files, and the
// command of the first of them; the others follow it.
inline constexpr int kCmdRecentFileFirst = 57616;

// `menu` with its recent-file item replaced by one item "<n> <path>" per
// file (the item stays as it is when there is none).
platform::res::Menu WithRecentFiles(const platform::res::Menu& menu, const std::vector<std::string>& files);

// What the main frame asks of the display when it is created.
inline constexpr const char* kTrueColorMessage = "please set the display to be true color mode";
inline constexpr const char* kCopyErrorMessage = "copy error!";

// One toolbar of the main frame: its resource, its title, the View command
// that toggles it.
struct FrameToolBarSpec {
    int resourceId;
    int titleId;
    int viewCommand;
};
// The twelve toolbars in the order they are created.
extern const FrameToolBarSpec kFrameToolBars[12];

class CMainFrame : public platform::gui::FrameWindow, public platform::gui::CommandTarget, public LifecycleFrame {
public:
    explicit CMainFrame(CDisplayApp& app);
    ~CMainFrame() override;

    // Creates the window from resource `resourceId` (title, menu 127, the
    // accelerators) and runs OnCreate; false when that fails.
    bool LoadFrame(int resourceId);
    // The bars, the options and the title: 0, or -1 when the frame cannot be made.
    int OnCreate();
    bool LoadOptions();
    void OnTimer(int id);
    // True when the window may close (a project open is closed first).
    bool OnClose();

    // ---- The project ----------------------------------------------------
    CProject& Project() { return m_project; }
    bool IsProjectTreeEnabled() const { return m_projectBar.IsTreeEnabled(); }
    ProjectLifecycle& Lifecycle() { return m_lifecycle; }
    // Reads the project file; true when it became the open project.
    bool ReadProjectFile(const std::string& path);
    platform::FileResult WriteProjectFile(const std::string& path) { return m_project.WriteProjectFile(path); }
    // Closes the open project, offering to save it; false when the user cancelled.
    bool CloseProject();
    // Opens recent file `index` (0 the newest); a file that does not open
    // leaves the list; one that is missing or unreadable is reported. True
    // when it opened.
    bool OpenRecentFile(int index);
    void OpenFirstScreen() { m_lifecycle.OpenFirstScreen(); }
    // The open project's file; empty while it is untitled or none is open.
    const std::string& ProjectPath() const { return m_lifecycle.ProjectPath(); }
    void SetPanelRegisterBounds() { m_project.SetPanelRegisterBounds(); }
    // Reloads, in place, the system-template screens below `screensNode`
    // from their "Screen" files and the windows below `windowsNode` from
    // their "Window" files, in the template folder that the panel
    // template's `hmiIniPath` names. The user's own parts of the system
    // screen 0xFFFF (every part not named "Call_Commu_NG_Window") come back
    // after the template's parts, in their order and where they were; one
    // that would lie outside the reloaded screen moves its top-left corner
    // to (10, 10). A template that cannot be read leaves its screen as it was.
    // The nodes are the open project's: their parts are read in its context.
    void ReloadSystemTemplates(const std::string& hmiIniPath, CTreeNode* screensNode, CTreeNode* windowsNode);
    const panel::DeviceCatalogue& DeviceList() const { return m_deviceList; }

    // ---- Bars, timers, views ----------------------------------------------
    platform::gui::ToolBar* FindToolBar(int resourceId) const;
    // The toolbars in creation order.
    std::vector<platform::gui::ToolBar*> ToolBars() const;
    CMyBar& ProjectBar() { return m_projectBar; }
    platform::gui::StatusBar& StatusBar() { return m_statusBar; }
    platform::gui::Timers& Timers() { return m_timers; }
    // The screen view that has the focus (of the active child frame), or none.
    CPicView* GetActiveView() const;
    CPicDoc* GetActiveDocument() const;
    // The title without the project: software name and the frame's own title.
    std::string ApplicationTitle() const override;

    // ---- Edit commands ------------------------------------------------------
    void OnEditCopy();
    void OnEditCut();
    void OnEditPaste();
    void OnEditReplace();
    void OnNewScreen();
    // File/Download: the Download dialog with the download worker on the open project.
    void OnDownload();
    // File/Upload: the Upload dialog with the upload worker; the project it
    // brings opens untitled.
    void OnUpload();
    // File/PFW Set: the PFW range dialog on the open project's ranges.
    void OnPfwSet();
    // File/Setting: the system settings in the Project plug-in's sheet
    // (hmi.ini [TempDll] DLLSysTemp, `_OnSysSet@36`). On OK the project takes
    // them: another panel model reloads the panel settings and the system
    // templates and scales the user's screens, another background recolours
    // the system templates, other devices refill their object tables and the
    // addresses are checked again, another PFW size keeps the first initial
    // values. A path the sheet gave back outside the program's Panel or
    // Device folder is refused with a message and changes nothing; so do
    // Cancel and a missing plug-in or entry point (silently).
    void OnFileSetting();
    // RunData.kmd of the open project for the PC runtime (run mode 0
    // off-line, 1 on-line) and, when the build compiled user functions, the
    // screen library beside it. The runtime folder is the registry's
    // "DravonaPath" when that is set, else `runtimeFolder` as passed; it is
    // left in `runtimeFolder`. False, after a message, when no file was
    // written; a failed link is reported and leaves the answer true.
    bool BuildScreenLibrary(uint8_t runMode, std::string& runtimeFolder);
    // File/RunOnLine and File/RunOffLine: RunSimulator(1) and RunSimulator(0).
    void OnRunOnLine() { RunSimulator(1); }
    void OnRunOffLine() { RunSimulator(0); }
    // Builds the run data (mode 1 on-line, 0 off-line); then asks the runtime
    // this frame started, when it still runs, to exit and waits for its end
    // (Option.dat [software] `RuntimeCloseLimit`); then deletes PFW.dat of the
    // runtime folder and starts its `simtera`. A runtime that does not end in
    // time is reported, and PFW.dat stays and no second one starts. Programs
    // this frame did not start are never touched.
    void RunSimulator(int mode);
    // The runtime this frame started last, while the frame keeps it; none otherwise.
    platform::Process* StartedRuntime() const { return m_runtime.get(); }
    // File/Build SCADA: the run data for on-line running, then the runtime
    // with it packed into a folder the user chooses.
    void OnBuildScada();
    // A transfer dialog is up; its worker reads the project.
    bool TransferRunning() const { return m_transferRunning; }
    // The replace-variable dialog that Edit/Replace runs (the screen editor sets it).
    void SetReplaceDialog(std::function<void()> run) { m_replaceDialog = std::move(run); }

    // ---- Autosave -------------------------------------------------------------
    const AutoSaveResult& LastAutoSave() const { return m_lastAutoSave; }
    // Where the autosave makes its temporary file (the system's folder when empty).
    void SetAutoSaveFolder(std::string folder) { m_autoSaveFolder = std::move(folder); }

    // LifecycleFrame
    platform::gui::Window* ParentWindow() override { return this; }
    void SetTitle(const std::string& utf8) override { SetText(utf8); }
    void ProjectOpened() override;
    void ProjectClosing() override;
    void ProjectFileNamed(const std::string& path) override;
    void StartTimer(int id, int milliseconds) override { m_timers.Set(id, milliseconds); }
    void EnableModelTools(bool enable) override { m_modelTools = enable; }
    bool ModelToolsEnabled() const { return m_modelTools; }
    void DeviceListChanged(const panel::DeviceCatalogue& catalogue) override { m_deviceList = catalogue; }
    PicViewOpener* ViewOpener() override;
    void* FindTreeItem(const CTreeNode& leaf) override;
    void SelectTreeItem(void* item) override;

private:
    bool CreateToolBars();
    bool CreateStatusBar();
    void DockBars();
    void MapCommands();
    void MapViewToggles();
    void MapEditCommands();
    void MapProjectCommands();
    void MapRecentFileCommands();
    // Shows `menu` (one of the application's) with the recent files in it.
    void ShowMenu(const platform::res::Menu& menu);
    void UpdateRouteTargets();
    // Asks the kept runtime to exit and waits for it; true once none runs.
    bool StopRuntime();
    // The steps of OnFileSetting after the sheet's OK: another panel model
    // (its panel folder as stored; the new background becomes its panel
    // colour), the devices, the record's values, the tree and the views.
    void ChangePanelModel(const std::string& panelFolder, uint32_t& background);
    void ApplyDeviceChanges(const ProjectSettings& before, const std::string& plcPath);
    void ApplySettingRecord(const SysSetInfo& info);
    void FinishSettingChange();

    CDisplayApp& m_app;
    GuiMessagePrompt m_prompt;
    CProject m_project;
    ProjectLifecycle m_lifecycle;
    // The twelve toolbars in creation order (the zoom and state toolbars among them).
    std::vector<std::unique_ptr<platform::gui::ToolBar>> m_toolBars;
    CMyBar m_projectBar;
    platform::gui::StatusBar m_statusBar;
    platform::gui::Timers m_timers;
    panel::DeviceCatalogue m_deviceList;
    std::function<void()> m_replaceDialog;
    AutoSaveResult m_lastAutoSave;
    std::string m_autoSaveFolder;
    std::string m_frameTitle; // the frame's own title (string 127)
    bool m_modelTools = true;
    bool m_transferRunning = false;
    // The runtime this frame started last: it stays our child until waited for.
    std::unique_ptr<platform::Process> m_runtime;
    const platform::res::Menu* m_baseMenu = nullptr; // the menu shown, before the recent files went in
    // The client area's activation signal; cut when the frame goes, so that
    // the windows closing after it reach no part of it.
    QMetaObject::Connection m_activation;
};
