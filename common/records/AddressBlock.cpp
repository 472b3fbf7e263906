/*
 * Writes, measures and reads the address block of a record. WriteAddressBlock, AddressBlockSize
 * and ReadAddressBlock follow one field order, so a change to the layout must be made in all
 * three. The block does not say whether it is a device address or linked, so the reader must be
 * given the same choice as the writer. Operand references are left to the OperandRef functions,
 * and the writer returns where their index fields landed.
 */
#include "common/records/AddressBlock.h"

#include <string>

#include "common/records/RecordError.h"
#include "platform/Bytes.h"

// Halving 16 gives 8, 4, 2, 1, four steps, hence code 5. Both 0 and 1 give code 1.
uint8_t DataTypeCode(uint8_t dataType)
{
    uint8_t log2 = 0;
    for (unsigned v = dataType; v >= 2; v /= 2)
        ++log2;
    return static_cast<uint8_t>(log2 + 1);
}

namespace records {

namespace {

// Runs before the first byte is written, so a refused address leaves the output untouched.
void CheckFieldCount(const PlcAddress& address)
{
    if (address.SegValue.size() > kFieldSlots)
        throw RecordFormatError("an address of " + std::to_string(address.SegValue.size())
                                + " fields does not fit the two field slots of its block");
}

} // namespace

AddressIndexFields WriteAddressBlock(platform::ByteWriter& out, const PlcAddress& address, bool linked,
                                     const AddressOperands& operands)
{
    CheckFieldCount(address);
    // Positions not set below stay kNoIndexField, as for the station of a panel address or all
    // operands of an unlinked block.
    AddressIndexFields at;
    out.u8(DataTypeCode(address.DataType));                               // data type code
    if (address.IsOut == 1) {
        out.u8(static_cast<uint8_t>(address.ComNO));                      // ComNO
        out.u8(static_cast<uint8_t>(address.VirStaNO));                   // VirStaNO
        out.u8(static_cast<uint8_t>(address.StationNO));                  // StationNO
        if (linked)
            at.station = WriteOperandRef(out, operands.station);          // station operand
    }
    out.u8(address.ObjectType);                                           // ObjectType
    for (size_t i = 0; i < kFieldSlots; ++i) {
        const bool present = i < address.SegValue.size();
        out.u32(present ? address.SegValue[i] : kNoField);                // field value or missing slot
        // A missing slot gets an unbound reference, whatever operands holds for it, so that the
        // slot count stays fixed.
        if (linked)
            at.fields[i] = WriteOperandRef(out, present ? operands.fields[i] : OperandRef{}); // its operand
    }
    out.u16(static_cast<uint16_t>(address.RegNumber));                    // RegNumber, low 16 bits
    return at;
}

// Must agree with what WriteAddressBlock puts out. Unlinked, a panel address takes 1 + 1 + 8 + 2 =
// 12 bytes and a device address 15.
int AddressBlockSize(const PlcAddress& address, bool linked, const AddressOperands& operands)
{
    CheckFieldCount(address);
    int size = 1;                                                         // data type code
    if (address.IsOut == 1)
        size += 3 + (linked ? OperandRefSize(operands.station) : 0);      // port, stations, operand
    size += 1;                                                            // ObjectType
    for (size_t i = 0; i < kFieldSlots; ++i) {
        const bool present = i < address.SegValue.size();
        // The 1 is the size counted for the unbound reference of a missing slot.
        size += 4 + (linked ? (present ? OperandRefSize(operands.fields[i]) : 1) : 0); // field slots
    }
    return size + 2;                                                      // RegNumber
}

void ReadAddressBlock(platform::ByteReader& in, bool isOut, bool linked, PlcAddress& address,
                      AddressOperands* operands)
{
    AddressOperands refs;
    const uint8_t code = in.u8();                                         // data type code
    if (code < 1 || code > 5)
        throw RecordFormatError("unknown data type code " + std::to_string(code));
    // Reverses DataTypeCode: code 5 gives 1 << 4 = 16. The range check above comes first, so a bad
    // code leaves address unchanged.
    address.DataType = static_cast<uint8_t>(1u << (code - 1));
    address.IsOut = isOut ? 1 : 0;
    // For a panel address ComNO, VirStaNO and StationNO keep the values the caller had in them.
    if (isOut) {
        address.ComNO = in.u8();                                          // ComNO
        address.VirStaNO = in.u8();                                       // VirStaNO
        address.StationNO = in.u8();                                      // StationNO
        if (linked)
            refs.station = ReadOperandRef(in);                            // station operand
    }
    address.ObjectType = in.u8();                                         // ObjectType
    address.SegValue.clear();
    std::array<uint32_t, kFieldSlots> slots{};
    for (size_t i = 0; i < kFieldSlots; ++i) {
        slots[i] = in.u32();                                              // field value
        // Read even when the caller wants no operands, as the reader must move past them.
        if (linked)
            refs.fields[i] = ReadOperandRef(in);                          // its operand
    }
    size_t count = kFieldSlots;
    // Only missing slots at the end are dropped. A missing first slot before a present second one
    // stays as kNoField, so that the second keeps its position.
    while (count > 0 && slots[count - 1] == kNoField)
        --count;
    address.SegValue.assign(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(count));
    address.RegNumber = in.u16();                                         // RegNumber
    if (operands)
        *operands = refs;
}

} // namespace records
