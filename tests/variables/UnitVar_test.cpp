// The variable part base: the address record and its older versions, the
// defaults of a new part, ports, folding, re-validation, copy, compare,
// replace, the default address in Option.dat, creation and drawing.
#include <filesystem>

#include <unistd.h>

#include <gtest/gtest.h>

#include "VarFixture.h"
#include "editor/model/FixupList.h"
#include "editor/model/UnitServices.h"
#include "editor/panel/PanelColorModel.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/testing/Pixels.h"

namespace {

// An unbound link is written as eight 0xFF bytes, so the hand-made records below use one of these
// for each link they leave open.
const Bytes kUnbound(8, 0xFF);

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The qualified call skips virtual dispatch, so even for a derived part this is the length of the
// CUnit record alone. That length is also the offset at which the address block starts.
size_t BaseSize(const CUnit& unit)
{
    return static_cast<size_t>(unit.CUnit::GetSaveSize(SaveScope(unit)));
}

// Called through the virtual method, this covers what derived classes add, and must equal the
// number of bytes UnitToBytes produces.
size_t SaveSize(const CUnit& unit)
{
    return static_cast<size_t>(unit.GetSaveSize(SaveScope(unit)));
}

// The part read as one of `project`.
template <class Part = CUnitVarRead> std::unique_ptr<Part> Read(const Bytes& bytes, const ProjectContext& project)
{
    size_t pos = 0;
    std::string error;
    std::unique_ptr<CUnit> unit = BytesToUnit(bytes, pos, &project, &error);
    EXPECT_NE(unit, nullptr) << error;
    // Bytes left over after the part count as a failure too, so a block that is read too short is
    // noticed even if its values look right.
    EXPECT_EQ(pos, bytes.size());
    // A refused record and a part of another type both come back as null. The EXPECT calls above
    // do not stop the test, so callers ASSERT on the result before using it.
    return std::unique_ptr<Part>(dynamic_cast<Part*>(unit.release()));
}

// A value unit attached to `part`, giving `value` when a link names it.
TestValueUnit* AttachValue(CUnit& part, Value value)
{
    auto unit = std::make_unique<TestValueUnit>();
    unit->value = std::move(value);
    // The part owns the unit from here on. The returned pointer lasts only as long as the unit
    // stays in the attach list, and the test still has to store it in a link.
    return static_cast<TestValueUnit*>(part.AppendAttached(std::move(unit)));
}

using AddressRecordTest = VarTest;

TEST_F(AddressRecordTest, DeviceAddressBlockIsWrittenInFieldOrder)
{
    auto part = Make<CUnitVarRead>(1, kUnitRegister, kObjD, kDataWord, {100});
    part->m_addr.StationNO = 3;
    part->m_addr.RegNumber = 258;
    part->m_addr.VirStaNO = 2;
    const Bytes bytes = UnitToBytes(*part);
    // Numbers of more than one byte are little-endian: RegNumber 258 is 0x0102 and is written as
    // 02 01 00 00.
    const Bytes expected = Concat({
        {0x05, 0x00},             // record version 5
        {0x01},                   // IsOut
        {0x01},                   // UnitType register
        {0x01},                   // ComNO main device
        {0x05},                   // ObjectType D
        {0x01},                   // one field value
        {0x64, 0x00, 0x00, 0x00}, // 100
        {0x01},                   // one field link
        kUnbound,                 //   unbound
        {0x04},                   // DataType word
        {0x03},                   // StationNO
        kUnbound,                 // station link
        {0x02, 0x01, 0x00, 0x00}, // RegNumber 258
        {0x02},                   // VirStaNO
    });
    // 12 bytes up to the link count, 8 for the field link, 2 for data type and station, 8 for the
    // station link and 5 for the rest make 35. A further unbound field would add 12: four for its
    // value and eight for its link.
    ASSERT_EQ(expected.size(), 35u);
    const size_t base = BaseSize(*part);
    // A read part writes nothing after the address block, so the two lengths add up to the whole
    // record.
    ASSERT_EQ(bytes.size(), base + expected.size());
    EXPECT_EQ(Bytes(bytes.begin() + static_cast<long>(base), bytes.end()), expected);
    EXPECT_EQ(SaveSize(*part), bytes.size());
}

TEST_F(AddressRecordTest, RoundTripKeepsAddressAndLinks)
{
    auto part = Make<CUnitVarRead>(1, kUnitRegister, kObjDB, kDataWord, {12, 10});
    part->m_addr.VirStaNO = 4;
    TestValueUnit* var = AttachValue(*part, Value::Integer(ValueKind::Int, 1));
    // Both links name the same variable, so the record has to bring back one shared unit and not a
    // copy for each link.
    part->m_fieldLinks[1]->var = var;
    part->m_linkStation.var = var;
    const Bytes bytes = UnitToBytes(*part);
    EXPECT_EQ(SaveSize(*part), bytes.size());

    auto back = Read(bytes, project);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_addr, part->m_addr);
    ASSERT_EQ(back->m_fieldLinks.size(), 2u);
    ASSERT_EQ(back->m_attachList.size(), 1u);
    CUnit* loadedVar = back->m_attachList.front().get();
    EXPECT_FALSE(back->m_fieldLinks[0]->IsBound());
    EXPECT_EQ(back->m_fieldLinks[1]->var, loadedVar);
    EXPECT_EQ(back->m_linkStation.var, loadedVar);
    // Writing the loaded part again must reproduce the record, which also covers values that the
    // checks above do not compare one by one.
    EXPECT_EQ(UnitToBytes(*back), bytes);
}

TEST_F(AddressRecordTest, OlderVersionsReadAsTheyWereWritten)
{
    // The unit record of a default read part, then a hand-made address block.
    const auto blank = std::make_unique<CUnitVarRead>();
    const Bytes all = UnitToBytes(*blank);
    // Cutting at the base size drops the blank part's own version 5 address block and leaves a
    // valid unit record to which a case's block can be joined.
    const Bytes prefix(all.begin(), all.begin() + static_cast<long>(BaseSize(*blank)));
    struct Case {
        const char* name;
        Bytes block;
        PlcAddress expected;
    };
    // The initializers do not follow the record's order: they run unit type, object, data type,
    // StationNO, VirStaNO, IsOut, RegNumber, ComNO, fields. Versions 1 and 2 store neither port
    // nor virtual station, so the main device and 0 are expected here.
    PlcAddress twoFields{kUnitRegister, kObjDB, kDataWord, 3, 0, 1, 9, kComMain, {12, 10}};
    // RegNumber is one byte up to version 3 and four bytes from version 4 on. The later cases use
    // 09 01 00 00, which is 265, because a reader that still took one byte would give 9 and then
    // misread what follows.
    const Case cases[] = {
        {"version 1: u16 fields, no port, u8 count",
         Concat({{0x01, 0x00, 0x01, 0x01, kObjDB, 0x02, 0x0C, 0x00, 0x0A, 0x00, 0x02}, kUnbound, kUnbound,
                 {0x04, 0x03}, kUnbound, {0x09}}),
         twoFields},
        {"version 2: u32 fields, no port",
         Concat({{0x02, 0x00, 0x01, 0x01, kObjDB, 0x02, 0x0C, 0, 0, 0, 0x0A, 0, 0, 0, 0x02}, kUnbound, kUnbound,
                 {0x04, 0x03}, kUnbound, {0x09}}),
         twoFields},
        {"version 3: port byte, u8 count",
         Concat({{0x03, 0x00, 0x01, 0x00, 0x00, kObjM, 0x01, 0x05, 0, 0, 0, 0x01}, kUnbound, {0x01, 0x03},
                 kUnbound, {0x09}}),
         PlcAddress{kUnitBit, kObjM, kDataBit, 3, 0, 1, 9, kComSlave, {5}}},
        {"version 4: u32 count, no virtual station",
         Concat({{0x04, 0x00, 0x01, 0x01, 0x01, kObjD, 0x01, 0x64, 0, 0, 0, 0x01}, kUnbound, {0x04, 0x03},
                 kUnbound, {0x09, 0x01, 0x00, 0x00}}),
         PlcAddress{kUnitRegister, kObjD, kDataWord, 3, 0, 1, 265, kComMain, {100}}},
        {"version 5",
         Concat({{0x05, 0x00, 0x01, 0x01, 0x01, kObjD, 0x01, 0x64, 0, 0, 0, 0x01}, kUnbound, {0x04, 0x03},
                 kUnbound, {0x09, 0x01, 0x00, 0x00, 0x07}}),
         PlcAddress{kUnitRegister, kObjD, kDataWord, 3, 7, 1, 265, kComMain, {100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reading with a project also checks the address against its device tables. The cases
        // therefore name objects the fixture's devices have; any other would come back as panel
        // memory and hide what was read.
        auto part = Read(Concat({prefix, c.block}), project);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->m_addr, c.expected);
        EXPECT_EQ(part->m_fieldLinks.size(), c.expected.SegValue.size());
    }
}

TEST_F(AddressRecordTest, BadRecordsAreRefused)
{
    const auto part = Make<CUnitVarRead>(1, kUnitRegister, kObjD, kDataWord, {100});
    const Bytes good = UnitToBytes(*part);
    const size_t base = BaseSize(*part);
    Bytes unknown = good;
    unknown[base] = 6; // record version 6
    // The record ends with four bytes of RegNumber and one of VirStaNO, so losing three cuts
    // RegNumber in half.
    Bytes truncated(good.begin(), good.end() - 3);
    Bytes hugeCount = good;
    // Offset 6 is the field count, after two version bytes and one byte each for IsOut, UnitType,
    // ComNO and ObjectType. 255 values would need 1020 bytes, far more than the record holds.
    hugeCount[base + 6] = 0xFF; // 255 field values in a short record
    for (const Bytes* bytes : {&unknown, &truncated, &hugeCount}) {
        size_t pos = 0;
        std::string error;
        // No project is passed, so the refusal comes from the record itself and not from the
        // device check. A refused read must leave the position unmoved and give a reason.
        EXPECT_EQ(BytesToUnit(*bytes, pos, &error), nullptr);
        EXPECT_EQ(pos, 0u);
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(AddressRecordTest, LoadTurnsAnAddressWhoseKindItsDeviceLacksIntoPanelMemory)
{
    // A word register on the second device, which has bit objects only.
    auto part = Make<CUnitVarRead>(1, kUnitRegister, kObjD, kDataDWord, {40, 2}, kComSlave);
    TestValueUnit* var = AttachValue(*part, Value::Integer(ValueKind::Int, 1));
    part->m_fieldLinks[1]->var = var;
    auto back = Read(UnitToBytes(*part), project);
    ASSERT_NE(back, nullptr);
    // The address is reset as a whole: double word falls back to word, the fields 40 and 2 become
    // a single 0, and the link list shrinks to match. A register lands on PSW, where a bit address
    // would land on PSB.
    EXPECT_EQ(back->m_addr.IsOut, 0);
    EXPECT_EQ(back->m_addr.ObjectType, kObjectPSW);
    EXPECT_EQ(back->m_addr.DataType, kDataWord);
    EXPECT_EQ(back->m_addr.SegValue, std::vector<uint32_t>{0});
    EXPECT_EQ(back->m_fieldLinks.size(), 1u);

    // Without the project's tables nothing is checked and nothing changes.
    project.devices.tables = nullptr;
    // Loading worked on a new part, so `part` still holds its address on the second device and can
    // be written again.
    auto kept = Read(UnitToBytes(*part), project);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->m_addr, part->m_addr);
}

TEST_F(AddressRecordTest, WritePartBlockAndItsOlderVersions)
{
    auto write = Make<CUnitVarWrite>(0, kUnitRegister, kObjectPSW, kDataWord, {30});
    write->m_strValue = "123";
    const Bytes bytes = UnitToBytes(*write);
    EXPECT_EQ(SaveSize(*write), bytes.size());
    // The qualified call stops at the end of what CUnitVar writes, which is where the write part's
    // own block begins.
    const size_t varEnd = static_cast<size_t>(write->CUnitVar::GetSaveSize(SaveScope(*write)));
    const Bytes block(bytes.begin() + static_cast<long>(varEnd), bytes.end());
    // After version 3 comes a 32-bit length, 4 for "123" because it counts the closing zero, then
    // the text and one unbound link.
    EXPECT_EQ(block, Concat({{0x03, 0x00, 0x04, 0x00, 0x00, 0x00, '1', '2', '3', 0x00}, kUnbound}));

    const Bytes prefix(bytes.begin(), bytes.begin() + static_cast<long>(varEnd));
    // Both older versions have a one-byte length, 3 for "45" and its zero. Version 1 also has four
    // bytes before it, filled with odd values here to show that they do not reach the loaded part.
    const Bytes older[] = {
        Concat({{0x01, 0x00, 0xAA, 0xBB, 0xCC, 0xDD, 0x03, '4', '5', 0x00}, kUnbound}),
        Concat({{0x02, 0x00, 0x03, '4', '5', 0x00}, kUnbound}),
    };
    for (const Bytes& b : older) {
        auto back = Read<CUnitVarWrite>(Concat({prefix, b}), project);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->m_strValue, "45");
        EXPECT_EQ(back->m_addr, write->m_addr);
    }
    auto same = Read<CUnitVarWrite>(bytes, project);
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->m_strValue, "123");
}

// ---- Defaults -----------------------------------------------------------------------

using VarDefaultsTest = VarTest;

TEST_F(VarDefaultsTest, NewPartTakesTheMainDevicesFirstBitObject)
{
    CUnitVarWrite part(&project);
    // Station 3 is the tables' defaultStationNo. Parts built with Make show station 1 instead,
    // because Make overwrites it.
    const PlcAddress expected{kUnitBit, kObjX, kDataBit, 3, 0, 1, 0, kComMain, {0}};
    EXPECT_EQ(part.m_addr, expected);
    EXPECT_EQ(part.m_fieldLinks.size(), 1u);
    EXPECT_FALSE(part.m_linkStation.IsBound());
}

TEST_F(VarDefaultsTest, WithoutADeviceBitObjectTheAddressIsPanelMemory)
{
    // D, DB and T, which remain, are word objects. The second device still offers the bit object
    // M, but a new part does not turn to it and goes to panel memory.
    tables.mainObjects.erase(tables.mainObjects.begin()); // the bit object X
    CUnitVarRead part(&project);
    EXPECT_EQ(part.m_addr.IsOut, 0);
    EXPECT_EQ(part.m_addr.ObjectType, kObjectPSB);
    EXPECT_EQ(part.m_addr.DataType, kDataBit);
    EXPECT_EQ(part.m_addr.SegValue, std::vector<uint32_t>{0});
    EXPECT_EQ(part.m_addr.StationNO, 3);

    // Without a project there is not even a first field, so code that indexes SegValue or
    // m_fieldLinks has to allow for empty lists.
    CUnitVarRead bare; // no project at all
    EXPECT_EQ(bare.m_addr.IsOut, 0);
    EXPECT_TRUE(bare.m_addr.SegValue.empty());
    EXPECT_TRUE(bare.m_fieldLinks.empty());
}

// ---- Ports and folding ---------------------------------------------------------------------

using VarPortTest = VarTest;

TEST_F(VarPortTest, StationAndFieldPorts)
{
    auto part = Make<CUnitVarRead>(1, kUnitRegister, kObjDB, kDataWord, {70000, 3});
    part->m_addr.StationNO = 6;
    // Port 0 is the station and port n is address field n, so the count follows the object: one
    // station and two fields give 3.
    EXPECT_EQ(part->GetPortCount(), 3);
    std::vector<PortInfo> info;
    part->GetPortInfo(info);
    EXPECT_EQ(info, (std::vector<PortInfo>{{189, 10}, {190, 10, 1}, {190, 10, 2}}));

    for (int port = 0; port < 3; ++port) {
        int* value = nullptr;
        LinkRecord* link = nullptr;
        ASSERT_TRUE(part->GetPort(port, &value, &link));
        // PortIndexOf finds a port by the pointer GetPort handed out and not by the number behind
        // it, so the address of an unrelated int gives kNoPort below.
        EXPECT_EQ(part->PortIndexOf(value), port);
        EXPECT_EQ(link, port == 0 ? &part->m_linkStation : part->m_fieldLinks[port - 1].get());
    }
    // Port 3 is one past the last. The call is refused even with null for both outputs.
    EXPECT_FALSE(part->GetPort(3, nullptr, nullptr));
    int other = 0;
    EXPECT_EQ(part->PortIndexOf(&other), CUnit::kNoPort);

    Value station = part->GetPortValue(0);
    EXPECT_EQ(station.kind, ValueKind::Int);
    EXPECT_EQ(*station.AsInteger(), 6);
    // With no variable bound, a port gives the constant from the address. 70000 does not fit in 16
    // bits and must still come back whole, although the value's kind is Word.
    Value field = part->GetPortValue(1);
    EXPECT_EQ(field.kind, ValueKind::Word);
    EXPECT_EQ(*field.AsInteger(), 70000);
    EXPECT_EQ(part->GetPortValue(3).kind, ValueKind::Invalid);

    // A bound variable takes precedence over the constant: port 2 now gives 42 and no longer the 3
    // stored in the address.
    part->m_fieldLinks[1]->var = AttachValue(*part, Value::Integer(ValueKind::Int, 42));
    EXPECT_EQ(*part->GetPortValue(2).AsInteger(), 42);
}

TEST_F(VarPortTest, FoldingTakesConstantsAndKeepsPanelValues)
{
    auto part = Make<CUnitVarWrite>(1, kUnitRegister, kObjDB, kDataWord, {1, 2});
    // The four links cover the cases folding tells apart: a constant for the station, a value
    // known only on the panel, no value at all, and a constant for the written text.
    part->m_linkStation.var = AttachValue(*part, Value::Integer(ValueKind::Int, 7));
    part->m_fieldLinks[0]->var = AttachValue(*part, Value::None(ValueKind::NoValue));
    part->m_fieldLinks[1]->var = AttachValue(*part, Value::None(ValueKind::None));
    part->m_linkInput.var = AttachValue(*part, Value::Integer(ValueKind::Word, 12));
    part->FoldConstantLinks();
    EXPECT_EQ(part->m_addr.StationNO, 7);
    EXPECT_FALSE(part->m_linkStation.IsBound());
    EXPECT_TRUE(part->m_fieldLinks[0]->IsBound()); // a value only the panel has stays linked
    // Unlike NoValue, a variable of kind None does not keep its link.
    EXPECT_FALSE(part->m_fieldLinks[1]->IsBound());
    // The input link folds into the value text, so the number 12 arrives as the string "12".
    EXPECT_EQ(part->m_strValue, "12");
    EXPECT_FALSE(part->m_linkInput.IsBound());
}

TEST_F(VarPortTest, RemovedUnitsAreUnlinkedFromEveryPort)
{
    auto part = Make<CUnitVarWrite>(1, kUnitRegister, kObjDB, kDataWord, {1, 2});
    TestValueUnit other;
    // These links name a unit that the part does not own, through `unit` and an index instead of
    // `var`. If one port were missed in UnlinkUnits, it would keep a pointer to a removed unit.
    part->m_fieldLinks[1]->unit = &other;
    part->m_fieldLinks[1]->byIndex = true;
    part->m_fieldLinks[1]->index = 0;
    part->m_linkInput.unit = &other;
    part->m_linkInput.byIndex = true;
    part->UnlinkUnits({&other});
    EXPECT_FALSE(part->m_fieldLinks[1]->IsBound());
    EXPECT_FALSE(part->m_linkInput.IsBound());

    std::vector<CUnit*> vars;
    TestValueUnit* var = AttachValue(*part, Value::None());
    part->m_linkStation.var = var;
    part->m_linkInput.var = var;
    part->CollectLinkedVars(vars);
    // The variable is named by two links but must be listed once.
    EXPECT_EQ(vars, std::vector<CUnit*>{var});
}

// ---- Re-validation after a device change --------------------------------------------------

using DeviceChangeTest = VarTest;

TEST_F(DeviceChangeTest, LosingTheSecondDeviceMovesItsAddressesToTheMainDevice)
{
    // The empty path is what takes the second device away. The tables still list its object M, so
    // their content does not decide this.
    project.devices.slaveDeviceIniPath.clear();
    auto bit = Make<CUnitVarRead>(1, kUnitBit, kObjM, kDataBit, {5}, kComSlave);
    bit->CheckDeviceCom0();
    // The address moves to the main device's first bit object and its field goes from 5 to 0,
    // while station 1 from Make is kept.
    EXPECT_EQ(bit->m_addr, (PlcAddress{kUnitBit, kObjX, kDataBit, 1, 0, 1, 0, kComMain, {0}}));

    tables.mainObjects.erase(tables.mainObjects.begin()); // the main device has no bits any more
    auto lost = Make<CUnitVarRead>(1, kUnitBit, kObjM, kDataBit, {5}, kComSlave);
    lost->CheckDeviceCom0();
    EXPECT_EQ(lost->m_addr.IsOut, 0);
    EXPECT_EQ(lost->m_addr.ObjectType, kObjectPSB);
    EXPECT_EQ(lost->m_addr.SegValue, std::vector<uint32_t>{0});
}

TEST_F(DeviceChangeTest, EachPortResetsOnlyItsOwnAddresses)
{
    auto slaveBit = Make<CUnitVarRead>(1, kUnitBit, kObjM, kDataBit, {5}, kComSlave);
    auto slaveWord = Make<CUnitVarRead>(1, kUnitRegister, kObjD, kDataWord, {5}, kComSlave);
    auto mainWord = Make<CUnitVarRead>(1, kUnitRegister, kObjDB, kDataDWord, {12, 3});
    auto panel = Make<CUnitVarRead>(0, kUnitRegister, kObjectPFW, kDataWord, {9});
    const PlcAddress mainBefore = mainWord->m_addr;
    const PlcAddress panelBefore = panel->m_addr;
    // CheckDeviceCom0 concerns addresses on the second device and CheckDeviceCom1, further down,
    // those on the main device. The panel address goes through both and must come out unchanged.
    for (CUnitVarRead* p : {slaveBit.get(), slaveWord.get(), mainWord.get(), panel.get()})
        p->CheckDeviceCom0();
    // M still exists on the second device, yet the field is reset from 5 to 0: the check after a
    // device change does not keep an address just because its object is still there.
    EXPECT_EQ(slaveBit->m_addr.SegValue, std::vector<uint32_t>{0});
    EXPECT_EQ(slaveBit->m_addr.ComNO, kComSlave);
    EXPECT_EQ(slaveWord->m_addr.IsOut, 0); // the second device has no registers
    EXPECT_EQ(slaveWord->m_addr.ObjectType, kObjectPSW);
    EXPECT_EQ(mainWord->m_addr, mainBefore);
    EXPECT_EQ(panel->m_addr, panelBefore);

    TestValueUnit* var = AttachValue(*mainWord, Value::Integer(ValueKind::Int, 1));
    mainWord->m_fieldLinks[1]->var = var;
    for (CUnitVarRead* p : {mainWord.get(), panel.get()})
        p->CheckDeviceCom1();
    // DB still exists too, but the address goes to D, the first word object in the main table, and
    // from double word to word. D has one field, so the second field's link is dropped.
    EXPECT_EQ(mainWord->m_addr, (PlcAddress{kUnitRegister, kObjD, kDataWord, 1, 0, 1, 0, kComMain, {0}}));
    EXPECT_EQ(mainWord->m_fieldLinks.size(), 1u);
    EXPECT_TRUE(mainWord->m_attachList.empty()); // the variable of the dropped field link went with it
    EXPECT_EQ(panel->m_addr, panelBefore);
}

TEST_F(DeviceChangeTest, AVariableStillNamedByTheStationLinkStays)
{
    auto part = Make<CUnitVarRead>(1, kUnitRegister, kObjDB, kDataWord, {12, 3});
    TestValueUnit* var = AttachValue(*part, Value::Integer(ValueKind::Int, 1));
    part->m_fieldLinks[1]->var = var;
    part->m_linkStation.var = var;
    part->CheckDeviceCom1();
    // The reset to D drops the second field's link, as in the test above, but the station link
    // still names the variable. Deleting it with the field link would leave the station link
    // dangling.
    ASSERT_EQ(part->m_attachList.size(), 1u);
    EXPECT_EQ(part->m_linkStation.var, var);
}

// ---- Compare, copy, replace -----------------------------------------------------------------

using AddressOpsTest = VarTest;

TEST_F(AddressOpsTest, SameAddressByMask)
{
    auto a = Make<CUnitVarRead>(1, kUnitRegister, kObjD, kDataWord, {100});
    auto b = Make<CUnitVarRead>(1, kUnitRegister, kObjD, kDataDWord, {100});
    b->m_addr.RegNumber = 4;
    EXPECT_EQ(a->IsSameAddress(*b, address_mask::All), 0);     // data types differ
    EXPECT_EQ(a->IsSameAddress(*b, address_mask::Replace), 1); // replacing ignores them
    // RegNumber is 4 against 0, yet the addresses count as equal, because it is compared only when
    // the unit type is kUnitRegisters. The next lines switch to that type and the same difference
    // counts.
    EXPECT_EQ(a->IsSameAddress(*b, address_mask::RegNumber), 1);
    a->m_addr.UnitType = b->m_addr.UnitType = kUnitRegisters;
    EXPECT_EQ(a->IsSameAddress(*b, address_mask::RegNumber), 0);
    // The number of fields counts as well as their values, so {100} and {100, 0} differ although
    // the extra field is 0.
    b->m_addr.SegValue = {100, 0};
    EXPECT_EQ(a->IsSameAddress(*b, address_mask::SegValue), 0);

    auto read = Make<CUnitVarRead>(1, kUnitRegister, kObjD, kDataWord, {100});
    auto write = Make<CUnitVarWrite>(1, kUnitRegister, kObjD, kDataWord, {100});
    auto write2 = Make<CUnitVarWrite>(1, kUnitRegister, kObjD, kDataWord, {100});
    write->m_strValue = "5";
    write2->m_strValue = "6";
    // With the Class bit masked out, a read and a write of the same address match. With it they
    // differ, whichever of the two is asked.
    EXPECT_EQ(read->IsSameAddress(*write, 0xFFFF & ~address_mask::Class), 1);
    EXPECT_EQ(read->IsSameAddress(*write, address_mask::All), 0);
    EXPECT_EQ(write->IsSameAddress(*read, address_mask::All), 0);
    EXPECT_EQ(write->IsSameAddress(*write2, address_mask::All), 0);
    write2->m_strValue = "5";
    EXPECT_EQ(write->IsSameAddress(*write2, address_mask::All), 1);
    write2->CopyAddress(*read, address_mask::All); // a read has no value text to give
    EXPECT_EQ(write2->m_strValue, "5");
}

TEST_F(AddressOpsTest, ReplaceKeepsEachPartsDataType)
{
    auto from = Make<CUnitVarRead>(1, kUnitRegister, kObjD, kDataDWord, {100});
    auto to = Make<CUnitVarRead>(1, kUnitRegister, kObjDB, kDataByte, {200, 4});
    to->m_addr.StationNO = 5;
    auto write = Make<CUnitVarWrite>(1, kUnitRegister, kObjD, kDataWord, {100});
    auto other = Make<CUnitVarRead>(1, kUnitRegister, kObjD, kDataWord, {101});
    // `from` is D100 as a double word and `write` is D100 as a word, and they still match. `write`
    // then takes the object, the fields and station 5 from `to`, but keeps its word type and does
    // not become a byte.
    write->ReplaceVar(from.get(), to.get());
    other->ReplaceVar(from.get(), to.get());
    EXPECT_EQ(write->m_addr, (PlcAddress{kUnitRegister, kObjDB, kDataWord, 5, 0, 1, 0, kComMain, {200, 4}}));
    // The new object has two fields, so the link list has to grow along with the address.
    EXPECT_EQ(write->m_fieldLinks.size(), 2u);
    EXPECT_EQ(other->m_addr.SegValue, std::vector<uint32_t>{101});
}

TEST_F(AddressOpsTest, CopyVarFromCopiesVariablesButNotPortLinks)
{
    auto source = Make<CUnitVarRead>(1, kUnitRegister, kObjDB, kDataWord, {12, 3});
    source->m_rect = UnitRect{5, 6, 30, 12};
    // The variable is a read of the panel's screen height, a value that its copy keeps.
    project.panel.SetScreenSize(800, 480);
    CUnit* var = source->AppendAttached(Make<CUnitVarRead>(0, kUnitRegister, kObjectPSW, kDataWord, {21}));
    TestValueUnit elsewhere;
    source->m_fieldLinks[0]->var = var;
    source->m_fieldLinks[1]->unit = &elsewhere;
    source->m_fieldLinks[1]->byIndex = true;

    auto target = Make<CUnitVarWrite>(0, kUnitBit, kObjectPSB, kDataBit, {1});
    TestValueUnit* own = AttachValue(*target, Value::None());
    target->m_fieldLinks[0]->var = own;
    TestValueUnit* station = AttachValue(*target, Value::None());
    target->m_linkStation.var = station;
    target->CopyVarFrom(*source);

    EXPECT_EQ(target->m_rect, source->m_rect);
    EXPECT_EQ(target->m_rcCommit, source->m_rect);
    EXPECT_EQ(target->m_addr, source->m_addr);
    ASSERT_EQ(target->m_fieldLinks.size(), 2u);
    CUnit* copy = target->m_fieldLinks[0]->var;
    ASSERT_NE(copy, nullptr);
    // The source owns its variable, so the target needs a copy of its own; sharing the pointer
    // would leave it dangling once the source is gone.
    EXPECT_NE(copy, var);
    // Port 1 is the first field. Its copied variable still works out to the screen height set
    // above, 480; -1 stands for a value that is not an integer.
    EXPECT_EQ(target->GetPortValue(1).kind, ValueKind::Int);
    EXPECT_EQ(target->GetPortValue(1).AsInteger() ? *target->GetPortValue(1).AsInteger() : -1, 480);
    EXPECT_FALSE(target->m_fieldLinks[1]->IsBound());
    // The station number comes over with the address, but the target's own station link and its
    // variable stay.
    EXPECT_EQ(target->m_linkStation.var, station);
    // Its own old variable is gone; the station's variable and the copy remain.
    EXPECT_EQ(target->m_attachList.size(), 2u);
    // The copy may stand at either end of the list, so both ends are accepted.
    EXPECT_TRUE(IsUnitListed(copy, {target->m_attachList.front().get(), target->m_attachList.back().get()}));
}

// ---- Default address in Option.dat ----------------------------------------------------------

class DefaultAddressTest : public VarTest {
protected:
    void SetUp() override
    {
        VarTest::SetUp();
        // The process id keeps test processes that run at the same time from sharing one
        // Option.dat.
        m_dir = std::filesystem::temp_directory_path() / ("velt-var-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        platform::SetProgramDirForTesting(m_dir.string());
    }
    void TearDown() override
    {
        // The override outlives the fixture object, so it is undone here; otherwise later tests
        // would look in a directory that the next line removes.
        platform::SetProgramDirForTesting({});
        std::filesystem::remove_all(m_dir);
        VarTest::TearDown();
    }
    std::filesystem::path m_dir;
};

TEST_F(DefaultAddressTest, SaveAndLoadRestoreAllButTheLaterFieldValues)
{
    // 4000000000 is above the largest signed 32-bit number, 2147483647, so it comes back right
    // only if the text is written and read as unsigned.
    auto saved = Make<CUnitVarRead>(1, kUnitRegisters, kObjDB, kDataBlock, {4000000000u, 9}, kComSlave);
    saved->m_addr.StationNO = 12;
    saved->m_addr.VirStaNO = 2;
    saved->m_addr.RegNumber = 8;
    saved->SaveDefaultAddress("ReplaceSourceVar");
    const platform::IniFile ini((m_dir / "Option.dat").string());
    // There is a single SegValue key and it holds the first field, so the second field's 9 is not
    // stored.
    EXPECT_EQ(ini.Keys("ReplaceSourceVar"), (std::vector<std::string>{"UnitType", "ComNO", "ObjectType", "DataType",
                                                                       "VirStaNO", "StationNO", "RegNumber",
                                                                       "SegValue", "IsOut"}));
    EXPECT_EQ(ini.GetString("ReplaceSourceVar", "SegValue"), "4000000000");

    // The part starts with two fields of 1, so the load can be seen to replace the first and leave
    // the second.
    auto loaded = Make<CUnitVarRead>(0, kUnitBit, kObjectPSB, kDataBit, {1, 1});
    EXPECT_EQ(loaded->LoadDefaultAddress("ReplaceSourceVar"), 1);
    PlcAddress expected = saved->m_addr;
    expected.SegValue[1] = 1; // later field values are not kept
    EXPECT_EQ(loaded->m_addr, expected);
    EXPECT_EQ(loaded->m_fieldLinks.size(), 2u);

    auto fresh = Make<CUnitVarRead>(1, kUnitRegister, kObjD, kDataWord, {5});
    fresh->LoadDefaultAddress("ReplaceTargetVar"); // no such section: the defaults
    EXPECT_EQ(fresh->m_addr, (PlcAddress{kUnitBit, 7, kDataBit, 1, 0, 0, 0, kComMain, {0}}));
}

// ---- Creation and drawing -------------------------------------------------------------------

using VarEditTest = VarTest;

TEST_F(VarEditTest, ADrawnPartTakesTheSizeOfItsName)
{
    // A view whose font is ten pixels a character, twelve high.
    struct MeasuringView : UnitView {
        void InvalidateRect(const UnitRect&) override {}
        void SetCursor(int) override {}
        TextExtent MeasureText(const std::string& text) const override
        {
            return TextExtent{static_cast<int>(text.size()) * 10, 12};
        }
    } view;
    CUnitVarWrite part;
    // The width of -20 from 50 puts the left edge at 30. The final box is 50 by 12: five
    // characters of ten pixels, and the font's height.
    part.m_rect = UnitRect{50, 60, -20, 20}; // drawn from right to left
    int state = 1;
    part.EndCreate(&view, 30, 80, &state);
    EXPECT_EQ(state, 0);
    EXPECT_EQ(part.m_rect, (UnitRect{30, 60, 50, 12}));
    EXPECT_EQ(part.HitTest(31, 61), kHitInside);
    EXPECT_EQ(part.HitTest(30, 59), kHitNone);
    // Dragging the corner grip does nothing, since the size follows the name.
    part.DragHandle(nullptr, 30, 60, 200, 200, kGripBottomRight);
    EXPECT_EQ(part.m_rect, (UnitRect{30, 60, 50, 12}));
}

TEST_F(VarEditTest, DrawsADashedBoxInTheInverseOfTheBackground)
{
    CUnitVarRead part(&project);
    part.m_rect = UnitRect{4, 4, 40, 20};
    platform::gui::Bitmap bitmap(60, 40, 32);
    const panel::PanelSettings& panel = project.panel;
    bitmap.Fill(panel.GetBackground());
    const ColorRef ink = panel::GetInverseColor(panel, panel.GetBackground());
    {
        platform::gui::Canvas dc(bitmap);
        part.m_bShow = false;
        part.Draw(dc, 1);
    }
    // The bitmap was filled with the background, so a single pixel of ink would mean that the
    // hidden part had drawn something.
    EXPECT_EQ(platform::gui::testing::CountPixels(bitmap, ink), 0);
    {
        platform::gui::Canvas dc(bitmap);
        part.m_bShow = true;
        part.Draw(dc, 1);
    }
    // The bottom edge is dashed: some of its pixels are drawn, not all.
    const int edge = platform::gui::testing::CountPixels(bitmap, ink, {4, 24, 44, 25});
    EXPECT_GT(edge, 5);
    EXPECT_LT(edge, 40);
}

} // namespace
