// The File commands of the one open project: New (the project wizard), Open,
// Close with the question whether to save a changed project, Save with a
// backup of a file of an older format version, and Save As. The main frame
// owns the project and reaches these through its command ids; what the
// commands need of the frame (the project tree, the title, timers, the tool
// commands, the screen views) goes through LifecycleFrame.
//
// Every save writes a temporary file in the project's folder and renames it
// over the project file once the whole file is written; a save that fails is
// reported and leaves the old file as it was, and a close whose save failed
// does not close. Whether the project changed is found by comparing the
// project's bytes in memory with the saved file, so no temporary copy of the
// project (which holds the level passwords) is left anywhere.
#pragma once

#include <cstdint>
#include <string>

#include "editor/project/Project.h"

class CPic;
class CTreeNode;
class MessagePrompt;
class PicViewOpener;

namespace panel {
struct DeviceCatalogue;
}
namespace platform::gui {
class Window;
}

// What the File commands need of the main frame.
class LifecycleFrame {
public:
    virtual ~LifecycleFrame() = default;
    // The window that dialogs and message boxes are shown over (null: none).
    virtual platform::gui::Window* ParentWindow() { return nullptr; }
    // The application's part of the window title ("Vistrane").
    virtual std::string ApplicationTitle() const = 0;
    virtual void SetTitle(const std::string& utf8) = 0;
    // A project was created or read: the project tree is built from its
    // roots, enabled and its two top items expanded; the project menu and
    // the autosave timer follow.
    virtual void ProjectOpened() = 0;
    // The project is about to be freed: every open screen window is closed
    // and the project tree emptied and disabled.
    virtual void ProjectClosing() = 0;
    // The project's file is now `path`: it was read, or saved under a name
    // it did not have before.
    virtual void ProjectFileNamed(const std::string& /*path*/) {}
    virtual void StartTimer(int id, int milliseconds) = 0;
    // Enables (true) or disables the tool commands a panel model may lack.
    virtual void EnableModelTools(bool enable) = 0;
    // The device list of the project bar, read again from the catalogue.
    virtual void DeviceListChanged(const panel::DeviceCatalogue& catalogue) = 0;
    // Opening screens: the opener of views, the tree item of a leaf (null
    // when it has none) and its selection.
    virtual PicViewOpener* ViewOpener() { return nullptr; }
    virtual void* FindTreeItem(const CTreeNode& /*leaf*/) { return nullptr; }
    virtual void SelectTreeItem(void* /*item*/) {}
};

class ProjectLifecycle : public ProjectHost {
public:
    // Command ids of the File commands.
    static constexpr int kCmdFileNew = 57600;
    static constexpr int kCmdFileOpen = 57601;
    static constexpr int kCmdFileClose = 57602;
    static constexpr int kCmdFileSave = 57603;
    static constexpr int kCmdFileSaveAs = 57604;
    // Main-frame timer that opens screen 1 after a project is created or read.
    static constexpr int kFirstScreenTimer = 1;
    static constexpr int kFirstScreenDelay = 100; // ms
    // String-table ids of the lifecycle's texts.
    static constexpr int kStrNotSavedYet = 57865;  // "Project hasn't saved yet"
    static constexpr int kStrHasChanged = 57866;   // "Project has been changed"
    static constexpr int kStrSaveQuestion = 57867; // ", Save?"
    static constexpr int kStrFileSave = 57868;     // "File Save"
    static constexpr int kStrAllFiles = 57869;     // "All File(*.*)"
    static constexpr int kStrProjectFiles = 57870; // "Project File(*.vqj)"
    static constexpr int kStrSaveTitle = 270;      // "Save"

    // The project must name this object as its host; `prompt` shows the
    // questions and failures.
    ProjectLifecycle(CProject& project, LifecycleFrame& frame, MessagePrompt& prompt);
    ~ProjectLifecycle() override;

    // Runs a File command; false for an id that is none of them.
    bool OnCommand(int commandId);

    // File/New: the project wizard; true when a new project was made.
    bool NewProject();
    // File/Open: a file dialog, then the project file is read; true when the
    // chosen file became the open project.
    bool OpenProject();
    // Reads the project file at `path` (the command line, an upload); true
    // when it became the open project.
    bool OpenProjectFile(const std::string& path);
    // Reads an uploaded project file (the upload's scratch file, which the
    // next upload replaces): it opens untitled, as a new project does, so
    // that its first Save asks for a name, and stays off the recent files.
    bool OpenUploadedProjectFile(const std::string& path);
    // File/Close: asks to save a changed project, then frees it; false when
    // the user cancelled or the save failed (the project stays open).
    bool CloseProject();
    bool WasCloseCancelled() const { return m_closeCancelled; }
    // File/Save: false when cancelled or the file could not be written.
    bool SaveProject();
    // File/Save As: false when cancelled or the file could not be written.
    bool SaveProjectAs();
    // The Save dialog for a project file; ".vqj" is appended when missing.
    bool AskSaveAsPath(std::string& path);

    // Timer 1: opens screen 1 of the Screen folder and selects its tree item.
    void OpenFirstScreen();
    // Fits the tool commands to the panel model of the open project.
    void EnableToolsForModel();
    // Brings the project's system-template trees to the panel template's
    // version; false when an upgrade was due and failed (it says so, and the
    // project keeps its trees and template version).
    bool UpgradeTemplateProject(uint16_t projectTemplateVersion);

    // The project file's path; empty while the project is untitled.
    const std::string& ProjectPath() const { return m_projectPath; }
    // <program folder>/<language folder><panel folder>/project.vqj.
    std::string PanelTemplateProjectPath() const;

    // ProjectHost
    bool CloseProject(CProject& project) override;
    bool ProjectLoaded(CProject& project, const std::string& path) override;

private:
    enum class Change { None, Changed };
    Change DetectChange() const;
    bool AskSave();
    bool SaveBeforeClose();
    bool WriteTo(const std::string& path);
    bool BackUpOlderVersion(const std::string& path);
    void ReportFileError(const std::string& what, const std::string& error);
    void ProjectReady();
    void SetTitleFromPath();
    bool CallAddressLibrary();

    CProject& m_project;
    LifecycleFrame& m_frame;
    MessagePrompt& m_prompt;
    std::string m_projectPath;
    bool m_loaded = false; // the last read put its project in place
    bool m_untitledRead = false; // the read in progress opens untitled
    bool m_closeCancelled = false;
};

// True when a panel folder names a model that lacks some tool commands:
// it holds "QB" or "qb", "Win" or "WIN", or "QD10".
bool PanelLacksModelTools(const std::string& panelFolder);
// ".vqj" appended unless the name ends in it (in any case).
std::string WithProjectExtension(const std::string& path);
// The file name without folder and extension.
std::string ProjectFileStem(const std::string& path);
