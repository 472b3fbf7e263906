/*
 * Searches the device-object tables from front to back, so the first match wins and the table
 * order decides between entries that share a kind or number. Address texts are handed on to the
 * address pane's own formatter.
 */
#include "editor/variables/PlcAddress.h"

#include "outside/addrpane/CAddrpaneCommon.h"

bool FindDeviceObjectDefaults(const devopt::DeviceObjectList& table, uint8_t kind, uint8_t* object,
                              uint8_t* dataType, std::vector<uint32_t>* fields)
{
    for (const devopt::DeviceObjectEntry& entry : table) {
        if (entry.record.unitType != kind)
            continue;
        // Each output may be null when it is not wanted; with all three null the call only tells
        // whether the kind exists.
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
    // The answer points into the table, so it is valid only while the table stays unchanged.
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
    return AddrpaneAddressText(entry, fields);
}
