// The arc part: angles, bounds, creation, grip and end-point drags, zoom,
// layout and rescale with the ports following, saved blocks of versions 1
// to 4, and drawing.
#include <gtest/gtest.h>

#include "ArcSupport.h"
#include "ShapeSupport.h"
#include "editor/shapes/UnitPaintArc.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/testing/Pixels.h"
#include "support/ClassContract.h"

namespace {

using platform::gui::Bitmap;
using platform::gui::Canvas;
using Point = CUnitPaintArc::Point;
using Rect = CUnitPaintArc::Rect;

// The arc the arc tool makes when dragged from `press` to `release`.
std::unique_ptr<CUnitPaintArc> Created(Point press, Point release, const ProjectContext* project = nullptr)
{
    // Runs the tool's calls in their fixed order: the press, then two mouse moves, then the
    // release. The first move ends at a point other than the release, so an arc that depended on
    // the path of the drag, and not just on its two ends, would fail the geometry checks of the
    // tests.
    auto arc = std::make_unique<CUnitPaintArc>(project);
    Bitmap screen(300, 300, 32);
    Canvas dc(screen);
    arc->BeginCreate(press.x, press.y);
    arc->DrawCreating(dc, (press.x + release.x) / 2, release.y); // a step on the way
    arc->DrawCreating(dc, release.x, release.y);
    // Starts at 1 so that the 0 expected below proves EndCreate wrote the state; starting at 0
    // would let a call that leaves it alone pass.
    int state = 1;
    arc->EndCreate(nullptr, release.x, release.y, &state);
    EXPECT_EQ(state, 0);
    return arc;
}


// Reads a port the way a consumer does, through GetPortValue. A port with no integer value gives
// -12345, a number no test here expects, so it shows up as a failed comparison and not as a read
// through an empty result.
int PortInt(CUnit& unit, int port)
{
    const Value v = unit.GetPortValue(port);
    return v.AsInteger() ? *v.AsInteger() : -12345;
}

// ---- Creation ---------------------------------------------------------------------------

TEST(ArcCreation, TheTwoDragsOfThePart)
{
    // The centre takes its x from the press and its y from the release, and the half axes are the
    // distances dragged. For the release (160, 140) the centre is (100, 140) and the half axes are
    // 60 and 40, so the ellipse spans 100 - 60 to 100 + 60 and 140 - 40 to 140 + 40, which is (40,
    // 100, 160, 180).
    struct Case {
        Point release;
        Rect ellipse;
        Point centre;
        int startAngle, endAngle;
        // Holds x, y, width and height, while the ellipse above holds left, top, right and bottom.
        // So {100, 100, 60, 40} ends at (160, 140).
        UnitRect rect;
    } cases[] = {
        // The top-right quarter: the press is the ellipse's top, the release its right.
        {{160, 140}, {40, 100, 160, 180}, {100, 140}, 90, 0, {100, 100, 60, 40}},
        // Upwards: the press is the bottom; bottom, left, top, right: the whole box.
        {{160, 60}, {40, 20, 160, 100}, {100, 60}, 270, 0, {40, 20, 120, 80}},
    };
    for (const Case& c : cases) {
        // Both cases release at x 160, so the y is what tells them apart in a failure message.
        SCOPED_TRACE(c.release.y);
        auto arc = Created({100, 100}, c.release);
        EXPECT_EQ(arc->m_rcEllipse, c.ellipse);
        EXPECT_EQ(arc->m_ptCenter, c.centre);
        EXPECT_EQ(arc->m_ptStart, (Point{100, 100}));
        EXPECT_EQ(arc->m_ptEnd, c.release);
        EXPECT_EQ(arc->m_wStartAngle, c.startAngle);
        EXPECT_EQ(arc->m_wEndAngle, c.endAngle);
        EXPECT_EQ(arc->m_nAxisX, 60);
        EXPECT_EQ(arc->m_nAxisY, 40);
        EXPECT_EQ(arc->m_rect, c.rect);
        // Creation must also leave the committed copies up to date, because later drags, zooms and
        // a restore start from them and not from the live fields.
        EXPECT_EQ(arc->m_rcCommit, c.rect);
        EXPECT_EQ(arc->m_rcEllipseCommit, c.ellipse);
    }
}

// Each DrawCreating call draws its band in an inverting mode and has to invert the band of the
// call before it once more. Two identical inversions cancel, so after two steps the screen holds
// the second band alone.
TEST(ArcCreation, TheRubberBandIsInvertedAwayStepByStep)
{
    Bitmap screen(300, 300, 32);
    screen.Fill(platform::gui::kWhite);
    CUnitPaintArc arc;
    Canvas dc(screen);
    arc.BeginCreate(100, 100);
    arc.DrawCreating(dc, 130, 150);
    arc.DrawCreating(dc, 160, 140);
    // Only the last band stays: drawing it once more clears the screen.
    const platform::gui::LineMode mode = dc.SetLineMode(platform::gui::LineMode::Not);
    // The replayed arc must match the band pixel for pixel, so direction, pen, box and both points
    // all have to be the same. With the direction turned round, the other part of the ellipse
    // would be inverted and the screen would not come back to white.
    dc.SetArcDirection(platform::gui::ArcDirection::Clockwise);
    dc.SelectPen(platform::gui::Pen::Solid(platform::gui::kBlack));
    dc.Arc(arc.m_rcEllipse, arc.m_ptStart, arc.m_ptEnd);
    dc.SetLineMode(mode);
    // Counts the whole bitmap, so a remnant of the first band at (130, 150) fails the test just as
    // a wrong second band does.
    EXPECT_EQ(platform::gui::testing::CountPixels(screen, platform::gui::kWhite), 300 * 300);
}

// ---- Angles and bounds ------------------------------------------------------------------

TEST(ArcGeometry, AngleOfOnTheAxesInEachQuadrantAndOnTheCentre)
{
    // Angles grow counter-clockwise from the right as seen on the screen, in whole degrees. From
    // (50, 50) the point (80, 40) lies 30 across and 10 up, 18.43 degrees, and gives 18. Its
    // mirror image (20, 40) gives 162, which is 180 minus the truncated 18 and not the truncation
    // of 161.57.
    struct Case {
        Point p;
        int angle;
    } cases[] = {
        {{60, 50}, 0},   {{50, 40}, 90},  {{40, 50}, 180}, {{50, 60}, 270}, // the axes (y down on the screen)
        {{60, 40}, 45},  {{40, 40}, 135}, {{40, 60}, 225}, {{60, 60}, 315}, // the quadrants
        {{80, 40}, 18},  {{20, 40}, 162},                                   // truncated toward zero
        {{50, 50}, -1},                                                     // the centre
    };
    for (const Case& c : cases)
        EXPECT_EQ(CUnitPaintArc::AngleOf({50, 50}, c.p), c.angle) << c.p.x << ", " << c.p.y;
    // A start point on the centre has no direction, so the arc stores kNoAngle for it. The end
    // point checks the other side of that rule: 0 is a real angle, pointing right, and must not be
    // confused with a missing one.
    auto arc = ArcOn({0, 0, 100, 100}, {50, 50}, {100, 50});
    EXPECT_EQ(arc->m_wStartAngle, CUnitPaintArc::kNoAngle);
    EXPECT_EQ(arc->m_wEndAngle, 0);
}

// The arc runs clockwise on the screen from start to end. Its bounds are the smallest box around
// both points, the centre and each extreme of the ellipse it passes. From (10, 30) to (90, 30) it
// passes the top: the points give left 10 and right 90, the extreme gives top 0 and the centre
// gives bottom 50.
TEST(ArcGeometry, BoundsCellByCell)
{
    // The ellipse (0, 0, 100, 100) with its centre at (50, 50).
    const Rect whole{0, 0, 100, 100};
    // The cell names give the quadrant of the start, then that of the end. When both share a
    // quadrant, their order decides between a short arc and nearly a full turn. Clockwise motion
    // goes right in the two top quadrants and left in the two bottom ones, so "start left of end"
    // is short at the top and long at the bottom.
    struct Case {
        const char* cell;
        Point s, e;
        Rect bounds;
    } cases[] = {
        {"TL TL, start left of end", {10, 30}, {30, 10}, {10, 10, 50, 50}},
        {"TL TL, start right of end", {30, 10}, {10, 30}, whole},
        {"TL TR", {10, 30}, {90, 30}, {10, 0, 90, 50}},
        {"TL BR", {10, 30}, {90, 70}, {10, 0, 100, 70}},
        {"TL BL", {30, 10}, {10, 70}, {10, 0, 100, 100}},
        {"TR TL", {70, 10}, {10, 30}, {0, 10, 100, 100}},
        {"TR TR, start left of end", {70, 10}, {90, 30}, {50, 10, 90, 50}},
        {"TR TR, start right of end", {90, 30}, {70, 10}, whole},
        {"TR BR", {70, 10}, {90, 70}, {50, 10, 100, 70}},
        {"TR BL", {70, 10}, {30, 90}, {30, 10, 100, 100}},
        {"BR TL", {90, 70}, {10, 30}, {0, 30, 90, 100}},
        {"BR TR", {70, 90}, {90, 30}, {0, 0, 90, 100}},
        {"BR BR, start left of end", {70, 90}, {90, 70}, whole},
        {"BR BR, start right of end", {90, 70}, {70, 90}, {50, 50, 90, 90}},
        {"BR BL", {70, 90}, {30, 90}, {30, 50, 70, 100}},
        {"BL TL", {30, 90}, {10, 30}, {0, 30, 50, 90}},
        {"BL TR", {30, 90}, {90, 30}, {0, 0, 90, 90}},
        {"BL BR", {30, 90}, {90, 70}, {0, 0, 100, 90}},
        {"BL BL, start left of end", {10, 70}, {30, 90}, whole},
        {"BL BL, start right of end", {30, 90}, {10, 70}, {10, 50, 50, 90}},
        {"points on the centre lines belong to the left and the top", {50, 0}, {100, 50}, {50, 0, 100, 50}},
        {"equal points: the whole ellipse", {90, 70}, {90, 70}, whole},
    };
    for (const Case& c : cases) {
        // The points need not lie on the ellipse: (10, 30) is off this circle, yet the expected
        // bounds carry its coordinates unchanged.
        auto arc = ArcOn(whole, c.s, c.e);
        EXPECT_EQ(arc->GetArcBounds(), c.bounds) << c.cell;
    }
}

// ---- Drags -----------------------------------------------------------------------------

TEST(ArcDrag, GripsScaleAboutTheOppositeSide)
{
    // The top-right quarter of the ellipse (40, 100, 160, 180): rectangle (100, 100, 60, 40).
    struct Case {
        // Each factor is the new size of the committed rectangle over the old one. Bottom right by
        // (30, 20) gives (60 + 30) / 60 = 1.5 and (40 + 20) / 40 = 1.5 about (100, 100), so the
        // ellipse's left side goes from 40 to 100 - 60 * 1.5 = 10. The side grips take one axis:
        // the 5 across at the top and the 7 down at the right must have no effect.
        int grip;
        int dx, dy;
        Rect ellipse;
        Point start, end;
    } cases[] = {
        {kGripBottomRight, 30, 20, {10, 100, 190, 220}, {100, 100}, {190, 160}}, // x 1.5, y 1.5 from (100, 100)
        {kGripTopLeft, -30, -20, {-20, 80, 160, 200}, {70, 80}, {160, 140}},    // x 1.5, y 1.5 from (160, 140)
        {kGripTop, 5, -20, {40, 80, 160, 200}, {100, 80}, {160, 140}},          // y 1.5 from (160, 140)
        {kGripRight, -30, 7, {70, 100, 130, 180}, {100, 100}, {130, 140}},      // x 0.5 from (100, 100)
        {kGripBottomLeft, 30, -20, {100, 100, 160, 140}, {130, 100}, {160, 120}}, // x 0.5, y 0.5 from (160, 100)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grip);
        auto arc = Created({100, 100}, {160, 140});
        // The drag is given from (500, 500), far from every grip, to show that the difference
        // between the two positions counts and not where the mouse went down.
        arc->DragHandle(nullptr, 500, 500, 500 + c.dx, 500 + c.dy, c.grip);
        EXPECT_EQ(arc->m_rcEllipse, c.ellipse);
        EXPECT_EQ(arc->m_ptStart, c.start);
        EXPECT_EQ(arc->m_ptEnd, c.end);
        const Rect bounds = arc->GetArcBounds();
        // The rectangle has to follow from the scaled ellipse and points. If it were scaled on its
        // own, the two could drift apart through rounding.
        EXPECT_EQ(arc->m_rect, (UnitRect{bounds.left, bounds.top, bounds.Width(), bounds.Height()}));
        EXPECT_EQ(arc->m_rcEllipseCommit, (Rect{40, 100, 160, 180})); // the drag starts from the commit each time
    }
}

TEST(ArcDrag, AZeroCommittedSizeCountsAsOne)
{
    // A flat ellipse: the part's rectangle is 0 wide.
    auto arc = ArcOn({10, 10, 10, 50}, {10, 10}, {10, 50});
    // Guards the premise of the test: if the committed width were not 0 here, the drag below would
    // not reach the case of a zero divisor.
    ASSERT_EQ(arc->m_rcCommit, (UnitRect{10, 10, 0, 40}));
    // The factor is 5, but every x of this arc sits on the fixed side at 10, so nothing moves. The
    // height is not part of this grip and stays 40.
    arc->DragHandle(nullptr, 0, 0, 4, 0, kGripRight); // x by (1 + 4) / 1 about x 10
    EXPECT_EQ(arc->m_rcEllipse, (Rect{10, 10, 10, 50}));
    EXPECT_EQ(arc->m_rect, (UnitRect{10, 10, 0, 40}));
    // The height is an ordinary 40, so the factor is 1.5 and the bottom goes from 50 to 10 + 40 *
    // 1.5 = 70. The drag before left nothing behind, since both start from the committed arc.
    arc->DragHandle(nullptr, 0, 0, 0, 20, kGripBottom); // y by (40 + 20) / 40 about y 10
    EXPECT_EQ(arc->m_rcEllipse, (Rect{10, 10, 10, 70}));
    EXPECT_EQ(arc->m_ptEnd, (Point{10, 70}));
}

TEST(ArcDrag, EndPointsMoveAlongTheEllipse)
{
    auto arc = ArcOn({0, 0, 100, 100}, {50, 0}, {0, 50});
    // Outside the ellipse: back onto it along the ray from the centre.
    arc->DragHandle(nullptr, 50, 0, 150, 50, CUnitPaintArc::kHitStart);
    // The drag moves the committed start (50, 0) by (100, 50) to (150, 50). That lies straight to
    // the right of the centre (50, 50), so the ray meets the ellipse at (100, 50), angle 0.
    EXPECT_EQ(arc->m_ptStart, (Point{100, 50}));
    EXPECT_EQ(arc->m_wStartAngle, 0);
    // Onto the centre: the ray has no direction, the committed point stays.
    arc->DragHandle(nullptr, 50, 0, 50, 50, CUnitPaintArc::kHitStart);
    // The point goes back to the committed (50, 0), not to the (100, 50) that the drag before had
    // reached.
    EXPECT_EQ(arc->m_ptStart, (Point{50, 0}));
    // The offset from the centre is (40, 30), whose length is 50, the radius. The point is on the
    // ellipse already and must come through the projection unchanged.
    arc->DragHandle(nullptr, 0, 50, 90, 80, CUnitPaintArc::kHitEnd); // (90, 80) seen from (50, 50)
    EXPECT_EQ(arc->m_ptEnd, (Point{90, 80}));
    EXPECT_EQ(arc->m_ptStart, (Point{50, 0}));
    // On a flat ellipse a ray along it has a zero length.
    auto flat = ArcOn({10, 10, 10, 50}, {10, 10}, {10, 50});
    // The target is (10, 53), straight below the centre (10, 30) of an ellipse with no width. No
    // usable length comes out for the ray, and the end stays at its committed place.
    flat->DragHandle(nullptr, 0, 0, 0, 3, CUnitPaintArc::kHitEnd);
    EXPECT_EQ(flat->m_ptEnd, (Point{10, 50}));
}

TEST(ArcDrag, LockedArcsStayAndEscRestores)
{
    auto arc = Created({100, 100}, {160, 140});
    // The lock has to stop both ways of changing the geometry, the grip drag and the move, so the
    // ellipse is checked after both calls.
    arc->m_bLocked = true;
    arc->DragHandle(nullptr, 0, 0, 10, 10, kGripBottomRight);
    arc->Move(nullptr, 0, 0, 10, 10);
    EXPECT_EQ(arc->m_rcEllipse, (Rect{40, 100, 160, 180}));
    arc->m_bLocked = false;
    arc->DragHandle(nullptr, 0, 0, 10, 10, kGripBottomRight);
    // The drag was never committed, so restoring must bring back the arc as created. The ellipse,
    // the points, the rectangle and the derived half axis are all checked, because one left at its
    // dragged value would disagree with the others.
    arc->RestoreRect();
    EXPECT_EQ(arc->m_rcEllipse, (Rect{40, 100, 160, 180}));
    EXPECT_EQ(arc->m_ptEnd, (Point{160, 140}));
    EXPECT_EQ(arc->m_rect, (UnitRect{100, 100, 60, 40}));
    EXPECT_EQ(arc->m_nAxisX, 60);
}

TEST(ArcDrag, HitTestAndCursors)
{
    auto arc = Created({100, 100}, {160, 140});
    // Where areas overlap, the order of the tests decides. The end points come before the grips:
    // (160, 141) is near the bottom-right corner of the rectangle as well as the arc's end, and
    // the end wins. The grips come before the inside, and a miss gives no hit and cursor 0.
    struct Case {
        Point p;
        int hit, cursor;
    } cases[] = {
        {{101, 99}, CUnitPaintArc::kHitStart, kCursorCross},  // also grip 3's square: the points come first
        {{160, 141}, CUnitPaintArc::kHitEnd, kCursorCross},
        {{130, 100}, kGripTop, kCursorSizeNs},
        {{160, 120}, kGripRight, kCursorSizeWe},
        {{100, 140}, kGripBottomLeft, kCursorSizeNesw},
        {{130, 120}, kHitInside, kCursorSizeAll},
        {{20, 20}, kHitNone, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(arc->HitTest(c.p.x, c.p.y), c.hit) << c.p.x << ", " << c.p.y;
        // The cursor is asked for at the same places as the hit, so the two must agree on which
        // area comes first.
        EXPECT_EQ(arc->GetCursorAt(c.p.x, c.p.y), c.cursor) << c.p.x << ", " << c.p.y;
    }
}

// ---- Zoom, layout, rescale -----------------------------------------------------------------

TEST(ArcZoom, RoundsHalvesAwayFromZero)
{
    // What is rounded is the scaled distance from the origin, not the final coordinate. About 4
    // with a factor of 0.5, the committed 1 is -3 * 0.5 = -1.5 away, which rounds to -2 and gives
    // 2. Rounding 4 - 1.5 = 2.5 as a whole would give 3.
    struct Case {
        int origin;
        double s;
        int committed, zoomed;
    } cases[] = {
        {0, 0.5, 1, 1}, {0, 0.5, 3, 2}, {0, 0.5, -1, -1}, {0, 0.5, -3, -2}, // 0.5, 1.5, -0.5, -1.5
        {4, 0.5, 1, 2}, {4, 0.5, 3, 3},                                    // -1.5 and -0.5 about 4
        {0, 1.25, 2, 3}, {0, 1.25, 6, 8},                                   // 2.5 and 7.5
    };
    for (const Case& c : cases) {
        // The same committed number is used for the left side, the top side and the start's x, so
        // one case checks that the box and the points round alike. If they did not, a point could
        // part from its ellipse by a pixel.
        auto arc = ArcOn({c.committed, c.committed, 50, 50}, {c.committed, 30}, {50, 30});
        arc->Zoom(c.origin, c.origin, c.s, c.s);
        EXPECT_EQ(arc->m_rcEllipse.left, c.zoomed) << c.committed << " x " << c.s << " about " << c.origin;
        EXPECT_EQ(arc->m_rcEllipse.top, c.zoomed);
        EXPECT_EQ(arc->m_ptStart.x, c.zoomed);
    }
}

TEST(ArcLayout, RatiosAppliedBackToTheSameParentGiveTheSameArc)
{
    auto arc = Created({100, 100}, {160, 140});
    // The offsets do not divide evenly by this parent's size, such as 10 from the left in a width
    // of 170. Applying the ratios to the same parent must still land on the same whole pixels.
    const UnitRect parent{30, 70, 170, 130};
    arc->SetLayoutMode(0, &parent);
    arc->ApplyLayout(parent);
    EXPECT_EQ(arc->m_rcEllipse, (Rect{40, 100, 160, 180}));
    EXPECT_EQ(arc->m_ptStart, (Point{100, 100}));
    EXPECT_EQ(arc->m_ptEnd, (Point{160, 140}));
    EXPECT_EQ(arc->m_rect, (UnitRect{100, 100, 60, 40}));
    // A parent twice the size from the origin doubles it.
    arc->SetLayoutMode(0, &parent);
    // The left side of the ellipse lies 10 inside the old parent at 30, so it lies 20 inside the
    // new one at 60, which gives 80. The half axis of 60 is worked out anew as 120.
    arc->ApplyLayout({60, 140, 340, 260});
    EXPECT_EQ(arc->m_rcEllipse, (Rect{80, 200, 320, 360}));
    EXPECT_EQ(arc->m_ptEnd, (Point{320, 280}));
    EXPECT_EQ(arc->m_nAxisX, 120);
    // No parent: the ratios are cleared; another mode keeps them.
    arc->SetLayoutMode(1, &parent);
    // Checked before the parent is taken away, so that the 0 further down proves the ratios were
    // cleared and had not been 0 all along.
    EXPECT_NE(arc->m_dRatio[2], 0.0);
    arc->SetLayoutMode(1, nullptr);
    EXPECT_EQ(arc->m_dRatio[2], 0.0);
}

TEST(ArcGeometry, PortsFollowAMoveAZoomAGripDragAndARescale)
{
    auto arc = Created({100, 100}, {160, 140});
    // Moves the centre (100, 140) to (110, 145). The centre ports must show this at once, without
    // a commit.
    arc->Move(nullptr, 0, 0, 10, 5);
    EXPECT_EQ(PortInt(*arc, CUnitPaintArc::kPortCenterX), 110);
    EXPECT_EQ(PortInt(*arc, CUnitPaintArc::kPortCenterY), 145);
    EXPECT_EQ(arc->m_rect, (UnitRect{110, 105, 60, 40}));
    // Makes the moved arc the base of the next step. Zoom works from the committed geometry, so
    // without this line the centre would come out at 200 and not at 110 * 2 = 220.
    arc->CommitRect();
    arc->Zoom(0, 0, 2.0, 2.0);
    EXPECT_EQ(PortInt(*arc, CUnitPaintArc::kPortAxisX), 120);
    EXPECT_EQ(PortInt(*arc, CUnitPaintArc::kPortAxisY), 80);
    EXPECT_EQ(PortInt(*arc, CUnitPaintArc::kPortCenterX), 220);
    // The zoomed end point is (340, 290). With it committed, the drag by (-120, 80) leads to (220,
    // 370), which is 80 straight below the centre (220, 290), the bottom of the ellipse.
    arc->CommitRect();
    // The end point dragged to the ellipse's bottom: the end angle follows.
    arc->DragHandle(nullptr, 0, 0, -120, 80, CUnitPaintArc::kHitEnd);
    EXPECT_EQ(arc->m_ptEnd, (Point{220, 370}));
    EXPECT_EQ(PortInt(*arc, CUnitPaintArc::kPortEndAngle), 270);
    EXPECT_EQ(PortInt(*arc, CUnitPaintArc::kPortStartAngle), 90);

    auto scaled = Created({100, 100}, {160, 140});
    // Unlike a move or a zoom, a rescale changes the committed copies too, so no CommitRect
    // follows it.
    scaled->ScaleToScreen(2, 2);
    EXPECT_EQ(scaled->m_rcEllipse, (Rect{80, 200, 320, 360}));
    EXPECT_EQ(scaled->m_ptStart, (Point{200, 200}));
    EXPECT_EQ(scaled->m_ptEnd, (Point{320, 280}));
    EXPECT_EQ(scaled->m_rect, (UnitRect{200, 200, 120, 80}));
    EXPECT_EQ(scaled->m_rcCommit, scaled->m_rect);
    EXPECT_EQ(scaled->m_rcEllipseCommit, scaled->m_rcEllipse);
    EXPECT_EQ(PortInt(*scaled, CUnitPaintArc::kPortAxisX), 120);
}

// ---- Ports ------------------------------------------------------------------------------

TEST(ArcPorts, TheTableAndItsValues)
{
    // Runs one step past the valid fill kinds at both ends, -1 and Count. The number of ports must
    // still fit FillColorCount for those kinds, and the port contract must hold.
    for (int kind = -1; kind <= FillKind::Count; ++kind) {
        CUnitPaintArc arc;
        arc.m_nFillKind = kind;
        EXPECT_EQ(arc.GetPortCount(), 9 + CUnitPaint::FillColorCount(kind)) << kind;
        for (const std::string& failure : PortContractFailures(arc))
            ADD_FAILURE() << "kind " << kind << ": " << failure;
    }
    auto arc = ArcOn({0, 0, 100, 100}, {100, 0}, {0, 50}); // start at 45 degrees
    // The value is 259, too wide for one byte. The line width port is of the Byte kind and must
    // give the low byte, 3.
    arc->m_nLineWidth = 0x103;
    std::vector<PortInfo> info;
    arc->GetPortInfo(info);
    // Nine fixed ports and one fill colour, because the arc's fill kind is solid here. Stops the
    // test on a mismatch, since the lines below index into the list.
    ASSERT_EQ(info.size(), 10u);
    const int captions[] = {150, 151, 152, 130, 153, 154, 133, 155, 156};
    const int kinds[] = {1, 1, 3, 0, 10, 10, 10, 10, 10};
    for (int port = 0; port < 9; ++port) {
        EXPECT_EQ(info[port].captionId, captions[port]) << port;
        EXPECT_EQ(info[port].kind, kinds[port]) << port;
    }
    EXPECT_EQ(info[9].caption, "Solid Color");
    // The start (100, 0) is 50 right of and 50 above the centre (50, 50), which makes 45 degrees;
    // the end (0, 50) is straight to the left, which makes 180.
    struct Expected {
        int port, valueKind, value;
    } values[] = {
        {0, ValueKind::Own, 50}, {1, ValueKind::Own, 50}, {4, ValueKind::Own, 50}, {5, ValueKind::Own, 50},
        {6, ValueKind::Byte, 3},  {7, ValueKind::Int, 45}, {8, ValueKind::Int, 180},
    };
    for (const Expected& e : values) {
        const Value v = arc->GetPortValue(e.port);
        EXPECT_EQ(v.kind, e.valueKind) << e.port;
        EXPECT_EQ(PortInt(*arc, e.port), e.value) << e.port;
    }
    EXPECT_EQ(arc->GetPortValue(3).kind, ValueKind::Color);
    EXPECT_EQ(arc->GetPortValue(9).kind, ValueKind::Color);
    // Port 10 is one past the last one for this fill kind and must give an invalid value, not the
    // next colour in the fill.
    EXPECT_EQ(arc->GetPortValue(10).kind, ValueKind::Invalid);
    // Ports are found by the address of the field behind them, so the arc's own members are passed
    // here and not copies of their values.
    EXPECT_EQ(arc->PortIndexOf(&arc->m_wStartAngle), 7);
    EXPECT_EQ(arc->PortIndexOf(&arc->m_ptCenter.y), 1);
    EXPECT_EQ(arc->GetName(), "Arc");
}

TEST(ArcPorts, FoldingLeavesTheGeometryAndAngleLinks)
{
    CUnitPaintArc arc;
    // The arc takes ownership of the variable. The raw pointer kept here stays good as long as the
    // arc does, which is what the links below rely on.
    auto* constant = static_cast<ShapeVar*>(arc.AppendAttached(std::make_unique<ShapeVar>()));
    constant->value = Value::Integer(ValueKind::Int, 2);
    // All four links go to the same constant, so the different outcomes below come from the kind
    // of link and not from the variable.
    for (LinkRecord* link : {&arc.m_linkX, &arc.m_linkW, &arc.m_linkStartAngle, &arc.m_linkLineWidth})
        link->var = constant;
    arc.FoldConstantLinks();
    // The line width takes the constant's 2 and loses its link. The position, size and start angle
    // links stay bound, and x keeps its 0, because a folded value written there would not fit the
    // points the arc is built from.
    EXPECT_EQ(arc.m_nLineWidth, 2);
    EXPECT_FALSE(arc.m_linkLineWidth.IsBound());
    EXPECT_TRUE(arc.m_linkX.IsBound());
    EXPECT_TRUE(arc.m_linkW.IsBound());
    EXPECT_TRUE(arc.m_linkStartAngle.IsBound());
    EXPECT_EQ(arc.m_rect.x, 0);
}

TEST(ArcPorts, ThePointLinksTakePartInTheLinkPasses)
{
    CUnitPaintArc arc;
    auto* var = arc.AppendAttached(std::make_unique<ShapeVar>());
    // An end point link belongs to the arc and not to its base, so this shows that the arc adds
    // its own links to the passes it inherits.
    arc.m_linkEndY.var = var;
    std::vector<CUnit*> vars;
    arc.CollectLinkedVars(vars);
    EXPECT_EQ(vars, std::vector<CUnit*>{var});
    // Expected to clear each link to a listed unit. A link left out of this pass would go on
    // pointing at a unit that is about to go away.
    arc.UnlinkUnits({var});
    EXPECT_FALSE(arc.m_linkEndY.IsBound());
}

// ---- Records ----------------------------------------------------------------------------

const UnitRegistry& ArcClasses()
{
    // Built once, on the first call, and shared by every later read in these tests.
    static const UnitRegistry registry = [] {
        UnitRegistry r;
        r.Register(DescribeClass<CUnitPaintArc>(CUnitPaintArc::kClassType, "CRunPaintArc", CUnitPaintArc::kNameString));
        r.Register<ShapeVar>(9302);
        return r;
    }();
    return registry;
}

std::unique_ptr<CUnitPaintArc> ReadArc(const Vec& bytes, std::string* error = nullptr)
{
    size_t pos = 0;
    auto unit = BytesToUnit(bytes, pos, ArcClasses(), error);
    // Leftover bytes count as a failure as well. A reader that takes a field too few would
    // otherwise pass as long as the values it did read looked right.
    if (!unit || pos != bytes.size() || !dynamic_cast<CUnitPaintArc*>(unit.get()))
        return nullptr;
    // The dynamic_cast above has already proved the type, so the static_cast is sound. Releasing
    // first hands ownership over without a second delete.
    return std::unique_ptr<CUnitPaintArc>(static_cast<CUnitPaintArc*>(unit.release()));
}

// The shape base's block of version 1: line colour black, style 0, width 1, no fill.
const Vec kShapeBlockV1 =
    Concat({Le16(1), Le32(0), Le32(0), {0x01}, kUnboundLink, kUnboundLink, kUnboundLink});

// The arc block's geometry of the quarter arc (100, 100) to (160, 140).
Vec Geometry(uint16_t version)
{
    // The end point is stored before the start point. The four ratios are present from version 3
    // on, so in versions 1 and 2 the ellipse follows the points directly. The angles and half axes
    // at the end are wrong on purpose, where this arc would give 90, 0, 60 and 40.
    return Concat({Le16(version), Le32(160), Le32(140), Le32(100), Le32(100),
                   version >= 3 ? Concat({F64(0.25), F64(0.5), F64(0.75), F64(1.0)}) : Vec{},
                   Le32(40), Le32(100), Le32(160), Le32(180), Le32(0x0000FF), Le32(0x00FF00),
                   Le16(7), Le16(8), Le32(1), Le32(2)}); // stale angles and axes
}

// These links close the arc block in each version built here. A wrong guess about the optional
// fields before them shifts the reading position and makes the read fail.
const Vec kSixLinks = Concat({kUnboundLink, kUnboundLink, kUnboundLink, kUnboundLink, kUnboundLink, kUnboundLink});

TEST(ArcRecord, TheVersion4BlockByteForByte)
{
    auto arc = Created({100, 100}, {160, 140});
    arc->m_bPie = 1;
    // Quarters are exact in binary, so the byte comparison does not depend on rounding. The four
    // values differ, which would reveal a swapped order.
    for (int i = 0; i < 4; ++i)
        arc->m_dPointRatio[i] = 0.25 * (i + 1);
    const Vec saved = UnitToBytes(*arc);
    // In version 4 the links follow the pie flag directly; the old fill block of versions 2 and 3
    // is gone. The angles and half axes are the real ones for this arc.
    const Vec block = Concat({Le16(4), Le32(160), Le32(140), Le32(100), Le32(100),
                              F64(0.25), F64(0.5), F64(0.75), F64(1.0),
                              Le32(40), Le32(100), Le32(160), Le32(180), Le32(0x0000FF), Le32(0x00FF00),
                              Le16(90), Le16(0), Le32(60), Le32(40), {0x01}, kSixLinks});
    ASSERT_GE(saved.size(), block.size());
    // The arc block is the last part of the record, so comparing the tail leaves the blocks of the
    // base classes out of it. The size check above keeps the subtraction inside the vector.
    EXPECT_EQ(Vec(saved.end() - static_cast<long>(block.size()), saved.end()), block);
    auto back = ReadArc(saved);
    ASSERT_NE(back, nullptr);
    // Saving what was read must give the same bytes, which also covers the fields this test does
    // not compare one by one.
    EXPECT_EQ(UnitToBytes(*back), saved);
    EXPECT_EQ(back->m_rcEllipseCommit, arc->m_rcEllipse);
}

TEST(ArcRecord, OldVersionsRead)
{
    // Tells how an old fill block turns into today's fields. An unfilled one drops its colour, so
    // 0x123456 does not show up. Solid keeps the colour and ignores the last byte. Dot takes the
    // last byte, 4, as its first word. Meek reads that byte as signed, 0xCE being 206 - 256 = -50,
    // and puts it in the second word.
    struct Case {
        const char* name;
        Vec block;
        int pie, fill, kind;
        uint32_t word0, word1;
        double ratio;
    } cases[] = {
        {"version 1: no ratios, no pie flag", Concat({Geometry(1), kSixLinks}), 0, 1, FillKind::Solid, 0xFFFFFF, 0, 0.0},
        {"version 2: the pie flag and an unfilled old fill block",
         Concat({Geometry(2), {0x01}, {0x00}, Le32(0x123456), {0x00, 0x00}, kUnboundLink, kUnboundLink, kSixLinks}),
         1, 0, FillKind::Solid, 0xFFFFFF, 0, 0.0},
        {"version 3: a filled Solid pie", Concat({Geometry(3), {0x01}, {0x01}, Le32(0x00FF00), {0x00, 0x07},
                                                  kUnboundLink, kUnboundLink, kSixLinks}),
         1, 1, FillKind::Solid, 0x00FF00, 0, 0.25},
        {"version 3: Dot", Concat({Geometry(3), {0x01}, {0x01}, Le32(0x00FF00), {0x01, 0x04}, kUnboundLink,
                                   kUnboundLink, kSixLinks}),
         1, 1, FillKind::Dot, 4, 0, 0.25},
        {"version 3: Meek ratio -50", Concat({Geometry(3), {0x01}, {0x01}, Le32(0x00FF00), {0x02, 0xCE},
                                              kUnboundLink, kUnboundLink, kSixLinks}),
         1, 1, FillKind::Meek, 0xFFFFFF, static_cast<uint32_t>(-50), 0.25},
    };
    for (const Case& c : cases) {
        std::string error;
        auto arc = ReadArc(Concat({DefaultBaseRecord(CUnitPaintArc::kClassType), kShapeBlockV1, c.block}), &error);
        ASSERT_NE(arc, nullptr) << c.name << ": " << error;
        EXPECT_EQ(arc->m_bPie, c.pie) << c.name;
        EXPECT_EQ(arc->m_bFill, c.fill) << c.name;
        EXPECT_EQ(arc->m_nFillKind, c.kind) << c.name;
        EXPECT_EQ(arc->m_fill.word[0], c.word0) << c.name;
        EXPECT_EQ(arc->m_fill.word[1], c.word1) << c.name;
        EXPECT_EQ(arc->m_dPointRatio[0], c.ratio) << c.name;
        EXPECT_EQ(arc->m_crEndHandle, 0x0000FFu) << c.name;
        // The derived fields follow the points, not the stored values.
        EXPECT_EQ(arc->m_wStartAngle, 90) << c.name;
        EXPECT_EQ(arc->m_nAxisY, 40) << c.name;
        // Reading has to fill the committed copies as well, or the first drag after loading would
        // start from an empty arc.
        EXPECT_EQ(arc->m_ptStartCommit, (Point{100, 100})) << c.name;
        EXPECT_EQ(arc->m_rcEllipseCommit, (Rect{40, 100, 160, 180})) << c.name;
    }
}

TEST(ArcRecord, UnknownVersionsAndTruncationFail)
{
    // The two neighbours of the known range 1 to 4. The error must name the version, so that a
    // file that fails to load can be told from a damaged one.
    for (uint16_t version : {uint16_t{0}, uint16_t{5}}) {
        std::string error;
        EXPECT_EQ(ReadArc(Concat({DefaultBaseRecord(CUnitPaintArc::kClassType), kShapeBlockV1, Geometry(version),
                                  kSixLinks}),
                          &error),
                  nullptr);
        EXPECT_NE(error.find("version " + std::to_string(version)), std::string::npos) << error;
    }
    const Vec saved = UnitToBytes(*Created({100, 100}, {160, 140}));
    // Starts behind the base record, so the cuts fall in the shape and arc blocks. A step of 7
    // shares no factor with fields of 2, 4 or 8 bytes, so the cuts land at varying places inside
    // them.
    for (size_t cut = kBaseRecordSize; cut < saved.size(); cut += 7)
        EXPECT_EQ(ReadArc(Vec(saved.begin(), saved.begin() + static_cast<long>(cut))), nullptr) << cut;
}

// ---- Drawing ----------------------------------------------------------------------------

struct Drawn {
    Bitmap screen{300, 300, 32};
    // Cast to int so that the results compare with plain colour literals without mixing signed and
    // unsigned.
    int At(int x, int y) const { return static_cast<int>(screen.GetPixel(x, y)); }
};

void DrawOnWhite(CUnitPaintArc& arc, Drawn& out)
{
    // Clears the bitmap on each call, so one Drawn can be used for several drawings in a row.
    out.screen.Fill(platform::gui::kWhite);
    Canvas dc(out.screen);
    // Sets the direction opposite to the clockwise one the arc is drawn in. If Draw left its own
    // direction behind, the check below would see it.
    const platform::gui::ArcDirection before = dc.SetArcDirection(platform::gui::ArcDirection::CounterClockwise);
    arc.Draw(dc, 1);
    EXPECT_EQ(dc.SetArcDirection(before), platform::gui::ArcDirection::CounterClockwise); // restored
}

TEST(ArcDraw, AQuarterArcLiesInTheQuadrantTheClockwiseRuleGives)
{
    auto arc = Created({100, 100}, {160, 140});
    arc->m_crLine = platform::gui::kBlack;
    Drawn d;
    DrawOnWhite(*arc, d);
    // The box is the arc's rectangle with a small margin for the pen. The arc is 60 wide, and an
    // unbroken line has about one pixel in each column, hence the bound of 60.
    const int inQuarter = platform::gui::testing::CountPixels(d.screen, platform::gui::kBlack, {99, 99, 162, 142});
    EXPECT_GT(inQuarter, 60);
    // The count over the whole screen equals the one in the box, so no part of the arc was drawn
    // in another quadrant.
    EXPECT_EQ(platform::gui::testing::CountPixels(d.screen, platform::gui::kBlack), inQuarter);
    arc->m_bShow = false;
    DrawOnWhite(*arc, d);
    EXPECT_EQ(platform::gui::testing::CountPixels(d.screen, platform::gui::kBlack), 0);
}

TEST(ArcDraw, AHatchPieFillsOnlyItsSector)
{
    auto arc = Created({100, 100}, {160, 140});
    arc->m_bPie = 1;
    arc->m_nFillKind = FillKind::Hatch;
    arc->m_fill.word[0] = 0x0000FF;
    arc->m_fill.word[1] = 0x0000FF; // fore and back alike: the sector in one colour
    arc->m_crLine = 0x0000FF;
    Drawn d;
    DrawOnWhite(*arc, d);
    // The first three probes lie well inside the ellipse, in three different quadrants, so a fill
    // of the whole ellipse would colour the second and the third.
    EXPECT_EQ(d.At(120, 125), 0x0000FF);  // inside the top-right quarter
    EXPECT_EQ(d.At(80, 125), 0xFFFFFF);   // the top-left quarter of the ellipse
    EXPECT_EQ(d.At(120, 160), 0xFFFFFF);  // the bottom-right quarter
    // Stops at x 99 and not at the centre's 100, to leave room for the outline of the sector's
    // straight side.
    EXPECT_EQ(platform::gui::testing::CountPixels(d.screen, 0x0000FF, {0, 0, 99, 300}), 0);
}

TEST(ArcDraw, APieWhosePointsCoincideIsTheWholeEllipse)
{
    for (int kind : {FillKind::Solid, FillKind::Linear}) {
        SCOPED_TRACE(kind);
        auto arc = ArcOn({40, 100, 160, 180}, {160, 140}, {160, 140});
        arc->m_bPie = 1;
        arc->m_nFillKind = kind;
        // The solid fill reads the first word and the linear one its own colour list. With both
        // set to the same colour, one expectation serves both kinds.
        arc->m_fill.word[0] = 0xFF0000;
        for (uint32_t& c : arc->m_fill.linear)
            c = 0xFF0000;
        Drawn d;
        DrawOnWhite(*arc, d);
        // One probe in each quadrant. If equal points were taken as an empty sector, all four
        // would stay white.
        for (const Point p : {Point{120, 120}, Point{80, 120}, Point{80, 160}, Point{120, 160}})
            EXPECT_EQ(d.At(p.x, p.y), 0xFF0000) << p.x << ", " << p.y;
        EXPECT_EQ(d.At(45, 105), 0xFFFFFF); // the corner outside the ellipse
    }
}

TEST(ArcDraw, AGradientPieShowsItsCacheOnlyInTheSector)
{
    auto arc = Created({100, 100}, {160, 140});
    arc->m_bPie = 1;
    arc->m_nFillKind = FillKind::Centerar;
    // With both ends of the gradient alike, each pixel of it has the same colour, and the probes
    // need not know how the gradient runs.
    arc->m_fill.word[0] = 0x00FF00;
    arc->m_fill.word[1] = 0x00FF00;
    Drawn d;
    DrawOnWhite(*arc, d);
    EXPECT_EQ(d.At(120, 125), 0x00FF00);
    // From the centre this is 58 of 60 across and 38 of 40 up. The squares add up to about 1.84,
    // more than 1, so it is outside the ellipse and a gradient copied as a plain box would colour
    // it.
    EXPECT_EQ(d.At(158, 102), 0xFFFFFF); // inside the box, outside the ellipse
    EXPECT_EQ(platform::gui::testing::CountPixels(d.screen, 0x00FF00, {0, 0, 99, 300}), 0);
}

TEST(ArcDraw, HandlesAtTheGripsAndTheTwoPoints)
{
    auto arc = Created({100, 100}, {160, 140});
    Drawn d;
    d.screen.Fill(platform::gui::kWhite);
    {
        Canvas dc(d.screen);
        arc->DrawHandles(dc, true);
    }
    // The start and the end lie on two corners of the rectangle, where grips are drawn as well.
    // Finding the handle colours there shows that the point handles end up on top of the grips,
    // the same order as in the hit test.
    EXPECT_EQ(d.At(100, 100), static_cast<int>(arc->m_crStartHandle));
    EXPECT_EQ(d.At(160, 140), static_cast<int>(arc->m_crEndHandle));
    EXPECT_NE(d.At(130, 100), 0xFFFFFF); // the top-middle grip
}

} // namespace
