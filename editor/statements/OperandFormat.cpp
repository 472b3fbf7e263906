/*
 * Converts between a statement's 32-bit value and its text in four formats. Parsing goes through
 * ParseValueText to one reader per kind of number; the two integer readers share ScanInteger,
 * which collects sign and magnitude and leaves the range decision to them. Results are held in 64
 * bits, so signed and unsigned numbers both fit until Bits() reduces them to the stored pattern.
 */
#include "editor/statements/OperandFormat.h"

#include <bit>
#include <cctype>
#include <cerrno>
#include <string>

#include "platform/NumberText.h"

namespace {

constexpr uint64_t kMax32 = 0xFFFFFFFFull;

bool IsBlank(char c)
{
    // The cast is required: std::isspace is undefined for negative values, which a plain char
    // above 127 can be.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

int DigitValue(char c, int radix)
{
    int d = -1;
    if (c >= '0' && c <= '9')
        d = c - '0';
    else if (c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
    // Letters are decoded for every radix and rejected here, so 'a' is 10 in radix 16 but no digit
    // in radix 10.
    return d >= 0 && d < radix ? d : -1;
}

// Blanks, an optional sign, an optional "0x" for radix 16, then digits of
// the radix. The magnitude is kept up to just past 32 bits.
struct Scanned {
    bool digits = false;
    bool negative = false;
    bool tooLarge = false;
    uint64_t magnitude = 0;
};

Scanned ScanInteger(std::string_view text, int radix)
{
    Scanned s;
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        s.negative = text[i++] == '-';
    // The prefix is skipped only when a hex digit follows it. "0x1F" gives 31, while "0xg" is read
    // as the digit 0 and stops at the x.
    if (radix == 16 && i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')
        && i + 2 < text.size() && DigitValue(text[i + 2], 16) >= 0)
        i += 2;
    for (; i < text.size(); ++i) {
        const int d = DigitValue(text[i], radix);
        // Text after the digits is ignored: "12abc" in radix 10 gives 12.
        if (d < 0)
            break;
        s.digits = true;
        s.magnitude = s.magnitude * static_cast<uint64_t>(radix) + static_cast<uint64_t>(d);
        // Clamping keeps the next multiplication far below the 64-bit limit however many digits
        // follow. tooLarge stays set once raised, so the clamped magnitude is never taken for a
        // real number.
        if (s.magnitude > kMax32 + 1) {
            s.tooLarge = true;
            s.magnitude = kMax32 + 2;
        }
    }
    return s;
}

ValueTextResult ReadSigned(std::string_view text)
{
    ValueTextResult r;
    const Scanned s = ScanInteger(text, 10);
    if (!s.digits)
        return r;
    const int64_t v = s.negative ? -static_cast<int64_t>(s.magnitude) : static_cast<int64_t>(s.magnitude);
    if (s.tooLarge || v > INT32_MAX || v < INT32_MIN) {
        r.status = ValueTextResult::OutOfRange;
        return r;
    }
    r.status = ValueTextResult::Ok;
    r.value = v;
    return r;
}

ValueTextResult ReadUnsigned(std::string_view text, int radix)
{
    ValueTextResult r;
    const Scanned s = ScanInteger(text, radix);
    if (!s.digits)
        return r;
    if (s.tooLarge || s.magnitude > kMax32) {
        r.status = ValueTextResult::OutOfRange;
        return r;
    }
    r.status = ValueTextResult::Ok;
    // A minus sign gives the two's complement pattern: "-1" becomes 4294967295. The mask matters
    // for "-0", where 2^32 - 0 would otherwise need 33 bits.
    r.value = static_cast<int64_t>(s.negative ? (kMax32 + 1 - s.magnitude) & kMax32 : s.magnitude);
    return r;
}

ValueTextResult ReadFloat(std::string_view text)
{
    ValueTextResult r;
    // The parser needs a terminated string, which a string_view does not guarantee.
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const float f = platform::ParseFloat(copy.c_str(), &end);
    if (end == copy.c_str())
        return r;
    // ERANGE can also mean underflow. Only a result beyond 1 in magnitude counts as out of range;
    // a number too close to zero is accepted as the tiny value or zero returned.
    if (errno == ERANGE && (f > 1.0f || f < -1.0f)) {
        r.status = ValueTextResult::OutOfRange;
        return r;
    }
    r.status = ValueTextResult::Ok;
    r.real = f;
    // The value is the float's bit pattern, not its rounded number: 1.0 is stored as 0x3F800000.
    r.value = std::bit_cast<int32_t>(f);
    return r;
}

} // namespace

OperandFormat OperandFormatOf(int code)
{
    // Codes outside 0 to 3 fall back to decimal, so an unknown code is never cast to the enum.
    return code >= 0 && code <= 3 ? static_cast<OperandFormat>(code) : OperandFormat::Dec;
}

std::string FormatValueText(int32_t value, OperandFormat format)
{
    switch (format) {
    case OperandFormat::Hex:
        return platform::FormatNumber("%x", static_cast<unsigned>(value));
    case OperandFormat::Float:
        return platform::FormatNumber("%f", static_cast<double>(std::bit_cast<float>(value)));
    case OperandFormat::Unsigned:
        return platform::FormatNumber("%u", static_cast<unsigned>(value));
    case OperandFormat::Dec:
    default:
        return platform::FormatNumber("%d", value);
    }
}

int32_t ValueTextResult::Bits() const
{
    // Keeps the low 32 bits, so 4294967295 and -1 give the same stored value.
    return static_cast<int32_t>(static_cast<uint32_t>(value & 0xFFFFFFFF));
}

ValueTextResult ParseValueText(std::string_view text, OperandFormat format)
{
    switch (format) {
    case OperandFormat::Hex: return ReadUnsigned(text, 16);
    case OperandFormat::Float: return ReadFloat(text);
    case OperandFormat::Unsigned: return ReadUnsigned(text, 10);
    case OperandFormat::Dec:
    default: return ReadSigned(text);
    }
}
