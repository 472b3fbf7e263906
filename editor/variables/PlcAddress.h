// The editor's side of PlcAddress (the address itself and its download block
// are shared with the runtime): the field choice of address copies and
// comparisons, and the look-ups in the device-object tables that give an
// address its defaults and its text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/records/AddressBlock.h"
#include "common/records/PanelMemory.h"
#include "outside/devopt/DeviceObject.h"

// Field choice of CopyAddress and IsSameAddress.
namespace address_mask {
inline constexpr unsigned UnitType = 0x001;
inline constexpr unsigned ObjectType = 0x002;
inline constexpr unsigned DataType = 0x004;
inline constexpr unsigned StationNO = 0x008;
inline constexpr unsigned VirStaNO = 0x010;
inline constexpr unsigned IsOut = 0x020;
inline constexpr unsigned RegNumber = 0x040; // compared only for n-register addresses
inline constexpr unsigned ComNO = 0x080;
inline constexpr unsigned SegValue = 0x100;  // the whole list of field values
inline constexpr unsigned Class = 0x200;     // the concrete part class (and a write's value text)
inline constexpr unsigned All = 0xFFFF;
// What a variable replacement changes: everything but the data type and the class.
inline constexpr unsigned Replace = 0xFDFB;
} // namespace address_mask

// The first entry of the table with kind `kind`: its object number, its
// lowest allowed data type (as a one-bit value; 0 when it allows none) and
// its field values (one 0 per field). Nothing is written and the answer is
// false when the table has no entry of that kind.
bool FindDeviceObjectDefaults(const devopt::DeviceObjectList& table, uint8_t kind, uint8_t* object,
                              uint8_t* dataType, std::vector<uint32_t>* fields);

// The entry of kind `kind` and object number `object`; none when missing.
const devopt::DeviceObjectEntry* FindDeviceObject(const devopt::DeviceObjectList& table, uint8_t kind,
                                                  uint8_t object);
// The first entry with object number `object`, of any kind; none when missing.
const devopt::DeviceObjectEntry* FindObjectByNumber(const devopt::DeviceObjectList& table, uint8_t object);

// The entry's name and, per field value, the field's prefix and the value
// in the field's radix (octal, decimal, lower-case hexadecimal); a field of
// another radix adds nothing, and so does a value without a field.
std::string FormatAddressText(const devopt::DeviceObjectEntry& entry, const std::vector<uint32_t>& fields);
