// Link evaluation and named attributes.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "support/ModelUnits.h"

namespace {

// The tests build small unit trees in memory, bind links or named attributes between the units,
// and compare what evaluation, writing and the link-rewriting passes give. A link takes its value
// from a variable, from a unit's port or from a unit's attribute; an attribute has a link of its
// own plus a list of targets that are ports or further attributes, so reads and writes can travel
// down several levels. The plain fixture registers the test units before each test, and the tree
// fixture derived from it adds a ready-made two-level attribute chain. Units hold raw pointers to
// one another, so the order in which units, attributes and links are created matters throughout.
class LinksTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterTestUnits(); }
};

// One source value with the result and the kind expected from each of the four typed readers. The
// kind is checked separately because it tells a real result from the fallback 0, kNoColor or empty
// text.
struct KindCase {
    const char* name;
    Value source;
    int asInt, intKind;
    float asFloat;
    int floatKind;
    ColorRef asColor;
    int colorKind;
    const char* asText;
    int textKind;
};

TEST_F(LinksTest, TypedReadersConvertEveryValueKind)
{
    using namespace ValueKind;
    // Text is read by its leading number, so "42abc" gives 42, but a zero result counts as no
    // value and reports None. "1e-7" shows the readers differing: the integer one stops at the 1,
    // while the float one treats the tiny number as zero. Floats are truncated towards zero (-3.7
    // gives -3) and clamped (1e10 gives INT_MAX), whereas the DWord 0xFFFFFFFF wraps to -1.
    // Invalid and NoValue pass through as the kind for int, float and colour, but the text reader
    // reports None for them. Numbers are not formatted as text.
    const KindCase cases[] = {
        {"none", Value::None(None), 0, None, 0, None, kNoColor, None, "", None},
        {"byte", Value::Integer(Byte, 200), 200, Int, 200, Float, kNoColor, None, "", None},
        {"word", Value::Integer(Word, 65535), 65535, Int, 65535, Float, kNoColor, None, "", None},
        {"text", Value::Text("42abc"), 42, Int, 42, Float, kNoColor, None, "42abc", String},
        {"text zero", Value::Text("0"), 0, None, 0, None, kNoColor, None, "0", String},
        {"text half", Value::Text("0.5"), 0, None, 0.5f, Float, kNoColor, None, "0.5", String},
        {"text tiny", Value::Text("1e-7"), 1, Int, 0, None, kNoColor, None, "1e-7", String},
        {"bytes", Value::Bytes({1, 2, 3}), 0, None, 0, None, kNoColor, None, "", None},
        {"colour", Value::Integer(Color, 0x123456), 0, None, 0, None, 0x123456, Color, "", None},
        {"dword", Value::Integer(DWord, 0xFFFFFFFF), -1, Int, 4294967295.0f, Float, kNoColor, None, "", None},
        {"float", Value::Real(3.7f), 3, Int, 3.7f, Float, kNoColor, None, "", None},
        {"negative float", Value::Real(-3.7f), -3, Int, -3.7f, Float, kNoColor, None, "", None},
        {"huge float", Value::Real(1e10f), INT_MAX, Int, 1e10f, Float, kNoColor, None, "", None},
        {"int", Value::Integer(Int, -5), -5, Int, -5, Float, kNoColor, None, "", None},
        {"signed char", Value::Integer(Char, -3), -3, Int, -3, Float, kNoColor, None, "", None},
        {"short", Value::Integer(Short, -300), -300, Int, -300, Float, kNoColor, None, "", None},
        {"invalid", Value::None(Invalid), 0, Invalid, 0, Invalid, kNoColor, Invalid, "", None},
        {"own value", Value::Integer(Own, 7), 7, Int, 7, Float, kNoColor, None, "", None},
        {"statement input", Value::Integer(Input, 9), 9, Int, 9, Float, kNoColor, None, "", None},
        {"panel only", Value::None(NoValue), 0, NoValue, 0, NoValue, kNoColor, NoValue, "", None},
        {"kind 13", Value::None(13), 0, None, 0, None, kNoColor, None, "", None},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlainUnit owner;
        VarUnit var;
        var.value = c.source;
        LinkRecord link;
        link.var = &var;
        // The kind is reset to -99 before each reader, so one that failed to write it could not
        // pass on the previous reader's result.
        int kind = -99;
        EXPECT_EQ(owner.GetLinkInt(link, &kind), c.asInt);
        EXPECT_EQ(kind, c.intKind);
        kind = -99;
        EXPECT_FLOAT_EQ(owner.GetLinkFloat(link, &kind), c.asFloat);
        EXPECT_EQ(kind, c.floatKind);
        kind = -99;
        EXPECT_EQ(owner.GetLinkColor(link, &kind), c.asColor);
        EXPECT_EQ(kind, c.colorKind);
        kind = -99;
        EXPECT_EQ(owner.GetLinkText(link, &kind), c.asText);
        EXPECT_EQ(kind, c.textKind);
    }
}

TEST_F(LinksTest, ByteArrayKindIsMaskedBeforeItIsCompared)
{
    Value v = Value::Bytes(std::vector<uint8_t>(5, 0));
    // The array length sits above bit 16 of the kind, so five bytes give Bytes | 0x50000.
    // Comparing the raw kind with ValueKind::Bytes would fail for this value; BaseKind strips the
    // length first.
    EXPECT_EQ(v.kind, ValueKind::Bytes | (5 << 16));
    EXPECT_EQ(v.BaseKind(), ValueKind::Bytes);
}

TEST_F(LinksTest, UnboundLinkGivesNoValueAndKindZero)
{
    PlainUnit u;
    LinkRecord link;
    // A default link has neither variable nor unit. Evaluation then yields kind None, not Invalid,
    // which is the kind given for a port that does not exist.
    Value v = u.EvalLink(link);
    EXPECT_FALSE(v.HasValue());
    EXPECT_EQ(v.kind, ValueKind::None);
    int kind = -1;
    EXPECT_EQ(u.GetLinkInt(link, &kind), 0);
    EXPECT_EQ(kind, ValueKind::None);
}

TEST_F(LinksTest, VariableLinkWinsOverAUnitTarget)
{
    PlainUnit owner, target;
    target.m_rect.x = 77;
    VarUnit var;
    var.value = Value::Integer(ValueKind::Int, 5);
    LinkRecord link;
    link.unit = &target;
    link.byIndex = true;
    link.index = CUnit::kPortX;
    int kind = 0;
    // The unit link is read alone first, which proves that the target is reachable, so the later 5
    // can only come from precedence.
    EXPECT_EQ(owner.GetLinkInt(link, &kind), 77);
    // The unit, index and byIndex fields stay set while the variable is added. A record may
    // therefore carry both targets, and code that inspects one must test the variable first.
    link.var = &var;
    EXPECT_EQ(GetLinkType(link), kLinkVariable);
    EXPECT_EQ(owner.GetLinkInt(link, &kind), 5);
    EXPECT_EQ(kind, ValueKind::Int);
}

TEST_F(LinksTest, PortValuesFollowLinksOrGiveTheOwnValue)
{
    ValueUnit u;
    u.m_rect = {1, 2, 3, 4};
    struct Case {
        int port;
        int kind;
        int64_t value;
    };
    // Ports 2 and 3 give 4 and 3, so height comes before width in port order although the
    // rectangle is initialised the other way round. Numbers outside the range give Invalid without
    // a value.
    const Case cases[] = {{-1, ValueKind::Invalid, 0}, {0, ValueKind::Own, 1}, {1, ValueKind::Own, 2},
                          {2, ValueKind::Own, 4},      {3, ValueKind::Own, 3}, {5, ValueKind::Invalid, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port);
        // The qualified call bypasses any override in ValueUnit, so the base class's handling of
        // the geometry ports is what gets tested.
        Value v = u.CUnit::GetPortValue(c.port);
        EXPECT_EQ(v.kind, c.kind);
        if (c.kind == ValueKind::Own)
            EXPECT_EQ(*v.AsInteger(), c.value);
        else
            EXPECT_FALSE(v.HasValue());
    }
    VarUnit var;
    var.value = Value::Integer(ValueKind::Word, 300);
    // Once the height link is bound, the port reports the kind of the linked variable (Word)
    // instead of Own.
    u.m_linkH.var = &var;
    EXPECT_EQ(u.GetPortValue(CUnit::kPortHeight).kind, ValueKind::Word);
}

// A parent with members c1 (five ports) and c2; c2 has a member g and an
// attribute "inner" that feeds g's port Y. The parent's attribute "outer"
// feeds c1's port 4 and c2's attribute "inner".
class AttrTree : public LinksTest {
protected:
    // The chain is built from the bottom up: "inner" has to exist on c2 before the parent can link
    // to it. Child references count members from 1, so 1 is c1 and 2 is c2.
    void SetUp() override
    {
        LinksTest::SetUp();
        c1 = static_cast<ValueUnit*>(parent.AppendMember(Make<ValueUnit>()));
        c2 = parent.AppendMember(Make());
        g = c2->AppendMember(Make());
        ASSERT_TRUE(c2->AddAttrLink(0, 1, CUnit::kPortY));
        c2->m_attrList.front().name = "inner";
        // Attribute 0 does not exist yet, so this call creates it; the next call uses the same
        // index and appends a second target to it.
        ASSERT_TRUE(parent.AddAttrLink(0, 1, 4));
        // Numbers from the port count upwards name attributes. The port count plus 0 is therefore
        // c2's first attribute, "inner".
        ASSERT_TRUE(parent.AddAttrLink(0, 2, c2->GetPortCount() + 0));
        outer = &parent.m_attrList.front();
        inner = &c2->m_attrList.front();
    }
    PlainUnit parent;
    // These pointers do not own anything: the children belong to the units they were appended to,
    // and the attributes to their unit's list. Clearing a list leaves the matching pointer
    // dangling.
    ValueUnit* c1 = nullptr;
    CUnit* c2 = nullptr;
    CUnit* g = nullptr;
    UnitAttr* outer = nullptr;
    UnitAttr* inner = nullptr;
};

TEST_F(AttrTree, AddAttrLinkBuildsPortAndAttributeLinks)
{
    EXPECT_EQ(parent.m_attrList.size(), 1u);
    EXPECT_EQ(outer->name, "Plain") << "a new attribute is captioned after its first target";
    ASSERT_EQ(outer->links.size(), 2u);
    const AttrLink& port = outer->links.front();
    EXPECT_TRUE(port.isPort);
    EXPECT_EQ(port.portUnit, c1);
    // A port link stores the address of the value itself, so the target unit must outlive the
    // attribute that links to it.
    EXPECT_EQ(port.portValue, &c1->m_nValue);
    const AttrLink& attr = outer->links.back();
    EXPECT_FALSE(attr.isPort);
    EXPECT_EQ(attr.attrUnit, c2);
    EXPECT_EQ(attr.attr, inner);
}

TEST_F(AttrTree, AttributeLinkToAMissingChildIsDropped)
{
    struct Case {
        int ref, number;
    };
    // Reference 0 names no child, 3 is past the two members, and -1 needs an attached child, of
    // which there are none. The pair 1/5 asks for attribute 0 of c1, which has five ports and no
    // attributes; 2/5 asks for attribute 1 of c2, which has only attribute 0.
    const Case cases[] = {{0, 0}, {3, 0}, {-1, 0}, {1, -1}, {1, 5}, {2, 4 + 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ref << "/" << c.number);
        // Index 7 lies past the end of the list, where a successful call could add an attribute. A
        // refused one must not leave an empty attribute behind, hence the size check after the
        // loop.
        EXPECT_FALSE(parent.AddAttrLink(7, c.ref, c.number));
        EXPECT_FALSE(parent.AddAttrLink(0, c.ref, c.number));
    }
    EXPECT_EQ(parent.m_attrList.size(), 1u);
    EXPECT_EQ(outer->links.size(), 2u);
}

TEST_F(AttrTree, AttachedChildrenAreReachedByNegativeReferences)
{
    CUnit* a0 = parent.AppendAttached(Make());
    CUnit* a1 = parent.AppendAttached(Make());
    // Attached children count down from -1, so -2 is the second one, a1. Index 1 equals the
    // current list size and thus appends a new attribute.
    ASSERT_TRUE(parent.AddAttrLink(1, -2, CUnit::kPortWidth));
    ASSERT_EQ(parent.m_attrList.size(), 2u);
    EXPECT_EQ(parent.m_attrList.back().links.front().portUnit, a1);
    EXPECT_EQ(parent.m_attrList.back().links.front().portValue, &a1->m_rect.w);
    (void)a0;
}

TEST_F(AttrTree, FirstValueOtherThanMinusOneWins)
{
    // -1 stands for "no value" when an attribute is read, so the search moves on to the next
    // target. A port that really holds -1 cannot be told apart from one without a value.
    c1->m_nValue = -1;
    g->m_rect.y = 33;
    EXPECT_EQ(parent.GetAttrValue(outer), 33) << "the port gives -1, the attribute link 33";
    c1->m_nValue = 12;
    EXPECT_EQ(parent.GetAttrValue(outer), 12);
    EXPECT_EQ(parent.GetAttrColor(outer), 12u);
    c1->m_nValue = -1;
    g->m_rect.y = -1;
    EXPECT_EQ(parent.GetAttrValue(outer), -1);
    EXPECT_EQ(parent.GetAttrColor(outer), kNoColor);

    // An attribute without targets and a null attribute both read as -1, the same answer as when
    // all targets hold -1.
    UnitAttr empty;
    EXPECT_EQ(parent.GetAttrValue(&empty), -1);
    EXPECT_EQ(parent.GetAttrColor(&empty), kNoColor);
    EXPECT_EQ(parent.GetAttrValue(nullptr), -1);
}

TEST_F(AttrTree, SetAttrValueWritesEveryLinkedPort)
{
    // Unlike reading, writing does not stop at the first target: 99 reaches c1 directly and g
    // through "inner".
    parent.SetAttrValue(outer, 99);
    EXPECT_EQ(c1->m_nValue, 99);
    EXPECT_EQ(g->m_rect.y, 99);
}

TEST_F(AttrTree, APictureTargetReappliesItsPalette)
{
    auto* picture = static_cast<PlainUnit*>(parent.AppendMember(std::make_unique<PlainUnit>(kTypePicture)));
    // The picture is the parent's third member, hence reference 3. Writing its x through the
    // attribute must also reapply the palette, exactly once for one write.
    ASSERT_TRUE(parent.AddAttrLink(1, 3, CUnit::kPortX));
    parent.SetAttrValue(&parent.m_attrList.back(), 4);
    EXPECT_EQ(picture->m_rect.x, 4);
    EXPECT_EQ(picture->paletteApplied, 1);
}

TEST_F(AttrTree, EvalAttrTakesTheOwnLinkThenTheFirstAttrLink)
{
    c1->m_nValue = 21;
    Value v = parent.EvalAttr(outer);
    // With no link of its own, the attribute evaluates its first target, c1's value port, and the
    // kind Own is kept. GetLinkInt below reports Int instead, because the typed readers normalise
    // the kind.
    EXPECT_EQ(v.kind, ValueKind::Own);
    EXPECT_EQ(*v.AsInteger(), 21);

    VarUnit var;
    var.value = Value::Integer(ValueKind::Short, -2);
    // The attribute's own link takes precedence over its targets, so the kind changes to Short
    // although c1 still holds 21.
    outer->own.var = &var;
    EXPECT_EQ(parent.EvalAttr(outer).kind, ValueKind::Short);

    UnitAttr bare;
    EXPECT_EQ(parent.EvalAttr(&bare).kind, ValueKind::Invalid);
    EXPECT_EQ(parent.EvalAttr(nullptr).kind, ValueKind::Invalid);

    // A unit link by attribute evaluates the target attribute.
    PlainUnit other;
    LinkRecord link;
    link.unit = c2;
    link.attr = inner;
    g->m_rect.y = 8;
    int kind = 0;
    EXPECT_EQ(other.GetLinkInt(link, &kind), 8);
    EXPECT_EQ(kind, ValueKind::Int);
}

TEST_F(AttrTree, ResolveAttrFollowsAttributeLinksToAPort)
{
    int* value = nullptr;
    EXPECT_EQ(parent.ResolveAttr(outer, &value), c1);
    EXPECT_EQ(value, &c1->m_nValue);
    // Dropping the direct port leaves the attribute link in front, so resolving has to go through
    // "inner" and ends at g's y.
    outer->links.pop_front();
    EXPECT_EQ(parent.ResolveAttr(outer, &value), g);
    EXPECT_EQ(value, &g->m_rect.y);
    UnitAttr bare;
    EXPECT_EQ(parent.ResolveAttr(&bare, &value), nullptr);
}

TEST_F(AttrTree, SetAttrVarReachesEveryFedPort)
{
    VarUnit var;
    // The variable is stored in the attribute's own link and in each port it feeds, and the nested
    // attribute is treated the same way. Passing null clears the ports along the same path.
    parent.SetAttrVar(outer, &var);
    EXPECT_EQ(outer->own.var, &var);
    EXPECT_EQ(c1->m_linkValue.var, &var);
    EXPECT_EQ(inner->own.var, &var);
    EXPECT_EQ(g->m_linkY.var, &var);
    parent.SetAttrVar(outer, nullptr);
    EXPECT_EQ(c1->m_linkValue.var, nullptr);
    EXPECT_EQ(g->m_linkY.var, nullptr);
}

TEST_F(AttrTree, SetAttrLinkRepointsTheAttributeAndItsFollowers)
{
    ValueUnit target;
    target.m_rect.h = 5;
    // The target needs two attributes so that the attribute number used below picks the second one
    // and not simply the first.
    target.m_attrList.push_back(UnitAttr{"t0", 0, {}, {}});
    target.m_attrList.push_back(UnitAttr{"t1", 0, {}, {}});

    parent.SetAttrLink(0, &target, CUnit::kPortHeight);
    for (const LinkRecord* l : {&outer->own, &c1->m_linkValue, &inner->own, &g->m_linkY}) {
        EXPECT_EQ(l->unit, &target);
        EXPECT_TRUE(l->byIndex);
        EXPECT_EQ(l->index, CUnit::kPortHeight);
    }
    int kind = 0;
    // Reading c1's rewritten link shows that the record works and is not merely filled in: it
    // yields the target's height, 5.
    EXPECT_EQ(c1->GetLinkInt(c1->m_linkValue, &kind), 5);

    // A number at or past the port count names an attribute.
    parent.SetAttrLink(0, &target, target.GetPortCount() + 1);
    EXPECT_FALSE(g->m_linkY.byIndex);
    EXPECT_EQ(g->m_linkY.attr, &target.m_attrList.back());
    EXPECT_EQ(outer->own.attr, &target.m_attrList.back());

    // A null target unbinds the whole chain, down to the port of the nested attribute.
    parent.SetAttrLink(0, nullptr, -1);
    for (const LinkRecord* l : {&outer->own, &c1->m_linkValue, &inner->own, &g->m_linkY})
        EXPECT_FALSE(l->IsBound());
}

TEST_F(AttrTree, ACopiedAttributeOwnsItsOwnLinkList)
{
    // Copying duplicates the list of links but not the units they point to, so the copy can lose
    // an entry without affecting the original.
    UnitAttr copy = *outer;
    copy.links.pop_back();
    EXPECT_EQ(outer->links.size(), 2u);
    UnitAttr assigned;
    assigned = *outer;
    // This destroys the attribute behind "outer", which must not be used afterwards; the assigned
    // copy still holds both of its links.
    parent.m_attrList.clear();
    ASSERT_EQ(assigned.links.size(), 2u);
    EXPECT_EQ(assigned.links.front().portUnit, c1);
}

TEST_F(LinksTest, CircularLinksEndWithoutOverflow)
{
    PlainUnit a, b;
    // The fields are given in the order unit, byIndex, index, attribute, variable. Each x port
    // refers to the other, so evaluation would recurse without end if it were not cut off; the
    // result is then Invalid.
    a.m_linkX = LinkRecord{&b, true, CUnit::kPortX, nullptr, nullptr};
    b.m_linkX = LinkRecord{&a, true, CUnit::kPortX, nullptr, nullptr};
    EXPECT_EQ(a.GetPortValue(CUnit::kPortX).kind, ValueKind::Invalid);

    a.m_attrList.push_back(UnitAttr{});
    b.m_attrList.push_back(UnitAttr{});
    a.m_attrList.front().links.push_back(AttrLink::Attribute(&b, &b.m_attrList.front()));
    b.m_attrList.front().links.push_back(AttrLink::Attribute(&a, &a.m_attrList.front()));
    EXPECT_EQ(a.GetAttrValue(&a.m_attrList.front()), -1);
    EXPECT_EQ(a.EvalAttr(&a.m_attrList.front()).kind, ValueKind::Invalid);
    // No value is compared here: the write passes if it returns from the cycle at all.
    a.SetAttrValue(&a.m_attrList.front(), 3);
}

TEST_F(LinksTest, FoldConstantLinksStoresConstantsAndKeepsPanelValues)
{
    PlainUnit u, source;
    source.m_rect.x = 42;
    VarUnit panel, empty;
    u.m_linkX = LinkRecord{&source, true, CUnit::kPortX, nullptr, nullptr}; // a constant
    u.m_linkY.var = &panel;                                                 // a panel value
    u.m_linkW.var = &empty;
    empty.value = Value::None(ValueKind::None);                             // gives nothing
    u.m_linkH = LinkRecord{&source, true, 9, nullptr, nullptr};             // no such port
    u.m_rect.w = 6;
    // Folding evaluates each link once. A constant is copied into the field and its link dropped;
    // a link that yields nothing is dropped too, but the field keeps its old number, as w keeps 6.
    // Port 9 does not exist on the source, so that link goes the same way.
    u.FoldConstantLinks();
    EXPECT_EQ(u.m_rect.x, 42);
    EXPECT_FALSE(u.m_linkX.IsBound());
    EXPECT_EQ(u.m_linkY.var, &panel);
    EXPECT_FALSE(u.m_linkW.IsBound());
    EXPECT_EQ(u.m_rect.w, 6);
    EXPECT_FALSE(u.m_linkH.IsBound());
}

TEST_F(LinksTest, ResolveAttrLinksTurnsAttributeLinksIntoPortLinks)
{
    PlainUnit holder, user;
    CUnit* child = holder.AppendMember(Make());
    ASSERT_TRUE(holder.AddAttrLink(0, 1, CUnit::kPortWidth));
    user.m_linkY.unit = &holder;
    user.m_linkY.attr = &holder.m_attrList.front();
    // The link to the holder's attribute is replaced by a direct link to the port the attribute
    // leads to, so the unit changes from the holder to its child.
    user.ResolveAttrLinks();
    EXPECT_EQ(user.m_linkY.unit, child);
    EXPECT_TRUE(user.m_linkY.byIndex);
    EXPECT_EQ(user.m_linkY.index, CUnit::kPortWidth);
}

// The passes over links cover every port a part answers, not only the four
// geometry ports: a part's own value port keeps its variable in the download
// copy, loses a removed unit and is re-pointed from an attribute to a port.
TEST_F(LinksTest, LinkPassesCoverAPartsOwnPorts)
{
    VarUnit var;
    ValueUnit part;
    part.m_linkValue.var = &var;
    std::vector<CUnit*> vars;
    // ValueUnit's value port lies beyond the geometry ports, so a pass that walked only those four
    // would return an empty list here.
    part.CollectLinkedVars(vars);
    EXPECT_EQ(vars, std::vector<CUnit*>{&var});

    part.UnlinkUnits({&var});
    EXPECT_EQ(part.m_linkValue.var, nullptr);

    PlainUnit holder;
    CUnit* child = holder.AppendMember(Make());
    ASSERT_TRUE(holder.AddAttrLink(0, 1, CUnit::kPortWidth));
    part.m_linkValue.unit = &holder;
    part.m_linkValue.attr = &holder.m_attrList.front();
    part.ResolveAttrLinks();
    EXPECT_EQ(part.m_linkValue.unit, child);
    EXPECT_TRUE(part.m_linkValue.byIndex);
    EXPECT_EQ(part.m_linkValue.index, CUnit::kPortWidth);
}

// A statement-like part whose only port (0) is its own value: its ports do
// not include the four geometry links, which a record still carries.
class OnePortUnit : public PlainUnit {
public:
    // With a count of 1, a loop over the ports reaches m_linkValue alone and skips the inherited
    // x, y, width and height links.
    int GetPortCount() const override { return 1; }
    // Both output pointers are optional. For any port but 0 the method returns false and leaves
    // them untouched.
    bool GetPort(int port, int** value, LinkRecord** link) override
    {
        if (port != 0)
            return false;
        if (value)
            *value = &m_nValue;
        if (link)
            *link = &m_linkValue;
        return true;
    }
    // This is the inverse of GetPort: it maps a value's address back to its port number and must
    // be kept in step with it. Addresses of the geometry fields give kNoPort.
    uint8_t PortIndexOf(const int* value) const override { return value == &m_nValue ? 0 : kNoPort; }
    int m_nValue = 0;
    LinkRecord m_linkValue;
};

// The geometry links stay covered by the passes on a part whose ports are
// others: a variable they name is kept in the download copy, and a removed
// unit they name is unlinked (else it would dangle once deleted).
TEST_F(LinksTest, LinkPassesKeepCoveringTheGeometryLinksOfEveryPart)
{
    PlainUnit holder;
    VarUnit* kept = static_cast<VarUnit*>(holder.AppendAttached(Make<VarUnit>()));
    VarUnit* removed = static_cast<VarUnit*>(holder.AppendAttached(Make<VarUnit>()));
    auto* part = static_cast<OnePortUnit*>(holder.AppendMember(Make<OnePortUnit>()));
    part->m_linkX.var = kept;
    part->m_linkY.var = removed;
    // The same variable is named by a geometry link and by the port link, which gives the
    // duplicate that the count of 1 below rules out.
    part->m_linkValue.var = kept;

    std::vector<CUnit*> vars;
    holder.CollectLinkedVars(vars);
    EXPECT_NE(std::find(vars.begin(), vars.end(), kept), vars.end());
    EXPECT_NE(std::find(vars.begin(), vars.end(), removed), vars.end());
    EXPECT_EQ(std::count(vars.begin(), vars.end(), kept), 1) << "each variable once";

    // Unlinking starts at the holder and reaches its members. It clears the links that name the
    // removed unit and leaves the link to the kept one alone.
    holder.UnlinkUnits({removed});
    EXPECT_EQ(part->m_linkX.var, kept);
    EXPECT_EQ(part->m_linkY.var, nullptr);

    CUnit* child = holder.AppendMember(Make());
    // The reference is 2 because the part is already the holder's first member.
    ASSERT_TRUE(holder.AddAttrLink(0, 2, CUnit::kPortHeight));
    part->m_linkW = LinkRecord{&holder, false, -1, &holder.m_attrList.front(), nullptr};
    holder.ResolveAttrLinks();
    EXPECT_EQ(part->m_linkW.unit, child);
    EXPECT_TRUE(part->m_linkW.byIndex);
    EXPECT_EQ(part->m_linkW.index, CUnit::kPortHeight);
}

} // namespace
