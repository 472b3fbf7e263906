// The range check, NOT and OR, the conversions, the trigonometric
// statements, power and root, the data variable and its assignment at run
// time: their records worked out by hand
// from the editor's writers, consumed to the last byte in both modes, their
// attributes, and their results pulled into a register by a write.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <typeindex>

#include "RunDataSupport.h"
#include "RunRecordBuilder.h"
#include "RunStatementFixture.h"
#include "common/records/RecordCodes.h"
#include "runtime/RunActConvert.h"
#include "runtime/RunActData.h"
#include "runtime/RunActExponent.h"
#include "runtime/RunActOpte.h"
#include "runtime/RunActRange.h"
#include "runtime/RunActTriangle.h"
#include "runtime/RunContext.h"
#include "runtime/RunUnitFactory.h"
#include "runtime/RunVar.h"

namespace {

using records::OpcodeByte;
using records::StatementOpcode;
using records::DownloadCode::ReadPanel;
using records::DownloadCode::WritePanel;

// 1.0f gives 0x3F800000. A record carries a float as these 32 bits, so a plain conversion to
// uint32_t, which would give 1, cannot stand in for it.
uint32_t Bits(float f)
{
    return std::bit_cast<uint32_t>(f);
}
// Two's complement: -1 becomes 0xFFFFFFFF and -5 becomes 0xFFFFFFFB, the form in which the records
// and registers here hold a signed value.
constexpr uint32_t U(int32_t v)
{
    return static_cast<uint32_t>(v);
}

class RunMathStatementTest : public RunStatementFixture {
protected:
    RunMathStatementTest() : RunStatementFixture(256, 256, 16) {}
    // Handing over a place for the result makes the unit answer its value, where a null pointer
    // just runs it as a step of the list.
    CRunValue Pull(CRunUnit& unit)
    {
        CRunValue v;
        answer = unit.Execute(&ctx, nullptr, &v);
        return v;
    }
    // The statement's result, written as a double word to PSW100 by a write
    // that pulls it (its first child); the write's answer in `answer`.
    uint32_t Written(const Bytes& statement)
    {
        // The write is unit 0 and the statement unit 1, so the write's operand points at 1, and a
        // statement with children of its own must refer to them from 2 on. The four zero bytes are
        // the write's constant, which the operand replaces.
        RunRecord r(WritePanel, true, {statement});
        r.U8(4).U8(1).U32(100).Unbound().U32(records::kNoField).Unbound().U16(1).U16(4).UnitRef(1).Raw({0, 0, 0, 0});
        auto write = Load(r);
        // The marker tells a write that did not take place from one that wrote 0: a statement that
        // fails leaves 0xDEADBEEF in the register.
        data.Psw().SetDWord(100, 0xDEADBEEF);
        answer = write->Execute(&ctx, nullptr, nullptr);
        return data.Psw().GetDWord(100);
    }

    // The return value of the last Pull or Written: 1 lets the list go on, 0 stops it. It has to
    // be checked after the call in a statement of its own, since the call sets it.
    int answer = 0;
};

constexpr uint8_t Op(StatementOpcode op)
{
    return OpcodeByte(op);
}

// A read of the double word PSW `a`, and of the bit PSB `a`.
Bytes ReadDWord(uint32_t a)
{
    RunRecord r(ReadPanel);
    return r.U8(4).U8(1).U32(a).U32(records::kNoField).U16(1);
}
Bytes ReadBit(uint32_t a)
{
    RunRecord r(ReadPanel);
    return r.U8(1).U8(0).U32(a).U32(records::kNoField).U16(1);
}

// The upper limit comes before the lower one, each behind its own check flag. A limit stays in the
// record when its flag is 0 and is then ignored: 500 against 1 and 2 with both flags off is
// accepted. Kind 0 compares signed, 2 as floats and 3 unsigned.
Bytes Range(uint8_t kind, uint32_t x, uint8_t checkHigh, uint32_t high, uint8_t checkLow, uint32_t low)
{
    return RunRecord(Op(StatementOpcode::Range)).U8(kind).U32(x).U8(checkHigh).U32(high).U8(checkLow).U32(low);
}
// On both sides the high end comes before the low end, and X stands between the two spans. The
// input kind covers the input span and X, the output kind the output span, so the two may differ,
// as with an integer X and a float result.
RunRecord ConvertRecord(StatementOpcode op, uint8_t inKind, uint32_t inHigh, uint32_t inLow, uint32_t x, uint8_t outKind,
                        uint32_t outHigh, uint32_t outLow)
{
    RunRecord r(Op(op));
    r.U8(inKind).U32(inHigh).U32(inLow).U32(x).U8(outKind).U32(outHigh).U32(outLow);
    return r;
}
Bytes Convert(uint8_t inKind, uint32_t inHigh, uint32_t inLow, uint32_t x, uint8_t outKind, uint32_t outHigh,
              uint32_t outLow)
{
    return ConvertRecord(StatementOpcode::Convert, inKind, inHigh, inLow, x, outKind, outHigh, outLow);
}
// Both spans are fixed, 0 to 100 in and 0 to 1000 out, so a case varies just X and the ratio,
// which closes the record.
Bytes ConvertEx(uint32_t x, int32_t ratio)
{
    return ConvertRecord(StatementOpcode::ConvertEx, 0, 100, 0, x, 0, 1000, 0).U32(U(ratio));
}
// Function 0 is the sine, 1 the cosine and 2 the tangent. The angle is in degrees unless `radians`
// is set. `kind` says whether its 32 bits are an integer or a float, and the result takes the same
// kind.
Bytes Triangle(uint8_t function, uint8_t radians, uint8_t kind, uint32_t angle)
{
    return RunRecord(Op(StatementOpcode::Triangle)).U8(function).U8(radians).U8(kind).U32(angle);
}
// The input has no kind: its bits are those of a float. `floatResult` picks between whole degrees
// and a float in radians.
Bytes ATriangle(uint8_t function, uint8_t floatResult, float input)
{
    return RunRecord(Op(StatementOpcode::ATriangle)).U8(function).U8(floatResult).U32(Bits(input));
}
// Y is the exponent of a power or the degree of a root. Each operand has its own kind, and a float
// on either side makes the result a float: 1.5 squared is written as the bits of 2.25.
Bytes Exponent(StatementOpcode op, uint8_t kindX, uint32_t x, uint8_t kindY, uint32_t y)
{
    return RunRecord(Op(op)).U8(kindX).U32(x).U8(kindY).U32(y);
}

// ---- Records ---------------------------------------------------------------------------

TEST_F(RunMathStatementTest, EveryRecordIsConsumedToItsLastByteUnboundAndBound)
{
    struct Case {
        const char* name;
        Bytes bytes;
        std::type_index type;
    };
    // Linked records whose every operand is a read of a child (index 1).
    const auto bound = [](StatementOpcode op) { return RunRecord(OpcodeByte(op), true, {ReadDWord(0)}); };
    // These records are loaded on their own, without the write that Written puts above a
    // statement. The record itself is therefore unit 0 and the child that `bound` gives it is unit
    // 1.
    const auto linked = [](StatementOpcode op) { return RunRecord(OpcodeByte(op), true); };
    // The size kind of an assignment sets the width of its two values: one byte for 0, two for 1,
    // four for 2, and for 3 as many as the third byte says. In a linked record the target's
    // operand stands between the two values.
    const Case cases[] = {
        {"range", Range(3, 1, 1, 2, 0, 3), typeid(CRunActRange)},
        {"range unbound", linked(StatementOpcode::Range).U8(0).U32(1).Unbound().U8(1).U32(2).Unbound().U8(1).U32(3).Unbound(),
         typeid(CRunActRange)},
        {"range bound", bound(StatementOpcode::Range).U8(0).U32(1).UnitRef(1).U8(1).U32(2).UnitRef(1).U8(1).U32(3).UnitRef(1),
         typeid(CRunActRange)},
        {"not", RunRecord(Op(StatementOpcode::Not)).U8(1), typeid(CRunActNot)},
        {"not bound", bound(StatementOpcode::Not).U8(1).UnitRef(1), typeid(CRunActNot)},
        {"or", RunRecord(Op(StatementOpcode::LogicOr)).U8(1).U8(0), typeid(CRunActOpteLogicOr)},
        {"or bound", bound(StatementOpcode::LogicOr).U8(1).UnitRef(1).U8(0).UnitRef(1), typeid(CRunActOpteLogicOr)},
        {"convert", Convert(0, 100, 0, 5, 0, 1000, 0), typeid(CRunActConvert)},
        {"convert unbound",
         linked(StatementOpcode::Convert).U8(0).U32(1).Unbound().U32(2).Unbound().U32(3).Unbound().U8(0).U32(4).Unbound().U32(5).Unbound(),
         typeid(CRunActConvert)},
        {"convert bound",
         bound(StatementOpcode::Convert).U8(0).U32(1).UnitRef(1).U32(2).UnitRef(1).U32(3).UnitRef(1).U8(0).U32(4).UnitRef(1).U32(5).UnitRef(1),
         typeid(CRunActConvert)},
        {"convert ex", ConvertEx(5, 100), typeid(CRunActConvertEx)},
        {"convert ex bound",
         bound(StatementOpcode::ConvertEx).U8(0).U32(1).UnitRef(1).U32(2).UnitRef(1).U32(3).UnitRef(1).U8(0).U32(4).UnitRef(1).U32(5).UnitRef(1).U32(100).UnitRef(1),
         typeid(CRunActConvertEx)},
        {"triangle", Triangle(0, 0, 0, 30), typeid(CRunActTriangle)},
        {"triangle bound", bound(StatementOpcode::Triangle).U8(0).U8(0).U8(0).U32(30).UnitRef(1), typeid(CRunActTriangle)},
        {"atriangle", ATriangle(0, 0, 1.0f), typeid(CRunActATriangle)},
        {"atriangle bound", bound(StatementOpcode::ATriangle).U8(0).U8(0).U32(Bits(1.0f)).UnitRef(1), typeid(CRunActATriangle)},
        {"power", Exponent(StatementOpcode::ExponentPow, 0, 2, 0, 10), typeid(CRunActExponentPow)},
        {"power bound", bound(StatementOpcode::ExponentPow).U8(0).U32(2).UnitRef(1).U8(0).U32(10).UnitRef(1),
         typeid(CRunActExponentPow)},
        {"root", Exponent(StatementOpcode::ExponentSqrt, 0, 27, 0, 3), typeid(CRunActExponentSqrt)},
 {"data value", RunRecord(Op(StatementOpcode::DataValue)).U32(7), typeid(CRunActDataValue)},
        {"data value bound", bound(StatementOpcode::DataValue).U32(7).UnitRef(1), typeid(CRunActDataValue)},
        {"assign byte", RunRecord(Op(StatementOpcode::DataAssign)).U8(0).U8(0).U8(0).U8(1).U8(2), typeid(CRunActDataAssign)},
        {"assign word", RunRecord(Op(StatementOpcode::DataAssign)).U8(1).U8(1).U8(0).U16(1).U16(2), typeid(CRunActDataAssign)},
        {"assign dword bound", bound(StatementOpcode::DataAssign).U8(2).U8(0).U8(0).U32(1).PortRef(1, 0).U32(2).UnitRef(1),
         typeid(CRunActDataAssign)},
        {"assign string", linked(StatementOpcode::DataAssign).U8(3).U8(0).U8(3).Raw({'a', 'b', 'c'}).Unbound().Raw({'x', 'y', 'z'}).Unbound(),
         typeid(CRunActDataAssign)},
        {"root unbound", linked(StatementOpcode::ExponentSqrt).U8(0).U32(27).Unbound().U8(0).U32(3).Unbound(),
         typeid(CRunActExponentSqrt)},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CRunUnit> unit;
        ASSERT_NO_THROW(unit = Load(c.bytes)) << c.name;
        // A reader that skipped an operand at the end would still build the right class; the count
        // of consumed bytes is what shows it.
        EXPECT_EQ(consumed, c.bytes.size()) << c.name;
        // typeid names the exact class of the object, so a base or a derived class of the expected
        // one fails too.
        EXPECT_EQ(std::type_index(typeid(*unit)), c.type) << c.name;
    }
}

TEST_F(RunMathStatementTest, AttributesReportTheConstantsAsTheirKindsType)
{
    struct Case {
        const char* name;
        Bytes bytes;
        int attribute;
        int kind; // the value kind, or -1: the attribute fails
        // A double holds the integers and floats of this table exactly, so one column serves both
        // kinds.
        double expected;
    };
    // The attributes put the low end before the high end, though the record stores the high end
    // first. With input kind 2 and output kind 0, attributes 0 to 2 answer floats and 3 and 4
    // integers. The inverse function answers its input's bits as an integer, 1065353216 for 1.0f,
    // and NOT answers its constant 5 as true.
    const Case cases[] = {
        {"range X", Range(3, 7, 1, 8, 1, 9), 0, kValueLong, 7},
        {"range upper", Range(3, 7, 1, 8, 1, 9), 1, kValueLong, 8},
        {"range lower", Range(3, 7, 1, 8, 1, 9), 2, kValueLong, 9},
        {"range 3", Range(3, 7, 1, 8, 1, 9), 3, -1, 0},
        {"convert X", Convert(2, Bits(10.5f), Bits(0.5f), Bits(3.5f), 0, 1000, U(-5)), 0, kValueFloat, 3.5},
        {"convert input low", Convert(2, Bits(10.5f), Bits(0.5f), Bits(3.5f), 0, 1000, U(-5)), 1, kValueFloat, 0.5},
        {"convert input high", Convert(2, Bits(10.5f), Bits(0.5f), Bits(3.5f), 0, 1000, U(-5)), 2, kValueFloat, 10.5},
        {"convert output low", Convert(2, Bits(10.5f), Bits(0.5f), Bits(3.5f), 0, 1000, U(-5)), 3, kValueLong, -5},
        {"convert output high", Convert(2, Bits(10.5f), Bits(0.5f), Bits(3.5f), 0, 1000, U(-5)), 4, kValueLong, 1000},
        {"convert 5", Convert(0, 1, 0, 0, 0, 1, 0), 5, -1, 0},
        {"convert ex ratio", ConvertEx(5, 110), 5, kValueLong, 110},
        {"convert ex X", ConvertEx(5, 110), 0, kValueLong, 5},
        {"convert ex 6", ConvertEx(5, 110), 6, -1, 0},
        {"triangle angle", Triangle(0, 0, 2, Bits(1.25f)), 0, kValueFloat, 1.25},
        {"triangle signed", Triangle(0, 0, 0, U(-30)), 0, kValueLong, -30},
        {"triangle 1", Triangle(0, 0, 0, 30), 1, -1, 0},
        {"atriangle bits", ATriangle(0, 0, 1.0f), 0, kValueLong, static_cast<double>(static_cast<int32_t>(Bits(1.0f)))},
        {"power X", Exponent(StatementOpcode::ExponentPow, 2, Bits(1.5f), 0, 3), 0, kValueFloat, 1.5},
        {"power Y", Exponent(StatementOpcode::ExponentPow, 2, Bits(1.5f), 0, 3), 1, kValueLong, 3},
        {"root 2", Exponent(StatementOpcode::ExponentSqrt, 0, 27, 0, 3), 2, -1, 0},
        {"not", RunRecord(Op(StatementOpcode::Not)).U8(5), 0, kValueBool, 1},
        {"not 1", RunRecord(Op(StatementOpcode::Not)).U8(5), 1, -1, 0},
        {"or A", RunRecord(Op(StatementOpcode::LogicOr)).U8(0).U8(1), 0, kValueBool, 0},
        {"or 1", RunRecord(Op(StatementOpcode::LogicOr)).U8(0).U8(1), 1, -1, 0},
    };
    for (const Case& c : cases) {
        auto unit = Load(c.bytes);
        CRunValue v;
        // No case expects 77, so an attribute that reports success without setting the value is
        // noticed.
        v.SetLong(77);
        const bool ok = unit->GetProperty(c.attribute, &v);
        EXPECT_EQ(ok, c.kind >= 0) << c.name;
        if (c.kind < 0)
            continue;
        EXPECT_EQ(v.GetKind(), c.kind) << c.name;
        // The floats in the table have exact binary forms and pass through no arithmetic, so they
        // are compared without a tolerance.
        if (c.kind == kValueFloat)
            EXPECT_EQ(v.GetFloat(), static_cast<float>(c.expected)) << c.name;
        else
            EXPECT_EQ(v.GetLong(), static_cast<int32_t>(c.expected)) << c.name;
    }
    CRunValue v;
    v.SetLong(1);
    // A refused attribute does more than return false: the 1 put in before the call is gone
    // afterwards, so a caller can't go on with an old value.
    EXPECT_FALSE(Load(Convert(0, 1, 0, 0, 0, 1, 0))->GetProperty(9, &v));
    EXPECT_EQ(v.GetKind(), kValueEmpty) << "another attribute empties the value";
}

// ---- Results in a register -------------------------------------------------------------

TEST_F(RunMathStatementTest, ResultsReachTheRegisterThroughAWriteThatPullsThem)
{
    struct Case {
        const char* name;
        Bytes statement;
        uint32_t expected;
    };
    // Integer results of the conversions and the trigonometric functions round half away from
    // zero: 1 of 4 onto 10 is 2.5 and gives 3, and the sine of 30 degrees is 0.5 and gives 1. The
    // inverse functions cut off instead: the angle for -0.5 comes out a hair above -30 and gives
    // -29.
    constexpr uint32_t kMax = 0xFFFFFFFF;
    // A ratio other than 100 moves both ends of the input span. At 110 it is 10 to 90, so 50 gives
    // 40 / 80 of 1000 = 500 and 10 gives 0. At 90 it is -10 to 110, so 0 gives 10 / 120 of 1000 =
    // 83.3, written as 83. At 100 an X of 150 goes on to 1500, where the plain conversion clamps
    // to 1000.
    const Case cases[] = {
        {"range without checks", Range(0, 500, 0, 1, 0, 2), 1},
        {"range at the upper limit", Range(0, 10, 1, 10, 1, 0), 1},
        {"range above the upper limit", Range(0, 11, 1, 10, 1, 0), 0},
        {"range below the lower limit", Range(0, U(-1), 1, 10, 1, 0), 0},
        {"unsigned: 4294967295 accepts all", Range(3, kMax, 1, kMax, 1, 0), 1},
        {"signed: 0xFFFFFFFF is -1", Range(0, kMax, 0, 0, 1, 0), 0},
        {"range of floats", Range(2, Bits(2.5f), 1, Bits(2.4f), 0, 0), 0},
        {"not 0", RunRecord(Op(StatementOpcode::Not)).U8(0), 1},
        {"not 3", RunRecord(Op(StatementOpcode::Not)).U8(3), 0},
        {"0 or 0", RunRecord(Op(StatementOpcode::LogicOr)).U8(0).U8(0), 0},
        {"0 or 2", RunRecord(Op(StatementOpcode::LogicOr)).U8(0).U8(2), 1},
        {"1 or 0", RunRecord(Op(StatementOpcode::LogicOr)).U8(1).U8(0), 1},
        {"convert 150 clamps", Convert(0, 100, 0, 150, 0, 1000, 0), 1000},
        {"convert -5 clamps", Convert(0, 100, 0, U(-5), 0, 1000, 0), 0},
        {"convert 33", Convert(0, 100, 0, 33, 0, 1000, 0), 330},
        {"convert 33 to a float", Convert(0, 100, 0, 33, 2, Bits(1000.0f), Bits(0.0f)), Bits(330.0f)},
        {"convert rounds half away", Convert(0, 4, 0, 1, 0, 10, 0), 3},
        {"convert ex 100 inside", ConvertEx(33, 100), 330},
        {"convert ex 100 extrapolates", ConvertEx(150, 100), 1500},
        {"convert ex 110 narrows", ConvertEx(50, 110), 500},
        {"convert ex 110 at the narrowed low", ConvertEx(10, 110), 0},
        {"convert ex 90 widens", ConvertEx(0, 90), 83},
        {"sine of 30 degrees, kind 0", Triangle(0, 0, 0, 30), 1},
        {"sine of 30 degrees, kind 2", Triangle(0, 0, 2, Bits(30.0f)), Bits(0.5f)},
        {"cosine of 60 degrees, kind 2", Triangle(1, 0, 2, Bits(60.0f)), Bits(static_cast<float>(std::cos(60.0 * 0.017453292519943295)))},
        {"tangent of -45 degrees", Triangle(2, 0, 0, U(-45)), U(-1)},
        {"sine of 1 radian, kind 2", Triangle(0, 1, 2, Bits(1.0f)), Bits(static_cast<float>(std::sin(1.0)))},
        {"function 7 answers the angle", Triangle(7, 0, 0, 123), 123},
        {"arc sine of 1 in degrees", ATriangle(0, 0, 1.0f), 90},
        {"arc sine of -0.5 truncates", ATriangle(0, 0, -0.5f), U(-29)},
        {"arc cotangent of 0", ATriangle(3, 0, 0.0f), 90},
        {"arc sine of 1 in radians", ATriangle(0, 1, 1.0f), Bits(static_cast<float>(std::asin(1.0)))},
        {"2 to the power 10", Exponent(StatementOpcode::ExponentPow, 0, 2, 0, 10), 1024},
        {"1.5 squared", Exponent(StatementOpcode::ExponentPow, 2, Bits(1.5f), 0, 2), Bits(2.25f)},
        {"root 3 of 27", Exponent(StatementOpcode::ExponentSqrt, 0, 27, 0, 3), 3},
        {"square root of 2 as a float", Exponent(StatementOpcode::ExponentSqrt, 0, 2, 2, Bits(2.0f)),
         Bits(static_cast<float>(std::sqrt(2.0)))},
    };
    for (const Case& c : cases) {
        // The context is shared by the cases, so a flag raised by one would otherwise be counted
        // against the next.
        ctx.resultFlag = 0;
        EXPECT_EQ(Written(c.statement), c.expected) << c.name;
        EXPECT_EQ(answer, 1) << c.name;
        EXPECT_EQ(ctx.resultFlag.load(), 0) << c.name;
    }
}

TEST_F(RunMathStatementTest, OperandsTakeThePlaceOfTheConstants)
{
    // PSW0 (a double word) and PSB0, PSB1 read by children of the statement
    // (indices 2 and 3: the write that pulls the statement is 0, the statement 1).
    data.Psw().SetDWord(0, 150);
    // The constant X of 1 would give 10; the 150 in the register is clamped to the top of the span
    // and gives 1000, so the result tells which of the two was used.
    const Bytes convert = RunRecord(Op(StatementOpcode::Convert), true, {ReadDWord(0)})
                              .U8(0).U32(100).Unbound().U32(0).Unbound().U32(1).UnitRef(2)
                              .U8(0).U32(1000).Unbound().U32(0).Unbound();
    EXPECT_EQ(Written(convert), 1000u);
    data.Psw().SetDWord(0, 3);
    // The constant degree 2 would give the square root of 27, about 5; the register's 3 gives the
    // cube root.
    const Bytes root = RunRecord(Op(StatementOpcode::ExponentSqrt), true, {ReadDWord(0)})
                           .U8(0).U32(27).Unbound().U8(0).U32(2).UnitRef(2);
    EXPECT_EQ(Written(root), 3u);
    data.Psw().SetDWord(0, U(-30));
    // The constant angle 0 would give 0; -30 degrees gives -0.5, which rounds away from zero to
    // -1.
    EXPECT_EQ(Written(RunRecord(Op(StatementOpcode::Triangle), true, {ReadDWord(0)}).U8(0).U8(0).U8(0).U32(0).UnitRef(2)),
              U(-1));
    data.Psw().SetDWord(0, Bits(-0.5f));
    // The constant X of 0 would meet the lower limit 0.0 and give 1; the register's -0.5 lies
    // below it. The upper limit is switched off.
    EXPECT_EQ(Written(RunRecord(Op(StatementOpcode::Range), true, {ReadDWord(0)})
                          .U8(2).U32(0).UnitRef(2).U8(0).U32(0).Unbound().U8(1).U32(Bits(0.0f)).Unbound()),
              0u) << "a raw X: the register's bits as a float";

    const auto notOf = [](uint32_t constant) {
        return RunRecord(Op(StatementOpcode::Not), true, {ReadBit(0)}).U8(static_cast<uint8_t>(constant)).UnitRef(2);
    };
    const auto orOf = [] {
        // The two reads follow the statement in order, so they are units 2 and 3. Both constants
        // are 0, so a 1 in the result must come from a bit.
        return RunRecord(Op(StatementOpcode::LogicOr), true, {ReadBit(0), ReadBit(1)}).U8(0).UnitRef(2).U8(0).UnitRef(3);
    };
    for (const auto& [a, b] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        data.Psb().SetBit(0, a);
        data.Psb().SetBit(1, b);
        // The constant handed in is the opposite of the bit, so a NOT that used it would give the
        // wrong answer for both values of the bit.
        EXPECT_EQ(Written(notOf(a == 0)), a == 0 ? 1u : 0u) << "not " << a;
        EXPECT_EQ(Written(orOf()), (a || b) ? 1u : 0u) << a << " or " << b;
    }
}

TEST_F(RunMathStatementTest, FaultsStopTheListAsEachStatementSays)
{
    // A span below a millionth: the result flag, and nothing written.
    for (const Bytes& statement : {Convert(0, 5, 5, 5, 0, 10, 0), Convert(2, Bits(1.0f), Bits(1.0f - 5e-7f), Bits(1.0f), 0, 10, 0),
                                   ConvertEx(50, 150)}) {
        // The spans under test are 5 to 5, one of about 5e-7, and 0 to 100 at the ratio 150, where
        // both ends meet at 50.
        ctx.resultFlag = 0;
        // The marker is still there, so the write gave up before it touched the register, and its
        // answer 0 stops the list.
        EXPECT_EQ(Written(statement), 0xDEADBEEFu);
        EXPECT_EQ(answer, 0);
        EXPECT_EQ(ctx.resultFlag.load(), 1);
    }
    // A range check of kind 4 stops the list and reports nothing.
    auto range = Load(Range(4, 1, 0, 0, 0, 0));
    CRunValue v;
    v.SetLong(77);
    ctx.resultFlag = 0;
    // Unlike the span fault, this one raises no flag and leaves the caller's 77 in place, so the
    // returned 0 is its only sign.
    EXPECT_EQ(range->Execute(&ctx, nullptr, &v), 0);
    EXPECT_EQ(v.GetLong(), 77);
    EXPECT_EQ(ctx.resultFlag.load(), 0);
    // The kind stops the list even when no result is asked for, which sets it apart from the
    // statements below.
    EXPECT_EQ(range->Execute(&ctx, nullptr, nullptr), 0);
    // Without a result each computing statement lets the list go on.
    for (const Bytes& statement : {Range(0, 1, 0, 0, 0, 0), Convert(0, 5, 5, 5, 0, 10, 0), Triangle(0, 0, 0, 30),
                                   ATriangle(0, 0, 1.0f), Exponent(StatementOpcode::ExponentPow, 0, 2, 0, 2)})
        EXPECT_EQ(Load(statement)->Execute(&ctx, nullptr, nullptr), 1);
}

// ---- The data variable and its assignment ----------------------------------------------

class RunDataStatementTest : public RunMathStatementTest {
protected:
    // A write of PSW100 (a double word) pulling a data variable (index 1),
    // after an assignment (its second child, index 2) that sets the variable
    // from `source` (the assignment's child, index 3). Runs the write and
    // answers what the variable then holds.
    uint32_t Assigned(uint8_t size, uint8_t format, const Bytes& sourceConstant, const Bytes& source = {})
    {
        // An empty `source` stands for a constant: the assignment then has no child and its source
        // operand is unbound. Otherwise the child is unit 3, behind the write 0, the variable 1
        // and the assignment 2.
        RunRecord assign(Op(StatementOpcode::DataAssign), true, source.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{source});
        // The target's constant gets as many bytes as the source's, all zero. The count byte is
        // filled in for the smaller sizes too, though their width does not hang on it: the byte
        // and word records above load with a 0 there.
        assign.U8(size).U8(format).U8(static_cast<uint8_t>(sourceConstant.size())).Raw(Bytes(sourceConstant.size(), 0));
        // The target is attribute 0 of unit 1, the variable, and the same attribute is read back
        // below.
        assign.PortRef(1, 0).Raw(sourceConstant);
        if (source.empty())
            assign.Unbound();
        else
            assign.UnitRef(3);
        // The start value is none of the expected ones, so a variable that was never assigned is
        // told from one set to 0.
        const Bytes value = RunRecord(Op(StatementOpcode::DataValue)).U32(0x5A5A5A5A);
        // The order of the children fixes their indexes. With the assignment first, unit 1 would
        // no longer be the variable that the write and the assignment both point at.
        RunRecord r(WritePanel, true, {value, assign});
        r.U8(4).U8(1).U32(100).Unbound().U32(records::kNoField).Unbound().U16(1).U16(4).UnitRef(1).Raw({0, 0, 0, 0});
        const Bytes bytes = r;
        auto write = Load(bytes);
        EXPECT_EQ(consumed, bytes.size());
        // The variable stays owned by `write`, so this pointer is good only as long as `write`
        // lives.
        CRunUnit* variable = write->m_children.at(0).get();
        // The assignment is run by hand before the write, so the variable holds its new value when
        // the write pulls it.
        EXPECT_EQ(write->m_children.at(1)->Execute(&ctx, nullptr, nullptr), 1);
        EXPECT_EQ(write->Execute(&ctx, nullptr, nullptr), 1);
        CRunValue kept;
        EXPECT_TRUE(variable->GetProperty(0, &kept));
        EXPECT_EQ(data.Psw().GetDWord(100), kept.GetDWord()) << "the write pulled the variable";
        return kept.GetDWord();
    }
};

TEST_F(RunDataStatementTest, AnAssignmentConvertsItsSourceBySizeAndFormat)
{
    // A word 0x00FF: its byte is 0xFF.
    data.Psw().SetWord(2, 0x00FF);
    // Cut to a byte this word is 0xFF: Dec extends its sign and gives -1, while Hex and Unsigned
    // give 255. Taken as a word its top bit is clear, so Dec gives 255 as well.
    const Bytes wordRead = RunRecord(ReadPanel).U8(3).U8(1).U32(2).U32(records::kNoField).U16(1);
    const Bytes& byteRead = wordRead;
    // The word read takes the low half, 0x8000. Dec turns that into -32768 and Unsigned into
    // 32768.
    data.Psw().SetDWord(4, 0xFFFF8000);
    const Bytes shortRead = RunRecord(ReadPanel).U8(3).U8(1).U32(4).U32(records::kNoField).U16(1);
    // A power with exponent 1 hands 2.7 on as a float, so the assignment gets a float operand and
    // not raw register bits. It cuts the value to 2, where rounding would give 3.
    const Bytes pointSeven = Exponent(StatementOpcode::ExponentPow, 2, Bits(2.7f), 0, 1);
    struct Case {
        const char* name;
        uint8_t size, format;
        Bytes constant, source;
        uint32_t expected;
    };
    // Constants are taken as their bytes, low byte first, with no sign extension or float
    // conversion: 0xFF stays 255 under Dec, and 00 00 2C 40 are the bits of 2.6875f. A string
    // gives its first four bytes, 'a' in the lowest place, and drops the fifth.
    const Case cases[] = {
        {"an operand byte 0xFF, Dec", 0, 0, {0}, byteRead, U(-1)},
        {"an operand byte 0xFF, Hex", 0, 1, {0}, byteRead, 255},
        {"an operand byte 0xFF, Unsigned", 0, 3, {0}, byteRead, 255},
        {"an operand word 0x00FF, Dec", 1, 0, {0, 0}, wordRead, 255},
        {"an operand word 0x8000, Dec", 1, 0, {0, 0}, shortRead, U(-32768)},
        {"an operand word 0x8000, Unsigned", 1, 3, {0, 0}, shortRead, 0x8000},
        {"a float 2.7 by Float format", 2, 2, {0, 0, 0, 0}, pointSeven, 2},
        {"a string source operand gives 0", 3, 0, {1, 2}, byteRead, 0},
        {"a constant byte 0xFF as written", 0, 0, {0xFF}, {}, 255},
        {"a Float constant's bits", 2, 2, {0x00, 0x00, 0x2C, 0x40}, {}, Bits(2.6875f)},
        {"a string constant's first bytes", 3, 0, {'a', 'b', 'c', 'd', 'e'}, {}, 0x64636261},
        {"a size kind above 3 assigns 0", 4, 0, {1, 2, 3}, {}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Assigned(c.size, c.format, c.constant, c.source), c.expected) << c.name;
}

TEST_F(RunDataStatementTest, TheDataVariableKeepsItsValueAndTakesItsOperand)
{
    auto variable = Load(RunRecord(Op(StatementOpcode::DataValue)).U32(U(-3)));
    EXPECT_EQ(Pull(*variable).GetLong(), -3);
    // SetProperty takes the value first and the attribute second: this sets attribute 0 to 41, and
    // the next line tries attribute 99.
    variable->SetProperty(41, 0);
    variable->SetProperty(99, 1);
    EXPECT_EQ(Pull(*variable).GetLong(), 41) << "only attribute 0 sets it";
    EXPECT_EQ(variable->Execute(&ctx, nullptr, nullptr), 1);

    data.Psw().SetDWord(0, 12);
    // Loaded on its own the variable is unit 0, so its read is unit 1. The constant 5 must give
    // way to the 12 in the register.
    auto linked = Load(RunRecord(Op(StatementOpcode::DataValue), true, {ReadDWord(0)}).U32(5).UnitRef(1));
    EXPECT_EQ(Pull(*linked).GetLong(), 12);
    data.Psw().SetDWord(0, 13);
    // The register changed after the last pull. Were the operand taken just when a result is asked
    // for, the variable would still hold 12.
    EXPECT_EQ(linked->Execute(&ctx, nullptr, nullptr), 1) << "a run without a result still takes the operand";
    CRunValue kept;
    ASSERT_TRUE(linked->GetProperty(0, &kept));
    EXPECT_EQ(kept.GetLong(), 13);
}

} // namespace
