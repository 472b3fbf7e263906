// The statement arithmetic as the panel computes it: typed numbers, the
// rounding, and the trigonometric, inverse, power and root results with
// their edge cases, including the results that are no constant.
#include "common/StatementMath.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

namespace {

using namespace statement_math;

// Gives the float's bit pattern, not its value: 2.5f becomes 0x40200000.
uint32_t BitsOf(float f)
{
    return std::bit_cast<uint32_t>(f);
}

struct TypedCase {
    Field field;
    int kind;
    // Matters when an integer Field is read as Float: false converts the value, so -3 gives -3.0,
    // and true takes its 32 bits as a float.
    bool raw;
    double number;
};

TEST(StatementMath, TypedNumbersFollowTheirKind)
{
    // Field::Of holds plain bits, so the kind decides what they mean. A real read as an integer
    // kind loses its fraction toward zero, -2.7 to -2, and the unsigned kind then wraps this to
    // 2^32 - 2 = 4294967294.
    const TypedCase cases[] = {
        {Field::Of(0xFFFFFFFF), kKindSigned, false, -1.0},
        {Field::Of(0xFFFFFFFF), kKindHex, false, 4294967295.0},
        {Field::Of(0xFFFFFFFF), kKindUnsigned, false, 4294967295.0},
        {Field::Of(0xFFFFFFFF), 7, false, -1.0}, // an unknown kind reads signed
        {Field::Of(BitsOf(2.5f)), kKindFloat, false, 2.5},
        {Field::OfInteger(-3), kKindFloat, false, -3.0},
        {Field::OfInteger(BitsOf(2.5f)), kKindFloat, true, 2.5},  // raw: an integer's bits
        {Field::OfReal(2.5f), kKindFloat, true, 2.5},
        {Field::OfReal(-2.7f), kKindSigned, false, -2.0},
        {Field::OfReal(-2.7f), kKindUnsigned, false, 4294967294.0},
        {Field::OfInteger(-1), kKindHex, false, 4294967295.0},
    };
    for (const TypedCase& c : cases)
        EXPECT_EQ(TypedNumber(c.field, c.kind, c.raw), c.number) << c.number;
    // Kept out of the table because a NaN equals nothing, not even itself, so EXPECT_EQ could not
    // hold for it.
    EXPECT_TRUE(std::isnan(TypedNumber(Field::Of(0xFFFFFFFF), kKindFloat)));
    EXPECT_EQ(TriangleAngle(Field::Of(0xFFFFFFFF), kKindHex), -1.0); // every kind but Float signed
}

TEST(StatementMath, RoundsHalvesAwayFromZero)
{
    EXPECT_EQ(RoundHalfAway(2.5), 3.0);
    EXPECT_EQ(RoundHalfAway(-2.5), -3.0);
    EXPECT_EQ(RoundHalfAway(2.49), 2.0);
    EXPECT_EQ(RoundedResult(0.0).integer, 0);
    EXPECT_EQ(RoundedResult(-0.4).integer, 0);
    // The range applies after rounding: 2147483647.4 falls to INT32_MAX and fits, while
    // 2147483647.5 rises to 2147483648 and has no value. At the lower end -2147483648.4 rounds to
    // INT32_MIN and fits.
    EXPECT_EQ(RoundedResult(2147483647.4).integer, INT32_MAX);
    EXPECT_FALSE(RoundedResult(2147483647.5).HasValue());
    EXPECT_EQ(RoundedResult(-2147483648.4).integer, INT32_MIN);
    EXPECT_FALSE(RoundedResult(NAN).HasValue());
    EXPECT_FALSE(FloatResult(1e300).HasValue()); // beyond a float
}

// One computation and what it gives: kind and number.
struct ResultCase {
    const char* name;
    Result result;
    Result::Kind kind;
    double number;
};

// A wrong kind ends this helper at once, and the rest of the list goes unchecked; the trace puts
// the case's name into the failure. For None the number is not compared.
void ExpectResults(std::initializer_list<ResultCase> cases)
{
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.result.kind, c.kind);
        if (c.kind == Result::Float) {
            EXPECT_FLOAT_EQ(c.result.real, static_cast<float>(c.number));
        } else if (c.kind == Result::Integer) {
            EXPECT_EQ(c.result.integer, static_cast<int32_t>(c.number));
        }
    }
}

TEST(StatementMath, TrigonometricResults)
{
    // The arguments are the angle, the function, whether the angle is in radians, and the result
    // kind. Integer kinds round and Float keeps the fraction. A pole or a number beyond the range
    // gives None, not a clamped value.
    ExpectResults({
        {"sine of 30 degrees, Dec: 0.5 rounded", Trigonometric(30, kSine, false, kKindSigned), Result::Integer, 1},
        {"sine of 30 degrees, Float", Trigonometric(30, kSine, false, kKindFloat), Result::Float, 0.5},
        {"sine of 1.5707963 radians", Trigonometric(1.5707963, kSine, true, kKindFloat), Result::Float, 1.0},
        {"cosine of 60 degrees, Hex", Trigonometric(60, kCosine, false, kKindHex), Result::Integer, 1},
        {"tangent of -45 degrees", Trigonometric(-45, kTangent, false, kKindSigned), Result::Integer, -1},
        {"cotangent of 45 degrees", Trigonometric(45, kCotangent, false, kKindFloat), Result::Float, 1.0},
        {"cotangent of 0: its pole", Trigonometric(0, kCotangent, false, kKindFloat), Result::None, 0},
        {"tangent of 90 degrees: beyond 32 bits", Trigonometric(90, kTangent, false, kKindSigned), Result::None,
         0},
        {"function 7: the angle as read", Trigonometric(30, 7, false, kKindSigned), Result::Integer, 30},
        {"function 4 of a float angle", Trigonometric(2.25, 4, false, kKindFloat), Result::Float, 2.25},
    });
}

TEST(StatementMath, InverseTrigonometricResults)
{
    // The last argument picks radians with a Float result or degrees with an Integer one. Degrees
    // get 0.5 added and are then cut toward zero, unlike RoundHalfAway: -30 becomes -29.5 and then
    // -29. The arc cotangent of -1 is -pi / 4, not 3 pi / 4, hence -45 and then -44. An unknown
    // function takes its input as the angle: 2.5 radians are 143.24 degrees, so 143.
    ExpectResults({
        {"arc sine of 1 in degrees", InverseTrigonometric(1.0f, kSine, false), Result::Integer, 90},
        {"arc sine of 1 in radians", InverseTrigonometric(1.0f, kSine, true), Result::Float, 1.5707964},
        {"arc sine of -0.5 in degrees: plus 0.5, truncated", InverseTrigonometric(-0.5f, kSine, false),
         Result::Integer, -29},
        {"arc cosine of 0 in degrees", InverseTrigonometric(0.0f, kCosine, false), Result::Integer, 90},
        {"arc tangent of 1 in degrees", InverseTrigonometric(1.0f, kTangent, false), Result::Integer, 45},
        {"arc cotangent of 0 in radians", InverseTrigonometric(0.0f, kCotangent, true), Result::Float, 1.5707964},
        {"arc cotangent of 0 in degrees", InverseTrigonometric(0.0f, kCotangent, false), Result::Integer, 90},
        {"arc cotangent of -1 in radians", InverseTrigonometric(-1.0f, kCotangent, true), Result::Float,
         -0.78539819},
        {"arc cotangent of -1 in degrees", InverseTrigonometric(-1.0f, kCotangent, false), Result::Integer, -44},
        {"arc sine of 2", InverseTrigonometric(2.0f, kSine, true), Result::None, 0},
        {"arc cosine of -1.5 in degrees", InverseTrigonometric(-1.5f, kCosine, false), Result::None, 0},
        {"function 9: the input", InverseTrigonometric(2.5f, 9, true), Result::Float, 2.5},
        {"function 9 in degrees", InverseTrigonometric(2.5f, 9, false), Result::Integer, 143},
    });
}

TEST(StatementMath, PowerAndRootResults)
{
    // The last argument asks for a Float; otherwise the number is rounded and must fit 32 bits.
    // With Y = 0 there is no exponent 1 / Y, so both kinds give None. The root of 2147483648 is
    // 46340.95, rounded to 46341; as a signed number the same 32 bits would be negative.
    ExpectResults({
        {"2 to the 10th", Power(2, 10, false), Result::Integer, 1024},
        {"2 to the -1: 0.5 rounded", Power(2, -1, false), Result::Integer, 1},
        {"2 to the -1 as a float", Power(2, -1, true), Result::Float, 0.5},
        {"10 to the 10th: beyond 32 bits", Power(10, 10, false), Result::None, 0},
        {"10 to the 10th as a float", Power(10, 10, true), Result::Float, 1e10},
        {"-8 to the 1/3: a negative base", Power(-8, 1.0 / 3.0, true), Result::None, 0},
        {"third root of 27", Root(27, 3, false), Result::Integer, 3},
        {"third root of 27 as a float", Root(27, 3, true), Result::Float, 3.0},
        {"root of 27 with Y = 0", Root(27, 0, true), Result::None, 0},
        {"root of 27 with Y = 0, Dec", Root(27, 0, false), Result::None, 0},
        {"square root of 2^31, read unsigned", Root(2147483648.0, 2, false), Result::Integer, 46341},
    });
}

} // namespace

namespace {

TEST(StatementMath, CompareHoldsEqualWithinAMillionth)
{
    struct Case {
        double a, b;
        // Indexed by the operator number, 0 to 5.
        int expected[6]; // >, ==, <, >=, <=, !=
    };
    // The tolerance counts for == and != only; the ordering operators compare the plain numbers.
    // For 1e-6 against 0 both > and == hold while <= does not, so <= cannot be built as "< or ==".
    const Case cases[] = {
        {-1, 1, {0, 0, 1, 0, 1, 1}},
        {4294967295.0, 1, {1, 0, 0, 1, 0, 1}},
        {2.5, 2.5, {0, 1, 0, 1, 1, 0}},
        {1e-6, 0, {1, 1, 0, 1, 0, 0}},       // exactly a millionth: equal, not unequal
        {0, 1.5e-6, {0, 0, 1, 0, 1, 1}},
    };
    for (const Case& c : cases)
        for (int op = 0; op < kCompareOperators; ++op) {
            const Result r = Compare(c.a, c.b, op);
            ASSERT_EQ(r.kind, Result::Integer);
            EXPECT_EQ(r.integer, c.expected[op]) << c.a << " " << op << " " << c.b;
        }
    // A number outside 0 to 5 gives no value, which a caller can tell from a comparison that is
    // false.
    EXPECT_FALSE(Compare(1, 1, 6).HasValue());
    EXPECT_FALSE(Compare(1, 1, -1).HasValue());
}

TEST(StatementMath, ArithmeticRoundsAndRefusesWhatIsNoConstant)
{
    struct Case {
        double a, b;
        int op;
        bool floatResult;
        Result::Kind kind;
        double value;
    };
    // Operators 0 to 3 add, subtract, multiply and divide. A divisor is judged by its magnitude,
    // so -9.9e-7 is refused like 9.9e-7, but exactly 1e-6 divides: 7 / 1e-6 = 7e6. Integer results
    // round away from zero at a half, 3.5 to 4 and -3.5 to -4, and the range applies to the
    // result: 2147483648 has no value, -2147483648 still fits.
    const Case cases[] = {
        {7, 2, 3, false, Result::Integer, 4},
        {-7, 2, 3, false, Result::Integer, -4},
        {7, 2, 3, true, Result::Float, 3.5},
        {5, 3, 0, false, Result::Integer, 8},
        {5, 3, 1, false, Result::Integer, 2},
        {5, 3, 2, false, Result::Integer, 15},
        {1.25, 0.5, 2, true, Result::Float, 0.625},
        {9, 2, 4, false, Result::Integer, 9},        // another operator: the left operand
        {2.5, 2, -1, false, Result::Integer, 3},     // ... rounded
        {7, 0, 3, false, Result::None, 0},
        {7, 9.9e-7, 3, true, Result::None, 0},       // a divisor below 1e-6
        {7, -9.9e-7, 3, false, Result::None, 0},
        {7, 1e-6, 3, true, Result::Float, 7e6},
        {2147483647, 1, 0, false, Result::None, 0},  // beyond 32 bits
        {3e38, 10, 2, true, Result::None, 0},        // beyond a float
        {-2147483648.0, 0, 0, false, Result::Integer, -2147483648.0},
    };
    for (const Case& c : cases) {
        const Result r = Arithmetic(c.a, c.b, c.op, c.floatResult);
        ASSERT_EQ(r.kind, c.kind) << c.a << " " << c.op << " " << c.b;
        if (c.kind == Result::Float) {
            EXPECT_FLOAT_EQ(r.real, static_cast<float>(c.value));
        } else if (c.kind == Result::Integer) {
            EXPECT_EQ(r.integer, static_cast<int32_t>(c.value));
        }
    }
}

TEST(StatementMath, LogicOfSignals)
{
    for (bool a : {false, true})
        for (bool b : {false, true}) {
            EXPECT_EQ(LogicAnd(a, b).integer, a && b ? 1 : 0);
            EXPECT_EQ(LogicOr(a, b).integer, a || b ? 1 : 0);
        }
    EXPECT_EQ(LogicNot(false).integer, 1);
    EXPECT_EQ(LogicNot(true).integer, 0);
    // Code 0 selects signed and 2 selects Float; the others tried here, 255 included, fall to
    // unsigned. TypedNumber differs, as it reads the unknown kind 7 as signed.
    EXPECT_EQ(TwoOperandKind(0), kKindSigned);
    EXPECT_EQ(TwoOperandKind(2), kKindFloat);
    for (int kind : {1, 3, 4, 255})
        EXPECT_EQ(TwoOperandKind(kind), kKindUnsigned) << kind;
}

} // namespace
