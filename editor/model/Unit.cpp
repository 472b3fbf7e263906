#include "editor/model/Unit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "editor/model/ProjectContext.h"
#include "editor/model/PropertyDispatch.h"
#include "editor/model/UnitRegistry.h"
#include "editor/model/ViewState.h"
#include "platform/gui/Application.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"
#include "platform/resources/ResourceModule.h"

namespace {

// Calls f on every unit of the member list, then of the attached list.
template <class F>
void ForEachChild(CUnit& unit, F&& f)
{
    for (auto& child : unit.m_memberList)
        f(*child);
    for (auto& child : unit.m_attachList)
        f(*child);
}

int Round(double v)
{
    return static_cast<int>(std::lround(v));
}

} // namespace

// ---- Rectangles ------------------------------------------------------------------

UnitRect Normalized(UnitRect r)
{
    if (r.w < 0) {
        r.x += r.w;
        r.w = -r.w;
    }
    if (r.h < 0) {
        r.y += r.h;
        r.h = -r.h;
    }
    return r;
}

UnitRect Widened(const UnitRect& rect, int by)
{
    const UnitRect r = Normalized(rect);
    return UnitRect{r.x - by, r.y - by, r.w + 2 * by + 1, r.h + 2 * by + 1};
}

CUnit::CUnit(int classType) : m_nClassType(classType) {}

CUnit::~CUnit()
{
    m_attachList.clear();
    m_memberList.clear();
    m_attrList.clear();
}

// ---- Child lists and counting -----------------------------------------------

const ProjectContext& CUnit::Project() const
{
    return m_pProject ? *m_pProject : ProjectContext::None();
}

void CUnit::BindProject(const ProjectContext* project)
{
    m_pProject = project;
    ForEachChild(*this, [&](CUnit& c) { c.BindProject(project); });
}

CUnit* CUnit::AppendAttached(std::unique_ptr<CUnit> unit)
{
    if (m_pProject && !unit->m_pProject)
        unit->BindProject(m_pProject);
    m_attachList.push_back(std::move(unit));
    return m_attachList.back().get();
}

CUnit* CUnit::AppendMember(std::unique_ptr<CUnit> unit)
{
    if (m_pProject && !unit->m_pProject)
        unit->BindProject(m_pProject);
    m_memberList.push_back(std::move(unit));
    return m_memberList.back().get();
}

CUnit* CUnit::UnitAt(const UnitList& list, size_t index)
{
    if (index >= list.size())
        return nullptr;
    auto it = list.begin();
    std::advance(it, index);
    return it->get();
}

std::unique_ptr<CUnit> CUnit::TakeUnit(UnitList& list, const CUnit* unit)
{
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == unit) {
            std::unique_ptr<CUnit> taken = std::move(*it);
            list.erase(it);
            return taken;
        }
    }
    return nullptr;
}

bool CUnit::ContainsUnit(const CUnit* unit) const
{
    for (const UnitList* list : {&m_attachList, &m_memberList})
        for (const auto& child : *list)
            if (child.get() == unit || child->ContainsUnit(unit))
                return true;
    return false;
}

int CUnit::CountUnits() const
{
    int n = 1;
    for (const auto& child : m_attachList)
        n += child->CountUnits();
    for (const auto& child : m_memberList)
        n += child->CountUnits();
    return n;
}

bool IsUnitListed(const CUnit* unit, const std::vector<CUnit*>& list)
{
    if (!unit)
        return false;
    for (const CUnit* listed : list)
        if (listed == unit || listed->ContainsUnit(unit))
            return true;
    return false;
}

UnitAttr* CUnit::AttrAt(size_t ordinal)
{
    if (ordinal >= m_attrList.size())
        return nullptr;
    auto it = m_attrList.begin();
    std::advance(it, ordinal);
    return &*it;
}

int CUnit::AttrOrdinal(const UnitAttr* attr) const
{
    int i = 0;
    for (const UnitAttr& a : m_attrList) {
        if (&a == attr)
            return i;
        ++i;
    }
    return -1;
}

int CUnit::GetTemplateType() const
{
    int type = m_nKind & 0xFFFF;
    return type == kNoTemplateType ? -1 : type;
}

int CUnit::GetTemplateVersion() const
{
    int version = (m_nKind >> 16) & 0x7FFF;
    return version == kNoTemplateVersion ? -1 : version;
}

// ---- Passes over both lists ----------------------------------------------------

void CUnit::CollectPollUnits(std::vector<CUnit*>& out, const DownloadPorts& ports)
{
    ForEachChild(*this, [&](CUnit& c) { c.CollectPollUnits(out, ports); });
}

void CUnit::CollectCalledWindows(std::vector<uint16_t>& ids)
{
    ForEachChild(*this, [&](CUnit& c) { c.CollectCalledWindows(ids); });
}

void CUnit::CollectDeadUnits(std::vector<CUnit*>& dead)
{
    ForEachChild(*this, [&](CUnit& c) { c.CollectDeadUnits(dead); });
}

void CUnit::ReplaceVar(CUnit* from, CUnit* to)
{
    ForEachChild(*this, [&](CUnit& c) { c.ReplaceVar(from, to); });
}

void CUnit::MatchPanelColors()
{
    ForEachChild(*this, [](CUnit& c) { c.MatchPanelColors(); });
}

void CUnit::CheckDeviceCom0()
{
    ForEachChild(*this, [](CUnit& c) { c.CheckDeviceCom0(); });
}

void CUnit::CheckDeviceCom1()
{
    ForEachChild(*this, [](CUnit& c) { c.CheckDeviceCom1(); });
}

bool CUnit::JumpsToScreen(const std::vector<uint32_t>& ids)
{
    bool jumps = false;
    ForEachChild(*this, [&](CUnit& c) { jumps = jumps || c.JumpsToScreen(ids); });
    return jumps;
}

void CUnit::CheckDownloadLinks(std::vector<UncarriedLink>& out) const
{
    for (const auto& child : m_memberList)
        child->CheckDownloadLinks(out);
    for (const auto& child : m_attachList)
        child->CheckDownloadLinks(out);
}

int CUnit::Optimize(CUnit** out)
{
    *out = this;
    return 1;
}

void CUnit::OptimizeInto(std::vector<CUnit*>& out)
{
    out.push_back(this);
}

void CUnit::UnlinkUnits(const std::vector<CUnit*>& removed)
{
    for (auto& child : m_attachList)
        child->UnlinkUnits(removed);
    for (auto& child : m_memberList)
        child->UnlinkUnits(removed);
    ForEachLink([&](LinkRecord& link) { UnlinkRemoved(link, removed); });
    for (UnitAttr& attr : m_attrList) {
        if (IsUnitListed(attr.own.var, removed))
            attr.own.var = nullptr;
        if (IsUnitListed(attr.own.unit, removed)) {
            attr.own.unit = nullptr;
            attr.own.attr = nullptr;
        }
        attr.links.remove_if([&](const AttrLink& l) { return IsUnitListed(l.Target(), removed); });
    }
}

void CUnit::UnlinkRemoved(LinkRecord& link, const std::vector<CUnit*>& removed)
{
    if (IsUnitListed(link.var, removed))
        link.var = nullptr;
    if (IsUnitListed(link.unit, removed)) {
        link.unit = nullptr;
        link.attr = nullptr;
    }
}

std::unique_ptr<CUnit> CUnit::CreateForTool(int toolIndex) const
{
    return UnitRegistry::Global().CreateForTool(toolIndex);
}

void CUnit::SetLocked(bool locked)
{
    m_bLocked = locked;
    ForEachChild(*this, [&](CUnit& c) { c.SetLocked(locked); });
}

void CUnit::Unlock()
{
    m_bLocked = false;
    ForEachChild(*this, [](CUnit& c) { c.Unlock(); });
}

int CUnit::ShowProperties(UnitView* view)
{
    return ShowTemplateProperties(*this, view, Project().plugins);
}

bool CUnit::MarksNoPickSavePartner() const
{
    return false;
}

void CUnit::SetTrendSaveObjects(TrendSaveCounters& counters)
{
    for (auto& member : m_memberList)
        member->SetTrendSaveObjects(counters);
}

bool CUnit::SetColors(ColorRef, ColorRef)
{
    return false;
}

void CUnit::SetInitialValue(int) {}

void CUnit::ApplyPaletteColors() {}

int CUnit::GetType() const
{
    return m_nClassType;
}

// ---- Ports ---------------------------------------------------------------------

void CUnit::ForEachLink(const std::function<void(LinkRecord&)>& f)
{
    LinkRecord* const geometry[] = {&m_linkX, &m_linkY, &m_linkW, &m_linkH};
    for (LinkRecord* link : geometry)
        f(*link);
    for (int port = 0; port < GetPortCount(); ++port) {
        LinkRecord* link = nullptr;
        if (GetPort(port, nullptr, &link) && link
            && std::find(std::begin(geometry), std::end(geometry), link) == std::end(geometry))
            f(*link);
    }
}

namespace {

constexpr PortDef kBasePortTable[] = {kPortDefX, kPortDefY, kPortDefHeight, kPortDefWidth};

} // namespace

PortTable CUnit::BasePorts()
{
    return kBasePortTable;
}

PortTable CUnit::GetPortTable() const
{
    return BasePorts();
}

int CUnit::GetPortCount() const
{
    return static_cast<int>(GetPortTable().size());
}

bool CUnit::GetPort(int port, int** value, LinkRecord** link)
{
    const PortTable table = GetPortTable();
    if (port < 0 || port >= static_cast<int>(table.size()))
        return false;
    const PortDef& def = table[static_cast<size_t>(port)];
    if (value)
        *value = def.value(*this);
    if (link)
        *link = def.link(*this);
    return true;
}

void CUnit::SetPortValue(int port, int value)
{
    int* slot = nullptr;
    if (GetPort(port, &slot, nullptr) && slot)
        *slot = value;
}

uint8_t CUnit::PortIndexOf(const int* value) const
{
    const PortTable table = GetPortTable();
    auto& self = const_cast<CUnit&>(*this); // the table's accessors only take addresses
    for (size_t port = 0; port < table.size() && port < kNoPort; ++port)
        if (table[port].value(self) == value)
            return static_cast<uint8_t>(port);
    return kNoPort;
}

void CUnit::GetPortInfo(std::vector<PortInfo>& out) const
{
    for (const PortDef& def : GetPortTable())
        out.push_back({def.captionId, def.kind, def.captionArg, def.caption ? def.caption : "", def.colourValue});
}

std::string PortCaption(const PortInfo& info)
{
    std::string text = info.captionId ? platform::res::ResString(info.captionId) : info.caption;
    if (info.captionArg < 0)
        return text;
    if (const size_t at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, std::to_string(info.captionArg));
    else
        text += std::to_string(info.captionArg); // "%s%d": the caption, then the number
    return text;
}

void CUnit::AppendBasePortInfo(std::vector<PortInfo>& out)
{
    for (const PortDef& def : BasePorts())
        out.push_back({def.captionId, def.kind});
}

// ---- Geometry ------------------------------------------------------------------

void CUnit::CopyFrom(const CUnit& source)
{
    m_rect = source.m_rect;
    CommitRect();
    m_strName = source.m_strName;
    m_nKind = source.m_nKind;
    m_nLinkId = source.m_nLinkId;
    m_nOption = source.m_nOption;
}

void CUnit::RestoreRect()
{
    m_rect = m_rcCommit;
    for (auto& child : m_memberList)
        child->RestoreRect();
}

void CUnit::CommitRect()
{
    ForEachChild(*this, [](CUnit& c) { c.CommitRect(); });
    m_rcCommit = m_rect;
    if (HasFlags(kFlagCommitX) && m_linkX.var)
        m_linkX.var->SetInitialValue(m_rect.x);
    if (HasFlags(kFlagCommitY) && m_linkY.var)
        m_linkY.var->SetInitialValue(m_rect.y);
}

void CUnit::BeginCreate(int x, int y)
{
    m_rect = UnitRect{x, y, 0, 0};
}

void CUnit::StepCreate(int, int, int) {}

void CUnit::EndCreateByDblClk(UnitView*, int, int, int*) {}

void CUnit::EndCreate(UnitView* view, int x, int y, int* state)
{
    ForEachChild(*this, [&](CUnit& c) {
        int childState = *state;
        c.EndCreate(nullptr, x, y, &childState);
    });
    if (*state == 1) {
        m_rect.w = x - m_rect.x;
        m_rect.h = y - m_rect.y;
    }
    if (*state == 1 || *state > 2)
        m_rect = Normalized(m_rect);
    CommitRect();
    if (view)
        view->InvalidateRect(Widened(m_rect, kGripHalfSize));
    *state = 0;
}

void CUnit::DrawCreating(platform::gui::Canvas&, int x, int y)
{
    m_rect.w = x - m_rect.x;
    m_rect.h = y - m_rect.y;
}

void CUnit::DrawHandles(platform::gui::Canvas& dc, bool focused)
{
    const ViewState* state = ViewStateOf(dc);
    const ViewState none;
    const ViewState& colours = state ? *state : none;
    const ColorRef colour = m_bLocked ? colours.lockSelectColor : focused ? colours.freeSelectColor : kGripGrey;
    const platform::gui::Brush brush = platform::gui::Brush::Solid(colour);
    for (int grip = kGripTopLeft; grip <= kGripLeft; ++grip) {
        int x = 0, y = 0;
        GetGripPoint(grip, &x, &y);
        dc.FillRect({x - kGripHalfSize, y - kGripHalfSize, x + kGripHalfSize + 1, y + kGripHalfSize + 1}, brush);
    }
}

void CUnit::Move(UnitView* view, int x0, int y0, int x1, int y1)
{
    if (m_bLocked)
        return;
    UnitRect old = m_rect;
    ForEachChild(*this, [&](CUnit& c) { c.Move(nullptr, x0, y0, x1, y1); });
    m_rect.x = m_rcCommit.x + (x1 - x0);
    m_rect.y = m_rcCommit.y + (y1 - y0);
    if (view) {
        view->InvalidateRect(Widened(old, kGripHalfSize));
        view->InvalidateRect(Widened(m_rect, kGripHalfSize));
    }
}

void CUnit::DragHandle(UnitView* view, int x0, int y0, int x1, int y1, int handle)
{
    if (m_bLocked || handle < kGripTopLeft || handle > kGripLeft)
        return;
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    UnitRect old = m_rect;
    UnitRect r = m_rcCommit;
    // The grips are named as drawn, on the normalised rectangle: on a part
    // of negative width the drawn left edge is the stored right one.
    bool left = handle == kGripTopLeft || handle == kGripBottomLeft || handle == kGripLeft;
    bool right = handle == kGripTopRight || handle == kGripRight || handle == kGripBottomRight;
    bool top = handle == kGripTopLeft || handle == kGripTop || handle == kGripTopRight;
    bool bottom = handle == kGripBottomRight || handle == kGripBottom || handle == kGripBottomLeft;
    if (r.w < 0)
        std::swap(left, right);
    if (r.h < 0)
        std::swap(top, bottom);
    if (left) {
        r.x += dx;
        r.w -= dx;
    }
    if (right)
        r.w += dx;
    if (top) {
        r.y += dy;
        r.h -= dy;
    }
    if (bottom)
        r.h += dy;
    m_rect = r;
    if (view) {
        view->SetCursor(CursorForGrip(handle));
        view->InvalidateRect(Widened(old, kGripHalfSize));
        view->InvalidateRect(Widened(m_rect, kGripHalfSize));
    }
}

bool CUnit::GetGripPoint(int grip, int* x, int* y) const
{
    const UnitRect r = Normalized(m_rect);
    const int cx = r.x + r.w / 2;
    const int cy = r.y + r.h / 2;
    const int rx = r.x + r.w;
    const int by = r.y + r.h;
    switch (grip) {
    case kGripTopLeft: *x = r.x; *y = r.y; return true;
    case kGripTop: *x = cx; *y = r.y; return true;
    case kGripTopRight: *x = rx; *y = r.y; return true;
    case kGripRight: *x = rx; *y = cy; return true;
    case kGripBottomRight: *x = rx; *y = by; return true;
    case kGripBottom: *x = cx; *y = by; return true;
    case kGripBottomLeft: *x = r.x; *y = by; return true;
    case kGripLeft: *x = r.x; *y = cy; return true;
    default: return false;
    }
}

int CUnit::HitTest(int x, int y) const
{
    for (int grip = kGripTopLeft; grip <= kGripLeft; ++grip) {
        int gx = 0, gy = 0;
        GetGripPoint(grip, &gx, &gy);
        if (std::abs(x - gx) <= kGripHalfSize && std::abs(y - gy) <= kGripHalfSize)
            return grip;
    }
    UnitRect r = GetShowRect();
    if (x >= r.x && x <= r.x + r.w && y >= r.y && y <= r.y + r.h)
        return kHitInside;
    return kHitNone;
}

int CUnit::CursorForGrip(int grip)
{
    switch (grip) {
    case kGripTopLeft:
    case kGripBottomRight: return kCursorSizeNwse;
    case kGripTopRight:
    case kGripBottomLeft: return kCursorSizeNesw;
    case kGripTop:
    case kGripBottom: return kCursorSizeNs;
    case kGripRight:
    case kGripLeft: return kCursorSizeWe;
    case kHitInside: return kCursorSizeAll;
    default: return 0;
    }
}

int CUnit::GetCursorAt(int x, int y) const
{
    return CursorForGrip(HitTest(x, y));
}

UnitRect CUnit::GetShowRect() const
{
    UnitRect r = Normalized(m_rect);
    r.w = std::max(r.w, 1);
    r.h = std::max(r.h, 1);
    return r;
}

void CUnit::GetShowPos(int* x, int* y) const
{
    UnitRect r = GetShowRect();
    *x = r.x;
    *y = r.y;
}

bool CUnit::IsInRect(const UnitRect& band) const
{
    const UnitRect b = Normalized(band);
    auto inside = [&](int x, int y) { return x >= b.x && x <= b.x + b.w && y >= b.y && y <= b.y + b.h; };
    return inside(m_rect.x, m_rect.y) && inside(m_rect.x + m_rect.w, m_rect.y + m_rect.h);
}

void CUnit::SetLayoutMode(int mode, const UnitRect* parent)
{
    m_nLayoutMode = mode;
    if (!parent || parent->w == 0 || parent->h == 0) {
        m_dRatio[0] = m_dRatio[1] = 0.0;
        m_dRatio[2] = m_dRatio[3] = 1.0;
    } else {
        m_dRatio[0] = double(m_rect.x - parent->x) / parent->w;
        m_dRatio[1] = double(m_rect.y - parent->y) / parent->h;
        m_dRatio[2] = double(m_rect.w) / parent->w;
        m_dRatio[3] = double(m_rect.h) / parent->h;
    }
    const UnitRect own = m_rect;
    ForEachChild(*this, [&](CUnit& c) { c.SetLayoutMode(mode, &own); });
}

void CUnit::ApplyLayout(const UnitRect& parent)
{
    if (m_nLayoutMode == 0) {
        m_rect.x = parent.x + Round(m_dRatio[0] * parent.w);
        m_rect.y = parent.y + Round(m_dRatio[1] * parent.h);
        m_rect.w = Round(m_dRatio[2] * parent.w);
        m_rect.h = Round(m_dRatio[3] * parent.h);
    }
    const UnitRect own = m_rect;
    ForEachChild(*this, [&](CUnit& c) { c.ApplyLayout(own); });
}

void CUnit::Zoom(int originX, int originY, double sx, double sy)
{
    if (m_bLocked)
        return;
    m_rect.x = originX + Round((m_rcCommit.x - originX) * sx);
    m_rect.y = originY + Round((m_rcCommit.y - originY) * sy);
    m_rect.w = Round(m_rcCommit.w * sx);
    m_rect.h = Round(m_rcCommit.h * sy);
    const UnitRect own = m_rect;
    ForEachChild(*this, [&](CUnit& c) {
        if (c.m_nLayoutMode == 0)
            c.ApplyLayout(own);
        else
            c.Zoom(originX, originY, sx, sy);
    });
}

void CUnit::ScaleToScreen(double sx, double sy)
{
    ForEachChild(*this, [&](CUnit& c) { c.ScaleToScreen(sx, sy); });
    m_rect.x = Round(m_rect.x * sx);
    m_rect.y = Round(m_rect.y * sy);
    m_rect.w = Round(m_rect.w * sx);
    m_rect.h = Round(m_rect.h * sy);
    m_rcCommit = m_rect;
}

TextExtent MeasureTextOnCanvas(const std::string& utf8)
{
    platform::gui::EnsureApplication();
    platform::gui::Bitmap bitmap(1, 1, 32);
    platform::gui::Canvas dc(bitmap);
    const platform::gui::Size s = dc.GetTextExtent(utf8);
    return TextExtent{s.cx, s.cy};
}

TextExtent UnitView::MeasureText(const std::string& utf8) const
{
    return MeasureTextOnCanvas(utf8);
}
