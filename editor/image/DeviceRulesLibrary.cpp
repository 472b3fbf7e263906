/*
 * Holds one device's rules library and fetches its communication rule block on request. The shared
 * loader opens and initialises the library; the holder keeps the returned handle and the resolved
 * ini path, since both are passed again when the block is fetched. The block is copied into a
 * vector, so the result does not depend on the library's memory or lifetime.
 */
#include "editor/image/DeviceRulesLibrary.h"

#include "editor/image/DeviceLibraryLoader.h"
#include "outside/tabulon/TabulonApi.h"
#include "platform/Library.h"

namespace {

constexpr DeviceLibraryKind kRulesLibrary{"rules", "EmluatorTabulonDll", "TabulonDll", "Tabulon.dll"};

} // namespace

std::string DeviceRulesLibrary::LibraryName(const std::string& deviceIniPath, bool runData)
{
    return DeviceLibraryName(deviceIniPath, runData, kRulesLibrary);
}

std::unique_ptr<DeviceRulesLibrary> DeviceRulesLibrary::Load(const std::string& deviceIniPath, bool runData,
                                                             std::string* error, const std::string& programDir)
{
    LoadedDeviceLibrary loaded;
    if (!LoadDeviceLibrary(deviceIniPath, runData, kRulesLibrary, programDir, loaded, error))
        return nullptr;
    return std::unique_ptr<DeviceRulesLibrary>(
        new DeviceRulesLibrary(std::move(loaded.library), loaded.context, loaded.iniPath));
}

DeviceRulesLibrary::DeviceRulesLibrary(std::unique_ptr<platform::Library> library, void* context,
                                       std::string iniPath)
    : m_library(std::move(library)), m_context(context), m_iniPath(std::move(iniPath))
{
}

DeviceRulesLibrary::~DeviceRulesLibrary()
{
    // Runs before m_library is destroyed, while the library's code is still loaded.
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
    // The library fills in both pointer and length; a zero return counts as no block, and neither
    // value is used then.
    if (!downRules(m_context, m_iniPath.c_str(), &data, &length))
        return std::nullopt;
    // A successful call with a null pointer or length 0 gives an empty vector, which callers can
    // tell apart from nullopt.
    std::vector<uint8_t> block;
    if (data && length)
        block.assign(data, data + length);
    // The buffer was provided by the library and goes back through the library's own function,
    // after the copy and even when its length is 0.
    if (data)
        if (auto* deleteData = m_library->Function<tabulon::DeleteDataFn>(tabulon::kDeleteData))
            deleteData(data, m_context);
    return block;
}

const std::string& DeviceRulesLibrary::Path() const
{
    return m_library->path();
}
