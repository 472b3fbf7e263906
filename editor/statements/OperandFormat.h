// The value format codes as statement records and pages store them, and
// the texts through which pages show and read a typed value: "%d", "%x",
// "%f" and "%u" as the C library writes them, read back as the C library's
// scanning reads them (leading blanks, a sign, digits up to the first
// character that is none).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// With Float the operand's 32 bits hold a float, otherwise an integer.
enum class OperandFormat : int { Dec = 0, Hex = 1, Float = 2, Unsigned = 3 };

// The format of a stored format code; codes out of 0..3 read as Dec.
OperandFormat OperandFormatOf(int code);

// The value as a page shows it in that format: "%d", "%x", "%f" (of the
// float its 32 bits hold) or "%u".
std::string FormatValueText(int32_t value, OperandFormat format);

// What reading a value text gave.
struct ValueTextResult {
    enum Status {
        Ok,          // `value` holds the number read
        NoDigits,    // the text starts with no number (after blanks and a sign)
        OutOfRange,  // the number does not fit in 32 bits
    };
    Status status = NoDigits;
    // Dec: the signed number. Hex and Unsigned: the 32-bit pattern as an
    // unsigned number (a minus sign negates it modulo 2^32, as the C library does).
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
