// The resize the containers share: the anchor and the factors of each grip,
// the members scaled along, a zero size and a locked container.
#include <cmath>

#include <gtest/gtest.h>

#include "AlterSupport.h"
#include "ContainerSupport.h"
#include "editor/parts/ContainerResize.h"
#include "editor/parts/PartPageTemplate.h"

namespace {

TEST(ContainerResize, EachGripScalesAboutTheOppositeSide)
{
    // For the top-left grip the width goes from 100 to 90 and the height from 50 to 40, which
    // gives 0.9 and 0.8, while the bottom right corner (200, 250) stays put. A side grip has a
    // factor of 1 on the other axis, where the anchor then makes no difference.
    struct Case {
        int grip;
        int anchorX, anchorY;
        double sx, sy;
    };
    // A container 100 x 50 at (100, 200), its grip dragged by (10, 10).
    const Case cases[] = {
        {kGripTopLeft, 200, 250, 0.9, 0.8},   {kGripTop, 200, 250, 1.0, 0.8},
        {kGripTopRight, 100, 250, 1.1, 0.8},  {kGripRight, 100, 200, 1.1, 1.0},
        {kGripBottomRight, 100, 200, 1.1, 1.2}, {kGripBottom, 100, 200, 1.0, 1.2},
        {kGripBottomLeft, 200, 200, 0.9, 1.2}, {kGripLeft, 200, 250, 0.9, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grip);
        const std::optional<ContainerScale> scale = ContainerScaleOf({100, 200, 100, 50}, 10, 10, c.grip);
        ASSERT_TRUE(scale);
        EXPECT_EQ(scale->anchorX, c.anchorX);
        EXPECT_EQ(scale->anchorY, c.anchorY);
        EXPECT_DOUBLE_EQ(scale->sx, c.sx);
        EXPECT_DOUBLE_EQ(scale->sy, c.sy);
    }
    // Neither a hit inside nor a number past the last grip is a resize, so there is no scale to
    // return.
    EXPECT_FALSE(ContainerScaleOf({100, 200, 100, 50}, 10, 10, kHitInside));
    EXPECT_FALSE(ContainerScaleOf({100, 200, 100, 50}, 10, 10, kGripLeft + 1));
}

TEST(ContainerResize, AZeroSizeDividesAsOne)
{
    const std::optional<ContainerScale> scale = ContainerScaleOf({10, 10, 0, 0}, 5, 4, kGripBottomRight);
    ASSERT_TRUE(scale);
    // The new width is 0 + 5 and the divisor 1 instead of 0, hence 5.0.
    EXPECT_DOUBLE_EQ(scale->sx, 5.0);
    EXPECT_DOUBLE_EQ(scale->sy, 4.0);
    for (bool isIf : {true, false}) {
        auto alter = MakeAlter(isIf);
        alter->m_rect = {10, 10, 0, 0};
        alter->CommitRect();
        alter->DragHandle(nullptr, 10, 10, 15, 14, kGripBottomRight);
        // The factors 5 and 4 multiply a size of zero, so the container cannot grow from nothing.
        EXPECT_EQ(alter->m_rect, (UnitRect{10, 10, 0, 0}));
    }
}

TEST(ContainerResize, TheMembersScaleWithTheContainerAndTheViewRepaintsWhole)
{
    for (bool isIf : {true, false}) {
        SCOPED_TRACE(isIf ? "IF" : "SWITCH");
        auto alter = MakeAlter(isIf);
        FilledMember* member = AddMember<FilledMember>(*alter, UnitRect{110, 210, 40, 20});
        alter->m_rect = {100, 200, 100, 50};
        // Dragging starts from the committed rectangle, so a rectangle set by hand must be
        // committed first.
        alter->CommitRect();
        ContainerView view;
        // The top-left grip dragged by (10, 10): 0.9 and 0.8 about (200, 250).
        alter->DragHandle(&view, 100, 200, 110, 210, kGripTopLeft);
        EXPECT_EQ(alter->m_rect, (UnitRect{110, 210, 90, 40}));
        // Left is 200 - 90 * 0.9 = 119, top is 250 - 40 * 0.8 = 218, and the size 40 x 20 becomes
        // 36 x 16.
        EXPECT_EQ(member->m_rect, (UnitRect{119, 218, 36, 16}));
        EXPECT_EQ(view.repainted, std::vector<UnitRect>{kWholeView});
        // From the committed place again, not from the last step.
        alter->DragHandle(&view, 100, 200, 100, 200, kGripTopLeft);
        EXPECT_EQ(alter->m_rect, (UnitRect{100, 200, 100, 50}));
        // A drag back to its start restores the exact numbers. Scaling the already scaled values
        // would let rounding add up.
        EXPECT_EQ(member->m_rect, (UnitRect{110, 210, 40, 20}));
    }
}

TEST(ContainerResize, ALockedContainerStaysAsItIs)
{
    for (bool isIf : {true, false}) {
        auto alter = MakeAlter(isIf);
        FilledMember* member = AddMember<FilledMember>(*alter, UnitRect{110, 210, 40, 20});
        alter->m_rect = {100, 200, 100, 50};
        alter->CommitRect();
        alter->m_bLocked = true;
        ContainerView view;
        alter->DragHandle(&view, 100, 200, 130, 220, kGripBottomRight);
        EXPECT_EQ(alter->m_rect, (UnitRect{100, 200, 100, 50}));
        EXPECT_EQ(member->m_rect, (UnitRect{110, 210, 40, 20}));
        // The lock stops the repaint too, not only the change.
        EXPECT_TRUE(view.repainted.empty());
    }
}

TEST(ContainerResize, InPlaceRepaintsTheOldAndTheNewRectangle)
{
    auto alter = MakeAlter(false);
    alter->m_rect = {100, 200, 100, 50};
    alter->CommitRect();
    ContainerView view;
    ResizeContainerInPlace(*alter, &view, 200, 250, 220, 260, kGripBottomRight);
    EXPECT_EQ(alter->m_rect, (UnitRect{100, 200, 120, 60}));
    // Both rectangles are widened by half a grip, since the grips stick out over the edge and
    // would otherwise leave traces at the old place.
    EXPECT_EQ(view.repainted, (std::vector<UnitRect>{Widened({100, 200, 100, 50}, kGripHalfSize),
                                                     Widened({100, 200, 120, 60}, kGripHalfSize)}));
}

} // namespace
