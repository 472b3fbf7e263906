/*
 * Finds the ini of a simulated device through the name listed for its type, then collects the
 * register widths of its objects. ReadDeviceObjectBits gets its path from SimulatedDeviceIni and
 * returns an empty map when that is empty.
 */
#include "runtime/DeviceObjects.h"

#include <string>

#include "platform/IniFile.h"
#include "platform/Paths.h"

namespace {

constexpr int kMaxObjectBits = 32;
// More objects than a device ini lists; a damaged count stops here.
constexpr int kMaxObjects = 4096;

} // namespace

std::string SimulatedDeviceIni(uint16_t deviceType)
{
    const std::string device = platform::JoinPath(platform::GetProgramDir(), "Device");
    const std::string name = platform::ReadIniString(platform::JoinPath(device, "Device.ini"), "TypeName",
                                                     "Device" + std::to_string(deviceType));
    if (name.empty() || !platform::IsBareFileName(name))
        return {};
    return platform::JoinPath(device, name + ".ini");
}

std::map<int, int> ReadDeviceObjectBits(uint16_t deviceType)
{
    std::map<int, int> bits;
    const std::string path = SimulatedDeviceIni(deviceType);
    if (path.empty())
        return bits;
    const platform::IniFile ini(path);
    const int count = ini.GetInt("Object", "ObjectNumber", 0);
    // Sections are numbered from 1; a zero or negative count reads none.
    for (int i = 1; i <= count && i <= kMaxObjects; ++i) {
        const std::string section = "Object" + std::to_string(i);
        const int length = ini.GetInt(section, "bitlength", 0);
        // A missing bitlength reads as 0 and is skipped. emplace keeps an id already present,
        // where assignment would let the last object win.
        if (length >= 1 && length <= kMaxObjectBits)
            bits.emplace(ini.GetInt(section, "ObjectID", 0), length);
    }
    return bits;
}
