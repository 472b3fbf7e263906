// The compare, arithmetic and logic statements: their download records and
// saved blocks worked out by hand, the type names by operator, the ports
// and their values by format, folding (raw float operands, one-byte
// signals), and a truncated block.
#include "editor/statements/UnitActOpte.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>

#include "OpteTestSupport.h"
#include "StatementTestSupport.h"
#include "editor/model/FixupList.h"
#include "editor/model/UnitServices.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Float operands are kept as raw bits in an int. 2.5f becomes 0x40200000 here, where an ordinary
// conversion would give 2.
int FloatBits(float f)
{
    return std::bit_cast<int>(f);
}

// Links the operand to a variable attached to the statement.
void LinkToVar(CUnit& unit, LinkRecord& link)
{
    // The statement owns the variable, so it is saved inside the same record and the link can be
    // restored from it.
    link.var = unit.AppendAttached(std::make_unique<TestVar>());
}

std::unique_ptr<CUnitActOpte> Compare(uint8_t op, int format, int left, int right)
{
    // MakeCompare takes the format before the operator, the reverse of this helper. Both are
    // integers, so a swap would still compile.
    return MakeCompare(format, op, left, right);
}

std::unique_ptr<CUnitActOpte> General(uint8_t op, int leftFormat, int left, int rightFormat, int right)
{
    // The operator moves from first place to between the two operands, each of which follows its
    // own format.
    return MakeGeneral(leftFormat, left, op, rightFormat, right);
}

std::unique_ptr<CUnitActOpte> Logic(uint8_t op, int left, int right)
{
    return MakeLogic(op, left, right);
}

// The head of a record whose statement has one attached variable (mode
// 0xFF or 0 as given): opcode, mode, no members, one attached unit.
Bytes HeadWithVar(uint8_t opcode, uint8_t mode)
{
    // The mode is a parameter because an attached variable does not imply 0xFF: the Not statement
    // with just its right side linked has the variable in its head and mode 0.
    return {opcode, mode, 0x00, 0x00, 0x01, kTestVarCode, 0x00, 0x00, 0x00, 0x00};
}

// The statement is made inside the loop and linked there, so a row describes its links by two
// flags, and both sides would share one variable.
struct RecordCase {
    const char* name;
    std::function<std::unique_ptr<CUnitActOpte>()> make;
    bool linkLeft;
    bool linkRight;
    Bytes expected;
};

// The first argument is taken by value and extended, so the caller's bytes stay as they were.
Bytes Join(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(UnitActOpteDownload, RecordsByHand)
{
    // One linked operand brings in the references of both. In the right-linked compare, the
    // unlinked left value 00 00 20 40 is followed by a single 00, and the right value by 01 01 00.
    // With no link, both references are left out. The logic statements write one byte per operand
    // and take their opcode from the operator; Not writes its left operand alone, so a link on the
    // right changes neither its mode nor its length.
    const RecordCase cases[] = {
        {"compare unlinked: mode 0, operator, format, two u32",
         [] { return Compare(3, 2, FloatBits(2.5f), -1); }, false, false,
         {0x2B, 0x00, 0x00, 0x00, 0x00, 0x03, 0x02, 0x00, 0x00, 0x20, 0x40, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"compare with only the right operand linked: both references",
         [] { return Compare(3, 2, FloatBits(2.5f), -1); }, false, true,
         Join(HeadWithVar(0x2B, 0xFF),
              {0x03, 0x02, 0x00, 0x00, 0x20, 0x40, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x01, 0x00})},
        {"compare with operator and format out of range: written as stored",
         [] { return Compare(9, 7, 1, 2); }, false, false,
         {0x2B, 0x00, 0x00, 0x00, 0x00, 0x09, 0x07, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}},
        {"arithmetic unlinked: each operand after its format",
         [] { return General(3, 0, 7, 2, FloatBits(2.0f)); }, false, false,
         {0x28, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x07, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x40}},
        {"arithmetic with only the right operand linked",
         [] { return General(3, 0, 7, 2, FloatBits(2.0f)); }, false, true,
         Join(HeadWithVar(0x28, 0xFF),
              {0x03, 0x00, 0x07, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x40, 0x01, 0x01, 0x00})},
        {"And unlinked, left 256 written as its low byte", [] { return Logic(0, 256, 1); }, false, false,
         {0x29, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}},
        {"Or with only the right operand linked", [] { return Logic(1, 256, 1); }, false, true,
         Join(HeadWithVar(0x2A, 0xFF), {0x00, 0x00, 0x01, 0x01, 0x01, 0x00})},
        {"Not with a linked right port: mode from the left, no right byte", [] { return Logic(2, 1, 1); }, false,
         true, Join(HeadWithVar(0x17, 0x00), {0x01})},
        {"Not with its left linked", [] { return Logic(2, 1, 0); }, true, false,
         Join(HeadWithVar(0x17, 0xFF), {0x01, 0x01, 0x01, 0x00})},
        {"logic operator 5 is And", [] { return Logic(5, 0, 1); }, false, false,
         {0x29, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CUnitActOpte> unit = c.make();
        // The variable is attached for linked cases alone, because the head lists attached units
        // and the unlinked rows expect none there.
        if (c.linkLeft || c.linkRight) {
            CUnit* var = unit->AppendAttached(std::make_unique<TestVar>());
            if (c.linkLeft)
                unit->m_linkValue.var = var;
            if (c.linkRight)
                unit->m_linkRight.var = var;
        }
        TestDownload d;
        // The size is computed without writing, so it has to follow the same choices as the
        // writer: references or none, and one operand or two.
        EXPECT_EQ(unit->GetDownloadSize(d.ctx), static_cast<int>(c.expected.size()));
        EXPECT_EQ(d.Write(*unit), c.expected);
    }
}

// The left value is absent from these blocks; it belongs to the bytes before them and is checked
// after loading instead.
struct SaveCase {
    const char* name;
    std::function<std::unique_ptr<CUnitActOpte>()> make;
    bool linkRight;
    Bytes block; // the two-operand block and the class's own
};

TEST(UnitActOpteSave, BlocksFollowTheStatementRecordAndReadBack)
{
    // An unbound link takes eight bytes while the bound one below takes four, so the compare block
    // is 18 bytes unlinked and 14 linked.
    const Bytes unbound(8, 0xFF);
    const Bytes toVar{0x01, 0x00, 0x00, 0x00}; // the variable, unit 1 of the record
    // The right operand is saved as a full int, low byte first: -2 is FE FF FF FF, and the logic
    // operand 300 is 2C 01 00 00 although its download record holds one byte. An operator or
    // format out of range is saved as it stands; 200 is C8.
    const SaveCase cases[] = {
        {"compare", [] { return Compare(5, 3, 1, -2); }, false,
         Join(Join({0x01, 0x00, 0x05, 0xFE, 0xFF, 0xFF, 0xFF}, unbound), {0x01, 0x00, 0x03})},
        {"compare, right linked", [] { return Compare(5, 3, 1, -2); }, true,
         Join(Join({0x01, 0x00, 0x05, 0xFE, 0xFF, 0xFF, 0xFF}, toVar), {0x01, 0x00, 0x03})},
        {"arithmetic", [] { return General(2, 1, 1, 2, FloatBits(0.5f)); }, false,
         Join(Join({0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x3F}, unbound), {0x01, 0x00, 0x01, 0x02})},
        {"arithmetic with a format out of range", [] { return General(7, 9, 1, 200, 0); }, false,
         Join(Join({0x01, 0x00, 0x07, 0x00, 0x00, 0x00, 0x00}, unbound), {0x01, 0x00, 0x09, 0xC8})},
        {"logic: no block of its own", [] { return Logic(1, 1, 300); }, false,
         Join({0x01, 0x00, 0x01, 0x2C, 0x01, 0x00, 0x00}, unbound)},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CUnitActOpte> unit = c.make();
        if (c.linkRight)
            LinkToVar(*unit, unit->m_linkRight);
        const Bytes bytes = UnitToBytes(*unit);
        // The subtraction from the end below would leave the buffer if the record were shorter
        // than the block.
        ASSERT_GE(bytes.size(), c.block.size());
        // Comparing the tail keeps the test independent of the general statement record in front
        // of it.
        EXPECT_EQ(Bytes(bytes.end() - static_cast<std::ptrdiff_t>(c.block.size()), bytes.end()), c.block);
        EXPECT_EQ(static_cast<int>(bytes.size()), unit->GetSaveSize(SaveScope(*unit)));
        size_t position = 0;
        std::string error;
        std::unique_ptr<CUnit> loaded = BytesToUnit(bytes, position, &error);
        // A failed load and a unit of the wrong class both end as null here, so one assertion
        // covers them.
        auto* back = dynamic_cast<CUnitActOpte*>(loaded.get());
        ASSERT_NE(back, nullptr) << error;
        EXPECT_EQ(back->GetType(), unit->GetType());
        EXPECT_EQ(back->m_byOperator, unit->m_byOperator);
        EXPECT_EQ(back->m_nValue, unit->m_nValue);
        EXPECT_EQ(back->m_nRight, unit->m_nRight);
        EXPECT_EQ(back->m_linkRight.IsBound(), c.linkRight);
        // The formats live in the derived classes, so each is compared only where the loaded unit
        // has it. A logic statement passes both branches by.
        if (auto* g = dynamic_cast<CUnitActOpteGeneral*>(back)) {
            EXPECT_EQ(g->m_nLeftFormat, static_cast<CUnitActOpteGeneral&>(*unit).m_nLeftFormat);
            EXPECT_EQ(g->m_nRightFormat, static_cast<CUnitActOpteGeneral&>(*unit).m_nRightFormat);
        }
        if (auto* cmp = dynamic_cast<CUnitActOpteCompare*>(back)) {
            EXPECT_EQ(cmp->m_nFormat, static_cast<CUnitActOpteCompare&>(*unit).m_nFormat);
        }
        // Writing the loaded statement again must give the same bytes, which covers the variable
        // and its link as well as the fields above.
        EXPECT_EQ(UnitToBytes(*back), bytes);
    }
}

TEST(UnitActOpteSave, TruncatedBlockFailsTheLoad)
{
    // The lambdas have three different types; wrapping each in std::function gives the list one
    // element type.
    for (auto make : {std::function{[] { return Compare(1, 0, 1, 2); }},
                      std::function{[] { return General(1, 0, 1, 0, 2); }},
                      std::function{[] { return Logic(1, 1, 0); }}}) {
        std::unique_ptr<CUnitActOpte> unit = make();
        const Bytes bytes = UnitToBytes(*unit);
        // The cuts end in different places. For the compare, 1 takes the format, 3 takes its whole
        // own block and 9 reaches into the right link. The logic statement has no own block, so 1
        // and 3 already cut the link, and 9 takes it whole with one byte of the right value.
        for (size_t cut : {1u, 3u, 9u}) {
            SCOPED_TRACE(unit->GetName() + " cut by " + std::to_string(cut));
            const Bytes shorter(bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(cut));
            size_t position = 0;
            std::string error;
            // A short block must yield no unit and an error text; a statement filled up with
            // defaults would hide the loss.
            EXPECT_EQ(BytesToUnit(shorter, position, &error), nullptr);
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(UnitActOpte, TypeNamesFollowTheOperator)
{
    // Each list ends with its first name again, because an operator past the last one reads as the
    // first: compare 6 is greater-than, arithmetic 4 is plus and logic 3 is And. The spaces around
    // the names are part of them.
    const char* compare[] = {" > ", " == ", " < ", " >= ", " <= ", " != ", " > "};
    // The operator is printed as an int on failure, since a uint8_t would stream as a character.
    for (uint8_t op = 0; op < 7; ++op)
        EXPECT_EQ(Compare(op, 0, 0, 0)->GetName(), compare[op]) << int(op);
    const char* general[] = {" + ", " - ", " * ", " / ", " + "};
    for (uint8_t op = 0; op < 5; ++op)
        EXPECT_EQ(General(op, 0, 0, 0, 0)->GetName(), general[op]) << int(op);
    const char* logic[] = {" And ", " OR ", " Not ", " And "};
    for (uint8_t op = 0; op < 4; ++op)
        EXPECT_EQ(Logic(op, 0, 0)->GetName(), logic[op]) << int(op);
}

TEST(UnitActOpte, PortsAreTheLeftAndRightOperands)
{
    // One statement of each family is enough, as the two ports are the same for all three.
    for (auto& unit : {Compare(0, 0, 0, 0), General(0, 0, 0, 0, 0), Logic(0, 0, 0)}) {
        SCOPED_TRACE(unit->GetName());
        EXPECT_EQ(unit->GetPortCount(), 2);
        std::vector<PortInfo> info;
        unit->GetPortInfo(info);
        ASSERT_EQ(info.size(), 2u);
        EXPECT_EQ(info[0].captionId, 62);
        EXPECT_EQ(info[1].captionId, 63);
        EXPECT_EQ(info[0].kind, 10);
        EXPECT_EQ(info[1].kind, 10);
        int* value = nullptr;
        LinkRecord* link = nullptr;
        // The right port is asked first, so the left one below has to overwrite both pointers and
        // cannot pass on what they held.
        ASSERT_TRUE(unit->GetPort(1, &value, &link));
        EXPECT_EQ(value, &unit->m_nRight);
        EXPECT_EQ(link, &unit->m_linkRight);
        ASSERT_TRUE(unit->GetPort(0, &value, &link));
        EXPECT_EQ(value, &unit->m_nValue);
        // There are two ports, so index 2 is the first that must be refused.
        EXPECT_FALSE(unit->GetPort(2, &value, &link));
        EXPECT_EQ(unit->PortIndexOf(&unit->m_nValue), 0);
        EXPECT_EQ(unit->PortIndexOf(&unit->m_nRight), 1);
        // The address just behind the right operand is used as a near miss: the lookup has to
        // match the field exactly and give 0xFF otherwise.
        EXPECT_EQ(unit->PortIndexOf(&unit->m_nRight + 1), 0xFF);
        EXPECT_EQ(unit->GetPortValue(2).kind, ValueKind::Invalid);
    }
}

TEST(UnitActOpte, UnlinkedPortValuesFollowTheFormats)
{
    struct Case {
        const char* name;
        std::unique_ptr<CUnitActOpte> unit;
        int leftKind;
        int rightKind;
    };
    // Format 2 makes the stored bits a float; 0, 1 and 3 leave them an integer. The compare has
    // one format for both sides and the arithmetic statement one for each, so its sides can differ
    // in kind. The logic statement has no format and gives integers.
    Case cases[] = {
        {"compare Float", Compare(0, 2, FloatBits(1.5f), FloatBits(-2.0f)), ValueKind::Float, ValueKind::Float},
        {"compare Hex", Compare(0, 1, 7, 8), ValueKind::Int, ValueKind::Int},
        {"arithmetic Dec and Float", General(0, 0, 7, 2, FloatBits(-2.0f)), ValueKind::Int, ValueKind::Float},
        {"arithmetic Float and Unsigned", General(0, 2, FloatBits(1.5f), 3, 8), ValueKind::Float, ValueKind::Int},
        {"logic: integers", Logic(0, 7, 8), ValueKind::Int, ValueKind::Int},
    };
    // The rows own their statements and cannot be copied, so the loop takes them by reference.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int port : {0, 1}) {
            const Value v = c.unit->GetPortValue(port);
            const int bits = port == 0 ? c.unit->m_nValue : c.unit->m_nRight;
            // Asserted, because the kind selects which accessor is dereferenced below.
            ASSERT_EQ(v.kind, port == 0 ? c.leftKind : c.rightKind);
            if (v.kind == ValueKind::Float)
                EXPECT_EQ(*v.AsFloat(), std::bit_cast<float>(bits));
            else
                EXPECT_EQ(*v.AsInteger(), bits);
        }
    }
    TestVar twelve;
    twelve.value = Value::Integer(ValueKind::Int, 12);
    auto compare = Compare(0, 2, 0, 0);
    compare->m_linkRight.var = &twelve;
    // A linked port passes on the variable's value and kind. The format here is 2, yet the result
    // is the integer 12, not a float made from its bits.
    const Value linked = compare->GetPortValue(1);
    EXPECT_EQ(linked.kind, ValueKind::Int);
    EXPECT_EQ(*linked.AsInteger(), 12);
}

struct FoldCase {
    const char* name;
    std::function<std::unique_ptr<CUnitActOpte>()> make;
    Value constant;
    bool folds;
    // For a refused fold this is the number the statement was made with, such as 5 or 4.
    int stored;
};

TEST(UnitActOpte, FoldingReadsTheOperandsAsThePanelDoes)
{
    // A Float operand takes an integer constant as raw bits, so 7 stays 7 and does not become the
    // bits of 7.0f, while a float constant is stored by its own bits. A Dec operand truncates 2.75
    // to 2. The logic statements store 1 for a nonzero constant, so 0.25 gives 1, not a truncated
    // 0.
    const FoldCase cases[] = {
        {"Float compare operand linked to an int: the int's bits", [] { return Compare(0, 2, 0, 0); },
         Value::Integer(ValueKind::Int, 7), true, 7},
        {"Float compare operand linked to a float: its bits", [] { return Compare(0, 2, 0, 0); },
         Value::Real(2.5f), true, FloatBits(2.5f)},
        {"Dec compare operand linked to a float: truncated", [] { return Compare(0, 0, 0, 0); },
         Value::Real(2.75f), true, 2},
        {"Float arithmetic operand linked to an int: the int's bits", [] { return General(0, 2, 0, 2, 0); },
         Value::Integer(ValueKind::Int, 0x40200000), true, 0x40200000},
        {"Unsigned arithmetic operand linked to an int", [] { return General(0, 3, 0, 3, 0); },
         Value::Integer(ValueKind::Int, -1), true, -1},
        {"a panel-only value keeps its link", [] { return General(0, 0, 5, 0, 5); },
         Value::None(ValueKind::NoValue), false, 5},
        {"logic constant 256 folds to 1", [] { return Logic(0, 0, 0); }, Value::Integer(ValueKind::Int, 256), true,
         1},
        {"logic constant 0 folds to 0", [] { return Logic(0, 9, 9); }, Value::Integer(ValueKind::Int, 0), true, 0},
        {"logic float constant 0.25 folds to 1", [] { return Logic(1, 0, 0); }, Value::Real(0.25f), true, 1},
        {"logic panel-only value keeps its link", [] { return Logic(2, 4, 4); }, Value::None(ValueKind::NoValue),
         false, 4},
    };
    for (const FoldCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides are tried with the same expectation, each on a new statement, so a fold on
        // the left cannot influence the result on the right.
        for (int port : {0, 1}) {
            std::unique_ptr<CUnitActOpte> unit = c.make();
            TestVar var;
            var.value = c.constant;
            // The reference picks the side under test once; the other link stays unbound
            // throughout.
            LinkRecord& link = port == 0 ? unit->m_linkValue : unit->m_linkRight;
            link.var = &var;
            unit->FoldConstantLinks();
            EXPECT_EQ(link.IsBound(), !c.folds) << port;
            EXPECT_EQ(port == 0 ? unit->m_nValue : unit->m_nRight, c.stored) << port;
        }
    }
}

} // namespace
