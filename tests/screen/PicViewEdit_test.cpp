// Editing with the mouse and the keys in the screen view: snapping, the
// limits and grip points of moves and resizes, and scripted sequences of
// presses, moves, releases, bands and keys at zoom 1 and at zoom 2 with the
// view scrolled, each checked for the selection, the state, the points, the
// parts' rectangles and the undo depth.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "screen/ViewScript.h"
#include "editor/shapes/UnitPaintArc.h"
#include "editor/shapes/UnitPaintLine.h"

namespace {

namespace key_state = platform::gui::key_state;
namespace vk = platform::gui::vk;

// ---- Snapping, limits and grip points (the view alone) ----------------------------------------

TEST_F(PicViewEditTest, SnapToGridRoundsHalfStepsAwayFromTheOriginUpToTheLastPixel)
{
    CPicView& view = *Open(Screen(0)).GetView();
    // Each coordinate is taken relative to the origin, moved half a step away from it and cut to
    // whole steps. With step 10 and origin (3, 7), 14 - 3 = 11 becomes 10 and gives x = 13, while
    // 2 - 7 = -5 becomes -10 and gives y = -3. The upper bound applies after rounding: 805 snaps
    // to 810 and is then cut to 799.
    struct Case {
        int step, ox, oy;
        Point in, out;
    } cases[] = {
        {10, 0, 0, {14, 4}, {10, 0}},    {10, 0, 0, {15, 5}, {20, 10}},    {10, 0, 0, {-15, -14}, {-20, -10}},
        {10, 0, 0, {805, 475}, {799, 479}}, // the last column and row
        {10, 0, 0, {-1000, 3}, {-1000, 0}}, // no lower bound
        {10, 3, 7, {14, 2}, {13, -3}},    {10, 3, 7, {8, 11}, {13, 7}},     // from another origin
        {4, 0, 0, {6, -6}, {8, -8}},      {1, 0, 0, {17, 23}, {17, 23}},
        {0, 0, 0, {14, 900}, {14, 900}},  {-5, 0, 0, {14, 15}, {14, 15}},   // no step: no snapping
    };
    for (const Case& c : cases) {
        // The view reads the step from the host's options at each call, so one view can serve all
        // the cases.
        host.options.gridRadi = c.step;
        Point p = c.in;
        view.SnapToGrid(c.ox, c.oy, &p);
        EXPECT_EQ(p, c.out) << "step " << c.step << " at " << c.in.x << ", " << c.in.y;
    }
}

// A line has only two grip points: the top-left grip stands for its start, and the other grips
// tried here give its end. A rectangle has corners and side middles, and a grip number it does not
// know falls back to the mouse point.
TEST_F(PicViewEditTest, GripPointsOfALineAndARectangle)
{
    CUnitPaintLine line;
    line.m_rect = {100, 80, -40, 30}; // from (100, 80) to (60, 110)
    // The width and height are signed. The side grips prove that the corners are sorted first: the
    // top middle is ((60 + 100) / 2, 80) = (80, 80), and the right middle is (100, 95), 95 being
    // halfway between 80 and 110.
    auto rect = RectAt({60, 110, 40, -30}); // drawn upwards: normalised (60, 80, 100, 110)
    const Point mouse{1, 2};
    struct Case {
        int grip;
        Point line, rect;
    } cases[] = {
        {kGripTopLeft, {100, 80}, {60, 80}},   {kGripTop, {60, 110}, {80, 80}},
        {kGripTopRight, {60, 110}, {100, 80}}, {kGripRight, {60, 110}, {100, 95}},
        {kGripBottomRight, {60, 110}, {100, 110}}, {kGripBottom, {60, 110}, {80, 110}},
        {kGripBottomLeft, {60, 110}, {60, 110}}, {kGripLeft, {60, 110}, {60, 95}},
        {CUnitPaintArc::kHitStart, {60, 110}, {1, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CPicView::GripPointOf(line, c.grip, mouse), c.line) << c.grip;
        EXPECT_EQ(CPicView::GripPointOf(*rect, c.grip, mouse), c.rect) << c.grip;
    }
}

// The limit is the range the mouse may cover, not the range of the part. It therefore depends on
// where the button went down as well as on the parts' rectangles.
TEST_F(PicViewEditTest, MoveAndResizeLimits)
{
    CPicDoc& doc = Open(Screen(0));
    CPicView& view = *doc.GetView();
    CUnit* a = Add(Screen(0), RectAt({100, 50, 60, 40}));
    CUnit* b = Add(Screen(0), RectAt({300, 200, -50, 100})); // normalised (250, 200, 300, 300)
    CUnitPaintLine lineUnit;
    auto line = std::make_unique<CUnitPaintLine>();
    line->m_rect = {400, 300, -100, 50};
    CUnit* l = Add(Screen(0), std::move(line));

    // A move keeps the union (100, 50, 300, 300) on the screen 800 x 480.
    Select(doc, {a, b});
    view.BeginMove(doc, *a, 120, 60);
    // The mouse is 20 right of and 10 below the union's top-left corner, so it may not go below
    // (20, 10). It is 180 left of the right edge and 240 above the bottom edge, which leaves (619,
    // 239) as its furthest point.
    EXPECT_EQ(view.m_rcLimit, (Rect{20, 10, 799 - 180, 479 - 240}));
    EXPECT_EQ(view.m_nState, 2);
    // Esc ends the drag without a release, so the next one starts from the idle state.
    view.OnChar(0x1B);

    // A resize keeps the grip point on the screen: the mouse may go as far
    // as the grip's distance from it allows.
    struct Case {
        // In the first case the press is (1, 2) away from the grip point, so the whole screen
        // range (0, 0, 799, 479) shifts by that much to (1, 2, 800, 481). The limit may lie
        // outside the screen because it is the grip point, not the mouse, that has to stay on it.
        CUnit* part;
        int grip;
        Point press;
        Rect limit;
    } cases[] = {
        {a, kGripBottomRight, {161, 92}, {1, 2, 800, 481}},     // grip point (160, 90)
        {a, kGripTopLeft, {98, 49}, {-2, -1, 797, 478}},        // (100, 50)
        {b, kGripLeft, {251, 252}, {1, 2, 800, 481}},           // (250, 250)
        {l, kGripTopLeft, {401, 299}, {1, -1, 800, 478}},       // the line's start (400, 300)
        {l, kGripBottom, {300, 350}, {0, 0, 799, 479}},         // its end (300, 350)
    };
    for (const Case& c : cases) {
        Select(doc, {c.part});
        view.BeginResize(doc, *c.part, c.press.x, c.press.y, c.grip);
        EXPECT_EQ(view.m_rcLimit, c.limit) << c.grip;
        // While a resize runs, m_nState holds the number of the grip itself. A move uses 2 and the
        // idle view 0.
        EXPECT_EQ(view.m_nState, c.grip);
        EXPECT_EQ(view.m_ptAnchor, c.press);
        view.OnChar(0x1B);
    }
    (void)lineUnit;
}

// ---- Scripted sequences -------------------------------------------------------------------

TEST_P(PicViewScriptTest, APlainPickMovesThePartAndLeavesOneUndoStep)
{
    // Points are given in the screen's own pixels, whatever the zoom and scroll: m_ptAnchor below
    // must equal the pressed point at both places of the view.
    CUnit* a = Add(Screen(0), RectAt({100, 50, 60, 40}));
    CUnit* b = Add(Screen(0), RectAt({300, 100, 40, 40}));
    CPicView& v = OpenAt(Screen(0));
    Press(v, {120, 60});
    EXPECT_EQ(Doc(v).m_selection, std::vector<CUnit*>{a});
    EXPECT_EQ(Doc(v).m_pPrimary, a);
    EXPECT_EQ(v.m_nState, 2);
    EXPECT_EQ(v.m_ptAnchor, (Point{120, 60}));
    // The snapshot is taken by the press, before it is known whether anything will move. The
    // release decides whether it stays.
    EXPECT_EQ(UndoDepth(Screen(0)), 1);
    Drag(v, {150, 80});
    // The mouse went 30 right and 20 down from the press, so (100, 50) becomes (130, 70). The
    // status text lags by one mouse event, which is why the same point is sent twice.
    EXPECT_EQ(a->m_rect, (UnitRect{130, 70, 60, 40}));
    EXPECT_EQ(v.m_ptLast, (Point{150, 80}));
    EXPECT_EQ(host.status[5], "X: 100,Y:  50"); // where the part was when the mouse moved
    Drag(v, {150, 80});
    EXPECT_EQ(host.status[5], "X: 130,Y:  70");
    Release(v, {150, 80});
    EXPECT_EQ(v.m_nState, 0);
    // Once the drag is over, the committed rectangle must agree with the live one.
    EXPECT_EQ(a->m_rcCommit, a->m_rect);
    EXPECT_EQ(UndoDepth(Screen(0)), 1);
    EXPECT_EQ(b->m_rect, (UnitRect{300, 100, 40, 40}));
    // A plain pick of another part takes its place in the selection.
    Click(v, {310, 110});
    EXPECT_EQ(Doc(v).m_selection, std::vector<CUnit*>{b});
    EXPECT_EQ(UndoDepth(Screen(0)), 1); // a press and release in one place leaves no step
}

// Both parts stay selected through the resize, but only the one whose grip was pressed changes.
// The grip at (340, 140) moves by (20, 10), which turns 40 x 40 into 60 x 50 with the top-left
// corner fixed.
TEST_P(PicViewScriptTest, AShiftPickAddsAndAGripOfTheSecondPartResizesIt)
{
    CUnit* a = Add(Screen(0), RectAt({100, 50, 60, 40}));
    CUnit* b = Add(Screen(0), RectAt({300, 100, 40, 40}));
    CPicView& v = OpenAt(Screen(0));
    Click(v, {120, 60});
    Click(v, {310, 110}, key_state::Shift);
    EXPECT_EQ(Doc(v).m_selection, (std::vector<CUnit*>{a, b}));
    EXPECT_EQ(Doc(v).m_pPrimary, b);
    Click(v, {120, 60}); // back to the first: a press on a selected part keeps the selection
    EXPECT_EQ(Doc(v).m_selection, (std::vector<CUnit*>{a, b}));
    Press(v, {340, 140}); // b's bottom-right grip
    EXPECT_EQ(Doc(v).m_pPrimary, b);
    EXPECT_EQ(v.m_nState, kGripBottomRight);
    EXPECT_EQ(v.CursorId(), kCursorSizeNwse);
    Drag(v, {360, 150});
    EXPECT_EQ(b->m_rect, (UnitRect{300, 100, 60, 50}));
    EXPECT_EQ(a->m_rect, (UnitRect{100, 50, 60, 40}));
    Release(v, {360, 150});
    EXPECT_EQ(v.m_nState, 0);
    // The single step belongs to the resize. The three clicks before it left none.
    EXPECT_EQ(UndoDepth(Screen(0)), 1);
}

// The point (130, 60) lies inside both overlapping parts, so only the order of the search decides.
// Shift with nothing selected tries the public part first, and a plain click takes the screen's
// own part.
TEST_P(PicViewScriptTest, ShiftWithAnEmptySelectionPicksThePublicPartFirst)
{
    CUnit* screenPart = Add(Screen(0), RectAt({100, 50, 60, 40}));
    CUnit* publicPart = Add(Public(), RectAt({110, 40, 60, 40}));
    CPicView& v = OpenAt(Screen(0));
    Click(v, {130, 60}, key_state::Shift);
    EXPECT_EQ(Doc(v).m_selection, std::vector<CUnit*>{publicPart});
    // The selection has to be emptied first, because Shift with parts already selected adds to
    // them and a press on a selected part keeps them.
    Band(v, {400, 300}, {400, 300}); // a click on empty space: the selection goes
    EXPECT_TRUE(Doc(v).m_selection.empty());
    EXPECT_EQ(Doc(v).m_pPrimary, nullptr);
    Click(v, {130, 60});
    EXPECT_EQ(Doc(v).m_selection, std::vector<CUnit*>{screenPart});
}

// The first band also encloses both public parts and the system part. Public parts count only when
// the band finds no screen part, as in the second band, which covers just the two of them. The
// last part in list order becomes the primary.
TEST_P(PicViewScriptTest, ABandSelectsScreenPartsOrElsePublicParts)
{
    CUnit* a = Add(Screen(0), RectAt({100, 50, 60, 40}));
    CUnit* b = Add(Screen(0), RectAt({200, 60, 40, 40}));
    Add(Screen(0), RectAt({200, 300, 40, 40})); // outside the bands
    CUnit* p1 = Add(Public(), RectAt({120, 200, 20, 20}));
    CUnit* p2 = Add(Public(), RectAt({150, 210, 20, 20}));
    CUnit* system = Add(Screen(0), RectAt({220, 70, 10, 10}));
    system->SetFlags(CUnit::kFlagSystem);
    CPicView& v = OpenAt(Screen(0));
    Band(v, {90, 40}, {300, 250});
    EXPECT_EQ(Doc(v).m_selection, (std::vector<CUnit*>{a, b})); // screen parts only, system parts skipped
    EXPECT_EQ(Doc(v).m_pPrimary, b);
    EXPECT_EQ(v.m_nState, 0);
    // Selecting with a band changes no part, so it must not leave an undo step.
    EXPECT_EQ(UndoDepth(Screen(0)), 0);
    Band(v, {100, 190}, {250, 240});
    EXPECT_EQ(Doc(v).m_selection, (std::vector<CUnit*>{p1, p2}));
    Band(v, {450, 330}, {470, 340});
    EXPECT_TRUE(Doc(v).m_selection.empty());
    EXPECT_EQ(Doc(v).m_pPrimary, nullptr);
}

// A window has no use for the public parts here. A press at (30, 30), inside the public part's
// rectangle, starts a band with or without Shift, and a band around that part finds nothing until
// it also reaches the window's own part.
TEST_P(PicViewScriptTest, PublicPartsOnAWindowAreNeitherPickedNorBanded)
{
    Add(Public(), RectAt({20, 20, 40, 30}));
    CUnit* own = Add(Window(), RectAt({100, 50, 30, 30}));
    CPicView& v = OpenAt(Window());
    Band(v, {30, 30}, {30, 30}); // no part under the press: a band
    Band(v, {30, 30}, {30, 30}, key_state::Shift);
    EXPECT_TRUE(Doc(v).m_selection.empty());
    Band(v, {10, 10}, {90, 90});
    EXPECT_TRUE(Doc(v).m_selection.empty());
    Band(v, {10, 10}, {150, 95});
    EXPECT_EQ(Doc(v).m_selection, std::vector<CUnit*>{own});
}

// The press is 40 left of the part's right edge at 540, so the mouse is held at 799 - 40 = 759.
// The part moves by 759 - 500 = 259, from 480 to 739. The vertical direction is not limited here
// and follows the mouse by 10.
TEST_P(PicViewScriptTest, AMoveStopsAtTheRightEdge)
{
    CUnit* a = Add(Screen(0), RectAt({480, 50, 60, 40}));
    CPicView& v = OpenAt(Screen(0));
    Press(v, {500, 60});
    Drag(v, {900, 70});
    EXPECT_EQ(a->m_rect, (UnitRect{739, 60, 60, 40})); // its right edge on the last column
    // m_ptLast keeps the limited point, not the raw (900, 70).
    EXPECT_EQ(v.m_ptLast, (Point{759, 70}));
    Release(v, {900, 70});
    EXPECT_EQ(a->m_rect.x + a->m_rect.w, 799);
}

// The lock holds only against the mouse. An arrow key still shifts the part by one pixel, commits
// it at once without any release, leaves it locked and shows the new position in the status text.
TEST_P(PicViewScriptTest, ALockedPartStaysInADragAndMovesByTheArrows)
{
    CUnit* a = Add(Screen(0), RectAt({100, 50, 60, 40}));
    a->m_bLocked = true;
    CPicView& v = OpenAt(Screen(0));
    Press(v, {120, 60});
    Drag(v, {160, 90});
    EXPECT_EQ(a->m_rect, (UnitRect{100, 50, 60, 40}));
    Release(v, {160, 90});
    platform::gui::testing::SendKeyTo(v, vk::Right);
    platform::gui::testing::SendKeyTo(v, vk::Down);
    EXPECT_EQ(a->m_rect, (UnitRect{101, 51, 60, 40}));
    EXPECT_EQ(a->m_rcCommit, a->m_rect);
    EXPECT_TRUE(a->m_bLocked);
    EXPECT_EQ(host.status[5], "X: 101,Y:  51");
}

// Each step is judged for the whole selection: if one part would pass the edge or go further
// beyond it, no part moves. A step back towards the screen is allowed although the part is still
// outside, so -5 may become -4. The edge test concerns the direction of the key, and Up works for
// a part that hangs out on the left.
TEST_P(PicViewScriptTest, AnArrowIsRefusedAtTheEdgeAndAllowedBackFromOutside)
{
    CUnit* edge = Add(Screen(0), RectAt({0, 100, 60, 40}));
    CUnit* out = Add(Screen(0), RectAt({-5, 200, 60, 40}));
    CPicView& v = OpenAt(Screen(0));
    Select(Doc(v), {edge});
    platform::gui::testing::SendKeyTo(v, vk::Left);
    EXPECT_EQ(edge->m_rect.x, 0);
    Select(Doc(v), {edge, out});
    platform::gui::testing::SendKeyTo(v, vk::Left); // one part would go further out: none moves
    EXPECT_EQ(out->m_rect.x, -5);
    platform::gui::testing::SendKeyTo(v, vk::Right);
    EXPECT_EQ(edge->m_rect.x, 1);
    EXPECT_EQ(out->m_rect.x, -4);
    Select(Doc(v), {out});
    platform::gui::testing::SendKeyTo(v, vk::Left);
    EXPECT_EQ(out->m_rect.x, -4);
    platform::gui::testing::SendKeyTo(v, vk::Up);
    EXPECT_EQ(out->m_rect.y, 199);
    EXPECT_EQ(UndoDepth(Screen(0)), 0); // nudges take no snapshot
}

// Whether the snapshot stays depends on the last point the drag handled, not on the point of the
// release. With a last move back to (120, 60) nothing has changed and the step is dropped.
TEST_P(PicViewScriptTest, AMoveBackToItsStartLeavesNoUndoStep)
{
    CUnit* a = Add(Screen(0), RectAt({100, 50, 60, 40}));
    CPicView& v = OpenAt(Screen(0));
    Press(v, {120, 60});
    Drag(v, {140, 70});
    Drag(v, {120, 60});
    Release(v, {120, 60});
    EXPECT_EQ(UndoDepth(Screen(0)), 0);
    EXPECT_EQ(a->m_rect, (UnitRect{100, 50, 60, 40}));
    // A button that comes up at the start without a last move: the move happened.
    Press(v, {120, 60});
    Drag(v, {140, 70});
    Release(v, {120, 60});
    // The last handled point is still (140, 70) here, so the part stays 20 right of and 10 below
    // its start, and the step that can take it back is kept.
    EXPECT_EQ(UndoDepth(Screen(0)), 1);
    EXPECT_EQ(a->m_rect, (UnitRect{120, 60, 60, 40}));
}

// Esc treats the two drags differently: after a move it also clears the selection, after a resize
// the part stays selected. Both return to the idle state with the old rectangles.
TEST_P(PicViewScriptTest, EscDuringAMoveAndAResizeRestoresTheRectangles)
{
    CUnit* a = Add(Screen(0), RectAt({100, 50, 60, 40}));
    CUnit* b = Add(Screen(0), RectAt({300, 100, 40, 40}));
    CPicView& v = OpenAt(Screen(0));
    Click(v, {120, 60});
    Click(v, {310, 110}, key_state::Shift);
    // A plain press on a part that is already selected keeps both, so the drag carries a along by
    // the same (40, 40).
    Press(v, {310, 110});
    Drag(v, {350, 150});
    EXPECT_EQ(a->m_rect, (UnitRect{140, 90, 60, 40}));
    platform::gui::testing::TypeCharTo(v, U'\x1b');
    EXPECT_EQ(a->m_rect, (UnitRect{100, 50, 60, 40}));
    EXPECT_EQ(b->m_rect, (UnitRect{300, 100, 40, 40}));
    EXPECT_TRUE(Doc(v).m_selection.empty());
    EXPECT_EQ(Doc(v).m_pPrimary, nullptr);
    EXPECT_EQ(v.m_nState, 0);
    EXPECT_EQ(UndoDepth(Screen(0)), 1); // Esc keeps the drag's snapshot
    // The button is still down after Esc. Its later release must find the view idle and change
    // neither the parts nor the undo depth.
    Release(v, {350, 150});
    EXPECT_EQ(UndoDepth(Screen(0)), 1);

    Click(v, {120, 60});
    Press(v, {160, 90}); // a's bottom-right grip
    Drag(v, {200, 120});
    EXPECT_EQ(a->m_rect, (UnitRect{100, 50, 100, 70}));
    platform::gui::testing::TypeCharTo(v, U'\x1b');
    EXPECT_EQ(a->m_rect, (UnitRect{100, 50, 60, 40}));
    EXPECT_EQ(Doc(v).m_selection, std::vector<CUnit*>{a});
    EXPECT_EQ(v.m_nState, 0);
}

// Delete, undo and the arrows are ignored while a drag runs. Deleting the part or replacing it
// from a snapshot at that moment would pull it from under the move in progress.
TEST_P(PicViewScriptTest, DeleteAndUndoDuringADragChangeNothing)
{
    CUnit* a = Add(Screen(0), RectAt({100, 50, 60, 40}));
    CPicView& v = OpenAt(Screen(0));
    Press(v, {120, 60});
    Drag(v, {130, 70});
    platform::gui::testing::SendKeyTo(v, vk::Delete);
    Doc(v).OnEditUndo();
    platform::gui::testing::SendKeyTo(v, vk::Right);
    ASSERT_EQ(Screen(0).m_units.size(), 1u);
    EXPECT_EQ(Doc(v).m_selection, std::vector<CUnit*>{a});
    EXPECT_EQ(v.m_nState, 2);
    EXPECT_EQ(a->m_rect, (UnitRect{110, 60, 60, 40}));
    Drag(v, {140, 80});
    Release(v, {140, 80});
    // The distance is counted from the press: (140, 80) is (20, 20) away from (120, 60), so the
    // part ends at (120, 70). The ignored arrow key adds nothing.
    EXPECT_EQ(a->m_rect, (UnitRect{120, 70, 60, 40}));
    EXPECT_EQ(UndoDepth(Screen(0)), 1);
    platform::gui::testing::SendKeyTo(v, vk::Delete); // idle: it deletes
    EXPECT_TRUE(Screen(0).m_units.empty());
}

TEST_P(PicViewScriptTest, AnArcGripPointIsRefusedOffTheScreenAndTakenOnIt)
{
    // The arc from the ellipse's right (300, 200) clockwise to its bottom (100, 300).
    auto made = std::make_unique<CUnitPaintArc>();
    // These are the left, top, right and bottom edges, so the centre is (100, 200) and the radii
    // are 200 and 100. The quarter arc fills the rectangle (100, 200) to (300, 300), although the
    // ellipse itself begins left of the screen.
    made->m_rcEllipse = {-100, 100, 300, 300};
    made->m_ptStart = {300, 200};
    made->m_ptEnd = {100, 300};
    made->SetRectFromBounds();
    made->SyncGeometry();
    auto* arc = static_cast<CUnitPaintArc*>(Add(Screen(0), std::move(made)));
    ASSERT_EQ(arc->m_rect, (UnitRect{100, 200, 200, 100}));
    CPicView& v = OpenAt(Screen(0));
    Press(v, {100, 300});
    // The point (100, 300) is also the bottom-left corner of the arc's rectangle. The arc's own
    // end point has to win over that grip.
    EXPECT_EQ(v.m_nState, CUnitPaintArc::kHitEnd);
    EXPECT_EQ(v.CursorId(), kCursorCross);
    Drag(v, {-50, 260}); // the end would reach (-56, 262): the arc would leave the screen
    EXPECT_EQ(arc->m_ptEnd, (Point{100, 300}));
    // A refused point is not remembered, so m_ptLast stays at the press.
    EXPECT_EQ(v.m_ptLast, (Point{100, 300}));
    Drag(v, {150, 290});
    // The end slides along the ellipse to where the ray from the centre through the mouse meets
    // it. The mouse is (50, 90) from the centre, and stretching that by about 1.07 gives (53.5,
    // 96.4), kept as (153, 296).
    EXPECT_EQ(arc->m_ptEnd, (Point{153, 296}));
    EXPECT_EQ(v.m_ptLast, (Point{150, 290}));
    EXPECT_EQ(arc->m_rect, (UnitRect{100, 200, 200, 96}));
    Release(v, {150, 290});
    EXPECT_EQ(arc->m_ptEndCommit, (Point{153, 296}));
    EXPECT_EQ(UndoDepth(Screen(0)), 1);
}

TEST_P(PicViewScriptTest, TheCursorFollowsTheSelectionsGrips)
{
    Add(Screen(0), RectAt({100, 50, 60, 40}));
    CPicView& v = OpenAt(Screen(0));
    Click(v, {120, 60});
    // The point (130, 50) is the middle of the top side, a grip, and (120, 70) is inside the part
    // away from the grips. No button is down, so only the cursor changes.
    Hover(v, {130, 50});
    EXPECT_EQ(v.CursorId(), kCursorSizeNs);
    Hover(v, {120, 70});
    EXPECT_EQ(v.CursorId(), kCursorSizeAll);
    EXPECT_EQ(host.status[5], "X: 100,Y:  50");
}

INSTANTIATE_TEST_SUITE_P(Zooms, PicViewScriptTest,
                         ::testing::Values(ViewPlace{100, {0, 0}}, ViewPlace{200, {100, 50}}),
                         [](const ::testing::TestParamInfo<ViewPlace>& info) {
                             // Suite instance names must be unique and may hold only letters,
                             // digits and underscores. A further place with a zoom already listed
                             // would need its scroll position in the name too.
                             return "Zoom" + std::to_string(info.param.zoomPercent);
                         });

} // namespace
