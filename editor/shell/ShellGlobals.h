// Process-wide values of the editor shell: the product name, the editor
// options read at start and the owner of the Edit commands.
#pragma once

#include <cstdint>
#include <string>

#include "editor/panel/PanelSettings.h"

// The version text shown in the About box and written into project files.
inline constexpr const char* kEditorVersion = "V2.A.1";
// The product name in front of the main frame's title (custom.dat [option]
// SoftWareName, at most 259 characters).
inline constexpr const char* kDefaultSoftwareName = "Vistrane";
inline constexpr size_t kMaxSoftwareName = 259;

// Where the Edit commands go: set by the screen view and the project tree
// when they gain the focus.
enum class EditFocus : uint8_t { None = 0, ScreenView = 1, ProjectTree = 2 };

// The editor options of SoftWare.ini and Option.dat.
struct EditorOptions {
    // SoftWare.ini [option]
    int selectWidth = 0;
    int selectDisplayGraphRadi = 0;
    int groupLock = 0;
    int gridRadi = 0;
    int drawGridRadi = 0;
    int gridOpen = 0;
    // SoftWare.ini [FreeSelectDisplayGraphColor] and [LockSelectDisplayGraphColor]
    panel::ColorRef freeSelectColor = 0;
    panel::ColorRef lockSelectColor = 0;
    // Option.dat [software]
    int userMode = 0;
    std::string defaultComPort = "COM1";
    int savePeriod = 0; // autosave period in milliseconds; 0 = off
    int viewRatio = 100;
};

// Reads the options from SoftWare.ini and Option.dat in `programDir`
// (missing files and keys give the defaults).
EditorOptions ReadEditorOptions(const std::string& programDir);

// The values themselves.
std::string& SoftwareName();
EditorOptions& Options();
EditFocus& EditFocusOwner();
