// The simulated device memory: every access kind at bit lengths 1, 8, 16 and
// 32 lands on the element the device's layout gives and reads back, the
// device inis and their variants give the objects they describe, and a port
// opens the catalogue's simulated devices by their type names.
#include "runtime/RunSimObject.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "runtime/RunPort.h"

namespace {

namespace fs = std::filesystem;

// Builds one device object straight from its fields. They are set before Create because the memory
// is sized from them: the default range 0 to 63 is 64 elements, so 8 bytes at bit length 1 and 128
// bytes at 16. The check on Create is non-fatal, so the object is returned either way.
std::unique_ptr<CRunSimObject> ObjectOf(int bits, int min = 0, int max = 63)
{
    auto object = std::make_unique<CRunSimObject>();
    object->m_nBitLength = bits;
    object->m_nMinNumber = min;
    object->m_nMaxNumber = max;
    object->m_nObjectID = 1;
    EXPECT_TRUE(object->Create());
    return object;
}

// One write and the place it must land. `count` matters to block rows alone and is in elements of
// the device's bit length, so 16 elements of 1 bit are 2 bytes. `memoryAt` and `bytes` are spelled
// out by hand, which keeps the expectation independent of the layout code under test.
struct AccessCase {
    int bits, access, reg, bit, count;
    uint32_t value;    // written as the access's width (block: `count x bits / 8` bytes from it)
    int memoryAt;      // where it lands: a bit number for bit access, else a byte offset
    int bytes;         // the bytes it takes (bit access: 0)
};

// For accesses narrower than the element, `bit` picks the part inside it, counted in units of the
// access: at length 32, word 1 of register 1 is byte 1 x 4 + 1 x 2 = 6, and byte 2 of register 1
// is byte 6 too. At length 1 the register is itself the bit number, so 16 is byte 2. With the
// default range the furthest row, a dword at bit 32, ends exactly at the 8th byte.
const AccessCase kAccessCases[] = {
    // bit length 1: every index a bit number
    {1, kAccessBit, 5, 0, 0, 1, 5, 0},
    {1, kAccessByte, 8, 0, 0, 0xA5, 1, 1},
    {1, kAccessWord, 16, 0, 0, 0xBEEF, 2, 2},
    {1, kAccessDWord, 32, 0, 0, 0x12345678, 4, 4},
    {1, kAccessBlock, 8, 0, 16, 0x2211, 1, 2},
    // bit length 8
    {8, kAccessBit, 2, 3, 0, 1, 19, 0},
    {8, kAccessByte, 2, 0, 0, 0x5A, 2, 1},
    {8, kAccessWord, 2, 0, 0, 0xCAFE, 2, 2},
    {8, kAccessDWord, 2, 0, 0, 0x01020304, 2, 4},
    {8, kAccessBlock, 2, 0, 3, 0x332211, 2, 3},
    // bit length 16: bit 5 of register 3 is bit 53; 4 registers are 8 bytes
    {16, kAccessBit, 3, 5, 0, 1, 53, 0},
    {16, kAccessByte, 2, 1, 0, 0x77, 5, 1},
    {16, kAccessWord, 2, 0, 0, 0x1234, 4, 2},
    {16, kAccessDWord, 2, 0, 0, 0xA1B2C3D4, 4, 4},
    {16, kAccessBlock, 2, 0, 4, 0x44332211, 4, 8},
    // bit length 32
    {32, kAccessBit, 1, 7, 0, 1, 39, 0},
    {32, kAccessByte, 1, 2, 0, 0x66, 6, 1},
    {32, kAccessWord, 1, 1, 0, 0x9988, 6, 2},
    {32, kAccessDWord, 1, 0, 0, 0xDEADBEEF, 4, 4},
    {32, kAccessBlock, 1, 0, 2, 0x04030201, 4, 8},
};

// Stores the value with the setter that matches the access, since the read-back compares the kind
// as well as the number.
void SetValue(CRunValue& v, const AccessCase& c)
{
    switch (c.access) {
    case kAccessBit: v.SetBool(static_cast<int>(c.value)); break;
    case kAccessByte: v.SetByte(static_cast<BYTE>(c.value)); break;
    case kAccessWord: v.SetWord(static_cast<WORD>(c.value)); break;
    case kAccessDWord: v.SetDWord(c.value); break;
    default: {
        std::vector<BYTE> bytes(static_cast<size_t>(c.bytes), 0);
        // Low byte first, and no more than four bytes come from the 32-bit value, as a shift by 32
        // or more is undefined. The 8-byte block of 0x44332211 becomes 11 22 33 44 followed by
        // four zeros.
        for (size_t i = 0; i < bytes.size() && i < 4; ++i)
            bytes[i] = static_cast<BYTE>(c.value >> (8 * i));
        v.SetData(c.bytes, bytes.data());
    }
    }
}

TEST(RunSimObject, EveryAccessKindReachesItsElementAndReadsBack)
{
    for (const AccessCase& c : kAccessCases) {
        SCOPED_TRACE("bits " + std::to_string(c.bits) + ", access " + std::to_string(c.access));
        // A fresh object per row: the bit counts below hold only if the memory starts all zero.
        auto object = ObjectOf(c.bits);
        CRunValue written;
        SetValue(written, c);
        EXPECT_TRUE(object->Write(c.access, c.count, c.reg, c.bit, written));
        const BYTE* memory = object->m_pMemory->GetData();
        const int size = object->m_pMemory->GetSize();
        // Counts the set bits of the whole memory, so a stray write shows up wherever it lands.
        int set = 0;
        for (int i = 0; i < size; ++i)
            set += __builtin_popcount(memory[i]);
        if (c.access == kAccessBit) {
            // Bit 53 is bit 5 of byte 6.
            EXPECT_EQ((memory[c.memoryAt / 8] >> (c.memoryAt % 8)) & 1, 1);
            EXPECT_EQ(set, 1) << "that bit alone";
        } else {
            std::vector<BYTE> expected(static_cast<size_t>(c.bytes), 0);
            for (size_t i = 0; i < expected.size() && i < 4; ++i)
                expected[i] = static_cast<BYTE>(c.value >> (8 * i));
            EXPECT_EQ(std::vector<BYTE>(memory + c.memoryAt, memory + c.memoryAt + c.bytes), expected);
            int inside = 0;
            for (BYTE b : expected)
                inside += __builtin_popcount(b);
            // The expected bytes are already matched in place, so equal totals mean no bit is set
            // outside them. For 0x5A both sides are 4.
            EXPECT_EQ(set, inside) << "nothing else written";
        }
        CRunValue read;
        EXPECT_TRUE(object->Read(c.access, c.count, c.reg, c.bit, read));
        if (c.access == kAccessBlock) {
            // Fatal, because the comparison below takes `c.bytes` bytes from the read value.
            ASSERT_EQ(read.GetSize(), c.bytes);
            EXPECT_EQ(std::vector<BYTE>(read.GetData(), read.GetData() + c.bytes),
                      std::vector<BYTE>(written.GetData(), written.GetData() + c.bytes));
        } else {
            EXPECT_EQ(read.GetDWord(), written.GetDWord());
            EXPECT_EQ(read.GetKind(), written.GetKind());
        }
    }
}

TEST(RunSimObject, KindsAndLengthsNotServedDoNothing)
{
    // Create succeeds for 12 bits as well; it is the accesses that leave the memory alone while
    // still returning true.
    auto odd = ObjectOf(12);
    CRunValue v;
    v.SetWord(0xFFFF);
    EXPECT_TRUE(odd->Write(kAccessWord, 0, 1, 0, v));
    EXPECT_TRUE(odd->Write(kAccessBlock, 2, 1, 0, v));
    auto word = ObjectOf(16);
    EXPECT_TRUE(word->Write(9, 0, 1, 0, v));
    for (const CRunSimObject* o : {odd.get(), word.get()}) {
        const BYTE* m = o->m_pMemory->GetData();
        // The value written was all ones, so even one stored byte would break this.
        EXPECT_TRUE(std::all_of(m, m + o->m_pMemory->GetSize(), [](BYTE b) { return b == 0; }));
    }
    CRunValue read;
    EXPECT_TRUE(word->Read(9, 0, 1, 0, read));
    EXPECT_EQ(read.GetKind(), kValueEmpty);
    // A block write with fewer bytes than the registers take writes nothing.
    CRunValue shortValue;
    // Four 16-bit registers need 8 bytes and only 2 are given. Word 0 staying zero shows that the
    // part which would fit is not stored either.
    shortValue.SetData(2, "\x01\x02");
    EXPECT_TRUE(word->Write(kAccessBlock, 4, 0, 0, shortValue));
    EXPECT_EQ(word->m_pMemory->GetWord(0), 0);
}

// TearDown runs even when an ASSERT ends a test early, so a program folder set by one test does
// not carry over into the next.
class SimObjectInis : public testing::Test {
protected:
    void TearDown() override { platform::SetProgramDirForTesting(""); }
    testing_support::TempFolder folder;
};

TEST_F(SimObjectInis, VariantsGiveTheObjectsTheyDescribe)
{
    // The `format` in an object's Descrip1 section decides how its range is read: 100 is 256 under
    // format 16, and 17 is 15 under format 8. Objects without that section are read as decimal.
    const std::string ini = folder.Write("dev.ini",
                                         "[Object]\nObjectNumber=5\n"
                                         "[Object1]\nObjectID=7\nbitlength=16\nMinNumber=100\nMaxNumber=1FF\n"
                                         "[Object1Descrip1]\nformat=16\n"
                                         "[Object2]\nObjectID=8\nbitlength=1\nMinNumber=20\nMaxNumber=10\n"
                                         "[Object3]\nObjectID=9\nMinNumber=0\nMaxNumber=10\n"
                                         "[Object4]\nObjectID=10\nbitlength=8\nMinNumber=17\nMaxNumber=20\n"
                                         "[Object4Descrip1]\nformat=8\n"
                                         "[Object5]\nbitlength=8\nMinNumber=5\n");
    const auto objects = LoadSimObjects(ini);
    // Fatal, since the loop below indexes five objects.
    ASSERT_EQ(objects.size(), 5u);
    struct Expected {
        int id, bits, min, max;
        bool memory;
    };
    const Expected expected[] = {
        {7, 16, 0x100, 0x1FF, true}, // format 16: registers from 0x100
        {8, 1, 20, 10, false},       // MaxNumber below MinNumber
        {9, -1, 0, 10, false},       // no bit length
        {10, 8, 017, 020, true},     // octal
        {0, 8, 5, -1, false},        // no MaxNumber, ObjectID 0 by default
    };
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(objects[i]->m_nObjectID, expected[i].id);
        EXPECT_EQ(objects[i]->m_nBitLength, expected[i].bits);
        EXPECT_EQ(objects[i]->m_nMinNumber, expected[i].min);
        EXPECT_EQ(objects[i]->m_nMaxNumber, expected[i].max);
        EXPECT_EQ(objects[i]->m_pMemory != nullptr, expected[i].memory);
    }
    // 0x100 to 0x1FF inclusive is 256 registers of 2 bytes, so memory covers the range alone and
    // not the numbers below it.
    EXPECT_EQ(objects[0]->m_pMemory->GetSize(), 0x100 * 2);
    CRunValue v;
    v.SetWord(0x4242);
    objects[0]->Write(kAccessWord, 0, 0x101, 0, v);
    EXPECT_EQ(objects[0]->m_pMemory->GetWord(1), 0x4242) << "register 0x101 is element 1";

    EXPECT_TRUE(LoadSimObjects(folder / "none.ini").empty());
    // ObjectNumber decides how many objects are loaded; the [Object1] section alone does not bring
    // one in.
    EXPECT_TRUE(LoadSimObjects(folder.Write("zero.ini", "[Object]\nObjectNumber=0\n[Object1]\nbitlength=8\n")).empty());
}

TEST_F(SimObjectInis, APortOpensTheSimulatedDeviceOfItsTypeByName)
{
    fs::create_directories(folder / "Device");
    for (const char* name : {"Device.ini", "Simulator.ini", "ModbusRTU.ini"})
        fs::copy_file(fs::path(VELT_SOURCE_DIR) / "catalogue/Device" / name, fs::path(folder / "Device") / name);
    // Has to come before Open, which finds the Device folder through the program folder.
    platform::SetProgramDirForTesting(folder.path());
    CRunPort simulator(2, 1);
    ASSERT_TRUE(simulator.Open(0));
    const CRunSimObject* words = simulator.FindSimObject(1);
    ASSERT_TRUE(words);
    EXPECT_EQ(words->m_nBitLength, 16);
    EXPECT_EQ(words->m_nMinNumber, 0);
    EXPECT_EQ(words->m_nMaxNumber, 0xFFFF);
    EXPECT_EQ(simulator.FindSimObject(0)->m_nBitLength, 1);
    EXPECT_EQ(simulator.FindSimObject(5), nullptr);
    CRunPort modbus(1, 0);
    ASSERT_TRUE(modbus.Open(0));
    EXPECT_EQ(modbus.FindSimObject(1)->m_nMinNumber, 1);
    EXPECT_EQ(modbus.FindSimObject(1)->m_nMaxNumber, 9999);

    // A type name that is not a bare file name is not followed.
    folder.Write("Device/Device.ini", "[TypeName]\nDevice1=../Simulator\nDevice2=Nothing\n");
    // This is the file that `../Simulator` would reach from the Device folder. It holds a valid
    // object 1, so the failed Open comes from the name and not from an absent ini.
    folder.Write("Simulator.ini", "[Object]\nObjectNumber=1\n[Object1]\nObjectID=1\nbitlength=8\n");
    CRunPort outside(2, 1);
    EXPECT_FALSE(outside.Open(0));
    EXPECT_EQ(outside.FindSimObject(1), nullptr);
    // The second argument picks the type: 2 takes Device2, whose plain name is accepted.
    CRunPort missing(2, 2);
    EXPECT_TRUE(missing.Open(0)) << "the name is there, its ini is not: a device without objects";
    EXPECT_EQ(missing.FindSimObject(1), nullptr);
}

} // namespace
