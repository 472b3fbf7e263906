// CProject: the open project that the main frame owns: its settings, the
// ten roots of its tree, its PFW ranges, the device-object tables of its
// devices, the context its parts read (panel settings, tables, screen
// defaults, plug-in paths), and the project file's writer and reader with
// their messages.
#pragma once

#include <string>

#include "editor/model/ProjectContext.h"
#include "editor/panel/DeviceObjects.h"
#include "editor/project/ProjectFile.h"
#include "platform/Files.h"

class CProject;
class MessagePrompt;

// String-table ids of the reader's messages.
inline constexpr int kStrUnformatFile = 57871;  // "UnFormat File !"
inline constexpr int kStrOpenFile = 57731;      // "Open File"
inline constexpr int kStrPleaseUse = 57724;     // "Please use "
inline constexpr int kStrAdvanceVersion = 57732; // " or  advance version software to open this file !"

// What the reader leaves to the main frame.
class ProjectHost {
public:
    virtual ~ProjectHost() = default;
    // Closes the open project, asking to save it when it changed; false when
    // the user cancelled (the read then stops and the project stays open).
    virtual bool CloseProject(CProject& project) = 0;
    // The rest of a read once the project is in place: the window title, the
    // template upgrade, the project tree, the timer that opens screen 1, the
    // tools of the panel model, the device list and the address library. Its
    // answer is the read's.
    virtual bool ProjectLoaded(CProject& project, const std::string& path) = 0;
};

class CProject {
public:
    explicit CProject(MessagePrompt& prompt, ProjectHost* host = nullptr);

    bool IsOpen() const { return m_open; }
    ProjectData& Data() { return m_data; }
    const ProjectData& Data() const { return m_data; }
    ProjectSettings& Settings() { return m_data.settings; }
    ProjectRoots& Roots() { return m_data.roots; }
    const panel::DeviceObjectTables& DeviceObjects() const { return m_deviceObjects; }
    // What the project's parts read of it; every part of an open project
    // belongs to it. The same object for the project's whole life; emptied
    // when the project closes.
    ProjectContext& Context() { return m_context; }
    const ProjectContext& Context() const { return m_context; }
    // Binds every part of every screen of the tree to the context.
    void BindParts();
    // The PickSave screen and the undo switch, for the screens' undo.
    UndoContext GetUndoContext();

    // The folders the files are found in (the program folder by default).
    const ProjectFileEnv& Env() const { return m_env; }
    void SetEnv(ProjectFileEnv env) { m_env = std::move(env); }

    // Writes the whole project to `path` in one atomic replace: the file is
    // the old one or the new one, never a part of either.
    platform::FileResult WriteProjectFile(const std::string& path) const;

    // Reads the project file at `path`. The magic, the version and the whole
    // file are checked before the open project is closed: a refused file
    // (shown through the prompt) or a cancelled close leaves the open project
    // as it was. A file that cannot be opened answers false silently. Once
    // read, the project takes the place of the open one, its panel settings
    // and device objects are loaded (a panel template without a screen size
    // or with values out of range asks, through the prompt, to check its ini
    // file), and the host finishes the read.
    bool ReadProjectFile(const std::string& path);

    // Makes `data` the open project and loads the device objects; the
    // context takes its panel settings, tables, start screen, system windows
    // and paths, and its parts are bound to it. The project that was open is
    // dropped; its download-all and secure-code options stay.
    void Open(ProjectData data);
    // Frees the project: roots, settings, PFW values and ranges, device
    // objects. The download-all and secure-code options stay for the next
    // project (the main frame clears them when the editor starts).
    void Close();

    // Sets the upper index of the panel's PSW, PSB and PFW objects from the
    // register sizes of the project: the register number ends at the
    // area's last register, a bit within a register at the register's last bit.
    void SetPanelRegisterBounds();

    // The device-object tables of the two ports.
    enum class DeviceTable { Main, Slave };
    // Empties one table and reads it again from the project's device ini of
    // that port (left empty when the port has none); the main table takes
    // the default station again (see panel::ReadDefaultStation). The
    // context follows the settings' device paths.
    void ReloadDeviceTable(DeviceTable table);
    // Reads the panel settings and the panel's object list again from the
    // hmi.ini of the project's panel folder, into the context with the screen
    // defaults they give, and sets the register bounds. A report that needs
    // it is shown as after a read.
    void ReloadPanel();

private:
    void ShowRefusal(const ProjectFileError& error);
    void FillContext();

    MessagePrompt& m_prompt;
    ProjectHost* m_host;
    ProjectFileEnv m_env;
    ProjectData m_data;
    panel::DeviceObjectTables m_deviceObjects;
    ProjectContext m_context;
    bool m_open = false;
};
