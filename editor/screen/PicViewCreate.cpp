// Creating parts with the tools: the tool commands, a drawn part entered by
// one drag or by several clicks, a template part placed by one click at its
// template size with the outline that follows the mouse and the PickSave
// partner its kind needs, the end of a creation, the double click, the right
// click, and the mouse confinement while a part is drawn or placed.
#include <algorithm>

#include "editor/project/NodeClipboard.h"
#include "editor/project/Pic.h"
#include "editor/project/PickSavePartners.h"
#include "editor/project/Project.h"
#include "editor/screen/PartFactory.h"
#include "editor/screen/PicDoc.h"
#include "editor/screen/PicView.h"
#include "editor/screen/ScreenHost.h"
#include "platform/gui/Pen.h"

namespace {

using platform::gui::Point;
using platform::gui::Rect;
using platform::gui::Size;

constexpr int kCreatingState = 1;
constexpr int kRefusedState = -1;
constexpr int kKindScrollText = 131;
// The scroll text's template tool: placed without an outline.
constexpr unsigned kScrollTextTool = 32831;
// Template tools that a right click leaves current.
constexpr unsigned kToolsKeptByRightClick[] = {32956, 32959};
// The commands that make the partners of the partnered kinds.
constexpr unsigned kTrendDataCommand = 110;
constexpr unsigned kEventDataCommand = 111;
constexpr unsigned kHistoryDataCommand = 32978;
// The class tools the view does not take: the group and the time chart.
constexpr unsigned kClassToolsNotTaken[] = {107, 32899};
// The template tools the view does not take.
constexpr unsigned kTemplateToolsNotTaken[] = {32868, 32941};

template <typename List>
bool IsIn(const List& list, unsigned id)
{
    return std::find(std::begin(list), std::end(list), id) != std::end(list);
}

} // namespace

// ---- Tool commands ------------------------------------------------------------------

void CPicView::MapToolCommands()
{
    OnCommand(static_cast<int>(kSelectTool), [this] { OnToolCommand(kSelectTool); });
    for (const PartClassEntry& e : PartClassTable())
        if (!IsIn(kClassToolsNotTaken, e.id))
            OnCommand(static_cast<int>(e.id), [this, id = e.id] { OnToolCommand(id); });
    for (const PartTemplateEntry& e : PartTemplateTable())
        if (!IsIn(kTemplateToolsNotTaken, e.id))
            OnCommand(static_cast<int>(e.id), [this, id = e.id] { OnTemplateToolCommand(id); });
}

void CPicView::OnToolCommand(unsigned id)
{
    if (!m_doc)
        return;
    m_doc->m_nTool = id;
    m_doc->m_selection.clear();
    InvalidateAll();
}

void CPicView::OnTemplateToolCommand(unsigned id)
{
    if (!m_doc)
        return;
    m_doc->m_nTool = id;
    m_doc->MeasureToolPart();
    m_doc->m_selection.clear();
    InvalidateAll();
}

bool CPicView::IsOutlineTool(unsigned tool)
{
    return tool != kScrollTextTool && TemplateNumberOf(tool).has_value();
}

// ---- Confinement and inverted drawing ---------------------------------------------------

void CPicView::ConfineMouse(const Rect& logical)
{
    // A template larger than the screen leaves no place to hold the mouse in.
    if (logical.right < logical.left || logical.bottom < logical.top)
        m_confine.reset();
    else
        m_confine = logical;
}

void CPicView::FreeMouse()
{
    m_confine.reset();
}

void CPicView::DrawInverted(const std::function<void(platform::gui::Canvas&)>& draw)
{
    DrawOnShown([&](platform::gui::Canvas& dc) {
        dc.SetMapping(PrepareMapping());
        dc.SetLineMode(platform::gui::LineMode::Not);
        dc.SelectPen(platform::gui::Pen::Solid(platform::gui::kBlack));
        dc.SelectBrush(platform::gui::Brush::Hollow());
        draw(dc);
    });
}

void CPicView::DrawOutline(platform::gui::Canvas& dc, Point at, Size size)
{
    dc.Rectangle({at.x, at.y, at.x + size.cx, at.y + size.cy});
}

void CPicView::FollowOutline(CPicDoc& doc, Point p)
{
    const Size size = doc.m_sizeTemplate;
    const bool shown = doc.m_ptOutline.x >= 0 || doc.m_ptOutline.y >= 0;
    if (!shown) {
        const Size screen = ScreenSize();
        ConfineMouse({0, 0, screen.cx - size.cx, screen.cy - size.cy});
        if (m_confine)
            p = {std::clamp(p.x, m_confine->left, m_confine->right), std::clamp(p.y, m_confine->top, m_confine->bottom)};
    }
    const Point previous = doc.m_ptOutline;
    DrawInverted([&](platform::gui::Canvas& dc) {
        if (shown)
            DrawOutline(dc, previous, size); // the old outline away
        DrawOutline(dc, p, size);
    });
    doc.m_ptOutline = p;
}

// ---- The press with a tool ------------------------------------------------------------

void CPicView::ToolPress(CPicDoc& doc, Point p)
{
    if (m_nState != 0 && m_nState != kCreatingState)
        return;
    if (m_nState != kCreatingState) {
        if (doc.m_creation)
            DiscardCreation(doc); // a placing whose release never came
        std::unique_ptr<CUnit> part = CreatePartFromCommand(doc.m_nTool, doc.Context());
        if (!part) {
            // Nothing to draw or place: the tool goes back to select.
            doc.m_nTool = kSelectTool;
            FreeMouse();
            InvalidateAll();
            return;
        }
        if (doc.Project())
            part->BindProject(&doc.Context());
        doc.m_creation = std::move(part);
        doc.m_pCreating = doc.m_creation.get();
    }
    Snap(0, 0, &p);
    CUnit& part = *doc.m_pCreating;
    if (TemplateKindOf(part) >= 0) {
        PlaceTemplatePart(doc, p);
        return;
    }
    if (m_nState == 0) {
        const Size screen = ScreenSize();
        m_rcLimit = {0, 0, screen.cx - 1, screen.cy - 1};
        ConfineMouse(m_rcLimit);
        m_nState = kCreatingState;
        doc.m_pPrimary = &part;
        doc.m_selection.clear();
        part.BeginCreate(p.x, p.y);
        InvalidateAll();
        CaptureMouse();
        return;
    }
    part.BeginCreate(p.x, p.y); // the next point of a part of several clicks
}

void CPicView::PlaceTemplatePart(CPicDoc& doc, Point p)
{
    CUnit& part = *doc.m_pCreating;
    part.CommitRect();
    if (TemplateKindOf(part) == kKindScrollText) {
        // Only its top follows the click; it spans the screen it lies on.
        part.Move(nullptr, 0, part.m_rect.y, 0, p.y);
        part.m_rect.x = 0;
        part.m_rect.w = ScreenSize().cx;
        part.CommitRect();
    } else {
        part.Move(nullptr, part.m_rect.x, part.m_rect.y, p.x, p.y);
    }
    if (!MakePartner(doc, part)) {
        DiscardCreation(doc);
        InvalidateAll();
        return;
    }
    doc.m_pPrimary = &part;
    doc.m_selection.clear();
    InvalidateAll();
}

bool CPicView::MakePartner(CPicDoc& doc, CUnit& part)
{
    m_pPartner = nullptr;
    const int kind = TemplateKindOf(part);
    CPic* pickSave = doc.PickSaveScreen();
    if (kind == kKindXYCurve) {
        part.m_nLinkId = pickSave ? NextXYCurveLinkId(*pickSave) : 1;
        return true;
    }
    unsigned command = 0;
    switch (kind) {
    case kKindRealTrend: command = kTrendDataCommand; break;
    case kKindHistoryEvent: command = kEventDataCommand; break;
    case kKindHistoryData: command = kHistoryDataCommand; break;
    default: return true; // no partner
    }
    if (!pickSave)
        return false;
    std::unique_ptr<CUnit> partner = CreatePartFromCommand(command, doc.Context());
    if (!partner)
        return false;
    if (kind == kKindRealTrend) {
        // The number goes where a PickSave part carries it: its first
        // member's first attached part, on both sides.
        CUnit* theirs = PartnerNumberHolder(*partner);
        CUnit* ours = PartnerNumberHolder(part);
        if (!theirs || !ours)
            return false; // no place for the trend number that pairs them
        const int n = NextTrendNumber(*pickSave);
        for (CUnit* holder : {theirs, ours})
            holder->m_rect.w = holder->m_rcCommit.w = n;
    } else {
        const int n = NextLinkId(*pickSave, kind == kKindHistoryEvent ? kKindEventData : kKindTrendData);
        partner->m_nLinkId = n;
        part.m_nLinkId = n;
    }
    if (doc.Project())
        partner->BindProject(&doc.Context());
    m_pPartner = pickSave->m_units.emplace_back(std::move(partner)).get();
    return true;
}

// ---- The end of a creation ------------------------------------------------------------

void CPicView::AfterCreationStep(CPicDoc& doc)
{
    if (m_nState == kRefusedState) {
        DiscardCreation(doc);
        InvalidateAll();
    } else if (m_nState == 0) {
        FinishCreation(doc);
    }
}

void CPicView::FinishCreation(CPicDoc& doc)
{
    std::unique_ptr<CUnit> owned = std::move(doc.m_creation);
    doc.m_pCreating = nullptr;
    m_pPartner = nullptr;
    if (!owned)
        return;
    CUnit* part = doc.GetPic().m_units.emplace_back(std::move(owned)).get();
    doc.m_selection = {part};
    doc.m_pPrimary = part;
    doc.m_nTool = kSelectTool;
    if (TemplateKindOf(*part) >= 0)
        part->ShowProperties(this);
    InvalidateAll();
}

void CPicView::DiscardCreation(CPicDoc& doc)
{
    if (m_pPartner) {
        if (CPic* pickSave = doc.PickSaveScreen()) {
            doc.PurgeSelections({m_pPartner});
            CUnit::TakeUnit(pickSave->m_units, m_pPartner);
        }
        m_pPartner = nullptr;
    }
    if (doc.m_pPrimary == doc.m_pCreating)
        doc.m_pPrimary = nullptr;
    doc.m_pCreating = nullptr;
    doc.m_creation.reset();
    doc.m_nTool = kSelectTool;
    m_nState = 0;
    FreeMouse();
    ReleaseMouse();
}

// ---- Double click and right click --------------------------------------------------------

void CPicView::OnLButtonDblClk(unsigned, Point device)
{
    if (!m_doc)
        return;
    CPicDoc& doc = *m_doc;
    Point p = TakePoint(device);
    // Down to the step, grid or no grid.
    if (const int s = SnapStep(); s >= 1) {
        p.x -= p.x % s;
        p.y -= p.y % s;
    }
    if (m_nState == kCreatingState && doc.m_pCreating) {
        ReleaseMouse();
        doc.m_pCreating->EndCreateByDblClk(this, p.x, p.y, &m_nState);
        AfterCreationStep(doc);
        return;
    }
    if (m_nState == 0)
        OnUnitProperty();
}

void CPicView::OnRButtonDown(unsigned flags, Point device)
{
    if (!m_doc)
        return;
    CPicDoc& doc = *m_doc;
    if (doc.m_nTool == kSelectTool) {
        PickForMenu(doc, TakePoint(device), (flags & platform::gui::key_state::Shift) != 0);
    } else if (IsOutlineTool(doc.m_nTool) && !IsIn(kToolsKeptByRightClick, doc.m_nTool)) {
        FreeMouse();
        doc.m_nTool = kSelectTool;
    }
    InvalidateAll();
}

void CPicView::PickForMenu(CPicDoc& doc, Point p, bool shift)
{
    std::vector<CUnit*> candidates;
    const auto add = [&candidates](const CPic* pic) {
        if (pic)
            for (const auto& u : pic->m_units)
                candidates.push_back(u.get());
    };
    if (doc.m_selection.empty()) {
        add(&doc.GetPic());
        if (!SkipsSystemParts())
            add(ShownPublicScreen());
    } else {
        add(HoldingScreen(doc.m_selection.front()));
    }
    for (const CUnit* part : doc.m_selection)
        if (part->HitTest(p.x, p.y) != kHitNone)
            return; // the menu is for the selection as it is
    if (!shift)
        doc.m_selection.clear();
    // What the view does not draw cannot be picked.
    const bool skipSystem = SkipsSystemParts();
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        CUnit* part = *it;
        if ((skipSystem && part->IsSystemUnit()) || part->HitTest(p.x, p.y) == kHitNone)
            continue;
        doc.m_selection.push_back(part);
        doc.m_pPrimary = part;
        return;
    }
}
