// The Struct statement: its download record and saved blocks worked out by
// hand, damaged blocks, the ports that follow the members, SetMembers and
// the variables it deletes, and the passes of the download copy.
#include "editor/statements/UnitActStruct.h"

#include <gtest/gtest.h>

#include "RecordCheck.h"
#include "StatementTestSupport.h"
#include "editor/model/FixupList.h"
#include "editor/model/UnitServices.h"
#include "editor/statements/UnitActOnePort.h"

namespace {

using Bytes = std::vector<uint8_t>;
using record_check::Join;
using record_check::ExpectRecord;
using record_check::Read;
using M = StructMember;

const Bytes kUnbound(8, 0xFF); // a saved empty link
const Bytes kNoRef{0x00};      // the reference of an empty link

// Leaves m_link as constructed, which is unbound; tests that need a link set it on the member
// afterwards.
StructMember Member(int type, int value)
{
    StructMember m;
    m.m_nType = type;
    m.m_nValue = value;
    return m;
}

// The example of three members: Bool 1, Word 300, a String of length 3.
StructMemberList Example()
{
    // 300 does not fit in a byte, so any Struct with this list saves in the wider version 1
    // layout.
    return {Member(M::kBool, 1), Member(M::kWord, 300), Member(M::kString, 3)};
}

// The saved bytes of a Struct up to its own block.
Bytes BeforeBlock(const CUnitActStruct& s)
{
    // Saves a Struct with the same Index but no members and cuts off its block, whose size is then
    // fixed: 2 bytes of version, 4 of count, 1 of Struct Data and 8 of link, 15 in all. Only
    // m_nValue is copied, so this fits a Struct without attached units or a linked Index.
    CUnitActStruct empty;
    empty.m_nValue = s.m_nValue;
    Bytes bytes = UnitToBytes(empty);
    bytes.resize(bytes.size() - (2 + 4 + 1 + kUnbound.size()));
    return bytes;
}

// ---- Download record ----------------------------------------------------------------

TEST(UnitActStruct, TheExampleAndAnEmptyStructDownloadAsWorkedOutByHand)
{
    CUnitActStruct s;
    s.m_nValue = 2;
    s.m_byStructData = 9;
    s.m_members = Example();
    // The order is member count, Index with its reference, the members, their size in words, then
    // Struct Data with its reference. A member's code is its type plus one, so a String, type 4,
    // is written as 0x05. A String also carries its length as two bytes and then that many bytes
    // of 0x65.
    ExpectRecord(s, Join({{0x3E, 0xFF, 0x00, 0x00, 0x00}, {0x03}, {0x02}, kNoRef,
                          {0x01, 0x01}, kNoRef,                       // Bool 1
                          {0x03, 0x2C, 0x01}, kNoRef,                 // Word 300
                          {0x05, 0x03, 0x00, 0x65, 0x65, 0x65}, kNoRef, // String of 3
                          {0x04},                                     // (1 + 2 + 5 + 1) / 2 words
                          {0x09}, kNoRef}));

    // Without members the count and the word total are both 0, but the total is still written.
    CUnitActStruct empty;
    ExpectRecord(empty, Join({{0x3E, 0xFF, 0x00, 0x00, 0x00}, {0x00}, {0x00}, kNoRef, {0x00}, {0x00}, kNoRef}));
}

TEST(UnitActStruct, AMemberOfAnUnknownTypeWritesItsCodeAndReferenceOnly)
{
    CUnitActStruct s;
    // Type 7 becomes code 0x08 and its value 1000 is dropped. It adds nothing to the size either:
    // the Dword's 4 bytes alone give (4 + 1) / 2 = 2 words.
    s.m_members = {Member(7, 1000), Member(M::kDword, -2)};
    ExpectRecord(s, Join({{0x3E, 0xFF, 0x00, 0x00, 0x00}, {0x02}, {0x00}, kNoRef, {0x08}, kNoRef,
                          {0x04, 0xFE, 0xFF, 0xFF, 0xFF}, kNoRef, {0x02}, {0x00}, kNoRef}));
}

TEST(UnitActStruct, AListTheRecordCannotCountIsNotWritten)
{
    CUnitActStruct s;
    // The word total is a single byte, so 255 is its ceiling. A String counts its length plus 2:
    // 509 gives (511 + 1) / 2 = 256, while 508 gives (510 + 1) / 2 = 255.
    s.m_members = {Member(M::kString, 509)}; // 511 bytes: 256 words
    TestDownload d;
    EXPECT_THROW(s.GetDownloadSize(d.ctx), DownloadError);
    s.m_members = {Member(M::kString, 508)}; // 255 words
    EXPECT_NO_THROW(s.GetDownloadSize(d.ctx));
    // Bools take one byte each, so the word total stays well within range and it is the member
    // count that is refused.
    s.m_members.assign(CUnitActStruct::kMaxMembers + 1, Member(M::kBool, 0));
    EXPECT_THROW(s.GetDownloadSize(d.ctx), DownloadError);
}

// ---- Saved blocks -------------------------------------------------------------------

TEST(UnitActStruct, ByteValuesSaveVersion0AndWiderOnesVersion1)
{
    CUnitActStruct narrow;
    narrow.m_byStructData = 5;
    // 255 is the largest value that still permits version 0, where a member takes 10 bytes: type,
    // one value byte and the link.
    narrow.m_members = {Member(M::kByte, 255), Member(M::kString, 3)};
    const Bytes v0 = Join({BeforeBlock(narrow), {0x00, 0x00}, {0x02, 0x00, 0x00, 0x00}, {0x01, 0xFF}, kUnbound,
                           {0x04, 0x03}, kUnbound, {0x05}, kUnbound});
    EXPECT_EQ(UnitToBytes(narrow), v0);
    EXPECT_EQ(narrow.GetSaveSize(SaveScope(narrow)), static_cast<int>(v0.size()));

    CUnitActStruct wide;
    // A single wide value, the 300, moves the whole list to four-byte values, so even Bool 1 is
    // stored as 01 00 00 00 and a member takes 13 bytes. Struct Data keeps one byte in both
    // versions.
    wide.m_members = Example();
    const Bytes v1 = Join({BeforeBlock(wide), {0x01, 0x00}, {0x03, 0x00, 0x00, 0x00}, {0x00, 0x01, 0x00, 0x00, 0x00},
                           kUnbound, {0x02, 0x2C, 0x01, 0x00, 0x00}, kUnbound, {0x04, 0x03, 0x00, 0x00, 0x00},
                           kUnbound, {0x00}, kUnbound});
    EXPECT_EQ(UnitToBytes(wide), v1);
    // The announced size has to equal the bytes really written, in both layouts.
    EXPECT_EQ(wide.GetSaveSize(SaveScope(wide)), static_cast<int>(v1.size()));

    for (const Bytes* bytes : {&v0, &v1}) {
        std::string error;
        std::unique_ptr<CUnit> back = Read(*bytes, &error);
        auto* loaded = dynamic_cast<CUnitActStruct*>(back.get());
        ASSERT_NE(loaded, nullptr) << error;
        // Saving again must choose the same version from the loaded values, so each layout comes
        // back byte for byte.
        EXPECT_EQ(UnitToBytes(*loaded), *bytes);
    }
    auto loaded = Read(v1);
    EXPECT_EQ(static_cast<CUnitActStruct&>(*loaded).m_members[1].m_nValue, 300);
}

TEST(UnitActStruct, DamagedBlocksFailTheLoad)
{
    CUnitActStruct s;
    s.m_members = Example();
    const Bytes before = BeforeBlock(s);
    // A complete version 0 member of 10 bytes: type 1, value 7, no link.
    const Bytes member = Join({{0x01, 0x07}, kUnbound});
    struct Case {
        const char* name;
        Bytes block;
    };
    // Each block has one defect. With two members announced, 9 bytes remain after the first, one
    // short of another member. The 254 members have all their 2540 bytes, so the count is what
    // fails, and the version 2 block is otherwise complete. The last one stops after the Struct
    // Data byte, without its 8 link bytes.
    const Case cases[] = {
        {"a count larger than the bytes", Join({{0x00, 0x00}, {0xFF, 0xFF, 0xFF, 0xFF}, member, {0x00}, kUnbound})},
        {"two members announced, one there", Join({{0x00, 0x00}, {0x02, 0x00, 0x00, 0x00}, member, {0x00}, kUnbound})},
        {"254 members", Join({{0x00, 0x00}, {0xFE, 0x00, 0x00, 0x00}, Bytes(254 * 10, 0xFF), {0x00}, kUnbound})},
        {"a newer version", Join({{0x02, 0x00}, {0x00, 0x00, 0x00, 0x00}, {0x00}, kUnbound})},
        {"no Struct Data link", Join({{0x00, 0x00}, {0x01, 0x00, 0x00, 0x00}, member, {0x00}})},
    };
    // A load that fails must also say why, so the message may not be empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(Read(Join({before, c.block}), &error), nullptr);
        EXPECT_FALSE(error.empty());
    }
    // 253 members read.
    std::string error;
    // The same layout at the limit, 0xFD members, loads. It shows that the 254 case fails on its
    // count and not on its form.
    Bytes many = Join({before, {0x00, 0x00}, {0xFD, 0x00, 0x00, 0x00}});
    for (int i = 0; i < 253; ++i)
        many = Join({many, member});
    EXPECT_NE(Read(Join({many, {0x00}, kUnbound}), &error), nullptr) << error;
}

// ---- Ports --------------------------------------------------------------------------

TEST(UnitActStruct, PortsFollowTheMembers)
{
    // The Index is port 0, member i is port i + 1 and Struct Data comes last. Its number therefore
    // moves with the list, from 1 here to 6 with five members.
    CUnitActStruct s;
    EXPECT_EQ(s.GetPortCount(), 2);
    std::vector<PortInfo> info;
    s.GetPortInfo(info);
    EXPECT_EQ(info, (std::vector<PortInfo>{{107, 10}, {108, 10}}));

    // These values do not all fit their types, and type 9 is unknown, to show what each port makes
    // of its stored number.
    s.m_members = {Member(M::kBool, 0x101), Member(M::kWord, 0x12345), Member(M::kDword, -1), Member(M::kString, 3),
                   Member(9, 4)};
    s.m_nValue = 6;
    EXPECT_EQ(s.GetPortCount(), 7);
    info.clear();
    s.GetPortInfo(info);
    EXPECT_EQ(info, (std::vector<PortInfo>{{107, 10}, {104, 10, 0}, {104, 10, 1}, {104, 10, 2}, {104, 10, 3},
                                           {104, 10, 4}, {108, 10}}));
    // Ports are found by the address of the field, so an unrelated int has none. Pointers to
    // members must be taken again after the list changes, since a vector may move its elements.
    EXPECT_EQ(s.PortIndexOf(&s.m_nValue), 0);
    EXPECT_EQ(s.PortIndexOf(&s.m_members[2].m_nValue), 3);
    EXPECT_EQ(s.PortIndexOf(&s.m_byStructData), 6);
    int other = 0;
    EXPECT_EQ(s.PortIndexOf(&other), CUnit::kNoPort);

    struct Expect {
        int kind;
        int64_t value;
    };
    // The Bool gives 1 for 0x101, the Word keeps the low 16 bits of 0x12345, and -1 reads as the
    // unsigned 0xFFFFFFFF, hence the 64-bit field. A String gives its length as a DWord.
    const Expect expected[] = {{ValueKind::Int, 6},    {ValueKind::Byte, 1},         {ValueKind::Word, 0x2345},
                               {ValueKind::DWord, 0xFFFFFFFF}, {ValueKind::DWord, 3}};
    for (int port = 0; port < 5; ++port) {
        const Value v = s.GetPortValue(port);
        EXPECT_EQ(v.kind, expected[port].kind) << port;
        ASSERT_NE(v.AsInteger(), nullptr) << port;
        EXPECT_EQ(*v.AsInteger(), expected[port].value) << port;
    }
    EXPECT_EQ(s.GetPortValue(5).kind, ValueKind::None); // a type outside the five
    EXPECT_EQ(s.GetPortValue(6).kind, ValueKind::NoValue);
    EXPECT_EQ(s.GetPortValue(7).kind, ValueKind::Invalid);
    EXPECT_EQ(s.GetVarValue().kind, ValueKind::NoValue);

    TestVar var;
    var.value = Value::Integer(ValueKind::Int, 77);
    // Member 1 is port 2. Its bound link takes precedence over the stored number, so 77 comes back
    // in place of 0x2345.
    s.m_members[1].m_link.var = &var;
    EXPECT_EQ(*s.GetPortValue(2).AsInteger(), 77);
    // Struct Data is one byte wide, so 0x1FF ends up as 0xFF.
    s.SetPortValue(6, 0x1FF);
    EXPECT_EQ(s.m_byStructData, 0xFF);
}

// ---- Members ------------------------------------------------------------------------

TEST(UnitActStruct, SetMembersDeletesOnlyTheVariablesOfRemovedMembers)
{
    CUnitActStruct s;
    CUnit* vars[4];
    // The Struct owns all four variables through its attach list; the array and the links merely
    // point to them. Once SetMembers has deleted vars[1], that pointer must not be used.
    for (CUnit*& v : vars)
        v = s.AppendAttached(std::make_unique<TestVar>());
    s.m_members = Example();
    for (int i = 0; i < 3; ++i)
        s.m_members[static_cast<size_t>(i)].m_link.var = vars[i];
    s.m_linkStructData.var = vars[3];

    // The copy carries the links along, so the kept members still name their variables in the new
    // list. Just vars[1] is named by a removed member and by nothing that remains.
    StructMemberList without = s.m_members;
    without.erase(without.begin() + 1);
    EXPECT_TRUE(s.SetMembers(without));
    ASSERT_EQ(s.m_members.size(), 2u);
    EXPECT_EQ(s.m_members[0].m_link.var, vars[0]);
    EXPECT_EQ(s.m_members[1].m_link.var, vars[2]);
    ASSERT_EQ(s.m_attachList.size(), 3u);
    for (CUnit* kept : {vars[0], vars[2], vars[3]})
        EXPECT_TRUE(s.ContainsUnit(kept));

    // A variable the Index or Struct Data still names stays.
    s.m_linkValue.var = vars[0];
    s.m_linkStructData.var = vars[2];
    // Removing both members would release vars[0] and vars[2], but the Index and Struct Data name
    // them now. No link names vars[3] any more, yet it stays too, because no removed member named
    // it. That makes three.
    EXPECT_TRUE(s.SetMembers({}));
    EXPECT_TRUE(s.m_members.empty());
    EXPECT_EQ(s.m_attachList.size(), 3u);
}

// ---- The download copy's passes -----------------------------------------------------

TEST(UnitActStruct, AttributeLinksBecomePortLinksButStructDataStays)
{
    CUnitActNot holder;
    auto* source = static_cast<CUnitActStruct*>(holder.AppendMember(std::make_unique<CUnitActStruct>()));
    source->m_members = Example();
    // Port 2 of the source is its member 1, as the Index takes port 0. The resolved links have to
    // end up with this number.
    ASSERT_TRUE(holder.AddAttrLink(0, 1, 2)); // the source's second member
    UnitAttr* attr = &holder.m_attrList.front();

    CUnitActStruct s;
    s.m_members = Example();
    // All three links start out identical, so any difference afterwards comes from which field
    // holds them.
    for (LinkRecord* link : {&s.m_linkValue, &s.m_members[0].m_link, &s.m_linkStructData}) {
        link->unit = &holder;
        link->attr = attr;
    }
    s.ResolveAttrLinks();
    for (const LinkRecord* link : {&s.m_linkValue, &s.m_members[0].m_link}) {
        EXPECT_EQ(link->unit, source);
        EXPECT_TRUE(link->byIndex);
        EXPECT_EQ(link->index, 2);
    }
    // The unit is still the holder and the attribute is still set, so this link was left untouched
    // and not emptied.
    EXPECT_EQ(s.m_linkStructData.unit, &holder);
    EXPECT_FALSE(s.m_linkStructData.byIndex);
    EXPECT_EQ(s.m_linkStructData.attr, attr);
}

TEST(UnitActStruct, LinksToRemovedUnitsAreEmptied)
{
    CUnitActNot removed;
    CUnit* inner = removed.AppendAttached(std::make_unique<TestVar>());
    CUnitActNot kept;
    CUnitActStruct s;
    s.m_members = Example();
    LinkToPort(s.m_linkValue, removed, 0);
    // This link names a variable attached to the removed unit, not the unit itself. It has to be
    // emptied as well, since the variable goes away with its owner.
    s.m_members[0].m_link.var = inner;
    LinkToPort(s.m_members[1].m_link, kept, 0);
    LinkToPort(s.m_linkStructData, removed, 0);
    s.UnlinkUnits({&removed});
    EXPECT_FALSE(s.m_linkValue.IsBound());
    EXPECT_FALSE(s.m_members[0].m_link.IsBound());
    // The link to a unit outside the list survives, so the pass compares targets and does not
    // clear every link.
    EXPECT_EQ(s.m_members[1].m_link.unit, &kept);
    EXPECT_FALSE(s.m_linkStructData.IsBound());
}

TEST(UnitActStruct, FoldingTakesWhatTheRecordCarries)
{
    auto constant = [](int v) {
        auto var = std::make_unique<TestVar>();
        var->value = Value::Integer(ValueKind::Int, v);
        return var;
    };
    // The unique_ptrs own these variables and the links borrow them, so they must outlive both
    // folding calls. c300 serves two fields to contrast the Index with a Byte member.
    auto c7 = constant(7), c300 = constant(300), big = constant(0x12345), five = constant(5);
    CUnitActStruct s;
    s.m_members = {Member(M::kWord, 0), Member(M::kString, 3), Member(M::kByte, 0), Member(M::kDword, 0)};
    s.m_linkValue.var = c300.get();          // an Index that does not fit its byte
    s.m_members[0].m_link.var = big.get();   // a Word takes the low 16 bits
    s.m_members[1].m_link.var = five.get();  // a String keeps its link
    s.m_members[2].m_link.var = c300.get();  // a Byte its low byte
    s.m_members[3].m_link.var = big.get();
    s.m_linkStructData.var = c7.get();       // not folded
    // The Index folds only when the constant fits its byte, while number members cut it to their
    // width: 300 leaves the Index linked at 0 but gives the Byte 44. Folding 5 into the String
    // would change its length of 3, so that link stays.
    s.FoldConstantLinks();
    EXPECT_TRUE(s.m_linkValue.IsBound());
    EXPECT_EQ(s.m_nValue, 0);
    EXPECT_FALSE(s.m_members[0].m_link.IsBound());
    EXPECT_EQ(s.m_members[0].m_nValue, 0x2345);
    EXPECT_TRUE(s.m_members[1].m_link.IsBound());
    EXPECT_EQ(s.m_members[1].m_nValue, 3);
    EXPECT_EQ(s.m_members[2].m_nValue, 300 & 0xFF);
    EXPECT_EQ(s.m_members[3].m_nValue, 0x12345);
    EXPECT_TRUE(s.m_linkStructData.IsBound());

    // The same call now meets an Index constant that fits, so the link is emptied and 7 is stored.
    s.m_linkValue.var = c7.get();
    s.FoldConstantLinks();
    EXPECT_FALSE(s.m_linkValue.IsBound());
    EXPECT_EQ(s.m_nValue, 7);
}

} // namespace
