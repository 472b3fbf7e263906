// The classic panel's version check against the project's panel template,
// and the firmware it receives when its own is out of date.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/image/ClassicFrameEngine.h"

namespace platform {
class IniFile;
}

// What the check decides: 0 to go on, 3 for another panel model, 12 with
// `message`; the panel's memory limit (0: none) and whether it needs new
// firmware.
struct ClassicCheckResult {
    int code = 0;
    uint32_t memoryLimit = 0;
    bool firmwareNeeded = false;
    std::string message;
};

// The check of `panel` against the template's `hmi` and the PLC-port device
// ini `plcDevice`, in this order: the model code ([Panel] PanelModelCode),
// the hardware version (HardwareVersionMismatch), the boot version ([SW_Ver]
// BootVer, or [Boot_Ver_<panel's>] Compatible), then firmware is needed when
// the system version differs from [SW_Ver] SystemVer or the device firmware
// from the device's [descript] DeviceModelCode and [Device_Ver] Version; the
// memory limit is the panel's.
ClassicCheckResult CheckClassicIdentity(const classic::PanelIdentity& panel, const platform::IniFile& hmi,
                                        const platform::IniFile& plcDevice);

// Where the firmware of a classic download comes from.
struct FirmwareSources {
    std::string programDir;
    std::string panelFolder;       // as the project stores it
    std::string plcDeviceIni;      // as stored; the PLC port always has a device
    std::string downloadDeviceIni; // as stored; empty: the port has none
};

// Offsets of the firmware image's header words.
inline constexpr size_t kFirmwarePanelLengthAt = 0xA0C;
inline constexpr size_t kFirmwarePairLengthAt = 0xA08;

// The firmware image: a buffer of hmi.ini [Panel] HWCodeLength bytes with
// the panel's <last folder name>.Sys, then the PLC-port device's and, when
// the download port has a device, its Device/<name>/<name>.Sys (name: the
// device ini's [descript] FirmwareName, else the ini's folder), read whole
// one after the other; the header words at 0xA0C (the panel firmware's
// length) and 0xA08 (panel plus PLC-port length when a third file was read,
// else 0); the last dword the NOT of the 32-bit sum of all before it.
// Nullopt, with `error` naming the file or the key, when the size is not a
// multiple of 4 larger than the header words, a file is missing, a
// firmware name is no bare file name, or the files do not fit.
std::optional<std::vector<uint8_t>> BuildClassicFirmware(const FirmwareSources& sources, std::string* error);
