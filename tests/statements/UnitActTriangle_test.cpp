// The trigonometric statements: saved and download records worked out by
// hand from their layouts, unlinked and linked, every record version read
// back, the type names, the port value by format, and folding.
#include "editor/statements/UnitActTriangle.h"

#include <gtest/gtest.h>

#include <bit>

#include "StatementTestSupport.h"
#include "editor/model/FixupList.h"
#include "editor/model/UnitServices.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Cuts off the last n bytes for comparison with a hand-written block. n must not exceed the
// record's length, since the iterator would otherwise fall before the start of the vector.
Bytes Tail(const Bytes& bytes, size_t n)
{
    return Bytes(bytes.end() - static_cast<std::ptrdiff_t>(n), bytes.end());
}

// The operand is stored in the int m_nValue whatever its format, so a float goes in as its bit
// pattern and not as a converted number. 1.5f becomes 0x3FC00000, which the records below show low
// byte first as 00 00 C0 3F.
int FloatBits(float f)
{
    return std::bit_cast<int>(f);
}

// Saves the unit, checks the block after the CUnitAct record and the size,
// reads it back into the same bytes and refuses every shorter record.
template <class T>
std::unique_ptr<T> SaveAndLoad(const T& unit, const Bytes& block)
{
    const Bytes bytes = UnitToBytes(unit);
    EXPECT_EQ(Tail(bytes, block.size()), block);
    EXPECT_EQ(static_cast<int>(bytes.size()), unit.GetSaveSize(SaveScope(unit)));
    // The qualified call skips virtual dispatch and asks for the size of the base part alone. What
    // is left over must be exactly the block, so a field added to the base or to the derived
    // record can't be counted on the wrong side.
    EXPECT_EQ(static_cast<int>(bytes.size() - block.size()), unit.CUnitAct::GetSaveSize(SaveScope(unit)));
    size_t position = 0;
    std::string error;
    std::unique_ptr<CUnit> loaded = BytesToUnit(bytes, position, &error);
    EXPECT_NE(loaded, nullptr) << error;
    EXPECT_EQ(position, bytes.size());
    // Begins with the block wholly absent and ends with one byte missing. A five-byte block gives
    // five shortened records, and each must fail with a message.
    for (size_t cut = bytes.size() - block.size(); cut < bytes.size(); ++cut) {
        size_t at = 0;
        std::string why;
        EXPECT_EQ(BytesToUnit(std::span<const uint8_t>(bytes.data(), cut), at, &why), nullptr) << cut;
        EXPECT_FALSE(why.empty()) << cut;
    }
    auto* typed = dynamic_cast<T*>(loaded.get());
    EXPECT_NE(typed, nullptr);
    if (typed) {
        // Comparing the saved bytes again covers the base fields too, which the callers check only
        // in part.
        EXPECT_EQ(UnitToBytes(*typed), bytes);
    }
    // The raw pointer changes owner here: loaded lets go before the returned pointer takes hold,
    // so the unit is not deleted twice. The result can be null, which is why callers assert on it
    // before reading fields.
    loaded.release();
    return std::unique_ptr<T>(typed);
}

TEST(UnitActTriangleSave, BlockIsFormatFunctionAndUnit)
{
    CUnitActTriangle unit;
    unit.m_nFormat = 2;
    unit.m_byFunction = 3;
    unit.m_byUnit = 1;
    unit.m_nValue = FloatBits(1.5f);
    auto back = SaveAndLoad(unit, {0x00, 0x00, 0x02, 0x03, 0x01}); // version 0, format, function, unit
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_nFormat, 2);
    EXPECT_EQ(back->m_byFunction, 3);
    EXPECT_EQ(back->m_byUnit, 1);
    // The operand is not among the five block bytes. It returns through the CUnitAct record that
    // precedes them.
    EXPECT_EQ(back->m_nValue, FloatBits(1.5f));
}

TEST(UnitActTriangleSave, AFormatOutsideTheFourIsKeptAndDownloadedAsStored)
{
    CUnitActTriangle unit;
    unit.m_nFormat = 7;
    auto back = SaveAndLoad(unit, {0x00, 0x00, 0x07, 0x00, 0x00});
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_nFormat, 7);
    TestDownload d;
    // In an unlinked record the opcode and mode take bytes 0 and 1, the empty member and
    // attachment part bytes 2 to 4, then function and unit follow, so byte 7 is the format. The
    // stored 7 is neither clamped nor replaced.
    EXPECT_EQ(d.Write(*back)[7], 0x07);
}

TEST(UnitActATriangleSave, BlockIsVersionOneFunctionAndUnit)
{
    CUnitActATriangle unit;
    EXPECT_EQ(unit.m_byUnit, 1); // Radian after construction
    unit.m_byFunction = 2;
    unit.m_byUnit = 0;
    auto back = SaveAndLoad(unit, {0x01, 0x00, 0x02, 0x00}); // version 1, function, unit
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_byFunction, 2);
    EXPECT_EQ(back->m_byUnit, 0);
}

TEST(UnitActATriangleSave, VersionZeroReadsTheSameFields)
{
    CUnitActATriangle unit;
    unit.m_byFunction = 1;
    Bytes bytes = UnitToBytes(unit);
    // The block is four bytes long, two of version, one function and one unit, so the fourth byte
    // from the end is the low byte of the version. Both versions lay out the fields alike, and
    // nothing else has to change.
    bytes[bytes.size() - 4] = 0x00; // the block version 1 made 0
    size_t position = 0;
    auto loaded = BytesToUnit(bytes, position);
    auto* back = dynamic_cast<CUnitActATriangle*>(loaded.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_byFunction, 1);
    EXPECT_EQ(back->m_byUnit, 1);
}

TEST(UnitActTriangleSave, LinkedOperandSavesItsVariable)
{
    auto unit = std::make_unique<CUnitActTriangle>();
    // AppendAttached takes ownership of the variable and returns a plain pointer to it, which the
    // link then borrows.
    unit->m_linkValue.var = unit->AppendAttached(std::make_unique<TestVar>());
    unit->m_byFunction = 1;
    // The block has the same five bytes as for an unlinked unit, with function 1 in the fourth.
    // The link itself is saved in the CUnitAct part.
    auto back = SaveAndLoad(*unit, {0x00, 0x00, 0x00, 0x01, 0x00});
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->m_attachList.size(), 1u);
    // The loaded link must point at the variable the copy owns, not at the one in the source unit.
    EXPECT_EQ(back->m_linkValue.var, back->m_attachList.front().get());
}

// One record to build and compare. The inverse flag picks the class, and expected holds the whole
// record from its opcode on, so its length also serves as the expected size.
struct DownloadCase {
    const char* name;
    bool inverse;
    bool linked;
    Bytes expected;
};

TEST(UnitActTriangleDownload, RecordsByHand)
{
    // The inverse record has no format byte: unlinked it is 11 bytes against 12. A link adds the
    // same 8 bytes to either, five for the attached variable and three for the reference after the
    // operand, and turns the mode from 0 into 0xFF.
    const DownloadCase cases[] = {
        {"sine, unlinked",
         false,
         false,
         {0x40, 0x00,             // opcode, mode 0
          0x00, 0x00, 0x00,       // no members, no attached units
          0x02, 0x01, 0x02,       // function tangent, unit Arc, format Float
          0x00, 0x00, 0xC0, 0x3F}}, // operand 1.5f
        {"sine, linked to its variable",
         false,
         true,
         {0x40, 0xFF, 0x00, 0x00,
          0x01, kTestVarCode, 0x00, 0x00, 0x00, 0x00, // one attached unit: the variable
          0x02, 0x01, 0x02, 0x00, 0x00, 0xC0, 0x3F,
          0x01, 0x01, 0x00}},     // variable reference: unit 1
        {"arc sine, unlinked",
         true,
         false,
         {0x41, 0x00, 0x00, 0x00, 0x00,
          0x02, 0x01,             // function arc tangent, unit Radian
          0x00, 0x00, 0xC0, 0x3F}},
        {"arc sine, linked to its variable",
         true,
         true,
         {0x41, 0xFF, 0x00, 0x00, 0x01, kTestVarCode, 0x00, 0x00, 0x00, 0x00, 0x02, 0x01, 0x00, 0x00, 0xC0, 0x3F,
          0x01, 0x01, 0x00}},
    };
    for (const DownloadCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CUnitAct> unit;
        if (c.inverse) {
            auto a = std::make_unique<CUnitActATriangle>();
            a->m_byFunction = 2;
            a->m_byUnit = 1;
            unit = std::move(a);
        } else {
            auto t = std::make_unique<CUnitActTriangle>();
            t->m_byFunction = 2;
            t->m_byUnit = 1;
            t->m_nFormat = 2;
            unit = std::move(t);
        }
        // Operand and link belong to the base class, so both kinds of statement are filled through
        // the same pointer from here on.
        unit->m_nValue = FloatBits(1.5f);
        if (c.linked)
            unit->m_linkValue.var = unit->AppendAttached(std::make_unique<TestVar>());
        TestDownload d;
        // The size is computed apart from the writing, so it is compared on its own; the two must
        // agree for linked records as well.
        EXPECT_EQ(unit->GetDownloadSize(d.ctx), static_cast<int>(c.expected.size()));
        EXPECT_EQ(d.Write(*unit), c.expected);
    }
}

TEST(UnitActTriangle, NamesByFunction)
{
    CUnitActTriangle t;
    CUnitActATriangle a;
    const char* triangle[] = {"sin ", "cos ", "tan ", "ctan", "sin "};
    const char* inverse[] = {"arcsin ", "arccos ", "arctan ", "arcctan", "arcsin "};
    // Function 4 lies one past the last name and falls back to the first, so a damaged byte still
    // gives a name. Names are padded to a common width within each class: four characters here,
    // seven for the inverse.
    for (uint8_t f = 0; f < 5; ++f) {
        t.m_byFunction = f;
        a.m_byFunction = f;
        EXPECT_EQ(t.GetName(), triangle[f]);
        EXPECT_EQ(a.GetName(), inverse[f]);
    }
    EXPECT_EQ(t.GetType(), 32990);
    EXPECT_EQ(a.GetType(), 32991);
    EXPECT_EQ(t.GetPortCount(), 1);
    EXPECT_EQ(a.GetPortCount(), 1);
}

TEST(UnitActTriangle, PortValueFollowsTheFormat)
{
    CUnitActTriangle t;
    t.m_nValue = FloatBits(2.5f);
    t.m_nFormat = 2;
    // The format decides how the same stored bits are read. With format 2 the port gives the float
    // 2.5; with format 0 it gives the bits as an integer, 0x40200000, and not a rounded 2.
    Value v = t.GetPortValue(0);
    EXPECT_EQ(v.kind, ValueKind::Float);
    ASSERT_NE(v.AsFloat(), nullptr);
    EXPECT_EQ(*v.AsFloat(), 2.5f);
    t.m_nFormat = 0;
    v = t.GetPortValue(0);
    EXPECT_EQ(v.kind, ValueKind::Int);
    EXPECT_EQ(*v.AsInteger(), FloatBits(2.5f));
    // There is only port 0; asking for another gives an Invalid value and no operand.
    EXPECT_EQ(t.GetPortValue(1).kind, ValueKind::Invalid);

    CUnitActATriangle a; // the stored bits as an int, whatever they hold
    a.m_nValue = FloatBits(1.0f);
    v = a.GetPortValue(0);
    EXPECT_EQ(v.kind, ValueKind::Int);
    EXPECT_EQ(*v.AsInteger(), 0x3F800000);
}

TEST(UnitActTriangle, ConsumersFoldTheOperandAsThePanelAnswersIt)
{
    // A Float consumer of a Float operand takes the float.
    CUnitActTriangle source;
    source.m_nFormat = 2;
    source.m_nValue = FloatBits(2.5f);
    CUnitActTriangle floatConsumer;
    floatConsumer.m_nFormat = 2;
    LinkToPort(floatConsumer.m_linkValue, source, 0);
    floatConsumer.FoldConstantLinks();
    EXPECT_FALSE(floatConsumer.m_linkValue.IsBound());
    EXPECT_EQ(floatConsumer.m_nValue, FloatBits(2.5f));

    // A Dec consumer of the inverse statement's operand takes its bits.
    CUnitActATriangle inverse;
    inverse.m_nValue = FloatBits(1.0f);
    CUnitActTriangle decConsumer;
    LinkToPort(decConsumer.m_linkValue, inverse, 0);
    // The source reports an Int, so the consumer copies 0x3F800000 as it is. Had the source
    // reported a float, the Dec format would have truncated 1.0 to 1.
    decConsumer.FoldConstantLinks();
    EXPECT_FALSE(decConsumer.m_linkValue.IsBound());
    EXPECT_EQ(decConsumer.m_nValue, 0x3F800000);
}

TEST(UnitActTriangle, FoldingByFormat)
{
    // One fold: the value the variable gives, whether the link survives, and the operand left
    // behind. The inverse statement has no format to set, hence the negative marker.
    struct Case {
        const char* name;
        int format;         // -1: the inverse statement
        Value linked;
        bool keepsLink;
        int value;          // afterwards
    };
    // The target's format sets the conversion: 3 becomes the bits of 3.0f for Float, and 2.75
    // becomes 2 for Dec. A value known only on the panel must keep its link, while None and
    // Invalid drop the link and leave the operand alone.
    const Case cases[] = {
        {"Float takes a float", 2, Value::Real(0.25f), false, FloatBits(0.25f)},
        {"Float takes an int as a float", 2, Value::Integer(ValueKind::Int, 3), false, FloatBits(3.0f)},
        {"Dec takes an int", 0, Value::Integer(ValueKind::Int, -4), false, -4},
        {"Dec takes a float truncated", 0, Value::Real(2.75f), false, 2},
        {"the inverse takes a float", -1, Value::Integer(ValueKind::Int, 1), false, FloatBits(1.0f)},
        {"a panel-only value keeps the link", 0, Value::None(ValueKind::NoValue), true, 9},
        {"the inverse keeps a panel-only link", -1, Value::None(ValueKind::NoValue), true, 9},
        {"no value clears the link", 2, Value::None(ValueKind::None), false, 9},
        {"no such port clears the link", 0, Value::None(ValueKind::Invalid), false, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The variable is borrowed by the link and not attached. It is declared before the unit,
        // so it outlives it.
        TestVar var;
        var.value = c.linked;
        std::unique_ptr<CUnitAct> unit;
        if (c.format < 0) {
            unit = std::make_unique<CUnitActATriangle>();
        } else {
            auto t = std::make_unique<CUnitActTriangle>();
            t->m_nFormat = c.format;
            unit = std::move(t);
        }
        // 9 matches no folded result in the table, so finding it afterwards shows that the operand
        // was not written.
        unit->m_nValue = 9;
        unit->m_linkValue.var = &var;
        unit->FoldConstantLinks();
        EXPECT_EQ(unit->m_linkValue.IsBound(), c.keepsLink);
        EXPECT_EQ(unit->m_nValue, c.value);
    }
}

} // namespace
