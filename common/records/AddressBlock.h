// PlcAddress: the register a read, a write or a port refers to, either in
// the panel's own memory (PSB bits, PSW words, PFW retentive words) or in a
// PLC device behind one of the panel's two ports; and the address block that
// the read and write records carry of it, with its writer and reader.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/records/RecordFields.h"
#include "platform/Export.h"

VELT_API_BEGIN

namespace platform {
class ByteWriter;
class ByteReader;
}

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

namespace records {

// The field slots of an address block: exactly two, a missing one written
// as kNoField.
inline constexpr size_t kFieldSlots = 2;
inline constexpr uint32_t kNoField = 0xFFFFFFFFu;

// The operand references of a linked block: the station's (device
// addresses only) and one per field slot.
struct AddressOperands {
    OperandRef station;
    std::array<OperandRef, kFieldSlots> fields;

    bool operator==(const AddressOperands&) const = default;
};

// Where WriteAddressBlock put the index fields of the operand references
// (kNoIndexField for none), for a writer that patches them later.
struct AddressIndexFields {
    size_t station = kNoIndexField;
    std::array<size_t, kFieldSlots> fields{kNoIndexField, kNoIndexField};
};

// The block: u8 data type code; a device address then u8 ComNO, u8 VirStaNO,
// u8 StationNO [station operand]; u8 ObjectType; two slots of u32 field
// value [its operand]; u16 RegNumber (low 16 bits). The operands stand only
// in a linked record (mode byte 0xFF); a missing slot's operand is unbound.
// An address of more than two fields refuses (RecordFormatError).
AddressIndexFields WriteAddressBlock(platform::ByteWriter& out, const PlcAddress& address, bool linked,
                                     const AddressOperands& operands = {});
int AddressBlockSize(const PlcAddress& address, bool linked, const AddressOperands& operands = {});

// Reads a block of a panel (isOut false) or device address. The data type
// comes back from its code (a code outside 1..5 refuses), the field values
// without the trailing missing slots; the unit type is not in the block and
// stays as `address` had it.
void ReadAddressBlock(platform::ByteReader& in, bool isOut, bool linked, PlcAddress& address,
                      AddressOperands* operands = nullptr);

} // namespace records

VELT_API_END
