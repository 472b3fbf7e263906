#include "platform/Bytes.h"

#include <functional>

#include <gtest/gtest.h>

using platform::ByteReader;
using platform::ByteWriter;
using platform::TruncatedInput;

TEST(Bytes, WritesLittleEndianFieldsInOrder)
{
    ByteWriter w;
    w.u8(0x01);
    w.u16(0x0302);
    w.u32(0x07060504);
    w.i16(-2);
    w.f32(1.0f);
    w.fixedString("AB", 4);
    w.string16("xy");
    const std::vector<uint8_t> expected{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0xFE, 0xFF, 0x00, 0x00,
                                        0x80, 0x3F, 'A',  'B',  0x00, 0x00, 0x02, 0x00, 'x',  'y'};
    EXPECT_EQ(w.data(), expected);
}

TEST(Bytes, ReadsBackWhatWasWritten)
{
    ByteWriter w;
    w.u8(200);
    w.u16(65535);
    w.u32(0xDEADBEEF);
    w.i32(-123456);
    w.f32(-2.5f);
    w.f64(3.25);
    w.fixedString("name", 8);
    w.string32("hello");
    ByteReader r(w.data());
    EXPECT_EQ(r.u8(), 200);
    EXPECT_EQ(r.u16(), 65535);
    EXPECT_EQ(r.u32(), 0xDEADBEEFu);
    EXPECT_EQ(r.i32(), -123456);
    EXPECT_EQ(r.f32(), -2.5f);
    EXPECT_EQ(r.f64(), 3.25);
    EXPECT_EQ(r.fixedString(8), "name");
    EXPECT_EQ(r.string32(), "hello");
    EXPECT_TRUE(r.atEnd());
}

TEST(Bytes, PatchOverwritesInPlace)
{
    ByteWriter w;
    w.u32(0);
    w.u16(0);
    w.patchU32(0, 0x11223344);
    w.patchU16(4, 0xAABB);
    EXPECT_EQ(w.data(), (std::vector<uint8_t>{0x44, 0x33, 0x22, 0x11, 0xBB, 0xAA}));
    EXPECT_THROW(w.patchU32(3, 1), std::out_of_range);
}

TEST(Bytes, EveryReadFailsCleanlyOnTruncation)
{
    const uint8_t one[] = {0x01};
    struct Case {
        const char* name;
        std::function<void(ByteReader&)> read;
    };
    const Case cases[] = {
        {"u16", [](ByteReader& r) { r.u16(); }},
        {"u32", [](ByteReader& r) { r.u32(); }},
        {"f64", [](ByteReader& r) { r.f64(); }},
        {"bytes", [](ByteReader& r) { r.bytes(2); }},
        {"fixed", [](ByteReader& r) { r.fixedString(2); }},
        {"string16", [](ByteReader& r) { r.string16(); }},
        {"skip", [](ByteReader& r) { r.skip(5); }},
    };
    for (const auto& c : cases) {
        ByteReader r(one, sizeof one);
        EXPECT_THROW(c.read(r), TruncatedInput) << c.name;
    }
}

TEST(Bytes, LengthPrefixLargerThanRestIsRefusedBeforeAllocating)
{
    const uint8_t data[] = {0xFF, 0xFF, 0xFF, 0x7F, 'a'};
    ByteReader r(data, sizeof data);
    EXPECT_THROW(r.string32(), TruncatedInput);
    ByteReader c(data, sizeof data);
    EXPECT_THROW(c.count(1000, 4), TruncatedInput);
    EXPECT_EQ(c.count(1, 5), 1u);
}
