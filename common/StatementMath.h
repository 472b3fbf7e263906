// The statement arithmetic: what a statement computes from its operands, as
// the panel computes it. The editor evaluates statements with these
// functions when it folds constants into a download copy, and the runtime
// executes the statements with the same ones, so that folding never changes
// what the panel does.
//
// Operands are typed numbers read by their number kind (the value format
// codes): 0 signed, 1 and 3 unsigned 32-bit integers, 2 the IEEE single
// that the 32 bits hold. All arithmetic is IEEE double. A result is a
// float or a 32-bit integer, or no result where the panel's own
// computation gives nothing a constant could stand for: a result that is
// not finite, or an integer result outside the 32-bit range.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/Export.h"

VELT_API_BEGIN

namespace statement_math {

// Number kinds of a statement's operands.
inline constexpr int kKindSigned = 0;
inline constexpr int kKindHex = 1;
inline constexpr int kKindFloat = 2;
inline constexpr int kKindUnsigned = 3;

// A field of a statement record as it is read: the field's own 32 bits (a
// constant), the integer a linked operand gives (its 32 bits), or the
// float a linked operand gives.
struct Field {
    enum Source { Constant, Integer, Real };
    Source source = Constant;
    uint32_t bits = 0;
    float real = 0.0f;

    static Field Of(uint32_t constantBits) { return {Constant, constantBits, 0.0f}; }
    static Field OfInteger(int64_t value) { return {Integer, static_cast<uint32_t>(value), 0.0f}; }
    static Field OfReal(float value) { return {Real, 0, value}; }
};

// The number a field gives as a typed number of `kind`. Kind 2: the
// constant's bits as a float, a float operand as it is, an integer operand
// as its number; read raw (the fields the panel marks raw), an integer
// operand's bits as a float. Kinds 1 and 3: unsigned. Kind 0 and every
// other kind: signed. A float operand read as an integer kind is taken
// truncated toward zero.
double TypedNumber(const Field& field, int kind, bool raw = false);

// A statement's result.
struct Result {
    enum Kind { None, Float, Integer };
    Kind kind = None;
    float real = 0.0f;
    int32_t integer = 0;

    static Result NoResult() { return {}; }
    static Result OfFloat(float v) { return {Float, v, 0}; }
    static Result OfInteger(int32_t v) { return {Integer, 0.0f, v}; }
    bool HasValue() const { return kind != None; }
};

// Rounded as the panel rounds: halves away from zero, 0 stays 0.
double RoundHalfAway(double v);
// The double as a float result; none when it is not finite as a float.
Result FloatResult(double v);
// The double rounded half away from zero as an integer result; none when
// it is not finite or falls outside the signed 32-bit range.
Result RoundedResult(double v);

// Trigonometric functions (opcode 0x40).
inline constexpr int kSine = 0;
inline constexpr int kCosine = 1;
inline constexpr int kTangent = 2;
inline constexpr int kCotangent = 3;
// The operand of the trigonometric statement: a float for kind 2, every
// other kind signed.
double TriangleAngle(const Field& field, int kind);
// Sine, cosine, tangent or cotangent (1 / tangent) of the angle, in
// degrees unless `radians`; another function gives the angle as read. A
// float for kind 2, else the rounded integer.
Result Trigonometric(double angle, int function, bool radians, int kind);

// Inverse trigonometric functions (opcode 0x41): arc sine, arc cosine, arc
// tangent and arc cotangent (the arc tangent of 1 / input: 0 gives pi/2);
// another function gives the input. `radians`: the angle as a float;
// otherwise in degrees, times 57.29577951308232 plus 0.5, truncated toward
// zero.
Result InverseTrigonometric(float input, int function, bool radians);

// Power (opcode 0x42): x to the power y; root (0x43): x to the power 1 / y.
// A float when either operand's kind is 2, else the rounded integer.
Result Power(double x, double y, bool floatResult);
Result Root(double x, double y, bool floatResult);

// Linear conversion (opcode 0x32): x clamped into low..high of the source
// range, then mapped onto outLow..outHigh. The ratio conversion (0x4F)
// does not clamp and first narrows the source range by span x (ratio -
// 100) x 0.01 at each end. A float for output kind 2, else the rounded
// integer; none when the (narrowed) source span is below 1e-6.
Result Convert(double high, double low, double x, double outHigh, double outLow, int outKind);
Result ConvertRatio(double high, double low, double x, double outHigh, double outLow, double ratio, int outKind);

// Range check (opcode 0x24): 1 unless the upper check applies and x is
// above the upper limit, or the lower check applies and x is below the
// lower limit; else 0. None for a number kind above 3.
Result RangeCheck(int kind, double x, bool checkHigh, double high, bool checkLow, double low);

// The number kind that a compare or arithmetic record's kind byte reads
// as: 0 signed, 2 float, any other unsigned. Their float operands are read
// raw.
int TwoOperandKind(int kind);

// Compare (opcode 0x2B): operator 0 a > b, 1 a equal to b, 2 a < b, 3
// a >= b, 4 a <= b, 5 a not equal to b; 1 or 0. Equal means a difference
// of at most 1e-6 in magnitude and not-equal its negation, for every kind
// (integers of 32 bits differ by 1 at least); the orderings compare the
// values directly. None for another operator: the panel leaves its result
// as it was.
inline constexpr int kCompareOperators = 6;
Result Compare(double a, double b, int op);

// Arithmetic (opcode 0x28): operator 0 a + b, 1 a - b, 2 a x b, 3 a / b;
// another operator gives a. A float when `floatResult` (either operand's
// kind is 2), else the rounded integer. None for a divisor whose magnitude
// is below 1e-6 (the panel stops the list there), and for a result that is
// no float or no 32-bit integer.
inline constexpr int kArithmeticOperators = 4;
Result Arithmetic(double a, double b, int op, bool floatResult);

// And (0x29), Or (0x2A) and Not (0x17) of signals, each read as true or
// false: 1 or 0.
Result LogicAnd(bool a, bool b);
Result LogicOr(bool a, bool b);
Result LogicNot(bool a);

// Statements that keep their signals from one execution to the next: what
// they give on every execution when their inputs are constants. A signal
// is known (true or false) when it is the same on every execution, unknown
// (none) when the panel may change it; the answer is the result every
// execution gives, or none when the results may differ. The previous
// signals start at 0 on the panel, so a constant 1 rises once, at the
// first execution.
//
// Edge (0x2C ascending, 0x2D descending): 1 in the execution in which the
// signal rises from 0 (ascending) or falls to 0 (descending). A constant
// never falls; a constant 0 never rises.
std::optional<int32_t> ConstantEdge(std::optional<bool> signal, bool ascending);
// Counter status (0x36): a reset that is on clears the status on every
// execution; a count signal that is constantly 0 never counts. Any other
// counter may reach its preset.
std::optional<int32_t> ConstantCounterStatus(std::optional<bool> count, std::optional<bool> reset);
// Pulse (0x37): a permit that is off gives 0; the first permitted
// execution gives the run-immediately flag; after it, a period of 0 or a
// source that is constantly 0 gives 0. `period` is the number the panel
// reads, none when unknown.
std::optional<int32_t> ConstantPulse(std::optional<bool> permit, std::optional<bool> source,
                                     std::optional<int64_t> period, bool runNow);

} // namespace statement_math

VELT_API_END
