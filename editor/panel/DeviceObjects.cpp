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

namespace {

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

} // namespace

bool LoadDeviceObjects(const std::string& mainDeviceIni, const std::string& slaveDeviceIni, const std::string& hmiIni,
                       DeviceObjectTables& tables, std::string* error, const std::string& libraryDir)
{
    tables.Clear();
    tables.defaultStationNo = ReadDefaultStation(mainDeviceIni, hmiIni);
    if (!tables.devopt)
        tables.devopt = platform::Library::Open("Devopt", libraryDir, error);
    if (!tables.devopt)
        return false;
    auto* read = tables.devopt->Function<devopt::ReadDeviceFromDiskFn>(devopt::kReadDeviceFromDisk);
    if (!read) {
        if (error)
            *error = std::string("entry point missing in Devopt: ") + devopt::kReadDeviceFromDisk;
        return false;
    }
    if (!mainDeviceIni.empty())
        read(mainDeviceIni.c_str(), kMaxDeviceObjects, &tables.mainObjects);
    if (!slaveDeviceIni.empty())
        read(slaveDeviceIni.c_str(), kMaxDeviceObjects, &tables.slaveObjects);
    if (!hmiIni.empty())
        read(hmiIni.c_str(), kMaxDeviceObjects, &tables.panelObjects);
    return true;
}

} // namespace panel
