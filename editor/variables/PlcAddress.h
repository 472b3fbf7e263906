// PlcAddress: the register a read, a write or a port refers to, either in
// the panel's own memory (PSB bits, PSW words, PFW retentive words) or in a
// PLC device behind one of the panel's two ports; and the look-ups in the
// device-object tables that give an address its defaults and its text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "outside/devopt/DeviceObject.h"

// UnitType: the kind of variable, the kind half of an object's identity.
inline constexpr uint8_t kUnitBit = 0;
inline constexpr uint8_t kUnitRegister = 1;
inline constexpr uint8_t kUnitRegisters = 2; // a run of RegNumber registers

// DataType: the width of the value.
inline constexpr uint8_t kDataBit = 1;
inline constexpr uint8_t kDataByte = 2;
inline constexpr uint8_t kDataWord = 4;
inline constexpr uint8_t kDataDWord = 8;
inline constexpr uint8_t kDataBlock = 16;

// ComNO: the port of a device address.
inline constexpr int kComSlave = 0; // the second device, on the download port
inline constexpr int kComMain = 1;  // the main device, on the PLC port

// Object numbers of the panel's own table.
inline constexpr uint8_t kObjectPSB = 0;
inline constexpr uint8_t kObjectPSW = 1;
inline constexpr uint8_t kObjectPFW = 2;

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

struct PlcAddress {
    uint8_t UnitType = kUnitBit;
    uint8_t ObjectType = 0;     // object number in the chosen table
    uint8_t DataType = kDataBit;
    int StationNO = 0;          // PLC station (device addresses); one byte in records
    int VirStaNO = 0;           // virtual station; one byte in records
    int IsOut = 0;              // 0 panel memory, 1 a device register
    int RegNumber = 0;          // registers of an n-register address
    int ComNO = kComMain;       // meaningful only while IsOut is 1
    std::vector<uint32_t> SegValue; // one value per address field of the object

    bool operator==(const PlcAddress&) const = default;
};

// The data type as download records carry it: log2(DataType) + 1 (1 bit,
// 2 byte, 3 word, 4 double word, 5 block), the log2 being the number of
// times the value halves while it is at least 2.
uint8_t DataTypeCode(uint8_t dataType);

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
