// The catalogue lists of the wizard and the settings pages: the shown names
// of the panel models and the devices of Device\Device.ini.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace panel {

struct PanelModelName {
    std::string folder; // model folder name, the key in custom.dat
    std::string name;   // shown name
};

struct DeviceListEntry {
    std::string fileName;   // device folder name below Device
    std::string deviceName; // shown name
    std::string iniPath;    // Device/<name>/<name>.ini below the program folder
};

struct DeviceCatalogue {
    std::vector<PanelModelName> panelModelNames;
    std::vector<DeviceListEntry> devices;
};

// <program folder>/Device/<name>/<name>.ini.
std::string DeviceIniPath(const std::string& programDir, std::string_view fileName);

// Reads custom.dat [Panel_Model_Name] (every entry, in file order) and
// Device\Device.ini: [option] number, then per i section sequence<i> with
// filename and Device_Name. A device without a Device_Name in its section takes
// custom.dat [Device_Name] for its folder name, else the folder name itself.
// An entry whose filename is empty or not a bare folder name is left out.
// `programDir` empty means the program folder.
DeviceCatalogue LoadDeviceList(const std::string& programDir = {});

} // namespace panel
