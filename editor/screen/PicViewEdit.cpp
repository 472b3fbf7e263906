// Editing with the select tool: snapping, the hit tests, the press with its
// search orders and the rubber band, moves and resizes within their limits,
// the mouse move by state, the release with its undo rule and the drop into
// a container, Esc and other characters, the arrow keys, Delete and the
// nudge.
#include <algorithm>
#include <cstdio>

#include "common/records/ClassTypes.h"
#include "editor/parts/UnitAlter.h"
#include "editor/parts/UnitKey.h"
#include "editor/model/UnitServices.h"
#include "editor/project/Pic.h"
#include "editor/project/Project.h"
#include "editor/screen/PicDoc.h"
#include "editor/screen/PicView.h"
#include "editor/screen/ScreenHost.h"
#include "platform/gui/ModalWindow.h"
#include "platform/gui/Prompt.h"
#include "platform/gui/RubberBand.h"

namespace {

using platform::gui::Point;
using platform::gui::Rect;

constexpr int kStatusPane = 5;
constexpr int kStrAddToAlter = 57614; // "Are you sure add selected unit to alter?"
constexpr int kStrAddToKey = 57615;   // "Are you sure add selected unit to key?"
// The drag code compares m_nState with this value: 0 is idle, 1 is a part being drawn, 2 is a
// move, and anything higher is the grip or handle being dragged. The checks against kMoveState
// below rely on that order.
constexpr int kMoveState = 2;

// The rectangle of a part, normalised, as left, top, right, bottom.
Rect NormalRect(const CUnit& part)
{
    const UnitRect r = Normalized(part.m_rect);
    return {r.x, r.y, r.x + r.w, r.y + r.h};
}

// A snap step of a half away from zero, as the grid rounds.
int SnapOffset(int d, int s)
{
    // With s = 10, d = 14 gives (5 + 14) / 10 * 10 = 10, d = 15 gives 20 and d = -15 gives -20.
    // Integer division truncates toward zero, so negative offsets need a branch of their own. s
    // must be at least 1, which SnapToGrid checks before it calls here.
    return d > 0 ? ((s / 2 + d) / s) * s : ((d - s / 2) / s) * s;
}

// Compares addresses and never dereferences part, so a pointer the screen does not hold simply
// gives false.
bool Holds(const CPic& pic, const CUnit* part)
{
    return std::any_of(pic.m_units.begin(), pic.m_units.end(), [&](const auto& u) { return u.get() == part; });
}

Point Clamped(Point p, const Rect& limit)
{
    // The lower bound is applied last and wins when a limit is inverted, as it is for a selection
    // wider than the screen: its left edge then stays at 0.
    p.x = std::max(std::min(p.x, limit.right), limit.left);
    p.y = std::max(std::min(p.y, limit.bottom), limit.top);
    return p;
}

} // namespace

// ---- Events ------------------------------------------------------------------------

void CPicView::OnMouseEvent(const platform::gui::MouseEvent& e)
{
    using platform::gui::MouseAction;
    using platform::gui::MouseButton;
    // Keys and buttons are merged into one word, so a handler can test Shift and the left button
    // in the same flags.
    const unsigned flags = e.keys | e.buttons;
    if (e.action == MouseAction::Down && e.button == MouseButton::Left)
        OnLButtonDown(flags, e.pos);
    else if (e.action == MouseAction::Up && e.button == MouseButton::Left)
        OnLButtonUp(flags, e.pos);
    else if (e.action == MouseAction::DoubleClick && e.button == MouseButton::Left)
        OnLButtonDblClk(flags, e.pos);
    else if (e.action == MouseAction::Down && e.button == MouseButton::Right)
        OnRButtonDown(flags, e.pos);
    else if (e.action == MouseAction::Move)
        OnMouseMove(flags, e.pos);
}

void CPicView::OnKeyEvent(const platform::gui::KeyEvent& e)
{
    if (!e.down)
        return;
    // The key runs before its character. OnKeyDown therefore still sees the state of a running
    // drag and ignores the key, while OnChar may then end that drag.
    OnKeyDown(e.key);
    // A key that types a character also sends it; Delete types none here.
    if (e.character != 0 && e.character != 0x7F)
        OnChar(e.character);
}

// ---- Snapping and hit tests -----------------------------------------------------------

Point CPicView::TakePoint(Point device) const
{
    const Point p = DeviceToLogical(device);
    // m_confine, when set, holds the point inside a rectangle in logical coordinates, so the clamp
    // has to follow the conversion.
    return m_confine ? Clamped(p, *m_confine) : p;
}

platform::gui::Size CPicView::ScreenSize() const
{
    return m_doc ? platform::gui::Size{m_doc->GetPic().m_nWidth, m_doc->GetPic().m_nHeight} : platform::gui::Size{};
}

int CPicView::SnapStep() const
{
    return m_host ? m_host->Options().gridRadi : 0;
}

// Rounds the distance from the origin (ox, oy), not the point itself: (0, 0) gives the screen's
// grid, while a drag passes its anchor to move in whole steps from there.
void CPicView::SnapToGrid(int ox, int oy, Point* p) const
{
    const int s = SnapStep();
    if (s < 1)
        return; // no step, no snapping
    const platform::gui::Size screen = ScreenSize();
    // Rounding up can pass the last pixel, so the result is capped. On a screen 800 wide with step
    // 10, x = 798 rounds to 800 and becomes 799. There is no lower cap here.
    p->x = std::min(ox + SnapOffset(p->x - ox, s), screen.cx - 1);
    p->y = std::min(oy + SnapOffset(p->y - oy, s), screen.cy - 1);
}

void CPicView::Snap(int ox, int oy, Point* p) const
{
    if (m_host && m_host->Options().gridOpen)
        SnapToGrid(ox, oy, p);
}

// Searches the selection from the part selected last and has a side effect: it sets the cursor for
// the part found. Without a hit, *part keeps the value the caller gave it.
int CPicView::HitSelection(CPicDoc& doc, int x, int y, CUnit** part)
{
    for (auto it = doc.m_selection.rbegin(); it != doc.m_selection.rend(); ++it) {
        const int cursor = (*it)->GetCursorAt(x, y);
        if (cursor == 0)
            continue;
        *part = *it;
        SetCursor(cursor);
        return (*it)->HitTest(x, y);
    }
    return kHitNone;
}

bool CPicView::SkipsSystemParts() const
{
    // Without a host the view behaves as in user mode 0, and system parts cannot be picked by
    // press or band.
    return !m_host || m_host->Options().userMode == 0;
}

// Also null when the view shows the public screen itself, so callers that search both screens do
// not go through the same list twice.
CPic* CPicView::ShownPublicScreen() const
{
    if (!m_doc)
        return nullptr;
    CPic* publicScreen = m_doc->PublicScreen();
    // Public parts show, and are worked on, only on the screens of the Screen folder.
    if (!publicScreen || publicScreen == &m_doc->GetPic() || ScreenCategory(&m_doc->GetPic()) != 0)
        return nullptr;
    return publicScreen;
}

// Tells which of the two lists owns the part; null means neither does. Grouping and the drop into
// a container take parts out of the list found here.
CPic* CPicView::HoldingScreen(const CUnit* part) const
{
    if (!m_doc)
        return nullptr;
    if (Holds(m_doc->GetPic(), part))
        return &m_doc->GetPic();
    CPic* publicScreen = ShownPublicScreen();
    return publicScreen && Holds(*publicScreen, part) ? publicScreen : nullptr;
}

CUnit* CPicView::PartAt(const CPic* pic, int x, int y) const
{
    if (!pic)
        return nullptr;
    const bool skipSystem = SkipsSystemParts();
    // The end of the list is the top layer, so the backward walk finds the part lying uppermost at
    // the point.
    for (auto it = pic->m_units.rbegin(); it != pic->m_units.rend(); ++it)
        if (!(skipSystem && (*it)->IsSystemUnit()) && (*it)->HitTest(x, y) != kHitNone)
            return it->get();
    return nullptr;
}

// With Shift and an existing selection, the search stays on the screen that holds the first
// selected part. This keeps a selection within one list, which OnGroup demands.
CUnit* CPicView::FindPartAt(CPicDoc& doc, int x, int y, bool shift) const
{
    CPic* screen = &doc.GetPic();
    CPic* publicScreen = ShownPublicScreen();
    if (!shift) {
        CUnit* hit = PartAt(screen, x, y);
        return hit ? hit : PartAt(publicScreen, x, y);
    }
    if (doc.m_selection.empty()) {
        CUnit* hit = PartAt(publicScreen, x, y); // the public parts end the list searched from its end
        return hit ? hit : PartAt(screen, x, y);
    }
    return PartAt(HoldingScreen(doc.m_selection.front()), x, y);
}

// ---- The press ---------------------------------------------------------------------

void CPicView::OnLButtonDown(unsigned flags, Point device)
{
    if (!m_doc)
        return;
    if (m_doc->m_nTool != kSelectTool) {
        ToolPress(*m_doc, TakePoint(device));
        return;
    }
    // A press during an unfinished drag or drawing must not start a second one, as that would
    // overwrite the anchor and the limit.
    if (m_nState != 0)
        return;
    CPicDoc& doc = *m_doc;
    const Point p = TakePoint(device);
    const bool shift = (flags & platform::gui::key_state::Shift) != 0;
    CUnit* part = nullptr;
    // The selection is tried before the other parts, so a press on one of several selected parts
    // keeps them all and drags them together. It also lets a grip win over a part lying above it.
    int r = HitSelection(doc, p.x, p.y, &part);
    if (r == kHitNone) {
        if (CUnit* hit = FindPartAt(doc, p.x, p.y, shift)) {
            if (!shift)
                doc.m_selection.clear();
            doc.m_selection.push_back(hit);
            doc.m_pPrimary = hit;
            part = hit;
            // The second test runs with the new part selected, and its result decides between a
            // move and a resize.
            r = HitSelection(doc, p.x, p.y, &part);
        } else {
            // Nothing was hit, so the press draws a selection band. m_nState stays 0, and a
            // release that follows finds no drag to end.
            TrackBand(doc, device, shift);
            InvalidateAll();
            return;
        }
    }
    if (r == kHitInside) {
        BeginMove(doc, *part, p.x, p.y);
    } else {
        // The resize works on the primary part alone, so the part whose grip was hit must become
        // the primary first.
        doc.m_pPrimary = part;
        BeginResize(doc, *part, p.x, p.y, r);
    }
    InvalidateAll();
}

void CPicView::TrackBand(CPicDoc& doc, Point device, bool shift)
{
    Rect band;
    // The callback keeps the current band in m_band and asks for a repaint; a null rectangle
    // removes the band again.
    platform::gui::RubberBandTracker::Track(*viewport(), device, &band, [this](const Rect* shown) {
        m_band = shown ? std::optional<Rect>(*shown) : std::nullopt;
        viewport()->repaint();
    });
    // A band drawn up or to the left has negative extents, so it is normalised before parts are
    // compared with it.
    const Rect logical = DeviceRectToLogical(band).Normalized();
    const UnitRect area{logical.left, logical.top, logical.Width(), logical.Height()};
    const bool skipSystem = SkipsSystemParts();
    // Adds the parts in the area that are not selected yet and reports whether it added any. The
    // duplicate check matters with Shift, where the earlier selection is kept.
    auto collect = [&](const CPic* pic) {
        bool found = false;
        if (!pic)
            return found;
        for (const auto& u : pic->m_units) {
            CUnit* part = u.get();
            if ((skipSystem && part->IsSystemUnit()) || !part->IsInRect(area))
                continue;
            if (std::find(doc.m_selection.begin(), doc.m_selection.end(), part) != doc.m_selection.end())
                continue;
            doc.m_selection.push_back(part);
            found = true;
        }
        return found;
    };
    if (shift && !doc.m_selection.empty()) {
        collect(HoldingScreen(doc.m_selection.front()));
    } else {
        doc.m_selection.clear();
        // The public screen is searched only when the shown screen yielded nothing, so that one
        // band never mixes parts of two lists.
        if (!collect(&doc.GetPic()))
            collect(ShownPublicScreen());
    }
    doc.m_pPrimary = doc.m_selection.empty() ? nullptr : doc.m_selection.back();
}

// ---- Starting a drag -------------------------------------------------------------------

void CPicView::BeginMove(CPicDoc& doc, CUnit& part, int x, int y)
{
    m_nState = kMoveState;
    // The undo step is taken before anything changes. OnLButtonUp drops it again if the drag ends
    // where it began.
    doc.GetPic().PushUndo(doc.GetUndoContext());
    Point p{x, y};
    Snap(0, 0, &p);
    m_ptAnchor = m_ptLast = p;
    CaptureMouse();
    part.CommitRect();
    // The union starts from a real part, as a zero rectangle would pull in the screen's corner.
    Rect u = NormalRect(*doc.m_selection.front());
    for (CUnit* selected : doc.m_selection) {
        selected->CommitRect();
        const Rect r = NormalRect(*selected);
        u = {std::min(u.left, r.left), std::min(u.top, r.top), std::max(u.right, r.right), std::max(u.bottom, r.bottom)};
    }
    const platform::gui::Size screen = ScreenSize();
    // The limit is the range of the mouse point, not of the parts. With a screen of 800 by 600, a
    // union from x = 100 to 200 and a press at x = 120, it runs from 20 to 799 - 80 = 719. At 20
    // the union's left edge is at 0, and at 719 its right edge is at 799.
    m_rcLimit = {p.x - u.left, p.y - u.top, (screen.cx - 1) - (u.right - p.x), (screen.cy - 1) - (u.bottom - p.y)};
}

Point CPicView::GripPointOf(const CUnit& part, int grip, Point mouse)
{
    if (part.GetType() == records::PartType::Line) {
        // A line uses its raw rectangle, because its size may be negative and normalising would
        // lose which end is which.
        const UnitRect& r = part.m_rect;
        return grip == kGripTopLeft ? Point{r.x, r.y} : Point{r.x + r.w, r.y + r.h};
    }
    const Rect r = NormalRect(part);
    const Point c{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    switch (grip) {
    case kGripTopLeft: return {r.left, r.top};
    case kGripTop: return {c.x, r.top};
    case kGripTopRight: return {r.right, r.top};
    case kGripRight: return {r.right, c.y};
    case kGripBottomRight: return {r.right, r.bottom};
    case kGripBottom: return {c.x, r.bottom};
    case kGripBottomLeft: return {r.left, r.bottom};
    case kGripLeft: return {r.left, c.y};
    // Handles without a fixed place return the mouse point, which makes the offset in BeginResize
    // zero.
    default: return mouse;
    }
}

void CPicView::BeginResize(CPicDoc& doc, CUnit& part, int x, int y, int grip)
{
    m_nState = grip;
    doc.GetPic().PushUndo(doc.GetUndoContext());
    Point p{x, y};
    Snap(0, 0, &p);
    const Point g = GripPointOf(part, grip, p);
    const platform::gui::Size screen = ScreenSize();
    // Shifts the limit by the gap between press and grip, so that the grip, not the mouse, stops
    // at the screen's edge. A grip at x = 100 pressed at 103 gives a range from 3 to 802 on a
    // screen 800 wide.
    m_rcLimit = Rect{0, 0, screen.cx - 1, screen.cy - 1}.Offset(p.x - g.x, p.y - g.y);
    m_ptAnchor = m_ptLast = p;
    CaptureMouse();
    part.CommitRect();
}

// ---- The mouse move --------------------------------------------------------------------

void CPicView::ShowPosition(int x, int y)
{
    if (!m_host)
        return;
    char text[32];
    std::snprintf(text, sizeof text, "X:%4d,Y:%4d", x, y);
    m_host->SetStatusText(kStatusPane, text);
}

void CPicView::OnMouseMove(unsigned flags, Point device)
{
    if (!m_doc)
        return;
    CPicDoc& doc = *m_doc;
    Point p = TakePoint(device);
    if (!doc.m_selection.empty())
        ShowPosition(doc.m_selection.front()->m_rect.x, doc.m_selection.front()->m_rect.y);
    else
        ShowPosition(p.x, p.y);
    if (doc.m_nTool != kSelectTool)
        SetCursor(m_hCursorCross);
    if (IsOutlineTool(doc.m_nTool))
        FollowOutline(doc, p);
    const bool button = (flags & platform::gui::key_state::LeftButton) != 0;
    if (m_nState == 0) {
        CUnit* part = nullptr;
        // Called for its cursor alone; the part it finds is not used.
        HitSelection(doc, p.x, p.y, &part);
        return;
    }
    if (m_nState == 1) {
        Snap(0, 0, &p);
        if (CUnit* creating = doc.m_pPrimary)
            DrawInverted([&](platform::gui::Canvas& dc) { creating->DrawCreating(dc, p.x, p.y); });
        return;
    }
    if (!button)
        return;
    // Snapping from the anchor moves parts by whole steps and keeps their own offset from the
    // grid. With anchor 40 and step 10, a mouse at 57 gives 40 + 20 = 60.
    Snap(m_ptAnchor.x, m_ptAnchor.y, &p);
    if (m_nState == kMoveState) {
        // The clamp comes after the snap, so at the edge the screen limit wins over the grid.
        p = Clamped(p, m_rcLimit);
        if (p == m_ptLast)
            return;
        m_ptLast = p;
        for (CUnit* part : doc.m_selection)
            part->Move(this, m_ptAnchor.x, m_ptAnchor.y, p.x, p.y);
        return;
    }
    CUnit* primary = doc.m_pPrimary;
    if (!primary)
        return;
    // The eight ordinary grips can be clamped as a point. Other handles may change the rectangle
    // in ways a point limit cannot express, so their result is tried on a copy first.
    if (m_nState <= kGripLeft)
        p = Clamped(p, m_rcLimit);
    else if (!TrialStaysOnScreen(*primary, p))
        return;
    if (p == m_ptLast)
        return;
    m_ptLast = p;
    primary->DragHandle(this, m_ptAnchor.x, m_ptAnchor.y, p.x, p.y, m_nState);
}

bool CPicView::TrialStaysOnScreen(const CUnit& part, Point p) const
{
    std::unique_ptr<CUnit> trial = CloneUnit(part);
    if (!trial)
        return false;
    // The copy is dragged without a view, and its rectangle alone decides. A refused point returns
    // before m_ptLast changes, so the part stays at its last accepted position.
    trial->DragHandle(nullptr, m_ptAnchor.x, m_ptAnchor.y, p.x, p.y, m_nState);
    const UnitRect r = Normalized(trial->m_rect);
    const platform::gui::Size screen = ScreenSize();
    return r.x >= 0 && r.y >= 0 && r.x + r.w <= screen.cx && r.y + r.h <= screen.cy;
}

// ---- The release -----------------------------------------------------------------------

void CPicView::OnLButtonUp(unsigned, Point device)
{
    Point p = TakePoint(device);
    Snap(0, 0, &p);
    // The mouse is released before the document is checked, so the capture ends even when the view
    // has none.
    ReleaseMouse();
    FreeMouse();
    if (!m_doc)
        return;
    CPicDoc& doc = *m_doc;
    if (CUnit* creating = doc.m_pCreating) {
        creating->EndCreate(this, p.x, p.y, &m_nState);
        AfterCreationStep(doc);
        return;
    }
    if (m_nState < kMoveState)
        return; // only a drag ends here
    const int saved = m_nState;
    for (CUnit* part : doc.m_selection) {
        // EndCreate may write to the state, so each part gets a fresh copy of the drag's value and
        // cannot affect the next part.
        int state = saved;
        part->EndCreate(this, p.x, p.y, &state);
    }
    m_nState = 0;
    // Nothing moved: the drag leaves no undo step.
    if (m_ptLast == m_ptAnchor) {
        // Takes back the step pushed by BeginMove or BeginResize. A drag that returns to its
        // anchor counts as unmoved too.
        doc.GetPic().DropUndo();
        InvalidateAll();
        return;
    }
    if (saved == kMoveState)
        DropIntoContainer(doc, p);
    if (!doc.m_selection.empty() && HoldingScreen(doc.m_selection.front()) != &doc.GetPic())
        doc.RepaintAll(); // public parts show on every screen
    else
        InvalidateAll();
}


// ---- The drop into a container -----------------------------------------------------------

int CPicView::ContainerQuestion(const CUnit& part)
{
    // Returns the id of the question to ask, or 0 when the part takes no member: it is no
    // container, its m_bAddLock is 1, or it is full. An AlterIf is full with two members.
    switch (part.GetType()) {
    case records::PartType::AlterSwitch:
        return static_cast<const CUnitAlter&>(part).m_bAddLock != 1 ? kStrAddToAlter : 0;
    case records::PartType::AlterIf:
        return static_cast<const CUnitAlter&>(part).m_bAddLock != 1 && part.m_memberList.size() < 2 ? kStrAddToAlter
                                                                                                     : 0;
    case records::PartType::Key:
        return static_cast<int>(part.m_memberList.size()) < CUnitKey::kMemberCount ? kStrAddToKey : 0;
    default:
        return 0;
    }
}

// Only the primary part enters the container, even when several parts were moved. A refusal goes
// on to the next container under the point, and selected parts are passed over, so a part cannot
// enter itself.
void CPicView::DropIntoContainer(CPicDoc& doc, Point p)
{
    CUnit* primary = doc.m_pPrimary;
    CPic* holding = primary ? HoldingScreen(primary) : nullptr;
    if (!holding)
        return;
    for (const auto& u : holding->m_units) {
        CUnit* container = u.get();
        if (std::find(doc.m_selection.begin(), doc.m_selection.end(), container) != doc.m_selection.end()
            || container->HitTest(p.x, p.y) == kHitNone)
            continue;
        const int question = ContainerQuestion(*container);
        if (question == 0
            || platform::gui::MessageBoxById(question, {}, platform::gui::prompt_style::YesNo)
                   != platform::gui::result::Yes)
            continue;
        EnterContainer(doc, *holding, *container, *primary);
        // The loop must end here, because EnterContainer has taken a part out of the list being
        // iterated.
        return;
    }
}

void CPicView::EnterContainer(CPicDoc& doc, CPic& holding, CUnit& container, CUnit& part)
{
    const UnitRect r = Normalized(part.m_rect);
    // The container grows to fit the part and never shrinks: one of 100 by 40 that takes a part of
    // 80 by 60 becomes 100 by 60.
    container.m_rect.w = std::max(container.m_rect.w, r.w);
    container.m_rect.h = std::max(container.m_rect.h, r.h);
    container.CommitRect();
    part.CommitRect();
    part.Move(nullptr, r.x, r.y, container.m_rect.x, container.m_rect.y);
    part.CommitRect();
    // A public part leaves the selections of every screen it showed on.
    doc.PurgeSelections({&part});
    // Ownership passes from the screen's list to the container. The selections were purged first,
    // so none of them still names the part as a part of the screen.
    container.AppendMember(CUnit::TakeUnit(holding.m_units, &part));
    doc.m_selection = {&container};
    doc.m_pPrimary = &container;
}

// ---- Keys ------------------------------------------------------------------------------

void CPicView::OnChar(int ch)
{
    if (!m_doc)
        return;
    CPicDoc& doc = *m_doc;
    if (m_nState == 1) {
        // Any character ends the drawing, and the part goes.
        DiscardCreation(doc);
    } else if (ch == 0x1B) {
        if (m_nState == 0) {
            doc.m_selection.clear();
            doc.m_nTool = kSelectTool;
        } else if (m_nState == kMoveState) {
            // Esc puts back the rectangles committed when the drag began: those of all selected
            // parts after a move, that of the primary alone after a resize.
            for (CUnit* part : doc.m_selection)
                part->RestoreRect();
            doc.m_selection.clear();
            doc.m_pPrimary = nullptr;
        } else if (m_nState > kMoveState && doc.m_pPrimary) {
            doc.m_pPrimary->RestoreRect();
        }
    }
    if (ch == 0x1B)
        FreeMouse();
    // The state is still needed here to tell whether a drag or drawing held the mouse, so it is
    // reset afterwards.
    if (m_nState != 0)
        ReleaseMouse();
    m_nState = 0;
    InvalidateAll();
}

void CPicView::OnKeyDown(int key)
{
    if (!m_doc || m_nState != 0)
        return; // nothing of a drag or a creation may be taken away or committed halfway
    switch (key) {
    // The numbers index kSteps in Nudge, in the order right, left, up, down; the two must change
    // together.
    case platform::gui::vk::Left: Nudge(1); break;
    case platform::gui::vk::Up: Nudge(2); break;
    case platform::gui::vk::Right: Nudge(0); break;
    case platform::gui::vk::Down: Nudge(3); break;
    case platform::gui::vk::Delete: m_doc->DeleteParts(); break;
    default: break;
    }
}

void CPicView::Nudge(int direction)
{
    if (!m_doc)
        return;
    static constexpr Point kSteps[] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};
    if (direction < 0 || direction > 3)
        return;
    const Point d = kSteps[direction];
    const platform::gui::Size screen = ScreenSize();
    // Joins the part's rectangle with the screen, so the result grows only when the part reaches
    // further outside. A part at left = -5 may go to -4 but not to -6.
    auto withScreen = [&](Rect r) {
        return Rect{std::min(r.left, 0), std::min(r.top, 0), std::max(r.right, screen.cx), std::max(r.bottom, screen.cy)};
    };
    // All parts are checked before any moves, so a nudge moves the whole selection or nothing.
    for (const CUnit* part : m_doc->m_selection) {
        const Rect old = withScreen(NormalRect(*part));
        const Rect moved = withScreen(NormalRect(*part).Offset(d.x, d.y));
        if (moved.left < old.left || moved.top < old.top || moved.right > old.right || moved.bottom > old.bottom)
            return; // no part goes further out of the screen
    }
    for (CUnit* part : m_doc->m_selection) {
        const bool locked = part->m_bLocked;
        // The lock is lifted for the move and then put back, so the part keeps the flag it came
        // with.
        part->m_bLocked = false;
        const int x = part->m_rect.x, y = part->m_rect.y;
        part->Move(this, x, y, x + d.x, y + d.y);
        part->CommitRect();
        part->m_bLocked = locked;
        ShowPosition(part->m_rect.x, part->m_rect.y);
    }
}
