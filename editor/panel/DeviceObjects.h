// The device-object tables of a project: the PLC-port ("main") device, the
// download-port ("slave") device and the panel's own register objects, read
// by the Devopt library.
#pragma once

#include "outside/devopt/DeviceObject.h"

#include <memory>
#include <string>

namespace platform {
class Library;
}

namespace panel {

struct DeviceObjectTables {
    devopt::DeviceObjectList mainObjects;
    devopt::DeviceObjectList slaveObjects;
    devopt::DeviceObjectList panelObjects;
    // The project's default PLC station number; -1 when none is set.
    int defaultStationNo = -1;
    // Devopt, kept loaded for its other entry points; null when it is missing.
    std::shared_ptr<platform::Library> devopt;

    void Clear();
};

// Most objects one table holds.
inline constexpr int kMaxDeviceObjects = 255;

// Empties the tables and fills them with Devopt's `_ReadDeviceFromDisk@12`:
// the main list from `mainDeviceIni`, the slave list from `slaveDeviceIni`
// (left empty when that path is empty) and the panel list from `hmiIni`. The
// default station number is [StationNo] DeviceDefaultStationNo of the main
// device ini, else of the hmi.ini, else -1. Devopt is loaded from
// `libraryDir` (the program folder when empty). False, with `error` set and
// empty lists, when Devopt or its entry point is missing.
// Empties `list` (one of `tables`') and fills it again from `deviceIni` (left
// empty for an empty path) with Devopt's `_ReadDeviceFromDisk@12`, through the
// Devopt the tables keep. False, with the list empty, when they keep none or
// it lacks the entry point.
bool RefillDeviceObjects(DeviceObjectTables& tables, devopt::DeviceObjectList& list, const std::string& deviceIni);

// The default station number: [StationNo] DeviceDefaultStationNo of the main
// device ini, else of the hmi.ini, else -1.
int ReadDefaultStation(const std::string& mainDeviceIni, const std::string& hmiIni);

bool LoadDeviceObjects(const std::string& mainDeviceIni, const std::string& slaveDeviceIni, const std::string& hmiIni,
                       DeviceObjectTables& tables, std::string* error = nullptr, const std::string& libraryDir = {});

} // namespace panel
