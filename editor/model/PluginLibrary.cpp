#include "editor/model/PluginLibrary.h"

#include "editor/model/ModelPluginServices.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

namespace {

constexpr const char* kSoftwareIni = "SoftWare.ini";
constexpr const char* kSection = "TempDLL";
// The longest setting value the editor takes (a path buffer less its zero).
constexpr size_t kMaxNameLength = 259;

} // namespace

std::string GetPropertyDllName(int templateType)
{
    const std::string dir = platform::GetProgramDir();
    const std::string key = "DLLName" + std::to_string(templateType);
    std::string name = platform::ReadIniString(platform::JoinPath(dir, kSoftwareIni), kSection, key);
    if (name.empty() || name.size() > kMaxNameLength || !platform::IsBareFileName(name))
        return {};
    return platform::JoinPath(dir, platform::MapLibraryName(name));
}

std::unique_ptr<PluginLibrary> PluginLibrary::Open(const std::string& path, std::string* error)
{
    if (path.empty()) {
        if (error)
            *error = "no plug-in library";
        return nullptr;
    }
    auto library = platform::Library::OpenPath(path, {}, error);
    if (!library)
        return nullptr;
    return std::unique_ptr<PluginLibrary>(new PluginLibrary(std::move(library)));
}

PluginLibrary::PluginLibrary(std::unique_ptr<platform::Library> library) : m_library(std::move(library))
{
    m_setServices = m_library->Function<PluginSetServicesFn>(plugin_api::kSetServices);
    if (m_setServices)
        m_setServices(&GetPluginServices());
}

PluginLibrary::~PluginLibrary()
{
    if (m_setServices)
        m_setServices(nullptr);
}
