// The array and the structure at run time: their records worked out by hand
// from the editor's writers, the elements packed into the block, the block
// operand copied over its start, and an index outside stopping the list.
#include <gtest/gtest.h>

#include <cstring>

#include "RunDataSupport.h"
#include "RunRecordBuilder.h"
#include "RunStatementFixture.h"
#include "common/records/RecordCodes.h"
#include "common/records/RecordError.h"
#include "runtime/RunActStruct.h"
#include "runtime/RunArray.h"
#include "runtime/RunContext.h"
#include "runtime/RunUnitFactory.h"
#include "runtime/RunVar.h"

namespace {

using records::OpcodeByte;
using records::StatementOpcode;
using records::DownloadCode::ReadPanel;

// Fixture for the array and the structure. Its Load checks that the whole record was read, and
// DataOf turns a value into bytes that can be compared with a packed block.
class RunBlockStatementTest : public RunStatementFixture {
protected:
    RunBlockStatementTest() : RunStatementFixture(16, 64, 16) {}

    std::unique_ptr<CRunUnit> Load(const Bytes& bytes)
    {
        // The qualified name is needed: this Load hides the one of the base, and a plain call
        // would call itself without end.
        std::unique_ptr<CRunUnit> unit = RunStatementFixture::Load(bytes);
        EXPECT_EQ(consumed, bytes.size()) << "the record is read to its last byte";
        return unit;
    }
    static Bytes DataOf(const CRunValue& v)
    {
        // A value without data gives an empty vector, so the null pointer is not used for the
        // range.
        return v.GetData() ? Bytes(v.GetData(), v.GetData() + v.GetSize()) : Bytes{};
    }

};

// A read of the PSW word at address a, used as a child unit so that an operand follows what a test
// puts into data.Psw().
Bytes ReadWord(uint32_t a)
{
    return RunRecord(ReadPanel).U8(3).U8(1).U32(a).U32(records::kNoField).U16(1);
}

// A linked array of three words 0x1111, 0x2222, 0x3333 at `index`; its block
// operand a read of PSW0 (child 1) or unbound.
Bytes ThreeWords(uint16_t index, bool blockBound)
{
    RunRecord r(records::DownloadCode::Array, true, blockBound ? std::vector<Bytes>{ReadWord(0)} : std::vector<Bytes>{});
    // The index and the block operand are each followed by a reference, as is each element below;
    // an unbound one leaves the constant in force.
    r.U8(3).U16(0).U16(3).U16(index).Unbound().U8(0);
    if (blockBound)
        r.UnitRef(1);
    else
        r.Unbound();
    return r.U16(0x1111).Unbound().U16(0x2222).Unbound().U16(0x3333).Unbound();
}

TEST_F(RunBlockStatementTest, AnArrayAnswersTheElementAtItsIndex)
{
    auto array = Load(ThreeWords(2, false));
    CRunValue v;
    EXPECT_EQ(array->Execute(&ctx, nullptr, &v), 1);
    EXPECT_EQ(v.GetKind(), kValueWord);
    // The index counts from 0, so 2 is the third word.
    EXPECT_EQ(v.GetWord(), 0x3333);
    ASSERT_TRUE(array->GetProperty(1, &v));
    // Attribute 1 is the whole block, the elements one after the other without gaps.
    EXPECT_EQ(DataOf(v), (Bytes{0x11, 0x11, 0x22, 0x22, 0x33, 0x33}));
    ASSERT_TRUE(array->GetProperty(3, &v));
    EXPECT_EQ(v.GetWord(), 0x2222) << "attribute 2 + i is element i";
    // Three elements take attributes 2 to 4, which makes 5 the first one refused.
    EXPECT_FALSE(array->GetProperty(5, &v));

    // Index 3 equals the number of elements and is the first one outside.
    auto outside = Load(ThreeWords(3, false));
    // The flag is cleared and the value set to 7 beforehand, so the checks show that Execute
    // raised the flag and left the value untouched.
    ctx.resultFlag = 0;
    v.SetLong(7);
    EXPECT_EQ(outside->Execute(&ctx, nullptr, &v), 0);
    EXPECT_EQ(ctx.resultFlag.load(), 1);
    EXPECT_EQ(v.GetLong(), 7) << "nothing read";
}

TEST_F(RunBlockStatementTest, ABlockOperandOfFewerBytesKeepsTheRestOfTheBlock)
{
    data.Psw().SetWord(0, 0xBEEF);
    auto array = Load(ThreeWords(0, true));
    CRunValue v;
    EXPECT_EQ(array->Execute(&ctx, nullptr, &v), 1);
    // The operand's bytes win over the constant 0x1111 of element 0, and the element is taken from
    // the block after the copy.
    EXPECT_EQ(v.GetWord(), 0xBEEF);
    ASSERT_TRUE(array->GetProperty(1, &v));
    // The word is stored low byte first and covers two of the six bytes; the other four still hold
    // elements 1 and 2.
    EXPECT_EQ(DataOf(v), (Bytes{0xEF, 0xBE, 0x22, 0x22, 0x33, 0x33}));
}

TEST_F(RunBlockStatementTest, AnArrayOfFourBytesAnswersItsBlockAsFourBytes)
{
    // A constant record has no references: the index 1, the block operand 0 and the elements 1 to
    // 4 follow each other directly.
    const Bytes plain = RunRecord(records::DownloadCode::Array).U8(2).U16(0).U16(4).U16(1).U8(0).U8(1).U8(2).U8(3).U8(4);
    auto array = Load(plain);
    CRunValue v;
    ASSERT_TRUE(array->GetProperty(1, &v));
    EXPECT_EQ(v.GetSize(), 4);
    EXPECT_EQ(DataOf(v), Bytes(4, 0)) << "a constant array keeps its zeros";
    EXPECT_EQ(array->Execute(&ctx, nullptr, &v), 1);
    EXPECT_EQ(v.GetKind(), kValueByte);
    // Attribute 0 is the index.
    ASSERT_TRUE(array->GetProperty(0, &v));
    EXPECT_EQ(v.GetLong(), 1);

    const Bytes bits = RunRecord(records::DownloadCode::Array, true).U8(1).U16(0).U16(1).U16(0).Unbound().U8(0).Unbound().U8(5).Unbound();
    auto flags = Load(bits);
    EXPECT_EQ(flags->Execute(&ctx, nullptr, &v), 1);
    EXPECT_EQ(v.GetKind(), kValueByte) << "executed, a bit answers its byte";
    ASSERT_TRUE(flags->GetProperty(2, &v));
    EXPECT_EQ(v.GetKind(), kValueBool) << "as an attribute, a BOOL";
    // The element was written as 5; as a BOOL it is reduced to 1.
    EXPECT_EQ(v.GetBool(), 1);
}

TEST_F(RunBlockStatementTest, AStructurePacksItsItemsAndReadsItsIndexEachTime)
{
    // A word 0x1234, a string of 3 bytes taken from PSW5 (a word: 2 bytes),
    // a bit 1; the index from PSW6 (child 2).
    data.Psw().SetWord(5, 0x6261);
    data.Psw().SetWord(6, 1);
    // Child 1 feeds the string and child 2 the index. With PSW6 at 1 the index selects the second
    // item, the string, instead of the constant 0.
    const Bytes record = RunRecord(OpcodeByte(StatementOpcode::Struct), true, {ReadWord(5), ReadWord(6)})
                             .U8(3).U8(0).UnitRef(2)
                             .U8(3).U16(0x1234).Unbound()
                             .U8(5).U16(3).Raw({0x20, 0x20, 0x20}).UnitRef(1)
                             .U8(1).U8(1).Unbound()
                             .U8(3).U8(0).Unbound();
    auto structure = Load(record);
    CRunValue v;
    EXPECT_EQ(structure->Execute(&ctx, nullptr, &v), 1);
    // PSW5 supplies two of the three bytes. The last is 0 and not the 0x20 of the record's
    // constant, which a bound string does not use.
    EXPECT_EQ(DataOf(v), (Bytes{0x61, 0x62, 0x00})) << "the string starts as zeros";
    // Attribute 4 is the block, behind the three items: 2 + 3 + 1 bytes without padding. In the
    // array the block comes before the elements, as attribute 1.
    ASSERT_TRUE(structure->GetProperty(4, &v));
    EXPECT_EQ(DataOf(v), (Bytes{0x34, 0x12, 0x61, 0x62, 0x00, 0x01}));
    ASSERT_TRUE(structure->GetProperty(3, &v));
    EXPECT_EQ(v.GetKind(), kValueBool);

    data.Psw().SetWord(6, 0);
    EXPECT_EQ(structure->Execute(&ctx, nullptr, &v), 1);
    EXPECT_EQ(v.GetWord(), 0x1234);
    // Three items allow the indexes 0 to 2, so 3 stops the list just as it does for the array.
    data.Psw().SetWord(6, 3);
    ctx.resultFlag = 0;
    EXPECT_EQ(structure->Execute(&ctx, nullptr, &v), 0);
    EXPECT_EQ(ctx.resultFlag.load(), 1);
}

TEST_F(RunBlockStatementTest, AnItemKindOutsideOneToFiveFailsTheLoad)
{
    // The kinds 6 and 0 lie directly outside the two ends of the allowed range.
    const Bytes structure = RunRecord(OpcodeByte(StatementOpcode::Struct)).U8(1).U8(0).U8(6).U8(0).U8(0).U8(0);
    const Bytes array = RunRecord(records::DownloadCode::Array).U8(0).U16(0).U16(1).U16(0).U8(0).U8(0);
    for (const Bytes& bytes : {structure, array}) {
        platform::ByteReader in(bytes);
        // The error has to be a RecordFormatError, raised while loading and not at the first
        // execution.
        EXPECT_THROW(LoadTopLevelUnit(in, registry, data), records::RecordFormatError);
    }
    // The kind is the same 0 refused above, so it is the element that makes it an error; Load also
    // checks that the record is read to its end.
    Load(RunRecord(records::DownloadCode::Array).U8(0).U16(0).U16(0).U16(0).U8(0)); // no elements: any kind
}

} // namespace
