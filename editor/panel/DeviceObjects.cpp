#include "editor/panel/DeviceObjects.h"

#include "platform/IniFile.h"
#include "platform/Library.h"

namespace panel {

void DeviceObjectTables::Clear()
{
    mainObjects.clear();
    slaveObjects.clear();
    panelObjects.clear();
    defaultStationNo = -1;
}

int ReadDefaultStation(const std::string& mainDeviceIni, const std::string& hmiIni)
{
    for (const std::string* path : {&mainDeviceIni, &hmiIni}) {
        if (path->empty())
            continue;
        const platform::IniFile ini(*path);
        if (ini.HasKey("StationNo", "DeviceDefaultStationNo"))
            return ini.GetInt("StationNo", "DeviceDefaultStationNo", -1);
    }
    return -1;
}

namespace {

devopt::ReadDeviceFromDiskFn* ReadEntry(const DeviceObjectTables& tables, std::string* error)
{
    auto* read = tables.devopt ? tables.devopt->Function<devopt::ReadDeviceFromDiskFn>(devopt::kReadDeviceFromDisk)
                               : nullptr;
    if (!read && tables.devopt && error)
        *error = std::string("entry point missing in Devopt: ") + devopt::kReadDeviceFromDisk;
    return read;
}

} // namespace

bool RefillDeviceObjects(DeviceObjectTables& tables, devopt::DeviceObjectList& list, const std::string& deviceIni)
{
    list.clear();
    auto* read = ReadEntry(tables, nullptr);
    if (!read)
        return false;
    if (!deviceIni.empty())
        read(deviceIni.c_str(), kMaxDeviceObjects, &list);
    return true;
}

bool LoadDeviceObjects(const std::string& mainDeviceIni, const std::string& slaveDeviceIni, const std::string& hmiIni,
                       DeviceObjectTables& tables, std::string* error, const std::string& libraryDir)
{
    tables.Clear();
    tables.defaultStationNo = ReadDefaultStation(mainDeviceIni, hmiIni);
    if (!tables.devopt)
        tables.devopt = platform::Library::Open("Devopt", libraryDir, error);
    if (!tables.devopt)
        return false;
    auto* read = ReadEntry(tables, error);
    if (!read)
        return false;
    if (!mainDeviceIni.empty())
        read(mainDeviceIni.c_str(), kMaxDeviceObjects, &tables.mainObjects);
    if (!slaveDeviceIni.empty())
        read(slaveDeviceIni.c_str(), kMaxDeviceObjects, &tables.slaveObjects);
    if (!hmiIni.empty())
        read(hmiIni.c_str(), kMaxDeviceObjects, &tables.panelObjects);
    return true;
}

} // namespace panel
