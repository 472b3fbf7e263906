// What the variable parts read of their project: its device-object tables
// (panel, main device, second device) with the main device's default
// station number, whether it has a second device, its start screen and the
// sizes of its system windows. Part of the project's context (ProjectContext);
// with nothing set every table is empty and there is no second device.
#pragma once

#include <functional>
#include <string>

#include "outside/devopt/DeviceObject.h"

namespace panel {
struct DeviceObjectTables;
}

struct VarEnvironment {
    const panel::DeviceObjectTables* tables = nullptr; // borrowed; none: empty tables
    std::string slaveDeviceIniPath;                    // empty: the project has no second device
    int startScreen = 0;                               // the project's start screen number
    // The width and height of the system window with that id (a leaf of the
    // system-window folder); false when there is none.
    std::function<bool(int windowId, int* width, int* height)> systemWindowSize;

    const devopt::DeviceObjectList& PanelObjects() const;
    const devopt::DeviceObjectList& MainObjects() const;
    const devopt::DeviceObjectList& SlaveObjects() const;
    // The table of an address: the panel's for panel memory, else the main
    // device's on port 1 and the second device's on port 0.
    const devopt::DeviceObjectList& TableOf(int isOut, int comNO) const;
    // The main device's default station number; 0 when none is set.
    int DefaultStationNo() const;
    bool HasSlaveDevice() const { return !slaveDeviceIniPath.empty(); }
};
