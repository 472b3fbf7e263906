/*
 * Holds one device's request library for a download build. Loading goes through the shared loader
 * with this kind's ini keys and default name; the holder then keeps the library together with the
 * handle its initialisation returned. Port() hands out raw pointers from that pair, and the scope
 * class copies them into the build's shared ports on entry and clears them on exit.
 */
#include "editor/image/DeviceDownloadLibrary.h"

#include "editor/image/DeviceLibraryLoader.h"
#include "platform/Library.h"

namespace {

constexpr DeviceLibraryKind kRequestLibrary{"request", "EmluatorDownLoadDll", "DownLoadDll", "DownLoad.dll"};

} // namespace

std::string DeviceDownloadLibrary::LibraryName(const std::string& deviceIniPath, bool runData)
{
    return DeviceLibraryName(deviceIniPath, runData, kRequestLibrary);
}

std::unique_ptr<DeviceDownloadLibrary> DeviceDownloadLibrary::Load(const std::string& deviceIniPath, bool runData,
                                                                   std::string* error, const std::string& programDir)
{
    LoadedDeviceLibrary loaded;
    if (!LoadDeviceLibrary(deviceIniPath, runData, kRequestLibrary, programDir, loaded, error))
        return nullptr;
    return std::unique_ptr<DeviceDownloadLibrary>(new DeviceDownloadLibrary(std::move(loaded.library), loaded.context));
}

DeviceDownloadLibrary::DeviceDownloadLibrary(std::unique_ptr<platform::Library> library, void* context)
    : m_library(std::move(library)), m_context(context)
{
}

DeviceDownloadLibrary::~DeviceDownloadLibrary()
{
    // The members are destroyed after this body, so the library is still loaded during the call;
    // one without this entry point is just freed.
    if (auto* terminate = m_library->Function<downlib::TerminateLibraryFn>(downlib::kTerminateLibrary))
        terminate(m_context);
}

DownloadPort DeviceDownloadLibrary::Port() const
{
    DownloadPort port;
    port.loaded = true;
    port.context = m_context;
    // Both entry points are looked up anew on each call; `loaded` stays true whatever the lookups
    // give.
    port.frameForm = m_library->Function<downlib::FrameFormFn>(downlib::kFrameForm);
    port.downUnit = m_library->Function<downlib::DownUnitFn>(downlib::kDownUnit);
    return port;
}

const std::string& DeviceDownloadLibrary::Path() const
{
    return m_library->path();
}

DownloadPortsScope::DownloadPortsScope(const DeviceDownloadLibrary* port0, const DeviceDownloadLibrary* port1,
                                       DownloadPorts& ports)
    : m_ports(ports)
{
    // Clearing first means that a null library leaves nothing of an earlier assignment in its
    // port.
    m_ports = DownloadPorts{};
    if (port0)
        m_ports.port[0] = port0->Port();
    if (port1)
        m_ports.port[1] = port1->Port();
}

DownloadPortsScope::~DownloadPortsScope()
{
    // Empties the ports instead of restoring what they held before, so two scopes on the same
    // ports must not be nested.
    m_ports = DownloadPorts{};
}
