// The rules library ("Tabulon") of one port's device, loaded for the run of
// a download build: it gives the communication rule block of that port.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Library;
}

class DeviceRulesLibrary {
public:
    // The library name the device ini gives: for the PC runtime [descript]
    // EmluatorTabulonDll, then (or for a panel) [descript] TabulonDll; empty
    // when neither is set.
    static std::string LibraryName(const std::string& deviceIniPath, bool runData);

    // Loads the device's rules library and calls its _InitLibrary@8 with the
    // device ini path. A name from the ini must be a bare file name and is
    // looked up in the program folder; without a name the library is
    // "Tabulon.dll" in the device ini's folder, which must lie inside the
    // program folder. None, with the reason in `error`, when the name is
    // refused, the library or its _InitLibrary@8 is missing, or the library
    // refuses the device. A relative ini path is taken from the program
    // folder; `programDir` empty means the running program's folder.
    static std::unique_ptr<DeviceRulesLibrary> Load(const std::string& deviceIniPath, bool runData,
                                                    std::string* error = nullptr, const std::string& programDir = {});

    // Calls _TerminateLibrary@4 with the library's handle, then frees it.
    ~DeviceRulesLibrary();
    DeviceRulesLibrary(const DeviceRulesLibrary&) = delete;
    DeviceRulesLibrary& operator=(const DeviceRulesLibrary&) = delete;

    // The rule block from _DownRules@16, copied, the library's copy handed
    // back through _DeleteData@8; none when the entry point is missing or
    // the library gives no block.
    std::optional<std::vector<uint8_t>> DownRules() const;
    const std::string& Path() const;

private:
    DeviceRulesLibrary(std::unique_ptr<platform::Library> library, void* context, std::string iniPath);

    std::unique_ptr<platform::Library> m_library;
    void* m_context;
    std::string m_iniPath;
};
