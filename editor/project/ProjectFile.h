// The project file ".vqj": the project settings, the two serial ports, the
// register sizes with the PFW initial values, the system font, the project
// texts, the ten root nodes of the project tree and the PFW ranges. The
// writer writes format version 38; the reader takes versions 1 to 38 and
// fills what an older version lacks from the panel template's hmi.ini, the
// PLC device's ini file, the language folder's Note.ini or defaults.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/panel/LoadPanelIni.h"
#include "editor/panel/PanelSettings.h"
#include "editor/project/PfwRangeList.h"
#include "editor/project/ProjectSettings.h"
#include "editor/project/TreeNode.h"

// "korvo_display_file" with its NUL.
inline constexpr char kProjectMagic[19] = "korvo_display_file";
inline constexpr size_t kProjectMagicSize = 19;
// The version text this editor writes.
inline constexpr const char* kEditorVersionText = "V2.A.1";
// Names the reader gives the nodes of the fixed screens.
inline constexpr const char* kAlarmScreenName = "Alarm Screen";
inline constexpr const char* kPrintScreenName = "Print";
inline constexpr const char* kPickSaveName = "PickSave";

// The ten roots of the project tree, in file order.
struct ProjectRoots {
    std::unique_ptr<CTreeNode> screen;      // Screen folder
    std::unique_ptr<CTreeNode> window;      // Window folder
    std::unique_ptr<CTreeNode> sysScreen;   // system-template screens (hidden folder)
    std::unique_ptr<CTreeNode> sysWindow;   // system-template windows (hidden folder)
    std::unique_ptr<CTreeNode> alarm;       // Alarm folder (alarm windows)
    std::unique_ptr<CTreeNode> alarmScreen; // leaf of the alarm screen (0xFFFE)
    std::unique_ptr<CTreeNode> print;       // Print folder (print windows)
    std::unique_ptr<CTreeNode> printScreen; // leaf of the print screen (0xFFFD)
    std::unique_ptr<CTreeNode> pickSave;    // leaf of the PickSave screen (0xFFFC)
    std::unique_ptr<CTreeNode> publicNode;  // leaf of the public screen (0)

    // The roots of a new project: the six folders and four fixed leaves with
    // empty screens of `defaults`.
    static ProjectRoots CreateEmpty(const PicDefaults& defaults);
    bool IsComplete() const;
    CPic* PickSaveScreen() const { return pickSave ? pickSave->m_pPic.get() : nullptr; }
    // Every screen below the ten roots, root by root in the order above.
    std::vector<CPic*> AllPics() const;
};

// Everything one project file holds.
struct ProjectData {
    ProjectSettings settings;
    ProjectRoots roots;
    PfwRangeList pfwRanges;
    std::string editorVersion; // the version text of the editor that wrote the file
    uint16_t formatVersion = kProjectFormatVersion; // the version it was read from
    // The panel template's settings (from its hmi.ini), loaded while reading,
    // and what was wrong with them (a missing screen size, values out of range).
    panel::PanelSettings panel;
    panel::PanelIniReport panelIniReport;
};

// Why a project file was refused.
class ProjectFileError : public std::runtime_error {
public:
    enum class Kind {
        BadMagic,   // the file does not start with the magic
        TooNew,     // a format version above the one this editor writes
        Corrupt,    // truncated, an unknown version, a record that cannot be read
        UnsafePath, // a panel folder or device ini outside the program's Panel or Device folder
    };
    ProjectFileError(Kind kind, const std::string& what, std::string detail = {})
        : std::runtime_error(what), m_kind(kind), m_detail(std::move(detail))
    {
    }
    Kind kind() const { return m_kind; }
    // The version text of a too-new file; the path of an unsafe one.
    const std::string& detail() const { return m_detail; }

private:
    Kind m_kind;
    std::string m_detail;
};

// Where the reader and the writer find the files beside the program.
struct ProjectFileEnv {
    std::string programDir;     // the program folder, without a trailing separator
    std::string languageFolder; // the language folder's name (Note.ini of old projects)
};

// The file's bytes. Throws std::length_error or std::logic_error when the
// project cannot be put in its records (nothing is written then).
std::vector<uint8_t> WriteProjectBytes(const ProjectData& project, const ProjectFileEnv& env);

// Checks the magic and the version without reading further; the format
// version. Throws ProjectFileError (BadMagic, TooNew, Corrupt).
uint16_t CheckProjectHeader(std::span<const uint8_t> bytes);

// Reads a whole project into a new ProjectData (every field starts at its
// default). Throws ProjectFileError.
ProjectData ReadProjectBytes(std::span<const uint8_t> bytes, const ProjectFileEnv& env);

// Reads the system-template screens and windows of a project file (the
// folders before them read and dropped). False, with both none, when the file
// cannot be opened or read.
bool ReadTemplateTrees(const std::string& path, std::unique_ptr<CTreeNode>& screens,
                       std::unique_ptr<CTreeNode>& windows, const PicDefaults& defaults);

// A path of the project as the file stores it, checked: the panel folder must
// lie inside <program>/Panel, a device ini inside <program>/Device. An empty
// device path (no device) passes.
bool IsSafePanelFolder(const std::string& programDir, const std::string& stored);
bool IsSafeDeviceIni(const std::string& programDir, const std::string& stored);
