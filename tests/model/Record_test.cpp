// The unit record: byte layout, sizes, older versions, fix-ups, services.
#include <gtest/gtest.h>

#include "support/ModelUnits.h"
#include "editor/model/UnitServices.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Fixture shared by the record tests. Its helpers turn bytes into units and units into sizes, so a
// test can set a hand-written record beside what the class writes and counts.
class RecordTest : public ::testing::Test {
protected:
    // Reading creates each unit from the class type at the head of its record, so the test classes
    // must be registered first. This runs before every test of the fixture, so registering has to
    // bear being repeated.
    void SetUp() override { RegisterTestUnits(); }

    // Reads one unit from the front of the buffer and hands it to the caller. `end`, when given,
    // receives the position after the record, which tells whether the whole buffer was used. A
    // failed load is reported here with its error text, but null is still returned: an ASSERT
    // cannot be used in a function that returns a value, so callers check for null before they use
    // the result.
    static std::unique_ptr<CUnit> Read(const Bytes& bytes, size_t* end = nullptr)
    {
        size_t pos = 0;
        std::string error;
        auto unit = BytesToUnit(bytes, pos, &error);
        EXPECT_NE(unit, nullptr) << error;
        if (end)
            *end = pos;
        return unit;
    }
    // Builds a fresh scope with `u` as its root, so a link counts as inside only if its target
    // lies in the tree below `u`. That is the size the bytes from UnitToBytes must match.
    static size_t SizeOf(const CUnit& u) { return static_cast<size_t>(u.GetSaveSize(SaveScope(u))); }
};

// An empty link takes two 32-bit words of -1: the first says there is no variable, the second that
// there is no unit.
const Bytes kUnbound = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// Joins byte groups in order, which lets an expected record be written with one group for each
// field.
Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A unit whose class counts `extra` bytes more than it writes.
class MiscountingUnit : public PlainUnit {
public:
    explicit MiscountingUnit(int extra) : m_extra(extra) {}
    // Only the count is changed, not the writing. The record stays 114 bytes long while the class
    // claims 115 or 113.
    int GetSaveSize(const SaveScope& scope) const override { return PlainUnit::GetSaveSize(scope) + m_extra; }

private:
    int m_extra;
};

// The counted size and the bytes written are two separate computations that must agree. A class
// that changes one without the other has to fail at save time, before a record with a wrong size
// gets out.
TEST_F(RecordTest, ARecordOfAnotherSizeThanItsClassCountsIsRefused)
{
    // Both directions matter: a check for "too many" alone would let a class that counts too
    // little pass.
    for (int extra : {1, -1}) {
        const MiscountingUnit u(extra);
        try {
            UnitToBytes(u);
            ADD_FAILURE() << "a miscount of " << extra << " passed";
        } catch (const UnitSaveError& e) {
            // The message gives the class name, the class number and the bytes really written, so
            // the same text is expected for both miscounts.
            EXPECT_NE(std::string(e.what()).find("\"Plain\" (class 9001) wrote 114 bytes"), std::string::npos)
                << e.what();
        }
        // CloneUnit answers the same mismatch with null, where UnitToBytes throws.
        EXPECT_EQ(CloneUnit(u), nullptr);
    }
}

// Pins the smallest record byte for byte. Integers are little-endian, so 9001 (0x2329) starts with
// 0x29, 0x23. Any change to this layout makes records saved earlier unreadable unless the version
// number goes up with it.
TEST_F(RecordTest, BareUnitRecordIs114BytesInFieldOrder)
{
    PlainUnit u;
    const Bytes expected = Concat({
        {0x29, 0x23, 0x00, 0x00},             // class type 9001
        {0x07, 0x00},                         // record version 7
        {0x00},                               // attached count
        {0x00, 0x00},                         // member count
        {0x00, 0x00, 0x00, 0x00},             // attribute count
        {0x01},                               // shown
        {0x00, 0x00, 0x00, 0x00},             // flags
        {0xFF, 0xFF, 0xFF, 0xFF},             // template kind -1
        {0x00},                               // locked
        Bytes(16, 0x00),                      // width, height, x, y
        Bytes(8, 0x00),                       // link id, option
        {0x01, 0x00},                         // name length 1, NUL
        {0x01},                               // layout mode
        Bytes(32, 0x00),                      // ratios
        kUnbound, kUnbound, kUnbound, kUnbound // links X, Y, W, H
    });
    // The parts add up as 13 bytes of type, version and counts, 34 from shown to option, 2 for the
    // empty name, 1 for the layout mode, 32 of ratios and 32 of links.
    ASSERT_EQ(expected.size(), 114u);
    EXPECT_EQ(UnitToBytes(u), expected);
    EXPECT_EQ(SizeOf(u), 114u);
}

// Gives the fields distinct values so that two swapped fields of equal width would show up, then
// reads the same bytes back to check that reader and writer agree on the order.
TEST_F(RecordTest, BaseFieldsAreWrittenInTheirOrder)
{
    PlainUnit u;
    u.m_bShow = false;
    u.m_dwFlags = 0x05;
    u.m_nKind = 0x00030002;
    u.m_bLocked = true;
    // The rectangle is held as x, y, w, h but saved as w, h, x, y, so 0x33 and 0x44 come first in
    // the record.
    u.m_rect = {0x11, 0x22, 0x33, 0x44};
    u.m_nLinkId = 7;
    u.m_nOption = -2;
    // The length byte counts the closing NUL: "ab" is saved as 3, 'a', 'b', 0, which makes this
    // record 116 bytes instead of 114.
    u.m_strName = "ab";
    u.m_nLayoutMode = 0;
    u.m_dRatio[0] = 1.0;
    u.m_dRatio[3] = -2.0;
    const Bytes expected = Concat({
        {0x29, 0x23, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
        {0x00},                                           // shown
        {0x05, 0x00, 0x00, 0x00},                         // flags
        {0x02, 0x00, 0x03, 0x00},                         // template kind
        {0x01},                                           // locked
        {0x33, 0, 0, 0, 0x44, 0, 0, 0, 0x11, 0, 0, 0, 0x22, 0, 0, 0}, // w, h, x, y
        {0x07, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF},           // link id, option
        {0x03, 'a', 'b', 0x00},                           // name
        {0x00},                                           // layout mode
        {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}, Bytes(16, 0), {0, 0, 0, 0, 0, 0, 0x00, 0xC0}, // ratios
        kUnbound, kUnbound, kUnbound, kUnbound,
    });
    EXPECT_EQ(UnitToBytes(u), expected);
    EXPECT_EQ(SizeOf(u), expected.size());

    auto back = Read(expected);
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->m_bShow);
    EXPECT_EQ(back->m_dwFlags, 5u);
    EXPECT_EQ(back->m_nKind, 0x00030002);
    EXPECT_TRUE(back->m_bLocked);
    EXPECT_EQ(back->m_rect, u.m_rect);
    // Loading also sets the committed rectangle. Without that, a first move or restore after
    // loading would start from an empty place.
    EXPECT_EQ(back->m_rcCommit, u.m_rect);
    EXPECT_EQ(back->m_nLinkId, 7);
    EXPECT_EQ(back->m_nOption, -2);
    EXPECT_EQ(back->m_strName, "ab");
    EXPECT_EQ(back->m_nLayoutMode, 0);
    EXPECT_EQ(back->m_dRatio[0], 1.0);
    EXPECT_EQ(back->m_dRatio[3], -2.0);
    EXPECT_EQ(back->m_wVersion, 7);
}

// A link has no fixed width: 4 bytes hold a variable's index, 13 hold -1, unit index, a by-index
// byte and a number, and 8 mean unbound. The size count must pick the same form as the writer, or
// the record size no longer fits.
TEST_F(RecordTest, LinkFormsTakeFourThirteenOrEightBytes)
{
    auto root = Make();
    CUnit* var = root->AppendAttached(Make<VarUnit>());
    CUnit* child = root->AppendMember(Make());
    child->m_attrList.push_back(UnitAttr{"a", 0, {}, {}});
    // The scope lists units, not links, so it stays valid while the loop below changes the root's
    // link. The indices are root 0, var 1 and child 2, which is why 0x01 and 0x02 appear in the
    // expected bytes.
    SaveScope scope(*root);
    PlainUnit outsider;

    struct Case {
        const char* name;
        // The initialisers below follow the member order of LinkRecord: unit, byIndex, index,
        // attr, var.
        LinkRecord link;
        int size;
        Bytes bytes;
    };
    const Case cases[] = {
        {"variable", {nullptr, false, -1, nullptr, var}, 4, {0x01, 0, 0, 0}},
        {"by index", {child, true, 3, nullptr, nullptr}, 13, {0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0, 0, 0, 0x01, 0x03, 0, 0, 0}},
        {"by attribute", {child, false, -1, &child->m_attrList.front(), nullptr}, 13,
         {0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0, 0, 0, 0x00, 0x00, 0, 0, 0}},
        {"unbound", {}, 8, kUnbound},
        {"variable outside", {nullptr, false, -1, nullptr, &outsider}, 8, kUnbound},
        {"unit outside", {&outsider, true, 0, nullptr, nullptr}, 8, kUnbound},
        {"attribute missing", {child, false, -1, nullptr, nullptr}, 8, kUnbound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CUnit::GetLinkSaveSize(scope, c.link), c.size);
        // H is the last field a plain unit writes, so the link's bytes can be taken from the end
        // of the record whatever their length.
        root->m_linkH = c.link;
        Bytes bytes = UnitToBytes(*root);
        EXPECT_EQ(bytes.size(), SizeOf(*root));
        // For a 13-byte form this takes the last 13 bytes, for an unbound one the last 8.
        Bytes tail(bytes.end() - c.size, bytes.end());
        EXPECT_EQ(tail, c.bytes);
    }
}

// root (ValueUnit): attached v (variable); members c1 (ValueUnit) and c2,
// c2 with member g and an attribute fed by g's port Y.
struct LinkedTree {
    std::unique_ptr<ValueUnit> root = Make<ValueUnit>();
    VarUnit* v = nullptr;
    ValueUnit* c1 = nullptr;
    CUnit* c2 = nullptr;
    CUnit* g = nullptr;
    // The order of these steps matters. Pointers to c2's first attribute are stored in other units
    // further down, so that attribute must exist before they are set.
    LinkedTree()
    {
        root->m_strName = "root";
        root->m_nValue = 1234;
        v = static_cast<VarUnit*>(root->AppendAttached(Make<VarUnit>()));
        c1 = static_cast<ValueUnit*>(root->AppendMember(Make<ValueUnit>()));
        c2 = root->AppendMember(Make());
        g = c2->AppendMember(Make());
        c1->m_rect = {1, 2, 3, 4};
        c2->m_rect = {5, 6, 7, 8};
        g->m_rect = {9, 10, 11, 12};
        // The list is still empty here, so this call also creates attribute 0, which the next
        // lines name and fill. Unit 1 is the first member, g.
        EXPECT_TRUE(c2->AddAttrLink(0, 1, CUnit::kPortY));
        c2->m_attrList.front().name = "inner";
        c2->m_attrList.front().value = 10;

        root->m_linkX.var = v;                                                  // variable
        // ValueUnit has five ports. Numbers 0 to 3 are those of the base class and 4 is the one it
        // adds.
        root->m_linkY = LinkRecord{c1, true, 4, nullptr, nullptr};              // port of a member
        c1->m_linkW = LinkRecord{c2, false, -1, &c2->m_attrList.front(), nullptr}; // attribute of a sibling
        // g comes after c1 in the saved order, so its index points forward. The loader cannot bind
        // this link while it reads c1 and has to wait until the units are all there.
        c1->m_linkValue = LinkRecord{g, true, CUnit::kPortX, nullptr, nullptr}; // unit saved after it
        EXPECT_TRUE(root->AddAttrLink(0, 2, CUnit::kPortHeight));               // a child's height
        // Numbers from the port count upwards mean attributes, so the port count itself names
        // attribute 0 of c2. Together with the height this gives the root's attribute one link of
        // each kind.
        EXPECT_TRUE(root->AddAttrLink(0, 2, c2->GetPortCount()));               // a child's attribute
        root->m_attrList.front().name = "size";
        root->m_attrList.front().own.var = v;
        c2->m_attrList.front().own = LinkRecord{c1, true, 4, nullptr, nullptr};
    }
};

// The position in this list is the index that links store. Attached units come before members, and
// a unit's whole subtree comes before its next sibling: root 0, v 1, c1 2, c2 3, g 4. Changing the
// walk would make existing records bind to the wrong units.
TEST_F(RecordTest, SaveScopeListsUnitsInPreOrder)
{
    LinkedTree t;
    const std::vector<const CUnit*> expected = {t.root.get(), t.v, t.c1, t.c2, t.g};
    SaveScope scope(*t.root);
    EXPECT_EQ(scope.Units(), expected);
    EXPECT_EQ(scope.IndexOf(t.g), 4);
    PlainUnit outsider;
    EXPECT_EQ(scope.IndexOf(&outsider), -1);
}

// Covers each link form in one tree, then looks at the pointers themselves, because a link must
// end up at the units of the copy.
TEST_F(RecordTest, TreeWithLinksRoundTrips)
{
    LinkedTree t;
    Bytes bytes = UnitToBytes(*t.root);
    EXPECT_EQ(bytes.size(), SizeOf(*t.root));
    size_t end = 0;
    auto copy = Read(bytes, &end);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(end, bytes.size());
    // Saving the copy turns its pointers back into indices, so a link bound to the wrong unit
    // would give other bytes here.
    EXPECT_EQ(UnitToBytes(*copy), bytes) << "a read-back tree saves the same bytes";

    ASSERT_EQ(copy->GetType(), kTypeValue);
    auto* root = static_cast<ValueUnit*>(copy.get());
    ASSERT_EQ(root->m_attachList.size(), 1u);
    ASSERT_EQ(root->m_memberList.size(), 2u);
    CUnit* v = CUnit::UnitAt(root->m_attachList, 0);
    auto* c1 = static_cast<ValueUnit*>(CUnit::UnitAt(root->m_memberList, 0));
    CUnit* c2 = CUnit::UnitAt(root->m_memberList, 1);
    ASSERT_EQ(c2->m_memberList.size(), 1u);
    CUnit* g = CUnit::UnitAt(c2->m_memberList, 0);
    EXPECT_EQ(v->GetType(), kTypeVar);
    EXPECT_EQ(root->m_nValue, 1234);
    EXPECT_EQ(root->m_strName, "root");
    EXPECT_EQ(g->m_rect, (UnitRect{9, 10, 11, 12}));

    EXPECT_EQ(root->m_linkX.var, v);
    EXPECT_EQ(root->m_linkY.unit, c1);
    EXPECT_TRUE(root->m_linkY.byIndex);
    EXPECT_EQ(root->m_linkY.index, 4);
    EXPECT_EQ(c1->m_linkW.unit, c2);
    EXPECT_EQ(c1->m_linkW.attr, &c2->m_attrList.front());
    EXPECT_EQ(c1->m_linkValue.unit, g);
    EXPECT_EQ(c1->m_linkValue.index, CUnit::kPortX);

    ASSERT_EQ(root->m_attrList.size(), 1u);
    const UnitAttr& size = root->m_attrList.front();
    EXPECT_EQ(size.name, "size");
    EXPECT_EQ(size.own.var, v);
    ASSERT_EQ(size.links.size(), 2u);
    EXPECT_TRUE(size.links.front().isPort);
    EXPECT_EQ(size.links.front().portUnit, c2);
    // The record holds a unit index and a port number. The loader turns them into the address of
    // the copy's own field.
    EXPECT_EQ(size.links.front().portValue, &c2->m_rect.h) << "still linked to the height";
    EXPECT_FALSE(size.links.back().isPort);
    EXPECT_EQ(size.links.back().attrUnit, c2);
    EXPECT_EQ(size.links.back().attr, &c2->m_attrList.front());

    const UnitAttr& inner = c2->m_attrList.front();
    EXPECT_EQ(inner.name, "inner");
    EXPECT_EQ(inner.value, 10);
    EXPECT_EQ(inner.own.unit, c1);
    EXPECT_TRUE(inner.own.byIndex);
    EXPECT_EQ(inner.own.index, 4);
    ASSERT_EQ(inner.links.size(), 1u);
    EXPECT_EQ(inner.links.front().portValue, &g->m_rect.y);

    // Proves that the link is live: the value is taken from the height at the time of the call,
    // not from the number that was saved.
    c2->m_rect.h = 77;
    EXPECT_EQ(root->GetAttrValue(&size), 77);
}

// A clone must be independent of its source. Each link inside the tree has to lead to the matching
// unit of the copy, or it would dangle once the source is deleted.
TEST_F(RecordTest, CloneUnitKeepsInternalLinksInsideTheCopy)
{
    LinkedTree t;
    auto clone = CloneUnit(*t.root);
    ASSERT_NE(clone, nullptr);
    SaveScope copyScope(*clone);
    auto* root = static_cast<ValueUnit*>(clone.get());
    EXPECT_NE(root, t.root.get());
    // One link of each kind: X holds a variable, Y a unit with a port number, so the conditional
    // picks whichever pointer is set.
    for (const LinkRecord* l : {&root->m_linkX, &root->m_linkY}) {
        EXPECT_TRUE(copyScope.Contains(l->var ? l->var : l->unit));
        EXPECT_FALSE(SaveScope(*t.root).Contains(l->var ? l->var : l->unit));
    }
    for (const AttrLink& l : root->m_attrList.front().links)
        EXPECT_TRUE(copyScope.Contains(l.Target()));
    // Changing the source leaves the copy alone.
    t.c2->m_rect.h = 500;
    // 8 is the height c2 had when the copy was made. A link still leading into the source would
    // give 500.
    EXPECT_EQ(root->GetAttrValue(&root->m_attrList.front()), 8);
}

// A target outside the saved tree has no index, so the two kinds of link give way differently. A
// unit's own link is written in the 8-byte unbound form, while an entry in an attribute's link
// list is not written at all.
TEST_F(RecordTest, LinkToAPartOutsideReadsBackUnboundAndLaterFieldsStayRight)
{
    PlainUnit outsider;
    ValueUnit u;
    u.AppendMember(Make());
    u.m_linkX = LinkRecord{&outsider, true, 0, nullptr, nullptr};
    u.m_linkY.var = &outsider;
    u.m_linkValue = LinkRecord{&outsider, true, 1, nullptr, nullptr};
    // A recognisable number: if the reader took a different number of bytes for the links than the
    // writer used, this value would come back garbled.
    u.m_nValue = 0x5A5A;
    ASSERT_TRUE(u.AddAttrLink(0, 1, CUnit::kPortX));
    // Added after the good link, so two links are in memory but only one may be counted and
    // written.
    u.m_attrList.front().links.push_back(AttrLink::Port(&outsider, &outsider.m_rect.x));
    u.m_attrList.front().own.unit = &outsider;
    u.m_attrList.front().own.byIndex = true;

    Bytes bytes = UnitToBytes(u);
    EXPECT_EQ(bytes.size(), SizeOf(u));
    auto back = Read(bytes);
    ASSERT_NE(back, nullptr);
    auto* v = static_cast<ValueUnit*>(back.get());
    EXPECT_FALSE(v->m_linkX.IsBound());
    EXPECT_FALSE(v->m_linkY.IsBound());
    EXPECT_FALSE(v->m_linkValue.IsBound());
    EXPECT_EQ(v->m_nValue, 0x5A5A);
    ASSERT_EQ(v->m_attrList.size(), 1u);
    EXPECT_FALSE(v->m_attrList.front().own.IsBound());
    EXPECT_EQ(v->m_attrList.front().links.size(), 1u) << "the link to the outsider is left out";
}

// A link target is noted first and its 4-byte index filled in later, when the list of saved units
// is known. A target missing from that list is a programming error and throws, where an index of
// -1 would go unnoticed.
TEST_F(RecordTest, ResolveSaveFixupsRefusesATargetOutsideTheSavedList)
{
    PlainUnit a, b;
    platform::ByteWriter out;
    FixupList fixups;
    fixups.AddSaveFixup(&b, out);
    fixups.AddSaveFixup(&a, out);
    EXPECT_THROW(ResolveSaveFixups(fixups, {&a}, out), std::logic_error);
    // The same fix-ups can be resolved after the failed try. b was added first and stands at 1 in
    // the list, a follows with 0, hence 1, 0, 0, 0 and then 0, 0, 0, 0.
    ResolveSaveFixups(fixups, {&a, &b}, out);
    EXPECT_EQ(out.data(), (Bytes{1, 0, 0, 0, 0, 0, 0, 0}));
}

// An index that leads nowhere costs only its own link. The load goes on and the unit stays usable,
// unlike a cut-off record, which fails as a whole.
TEST_F(RecordTest, UnresolvedTargetsOnLoadDropTheirLinks)
{
    // One unit whose links and attribute name indices past the loaded list.
    platform::ByteWriter w;
    w.u32(kTypePlain);
    w.u16(7);
    w.u8(0);
    w.u16(0);
    w.u32(1);                         // one attribute
    // Attribute names have a 16-bit length that includes the NUL, while the unit's own name has a
    // single length byte.
    w.u16(2);
    w.bytes("a\0", 2);
    w.u32(0);
    w.u32(9);                         //   own link: variable 9 (missing)
    w.u32(2);                         //   two links
    w.u8(1); w.u32(5); w.u32(0);      //     port link to unit 5 (missing)
    w.u8(1); w.u32(0); w.u32(9);      //     port 9 of unit 0 (no such port)
    // After the shown byte come 33 zero bytes: flags 4, template kind 4, locked 1, rectangle 16,
    // link id and option 8.
    w.u8(1); w.zeros(4 + 4 + 1 + 16 + 8); // shown .. option
    w.u8(1); w.u8(0); w.u8(1); w.zeros(32);
    w.u32(3);                         // X: variable 3 (missing)
    w.u32(0xFFFFFFFF); w.u32(0); w.u8(0); w.u32(4); // Y: attribute 4 of unit 0 (missing)
    w.u32(0xFFFFFFFF); w.u32(8); w.u8(1); w.u32(0); // W: port of unit 8 (missing)
    // The one valid link, after several broken ones. It shows that dropping the others does not
    // disturb those that follow. Unit 0 is the record's own unit.
    w.u32(0xFFFFFFFF); w.u32(0); w.u8(1); w.u32(2); // H: own height
    auto u = Read(w.data());
    ASSERT_NE(u, nullptr);
    EXPECT_FALSE(u->m_linkX.IsBound());
    EXPECT_FALSE(u->m_linkY.IsBound());
    EXPECT_FALSE(u->m_linkW.IsBound());
    EXPECT_EQ(u->m_linkH.unit, u.get());
    EXPECT_FALSE(u->m_attrList.front().own.IsBound());
    EXPECT_TRUE(u->m_attrList.front().links.empty());
}

// Hand-made records of the older versions: one root with an attached child
// (index 1) that has one attribute. The root's attribute is bound to the
// child as a variable and feeds the child's height; the root's links are X
// variable child, Y child's port 3 (width), W child's attribute 0, H unbound.
Bytes OldRecord(uint16_t version)
{
    const bool wide = version >= 4;
    platform::ByteWriter w;
    // Attribute and link counts take one byte before version 4 and four bytes from then on.
    auto count8or32 = [&](uint32_t n) { wide ? w.u32(n) : w.u8(static_cast<uint8_t>(n)); };
    // An argument of 0xFF for `var` or `unit` means none, in both forms. In the wide form a
    // variable wins over a unit, and only the parts that apply are written.
    auto link = [&](int var, int unit, int byIndex, int number) {
        if (!wide) { // old 5-byte form; attribute numbers count the target's ports
            w.u8(static_cast<uint8_t>(var));
            w.u8(static_cast<uint8_t>(unit));
            w.u8(static_cast<uint8_t>(byIndex));
            // The old form has a single number range, with attributes after the four ports.
            // Attribute 0 of unit 1 is therefore FF 01 00 04 00, while port 3 of the same unit is
            // FF 01 01 03 00.
            w.u8(static_cast<uint8_t>(byIndex || unit == 0xFF ? number : number + 4));
            w.u8(0);
        } else if (var != 0xFF) {
            w.u32(var);
        } else if (unit != 0xFF) {
            w.u32(0xFFFFFFFF);
            w.u32(unit);
            w.u8(static_cast<uint8_t>(byIndex));
            w.u32(number);
        } else {
            w.u32(0xFFFFFFFF);
            w.u32(0xFFFFFFFF);
        }
    };
    // The fields after the attributes. None of these versions has a unit name; in version 7 it
    // stands between the option and the layout mode.
    auto tail = [&](int32_t x, int32_t y, uint8_t flags) {
        w.u8(1);                                         // shown
        // Versions 1 and 2 have no flags at all, version 3 has one byte and later ones four.
        if (version >= 4) w.u32(flags);                  // flags
        else if (version == 3) w.u8(flags);
        w.u32(0x00040007);                               // template kind
        w.u8(0);                                         // locked
        w.u32(30); w.u32(40); w.u32(x); w.u32(y);        // width, height, x, y
        if (version >= 5) { w.u32(66); w.u32(77); }      // link id, option
        if (version >= 6) { w.u8(0); w.f64(0.5); w.f64(0); w.f64(1); w.f64(1); } // layout, ratios
    };
    auto attribute = [&](const char* name, int32_t value) {
        w.u16(static_cast<uint16_t>(strlen(name) + 1));
        w.bytes(name, strlen(name) + 1);
        w.u32(value);
    };

    w.u32(kTypePlain);                                   // root: class type
    w.u16(version);
    w.u8(1);                                             // one attached unit
    {
        w.u32(kTypePlain);                               //   child
        w.u16(version);
        w.u8(0);
        // The member count grew from one byte to two with version 2, earlier than the other
        // counts.
        version == 1 ? w.u8(0) : w.u16(0);
        count8or32(1);
        attribute("ch", 5);
        link(0xFF, 0xFF, 0, 0);
        count8or32(0);
        tail(3, 4, 0);
        for (int i = 0; i < 4; ++i)
            link(0xFF, 0xFF, 0, 0);
    }
    version == 1 ? w.u8(0) : w.u16(0);                   // no members
    count8or32(1);                                       // one attribute
    attribute("size", -7);
    link(1, 0xFF, 0, 0);                                 //   bound to the child as variable
    count8or32(1);
    w.u8(1);                                             //   port link to the child's height
    wide ? w.u32(1) : w.u8(1);
    wide ? w.u32(2) : w.u8(2);
    tail(100, 200, 1);
    link(1, 0xFF, 0, 0);                                 // X: variable
    link(0xFF, 1, 1, 3);                                 // Y: child's port 3
    link(0xFF, 1, 0, 0);                                 // W: child's attribute 0
    link(0xFF, 0xFF, 0, 0);                              // H: unbound
    return w.take();
}

// A field that a version lacks must come out with its default, not with bytes taken from the next
// field. Reading to the exact end shows that each width was chosen rightly.
TEST_F(RecordTest, OlderRecordVersionsLoadWithTheirFields)
{
    for (uint16_t version : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(version);
        Bytes bytes = OldRecord(version);
        size_t end = 0;
        auto u = Read(bytes, &end);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(end, bytes.size());
        EXPECT_EQ(u->m_wVersion, version);
        EXPECT_EQ(u->m_rect, (UnitRect{100, 200, 30, 40}));
        EXPECT_EQ(u->m_nKind, 0x00040007);
        EXPECT_EQ(u->m_dwFlags, version >= 3 ? 1u : 0u);
        EXPECT_EQ(u->m_nLinkId, version >= 5 ? 66 : 0);
        EXPECT_EQ(u->m_nOption, version >= 5 ? 77 : 0);
        EXPECT_TRUE(u->m_strName.empty());
        // Without a stored layout mode the unit keeps 1, the value of a new unit, so the 0 written
        // from version 6 on can be told apart from a missing field.
        EXPECT_EQ(u->m_nLayoutMode, version >= 6 ? 0 : 1);
        EXPECT_EQ(u->m_dRatio[0], version >= 6 ? 0.5 : 0.0);

        ASSERT_EQ(u->m_attachList.size(), 1u);
        CUnit* child = CUnit::UnitAt(u->m_attachList, 0);
        EXPECT_EQ(child->m_rect, (UnitRect{3, 4, 30, 40}));
        ASSERT_EQ(child->m_attrList.size(), 1u);
        EXPECT_EQ(child->m_attrList.front().name, "ch");
        EXPECT_EQ(child->m_attrList.front().value, 5);

        EXPECT_EQ(u->m_linkX.var, child);
        EXPECT_EQ(u->m_linkY.unit, child);
        EXPECT_TRUE(u->m_linkY.byIndex);
        EXPECT_EQ(u->m_linkY.index, 3);
        EXPECT_EQ(u->m_linkW.unit, child);
        // The stored number differs (4 before version 4, 0 from then on), yet both must lead to
        // the child's first attribute.
        EXPECT_EQ(u->m_linkW.attr, &child->m_attrList.front());
        EXPECT_FALSE(u->m_linkH.IsBound());

        ASSERT_EQ(u->m_attrList.size(), 1u);
        const UnitAttr& a = u->m_attrList.front();
        EXPECT_EQ(a.name, "size");
        EXPECT_EQ(a.value, -7);
        EXPECT_EQ(a.own.var, child);
        ASSERT_EQ(a.links.size(), 1u);
        EXPECT_EQ(a.links.front().portValue, &child->m_rect.h);

        // Saved again it is a version-7 record that reads back the same.
        auto again = Read(UnitToBytes(*u));
        ASSERT_NE(again, nullptr);
        // The old forms must not survive in the unit: after one pass through the current format,
        // saving gives the same bytes again.
        EXPECT_EQ(UnitToBytes(*again), UnitToBytes(*u));
    }
}

// A failed load returns null, leaves the position where it was and gives an error text, so a
// caller can report it and still knows where the record began.
TEST_F(RecordTest, UnknownClassTypeOrVersionFailsTheLoad)
{
    Bytes bytes = UnitToBytes(PlainUnit());
    struct Case {
        const char* name;
        size_t offset;
        uint8_t byte;
    };
    // Offset 0 is the low byte of the class type, which becomes 0x2399, and offset 4 the low byte
    // of the version. Versions 1 to 7 are known, so 8 and 0 lie just outside on either side.
    const Case cases[] = {{"class type", 0, 0x99}, {"version 8", 4, 8}, {"version 0", 4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bad = bytes;
        bad[c.offset] = c.byte;
        size_t pos = 0;
        std::string error;
        EXPECT_EQ(BytesToUnit(bad, pos, &error), nullptr);
        EXPECT_EQ(pos, 0u);
        EXPECT_FALSE(error.empty());
    }
}

// Cuts the record at each possible length, including zero. The tree has children, attributes and
// links, so the cuts fall into nested records and fix-ups as well as plain fields.
TEST_F(RecordTest, TruncationAtEveryOffsetFailsCleanly)
{
    LinkedTree t;
    const Bytes bytes = UnitToBytes(*t.root);
    // Taken after the source tree is built, so its units belong to the baseline. Whatever a failed
    // load had already created must be gone when it returns.
    const int live = g_liveUnits;
    for (size_t n = 0; n < bytes.size(); ++n) {
        Bytes cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        size_t pos = 0;
        std::string error;
        EXPECT_EQ(BytesToUnit(cut, pos, &error), nullptr) << n;
        EXPECT_EQ(pos, 0u);
        EXPECT_NE(error.find("truncated"), std::string::npos) << n << ": " << error;
        EXPECT_EQ(g_liveUnits, live) << "nothing of a failed load survives";
    }
}

TEST_F(RecordTest, HugeCountsAreRefusedBeforeReading)
{
    Bytes bytes = UnitToBytes(PlainUnit());
    // The count starts at offset 9, after 4 bytes of type, 2 of version, 1 of attached count and 2
    // of member count. It must be refused by comparison, not by trying to make room for over four
    // billion attributes.
    bytes[9] = bytes[10] = bytes[11] = bytes[12] = 0xFF; // attribute count
    size_t pos = 0;
    std::string error;
    EXPECT_EQ(BytesToUnit(bytes, pos, &error), nullptr);
    EXPECT_NE(error.find("attributes"), std::string::npos) << error;
}

// Loading nests one level for each child record, so depth needs a limit or a record could exhaust
// the stack. Saving this tree succeeds; the limit applies to the load.
TEST_F(RecordTest, DeeplyNestedRecordsAreRefused)
{
    auto root = Make();
    CUnit* at = root.get();
    for (int i = 0; i < LoadContext::kMaxDepth + 5; ++i)
        at = at->AppendMember(Make());
    Bytes bytes = UnitToBytes(*root);
    size_t pos = 0;
    std::string error;
    EXPECT_EQ(BytesToUnit(bytes, pos, &error), nullptr);
    EXPECT_NE(error.find("nested"), std::string::npos) << error;
}

// A successful read moves the position to the byte after the record, so records need no separator
// or length between them. The error argument may be left out.
TEST_F(RecordTest, RecordsFollowEachOtherInOneBuffer)
{
    PlainUnit a;
    a.m_strName = "first";
    ValueUnit b;
    b.m_nValue = 3;
    Bytes both = Concat({UnitToBytes(a), UnitToBytes(b)});
    size_t pos = 0;
    auto ra = BytesToUnit(both, pos);
    auto rb = BytesToUnit(both, pos);
    ASSERT_NE(ra, nullptr);
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(pos, both.size());
    EXPECT_EQ(ra->m_strName, "first");
    EXPECT_EQ(static_cast<ValueUnit*>(rb.get())->m_nValue, 3);
}

// The length byte counts the NUL and holds at most 255, which leaves 254 characters. The size
// count must make the same cut: 114 bytes plus 254 is 368, not 414.
TEST_F(RecordTest, LongNamesAreCutToWhatTheLengthByteHolds)
{
    PlainUnit u;
    u.m_strName = std::string(300, 'n');
    Bytes bytes = UnitToBytes(u);
    EXPECT_EQ(bytes.size(), SizeOf(u));
    auto back = Read(bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_strName, std::string(254, 'n'));
}

} // namespace
