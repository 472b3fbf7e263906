// Loading of a device's per-device library (request or rules library) named
// in its device ini, shared by the download build's library holders.
#pragma once

#include <memory>
#include <string>

namespace platform {
class Library;
}

struct DeviceLibraryKind {
    const char* label;          // "request" or "rules", for messages
    const char* runDataKey;     // [descript] key read first for the PC runtime
    const char* key;            // [descript] key of the library name
    const char* defaultLibrary; // taken from the device ini's folder when no name is set
};

struct LoadedDeviceLibrary {
    std::unique_ptr<platform::Library> library;
    void* context = nullptr; // what _InitLibrary@8 handed back
    std::string iniPath;     // the device ini, native and case-resolved
};

// A device ini path as the project stores it, native and case-resolved; a
// relative one is taken from `programDir`.
std::string NativeDeviceIniPath(const std::string& deviceIniPath, const std::string& programDir);

// The library name the device ini gives: for the PC runtime the run-data key,
// then (or for a panel) the plain key; empty when neither is set.
std::string DeviceLibraryName(const std::string& deviceIniPath, bool runData, const DeviceLibraryKind& kind);

// Loads the library and calls its _InitLibrary@8 with the device ini path. A
// name from the ini must be a bare file name and is looked up in the program
// folder; without a name the kind's default library in the device ini's
// folder is taken, which must lie inside the program folder. False, with the
// reason in `error`, when the name is refused, the library or its
// _InitLibrary@8 is missing, or the library refuses the device. A relative
// ini path is taken from the program folder; `programDir` empty means the
// running program's folder.
bool LoadDeviceLibrary(const std::string& deviceIniPath, bool runData, const DeviceLibraryKind& kind,
                       const std::string& programDir, LoadedDeviceLibrary& out, std::string* error);
