/*
 * Steps an address the way an odometer counts, with the limits of each digit taken from the bit
 * object the address names.
 */
#include "editor/shell/NextAddress.h"

#include <algorithm>

namespace {

const devopt::DeviceObjectEntry* BitObject(const devopt::DeviceObjectList& list, unsigned object)
{
    const auto found = std::find_if(list.begin(), list.end(), [&](const devopt::DeviceObjectEntry& e) {
        return e.record.unitType == kUnitBit && e.record.objectId == object;
    });
    return found == list.end() ? nullptr : &*found;
}

} // namespace

void NextAddress(PlcAddress& address, const panel::DeviceObjectTables& tables)
{
    const devopt::DeviceObjectEntry* object =
        BitObject(address.IsOut ? tables.mainObjects : tables.panelObjects, address.ObjectType);
    if (!object)
        return;
    // Only fields that both the object and the address have are stepped, so neither is indexed
    // past its end.
    const size_t fields = std::min(object->fields.size(), address.SegValue.size());
    // With two fields of 0 to 7, {3, 7} becomes {4, 0}, and {7, 7} wraps round to {0, 0}.
    for (size_t k = fields; k-- > 0;) {
        const devopt::DeviceFieldRecord& field = object->fields[k];
        uint32_t& value = address.SegValue[k];
        if (value < field.upperIndex) {
            ++value;
            return;
        }
        value = field.lowerIndex;
    }
}
