// DownLoad stand-in: the request library of a device.
//
// Frame limits. A frame of a bit object (the device ini's [Object<i>] with
// UnitType 0) reads at most [DownLoad] BitFrame registers, any other object
// at most [DownLoad] WordFrame (defaults 256 and 64, kept to 1..65535). The
// frames of an object lie in its register grid: a frame never crosses a
// multiple of its limit, so a device that reads whole pages of registers is
// never asked across a page.
//
// Request references. A fixed read is answered with the number of the poll
// table entry that holds its register and the register's place in it.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "outside/downlib/DownLoadApi.h"
#include "platform/IniFile.h"
#include "platform/Library.h"

namespace {

constexpr std::uint32_t kDefaultWordFrame = 64;
constexpr std::uint32_t kDefaultBitFrame = 256;
constexpr int kUnitTypeBit = 0;

struct DeviceRules {
    std::uint32_t wordFrame = kDefaultWordFrame;
    std::uint32_t bitFrame = kDefaultBitFrame;
    std::map<std::uint8_t, int> unitTypes; // object id -> UnitType

    std::uint32_t FrameOf(std::uint8_t objectType) const
    {
        auto it = unitTypes.find(objectType);
        return it != unitTypes.end() && it->second == kUnitTypeBit ? bitFrame : wordFrame;
    }
};

std::uint32_t FrameLimit(const platform::IniFile& ini, const char* key, std::uint32_t def)
{
    const int v = ini.GetInt("DownLoad", key, static_cast<int>(def));
    return static_cast<std::uint32_t>(std::clamp(v, 1, static_cast<int>(downlib::kMaxFrameCount)));
}

void PutU16(std::uint8_t* at, std::uint32_t v)
{
    at[0] = static_cast<std::uint8_t>(v & 0xFF);
    at[1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

bool SameDevice(const PollBlock& b, std::uint32_t vs, std::uint32_t station, std::uint32_t object, std::uint32_t second)
{
    return b.virStation == vs && b.station == station && b.objectType == object && b.second == second;
}

// The calls of _InitLibrary@8 since the library was loaded.
int g_initCount = 0;

} // namespace

VELT_STDCALL(int, InitCount, 0, ())
{
    return g_initCount;
}

VELT_STDCALL(int, InitLibrary, 8, (void** context, const char* deviceIniPath))
{
    ++g_initCount;
    if (!context)
        return 0;
    *context = nullptr;
    std::error_code ec;
    if (!deviceIniPath || !std::filesystem::is_regular_file(deviceIniPath, ec))
        return 0;
    platform::IniFile ini(deviceIniPath);
    auto* rules = new DeviceRules;
    rules->wordFrame = FrameLimit(ini, "WordFrame", kDefaultWordFrame);
    rules->bitFrame = FrameLimit(ini, "BitFrame", kDefaultBitFrame);
    const int objects = std::clamp(ini.GetInt("Object", "ObjectNumber", 0), 0, 255);
    for (int i = 1; i <= objects; ++i) {
        const std::string section = "Object" + std::to_string(i);
        const int id = ini.GetInt(section, "ObjectID", -1);
        if (id >= 0 && id <= 255)
            rules->unitTypes[static_cast<std::uint8_t>(id)] = ini.GetInt(section, "UnitType", 1);
    }
    *context = rules;
    return 1;
}

VELT_STDCALL(void, TerminateLibrary, 4, (void* context))
{
    delete static_cast<DeviceRules*>(context);
}

VELT_STDCALL(std::uint32_t, FrameForm, 12, (void* context, const PollBlock* block, PollBlock* frames))
{
    if (!context || !block || !frames || block->count == 0)
        return 0;
    const std::uint32_t limit = static_cast<const DeviceRules*>(context)->FrameOf(block->objectType);
    std::uint64_t next = block->first;
    const std::uint64_t end = std::uint64_t{block->first} + block->count;
    std::uint32_t n = 0;
    while (next < end) {
        const std::uint64_t gridEnd = (next / limit + 1) * limit;
        const std::uint64_t stop = std::min(end, gridEnd);
        PollBlock frame = *block;
        frame.first = static_cast<std::uint32_t>(next);
        frame.count = static_cast<std::uint32_t>(stop - next);
        frames[n++] = frame;
        next = stop;
    }
    return n;
}

VELT_STDCALL(int, DownUnit, 36,
             (void* /*context*/, const PollTable* table, std::uint8_t* buffer, int* position, std::uint32_t virStation,
              std::uint32_t station, std::uint32_t objectType, std::uint32_t first, std::uint32_t second))
{
    if (!buffer || !position || *position < 0)
        return 0;
    std::uint8_t* at = buffer + *position;
    *position += 4;
    PutU16(at, 0xFFFF);
    PutU16(at + 2, 0xFFFF);
    if (!table || !table->blocks)
        return 0;
    for (std::uint32_t i = 0; i < table->count && i <= 0xFFFF; ++i) {
        const PollBlock& b = table->blocks[i];
        if (SameDevice(b, virStation, station, objectType, second) && first >= b.first
            && std::uint64_t{first} < std::uint64_t{b.first} + b.count) {
            PutU16(at, i);
            PutU16(at + 2, first - b.first);
            return 1;
        }
    }
    return 0;
}
