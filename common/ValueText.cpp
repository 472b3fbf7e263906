/*
 * Turns 32-bit values into text and reads such text back with the standard to_chars and
 * from_chars, which ignore the locale. FormatValueText and ParseValueText each have a form that
 * takes a stored format; it maps the format with ConversionOf and calls the form that switches on
 * the conversion. Integer texts pass through ScanInteger, which gathers sign and magnitude, and
 * the Read functions then apply their own 32-bit limits. ScanReal does the scanning for real
 * numbers. The Leading functions use the same two scanners, but saturate or go infinite where the
 * parsers report OutOfRange.
 */
#include "common/ValueText.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

constexpr uint64_t kMax32 = 0xFFFFFFFFull;
constexpr uint64_t kTop32 = uint64_t{1} << 31; // the magnitude of the smallest int32
constexpr uint64_t kTop64 = uint64_t{1} << 63; // the magnitude of the smallest int64

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A digit that the radix lacks gives -1, which ends the number: with radix 0, "018" is taken as
// octal and reads as 1, stopping at the 8.
int DigitValue(char c, int radix)
{
    int d = -1;
    if (c >= '0' && c <= '9')
        d = c - '0';
    else if (c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
    return d >= 0 && d < radix ? d : -1;
}

// The prefix counts only when a hexadecimal digit follows it. In "0xg" the 0 alone is the number
// and the scan stops at the x.
bool HexPrefixAt(std::string_view text, size_t i)
{
    return i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')
           && DigitValue(text[i + 2], 16) >= 0;
}

// Blanks, an optional sign, then digits of the radix: for radix 16 after an
// optional "0x"; for radix 0 the C library's choice ("0x" hexadecimal, a
// leading 0 octal, else decimal). The magnitude is kept up to just past
// `cap`; beyond it the number is too large.
struct Scanned {
    // Stays false for empty text, blanks or a lone sign, which is how the callers tell these from
    // a typed 0.
    bool digits = false;
    bool negative = false;
    bool tooLarge = false;
    // Held without the sign, so that 2^31 and 2^63 fit before they are negated; it is cap + 1 once
    // tooLarge is set.
    uint64_t magnitude = 0;
};

Scanned ScanInteger(std::string_view text, int radix, uint64_t cap)
{
    Scanned s;
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        s.negative = text[i++] == '-';
    // A lone "0" takes radix 8 and still reads as 0, because the leading zero is not skipped.
    if (radix == 0)
        radix = HexPrefixAt(text, i) ? 16 : i < text.size() && text[i] == '0' ? 8 : 10;
    if (radix == 16 && HexPrefixAt(text, i))
        i += 2;
    for (; i < text.size(); ++i) {
        const int d = DigitValue(text[i], radix);
        if (d < 0)
            break;
        s.digits = true;
        // The remaining digits are passed over, so that magnitude stays at cap + 1.
        if (s.tooLarge)
            continue;
        const auto digit = static_cast<uint64_t>(d);
        // Tested before multiplying, so the product cannot wrap. With cap 4294967296 and radix 10,
        // 429496729 followed by 6 passes, since (cap - 6) / 10 is 429496729, and gives the cap
        // itself. Followed by 7 the limit is 429496728, and the number is too large.
        if (s.magnitude > (cap - digit) / static_cast<uint64_t>(radix)) {
            s.tooLarge = true;
            s.magnitude = cap + 1;
        } else {
            s.magnitude = s.magnitude * static_cast<uint64_t>(radix) + digit;
        }
    }
    return s;
}

ValueTextResult OutOfRange()
{
    ValueTextResult r;
    r.status = ValueTextResult::OutOfRange;
    return r;
}

ValueTextResult Read(int64_t value)
{
    ValueTextResult r;
    r.status = ValueTextResult::Ok;
    r.value = value;
    return r;
}

// The cap of 2^32 lies beyond both int32 limits, so the comparison with them decides:
// "-2147483648" is read, "2147483648" is out of range. Text without digits returns the default
// result, whose status is NoDigits.
ValueTextResult ReadSigned(std::string_view text)
{
    const Scanned s = ScanInteger(text, 10, kMax32 + 1);
    if (!s.digits)
        return {};
    const int64_t v = s.negative ? -static_cast<int64_t>(s.magnitude) : static_cast<int64_t>(s.magnitude);
    if (s.tooLarge || v > INT32_MAX || v < INT32_MIN)
        return OutOfRange();
    return Read(v);
}

ValueTextResult ReadUnsigned(std::string_view text, int radix)
{
    const Scanned s = ScanInteger(text, radix, kMax32 + 1);
    if (!s.digits)
        return {};
    if (s.tooLarge || s.magnitude > kMax32)
        return OutOfRange();
    // A minus sign gives the two's complement: "-1" becomes 4294967295. The mask is needed for
    // "-0", where 2^32 - 0 does not fit in 32 bits and must become 0.
    return Read(static_cast<int64_t>(s.negative ? (kMax32 + 1 - s.magnitude) & kMax32 : s.magnitude));
}

// "%i": a signed number, or one above 2^31 - 1 read as unsigned, so that
// every 32-bit pattern can be typed.
ValueTextResult ReadInteger(std::string_view text)
{
    const Scanned s = ScanInteger(text, 0, kMax32 + 1);
    if (!s.digits)
        return {};
    // The limits differ by sign: down to -2147483648, but up to 4294967295, whose Bits() are -1.
    if (s.tooLarge || (s.negative && s.magnitude > kTop32) || s.magnitude > kMax32)
        return OutOfRange();
    return Read(s.negative ? -static_cast<int64_t>(s.magnitude) : static_cast<int64_t>(s.magnitude));
}

// A leading real number: blanks, a sign, then digits with an optional
// fraction and exponent, "0x" hexadecimal digits with an optional binary
// exponent, or "inf" or "nan". `overflow` tells a number too large for T
// (the result is then infinite); one too small is 0.
template <class T>
std::optional<T> ScanReal(std::string_view text, bool* overflow = nullptr)
{
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // from_chars takes a minus sign of its own, so without this test "+-5" would pass as a number.
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        return std::nullopt;
    std::chars_format form = std::chars_format::general;
    if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')
        && (DigitValue(text[i + 2], 16) >= 0 || text[i + 2] == '.')) {
        form = std::chars_format::hex;
        // from_chars does not accept the "0x" itself, so it has to start behind it.
        i += 2;
    }
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    T v = 0;
    const auto [end, ec] = std::from_chars(first, last, v, form);
    if (ec == std::errc::invalid_argument)
        return form == std::chars_format::hex ? std::optional<T>(T(0)) : std::nullopt; // "0x" alone is 0
    if (ec == std::errc::result_out_of_range) {
        // Too small when the exponent is negative, else too large.
        const std::string_view number(first, static_cast<size_t>(end - first));
        // In hexadecimal form e is a digit, so the exponent is found by its p. from_chars leaves v
        // unchanged on a range error, which is why v is set below: as a float, "1e-50" becomes 0
        // and "1e50" infinity.
        const size_t e = number.find_first_of(form == std::chars_format::hex ? "pP" : "eE");
        const bool tiny = e != std::string_view::npos && e + 1 < number.size() && number[e + 1] == '-';
        if (overflow)
            *overflow = !tiny;
        v = tiny ? T(0) : std::numeric_limits<T>::infinity();
    }
    return negative ? -v : v;
}

ValueTextResult ReadFloat(std::string_view text)
{
    bool overflow = false;
    const std::optional<float> f = ScanReal<float>(text, &overflow);
    if (!f)
        return {};
    // A typed "inf" does not set overflow and is read as infinity; only a finite number too large
    // for a float is refused.
    if (overflow)
        return OutOfRange();
    ValueTextResult r;
    r.status = ValueTextResult::Ok;
    r.real = *f;
    // Keeps the float's bit pattern, so that Bits() works for every format: "1" gives 0x3F800000.
    r.value = std::bit_cast<int32_t>(*f);
    return r;
}

template <class Int>
std::string IntegerText(Int value, int radix, bool upper = false)
{
    char buffer[40];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, radix);
    std::string text(buffer, end);
    if (upper)
        for (char& c : text)
            if (c >= 'a' && c <= 'f')
                c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// "%f": six decimals, "inf" and "nan" as the C library writes them.
std::string FloatText(float value)
{
    const double d = value;
    // The sign of a NaN comes from signbit, since comparing a NaN with 0 is always false.
    if (std::isnan(d))
        return std::signbit(d) ? "-nan" : "nan";
    // The largest float has 39 digits before the point; with sign, point and six decimals that is
    // 47 characters, so to_chars cannot run out of room.
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, d, std::chars_format::fixed, 6);
    return std::string(buffer, end);
}

// Negates only magnitudes below 2^63, which fit in int64_t. From 2^63 on, which includes the cap +
// 1 of a number too large, the limit of the sign is returned; for -2^63 that is the exact value.
int64_t Saturated(const Scanned& s)
{
    if (!s.negative)
        return s.magnitude >= kTop64 ? INT64_MAX : static_cast<int64_t>(s.magnitude);
    return s.magnitude >= kTop64 ? INT64_MIN : -static_cast<int64_t>(s.magnitude);
}

} // namespace

OperandFormat OperandFormatOf(int code)
{
    return code >= 0 && code <= 3 ? static_cast<OperandFormat>(code) : OperandFormat::Dec;
}

ValueConversion ConversionOf(OperandFormat format)
{
    switch (format) {
    case OperandFormat::Hex: return ValueConversion::Hex;
    case OperandFormat::Float: return ValueConversion::Float;
    case OperandFormat::Unsigned: return ValueConversion::Unsigned;
    case OperandFormat::Dec:
    default: return ValueConversion::Dec;
    }
}

std::string FormatValueText(int32_t value, OperandFormat format)
{
    return FormatValueText(value, ConversionOf(format));
}

std::string FormatValueText(int32_t value, ValueConversion conversion)
{
    // Hex and Unsigned need the unsigned form, as to_chars writes a minus sign for a negative int:
    // -1 must show as "ffffffff" in Hex.
    const auto bits = static_cast<uint32_t>(value);
    switch (conversion) {
    case ValueConversion::Hex: return IntegerText(bits, 16);
    case ValueConversion::HexUpper: return IntegerText(bits, 16, true);
    case ValueConversion::Float: return FloatText(std::bit_cast<float>(value));
    case ValueConversion::Unsigned: return IntegerText(bits, 10);
    case ValueConversion::Dec:
    case ValueConversion::Integer:
    default: return IntegerText(value, 10);
    }
}

int32_t ValueTextResult::Bits() const
{
    // Keeps the low 32 bits, so the signed -1 and the unsigned 4294967295 store the same pattern.
    return static_cast<int32_t>(static_cast<uint32_t>(value & 0xFFFFFFFF));
}

ValueTextResult ParseValueText(std::string_view text, OperandFormat format)
{
    return ParseValueText(text, ConversionOf(format));
}

ValueTextResult ParseValueText(std::string_view text, ValueConversion conversion)
{
    switch (conversion) {
    case ValueConversion::Hex:
    case ValueConversion::HexUpper: return ReadUnsigned(text, 16);
    case ValueConversion::Float: return ReadFloat(text);
    case ValueConversion::Unsigned: return ReadUnsigned(text, 10);
    case ValueConversion::Integer: return ReadInteger(text);
    case ValueConversion::Dec:
    default: return ReadSigned(text);
    }
}

std::optional<int64_t> LeadingDecimal(std::string_view text)
{
    const Scanned s = ScanInteger(text, 10, kTop64);
    if (!s.digits)
        return std::nullopt;
    return Saturated(s);
}

std::optional<int64_t> LeadingInteger(std::string_view text)
{
    const Scanned s = ScanInteger(text, 0, kTop64);
    if (!s.digits)
        return std::nullopt;
    return Saturated(s);
}

// Passes no overflow flag, so a number too large for a double comes back as infinity.
std::optional<double> LeadingFloat(std::string_view text)
{
    return ScanReal<double>(text);
}
