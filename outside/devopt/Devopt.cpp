// Devopt stand-in: the device-object tables of a device ini or a panel hmi.ini.
//
// The tables are ini sections of their own:
//   [Object]               ObjectNumber = number of objects
//   [Object<i>]            ObjectName, ObjectID, UnitType (0 bit, 1 register,
//                          2 n registers), DataTypes (bit set of data types),
//                          bitlength, FieldNumber (default 1), MinNumber, MaxNumber
//   [Object<i>Descrip<k>]  field k: format (radix 8, 10 or 16), Prefix,
//                          MinNumber and MaxNumber written in that radix (field 1
//                          falls back to the object's own MinNumber and MaxNumber)
// The default station of every object is [StationNo] DeviceDefaultStationNo.
#include "outside/devopt/DeviceObject.h"
#include "platform/IniFile.h"
#include "platform/Library.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using devopt::DeviceFieldRecord;
using devopt::DeviceObjectEntry;
using platform::IniFile;

// Objects and fields per object are kept to what one byte can count.
constexpr int kMaxFields = 255;

std::uint8_t ToByte(int value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

// A register number written in `radix`; `def` when missing or not a number.
std::uint32_t ParseNumber(const std::string& text, std::uint32_t radix, std::uint32_t def)
{
    if (text.empty())
        return def;
    char* end = nullptr;
    unsigned long long v = std::strtoull(text.c_str(), &end, radix == 8 || radix == 16 ? static_cast<int>(radix) : 10);
    if (end == text.c_str())
        return def;
    return static_cast<std::uint32_t>(std::min<unsigned long long>(v, 0xFFFFFFFFull));
}

template <std::size_t N> void CopyText(char (&dst)[N], const std::string& text)
{
    std::memset(dst, 0, N);
    std::memcpy(dst, text.data(), std::min(text.size(), N - 1));
}

DeviceFieldRecord ReadField(const IniFile& ini, const std::string& object, int k)
{
    const std::string section = object + "Descrip" + std::to_string(k);
    DeviceFieldRecord field;
    int radix = ini.GetInt(section, "format", 10);
    field.radix = radix == 8 || radix == 16 ? static_cast<std::uint32_t>(radix) : 10;
    CopyText(field.prefix, ini.GetString(section, "Prefix"));
    std::string lo = ini.GetString(section, "MinNumber");
    std::string hi = ini.GetString(section, "MaxNumber");
    if (k == 1 && lo.empty())
        lo = ini.GetString(object, "MinNumber");
    if (k == 1 && hi.empty())
        hi = ini.GetString(object, "MaxNumber");
    field.lowerIndex = ParseNumber(lo, field.radix, 0);
    field.upperIndex = ParseNumber(hi, field.radix, 0xFFFFFFFFu);
    return field;
}

DeviceObjectEntry ReadObject(const IniFile& ini, int i, std::uint8_t station)
{
    const std::string section = "Object" + std::to_string(i);
    DeviceObjectEntry entry;
    auto& r = entry.record;
    CopyText(r.name, ini.GetString(section, "ObjectName"));
    r.objectId = ToByte(ini.GetInt(section, "ObjectID", 0));
    r.unitType = ToByte(ini.GetInt(section, "UnitType", 0));
    r.bitLength = ToByte(ini.GetInt(section, "bitlength", 0));
    r.defaultStation = station;
    r.dataTypes = ToByte(ini.GetInt(section, "DataTypes", 0));
    int fields = std::clamp(ini.GetInt(section, "FieldNumber", 1), 0, kMaxFields);
    for (int k = 1; k <= fields; ++k)
        entry.fields.push_back(ReadField(ini, section, k));
    r.fieldCount = static_cast<std::uint32_t>(entry.fields.size());
    return entry;
}

} // namespace

VELT_STDCALL(int, ReadDeviceFromDisk, 12, (const char* iniPath, int maxObjects, devopt::DeviceObjectList* list))
{
    if (!iniPath || !list || maxObjects <= 0)
        return 0;
    IniFile ini;
    if (!ini.Load(iniPath))
        return 0;
    int station = ini.GetInt("StationNo", "DeviceDefaultStationNo", 0);
    std::uint8_t defaultStation = station >= 0 && station <= 255 ? static_cast<std::uint8_t>(station) : 0;
    int count = std::min(ini.GetInt("Object", "ObjectNumber", 0), maxObjects);
    int appended = 0;
    for (int i = 1; i <= count; ++i, ++appended)
        list->push_back(ReadObject(ini, i, defaultStation));
    return appended;
}
