// The files a QD-series panel receives before its run data, in the order
// they go: the panel program, the common device library, the device list,
// the drivers of the PLC port's and the download port's devices, and the
// version file. Each goes under its panel-side name, which is also the key
// of its version in Version.ini; the table names where the local copy lies
// below the program folder and whether its data goes nibble-swapped.
//
// The table itself needs nothing but this header, so that the simulated
// panel of the tests reads the same list.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct ProjectSettings;

namespace qd {

// Where an entry's panel-side name comes from.
enum class FileSource {
    Fixed,          // the entry's own name
    PlcDriver,      // the driver of the PLC port's device
    DownloadDriver, // the driver of the download port's device; left out without one
};

struct FileEntry {
    std::string_view panelName; // empty for a driver: Device.ini names it
    std::string_view folder;    // below the program folder
    bool nibbleSwap;
    FileSource source;
};

inline constexpr std::string_view kPlatformFolder = "Panel/QD10/EXE";
inline constexpr std::string_view kDeviceFolder = "Device";
inline constexpr std::string_view kVersionFile = "Version.ini";
inline constexpr std::string_view kVersionSection = "Version";

// No file of the list goes swapped; the flag stays so that a file that
// needs the swap says so here.
inline constexpr std::array<FileEntry, 6> kDownloadFiles{{
    {"QD.exe", kPlatformFolder, false, FileSource::Fixed},
    {"Common.dll", kDeviceFolder, false, FileSource::Fixed},
    {"Device.ini", kDeviceFolder, false, FileSource::Fixed},
    {{}, kDeviceFolder, false, FileSource::PlcDriver},
    {{}, kDeviceFolder, false, FileSource::DownloadDriver},
    {kVersionFile, kPlatformFolder, false, FileSource::Fixed},
}};

} // namespace qd

// One file to send: its panel-side name, its local path and the swap flag.
struct QDFile {
    std::string panelName;
    std::string localPath;
    bool nibbleSwap = false;
};

// A file that cannot be sent: the name the error text shows and the Win32
// code whose system text says why.
struct QDFileRefusal {
    std::string name;
    uint32_t code = 0;
};

// The download's files of the table for a project's devices, in order.
// False, with `refusal` set and no file, when a device's driver cannot be named: the
// device list gives no name for its type (code 2), the name is not a bare
// file name (code 123), or it resolves outside the program folder's Device
// folder (code 5).
bool ResolveQDFiles(const std::string& programDir, const ProjectSettings& settings, std::vector<QDFile>& files,
                    QDFileRefusal& refusal);

// The part of a path after its last separator ('\' or '/').
std::string FileNameOf(std::string_view path);

// The version that `versionIni` names for the panel file `name`; 0 when it
// names none.
uint32_t LocalFileVersion(const std::string& versionIni, const std::string& name);

// Every byte pair (a, b) becomes ((b & 0xF0) | (a >> 4), (b << 4) | (a & 0x0F));
// an odd last byte stays as it is.
void NibbleSwap(std::span<uint8_t> data);
