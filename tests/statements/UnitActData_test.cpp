// The data and assign statements: their records worked out by hand, the
// saved blocks with their texts, a text without its zero, the assign
// statement's ports and folding, an attribute written into a text port,
// and the data cell's folding.
#include "editor/statements/UnitActData.h"

#include <gtest/gtest.h>

#include <bit>

#include "StatementTestSupport.h"
#include "editor/model/FixupList.h"
#include "editor/model/UnitAttr.h"
#include "editor/model/UnitServices.h"

namespace {

using Bytes = std::vector<uint8_t>;

int FloatBits(float f)
{
    return std::bit_cast<int>(f);
}

Bytes Join(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Bytes kNoChildren{0x00, 0x00, 0x00};
const Bytes kVarChild{0x00, 0x00, 0x01, kTestVarCode, 0x00, 0x00, 0x00, 0x00};
const Bytes kVarRef{0x01, 0x01, 0x00};
const Bytes kUnbound(8, 0xFF);

std::unique_ptr<CUnitActDataAssign> Assign(uint8_t width, int format, std::string target, std::string source,
                                           uint8_t length = 0)
{
    auto a = std::make_unique<CUnitActDataAssign>();
    a->m_byBitLength = width;
    a->m_nFormat = format;
    a->m_strTarget = std::move(target);
    a->m_strSource = std::move(source);
    a->m_byStrLength = length;
    return a;
}

// The record read back writes the same bytes and keeps every field.
void ExpectReadsBack(const CUnitActDataAssign& a)
{
    const Bytes saved = UnitToBytes(a);
    EXPECT_EQ(static_cast<int>(saved.size()), a.GetSaveSize(SaveScope(a)));
    size_t position = 0;
    std::string error;
    std::unique_ptr<CUnit> loaded = BytesToUnit(saved, position, &error);
    auto* back = dynamic_cast<CUnitActDataAssign*>(loaded.get());
    ASSERT_NE(back, nullptr) << error;
    EXPECT_EQ(back->m_byBitLength, a.m_byBitLength);
    EXPECT_EQ(back->m_nFormat, a.m_nFormat);
    EXPECT_EQ(back->m_strTarget, a.m_strTarget);
    EXPECT_EQ(back->m_strSource, a.m_strSource);
    EXPECT_EQ(back->m_byStrLength, a.m_byStrLength);
    EXPECT_EQ(back->m_linkValue.IsBound(), a.m_linkValue.IsBound());
    EXPECT_EQ(back->m_linkSource.IsBound(), a.m_linkSource.IsBound());
    EXPECT_EQ(UnitToBytes(*back), saved);
}

TEST(UnitActDataValue, RecordAndNoValueInTheEditor)
{
    CUnitActDataValue data;
    EXPECT_EQ(data.GetName(), " Data ");
    TestDownload d;
    const Bytes fresh = Join(Join({0x31, 0x00}, kNoChildren), {0x00, 0x00, 0x00, 0x00});
    EXPECT_EQ(data.GetDownloadSize(d.ctx), static_cast<int>(fresh.size()));
    EXPECT_EQ(d.Write(data), fresh);
    EXPECT_EQ(data.GetVarValue().kind, ValueKind::NoValue);
    EXPECT_EQ(data.GetPortValue(0).kind, ValueKind::NoValue);
    EXPECT_EQ(data.GetPortValue(1).kind, ValueKind::Invalid);

    auto linked = std::make_unique<CUnitActDataValue>();
    linked->m_nFormat = 2; // not written
    linked->m_nValue = 0x01020304;
    linked->m_linkValue.var = linked->AppendAttached(std::make_unique<TestVar>());
    const Bytes expected = Join(Join({0x31, 0xFF}, kVarChild), Join({0x04, 0x03, 0x02, 0x01}, kVarRef));
    TestDownload d2;
    EXPECT_EQ(linked->GetDownloadSize(d2.ctx), static_cast<int>(expected.size()));
    EXPECT_EQ(d2.Write(*linked), expected);

    const Bytes saved = UnitToBytes(*linked);
    EXPECT_EQ(Bytes(saved.end() - 3, saved.end()), (Bytes{0x01, 0x00, 0x02})); // version 1, format Float
    size_t position = 0;
    std::unique_ptr<CUnit> back = BytesToUnit(saved, position);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(static_cast<CUnitActDataValue&>(*back).m_nFormat, 2);
    EXPECT_EQ(UnitToBytes(*back), saved);
}

TEST(UnitActDataValue, ALinkFoldsAsAnIntegerWhateverTheFormat)
{
    TestVar half;
    half.value = Value::Real(2.5f);
    CUnitActDataValue data;
    data.m_nFormat = 2;
    data.m_linkValue.var = &half;
    data.FoldConstantLinks();
    EXPECT_FALSE(data.m_linkValue.IsBound());
    EXPECT_EQ(data.m_nValue, 2);

    TestVar panelOnly;
    data.m_linkValue.var = &panelOnly;
    data.FoldConstantLinks();
    EXPECT_TRUE(data.m_linkValue.IsBound());
}

struct AssignCase {
    const char* name;
    std::function<std::unique_ptr<CUnitActDataAssign>()> make;
    bool linkTarget;
    Bytes tail; // after the children
};

TEST(UnitActDataAssign, RecordsByHand)
{
    const AssignCase cases[] = {
        {"WORD, Dec: 0 and 300", [] { return Assign(1, 0, "0", "300"); }, false,
         {0x01, 0x00, 0x02, 0x00, 0x00, 0x2C, 0x01}},
        {"WORD, Hex: 1A", [] { return Assign(1, 1, "0", "1A"); }, false, {0x01, 0x01, 0x02, 0x00, 0x00, 0x1A, 0x00}},
        {"DWORD, Float: 1.5", [] { return Assign(2, 2, "", "1.5"); }, false,
         {0x02, 0x02, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x3F}},
        {"BYTE, Unsigned: -1 is FF, no number is 0", [] { return Assign(0, 3, "none", "-1"); }, false,
         {0x00, 0x03, 0x01, 0x00, 0xFF}},
        {"BYTE, Dec: the low byte of 300", [] { return Assign(0, 0, "1", "300"); }, false,
         {0x00, 0x00, 0x01, 0x01, 0x2C}},
        {"STRING of 5: a shorter target padded, a longer source cut",
         [] { return Assign(3, 0, "AB", "Hello!", 5); }, false,
         {0x03, 0x00, 0x05, 'A', 'B', 0x00, 0x00, 0x00, 'H', 'e', 'l', 'l', 'o'}},
        {"a linked target alone: both references", [] { return Assign(1, 0, "0", "300"); }, true,
         Join(Join({0x01, 0x00, 0x02, 0x00, 0x00}, kVarRef), {0x2C, 0x01, 0x00})},
    };
    for (const AssignCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CUnitActDataAssign> a = c.make();
        if (c.linkTarget)
            a->m_linkValue.var = a->AppendAttached(std::make_unique<TestVar>());
        const Bytes expected =
            Join(Join({0x39, static_cast<uint8_t>(c.linkTarget ? 0xFF : 0x00)}, c.linkTarget ? kVarChild : kNoChildren),
                 c.tail);
        TestDownload d;
        EXPECT_EQ(a->GetDownloadSize(d.ctx), static_cast<int>(expected.size()));
        EXPECT_EQ(d.Write(*a), expected);
        ExpectReadsBack(*a);
    }
}

TEST(UnitActDataAssign, SavedBlockHoldsTheTextsWithTheirZeros)
{
    auto a = Assign(3, 1, "T", "Hi", 2);
    const Bytes block = Join(Join({0x01, 0x00, 0x01,            // data block: version 1, format Hex
                                   0x00, 0x00, 0x03,            // version 0, width STRING
                                   'H', 'i', 0x00},             // source text
                                  kUnbound),                    // source link
                             {'T', 0x00, 0x02});                // target text, string length
    const Bytes saved = UnitToBytes(*a);
    ASSERT_GE(saved.size(), block.size());
    EXPECT_EQ(Bytes(saved.end() - static_cast<std::ptrdiff_t>(block.size()), saved.end()), block);
    ExpectReadsBack(*a);

    a->m_linkSource.var = a->AppendAttached(std::make_unique<TestVar>());
    ExpectReadsBack(*a);

    // Without the last byte and the target's zero the text runs to the end.
    const Bytes noZero(saved.begin(), saved.end() - 2);
    size_t position = 0;
    std::string error;
    EXPECT_EQ(BytesToUnit(noZero, position, &error), nullptr);
    EXPECT_EQ(position, 0u);
    EXPECT_NE(error.find("terminating zero"), std::string::npos) << error;
}

TEST(UnitActDataAssign, AWidthNoPanelKnowsIsRefusedAtDownload)
{
    auto a = Assign(4, 0, "0", "1");
    TestDownload d;
    EXPECT_THROW(a->GetDownloadSize(d.ctx), DownloadError);
    auto huge = Assign(2, 0, "0", "99999999999");
    EXPECT_THROW(d.Write(*huge), DownloadError);
}

TEST(UnitActDataAssign, PortsAreTheTwoTextsByTheWidth)
{
    auto a = Assign(1, 0, "7", "300");
    EXPECT_EQ(a->GetName(), " Assign ");
    std::vector<PortInfo> info;
    a->GetPortInfo(info);
    ASSERT_EQ(info.size(), 2u);
    EXPECT_EQ(info[0].captionId, 32);
    EXPECT_EQ(info[1].captionId, 33);
    int* value = nullptr;
    LinkRecord* link = nullptr;
    ASSERT_TRUE(a->GetPort(1, &value, &link));
    EXPECT_EQ(link, &a->m_linkSource);
    EXPECT_EQ(a->PortIndexOf(value), 1);
    ASSERT_TRUE(a->GetPort(0, &value, &link));
    EXPECT_EQ(link, &a->m_linkValue);
    EXPECT_EQ(a->PortIndexOf(value), 0);
    EXPECT_EQ(a->PortIndexOf(&a->m_nValue), 0xFF);

    struct Case {
        uint8_t width;
        int format;
        const char* text;
        int kind;
        int64_t number;
    };
    const Case cases[] = {
        {1, 0, "300", ValueKind::Word, 300},
        {0, 0, "300", ValueKind::Byte, 44},
        {2, 1, "ff", ValueKind::DWord, 255},
        {2, 2, "1.5", ValueKind::DWord, static_cast<int64_t>(static_cast<uint32_t>(FloatBits(1.5f)))},
        {1, 0, "none", ValueKind::Word, 0},
    };
    for (const Case& c : cases) {
        auto unit = Assign(c.width, c.format, "", c.text);
        const Value v = unit->GetPortValue(1);
        ASSERT_EQ(v.kind, c.kind) << c.text;
        EXPECT_EQ(*v.AsInteger(), c.number) << c.text;
    }
    auto text = Assign(3, 0, "AB", "", 4);
    const Value t = text->GetPortValue(0);
    ASSERT_EQ(t.kind, ValueKind::String);
    EXPECT_EQ(*t.AsText(), std::string("AB\0\0", 4));
    EXPECT_EQ(Assign(2, 0, "", "99999999999")->GetPortValue(1).kind, ValueKind::NoValue);
    EXPECT_EQ(a->GetPortValue(2).kind, ValueKind::Invalid);
    TestVar twelve;
    twelve.value = Value::Integer(ValueKind::Int, 12);
    a->m_linkSource.var = &twelve;
    EXPECT_EQ(*a->GetPortValue(1).AsInteger(), 12);
}

TEST(UnitActDataAssign, FoldsTheSourceAloneByTheWidthAndFormat)
{
    struct Case {
        const char* name;
        uint8_t width;
        int format;
        Value constant;
        bool folds;
        const char* source;
        uint8_t length;
    };
    const Case cases[] = {
        {"Hex 26 becomes 1a", 1, 1, Value::Integer(ValueKind::Int, 26), true, "1a", 0},
        {"Dec -5", 0, 0, Value::Integer(ValueKind::Int, -5), true, "-5", 0},
        {"Unsigned -1", 2, 3, Value::Integer(ValueKind::Int, -1), true, "4294967295", 0},
        {"Float keeps its link", 2, 2, Value::Integer(ValueKind::Int, 3), false, "old", 0},
        {"STRING takes the text and its length", 3, 0, Value::Text("World"), true, "World", 5},
        {"STRING keeps a number's link", 3, 0, Value::Integer(ValueKind::Int, 3), false, "old", 0},
        {"STRING keeps a text of 256 bytes", 3, 0, Value::Text(std::string(256, 'x')), false, "old", 0},
        {"a panel-only value keeps its link", 1, 0, Value::None(ValueKind::NoValue), false, "old", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = Assign(c.width, c.format, "t", "old");
        TestVar source, target;
        source.value = c.constant;
        target.value = Value::Integer(ValueKind::Int, 4);
        a->m_linkSource.var = &source;
        a->m_linkValue.var = &target;
        a->FoldConstantLinks();
        EXPECT_TRUE(a->m_linkValue.IsBound()); // the target stays a link
        EXPECT_EQ(a->m_strTarget, "t");
        EXPECT_EQ(a->m_linkSource.IsBound(), !c.folds);
        EXPECT_EQ(a->m_strSource, c.source);
        EXPECT_EQ(a->m_byStrLength, c.length);
    }
    // The folded Hex text downloads as 26.
    auto hex = Assign(1, 1, "0", "old");
    TestVar twentySix;
    twentySix.value = Value::Integer(ValueKind::Int, 26);
    hex->m_linkSource.var = &twentySix;
    hex->FoldConstantLinks();
    TestDownload d;
    const Bytes written = d.Write(*hex);
    EXPECT_EQ(Bytes(written.end() - 2, written.end()), (Bytes{0x1A, 0x00}));
}

TEST(UnitActDataAssign, AnAttributeWrittenIntoTheTargetChangesThatTextAlone)
{
    auto a = Assign(1, 0, "0", "300");
    a->m_nValue = 11;
    int* slot = nullptr;
    ASSERT_TRUE(a->GetPort(CUnitActDataAssign::kPortTarget, &slot, nullptr));
    TestVar owner;
    owner.m_attrList.emplace_back();
    UnitAttr& attr = owner.m_attrList.back();
    attr.links.push_back(AttrLink::Port(a.get(), slot));
    owner.SetAttrValue(&attr, 42);
    EXPECT_EQ(a->m_strTarget, "42");
    EXPECT_EQ(a->m_strSource, "300");
    EXPECT_EQ(a->m_nValue, 11);
    ExpectReadsBack(*a);

    ASSERT_TRUE(a->GetPort(CUnitActDataAssign::kPortSource, &slot, nullptr));
    attr.links.clear();
    attr.links.push_back(AttrLink::Port(a.get(), slot));
    owner.SetAttrValue(&attr, -7);
    EXPECT_EQ(a->m_strSource, "-7");
    EXPECT_EQ(a->m_strTarget, "42");
}

} // namespace
