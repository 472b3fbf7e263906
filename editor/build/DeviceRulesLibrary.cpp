#include "editor/build/DeviceRulesLibrary.h"

#include <filesystem>

#include "outside/tabulon/TabulonApi.h"
#include "platform/IniFile.h"
#include "platform/Library.h"
#include "platform/Paths.h"

namespace {

constexpr const char* kDefaultLibrary = "Tabulon.dll";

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

std::string DeviceRulesLibrary::LibraryName(const std::string& deviceIniPath, bool runData)
{
    platform::IniFile ini(deviceIniPath);
    std::string name;
    if (runData)
        name = ini.GetString("descript", "EmluatorTabulonDll");
    if (name.empty())
        name = ini.GetString("descript", "TabulonDll");
    return name;
}

std::unique_ptr<DeviceRulesLibrary> DeviceRulesLibrary::Load(const std::string& deviceIniPath, bool runData,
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
        SetError(error, "The rules library \"" + name + "\" of " + iniPath
                            + " is not a bare file name; only libraries of the program folder are loaded.");
        return nullptr;
    } else {
        library = platform::Library::Open(name, folder, &why);
    }
    if (!library) {
        SetError(error, "Can not load the rules library of " + iniPath + ": " + why);
        return nullptr;
    }
    auto* init = library->Function<tabulon::InitLibraryFn>(tabulon::kInitLibrary);
    if (!init) {
        SetError(error, "The rules library " + library->path() + " has no _InitLibrary@8.");
        return nullptr;
    }
    void* context = nullptr;
    if (!init(&context, iniPath.c_str())) {
        SetError(error, "The rules library " + library->path() + " refused the device " + iniPath + ".");
        return nullptr;
    }
    return std::unique_ptr<DeviceRulesLibrary>(new DeviceRulesLibrary(std::move(library), context, iniPath));
}

DeviceRulesLibrary::DeviceRulesLibrary(std::unique_ptr<platform::Library> library, void* context,
                                       std::string iniPath)
    : m_library(std::move(library)), m_context(context), m_iniPath(std::move(iniPath))
{
}

DeviceRulesLibrary::~DeviceRulesLibrary()
{
    if (auto* terminate = m_library->Function<tabulon::TerminateLibraryFn>(tabulon::kTerminateLibrary))
        terminate(m_context);
}

std::optional<std::vector<uint8_t>> DeviceRulesLibrary::DownRules() const
{
    auto* downRules = m_library->Function<tabulon::DownRulesFn>(tabulon::kDownRules);
    if (!downRules)
        return std::nullopt;
    uint8_t* data = nullptr;
    uint32_t length = 0;
    if (!downRules(m_context, m_iniPath.c_str(), &data, &length))
        return std::nullopt;
    std::vector<uint8_t> block;
    if (data && length)
        block.assign(data, data + length);
    if (data)
        if (auto* deleteData = m_library->Function<tabulon::DeleteDataFn>(tabulon::kDeleteData))
            deleteData(data, m_context);
    return block;
}

const std::string& DeviceRulesLibrary::Path() const
{
    return m_library->path();
}
