// The value texts of the statement pages (and of the runtime's number
// entry): the value format codes as statement records store them, and the
// texts through which a typed value is shown and read back: "%d", "%x",
// "%X", "%f", "%u" and "%i" as the C library writes them, read back as its
// scanning reads them (leading blanks, a sign, digits up to the first
// character that is none), and the C library's decimal and float
// conversions of a leading number. Numbers are read and written alike
// under every locale: a float always with a full stop.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Export.h"

VELT_API_BEGIN

// With Float the operand's 32 bits hold a float, otherwise an integer.
enum class OperandFormat : int { Dec = 0, Hex = 1, Float = 2, Unsigned = 3 };

// The format of a stored format code; codes out of 0..3 read as Dec.
OperandFormat OperandFormatOf(int code);

// The conversions of the C library's format texts a page uses.
enum class ValueConversion {
    Dec,      // "%d": a signed decimal
    Hex,      // "%x": hexadecimal, lower case; read with an optional "0x"
    HexUpper, // "%X": hexadecimal, upper case; read as "%x"
    Float,    // "%f": the float the 32 bits hold, six decimals
    Unsigned, // "%u": an unsigned decimal
    Integer,  // "%i": written as "%d"; read as "0x" hexadecimal, a leading 0 octal, else decimal
};

// The conversion a page uses for a format.
ValueConversion ConversionOf(OperandFormat format);

// The value as a page shows it in that format: "%d", "%x", "%f" (of the
// float its 32 bits hold) or "%u".
std::string FormatValueText(int32_t value, OperandFormat format);
std::string FormatValueText(int32_t value, ValueConversion conversion);

// What reading a value text gave.
struct ValueTextResult {
    enum Status {
        Ok,          // `value` holds the number read
        NoDigits,    // the text starts with no number (after blanks and a sign)
        OutOfRange,  // the number does not fit in 32 bits
    };
    Status status = NoDigits;
    // Dec: the signed number. Hex and Unsigned: the 32-bit pattern as an
    // unsigned number (a minus sign negates it modulo 2^32, as the C library
    // does). Integer: the signed number, or above 2^31 - 1 the unsigned one.
    int64_t value = 0;
    // Float: the number read.
    float real = 0.0f;

    bool ok() const { return status == Ok; }
    // The 32 bits to store in an operand.
    int32_t Bits() const;
};

// Reads a value text in a format. Hex accepts an optional "0x" or "0X"
// after the sign.
ValueTextResult ParseValueText(std::string_view text, OperandFormat format);
ValueTextResult ParseValueText(std::string_view text, ValueConversion conversion);

// The C library's conversions of a text's leading number (atoi, strtoll
// with base 0, atof): leading blanks, a sign, then the number; what follows
// it is ignored. None when the text starts with no number, so that a page
// can keep its value or take 0 as it must. Integers beyond 64 bits stop at
// the largest one of their sign.
std::optional<int64_t> LeadingDecimal(std::string_view text);
std::optional<int64_t> LeadingInteger(std::string_view text);
std::optional<double> LeadingFloat(std::string_view text);

VELT_API_END
