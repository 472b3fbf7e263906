// The value texts: each conversion written and read back with signs,
// prefixes, trailing text, empty text and the edges of the 32-bit range,
// the C library's leading-number conversions, and the same numbers under a
// locale with a decimal comma.
#include "common/ValueText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "platform/DecimalCommaLocale.h"

namespace {

using C = ValueConversion;
using S = ValueTextResult::Status;

// The value is a 32-bit pattern and the conversion decides how it is read, so a Float row carries
// the bits of its float through bit_cast.
struct WriteCase {
    int32_t value;
    ValueConversion conversion;
    const char* text;
};

TEST(ValueText, WritesEachConversion)
{
    // Hex texts carry neither prefix nor padding, and a negative value is written as its two's
    // complement: -2 is 2^32 - 2, so HexUpper gives FFFFFFFE. The 1e20f row spells out the nearest
    // float, which is not exactly 10^20.
    const WriteCase cases[] = {
        {-7, C::Dec, "-7"},
        {INT32_MIN, C::Dec, "-2147483648"},
        {255, C::Hex, "ff"},
        {-1, C::Hex, "ffffffff"},
        {0xABCDEF, C::HexUpper, "ABCDEF"},
        {-2, C::HexUpper, "FFFFFFFE"},
        {-1, C::Unsigned, "4294967295"},
        {-7, C::Integer, "-7"},
        {std::bit_cast<int32_t>(2.5f), C::Float, "2.500000"},
        {std::bit_cast<int32_t>(-0.1f), C::Float, "-0.100000"},
        {std::bit_cast<int32_t>(1e20f), C::Float, "100000002004087734272.000000"},
        {0, C::Float, "0.000000"},
    };
    for (const WriteCase& c : cases)
        EXPECT_EQ(FormatValueText(c.value, c.conversion), c.text) << c.text;
    // The overload taking an OperandFormat must give the same kind of text: 26 is 1 * 16 + 10,
    // hence "1a" in lower case.
    EXPECT_EQ(FormatValueText(26, OperandFormat::Hex), "1a");
    EXPECT_EQ(FormatValueText(-1, OperandFormat::Unsigned), "4294967295");
}

struct ReadCase {
    const char* text;
    ValueConversion conversion;
    ValueTextResult::Status status;
    // 64 bits wide, so that both INT32_MIN and 4294967295 can be expected as numbers. Rows whose
    // status isn't Ok carry a 0 that is not compared.
    int64_t value; // the number read (for Float: unused)
};

TEST(ValueText, ReadsTheLeadingNumberOfEachConversion)
{
    // Reading stops at the first character that cannot continue the number, and what was read so
    // far counts. So "0xg" is the 0 before the x, and "09" under Integer is 0 because 9 is no
    // octal digit. A minus under Hex wraps modulo 2^32: "-0x1" becomes 0xFFFFFFFF.
    const ReadCase cases[] = {
        // "%d": sign, trailing text, nothing, the signed range.
        {"+12abc", C::Dec, S::Ok, 12},
        {"  -2147483648", C::Dec, S::Ok, INT32_MIN},
        {"2147483648", C::Dec, S::OutOfRange, 0},
        {"", C::Dec, S::NoDigits, 0},
        {"  ", C::Dec, S::NoDigits, 0},
        {"+-1", C::Dec, S::NoDigits, 0},
        {"2.500000", C::Dec, S::Ok, 2},
        // "%x" and "%X": an optional "0x" after the sign, either case.
        {"ff", C::Hex, S::Ok, 255},
        {"0xFF;", C::Hex, S::Ok, 255},
        {"-0x1", C::Hex, S::Ok, 0xFFFFFFFF},
        {"0xg", C::Hex, S::Ok, 0},
        {"FFFFFFFF", C::HexUpper, S::Ok, 0xFFFFFFFF},
        {"100000000", C::HexUpper, S::OutOfRange, 0},
        {"", C::HexUpper, S::NoDigits, 0},
        // "%u": the whole unsigned range.
        {"4294967295", C::Unsigned, S::Ok, 0xFFFFFFFF},
        {"4294967296", C::Unsigned, S::OutOfRange, 0},
        {"3000000000x", C::Unsigned, S::Ok, 3000000000},
        // "%i": "0x" hexadecimal, a leading 0 octal, a sign, and the
        // numbers above 2^31 - 1 as unsigned.
        {"0x1A", C::Integer, S::Ok, 26},
        {"010", C::Integer, S::Ok, 8},
        {"0", C::Integer, S::Ok, 0},
        {"09", C::Integer, S::Ok, 0},
        {"-0x10", C::Integer, S::Ok, -16},
        {"+25 units", C::Integer, S::Ok, 25},
        {"2147483648", C::Integer, S::Ok, 2147483648},
        {"4294967295", C::Integer, S::Ok, 4294967295},
        {"4294967296", C::Integer, S::OutOfRange, 0},
        {"-2147483648", C::Integer, S::Ok, INT32_MIN},
        {"-2147483649", C::Integer, S::OutOfRange, 0},
        {"x1", C::Integer, S::NoDigits, 0},
        // "%f": a leading float.
        {" 2.5kg", C::Float, S::Ok, 0},
        {"1e60", C::Float, S::OutOfRange, 0},
        {"", C::Float, S::NoDigits, 0},
    };
    for (const ReadCase& c : cases) {
        const ValueTextResult r = ParseValueText(c.text, c.conversion);
        EXPECT_EQ(r.status, c.status) << '"' << c.text << '"' << static_cast<int>(c.conversion);
        // Float rows check only the status here; their numbers are compared through the real
        // member below.
        if (r.ok() && c.conversion != C::Float) {
            EXPECT_EQ(r.value, c.value) << '"' << c.text << '"';
        }
    }
    // Bits() gives the number back as a signed 32-bit pattern, so 4294967295, all bits set, is -1.
    EXPECT_EQ(ParseValueText("4294967295", C::Integer).Bits(), -1);
    EXPECT_EQ(ParseValueText(" 2.5kg", C::Float).real, 2.5f);
    // Too small for a float, this reads as zero, while the too large 1e60 above is OutOfRange. The
    // comparison holds for -0.0f as well.
    EXPECT_EQ(ParseValueText("-1e-60", C::Float).real, 0.0f);
    EXPECT_EQ(ParseValueText("0x1p3", C::Float).real, 8.0f);
}

TEST(ValueText, LeadingNumbersAsTheCLibraryConvertsThem)
{
    EXPECT_EQ(LeadingDecimal(" -42 apples"), -42);
    EXPECT_EQ(LeadingDecimal("0x10"), 0);
    EXPECT_EQ(LeadingDecimal("abc"), std::nullopt);
    EXPECT_EQ(LeadingDecimal(""), std::nullopt);
    // Too many digits saturate at the 64-bit limit instead of giving nullopt, which is kept for
    // text without a number.
    EXPECT_EQ(LeadingDecimal("99999999999999999999"), INT64_MAX);
    EXPECT_EQ(LeadingInteger("0x10"), 16);
    // The leading 0 after the sign selects octal: 010 is 8, negated to -8.
    EXPECT_EQ(LeadingInteger("-010"), -8);
    EXPECT_EQ(LeadingInteger("-99999999999999999999"), INT64_MIN);
    EXPECT_EQ(LeadingInteger("-"), std::nullopt);
    EXPECT_EQ(LeadingFloat("2.5e1m"), 25.0);
    EXPECT_EQ(LeadingFloat("+.5"), 0.5);
    EXPECT_EQ(LeadingFloat("+-1"), std::nullopt);
    EXPECT_EQ(LeadingFloat("."), std::nullopt);
    // Overflow yields infinity as a value here, unlike ParseValueText, which reports 1e60 as
    // OutOfRange.
    EXPECT_TRUE(std::isinf(*LeadingFloat("1e999")));
}

TEST(ValueText, NumbersReadAndWriteAloneUnderADecimalCommaLocale)
{
    USE_DECIMAL_COMMA_LOCALE(locale);
    const ValueTextResult r = ParseValueText("2.5", OperandFormat::Float);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.real, 2.5f);
    // The comma ends the number even though the locale uses it as the decimal sign, so only the 2
    // is read.
    EXPECT_EQ(ParseValueText("2,5", OperandFormat::Float).real, 2.0f);
    EXPECT_EQ(FormatValueText(std::bit_cast<int32_t>(2.5f), OperandFormat::Float), "2.500000");
    EXPECT_EQ(LeadingFloat("2.5"), 2.5);
    EXPECT_EQ(FormatValueText(-1234567, OperandFormat::Dec), "-1234567");
}

} // namespace
