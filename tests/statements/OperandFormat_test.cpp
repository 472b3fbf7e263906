// Value texts by the value format codes: written as the C library's
// "%d", "%x", "%f" and "%u" write them, read back as its scanning reads them.
#include "editor/statements/OperandFormat.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

TEST(OperandFormat, WritesEachFormat)
{
    EXPECT_EQ(FormatValueText(65, OperandFormat::Dec), "65");
    EXPECT_EQ(FormatValueText(-7, OperandFormat::Dec), "-7");
    EXPECT_EQ(FormatValueText(65, OperandFormat::Hex), "41");
    EXPECT_EQ(FormatValueText(26, OperandFormat::Hex), "1a");
    // Hex and Unsigned both read the 32 bits as unsigned, so -1, with all bits set, becomes
    // ffffffff in one and 4294967295 in the other.
    EXPECT_EQ(FormatValueText(-1, OperandFormat::Hex), "ffffffff");
    EXPECT_EQ(FormatValueText(-1, OperandFormat::Unsigned), "4294967295");
    // A float travels as its bit pattern in the int32_t argument. Converting 1.5f by a plain cast
    // would pass 1 and lose the fraction.
    EXPECT_EQ(FormatValueText(std::bit_cast<int32_t>(1.5f), OperandFormat::Float), "1.500000");
    EXPECT_EQ(OperandFormatOf(7), OperandFormat::Dec);
    EXPECT_EQ(OperandFormatOf(2), OperandFormat::Float);
}

struct ParseCase {
    const char* text;
    OperandFormat format;
    ValueTextResult::Status status;
    // Compared just for rows that expect Ok; the 0 in the refused rows is a filler.
    int32_t bits;
};

// Trailing text is ignored, so "  -7x" gives -7. Decimal stops at the x of "0x41" and gives 0,
// while hexadecimal skips the prefix and gives 65; a bare "0x" still counts as 0. Text without a
// number and a number beyond 32 bits must report different statuses.
TEST(OperandFormat, ReadsTheLeadingNumber)
{
    const ParseCase cases[] = {
        {"41", OperandFormat::Dec, ValueTextResult::Ok, 41},
        {"  -7x", OperandFormat::Dec, ValueTextResult::Ok, -7},
        {"0x41", OperandFormat::Dec, ValueTextResult::Ok, 0},
        {"-", OperandFormat::Dec, ValueTextResult::NoDigits, 0},
        {"-2147483648", OperandFormat::Dec, ValueTextResult::Ok, INT32_MIN},
        {"2147483648", OperandFormat::Dec, ValueTextResult::OutOfRange, 0},
        {"99999999999999999999", OperandFormat::Dec, ValueTextResult::OutOfRange, 0},
        {"0x41", OperandFormat::Hex, ValueTextResult::Ok, 65},
        {"0X1f", OperandFormat::Hex, ValueTextResult::Ok, 31},
        {"0x", OperandFormat::Hex, ValueTextResult::Ok, 0},
        {"-1", OperandFormat::Hex, ValueTextResult::Ok, -1},
        {"g1", OperandFormat::Hex, ValueTextResult::NoDigits, 0},
        {"123456789", OperandFormat::Hex, ValueTextResult::OutOfRange, 0},
        {"4294967295", OperandFormat::Unsigned, ValueTextResult::Ok, -1},
        {"4294967296", OperandFormat::Unsigned, ValueTextResult::OutOfRange, 0},
        {"-1", OperandFormat::Unsigned, ValueTextResult::Ok, -1},
        {"1.5", OperandFormat::Float, ValueTextResult::Ok, std::bit_cast<int32_t>(1.5f)},
        {" -2e1x", OperandFormat::Float, ValueTextResult::Ok, std::bit_cast<int32_t>(-20.0f)},
        {"1e60", OperandFormat::Float, ValueTextResult::OutOfRange, 0},
        {"x", OperandFormat::Float, ValueTextResult::NoDigits, 0},
    };
    for (const ParseCase& c : cases) {
        const ValueTextResult r = ParseValueText(c.text, c.format);
        // The format number is part of the message because texts such as "0x41" and "-1" occur
        // under more than one format.
        EXPECT_EQ(r.status, c.status) << '"' << c.text << '"' << static_cast<int>(c.format);
        if (r.ok()) {
            EXPECT_EQ(r.Bits(), c.bits) << '"' << c.text << '"';
        }
    }
}

} // namespace
