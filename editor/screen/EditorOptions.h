// What the screen editor reads of the editor's settings: the options of
// SoftWare.ini and Option.dat, and the owner of the Edit commands. The shell
// holds the values and hands them out through the screen host.
#pragma once

#include <cstdint>
#include <string>

#include "editor/panel/PanelSettings.h"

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
    // The largest zipped project source an upload reads, in bytes.
    uint32_t uploadLimit = 16u << 20;
    // How long RunOnLine and RunOffLine wait for the runtime they started
    // before to exit, in milliseconds.
    int runtimeCloseLimit = 10000;
    // Where the Replace dialog replaces: 0 the active screen, 1 the whole
    // project. Kept between runs of the dialog, not saved.
    int replaceScope = 1;
};
