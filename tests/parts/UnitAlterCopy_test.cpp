// The conditional containers in a download copy (through the whole copy
// pipeline): a constant condition leaves the chosen member, a bound one or a
// bound place keeps the container; the dead members and the attributes a
// constant condition resolves.
#include <gtest/gtest.h>

#include "AlterSupport.h"
#include "TextSupport.h"
#include "editor/image/PicDownload.h"
#include "editor/parts/UnitAlter.h"
#include "editor/parts/UnitNop.h"
#include "support/PicImageUnits.h"

namespace {

// Builds IF and SWITCH containers with named members and checks what is left of them in a download
// copy. Most tests go through MakePartDownloadCopy; the last two call CollectDeadUnits and
// ResolveAttr directly. Names are compared, since copies have other addresses than their
// originals. Each Member raises this counter when built and lowers it when destroyed, and the
// fixture compares it before and after a test.
inline int g_liveMembers = 0;

// A member that counts its instances (copies included).
class Member : public TestUnitBase {
public:
    static constexpr int kType = 9511;
    // Vanishing is built through this constructor too, so the one counter covers both classes.
    explicit Member(int type = kType) : TestUnitBase(type) { ++g_liveMembers; }
    ~Member() override { --g_liveMembers; }
};

// A member that gives nothing in a download copy.
class Vanishing : public Member {
public:
    static constexpr int kType = 9512;
    Vanishing() : Member(kType) {}
    // Both ways of giving a result are overridden, because the copy may call either one: here the
    // output is null, and OptimizeInto leaves the list as it was.
    int Optimize(CUnit** out) override
    {
        *out = nullptr;
        return 0;
    }
    void OptimizeInto(std::vector<CUnit*>&) override {}
};

class AlterCopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterPicImageUnits();
        UnitRegistry::Global().Register<Member>(Member::kType);
        UnitRegistry::Global().Register<Vanishing>(Vanishing::kType);
        // Taken anew for each test, so a miscount in one test does not carry over into the next.
        baseline = g_liveMembers;
    }
    // Runs after the test body, whose local parts are destroyed by then. A part kept in the
    // fixture itself would still be alive here and be counted as a leak.
    void TearDown() override { EXPECT_EQ(g_liveMembers, baseline) << "members leaked or freed twice"; }

    template <class T = Member> static CUnit* Add(CUnitAlter& part, const char* name)
    {
        CUnit* m = part.AppendMember(std::make_unique<T>());
        m->m_strName = name;
        return m;
    }
    // The condition bound to a variable: a constant when `constant`, else
    // a value only the panel knows.
    static void BindCondition(CUnitAlter& part, bool constant, int value = 0)
    {
        CUnit* var = part.AppendAttached(std::make_unique<VarUnit>());
        // A link id of 1 marks the variable as a constant whose value is in m_nOption; with 0 the
        // value counts as unknown until the panel runs.
        var->m_nLinkId = constant ? 1 : 0;
        var->m_nOption = value;
        part.m_linkCondition.var = var;
    }
    static std::vector<std::string> Names(const std::vector<std::unique_ptr<CUnit>>& units)
    {
        std::vector<std::string> out;
        // Keeps the order of the units and shows a placeholder as "NOP", so a test sees which
        // position it fills.
        for (const auto& u : units)
            out.push_back(dynamic_cast<CUnitNop*>(u.get()) ? "NOP" : u->m_strName);
        return out;
    }
    static std::vector<std::string> MemberNames(const CUnit& part)
    {
        std::vector<std::string> out;
        for (const auto& u : part.m_memberList)
            out.push_back(dynamic_cast<CUnitNop*>(u.get()) ? "NOP" : u->m_strName);
        return out;
    }

    int baseline = 0;
};

TEST_F(AlterCopy, AConstantConditionLeavesTheChosenMember)
{
    // For an IF, 0 chooses the second member and 5, like other non-zero values, the first. For a
    // SWITCH the value is an index from 0, so 3 finds nothing among two members.
    const struct {
        const char* what;
        bool isIf;
        int value;
        std::vector<std::string> result;
    } cases[] = {
        {"IF constant 0: the second", true, 0, {"B"}},
        {"IF constant 5: the first", true, 5, {"A"}},
        {"SWITCH 1", false, 1, {"B"}},
        {"SWITCH 3 of two: nothing", false, 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CUnitAlter> part = MakeAlter(c.isIf);
        Add(*part, "A");
        Add(*part, "B");
        BindCondition(*part, true, c.value);
        // The same part is used in both rounds, so the first copy must leave it unchanged. The
        // attribute is never removed, which is why the plain round comes first.
        for (bool intoList : {false, true}) {
            if (intoList)
                part->m_attrList.emplace_back(); // a named attribute asks for OptimizeInto
            const auto results = MakePartDownloadCopy(*part, false);
            EXPECT_EQ(Names(results), c.result);
        }
    }
}

TEST_F(AlterCopy, TheChosenMemberTakesTheContainersVariablesItReads)
{
    CUnitAlterSwitch part;
    CUnit* a = Add(part, "A");
    BindCondition(part, true, 0);
    CUnit* var = part.AppendAttached(std::make_unique<VarUnit>()); // a value only the panel knows
    var->m_strName = "v";
    // The member reads a variable that the container owns. The container disappears from the copy,
    // so the variable has to move along with the member.
    a->m_linkY.var = var;
    const auto results = MakePartDownloadCopy(part, false);
    ASSERT_EQ(Names(results), (std::vector<std::string>{"A"}));
    // Just one variable moves: the one for the condition stays behind, as the condition is already
    // settled.
    ASSERT_EQ(results[0]->m_attachList.size(), 1u);
    EXPECT_EQ(results[0]->m_attachList.front()->m_strName, "v");
    // The link must point at the variable the copied member now owns, not at the original in the
    // container.
    EXPECT_EQ(results[0]->m_linkY.var, results[0]->m_attachList.front().get());
}

TEST_F(AlterCopy, ABoundConditionKeepsEveryMemberInItsPlace)
{
    for (bool intoList : {false, true}) {
        SCOPED_TRACE(intoList ? "OptimizeInto" : "Optimize");
        CUnitAlterSwitch part;
        Add(part, "A");
        Add<Vanishing>(part, "gone");
        Add(part, "C");
        BindCondition(part, false);
        if (intoList)
            part.m_attrList.emplace_back();
        const auto results = MakePartDownloadCopy(part, false);
        ASSERT_EQ(results.size(), 1u);
        ASSERT_NE(dynamic_cast<CUnitAlterSwitch*>(results[0].get()), nullptr);
        // The panel chooses by index, so the member that gave nothing is replaced by a
        // placeholder. Without it, C would slip from index 2 to 1 and be shown for the wrong
        // value.
        EXPECT_EQ(MemberNames(*results[0]), (std::vector<std::string>{"A", "NOP", "C"}));
        EXPECT_TRUE(static_cast<CUnitAlter&>(*results[0]).m_linkCondition.IsBound());
    }
}

TEST_F(AlterCopy, AContainerPlacedByALinkStaysWithItsMembers)
{
    CUnitAlterIf part;
    Add(part, "A");
    Add(part, "B");
    BindCondition(part, true, 0);
    CUnit* x = part.AppendAttached(std::make_unique<VarUnit>()); // a value only the panel knows
    // The condition alone would let the container go; the bound x is what keeps it.
    part.m_linkX.var = x;
    const auto results = MakePartDownloadCopy(part, false);
    ASSERT_EQ(results.size(), 1u);
    auto* copy = dynamic_cast<CUnitAlterIf*>(results[0].get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(MemberNames(*copy), (std::vector<std::string>{"A", "B"}));
    // The condition's constant is turned into a fixed index, which is why its link is no longer
    // bound.
    EXPECT_EQ(copy->m_nCurrent, 1); // the constant 0 chooses the second member
    EXPECT_FALSE(copy->m_linkCondition.IsBound());
    EXPECT_TRUE(copy->m_linkX.IsBound());
}

TEST_F(AlterCopy, DeadMembersOfBoundAndConstantConditions)
{
    // IF members: a SWITCH (itself with members X and Y) and B.
    auto makeIf = [](bool bound, int current) {
        auto part = std::make_unique<CUnitAlterIf>();
        auto inner = std::make_unique<CUnitAlterSwitch>();
        // Y is the live member of the inner SWITCH, so searching it finds X dead.
        inner->m_nCurrent = 1;
        Add(*inner, "X");
        Add(*inner, "Y");
        part->AppendMember(std::move(inner))->m_strName = "S";
        Add(*part, "B");
        part->m_nCurrent = current;
        if (bound)
            BindCondition(*part, false);
        return part;
    };
    auto makeSwitch = [](bool bound, int current) {
        auto part = std::make_unique<CUnitAlterSwitch>();
        Add(*part, "P");
        Add(*part, "Q");
        Add(*part, "R");
        part->m_nCurrent = current;
        if (bound)
            BindCondition(*part, false);
        return part;
    };
    const struct {
        const char* what;
        std::unique_ptr<CUnitAlter> part;
        std::vector<std::string> dead;
    } cases[] = {
        {"IF bound: only what the members find", makeIf(true, 0), {"X"}},
        {"IF current 0: the second, and what the first finds", makeIf(false, 0), {"B", "X"}},
        {"IF current 1: the first", makeIf(false, 1), {"S"}},
        {"SWITCH bound", makeSwitch(true, 1), {}},
        {"SWITCH current 1", makeSwitch(false, 1), {"P", "R"}},
        {"SWITCH current 5", makeSwitch(false, 5), {"P", "Q", "R"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<CUnit*> dead;
        // The container's own dead members come first, then those found inside the live ones. With
        // current 0, B is dead and the search of S adds X. With current 1, S is dead as a whole
        // and X is not listed separately.
        c.part->CollectDeadUnits(dead);
        std::vector<std::string> names;
        for (CUnit* u : dead)
            names.push_back(u->m_strName);
        EXPECT_EQ(names, c.dead);
    }
}

TEST_F(AlterCopy, AConstantConditionResolvesAttributesToTheLiveMember)
{
    struct Case {
        const char* what;
        bool isIf;
        bool bound;
        int current;
        // Links of the attribute: 'A' port of member 0, 'B' port of member 1,
        // 'V' port of the attached variable, 'b' an attribute link to member 1.
        std::string links;
        const char* answer; // the part's name, or "" for none
    };
    const Case cases[] = {
        {"SWITCH: the live member's port", false, false, 1, "AB", "B"},
        {"SWITCH: an attribute link of the live member", false, false, 1, "Ab", "B"},
        {"SWITCH: no link to the live member", false, false, 0, "B", ""},
        {"SWITCH: no member at the index", false, false, 4, "AB", ""},
        {"SWITCH bound: the first link", false, true, 1, "AB", "A"},
        {"IF: the live member's port", true, false, 0, "BA", "A"},
        {"IF: an attached part's port", true, false, 0, "BV", "V"},
        {"IF: the first attribute link, whatever its part", true, false, 0, "Bb", "B"},
        {"IF bound: the first link", true, true, 0, "BA", "B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CUnitAlter> part = MakeAlter(c.isIf);
        CUnit* a = Add(*part, "A");
        CUnit* b = Add(*part, "B");
        CUnit* v = part->AppendAttached(std::make_unique<Member>());
        v->m_strName = "V";
        b->m_attrList.emplace_back();
        // This reference stays valid because nothing more is added to b's list; the part's own
        // attribute goes into another list.
        UnitAttr& inner = b->m_attrList.back();
        inner.links.push_back(AttrLink::Port(b, &b->m_rect.w));
        part->m_nCurrent = c.current;
        if (c.bound)
            BindCondition(*part, false);
        part->m_attrList.emplace_back();
        UnitAttr& attr = part->m_attrList.back();
        // The letters give the order of the links, which matters for the answer. In "AB" with
        // current 1, a SWITCH passes over A's port and answers B; with a bound condition the first
        // link, A, wins.
        for (char l : c.links) {
            switch (l) {
            case 'A': attr.links.push_back(AttrLink::Port(a, &a->m_rect.x)); break;
            case 'B': attr.links.push_back(AttrLink::Port(b, &b->m_rect.x)); break;
            case 'V': attr.links.push_back(AttrLink::Port(v, &v->m_rect.x)); break;
            case 'b': attr.links.push_back(AttrLink::Attribute(b, &inner)); break;
            }
        }
        int dummy = 0;
        // Starts at a real address, so that a reset to null can be noticed.
        int* value = &dummy;
        CUnit* answer = part->ResolveAttr(&attr, &value);
        EXPECT_EQ(answer ? answer->m_strName : std::string(), c.answer);
        if (!answer) {
            EXPECT_TRUE(value == nullptr || c.bound);
        }
        // An attribute of another part resolves to nothing.
        if (!c.bound) {
            // Set again because the call before may have changed it. The attribute belongs to
            // member B, so the container has to refuse it and clear the pointer.
            value = &dummy;
            EXPECT_EQ(part->ResolveAttr(&inner, &value), nullptr);
            EXPECT_EQ(value, nullptr);
        }
    }
}

} // namespace
