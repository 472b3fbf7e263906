#include "editor/build/DeviceDownloadLibrary.h"

#include <filesystem>

#include "platform/IniFile.h"
#include "platform/Library.h"
#include "platform/Paths.h"

namespace {

constexpr const char* kDefaultLibrary = "DownLoad.dll";

std::string NativeIniPath(const std::string& deviceIniPath, const std::string& programDir)
{
    const std::string native = platform::StoredToNative(deviceIniPath);
    if (std::filesystem::path(native).is_absolute())
        return platform::ResolveCaseInsensitive(native);
    return platform::ResolveCaseInsensitive(platform::JoinPath(programDir, native));
}

void SetError(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
}

} // namespace

std::string DeviceDownloadLibrary::LibraryName(const std::string& deviceIniPath, bool runData)
{
    platform::IniFile ini(deviceIniPath);
    std::string name;
    if (runData)
        name = ini.GetString("descript", "EmluatorDownLoadDll");
    if (name.empty())
        name = ini.GetString("descript", "DownLoadDll");
    return name;
}

std::unique_ptr<DeviceDownloadLibrary> DeviceDownloadLibrary::Load(const std::string& deviceIniPath, bool runData,
                                                                   std::string* error, const std::string& programDir)
{
    const std::string folder = programDir.empty() ? platform::GetProgramDir() : programDir;
    const std::string iniPath = NativeIniPath(deviceIniPath, folder);
    const std::string name = LibraryName(iniPath, runData);
    std::string why;
    std::unique_ptr<platform::Library> library;
    if (name.empty()) {
        const std::string deviceFolder = std::filesystem::path(iniPath).parent_path().string();
        const std::string path = platform::ResolveCaseInsensitive(
            platform::JoinPath(deviceFolder, platform::MapLibraryName(kDefaultLibrary)));
        library = platform::Library::OpenPath(path, folder, &why);
    } else if (!platform::IsBareFileName(name)) {
        SetError(error, "The request library \"" + name + "\" of " + iniPath
                            + " is not a bare file name; only libraries of the program folder are loaded.");
        return nullptr;
    } else {
        library = platform::Library::Open(name, folder, &why);
    }
    if (!library) {
        SetError(error, "Can not load the request library of " + iniPath + ": " + why);
        return nullptr;
    }
    auto* init = library->Function<downlib::InitLibraryFn>(downlib::kInitLibrary);
    if (!init) {
        SetError(error, "The request library " + library->path() + " has no _InitLibrary@8.");
        return nullptr;
    }
    void* context = nullptr;
    if (!init(&context, iniPath.c_str())) {
        SetError(error, "The request library " + library->path() + " refused the device " + iniPath + ".");
        return nullptr;
    }
    return std::unique_ptr<DeviceDownloadLibrary>(new DeviceDownloadLibrary(std::move(library), context));
}

DeviceDownloadLibrary::DeviceDownloadLibrary(std::unique_ptr<platform::Library> library, void* context)
    : m_library(std::move(library)), m_context(context)
{
}

DeviceDownloadLibrary::~DeviceDownloadLibrary()
{
    if (auto* terminate = m_library->Function<downlib::TerminateLibraryFn>(downlib::kTerminateLibrary))
        terminate(m_context);
}

DownloadPort DeviceDownloadLibrary::Port() const
{
    DownloadPort port;
    port.loaded = true;
    port.context = m_context;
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
    m_ports = DownloadPorts{};
    if (port0)
        m_ports.port[0] = port0->Port();
    if (port1)
        m_ports.port[1] = port1->Port();
}

DownloadPortsScope::~DownloadPortsScope()
{
    m_ports = DownloadPorts{};
}
