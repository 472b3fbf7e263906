#include "editor/panel/DeviceList.h"

#include "platform/IniFile.h"
#include "platform/Paths.h"

#include <algorithm>

namespace panel {

using platform::IniFile;
using platform::JoinPath;

std::string DeviceIniPath(const std::string& programDir, std::string_view fileName)
{
    const std::string name(fileName);
    return JoinPath(JoinPath(JoinPath(programDir, "Device"), name), name + ".ini");
}

namespace {

std::vector<PanelModelName> ReadPanelModelNames(const IniFile& custom)
{
    std::vector<PanelModelName> names;
    for (const std::string& key : custom.Keys("Panel_Model_Name"))
        names.push_back({key, custom.GetString("Panel_Model_Name", key)});
    return names;
}

std::vector<DeviceListEntry> ReadDevices(const std::string& dir, const IniFile& custom)
{
    const IniFile devices(JoinPath(JoinPath(dir, "Device"), "Device.ini"));
    // A count larger than the file's sections cannot name more devices.
    const int number = std::min(devices.GetInt("option", "number", 0), static_cast<int>(devices.Sections().size()));
    std::vector<DeviceListEntry> list;
    for (int i = 1; i <= number; ++i) {
        const std::string section = "sequence" + std::to_string(i);
        DeviceListEntry entry;
        entry.fileName = devices.GetString(section, "filename");
        if (!platform::IsBareFileName(entry.fileName))
            continue;
        entry.deviceName = devices.GetString(section, "Device_Name");
        if (entry.deviceName.empty())
            entry.deviceName = custom.GetString("Device_Name", entry.fileName, entry.fileName);
        entry.iniPath = DeviceIniPath(dir, entry.fileName);
        list.push_back(std::move(entry));
    }
    return list;
}

} // namespace

DeviceCatalogue LoadDeviceList(const std::string& programDir)
{
    const std::string dir = programDir.empty() ? platform::GetProgramDir() : programDir;
    const IniFile custom(JoinPath(dir, "custom.dat"));
    DeviceCatalogue catalogue;
    catalogue.panelModelNames = ReadPanelModelNames(custom);
    catalogue.devices = ReadDevices(dir, custom);
    return catalogue;
}

} // namespace panel
