// The part base class: defaults, ports, child lists, locks, copy, geometry.
#include <gtest/gtest.h>

#include "support/ModelUnits.h"
#include "editor/model/UnitSheetHost.h"

namespace {

// Registers the test classes before each test. Only the registry test needs them by number, while
// the others create their units directly.
class UnitTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterTestUnits(); }
};

// These values also show through when an older record lacks a field, so a changed default alters
// how such records load.
TEST_F(UnitTest, NewUnitHasTheDocumentedDefaults)
{
    PlainUnit u;
    EXPECT_EQ(u.GetType(), kTypePlain);
    EXPECT_EQ(u.m_nKind, -1);
    // With a kind of -1 both halves answer -1. The low half must not come out as 65535, which
    // would look like a real template type.
    EXPECT_EQ(u.GetTemplateType(), -1);
    EXPECT_EQ(u.GetTemplateVersion(), -1);
    EXPECT_EQ(u.m_nLayoutMode, 1);
    EXPECT_TRUE(u.m_bShow);
    EXPECT_FALSE(u.m_bLocked);
    EXPECT_EQ(u.m_dwFlags, 0u);
    EXPECT_EQ(u.m_byDownMode, 0);
    EXPECT_EQ(u.m_nLinkId, 0);
    EXPECT_EQ(u.m_nOption, 0);
    EXPECT_TRUE(u.m_strName.empty());
    EXPECT_EQ(u.m_rect, UnitRect{});
    EXPECT_EQ(u.m_rcCommit, UnitRect{});
    for (double r : u.m_dRatio)
        EXPECT_EQ(r, 0.0);
    for (const LinkRecord* l : {&u.m_linkX, &u.m_linkY, &u.m_linkW, &u.m_linkH}) {
        EXPECT_EQ(l->unit, nullptr);
        EXPECT_EQ(l->var, nullptr);
        EXPECT_EQ(l->attr, nullptr);
        // -1 and not 0, since 0 is a valid port number.
        EXPECT_EQ(l->index, -1);
        EXPECT_FALSE(l->byIndex);
        EXPECT_EQ(GetLinkType(*l), kLinkUnbound);
    }
    EXPECT_TRUE(u.m_attrList.empty());
    EXPECT_TRUE(u.m_attachList.empty());
    EXPECT_TRUE(u.m_memberList.empty());
    EXPECT_EQ(u.CountUnits(), 1);
}

// The version sits in the upper 16 bits and the type in the lower: 0x0003001F gives type 31 and
// version 3.
TEST_F(UnitTest, TemplateKindSplitsIntoTypeAndVersion)
{
    PlainUnit u;
    u.m_nKind = (3 << 16) | 31;
    EXPECT_EQ(u.GetTemplateType(), 31);
    EXPECT_EQ(u.GetTemplateVersion(), 3);
}

// Both directions of the port numbering are checked against one table. Height is 2 and width is 3,
// the reverse of their order in the rectangle. These numbers are stored in records, so they cannot
// be rearranged.
TEST_F(UnitTest, GetPortAndPortIndexOfAgreeForEveryNumber)
{
    PlainUnit u;
    struct Case {
        int port;
        int* value;
        LinkRecord* link;
    };
    const Case cases[] = {
        {-1, nullptr, nullptr},
        {0, &u.m_rect.x, &u.m_linkX},
        {1, &u.m_rect.y, &u.m_linkY},
        {2, &u.m_rect.h, &u.m_linkH},
        {3, &u.m_rect.w, &u.m_linkW},
        {4, nullptr, nullptr},
        {5, nullptr, nullptr},
    };
    int sentinel = 0;
    LinkRecord sentinelLink;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port);
        int* value = &sentinel;
        LinkRecord* link = &sentinelLink;
        bool answered = u.GetPort(c.port, &value, &link);
        EXPECT_EQ(answered, c.value != nullptr);
        if (c.value) {
            EXPECT_EQ(value, c.value);
            EXPECT_EQ(link, c.link);
            EXPECT_EQ(u.PortIndexOf(value), c.port);
        } else {
            EXPECT_EQ(value, &sentinel) << "outputs left alone";
            EXPECT_EQ(link, &sentinelLink);
        }
    }
    // The lookup goes by address, not by value. An int outside the unit, a field of the unit that
    // is no port, and null all give kNoPort.
    EXPECT_EQ(u.PortIndexOf(&sentinel), CUnit::kNoPort);
    EXPECT_EQ(u.PortIndexOf(&u.m_nLinkId), CUnit::kNoPort);
    EXPECT_EQ(u.PortIndexOf(nullptr), CUnit::kNoPort);
}

// The comparison is between whole lists, so the order of the entries counts as well as their
// numbers.
TEST_F(UnitTest, BasePortInfoListsTheFourCaptions)
{
    PlainUnit u;
    std::vector<PortInfo> info;
    u.GetPortInfo(info);
    const std::vector<PortInfo> expected = {{13, 1}, {14, 1}, {132, 10}, {133, 10}};
    EXPECT_EQ(info, expected);
}

// A tree: root with attached a (which has attached a1) and members m1, m2
// (m1 with member m11).
struct Tree {
    std::unique_ptr<PlainUnit> root = Make();
    CUnit* a = nullptr;
    CUnit* a1 = nullptr;
    CUnit* m1 = nullptr;
    CUnit* m11 = nullptr;
    CUnit* m2 = nullptr;
    Tree()
    {
        a = root->AppendAttached(Make());
        a1 = a->AppendAttached(Make());
        m1 = root->AppendMember(Make());
        m11 = m1->AppendMember(Make());
        m2 = root->AppendMember(Make());
    }
};

// The count includes the unit itself, so the root gives 6 and m1, with m11, gives 2. ContainsUnit
// searches the same two lists at each level but does not count a unit as its own content.
TEST_F(UnitTest, CountUnitsCountsBothListsAtEveryLevel)
{
    Tree t;
    EXPECT_EQ(t.root->CountUnits(), 6);
    EXPECT_EQ(t.m1->CountUnits(), 2);
    EXPECT_TRUE(t.root->ContainsUnit(t.m11));
    EXPECT_TRUE(t.root->ContainsUnit(t.a1));
    EXPECT_FALSE(t.m1->ContainsUnit(t.a1));
    EXPECT_FALSE(t.root->ContainsUnit(t.root.get()));
}

// Locking goes downwards through attached units and members and stops there: locking m1 reaches
// m11 but neither its parent nor its sibling m2.
TEST_F(UnitTest, LockAndUnlockReachEveryChild)
{
    Tree t;
    t.root->SetLocked(true);
    // The cast gives the list one element type, since the root is held as a PlainUnit and the rest
    // as CUnit.
    for (CUnit* u : {static_cast<CUnit*>(t.root.get()), t.a, t.a1, t.m1, t.m11, t.m2})
        EXPECT_TRUE(u->m_bLocked);
    t.root->Unlock();
    for (CUnit* u : {static_cast<CUnit*>(t.root.get()), t.a, t.a1, t.m1, t.m11, t.m2})
        EXPECT_FALSE(u->m_bLocked);
    t.m1->SetLocked(true);
    EXPECT_TRUE(t.m11->m_bLocked);
    EXPECT_FALSE(t.root->m_bLocked);
    EXPECT_FALSE(t.m2->m_bLocked);
}

// A unit owns its children but not the targets of its links. The live count would fall short if a
// link or a copied attribute deleted its target too, and stay high if a child were forgotten.
TEST_F(UnitTest, DeletingATreeDeletesEveryUnitOnce)
{
    const int before = g_liveUnits;
    {
        Tree t;
        // Attributes whose links name units of the tree are deleted with it.
        t.root->AddAttrLink(0, 1, CUnit::kPortWidth);
        t.root->AddAttrLink(0, -1, CUnit::kPortX);
        UnitAttr copy = t.root->m_attrList.front();
        t.root->m_attrList.push_back(copy);
        t.root->m_linkX.unit = t.m2;
        t.root->m_linkX.byIndex = true;
        t.root->m_linkX.index = 0;
        // Links and the copied attribute add no units, so it is still the six of the tree.
        EXPECT_EQ(g_liveUnits, before + 6);
    }
    EXPECT_EQ(g_liveUnits, before);

    // A deep chain of members and attached units.
    {
        auto root = Make();
        CUnit* at = root.get();
        // Alternates the two lists, starting with an attached unit, so that deletion has to pass
        // through both at great depth. The root and 2000 children make 2001.
        for (int i = 0; i < 2000; ++i)
            at = (i % 2) ? at->AppendMember(Make()) : at->AppendAttached(Make());
        EXPECT_EQ(root->CountUnits(), 2001);
    }
    EXPECT_EQ(g_liveUnits, before);
}

// Taking a unit removes it from the list without deleting it, and the caller becomes its owner. A
// second try finds nothing and gives null.
TEST_F(UnitTest, TakeUnitHandsOwnershipBack)
{
    Tree t;
    std::unique_ptr<CUnit> m1 = CUnit::TakeUnit(t.root->m_memberList, t.m1);
    ASSERT_EQ(m1.get(), t.m1);
    EXPECT_EQ(t.root->m_memberList.size(), 1u);
    EXPECT_EQ(CUnit::TakeUnit(t.root->m_memberList, t.m1), nullptr);
    EXPECT_EQ(CUnit::UnitAt(t.root->m_memberList, 0), t.m2);
    // m2 has moved up to place 0, and an index past the end gives null.
    EXPECT_EQ(CUnit::UnitAt(t.root->m_memberList, 1), nullptr);
}

// The copy takes its place as committed, so a later move or restore starts from the copied
// rectangle. Flags and lock stay those of the target.
TEST_F(UnitTest, CopyFromCopiesTheBaseFieldsAndCommits)
{
    PlainUnit src;
    src.m_rect = {10, 20, 30, 40};
    src.m_strName = "pump";
    src.m_nKind = 0x00020005;
    src.m_nLinkId = 7;
    src.m_nOption = 9;
    src.m_dwFlags = CUnit::kFlagSystem;
    src.m_bLocked = true;
    PlainUnit dst;
    dst.CopyFrom(src);
    EXPECT_EQ(dst.m_rect, src.m_rect);
    EXPECT_EQ(dst.m_rcCommit, src.m_rect);
    EXPECT_EQ(dst.m_strName, "pump");
    EXPECT_EQ(dst.m_nKind, 0x00020005);
    EXPECT_EQ(dst.m_nLinkId, 7);
    EXPECT_EQ(dst.m_nOption, 9);
    EXPECT_EQ(dst.m_dwFlags, 0u) << "flags are not among the copied fields";
    EXPECT_FALSE(dst.m_bLocked);
}

// Committing changes linked variables only when the flag for that axis is set. Until then the
// variable keeps -12345, a value no position here could produce.
TEST_F(UnitTest, CommitRectWritesPositionIntoLinkedVariablesWhenFlagged)
{
    PlainUnit u;
    VarUnit vx, vy;
    u.m_linkX.var = &vx;
    u.m_linkY.var = &vy;
    u.m_rect = {11, 22, 5, 5};
    u.CommitRect();
    EXPECT_EQ(vx.initial, -12345);
    u.SetFlags(CUnit::kFlagCommitX | CUnit::kFlagCommitY);
    u.CommitRect();
    EXPECT_EQ(vx.initial, 11);
    EXPECT_EQ(vy.initial, 22);
}

// Grips are tested before the inside, so a point on a corner such as 100,100 answers the grip
// although it lies on the rectangle too. The points up to 3 pixels off an edge must still hit;
// those 10 pixels off must not.
TEST_F(UnitTest, HitTestAnswersGripsThenInsideThenOutside)
{
    struct Case {
        int x, y, hit, cursor;
    };
    const Case cases[] = {
        {100, 100, kGripTopLeft, kCursorSizeNwse}, {121, 98, kGripTop, kCursorSizeNs},
        {140, 100, kGripTopRight, kCursorSizeNesw}, {142, 110, kGripRight, kCursorSizeWe},
        {140, 120, kGripBottomRight, kCursorSizeNwse}, {120, 123, kGripBottom, kCursorSizeNs},
        {97, 120, kGripBottomLeft, kCursorSizeNesw}, {100, 110, kGripLeft, kCursorSizeWe},
        {110, 105, kHitInside, kCursorSizeAll}, {135, 115, kHitInside, kCursorSizeAll},
        {150, 110, kHitNone, 0}, {120, 90, kHitNone, 0},
    };
    // The same drawn rectangle, however it was drawn: the grips are those drawn.
    const UnitRect drawn[] = {{100, 100, 40, 20}, {140, 100, -40, 20}, {100, 120, 40, -20}, {140, 120, -40, -20}};
    for (const UnitRect& rect : drawn) {
        PlainUnit u;
        u.m_rect = rect;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << rect.w << " x " << rect.h << " at " << c.x << "," << c.y);
            EXPECT_EQ(u.HitTest(c.x, c.y), c.hit);
            EXPECT_EQ(u.GetCursorAt(c.x, c.y), c.cursor);
        }
    }
    // The middle grips of an odd width sit on the drawn middle.
    PlainUnit odd;
    // Drawn, this runs from 100 to 141, and its middle is 100 + 41 / 2 = 120. Halving the stored
    // width instead would give 141 - 20 = 121 and put the grip one pixel off.
    odd.m_rect = {141, 100, -41, 20};
    int x = 0, y = 0;
    ASSERT_TRUE(odd.GetGripPoint(kGripTop, &x, &y));
    EXPECT_EQ(x, 120);
    EXPECT_EQ(y, 100);
}

// A negative size records the direction in which the part was drawn. The page gets sizes with the
// same signs, and they must reach the rectangle unchanged, without the position being shifted.
TEST_F(UnitTest, ThePlacementPageSetsTheSizeHoweverThePartWasDrawn)
{
    const UnitRect cases[] = {{50, 60, 40, 30}, {50, 60, -40, 30}, {50, 60, 40, -30}, {50, 60, -40, -30}};
    for (const UnitRect& r : cases) {
        SCOPED_TRACE(testing::Message() << r.w << " x " << r.h);
        PlainUnit u;
        u.m_rect = r;
        const int w = r.w < 0 ? -25 : 25, h = r.h < 0 ? -15 : 15;
        UnitSheetHost().WritePlacement(u, nullptr, SheetPlacement{70, 80, w, h, false, false});
        EXPECT_EQ(u.m_rect, (UnitRect{70, 80, w, h}));
    }
}

// Stands in for the view and keeps what it is told, so tests can check redraw requests and cursor
// changes without a window.
class RecordingView : public UnitView {
public:
    void InvalidateRect(const UnitRect& r) override { invalidated.push_back(r); }
    void SetCursor(int id) override { cursor = id; }
    std::vector<UnitRect> invalidated;
    int cursor = 0;
};

// Each move is measured from the committed rectangle, so the many calls of one drag do not add up.
// Here x is 10 + 8 = 18; adding both moves would give 25.
TEST_F(UnitTest, MoveShiftsFromTheCommittedPlaceUnlessLocked)
{
    Tree t;
    t.root->m_rect = {10, 10, 50, 50};
    t.m1->m_rect = {20, 20, 5, 5};
    // Committing the root commits its children as well, which is why the restore below also brings
    // m1 back.
    t.root->CommitRect();
    RecordingView view;
    t.root->Move(&view, 0, 0, 7, -3);
    t.root->Move(&view, 0, 0, 8, -4); // measured from the committed place, not added up
    EXPECT_EQ(t.root->m_rect, (UnitRect{18, 6, 50, 50}));
    EXPECT_EQ(t.m1->m_rect, (UnitRect{28, 16, 5, 5}));
    // Two rectangles for each of the two moves, asked for once for the whole tree and not for each
    // of its six units.
    EXPECT_EQ(view.invalidated.size(), 4u);
    t.root->RestoreRect();
    EXPECT_EQ(t.root->m_rect, (UnitRect{10, 10, 50, 50}));
    EXPECT_EQ(t.m1->m_rect, (UnitRect{20, 20, 5, 5}));

    t.root->SetLocked(true);
    t.root->Move(nullptr, 0, 0, 5, 5);
    EXPECT_EQ(t.root->m_rect, (UnitRect{10, 10, 50, 50}));
}

// The drag is 5 to the right and 3 down. Only the edges belonging to the grip move: at the top
// left x goes from 10 to 15 and w from 40 to 35, so the right edge stays at 50.
TEST_F(UnitTest, DragHandleMovesTheEdgesOfItsGrip)
{
    struct Case {
        int grip;
        UnitRect result;
    };
    const Case cases[] = {
        {kGripTopLeft, {15, 13, 35, 37}}, {kGripTop, {10, 13, 40, 37}},
        {kGripTopRight, {10, 13, 45, 37}}, {kGripRight, {10, 10, 45, 40}},
        {kGripBottomRight, {10, 10, 45, 43}}, {kGripBottom, {10, 10, 40, 43}},
        {kGripBottomLeft, {15, 10, 35, 43}}, {kGripLeft, {15, 10, 35, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grip);
        PlainUnit u;
        u.m_rect = {10, 10, 40, 40};
        u.CommitRect();
        RecordingView view;
        u.DragHandle(&view, 100, 100, 105, 103, c.grip);
        EXPECT_EQ(u.m_rect, c.result);
        EXPECT_EQ(view.cursor, CUnit::CursorForGrip(c.grip));
    }
    // A part drawn from the bottom right: the drawn edges under the grip
    // follow it, and the stored rectangle keeps its sign.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mirrored " << c.grip);
        PlainUnit u;
        // Drawn, this is the same 10, 10, 40, 40 as above, so the same results apply. For the top
        // left grip the stored form becomes 50, 50, -35, -37.
        u.m_rect = {50, 50, -40, -40};
        u.CommitRect();
        u.DragHandle(nullptr, 100, 100, 105, 103, c.grip);
        EXPECT_EQ(u.GetShowRect(), c.result);
        EXPECT_LT(u.m_rect.w, 0);
        EXPECT_LT(u.m_rect.h, 0);
    }
    PlainUnit locked;
    locked.m_rect = {10, 10, 40, 40};
    locked.CommitRect();
    locked.m_bLocked = true;
    locked.DragHandle(nullptr, 0, 0, 5, 5, kGripBottomRight);
    EXPECT_EQ(locked.m_rect, (UnitRect{10, 10, 40, 40}));
}

// Creation starts with an empty rectangle at the first point, and the second point may lie on any
// side of it. From 50,60 to 20,40 the size is -30 by -20, which is turned into 20, 40, 30, 20
// before it is committed.
TEST_F(UnitTest, EndCreateNormalisesANegativeSizeAndCommits)
{
    PlainUnit u;
    u.BeginCreate(50, 60);
    EXPECT_EQ(u.m_rect, (UnitRect{50, 60, 0, 0}));
    int state = 1;
    u.EndCreate(nullptr, 20, 40, &state);
    EXPECT_EQ(state, 0);
    EXPECT_EQ(u.m_rect, (UnitRect{20, 40, 30, 20}));
    EXPECT_EQ(u.m_rcCommit, u.m_rect);

    // A move (state 2) keeps a negative size; a grip drag (above 2) mends it.
    u.m_rect = {10, 10, -4, 6};
    state = 2;
    u.EndCreate(nullptr, 0, 0, &state);
    EXPECT_EQ(u.m_rect, (UnitRect{10, 10, -4, 6}));
    // The left edge is 10 - 4 = 6, so the part stays where it was drawn while its width becomes
    // positive.
    state = 7;
    u.EndCreate(nullptr, 0, 0, &state);
    EXPECT_EQ(u.m_rect, (UnitRect{6, 10, 4, 6}));
}

// Drawing and testing use this form: the width of -5 moves x to 5, and the height of 0 becomes 1
// so that a flat part can still be seen. The stored rectangle is not changed by it.
TEST_F(UnitTest, ShowRectIsNormalisedAndAtLeastOnePixel)
{
    PlainUnit u;
    u.m_rect = {10, 10, -5, 0};
    EXPECT_EQ(u.GetShowRect(), (UnitRect{5, 10, 5, 1}));
    EXPECT_TRUE(u.IsInRect({0, 0, 20, 20}));
    u.m_rect = {10, 10, 15, 5};
    // The whole part must lie inside: its right edge is at 10 + 15 = 25, beyond 20. The frame
    // below, drawn backwards, covers 0 to 30 and does contain it.
    EXPECT_FALSE(u.IsInRect({0, 0, 20, 20}));
    EXPECT_TRUE(u.IsInRect({30, 30, -30, -30}));
}

// Ratios are offset and size as fractions of the parent: m1 starts 50 of 200 to the right and 25
// of 100 down, and has a quarter of each side. Setting the mode on the root also works them out
// for its children.
TEST_F(UnitTest, LayoutModeZeroFollowsTheParentByItsRatios)
{
    Tree t;
    t.root->m_rect = {100, 100, 200, 100};
    t.m1->m_rect = {150, 125, 50, 25};
    t.root->SetLayoutMode(0, nullptr);
    EXPECT_EQ(t.root->m_dRatio[2], 1.0);
    EXPECT_DOUBLE_EQ(t.m1->m_dRatio[0], 0.25);
    EXPECT_DOUBLE_EQ(t.m1->m_dRatio[1], 0.25);
    EXPECT_DOUBLE_EQ(t.m1->m_dRatio[2], 0.25);
    EXPECT_DOUBLE_EQ(t.m1->m_dRatio[3], 0.25);
    t.root->CommitRect();
    // The root becomes 400 by 200, and m1 follows: 100 + 0.25 * 400 = 200 across, 100 + 0.25 * 200
    // = 150 down, 100 by 50 in size.
    t.root->Zoom(100, 100, 2.0, 2.0);
    EXPECT_EQ(t.root->m_rect, (UnitRect{100, 100, 400, 200}));
    EXPECT_EQ(t.m1->m_rect, (UnitRect{200, 150, 100, 50}));
}

// The distance to the origin is scaled along with the size, each axis by its own factor: x is 10 +
// 10 * 2 = 30 and y is 10 + 20 * 0.5 = 20.
TEST_F(UnitTest, ZoomScalesAboutTheOriginUnlessLocked)
{
    PlainUnit u;
    u.m_rect = {20, 30, 10, 10};
    u.CommitRect();
    u.Zoom(10, 10, 2.0, 0.5);
    EXPECT_EQ(u.m_rect, (UnitRect{30, 20, 20, 5}));
    u.m_bLocked = true;
    u.Zoom(0, 0, 3.0, 3.0);
    EXPECT_EQ(u.m_rect, (UnitRect{30, 20, 20, 5}));
}

// The registry is shared by the whole program, so a tool registered here stays registered for
// later tests. An unknown class type or tool gives null, not an error.
TEST_F(UnitTest, RegistryCreatesByClassTypeAndTool)
{
    UnitRegistry& r = UnitRegistry::Global();
    auto u = r.Create(kTypeValue);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->GetType(), kTypeValue);
    EXPECT_EQ(u->GetPortCount(), 5);
    EXPECT_EQ(r.Create(4242), nullptr);
    r.RegisterTool(28, kTypeVar);
    PlainUnit p;
    auto v = p.CreateForTool(28);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->GetType(), kTypeVar);
    EXPECT_EQ(p.CreateForTool(99), nullptr);
}

// Clears links before units go away, since links hold plain pointers. Units below a removed one
// count as removed too, so the link to m11 is emptied although only m1 is named.
TEST_F(UnitTest, UnlinkUnitsEmptiesLinksToRemovedUnits)
{
    Tree t;
    t.m2->m_linkX.unit = t.m1;
    t.m2->m_linkX.byIndex = true;
    t.m2->m_linkX.index = 0;
    t.m2->m_linkY.var = t.m11; // inside a removed unit
    t.m2->m_linkW.var = t.a;   // not removed
    t.root->AddAttrLink(0, 1, CUnit::kPortX); // to m1
    t.root->AddAttrLink(0, 2, CUnit::kPortX); // to m2
    t.root->UnlinkUnits({t.m1});
    EXPECT_EQ(t.m2->m_linkX.unit, nullptr);
    EXPECT_EQ(t.m2->m_linkY.var, nullptr);
    EXPECT_EQ(t.m2->m_linkW.var, t.a);
    // An attribute's link list loses the entry altogether, where a unit's own link stays in place
    // and is emptied.
    ASSERT_EQ(t.root->m_attrList.front().links.size(), 1u);
    EXPECT_EQ(t.root->m_attrList.front().links.front().portUnit, t.m2);
}

} // namespace
