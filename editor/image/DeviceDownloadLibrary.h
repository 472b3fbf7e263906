// The request library ("DownLoad") of one port's device, loaded for the run
// of a download build, and the scope that offers the two ports' libraries to
// the parts through the build's ports.
#pragma once

#include <memory>
#include <string>

#include "editor/model/DownloadPorts.h"
#include "outside/downlib/DownLoadApi.h"

namespace platform {
class Library;
}

class DeviceDownloadLibrary {
public:
    // The library name the device ini gives: for the PC runtime [descript]
    // EmluatorDownLoadDll, then (or for a panel) [descript] DownLoadDll; empty
    // when neither is set.
    static std::string LibraryName(const std::string& deviceIniPath, bool runData);

    // Loads the device's request library and calls its _InitLibrary@8 with
    // the device ini path. A name from the ini must be a bare file name and
    // is looked up in the program folder; without a name the library is
    // "DownLoad.dll" in the device ini's folder, which must lie inside the
    // program folder. None, with the reason in `error`, when the name is
    // refused, the library or its _InitLibrary@8 is missing, or the
    // library refuses the device. A relative ini path is taken from the
    // program folder; `programDir` empty means the running program's folder.
    static std::unique_ptr<DeviceDownloadLibrary> Load(const std::string& deviceIniPath, bool runData,
                                                       std::string* error = nullptr,
                                                       const std::string& programDir = {});

    // Calls _TerminateLibrary@4 with the library's handle, then frees it.
    ~DeviceDownloadLibrary();
    DeviceDownloadLibrary(const DeviceDownloadLibrary&) = delete;
    DeviceDownloadLibrary& operator=(const DeviceDownloadLibrary&) = delete;

    // The port as the parts see it (loaded, handle, entry points, no table yet).
    DownloadPort Port() const;
    const std::string& Path() const;

private:
    DeviceDownloadLibrary(std::unique_ptr<platform::Library> library, void* context);

    std::unique_ptr<platform::Library> m_library;
    void* m_context;
};

// For its lifetime, the given ports offer the libraries
// of port 0 (download port, second device) and port 1 (PLC port, main
// device); a null library leaves its port without one. At the end both
// ports have none again. The libraries must outlive the scope.
class DownloadPortsScope {
public:
    DownloadPortsScope(const DeviceDownloadLibrary* port0, const DeviceDownloadLibrary* port1,
                       DownloadPorts& ports);
    ~DownloadPortsScope();
    DownloadPortsScope(const DownloadPortsScope&) = delete;
    DownloadPortsScope& operator=(const DownloadPortsScope&) = delete;

private:
    DownloadPorts& m_ports;
};
