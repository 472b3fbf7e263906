// The conditional containers in the screen editor: how a mouse operation
// ends, the rubber band of a creation, and the members AddAlternative places.
#include <gtest/gtest.h>

#include "AlterSupport.h"
#include "ContainerSupport.h"

namespace {

// A variable that records the initial values it is given.
class InitialValueVar : public TestUnitBase {
public:
    InitialValueVar() : TestUnitBase(9523) {}
    // Every call adds an entry, so an empty list proves that nothing was written and a single
    // entry that it was written once.
    void SetInitialValue(int value) override { values.push_back(value); }
    std::vector<int> values;
};

TEST(AlterEndCreate, EachStateEndsAsItShould)
{
    // Works out to 65541, a kind with a bit set above the low 16; the kind used in the rubber band
    // test is a plain 5.
    constexpr int kTemplateKind = (1 << 16) | 5;
    using End = FilledMember::End;
    struct Case {
        const char* name;
        int kind;
        int state;
        UnitRect after;
        // The calls the member received, in order. The number in each entry is the state the
        // operation had before the container reset it to 0, and the grip drags reach the member
        // twice.
        std::vector<End> memberEnds;
        bool measured;
    };
    // Drawn from bottom right to top left, hence the negative size: the corners are 50, 40 and 20,
    // 20. Turned upright this is {20, 20, 30, 20}, as the grip drags expect. A plain creation
    // keeps that corner but takes 33 by 17 in place of the drawn size, and a move or a creation
    // from a template leaves the rectangle as it was drawn.
    const UnitRect drawn{50, 40, -30, -20};
    const Case cases[] = {
        {"created", CUnit::kNoKind, 1, {20, 20, 33, 17}, {{false, 1}}, true},
        {"created from a template", kTemplateKind, 1, drawn, {{false, 1}}, false},
        {"moved", CUnit::kNoKind, 2, drawn, {{false, 2}}, false},
        {"grip drag", CUnit::kNoKind, 3, {20, 20, 30, 20}, {{false, 3}, {true, 3}}, false},
        {"grip drag of a template", kTemplateKind, 7, {20, 20, 30, 20}, {{false, 7}, {true, 7}}, false},
    };
    for (bool isIf : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(isIf ? "IF " : "SWITCH ") + c.name);
            auto alter = MakeAlter(isIf);
            alter->m_nKind = c.kind;
            FilledMember* member = AddMember<FilledMember>(*alter, UnitRect{0, 0, 5, 5});
            alter->m_rect = drawn;
            ContainerView view;
            // EndCreate writes 0 back through the pointer, so it gets a copy and the case table
            // stays const.
            int state = c.state;
            alter->EndCreate(&view, 0, 0, &state);
            EXPECT_EQ(state, 0);
            EXPECT_EQ(alter->m_rect, c.after);
            // The committed rectangle follows the final one in every case, whether or not the size
            // was changed.
            EXPECT_EQ(alter->m_rcCommit, c.after);
            EXPECT_EQ(member->ends, c.memberEnds);
            EXPECT_EQ(view.measured, c.measured ? std::vector<std::string>{alter->GetName()}
                                                : std::vector<std::string>{});
        }
}

TEST(AlterEndCreate, TheEndOfAMoveWritesTheFlaggedCoordinatesIntoTheirVariables)
{
    struct Case {
        uint32_t flags;
        std::vector<int> x, y;
    };
    const Case cases[] = {
        {0, {}, {}},
        {CUnit::kFlagCommitX, {70}, {}},
        {CUnit::kFlagCommitY, {}, {45}},
        {CUnit::kFlagCommitX | CUnit::kFlagCommitY, {70}, {45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        auto alter = MakeAlter(false);
        // The container owns the attached variable; the raw pointer serves both for the link and
        // for reading the values after the move.
        auto* x = static_cast<InitialValueVar*>(alter->AppendAttached(std::make_unique<InitialValueVar>()));
        auto* y = static_cast<InitialValueVar*>(alter->AppendAttached(std::make_unique<InitialValueVar>()));
        alter->m_linkX.var = x;
        alter->m_linkY.var = y;
        alter->SetFlags(c.flags);
        alter->m_rect = {70, 45, 20, 10};
        int state = 2;
        // A null view will do here, because the end of a move measures no name. With both flags
        // set, x gets 70 and y gets 45; without a flag its variable is left alone even though it
        // is linked.
        alter->EndCreate(nullptr, 0, 0, &state);
        EXPECT_EQ(x->values, c.x);
        EXPECT_EQ(y->values, c.y);
    }
}

TEST(AlterEndCreate, WithoutAViewTheNameIsMeasuredOnACanvas)
{
    auto alter = MakeAlter(true);
    alter->BeginCreate(12, 14);
    int state = 1;
    alter->EndCreate(nullptr, 12, 14, &state);
    // With no view to ask, the size must equal the extent of the part's name, while the corner
    // stays at the point passed to BeginCreate.
    const TextExtent extent = MeasureTextOnCanvas("IF");
    EXPECT_EQ(alter->m_rect, (UnitRect{12, 14, extent.cx, extent.cy}));
}

TEST(AlterDrawCreating, OnlyAContainerWithoutTemplateSpansTheBand)
{
    platform::gui::Bitmap bitmap(4, 4, 32);
    platform::gui::Canvas dc(bitmap);
    auto plain = MakeAlter(false);
    plain->BeginCreate(10, 10);
    plain->DrawCreating(dc, 40, 30);
    // The size is the distance from the starting point: 40 - 10 = 30 wide and 30 - 10 = 20 high.
    EXPECT_EQ(plain->m_rect, (UnitRect{10, 10, 30, 20}));
    auto fromTemplate = MakeAlter(false);
    fromTemplate->m_nKind = 5;
    fromTemplate->BeginCreate(10, 10);
    fromTemplate->DrawCreating(dc, 40, 30);
    // With a template kind the same mouse movement leaves the size at zero.
    EXPECT_EQ(fromTemplate->m_rect, (UnitRect{10, 10, 0, 0}));
}

TEST(AlterAddAlternative, MembersLandAtTheContainersCornerAndSizeIt)
{
    for (bool isIf : {true, false}) {
        SCOPED_TRACE(isIf ? "IF" : "SWITCH");
        auto alter = MakeAlter(isIf);
        alter->m_rect = {10, 20, 5, 5};
        alter->CommitRect();
        auto first = std::make_unique<FilledMember>(UnitRect{100, 100, 40, 30});
        // Ownership passes to the container in the next call, so the address is taken beforehand.
        FilledMember* a = first.get();
        alter->AddAlternative(0, std::move(first));
        // The member keeps its size but loses its own position 100, 100 for the container's
        // corner. The container then gives up its 5 by 5 and takes the member's 40 by 30.
        EXPECT_EQ(a->m_rect, (UnitRect{10, 20, 40, 30}));
        EXPECT_EQ(alter->m_rect, (UnitRect{10, 20, 40, 30}));
        EXPECT_EQ(alter->m_bAddLock, 0);
        // Drawn right to left: its stored x lies its width right of its left edge.
        auto second = std::make_unique<FilledMember>(UnitRect{200, 200, -50, 60});
        FilledMember* b = second.get();
        // Index 7 lies beyond the single member present; the new one simply ends up behind it, at
        // position 1.
        alter->AddAlternative(7, std::move(second));
        // The left edge belongs at 10 and the width is -50, so the stored x is 10 + 50 = 60. The
        // container's 50 by 60 then covers both members, with a positive width.
        EXPECT_EQ(b->m_rect, (UnitRect{60, 20, -50, 60}));
        EXPECT_EQ(b->m_rcCommit, b->m_rect);
        EXPECT_EQ(alter->m_rect, (UnitRect{10, 20, 50, 60}));
        EXPECT_EQ(alter->m_rcCommit, alter->m_rect);
        ASSERT_EQ(alter->m_memberList.size(), 2u);
        EXPECT_EQ(alter->MemberAt(0), a);
        EXPECT_EQ(alter->MemberAt(1), b);
        // The second member closes an IF; a SWITCH stays open.
        EXPECT_EQ(alter->m_bAddLock, isIf ? 1 : 0);
    }
}

} // namespace
