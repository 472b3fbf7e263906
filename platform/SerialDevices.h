// Where a port name of the system ("COM1", the QD series' "USB") is on this
// machine. Linux has no COM names: section SerialDevices of the program
// folder's SoftWare.ini maps them to device paths,
//   [SerialDevices]
//   COM1=/dev/ttyUSB0
//   USB=/dev/ttyACM0
// and a name without a key takes its default: COM<n> is /dev/ttyS<n-1>, USB
// is /dev/ttyACM0.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Export.h"

VELT_API_BEGIN

namespace platform {

// The section and the key of the QD series' USB device.
constexpr std::string_view kSerialDevicesSection = "SerialDevices";
constexpr std::string_view kUsbPortName = "USB";

// The device path of `portName` ("COM<n>" with n from 1, or "USB", either
// without regard to case) from `softwareIni`; nullopt for any other name
// and for a key that holds an empty path.
std::optional<std::string> SerialDevicePath(std::string_view portName, const std::string& softwareIni);
// The same from SoftWare.ini of the program folder.
std::optional<std::string> SerialDevicePath(std::string_view portName);

} // namespace platform

VELT_API_END
