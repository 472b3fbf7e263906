/*
 * Computes statement results without keeping any state. TypedNumber turns a field into a double,
 * the calculations work on doubles, and FloatResult or RoundedResult narrows the outcome or
 * answers no result. Infinities and NaN are caught at that last step, so Power and Trigonometric
 * do not test their inputs for domain errors. The Constant functions calculate nothing: from
 * signals that may be unknown they decide whether one result holds for every execution, and
 * nullopt means it does not or cannot be told.
 */
#include "common/StatementMath.h"

#include <bit>
#include <cmath>

namespace statement_math {

namespace {

constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kRadiansToDegrees = 57.29577951308232;

double SignedOf(uint32_t bits)
{
    return static_cast<double>(static_cast<int32_t>(bits));
}

double UnsignedOf(uint32_t bits)
{
    return static_cast<double>(bits);
}

bool IsUnsignedKind(int kind)
{
    return kind == kKindHex || kind == kKindUnsigned;
}

// The 32 bits a float operand gives an integer kind: truncated toward
// zero, its low 32 bits (0 for a number past the 64-bit range or none).
uint32_t TruncatedBits(float real)
{
    const double whole = std::trunc(static_cast<double>(real));
    // The negated test also catches NaN, and the bound lies just under 2^63 because casting a
    // larger double to int64_t is undefined. -1.5 becomes -1, bits 0xFFFFFFFF, which an unsigned
    // kind then reads as 4294967295.
    if (!(std::fabs(whole) < 9.2e18))
        return 0;
    return static_cast<uint32_t>(static_cast<int64_t>(whole));
}

} // namespace

double TypedNumber(const Field& field, int kind, bool raw)
{
    if (kind == kKindFloat) {
        switch (field.source) {
        case Field::Real: return field.real;
        // Integer bits 0x3F800000 give 1.0 when read raw, else 1065353216.
        case Field::Integer: return raw ? std::bit_cast<float>(field.bits) : SignedOf(field.bits);
        case Field::Constant:
        default: return std::bit_cast<float>(field.bits);
        }
    }
    const uint32_t bits = field.source == Field::Real ? TruncatedBits(field.real) : field.bits;
    return IsUnsignedKind(kind) ? UnsignedOf(bits) : SignedOf(bits);
}

double RoundHalfAway(double v)
{
    return std::trunc(v > 0.0 ? v + 0.5 : v - 0.5);
}

Result FloatResult(double v)
{
    // A finite double can still overflow here: 1e39 becomes infinite as a float, hence the test
    // after narrowing.
    const auto f = static_cast<float>(v);
    return std::isfinite(f) ? Result::OfFloat(f) : Result::NoResult();
}

Result RoundedResult(double v)
{
    if (!std::isfinite(v))
        return Result::NoResult();
    const double r = v == 0.0 ? 0.0 : RoundHalfAway(v);
    // Tested after rounding, so 2147483647.4 still fits while 2147483647.5 rounds up to 2147483648
    // and gives no result.
    if (r < -2147483648.0 || r > 2147483647.0)
        return Result::NoResult();
    return Result::OfInteger(static_cast<int32_t>(r));
}

double TriangleAngle(const Field& field, int kind)
{
    return TypedNumber(field, kind == kKindFloat ? kKindFloat : kKindSigned);
}

Result Trigonometric(double angle, int function, bool radians, int kind)
{
    const double x = radians ? angle : angle * kDegreesToRadians;
    // Starts from the angle as passed, not x, so an unknown function returns it without conversion
    // to radians.
    double r = angle;
    switch (function) {
    case kSine: r = std::sin(x); break;
    case kCosine: r = std::cos(x); break;
    case kTangent: r = std::tan(x); break;
    case kCotangent: r = 1.0 / std::tan(x); break;
    default: break; // the angle as read
    }
    return kind == kKindFloat ? FloatResult(r) : RoundedResult(r);
}

Result InverseTrigonometric(float input, int function, bool radians)
{
    const double x = input;
    double r = x;
    switch (function) {
    case kSine: r = std::asin(x); break;
    case kCosine: r = std::acos(x); break;
    case kTangent: r = std::atan(x); break;
    case kCotangent: r = std::atan(1.0 / x); break;
    default: break; // the input
    }
    if (radians)
        return FloatResult(r);
    // Unlike RoundHalfAway, 0.5 is added for either sign: 30 degrees gives 30, but -30 becomes
    // -29.5 and ends as -29.
    const double degrees = std::trunc(r * kRadiansToDegrees + 0.5);
    // An input outside -1..1 makes arc sine and arc cosine NaN, which ends here.
    if (!std::isfinite(degrees) || degrees < -2147483648.0 || degrees > 2147483647.0)
        return Result::NoResult();
    return Result::OfInteger(static_cast<int32_t>(degrees));
}

Result Power(double x, double y, bool floatResult)
{
    const double r = std::pow(x, y);
    return floatResult ? FloatResult(r) : RoundedResult(r);
}

Result Root(double x, double y, bool floatResult)
{
    // A negative x with a fractional exponent is NaN, so the cube root of -8 gives no result. With
    // y = 0 the exponent is infinite: x = 2 gives no result, x = 0.5 gives 0.
    return Power(x, 1.0 / y, floatResult);
}

namespace {

constexpr double kMinSpan = 1e-6;

Result ConvertedResult(double y, int outKind)
{
    return outKind == kKindFloat ? FloatResult(y) : RoundedResult(y);
}

} // namespace

Result Convert(double high, double low, double x, double outHigh, double outLow, int outKind)
{
    if (x > high)
        x = high;
    if (x < low)
        x = low;
    const double span = high - low;
    // Also rejects a reversed range, whose span is negative.
    if (span < kMinSpan)
        return Result::NoResult();
    // Source 0..100, output 10..20, x = 50: (1000 + 1000 - 500 - 0) / 100 = 15.
    return ConvertedResult((high * outLow + x * outHigh - x * outLow - low * outHigh) / span, outKind);
}

Result ConvertRatio(double high, double low, double x, double outHigh, double outLow, double ratio, int outKind)
{
    // Ratio 100 leaves the range alone. For 0..100, ratio 110 gives e = 10 and the range 10..90;
    // ratio 150 shrinks it to nothing, so there is no result.
    const double e = (high - low) * (ratio - 100.0) * 0.01;
    const double narrowHigh = high - e;
    const double narrowLow = low + e;
    const double span = narrowHigh - narrowLow;
    if (span < kMinSpan)
        return Result::NoResult();
    return ConvertedResult((outLow * (narrowHigh - x) + outHigh * (x - narrowLow)) / span, outKind);
}

Result RangeCheck(int kind, double x, bool checkHigh, double high, bool checkLow, double low)
{
    // The kind is only validated; x and the limits arrive already converted.
    if (kind < 0 || kind > kKindUnsigned)
        return Result::NoResult();
    int inside = 1;
    if (checkHigh && x > high)
        inside = 0;
    if (checkLow && x < low)
        inside = 0;
    return Result::OfInteger(inside);
}

namespace {

constexpr double kEqualSpan = 1e-6;
constexpr double kMinDivisor = 1e-6;

Result Truth(bool v)
{
    return Result::OfInteger(v ? 1 : 0);
}

} // namespace

int TwoOperandKind(int kind)
{
    return kind == kKindSigned || kind == kKindFloat ? kind : kKindUnsigned;
}

Result Compare(double a, double b, int op)
{
    // The tolerance applies to operators 1 and 5 alone, so 1.0 against 1.0000005 is both equal and
    // less.
    const bool equal = std::fabs(a - b) <= kEqualSpan;
    switch (op) {
    case 0: return Truth(a > b);
    case 1: return Truth(equal);
    case 2: return Truth(a < b);
    case 3: return Truth(a >= b);
    case 4: return Truth(a <= b);
    case 5: return Truth(!equal);
    default: return Result::NoResult();
    }
}

Result Arithmetic(double a, double b, int op, bool floatResult)
{
    double r = a;
    switch (op) {
    case 0: r = a + b; break;
    case 1: r = a - b; break;
    case 2: r = a * b; break;
    case 3:
        // Written negated so that a NaN divisor is refused too.
        if (!(std::fabs(b) >= kMinDivisor))
            return Result::NoResult();
        r = a / b;
        break;
    default: break; // the left operand
    }
    return floatResult ? FloatResult(r) : RoundedResult(r);
}

Result LogicAnd(bool a, bool b)
{
    return Truth(a && b);
}

Result LogicOr(bool a, bool b)
{
    return Truth(a || b);
}

Result LogicNot(bool a)
{
    return Truth(!a);
}

std::optional<int32_t> ConstantEdge(std::optional<bool> signal, bool ascending)
{
    if (!signal)
        return std::nullopt;
    if (!ascending || !*signal)
        return 0;
    return std::nullopt; // 1 at the first execution, 0 after it
}

std::optional<int32_t> ConstantCounterStatus(std::optional<bool> count, std::optional<bool> reset)
{
    // Either known input settles the answer alone, even while the other is unknown.
    if ((reset && *reset) || (count && !*count))
        return 0;
    return std::nullopt;
}

std::optional<int32_t> ConstantPulse(std::optional<bool> permit, std::optional<bool> source,
                                     std::optional<int64_t> period, bool runNow)
{
    // Tested before runNow because a permit that is off overrides the flag.
    if (permit && !*permit)
        return 0;
    // The first permitted execution gives 1 and later ones may give 0, so even a period of 0
    // cannot be folded here.
    if (runNow)
        return std::nullopt;
    if ((source && !*source) || (period && *period == 0))
        return 0;
    return std::nullopt;
}

} // namespace statement_math
