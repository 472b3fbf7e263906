#include "editor/variables/PlcAddress.h"

#include <cstdio>
#include <cstring>

uint8_t DataTypeCode(uint8_t dataType)
{
    uint8_t log2 = 0;
    for (unsigned v = dataType; v >= 2; v /= 2)
        ++log2;
    return static_cast<uint8_t>(log2 + 1);
}

bool FindDeviceObjectDefaults(const devopt::DeviceObjectList& table, uint8_t kind, uint8_t* object,
                              uint8_t* dataType, std::vector<uint32_t>* fields)
{
    for (const devopt::DeviceObjectEntry& entry : table) {
        if (entry.record.unitType != kind)
            continue;
        if (object)
            *object = entry.record.objectId;
        if (dataType) {
            const uint8_t types = entry.record.dataTypes;
            *dataType = static_cast<uint8_t>(types & -types); // the lowest set bit
        }
        if (fields)
            fields->assign(entry.fields.size(), 0);
        return true;
    }
    return false;
}

const devopt::DeviceObjectEntry* FindDeviceObject(const devopt::DeviceObjectList& table, uint8_t kind,
                                                  uint8_t object)
{
    for (const devopt::DeviceObjectEntry& entry : table)
        if (entry.record.unitType == kind && entry.record.objectId == object)
            return &entry;
    return nullptr;
}

const devopt::DeviceObjectEntry* FindObjectByNumber(const devopt::DeviceObjectList& table, uint8_t object)
{
    for (const devopt::DeviceObjectEntry& entry : table)
        if (entry.record.objectId == object)
            return &entry;
    return nullptr;
}

std::string FormatAddressText(const devopt::DeviceObjectEntry& entry, const std::vector<uint32_t>& fields)
{
    std::string text(entry.record.name, strnlen(entry.record.name, sizeof entry.record.name));
    for (size_t i = 0; i < fields.size() && i < entry.fields.size(); ++i) {
        const devopt::DeviceFieldRecord& field = entry.fields[i];
        char prefix[sizeof field.prefix + 1] = {};
        std::memcpy(prefix, field.prefix, sizeof field.prefix);
        char piece[64];
        if (field.radix == 8)
            std::snprintf(piece, sizeof piece, "%s%o", prefix, static_cast<unsigned>(fields[i]));
        else if (field.radix == 10)
            std::snprintf(piece, sizeof piece, "%s%d", prefix, static_cast<int>(fields[i]));
        else if (field.radix == 16)
            std::snprintf(piece, sizeof piece, "%s%x", prefix, static_cast<unsigned>(fields[i]));
        else
            continue;
        text += piece;
    }
    return text;
}
