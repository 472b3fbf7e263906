// The texts of the character and number displays.
#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

#include "common/RunValue.h"
#include "runtime/RunText.h"

namespace {

// These numbers are the record's format byte, passed on unchanged by CRunTextNumber, so they must
// not be renumbered.
enum NumberFormat { kSigned = 0, kHex = 1, kFloat = 2, kUnsigned = 3 };

// The most the record's bytes can hold: a digit count or decimal count from
// an operand beyond it would only make a text too wide to show.
constexpr int kMostPlaces = 255;

template <class... Args> std::string Printed(const char* format, Args... args)
{
    char buffer[2 * kMostPlaces + 64];
    const int n = std::snprintf(buffer, sizeof buffer, format, args...);
    // snprintf returns the length the full text would need, or a negative number on error; the
    // minimum keeps the copy inside the buffer if the text was cut.
    if (n <= 0)
        return {};
    return std::string(buffer, static_cast<size_t>(std::min<int>(n, sizeof buffer - 1)));
}

// The integer formats: the number printed, zero-padded to `digits` with `zeros`.
std::string PrintedInteger(int format, const CRunValue* value, int digits, bool zeros)
{
    if (format == kSigned) {
        int32_t n = 0;
        if (value) {
            switch (value->GetKind()) {
            // The cast brings back the sign: byte 0xFB shows as -5.
            case kValueByte: n = static_cast<int8_t>(value->GetByte()); break;
            case kValueWord: n = static_cast<int16_t>(value->GetWord()); break;
            default: n = value->GetLong(); break;
            }
        }
        // The width counts the minus sign: -5 with 4 digits and zeros is "-005".
        return zeros ? Printed("%0*d", digits, n) : Printed("%d", n);
    }
    const unsigned n = value ? value->GetDWord() : 0;
    if (format == kHex)
        return zeros ? Printed("%0*X", digits, n) : Printed("%X", n);
    return zeros ? Printed("%0*u", digits, n) : Printed("%u", n);
}

// A point before the last `decimals` characters, after the sign.
std::string WithPoint(std::string text, int decimals)
{
    if (decimals <= 0)
        return text;
    const size_t sign = !text.empty() && text.front() == '-' ? 1 : 0;
    const size_t places = static_cast<size_t>(decimals);
    const size_t digits = text.size() - sign;
    // Equality counts too, so a digit always precedes the point: "25" with 2 places becomes "025",
    // then "0.25".
    if (digits <= places)
        text.insert(sign, places - digits + 1, '0');
    text.insert(text.size() - places, ".");
    return text;
}

} // namespace

std::string RunCharacterText(const CRunValue* value, int maxLength)
{
    if (!value)
        return {};
    const int count = std::min(value->GetSize(), maxLength);
    const auto* bytes = reinterpret_cast<const char*>(value->GetData());
    if (count <= 0 || !bytes)
        return {};
    // The search is bounded by the count, so the value needs no zero byte at its end.
    const size_t length = static_cast<size_t>(count);
    const void* zero = std::memchr(bytes, 0, length);
    return std::string(bytes, zero ? static_cast<size_t>(static_cast<const char*>(zero) - bytes) : length);
}

std::string FormatRunNumber(int format, const CRunValue* value, int digits, int decimals, bool zeros)
{
    // Needed before printf sees them: a negative width would left-justify, and a negative
    // precision would count as not given.
    digits = std::clamp(digits, 0, kMostPlaces);
    decimals = std::clamp(decimals, 0, kMostPlaces);
    switch (format) {
    case kFloat: {
        if (!value)
            return {};
        const float f = value->GetKind() == kValueDWord ? std::bit_cast<float>(static_cast<uint32_t>(value->GetDWord()))
                                                        : value->GetFloat();
        // Here the width applies without zeros too and includes the point: 1.5 with 6 digits and 2
        // decimals is "001.50", or "1.50" after two spaces.
        return zeros ? Printed("%0*.*f", digits, decimals, static_cast<double>(f))
                     : Printed("%*.*f", digits, decimals, static_cast<double>(f));
    }
    case kSigned:
    case kHex:
    case kUnsigned: return WithPoint(PrintedInteger(format, value, digits, zeros), decimals);
    default: return {};
    }
}
