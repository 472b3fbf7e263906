/*
 * Maps a port name to a device path in two steps: the name is recognised and brought to one
 * spelling, which gives the ini key and a default path, and then the ini file may override that
 * default.
 */
#include "platform/SerialDevices.h"

#include <cctype>

#include "platform/IniFile.h"
#include "platform/Paths.h"

namespace platform {

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The n of "COM<n>" (1 and up, no leading zero); 0 for anything else.
int ComNumber(std::string_view name)
{
    // At most six characters means at most three digits, so n ends at 999 and cannot overflow.
    if (name.size() < 4 || !EqualsNoCase(name.substr(0, 3), "COM") || name[3] == '0' || name.size() > 6)
        return 0;
    int n = 0;
    for (char c : name.substr(3)) {
        if (c < '0' || c > '9')
            return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

} // namespace

std::optional<std::string> SerialDevicePath(std::string_view portName, const std::string& softwareIni)
{
    std::string key;
    std::string fallback;
    if (EqualsNoCase(portName, kUsbPortName)) {
        key = kUsbPortName;
        fallback = "/dev/ttyACM0";
    } else if (const int n = ComNumber(portName)) {
        // The key is rebuilt from the number, so "com3" looks up "COM3" and defaults to
        // "/dev/ttyS2".
        key = "COM" + std::to_string(n);
        fallback = "/dev/ttyS" + std::to_string(n - 1);
    } else {
        return std::nullopt;
    }
    const IniFile ini(softwareIni);
    const std::string path = ini.GetString(kSerialDevicesSection, key, fallback);
    // A key present but empty switches the port off instead of choosing the default.
    if (path.empty())
        return std::nullopt;
    return path;
}

std::optional<std::string> SerialDevicePath(std::string_view portName)
{
    return SerialDevicePath(portName, JoinPath(GetProgramDir(), "SoftWare.ini"));
}

} // namespace platform
