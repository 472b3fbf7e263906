// Tabulon stand-in: the rules library of a device.
//
// The rule block is the list of byte values of the device ini's [Tabulon]
// key Rules (numbers separated by commas, each 0 to 255); a device without
// that key has an empty block. A value outside 0 to 255 or a piece that is
// no number makes the library refuse the block.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "outside/tabulon/TabulonApi.h"
#include "platform/IniFile.h"
#include "platform/Library.h"

namespace {

struct Handle {
    std::string iniPath;
};

std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool ParseRules(const std::string& text, std::vector<std::uint8_t>& out)
{
    if (Trim(text).empty())
        return true;
    size_t at = 0;
    for (;;) {
        size_t end = text.find(',', at);
        const std::string piece = Trim(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (piece.empty() || piece.size() > 3 || piece.find_first_not_of("0123456789") != std::string::npos)
            return false;
        const int v = std::atoi(piece.c_str());
        if (v > 255)
            return false;
        out.push_back(static_cast<std::uint8_t>(v));
        if (end == std::string::npos)
            return true;
        at = end + 1;
    }
}

} // namespace

VELT_STDCALL(int, InitLibrary, 8, (void** context, const char* deviceIniPath))
{
    if (!context || !deviceIniPath)
        return 0;
    *context = new Handle{deviceIniPath};
    return 1;
}

VELT_STDCALL(int, DownRules, 16, (void* context, const char* deviceIniPath, std::uint8_t** data, std::uint32_t* length))
{
    if (!context || !data || !length)
        return 0;
    *data = nullptr;
    *length = 0;
    const auto* handle = static_cast<Handle*>(context);
    const platform::IniFile ini(deviceIniPath ? std::string(deviceIniPath) : handle->iniPath);
    std::vector<std::uint8_t> rules;
    if (!ParseRules(ini.GetString("Tabulon", "Rules"), rules))
        return 0;
    auto* block = new std::uint8_t[rules.size() + 1];
    if (!rules.empty())
        std::memcpy(block, rules.data(), rules.size());
    *data = block;
    *length = static_cast<std::uint32_t>(rules.size());
    return 1;
}

VELT_STDCALL(void, DeleteData, 8, (std::uint8_t* data, void* /*context*/))
{
    delete[] data;
}

VELT_STDCALL(void, TerminateLibrary, 4, (void* context))
{
    delete static_cast<Handle*>(context);
}
