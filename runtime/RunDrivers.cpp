/*
 * Loads driver libraries from the Device folder, hands out their entry pointers and keeps the
 * libraries loaded until Release. A Driver holds plain pointers into a listed library, so it must
 * not be used once Release has run or this object is gone. Common is held apart from that list and
 * is freed last.
 */
#include "runtime/RunDrivers.h"

#include "platform/Paths.h"

std::string DeviceFolder()
{
    return platform::JoinPath(platform::GetProgramDir(), "Device");
}

CRunDrivers::~CRunDrivers()
{
    Release();
}

std::optional<CRunDrivers::Driver> CRunDrivers::Load(const std::string& name, std::string& why)
{
    if (!platform::IsBareFileName(name)) {
        why = "the name is not a file name of the Device folder";
        return std::nullopt;
    }
    std::unique_ptr<platform::Library> library = platform::Library::Open(name, DeviceFolder(), &why);
    if (!library)
        return std::nullopt;
    Driver driver;
    driver.initComRules = library->Function<DriverInitComRules>(kDriverInitComRulesName);
    driver.commDevice = library->Function<DriverCommDevice>(kDriverCommDeviceName);
    driver.setReadResult = library->Function<DriverSetReadResult>(kDriverSetReadResultName);
    // A missing entry returns before the library is listed, so the local owner closes it again.
    for (const auto& [bound, entryName] : {std::pair{driver.initComRules != nullptr, kDriverInitComRulesName},
                                      std::pair{driver.commDevice != nullptr, kDriverCommDeviceName},
                                      std::pair{driver.setReadResult != nullptr, kDriverSetReadResultName}})
        if (!bound) {
            why = library->path() + " lacks " + entryName;
            return std::nullopt;
        }
    for (const auto& listed : m_libraries)
        if (listed->path() == library->path()) {
            // The entry pointers came through the new handle but outlive it, because the listed
            // handle keeps the same library loaded.
            driver.library = listed.get();
            return driver; // the same library: the loader counts it twice, `library` lets one go
        }
    driver.library = library.get();
    m_libraries.push_back(std::move(library));
    return driver;
}

void CRunDrivers::OpenCommon()
{
    if (m_commonLibrary)
        return;
    m_commonLibrary = platform::Library::Open(kCommonLibraryName, DeviceFolder());
    // After a failed load the owner is still null, so a later call tries again.
    m_common = m_commonLibrary ? m_commonLibrary->NativeHandle() : nullptr;
}

void CRunDrivers::Release()
{
    // The terminal entry is code inside the library, so it has to run before the list is cleared.
    for (const auto& library : m_libraries)
        if (auto* terminal = library->Function<DriverTerminalComm>(kDriverTerminalCommName))
            terminal();
    m_libraries.clear();
    m_common = nullptr;
    m_commonLibrary.reset();
}
