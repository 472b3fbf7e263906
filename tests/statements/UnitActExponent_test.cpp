// The power and root statements: their saved block and download records
// worked out by hand (unlinked, Y linked, both linked), the ports X and Y
// by their formats, and folding X then Y.
#include "editor/statements/UnitActExponent.h"

#include <gtest/gtest.h>

#include <bit>

#include "StatementTestSupport.h"
#include "editor/model/FixupList.h"
#include "editor/model/UnitServices.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The operand fields are plain ints whatever the format, so a Float operand is kept as its bit
// pattern: 1.5f becomes 0x3FC00000. A numeric conversion would give 1 and lose the fraction.
int FloatBits(float f)
{
    return std::bit_cast<int>(f);
}

// Both statements share one base class, which lets the tests below run the same cases on each.
// What differs in their download records is the opcode.
std::unique_ptr<CUnitActExponent> MakeExponent(bool root)
{
    if (root)
        return std::make_unique<CUnitActExponentSqrt>();
    return std::make_unique<CUnitActExponentPow>();
}

TEST(UnitActExponentSave, BlockFollowsTheStatementRecord)
{
    struct Case {
        const char* name;
        bool linkY;
        Bytes block;
    };
    // X's value does not appear here although its format does, because the value is stored in the
    // statement record in front. The block's length depends on the link: an unbound link takes
    // eight bytes and a bound one four, giving 16 and 12 bytes.
    const Case cases[] = {
        {"unlinked",
         false,
         {0x00, 0x00,                         // version 0
          0x02,                               // X format Float
          0xFE, 0xFF, 0xFF, 0xFF,             // Y = -2
          0x03,                               // Y format Unsigned
          0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}}, // Y's link: unbound
        {"Y linked to its variable",
         true,
         {0x00, 0x00, 0x02, 0xFE, 0xFF, 0xFF, 0xFF, 0x03,
          0x01, 0x00, 0x00, 0x00}},           // Y's link: the variable, unit 1 of the record
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool root : {false, true}) {
            std::unique_ptr<CUnitActExponent> unit = MakeExponent(root);
            unit->m_nFormatX = 2;
            unit->m_nValue = FloatBits(1.5f);
            unit->m_nValueY = -2;
            unit->m_nFormatY = 3;
            // The unit keeps the variable as an attached child, and the link points to that child.
            // This is what lets the link be saved as a unit number within the record.
            if (c.linkY)
                unit->m_linkY.var = unit->AppendAttached(std::make_unique<TestVar>());
            const Bytes bytes = UnitToBytes(*unit);
            // The statement record comes first and its length varies with the children, so the
            // block is compared from the end of the bytes.
            EXPECT_EQ(Bytes(bytes.end() - static_cast<std::ptrdiff_t>(c.block.size()), bytes.end()), c.block);
            // The size is computed separately from the writing, so the two must be kept in step
            // when a field is added.
            EXPECT_EQ(static_cast<int>(bytes.size()), unit->GetSaveSize(SaveScope(*unit)));
            size_t position = 0;
            std::string error;
            auto loaded = BytesToUnit(bytes, position, &error);
            // The cast gives null both for a failed load and for a unit of another type, so one
            // check covers both and prints the load error.
            auto* back = dynamic_cast<CUnitActExponent*>(loaded.get());
            ASSERT_NE(back, nullptr) << error;
            EXPECT_EQ(back->GetType(), unit->GetType());
            EXPECT_EQ(back->m_nFormatX, 2);
            EXPECT_EQ(back->m_nValue, FloatBits(1.5f));
            EXPECT_EQ(back->m_nValueY, -2);
            EXPECT_EQ(back->m_nFormatY, 3);
            EXPECT_EQ(back->m_linkY.IsBound(), c.linkY);
            // Saving the loaded unit again must give the same bytes, so its link has to lead to
            // its own loaded variable, again as unit 1.
            EXPECT_EQ(UnitToBytes(*back), bytes);
        }
    }
}

// The tail is the same for both statements. The opcode, mode and children in front of it are built
// in the test.
struct DownloadCase {
    const char* name;
    bool linkX;
    bool linkY;
    Bytes tail; // after the children
};

TEST(UnitActExponentDownload, RecordsByHand)
{
    // Each operand is a format byte and four value bytes, and with any link both also get a
    // reference: tag 0 alone when unbound, or tag 1 and a two-byte unit number. With the heads of
    // 5, 10 and 10 bytes the whole records come to 15, 24 and 26 bytes.
    const DownloadCase cases[] = {
        {"unlinked: mode 0, no references",
         false,
         false,
         {0x00, 0x02, 0x00, 0x00, 0x00,   // X format Dec, X = 2
          0x00, 0x0A, 0x00, 0x00, 0x00}}, // Y format Dec, Y = 10
        {"only Y linked: mode FF, X's reference unbound",
         false,
         true,
         {0x00, 0x02, 0x00, 0x00, 0x00, 0x00,  // X, tag 0
          0x00, 0x0A, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00}}, // Y, variable unit 1
        {"both linked",
         true,
         true,
         {0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00,
          0x00, 0x0A, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00}},
    };
    for (const DownloadCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool root : {false, true}) {
            std::unique_ptr<CUnitActExponent> unit = MakeExponent(root);
            unit->m_nValue = 2;
            unit->m_nValueY = 10;
            Bytes head{static_cast<uint8_t>(root ? 0x43 : 0x42), static_cast<uint8_t>(c.linkX || c.linkY ? 0xFF : 0),
                       0x00, 0x00};
            // X and Y share one variable, so it is listed once among the children and both
            // references name unit 1.
            if (c.linkX || c.linkY) {
                CUnit* var = unit->AppendAttached(std::make_unique<TestVar>());
                if (c.linkX)
                    unit->m_linkValue.var = var;
                if (c.linkY)
                    unit->m_linkY.var = var;
                head.insert(head.end(), {0x01, kTestVarCode, 0x00, 0x00, 0x00, 0x00});
            } else {
                head.push_back(0x00);
            }
            Bytes expected = head;
            expected.insert(expected.end(), c.tail.begin(), c.tail.end());
            TestDownload d;
            EXPECT_EQ(unit->GetDownloadSize(d.ctx), static_cast<int>(expected.size()));
            EXPECT_EQ(d.Write(*unit), expected);
        }
    }
}

TEST(UnitActExponent, PortsAreXAndYByTheirFormats)
{
    CUnitActExponentPow pow;
    EXPECT_EQ(pow.GetName(), "Pow");
    EXPECT_EQ(CUnitActExponentSqrt().GetName(), "Sqrt");
    std::vector<PortInfo> info;
    pow.GetPortInfo(info);
    ASSERT_EQ(info.size(), 2u);
    EXPECT_EQ(info[0].captionId, 39);
    EXPECT_EQ(info[1].captionId, 40);
    EXPECT_EQ(info[0].kind, 10);
    EXPECT_EQ(info[1].kind, 10);
    EXPECT_EQ(pow.PortIndexOf(&pow.m_nValue), 0);
    EXPECT_EQ(pow.PortIndexOf(&pow.m_nValueY), 1);
    // A field that is not a port operand answers 0xFF, even though it belongs to the same unit.
    EXPECT_EQ(pow.PortIndexOf(&pow.m_nFormatX), 0xFF);

    pow.m_nValue = 7;
    // The format decides how the stored int is read: Y gives its bits back as the float 0.5, while
    // X, left in its default format, gives the integer 7.
    pow.m_nFormatY = 2;
    pow.m_nValueY = FloatBits(0.5f);
    Value x = pow.GetPortValue(0);
    EXPECT_EQ(x.kind, ValueKind::Int);
    EXPECT_EQ(*x.AsInteger(), 7);
    Value y = pow.GetPortValue(1);
    EXPECT_EQ(y.kind, ValueKind::Float);
    EXPECT_EQ(*y.AsFloat(), 0.5f);
    EXPECT_EQ(pow.GetPortValue(2).kind, ValueKind::Invalid);

    TestVar var;
    var.value = Value::Integer(ValueKind::Int, 12);
    // A linked variable takes precedence over the stored operand, and its own kind counts: the
    // port now gives the integer 12 although Y's format is Float.
    pow.m_linkY.var = &var;
    EXPECT_EQ(*pow.GetPortValue(1).AsInteger(), 12);
}

TEST(UnitActExponent, FoldsXThenYByTheirFormats)
{
    TestVar half;
    half.value = Value::Real(0.5f);
    TestVar panelOnly;
    CUnitActExponentSqrt root;
    root.m_nFormatX = 0;
    root.m_nFormatY = 2;
    // One variable feeds both links, and each is converted by the format of its own operand: X
    // becomes 0, Y the bit pattern 0x3F000000.
    root.m_linkValue.var = &half; // Dec: 0.5 truncated
    root.m_linkY.var = &half;     // Float: 0.5
    root.FoldConstantLinks();
    EXPECT_FALSE(root.m_linkValue.IsBound());
    EXPECT_FALSE(root.m_linkY.IsBound());
    EXPECT_EQ(root.m_nValue, 0);
    EXPECT_EQ(root.m_nValueY, FloatBits(0.5f));

    root.m_nValueY = 3;
    // This variable was given no constant, so there is nothing to fold: the link stays and the 3
    // set above is not overwritten.
    root.m_linkY.var = &panelOnly;
    root.FoldConstantLinks();
    EXPECT_TRUE(root.m_linkY.IsBound());
    EXPECT_EQ(root.m_nValueY, 3);
}

} // namespace
