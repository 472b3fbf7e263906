/*
 * Checks the byte layout of PLC address blocks and the table of panel memory areas. Address builds
 * the values; the tests write them, measure them with AddressBlockSize and read them back, and
 * hand-worked bytes settle the layout itself. A block does not say whether it is local or device,
 * linked or not, so the reader must be given the same two flags as the writer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/records/AddressBlock.h"
#include "common/records/PanelMemory.h"
#include "common/records/RecordError.h"
#include "platform/Bytes.h"

namespace {

using Vec = std::vector<uint8_t>;
using records::AddressOperands;
using records::OperandRef;

// A local address (isOut 0) keeps the default port and stations, because its block has no bytes to
// bring them back. A device address gets the station numbers that the fixed vector spells out.
PlcAddress Address(int isOut, uint8_t object, uint8_t dataType, std::vector<uint32_t> fields, int regNumber = 0)
{
    PlcAddress a;
    a.UnitType = kUnitRegister;
    a.ObjectType = object;
    a.DataType = dataType;
    a.IsOut = isOut;
    a.SegValue = std::move(fields);
    a.RegNumber = regNumber;
    if (isOut) {
        a.ComNO = kComMain;
        a.VirStaNO = 3;
        a.StationNO = 7;
    }
    return a;
}

TEST(DataTypeCode, IsLogTwoPlusOneAndReadsBack)
{
    const std::pair<uint8_t, uint8_t> codes[] = {{kDataBit, 1}, {kDataByte, 2}, {kDataWord, 3}, {kDataDWord, 4},
                                                 {kDataBlock, 5}};
    for (auto [type, code] : codes) {
        EXPECT_EQ(DataTypeCode(type), code);
        platform::ByteWriter out;
        records::WriteAddressBlock(out, Address(0, kObjectPSW, type, {1}), false);
        PlcAddress back;
        platform::ByteReader in(out.data());
        records::ReadAddressBlock(in, false, false, back);
        EXPECT_EQ(back.DataType, type);
    }
}

// Hand-worked blocks: PSW 20 as a word; and a device double word at fields
// 0x100 and 5, station 7 on virtual station 3, its station linked to unit 4
// port 9 and its first field to variable 2.
TEST(AddressBlock, FixedVectors)
{
    platform::ByteWriter panel;
    records::WriteAddressBlock(panel, Address(0, kObjectPSW, kDataWord, {20}), false);
    // An absent second field still takes four bytes, all 0xFF, so an unlinked local block has 12
    // bytes: type, object, two fields of four and a two-byte register count.
    EXPECT_EQ(panel.data(), (Vec{0x03, 0x01, 0x14, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}));

    AddressOperands refs;
    refs.station = OperandRef{records::kOperandUnit, 4, 9};
    refs.fields[0] = OperandRef{records::kOperandVariable, 2, 0};
    platform::ByteWriter device;
    const records::AddressIndexFields at =
        records::WriteAddressBlock(device, Address(1, 6, kDataDWord, {0x100, 5}, 0x12345), true, refs);
    EXPECT_EQ(device.data(), (Vec{0x04,                   // double word
                                  0x01, 0x03, 0x07,       // PLC port, virtual station 3, station 7
                                  0x02, 0x04, 0x00, 0x09, // station: unit 4, port 9
                                  0x06,                   // object 6
                                  0x00, 0x01, 0x00, 0x00, // field 0x100
                                  0x01, 0x02, 0x00,       //   variable 2
                                  0x05, 0x00, 0x00, 0x00, // field 5
                                  0x00,                   //   unbound
                                  0x45, 0x23}));          // register count, low 16 bits
    // The offsets point at an operand's index, just past its tag: the station's tag is byte 4 and
    // its index byte 5, the first field's tag byte 13 and its index byte 14. An unbound operand
    // has no index.
    EXPECT_EQ(at.station, 5u);
    EXPECT_EQ(at.fields[0], 14u);
    EXPECT_EQ(at.fields[1], records::kNoIndexField);
    EXPECT_EQ(records::AddressBlockSize(Address(1, 6, kDataDWord, {0x100, 5}), true, refs),
              static_cast<int>(device.size()));
}

TEST(AddressBlock, EveryShapeReadsBackWithItsSize)
{
    AddressOperands refs;
    refs.station = OperandRef{records::kOperandVariable, 11, 0};
    refs.fields[1] = OperandRef{records::kOperandUnit, 12, 3};
    for (int isOut : {0, 1})
        for (bool linked : {false, true})
            for (std::vector<uint32_t> fields : {std::vector<uint32_t>{}, {9}, {9, 70000}}) {
                const PlcAddress a = Address(isOut, 2, kDataWord, fields, 40);
                // These operands bind the second field, so they go only with two fields; the other
                // linked shapes carry unbound tags.
                const AddressOperands written = linked && fields.size() == 2 ? refs : AddressOperands{};
                platform::ByteWriter out;
                records::WriteAddressBlock(out, a, linked, written);
                EXPECT_EQ(static_cast<int>(out.size()), records::AddressBlockSize(a, linked, written));
                PlcAddress back;
                // The block has no byte for the unit type, so it is set beforehand for back to
                // equal a.
                back.UnitType = kUnitRegister;
                AddressOperands readRefs;
                platform::ByteReader in(out.data());
                records::ReadAddressBlock(in, isOut == 1, linked, back, &readRefs);
                EXPECT_TRUE(in.atEnd());
                EXPECT_EQ(back, a) << isOut << linked << fields.size();
                AddressOperands expected = written;
                // A local block has no station, so the station operand given to the writer leaves
                // no trace.
                if (!isOut)
                    expected.station = {};
                if (linked) {
                    EXPECT_EQ(readRefs, expected);
                }
                // Each shorter prefix, the empty one included, must end in TruncatedInput and not
                // pass as a whole address.
                for (size_t cut = 0; cut < out.size(); ++cut) {
                    platform::ByteReader part(out.data().data(), cut);
                    EXPECT_THROW(records::ReadAddressBlock(part, isOut == 1, linked, back), platform::TruncatedInput);
                }
            }
}

TEST(AddressBlock, RefusesThreeFieldsAndUnknownDataTypes)
{
    platform::ByteWriter out;
    EXPECT_THROW(records::WriteAddressBlock(out, Address(0, 1, kDataWord, {1, 2, 3}), false),
                 records::RecordFormatError);
    EXPECT_THROW(records::AddressBlockSize(Address(0, 1, kDataWord, {1, 2, 3}), false), records::RecordFormatError);
    // The field count is refused before the first byte goes out, so no half block is left in the
    // buffer.
    EXPECT_EQ(out.size(), 0u);
    for (uint8_t code : {0, 6, 0xFF}) {
        // Twelve bytes make a full local block, so the refusal comes from the type code and not
        // from short input; 0 and 6 lie just outside the valid 1 to 5.
        Vec bytes{code, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        platform::ByteReader in(bytes);
        PlcAddress back;
        EXPECT_THROW(records::ReadAddressBlock(in, false, false, back), records::RecordFormatError) << int(code);
    }
}

TEST(PanelMemory, ThreeAreasInObjectOrder)
{
    ASSERT_EQ(records::PanelAreas().size(), 3u);
    const char* names[] = {"PSB", "PSW", "PFW"};
    for (uint8_t object = 0; object < 3; ++object) {
        const records::PanelArea* area = records::FindPanelArea(object);
        ASSERT_NE(area, nullptr);
        EXPECT_STREQ(area->name, names[object]);
        EXPECT_EQ(area->elementBits, object == kObjectPSB ? 1 : 16);
    }
    EXPECT_EQ(records::FindPanelArea(3), nullptr);
    EXPECT_EQ(records::UpperIndexOf(1024), 1023u);
    // An empty area gives 0, where a plain size - 1 would wrap around in unsigned arithmetic.
    EXPECT_EQ(records::UpperIndexOf(0), 0u);
}

} // namespace
