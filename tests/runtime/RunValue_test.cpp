/*
 * Checks how a value converts between its kinds and who owns its bytes. A table pairs a setter
 * call with the answer expected from each getter, and one loop applies every row to a fresh value.
 * The remaining tests follow the storage: where GetData points, what a new setter or Empty does to
 * a buffer, and how copies stay apart from their source. The table and its byte arrays are static,
 * because the setters stored in it refer to those arrays when the loop runs them.
 */
#include "common/RunValue.h"

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Only its address matters: the pointer row stores it and the loop expects it back, while every
// other kind must answer null.
int g_pointee = 0;

// What every getter answers for one value.
struct GetterCase {
    const char* what;
    std::function<void(CRunValue&)> set;
    int kind;
    // Tests the value before any narrowing: float 0.25 is true though its long is 0, and DWORD
    // 0x10000 is true though its word is 0. A pointer answers 0 even when it is not null.
    BOOL asBool;
    // A buffer answers a float only when it is exactly four bytes long, by taking them as the
    // float's bits; other lengths give 0.
    float asFloat;
    DWORD asDWord;
    // Differs from the DWORD for a WORD, which is sign-extended here: 0xFFFF gives -1 but 65535 as
    // a DWORD. A three-byte buffer gives 0 for both, yet still has a word.
    int32_t asLong;
    // Also serves for GetShort, which must return the same 16 bits as a signed number.
    WORD asWord;
    BYTE asByte;
    // A pointer reports 4 whatever the platform's pointer width, and a buffer set with a length of
    // 0 or less reports 0.
    int size;
};

std::vector<BYTE> FloatBytes(float value)
{
    std::vector<BYTE> bytes(4);
    std::memcpy(bytes.data(), &value, 4);
    return bytes;
}

DWORD FloatBits(float value)
{
    DWORD bits;
    std::memcpy(&bits, &value, 4);
    return bits;
}

const std::vector<GetterCase>& GetterCases()
{
    static const std::vector<BYTE> three = {1, 2, 3};
    // The two trailing 9s must not count: the first four bytes, low byte first, give 0x12345678.
    static const std::vector<BYTE> six = {0x78, 0x56, 0x34, 0x12, 9, 9};
    static const std::vector<BYTE> oneHalf = FloatBytes(1.5f);
    // The high bit is set to show that a single byte is widened with zeros, to 128 and not -128.
    static const BYTE one[] = {0x80};
    static const BYTE two[] = {0x34, 0x12};
    static const std::vector<GetterCase> cases = {
        {"empty", [](CRunValue&) {}, kValueEmpty, 0, 0.0f, 0, 0, 0, 0, 0},
        {"char -2", [](CRunValue& v) { v.SetChar(static_cast<char>(-2)); }, kValueChar, 1, -2.0f, 0xFFFFFFFE, -2,
         0xFFFE, 0xFE, 1},
        {"byte 0xFE", [](CRunValue& v) { v.SetByte(0xFE); }, kValueByte, 1, 254.0f, 254, 254, 254, 0xFE, 1},
        {"short -2", [](CRunValue& v) { v.SetShort(-2); }, kValueShort, 1, -2.0f, 0xFFFFFFFE, -2, 0xFFFE, 0xFE, 2},
        {"WORD 0xFFFF: GetLong -1, GetDWord 65535", [](CRunValue& v) { v.SetWord(0xFFFF); }, kValueWord, 1,
         65535.0f, 65535, -1, 0xFFFF, 0xFF, 2},
        {"WORD 0x0100", [](CRunValue& v) { v.SetWord(0x0100); }, kValueWord, 1, 256.0f, 256, 256, 0x0100, 0, 2},
        {"long -70000", [](CRunValue& v) { v.SetLong(-70000); }, kValueLong, 1, -70000.0f, 0xFFFEEE90, -70000,
         0xEE90, 0x90, 4},
        {"DWORD 0x80000001", [](CRunValue& v) { v.SetDWord(0x80000001); }, kValueDWord, 1, 2147483649.0f,
         0x80000001, -2147483647, 1, 1, 4},
        {"DWORD 0x10000 (no low bits)", [](CRunValue& v) { v.SetDWord(0x10000); }, kValueDWord, 1, 65536.0f,
         0x10000, 0x10000, 0, 0, 4},
        {"BOOL from 5", [](CRunValue& v) { v.SetBool(5); }, kValueBool, 1, 1.0f, 1, 1, 1, 1, 1},
        {"BOOL 0", [](CRunValue& v) { v.SetBool(0); }, kValueBool, 0, 0.0f, 0, 0, 0, 0, 1},
        {"pointer", [](CRunValue& v) { v.SetPointer(&g_pointee); }, kValuePointer, 0, 0.0f, 0, 0, 0, 0, 4},
        {"float 70000.7", [](CRunValue& v) { v.SetFloat(70000.7f); }, kValueFloat, 1, 70000.7f, 70000, 70000,
         70000 & 0xFFFF, 70000 & 0xFF, 4},
        {"float -3.9 truncates toward zero", [](CRunValue& v) { v.SetFloat(-3.9f); }, kValueFloat, 1, -3.9f,
         0xFFFFFFFD, -3, 0xFFFD, 0xFD, 4},
        {"float 0.25", [](CRunValue& v) { v.SetFloat(0.25f); }, kValueFloat, 1, 0.25f, 0, 0, 0, 0, 4},
        {"buffer of 1", [](CRunValue& v) { v.SetData(1, one); }, kValueBuffer, 1, 0.0f, 0x80, 0x80, 0x80, 0x80, 1},
        {"buffer of 2", [](CRunValue& v) { v.SetData(2, two); }, kValueBuffer, 1, 0.0f, 0x1234, 0x1234, 0x1234,
         0x34, 2},
        {"buffer of 3", [](CRunValue& v) { v.SetData(3, three.data()); }, kValueBuffer, 1, 0.0f, 0, 0, 0x0201, 1, 3},
        {"buffer of 4 holding 1.5f", [](CRunValue& v) { v.SetData(4, oneHalf.data()); }, kValueBuffer, 0, 1.5f,
         FloatBits(1.5f), static_cast<int32_t>(FloatBits(1.5f)), 0, 0, 4},
        {"buffer of 6", [](CRunValue& v) { v.SetData(6, six.data()); }, kValueBuffer, 1, 0.0f, 0x12345678,
         0x12345678, 0x5678, 0x78, 6},
        {"buffer of 3 zeros", [](CRunValue& v) { v.SetData(3, nullptr); }, kValueBuffer, 0, 0.0f, 0, 0, 0, 0, 3},
        {"SetData of length 0", [](CRunValue& v) { v.SetData(0, three.data()); }, kValueBuffer, 0, 0.0f, 0, 0, 0, 0,
         0},
        {"SetData of length -5", [](CRunValue& v) { v.SetData(-5, three.data()); }, kValueBuffer, 0, 0.0f, 0, 0, 0,
         0, 0},
    };
    return cases;
}

} // namespace

TEST(RunValue, EveryGetterConvertsEveryKind)
{
    for (const GetterCase& c : GetterCases()) {
        SCOPED_TRACE(c.what);
        CRunValue value;
        c.set(value);
        EXPECT_EQ(value.GetKind(), c.kind);
        EXPECT_EQ(value.GetBool(), c.asBool);
        // Compares with a small tolerance. DWORD 0x80000001 has no exact float and rounds to
        // 2147483648, as the expected literal does.
        EXPECT_FLOAT_EQ(value.GetFloat(), c.asFloat);
        EXPECT_EQ(value.GetDWord(), c.asDWord);
        EXPECT_EQ(value.GetLong(), c.asLong);
        EXPECT_EQ(value.GetWord(), c.asWord);
        EXPECT_EQ(value.GetShort(), static_cast<int16_t>(c.asWord));
        EXPECT_EQ(value.GetByte(), c.asByte);
        EXPECT_EQ(value.GetChar(), static_cast<char>(c.asByte));
        EXPECT_EQ(value.GetSize(), c.size);
        EXPECT_EQ(value.GetPointer(), c.kind == kValuePointer ? &g_pointee : nullptr);
    }
}

TEST(RunValue, DataPointsAtTheInlineValueOrTheBuffer)
{
    CRunValue value;
    EXPECT_EQ(value.GetData(), nullptr) << "empty";
    value.SetDWord(0x11223344);
    // Small values live inside the object itself, at the layout's fixed offset, with no separate
    // allocation.
    ASSERT_EQ(value.GetData(), reinterpret_cast<BYTE*>(&value) + RunValueLayout::kValue);
    EXPECT_EQ(value.GetData()[0], 0x44) << "low bytes first";
    EXPECT_EQ(value.GetData()[3], 0x11);
    value.SetByte(0x5A);
    EXPECT_EQ(value.GetData()[0], 0x5A);
    // Byte 1 held 0x33 from the DWORD above, so this only works in this order.
    EXPECT_EQ(value.GetData()[1], 0) << "a setter leaves no byte of the value before";
    value.SetPointer(&g_pointee);
    void* stored = nullptr;
    std::memcpy(&stored, value.GetData(), sizeof stored);
    EXPECT_EQ(stored, &g_pointee) << "the value field holds a whole pointer";

    const BYTE bytes[] = {7, 8, 9};
    value.SetData(3, bytes);
    ASSERT_NE(value.GetData(), nullptr);
    EXPECT_NE(value.GetData(), bytes) << "the value owns a copy";
    EXPECT_EQ(std::vector<BYTE>(value.GetData(), value.GetData() + 3), std::vector<BYTE>(bytes, bytes + 3));
    value.SetData(0, bytes);
    EXPECT_EQ(value.GetData(), nullptr) << "length 0 has no buffer";
    EXPECT_EQ(value.GetKind(), kValueBuffer);
}

TEST(RunValue, SettersAndEmptyReleaseTheBuffer)
{
    CRunValue value;
    const BYTE bytes[] = {1, 2, 3, 4, 5};
    value.SetData(5, bytes);
    // The five-byte buffer must give way to a two-byte inline value; kind and size both have to
    // follow.
    value.SetWord(0x0102);
    EXPECT_EQ(value.GetKind(), kValueWord);
    EXPECT_EQ(value.GetSize(), 2);
    value.SetData(5, bytes);
    value.Empty();
    EXPECT_EQ(value.GetKind(), kValueEmpty);
    EXPECT_EQ(value.GetData(), nullptr);
    EXPECT_EQ(value.GetSize(), 0);
    value.SetData(2, bytes); // freed by the destructor
}

TEST(RunValue, CopyGivesAnIndependentBuffer)
{
    const BYTE bytes[] = {0xAA, 0xBB, 0xCC};
    CRunValue source;
    source.SetData(3, bytes);
    CRunValue copy;
    // The target already holds a value, so Copy has to replace it and not just fill an empty
    // object.
    copy.SetLong(5);
    copy.Copy(source);
    EXPECT_EQ(copy.GetKind(), kValueBuffer);
    EXPECT_EQ(copy.GetSize(), 3);
    ASSERT_NE(copy.GetData(), source.GetData());
    // Writing through one value's pointer is the test for sharing: a shared buffer would change
    // the source's first byte too.
    copy.GetData()[0] = 0;
    EXPECT_EQ(source.GetData()[0], 0xAA);
    copy.Empty();
    EXPECT_EQ(source.GetSize(), 3);
    EXPECT_EQ(source.GetWord(), 0xBBAA) << "emptying the copy leaves the source intact";

    CRunValue number;
    number.SetFloat(2.5f);
    copy.Copy(number);
    EXPECT_EQ(copy.GetKind(), kValueFloat);
    EXPECT_FLOAT_EQ(copy.GetFloat(), 2.5f);
    // A Copy that cleared its target before reading the source would lose the 2.5 here.
    copy.Copy(copy);
    EXPECT_FLOAT_EQ(copy.GetFloat(), 2.5f) << "a copy of itself changes nothing";

    CRunValue noBuffer;
    // Gives the buffer kind with no buffer behind it. Copy must carry over the kind even though
    // there are no bytes to duplicate.
    noBuffer.SetData(0, nullptr);
    copy.Copy(noBuffer);
    EXPECT_EQ(copy.GetKind(), kValueBuffer);
    EXPECT_EQ(copy.GetData(), nullptr);

    CRunValue constructed(source);
    ASSERT_NE(constructed.GetData(), source.GetData());
    EXPECT_EQ(constructed.GetDWord(), 0u) << "three bytes: no dword";
    EXPECT_EQ(constructed.GetWord(), 0xBBAA);
}

TEST(RunValue, CreateNewGivesAnEmptyValueOfItsOwn)
{
    CRunValue value;
    value.SetLong(9);
    // The caller owns the new object, hence the unique_ptr. It takes nothing from the value it was
    // asked of, which keeps its 9.
    std::unique_ptr<CRunValue> fresh(value.CreateNew());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetKind(), kValueEmpty);
    EXPECT_EQ(value.GetLong(), 9);
}
