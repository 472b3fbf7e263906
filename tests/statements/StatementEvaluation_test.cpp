// What the trigonometric, power, root, compare, arithmetic and logic
// statements evaluate to in the editor: every case through GetVarValue and through the shared statement
// arithmetic, both against the panel's results, and what folding makes of
// a consumer linked to a statement.
#include <gtest/gtest.h>

#include <bit>
#include <functional>

#include "OpteTestSupport.h"
#include "StatementTestSupport.h"
#include "common/StatementMath.h"
#include "editor/statements/UnitActExponent.h"
#include "editor/statements/UnitActJump.h"
#include "editor/statements/UnitActTriangle.h"

namespace {

namespace sm = statement_math;

// Float operands are stored in the same int fields as whole numbers, so a case has to hand over
// the bit pattern, not the number: 2.5f becomes 0x40200000, or 1075838976. std::bit_cast refuses
// to compile if int and float differ in size.
int FloatBits(float f)
{
    return std::bit_cast<int>(f);
}

// The value goes into the field untouched and the format alone decides how it is read, so a case
// in format 2 must pass FloatBits(30.0f); a plain 30 would be taken as the bits of a tiny float.
std::unique_ptr<CUnit> Triangle(int format, uint8_t function, uint8_t unit, int value)
{
    auto t = std::make_unique<CUnitActTriangle>();
    t->m_nFormat = format;
    t->m_byFunction = function;
    t->m_byUnit = unit;
    t->m_nValue = value;
    return t;
}

// Takes the float itself, unlike Triangle, because the inverse statement has no format to choose:
// its int field is read as float bits, and the conversion is done here once for the cases.
std::unique_ptr<CUnit> Inverse(uint8_t function, uint8_t unit, float value)
{
    auto a = std::make_unique<CUnitActATriangle>();
    a->m_byFunction = function;
    a->m_byUnit = unit;
    a->m_nValue = FloatBits(value);
    return a;
}

// T picks power or root; both classes share the four fields set here. The two operands have
// separate formats, so a case can mix a Dec base with a Float exponent, and one Float operand is
// enough to make the expected result a float.
template <class T>
std::unique_ptr<CUnit> Exponent(int formatX, int x, int formatY, int y)
{
    auto e = std::make_unique<T>();
    e->m_nFormatX = formatX;
    e->m_nValue = x;
    e->m_nFormatY = formatY;
    e->m_nValueY = y;
    return e;
}

// The operator codes run 0 to 5 as >, ==, <, >=, <=, !=. One format covers both operands, so with
// format 2 both left and right must be float bits.
std::unique_ptr<CUnit> Compare(int format, uint8_t op, int left, int right)
{
    return MakeCompare(format, op, left, right);
}

// Operators 0 to 3 are add, subtract, multiply and divide. Each operand has its own format, so 7 /
// 2.0 is written as General(0, 7, 3, 2, FloatBits(2.0f)).
std::unique_ptr<CUnit> General(int leftFormat, int left, uint8_t op, int rightFormat, int right)
{
    return MakeGeneral(leftFormat, left, op, rightFormat, right);
}

// Operators 0, 1 and 2 are And, Or and Not. The operands are passed as full ints on purpose, so
// that a case can store 256 and see its low byte, 0, being read.
std::unique_ptr<CUnit> Logic(uint8_t op, int left, int right)
{
    return MakeLogic(op, left, right);
}

// The statement with its operand linked to a variable of that value,
// attached to it.
std::unique_ptr<CUnit> Linked(std::unique_ptr<CUnit> statement, bool right, Value value)
{
    // The lambdas in kCases return the statement before it is evaluated, so the variable cannot be
    // a local of theirs; it has to travel with the statement that links to it.
    auto var = std::make_unique<TestVar>();
    var->value = std::move(value);
    // The downcast is unchecked: only two-operand statements (Compare, General, Logic) may be
    // passed in, since the link members used below belong to CUnitActOpte.
    auto& opte = static_cast<CUnitActOpte&>(*statement);
    (right ? opte.m_linkRight : opte.m_linkValue).var = opte.AppendAttached(std::move(var));
    return statement;
}

// Widens the float without changing it. The double 5e-7 and the float 5e-7f differ slightly, and
// the shared arithmetic should receive the same number that the editor reads out of the stored
// float bits.
double Raw(float f)
{
    return f;
}

// One row describes the same calculation twice, as an editor statement and as a call of the shared
// arithmetic, with one expected result for both. The two are stored as functions, so nothing is
// built or calculated until the test reaches the row.
struct EvalCase {
    const char* name;
    std::function<std::unique_ptr<CUnit>()> make;
    std::function<sm::Result()> shared;
    // Compare and logic rows expect ValueKind::Input, not Int, although both carry an integer; the
    // shared arithmetic has a single Integer kind for the two.
    int kind;      // ValueKind of the value GetVarValue gives
    double number; // its number (float or int)
};

// Worked rows: sin 30 is 0.5, which Dec rounds to 1 and Float keeps. The root of 0x80000000 by 2
// is about 46340.95, so 46341; read as signed, the operand would be negative. 4294967295 - 1 has
// no value, as 4294967294 exceeds the signed 32-bit result. Inverse functions in degrees do not
// follow the half-away-from-zero rule: exact angles of -30 and -45 are expected as -29 and -44,
// while 90 stays 90. Linking an int to a Float operand passes its bits, but linking a float to a
// Dec operand truncates it, 2.75 to 2.
const EvalCase kCases[] = {
    {"sine of 30 degrees, Dec", [] { return Triangle(0, 0, 0, 30); },
     [] { return sm::Trigonometric(sm::TriangleAngle(sm::Field::Of(30), 0), 0, false, 0); }, ValueKind::Int, 1},
    {"sine of 30 degrees, Float", [] { return Triangle(2, 0, 0, FloatBits(30.0f)); },
     [] { return sm::Trigonometric(30.0, 0, false, 2); }, ValueKind::Float, 0.5},
    {"sine of 1.5707963 radians, Float", [] { return Triangle(2, 0, 1, FloatBits(1.5707963f)); },
     [] { return sm::Trigonometric(1.5707963f, 0, true, 2); }, ValueKind::Float, 1.0},
    {"function 5 gives the angle as read", [] { return Triangle(0, 5, 0, 30); },
     [] { return sm::Trigonometric(30, 5, false, 0); }, ValueKind::Int, 30},
    {"arc sine of 1 in degrees", [] { return Inverse(0, 0, 1.0f); },
     [] { return sm::InverseTrigonometric(1.0f, 0, false); }, ValueKind::Int, 90},
    {"arc sine of 1 in radians", [] { return Inverse(0, 1, 1.0f); },
     [] { return sm::InverseTrigonometric(1.0f, 0, true); }, ValueKind::Float, 1.5707964},
    {"arc sine of -0.5 in degrees", [] { return Inverse(0, 0, -0.5f); },
     [] { return sm::InverseTrigonometric(-0.5f, 0, false); }, ValueKind::Int, -29},
    {"arc cotangent of 0 in radians", [] { return Inverse(3, 1, 0.0f); },
     [] { return sm::InverseTrigonometric(0.0f, 3, true); }, ValueKind::Float, 1.5707964},
    {"arc cotangent of 0 in degrees", [] { return Inverse(3, 0, 0.0f); },
     [] { return sm::InverseTrigonometric(0.0f, 3, false); }, ValueKind::Int, 90},
    {"arc cotangent of -1 in radians", [] { return Inverse(3, 1, -1.0f); },
     [] { return sm::InverseTrigonometric(-1.0f, 3, true); }, ValueKind::Float, -0.78539819},
    {"arc cotangent of -1 in degrees", [] { return Inverse(3, 0, -1.0f); },
     [] { return sm::InverseTrigonometric(-1.0f, 3, false); }, ValueKind::Int, -44},
    {"arc sine of 2: no value", [] { return Inverse(0, 1, 2.0f); },
     [] { return sm::InverseTrigonometric(2.0f, 0, true); }, ValueKind::NoValue, 0},
    {"power of 2 by 10", [] { return Exponent<CUnitActExponentPow>(0, 2, 0, 10); },
     [] { return sm::Power(2, 10, false); }, ValueKind::Int, 1024},
    {"power of 2 by -1: 0.5 rounded", [] { return Exponent<CUnitActExponentPow>(0, 2, 0, -1); },
     [] { return sm::Power(2, -1, false); }, ValueKind::Int, 1},
    {"power of 2.0 by -1: a float", [] { return Exponent<CUnitActExponentPow>(2, FloatBits(2.0f), 0, -1); },
     [] { return sm::Power(2, -1, true); }, ValueKind::Float, 0.5},
    {"root of 27 by 3", [] { return Exponent<CUnitActExponentSqrt>(0, 27, 0, 3); },
     [] { return sm::Root(27, 3, false); }, ValueKind::Int, 3},
    {"root of 27 by 3.0: a float", [] { return Exponent<CUnitActExponentSqrt>(0, 27, 2, FloatBits(3.0f)); },
     [] { return sm::Root(27, 3, true); }, ValueKind::Float, 3.0},
    {"root of 27 by 0: no value", [] { return Exponent<CUnitActExponentSqrt>(0, 27, 0, 0); },
     [] { return sm::Root(27, 0, false); }, ValueKind::NoValue, 0},
    {"root of Hex 0x80000000 by 2: read unsigned",
     [] { return Exponent<CUnitActExponentSqrt>(1, static_cast<int>(0x80000000u), 0, 2); },
     [] { return sm::Root(sm::TypedNumber(sm::Field::Of(0x80000000u), 1), 2, false); }, ValueKind::Int, 46341},
    {"power of Unsigned 0xFFFFFFFF by 0.5",
     [] { return Exponent<CUnitActExponentPow>(3, -1, 2, FloatBits(0.5f)); },
     [] { return sm::Power(4294967295.0, 0.5, true); }, ValueKind::Float, 65536.0},

    // Arithmetic: a non-float result is rounded half away from zero.
    {"7 / 2, Dec: 3.5 rounded", [] { return General(0, 7, 3, 0, 2); },
     [] { return sm::Arithmetic(7, 2, 3, false); }, ValueKind::Int, 4},
    {"-7 / 2, Dec: -3.5 rounded", [] { return General(0, -7, 3, 0, 2); },
     [] { return sm::Arithmetic(-7, 2, 3, false); }, ValueKind::Int, -4},
    {"7 / 2.0: a float", [] { return General(0, 7, 3, 2, FloatBits(2.0f)); },
     [] { return sm::Arithmetic(7, 2, 3, true); }, ValueKind::Float, 3.5},
    {"-7 / 2.0: a float", [] { return General(0, -7, 3, 2, FloatBits(2.0f)); },
     [] { return sm::Arithmetic(-7, 2, 3, true); }, ValueKind::Float, -3.5},
    {"7 / 0: no value", [] { return General(0, 7, 3, 0, 0); },
     [] { return sm::Arithmetic(7, 0, 3, false); }, ValueKind::NoValue, 0},
    {"7.0 / 0.0000005: a divisor below 1e-6", [] { return General(2, FloatBits(7.0f), 3, 2, FloatBits(5e-7f)); },
     [] { return sm::Arithmetic(7, Raw(5e-7f), 3, true); }, ValueKind::NoValue, 0},
    {"Unsigned 4294967295 - 1", [] { return General(3, -1, 1, 0, 1); },
     [] { return sm::Arithmetic(4294967295.0, 1, 1, false); }, ValueKind::NoValue, 0},
    {"Hex 0x7FFFFFFF + 0", [] { return General(1, 0x7FFFFFFF, 0, 1, 0); },
     [] { return sm::Arithmetic(2147483647.0, 0, 0, false); }, ValueKind::Int, 2147483647},
    {"2147483647 + 1: beyond 32 bits", [] { return General(0, 2147483647, 0, 0, 1); },
     [] { return sm::Arithmetic(2147483647.0, 1, 0, false); }, ValueKind::NoValue, 0},
    {"6 * -2.5", [] { return General(0, 6, 2, 2, FloatBits(-2.5f)); },
     [] { return sm::Arithmetic(6, -2.5, 2, true); }, ValueKind::Float, -15},
    {"operator 7 gives the left operand", [] { return General(0, 9, 7, 0, 2); },
     [] { return sm::Arithmetic(9, 2, 7, false); }, ValueKind::Int, 9},
    {"a Float left linked to an int: its bits", [] { return Linked(General(2, 0, 0, 0, 1), false,
                                                                      Value::Integer(ValueKind::Int, FloatBits(2.5f))); },
     [] { return sm::Arithmetic(sm::TypedNumber(sm::Field::OfInteger(FloatBits(2.5f)), 2, true), 1, 0, true); },
     ValueKind::Float, 3.5},
    {"a Dec operand linked to a float: truncated", [] { return Linked(General(0, 0, 0, 0, 1), false,
                                                                         Value::Real(2.75f)); },
     [] { return sm::Arithmetic(2, 1, 0, false); }, ValueKind::Int, 3},
    {"a panel-only left operand", [] { return Linked(General(0, 0, 0, 0, 1), false, Value::None(ValueKind::NoValue)); },
     [] { return sm::Result::NoResult(); }, ValueKind::NoValue, 0},

    // Compare: 1 or 0 as the panel compares.
    {"Dec -1 < 1", [] { return Compare(0, 2, -1, 1); }, [] { return sm::Compare(-1, 1, 2); }, ValueKind::Input, 1},
    {"Unsigned -1 < 1: 4294967295 is not less", [] { return Compare(3, 2, -1, 1); },
     [] { return sm::Compare(4294967295.0, 1, 2); }, ValueKind::Input, 0},
    {"Unsigned -1 > 1", [] { return Compare(3, 0, -1, 1); },
     [] { return sm::Compare(4294967295.0, 1, 0); }, ValueKind::Input, 1},
    {"Hex -1 >= 1", [] { return Compare(1, 3, -1, 1); },
     [] { return sm::Compare(4294967295.0, 1, 3); }, ValueKind::Input, 1},
    {"format 9 reads unsigned", [] { return Compare(9, 0, -1, 1); },
     [] { return sm::Compare(4294967295.0, 1, 0); }, ValueKind::Input, 1},
    {"operator 6: no value", [] { return Compare(0, 6, 1, 1); }, [] { return sm::Compare(1, 1, 6); },
     ValueKind::NoValue, 0},
    {"a Float left linked to an int: its bits", [] { return Linked(Compare(2, 1, 0, FloatBits(2.5f)), false,
                                                                      Value::Integer(ValueKind::Int, FloatBits(2.5f))); },
     [] { return sm::Compare(2.5, 2.5, 1); }, ValueKind::Input, 1},
    {"a panel-only right operand", [] { return Linked(Compare(0, 1, 0, 0), true, Value::None(ValueKind::NoValue)); },
     [] { return sm::Result::NoResult(); }, ValueKind::NoValue, 0},

    // Logic: one-byte signals, an unlinked one read by its written byte.
    {"And of 1 and 1", [] { return Logic(0, 1, 1); }, [] { return sm::LogicAnd(true, true); }, ValueKind::Input, 1},
    {"And of 256 and 1: the byte 0", [] { return Logic(0, 256, 1); }, [] { return sm::LogicAnd(false, true); },
     ValueKind::Input, 0},
    {"Or of 0 and 0", [] { return Logic(1, 0, 0); }, [] { return sm::LogicOr(false, false); }, ValueKind::Input, 0},
    {"Or of 0 and 3", [] { return Logic(1, 0, 3); }, [] { return sm::LogicOr(false, true); }, ValueKind::Input, 1},
    {"Not of 0", [] { return Logic(2, 0, 0); }, [] { return sm::LogicNot(false); }, ValueKind::Input, 1},
    {"Not of 256: the byte 0", [] { return Logic(2, 256, 0); }, [] { return sm::LogicNot(false); },
     ValueKind::Input, 1},
    {"operator 4 is And", [] { return Logic(4, 1, 0); }, [] { return sm::LogicAnd(true, false); },
     ValueKind::Input, 0},
    {"a linked 256 is true", [] { return Linked(Logic(0, 0, 1), false, Value::Integer(ValueKind::Int, 256)); },
     [] { return sm::LogicAnd(true, true); }, ValueKind::Input, 1},
    {"a linked 0.25 is true", [] { return Linked(Logic(2, 0, 0), false, Value::Real(0.25f)); },
     [] { return sm::LogicNot(true); }, ValueKind::Input, 0},
    {"Not reads its right link too", [] { return Linked(Logic(2, 0, 0), true, Value::None(ValueKind::NoValue)); },
     [] { return sm::Result::NoResult(); }, ValueKind::NoValue, 0},
};

// The ASSERT lines leave only this helper, not the calling test, so a wrong row is reported and
// the caller carries on with its next check.
void ExpectValue(const Value& v, int kind, double number)
{
    // Comes first because the kind decides which accessor below applies; with a wrong kind the
    // number would be looked for in the wrong place.
    ASSERT_EQ(v.kind, kind);
    if (kind == ValueKind::Float) {
        // AsFloat returns a pointer, so a null one must stop the helper before the next line
        // dereferences it.
        ASSERT_NE(v.AsFloat(), nullptr);
        // The expected number is a double and is narrowed first, so 1.5707964 is compared at float
        // precision, with the few units in the last place that EXPECT_FLOAT_EQ allows.
        EXPECT_FLOAT_EQ(*v.AsFloat(), static_cast<float>(number));
    } else if (kind == ValueKind::Int || kind == ValueKind::Input) {
        // Same guard as for floats: the pointer is checked before it is read.
        ASSERT_NE(v.AsInteger(), nullptr);
        EXPECT_EQ(*v.AsInteger(), static_cast<int64_t>(number));
    } else {
        // A row without a value ends here, and its number, written as 0 in the table, is not
        // looked at.
        EXPECT_FALSE(v.HasValue());
    }
}

// Both sides are held against the literal in the row and not against one another, so an error made
// alike in the editor and in the shared arithmetic still shows.
TEST(StatementEvaluation, EditorAndSharedArithmeticGiveThePanelsResults)
{
    for (const EvalCase& c : kCases) {
        // The name is what identifies a failing row. "a Float left linked to an int: its bits"
        // stands once under arithmetic and once under compare, so for that text look at the
        // expected kind too.
        SCOPED_TRACE(c.name);
        // The temporary statement lives until the end of this whole expression, so it and a
        // variable attached by Linked are still there while the value is being checked.
        ExpectValue(c.make()->GetVarValue(), c.kind, c.number);
        const sm::Result r = c.shared();
        switch (c.kind) {
        case ValueKind::Float:
            // Unlike the ASSERT lines in ExpectValue, this one stands in the test body: a wrong
            // kind here ends the test and leaves the later rows unchecked.
            ASSERT_EQ(r.kind, sm::Result::Float);
            EXPECT_FLOAT_EQ(r.real, static_cast<float>(c.number));
            break;
        // Int and Input rows meet here because the shared result does not tell a truth value from
        // a number; 1 for true is simply the integer 1.
        case ValueKind::Int:
        case ValueKind::Input:
            ASSERT_EQ(r.kind, sm::Result::Integer);
            EXPECT_EQ(r.integer, static_cast<int32_t>(c.number));
            break;
        default: EXPECT_FALSE(r.HasValue()); break;
        }
    }
}

// The stored operands are chosen to give other results than the linked ones: sine of 0 would be 0,
// arc sine of 0 would be 0 and 2 to the power 0 would be 1. The expected 1, -29 and 1024 can
// therefore only come from the links.
TEST(StatementEvaluation, LinkedOperandsContributeTheirNumbers)
{
    TestVar thirty;
    thirty.value = Value::Integer(ValueKind::Int, 30);
    auto sine = Triangle(0, 0, 0, 0);
    // The link holds a plain pointer to a local variable. `thirty` is declared before the
    // statement and so is destroyed after it; keep that order here and in the two blocks below.
    static_cast<CUnitAct&>(*sine).m_linkValue.var = &thirty;
    ExpectValue(sine->GetVarValue(), ValueKind::Int, 1);

    TestVar half;
    half.value = Value::Real(-0.5f);
    // The stored 0.0f is overridden by the linked -0.5, giving the same -29 as the unlinked arc
    // sine row in kCases.
    auto arcSine = Inverse(0, 0, 0.0f);
    static_cast<CUnitAct&>(*arcSine).m_linkValue.var = &half;
    ExpectValue(arcSine->GetVarValue(), ValueKind::Int, -29);

    TestVar ten;
    ten.value = Value::Integer(ValueKind::Int, 10);
    auto pow = Exponent<CUnitActExponentPow>(0, 2, 0, 0);
    // The second operand has a link of its own, which belongs to CUnitActExponent, hence the
    // different cast. The base stays the stored 2.
    static_cast<CUnitActExponent&>(*pow).m_linkY.var = &ten;
    ExpectValue(pow->GetVarValue(), ValueKind::Int, 1024);
}

// Checks three things in turn for one-operand and exponent statements: the missing value spreads
// to the result, a consumer linked to the statement keeps its link, and the statement keeps its
// own.
TEST(StatementEvaluation, APanelOnlyOperandGivesNoValueAndEveryLinkSurvivesFolding)
{
    TestVar panelOnly; // a value that exists only on the panel (kind 17)
    // The stored operands would give results by themselves, for example 1, 90 and 1024, so a
    // missing value below must be caused by the link.
    std::unique_ptr<CUnit> statements[] = {Triangle(0, 0, 0, 30), Triangle(2, 1, 1, 0), Inverse(0, 0, 1.0f),
                                           Exponent<CUnitActExponentPow>(0, 2, 0, 10),
                                           Exponent<CUnitActExponentSqrt>(2, 0, 0, 3)};
    for (auto& statement : statements) {
        SCOPED_TRACE(statement->GetName());
        // Set after construction, on the shared base class, since the array holds three kinds of
        // statement behind CUnit pointers.
        static_cast<CUnitAct&>(*statement).m_linkValue.var = &panelOnly;
        ExpectValue(statement->GetVarValue(), ValueKind::NoValue, 0);

        CUnitActJump consumer;
        // A marker: folding writes the number it finds into this field, so a 4 that is still there
        // afterwards shows that nothing was written.
        consumer.m_nValue = 4;
        consumer.m_linkValue.var = statement.get();
        // Folding would replace the link by the number of the linked statement. There is none
        // here, so both the link and the marker have to stay.
        consumer.FoldConstantLinks();
        EXPECT_TRUE(consumer.m_linkValue.IsBound());
        EXPECT_EQ(consumer.m_nValue, 4);

        // The same rule one step further down: the statement's own link leads to the panel-only
        // variable and cannot be turned into a stored operand either.
        statement->FoldConstantLinks();
        EXPECT_TRUE(static_cast<CUnitAct&>(*statement).m_linkValue.IsBound());
    }
}

// Only == and != use the tolerance; the four ordering operators compare the numbers as they are.
// That is why 1.0000001 against 1.0 is expected to be both greater and equal, yet not
// less-or-equal.
TEST(StatementEvaluation, FloatCompareHoldsEqualWithinAMillionthAndOrdersTheValuesDirectly)
{
    struct Pair {
        const char* name;
        float left;
        float right;
        // Indexed by the operator code, so the order of the six entries must stay that of the
        // operators.
        int expected[6]; // >, ==, <, >=, <=, !=
    };
    // As a float, 1e-6f is about 9.99999997e-7, a little under the limit, so == holds and != does
    // not. 2e-6f lies beyond it and swaps the two. The reversed pair shows that the tolerance
    // works in both directions while < and > change places.
    const Pair pairs[] = {
        {"equal floats", 2.5f, 2.5f, {0, 1, 0, 1, 1, 0}},
        {"1e-7 apart", 1.0000001f, 1.0f, {1, 1, 0, 1, 0, 0}},
        {"1e-6 apart", 1e-6f, 0.0f, {1, 1, 0, 1, 0, 0}},
        {"1e-6 apart the other way", 0.0f, 1e-6f, {0, 1, 1, 0, 1, 0}},
        {"2e-6 apart", 2e-6f, 0.0f, {1, 0, 0, 1, 0, 1}},
    };
    for (const Pair& p : pairs) {
        for (uint8_t op = 0; op < 6; ++op) {
            // The operator number is part of the trace because one pair produces six checks.
            SCOPED_TRACE(std::string(p.name) + ", operator " + std::to_string(op));
            ExpectValue(Compare(2, op, FloatBits(p.left), FloatBits(p.right))->GetVarValue(), ValueKind::Input,
                        p.expected[op]);
            // The shared function gets the numbers themselves, while the statement above gets
            // their bits in format 2; both must land on the same entry.
            const sm::Result r = sm::Compare(p.left, p.right, op);
            ASSERT_EQ(r.kind, sm::Result::Integer);
            EXPECT_EQ(r.integer, p.expected[op]);
        }
    }
    // A difference of exactly 1e-6 is equal, and so not unequal.
    EXPECT_EQ(sm::Compare(1e-6, 0.0, 1).integer, 1);
    // Given as doubles, the difference is exactly the limit, which the float pairs above cannot
    // reach. Equal and unequal must stay opposites there, whichever operand is the larger.
    EXPECT_EQ(sm::Compare(1e-6, 0.0, 5).integer, 0);
    EXPECT_EQ(sm::Compare(0.0, 1e-6, 5).integer, 0);
}

// Folding takes a linked statement's result into the consumer's own field and drops the link. A
// statement without a result must leave the consumer as it was, still linked and still holding 4.
TEST(StatementEvaluation, ConsumersFoldAResultAndKeepTheLinkToNone)
{
    struct Case {
        const char* name;
        std::unique_ptr<CUnit> statement;
        // Tells whether the link is expected to be gone; `value` is then the folded number, or the
        // untouched 4.
        bool folds;
        int value;
    };
    // "7 / 2" folds to 4, the number the consumer starts with, so for that row only the check of
    // the link shows that folding took place. The tangent of 90 degrees comes out as a huge number
    // and not as an error; it gives no value because a Dec result has to fit 32 bits.
    Case cases[] = {
        {"sine of 30 degrees, Dec", Triangle(0, 0, 0, 30), true, 1},
        {"power of 2 by 10", Exponent<CUnitActExponentPow>(0, 2, 0, 10), true, 1024},
        {"root by 0", Exponent<CUnitActExponentSqrt>(0, 27, 0, 0), false, 4},
        {"arc sine of 2", Inverse(0, 1, 2.0f), false, 4},
        {"tangent of 90 degrees beyond 32 bits", Triangle(0, 2, 0, 90), false, 4},
        {"7 / 2", General(0, 7, 3, 0, 2), true, 4},
        {"division by zero", General(0, 7, 3, 0, 0), false, 4},
        {"compare -1 < 1", Compare(0, 2, -1, 1), true, 1},
        {"Not of 256", Logic(2, 256, 0), true, 1},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new consumer for each row, so that neither a link nor a number from the row before can
        // be mistaken for this one's.
        CUnitActJump consumer;
        consumer.m_nValue = 4;
        consumer.m_linkValue.var = c.statement.get();
        consumer.FoldConstantLinks();
        // Bound and folded exclude one another: a link that stays after its number was taken over
        // fails here even if the number is right.
        EXPECT_EQ(consumer.m_linkValue.IsBound(), !c.folds);
        EXPECT_EQ(consumer.m_nValue, c.value);
    }
}

} // namespace
