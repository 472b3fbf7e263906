// CRunDrivers: the device libraries of an on-line run. The driver libraries
// that the ports loaded, each listed once however many ports use it, and
// Device/Common, whose handle goes with every driver call. Start of the run
// loads Common (OpenCommon), its end lets every library go (Release).
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/DriverEntries.h"
#include "platform/Library.h"

inline constexpr const char* kCommonLibraryName = "Common.dll";

class CRunDrivers {
public:
    // The entries of a loaded driver library; the library stays listed here.
    struct Driver {
        const platform::Library* library = nullptr;
        DriverInitComRules* initComRules = nullptr;
        DriverCommDevice* commDevice = nullptr;
        DriverSetReadResult* setReadResult = nullptr;
    };

    CRunDrivers() = default;
    CRunDrivers(const CRunDrivers&) = delete;
    CRunDrivers& operator=(const CRunDrivers&) = delete;
    ~CRunDrivers();

    // The driver library `name` of the Device folder of the program folder
    // (a bare file name; ".dll" is looked up as ".so") with its three
    // entries bound, listed once. Nothing, with why in `why`, for a refused
    // name, a library that does not load and one that lacks an entry.
    std::optional<Driver> Load(const std::string& name, std::string& why);
    // Loads Device/Common of the program folder; its handle stays null when it is missing.
    void OpenCommon();
    // The loader's handle of Device/Common; null when it is not loaded.
    void* CommonHandle() const { return m_common.load(); }
    // Calls _TerminalComm@0 of every listed library that exports it, once
    // each, frees each and empties the list, then frees Common.
    void Release();
    size_t LibraryCount() const { return m_libraries.size(); }

private:
    std::vector<std::unique_ptr<platform::Library>> m_libraries;
    std::unique_ptr<platform::Library> m_commonLibrary;
    std::atomic<void*> m_common{nullptr};
};

// The Device folder of the program folder.
std::string DeviceFolder();
