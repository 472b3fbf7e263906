// CUnitMoveAnimal: fields, ports, path entry and editing, saved and
// download records.
#include "editor/parts/UnitMoveAnimal.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "editor/model/DownloadContext.h"
#include "editor/model/FixupList.h"
#include "editor/model/RecordWriters.h"
#include "editor/model/UnitRegistry.h"
#include "editor/parts/PartLabel.h"
#include "platform/Bytes.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Pen.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kCaptionCurrentX = 58000;    // "Current X"
constexpr int kCaptionCurrentY = 58001;    // "Current Y"
constexpr int kCaptionPermit = 68;         // "Permit Signal"
constexpr int kCaptionReset = 25;          // "Reset Signal"
constexpr int kCaptionCurrentStep = 58002; // "Current Step"

namespace PortKind = records::PortKind;

// A saved key point is two 32-bit numbers and a step one 16-bit number. GetSaveSize and the count
// checks in Load both use these sizes, so they must change together with Save.
constexpr size_t kPointBytes = 8;
constexpr size_t kStepBytes = 2;

const platform::gui::Pen kDottedPen{platform::gui::PenStyle::Dot, 0, platform::gui::kBlack};

// Reaches from 0, 0 to the largest int, and so covers every place with coordinates that are not
// negative.
constexpr UnitRect kWholeView{0, 0, 0x7FFFFFFF, 0x7FFFFFFF};

} // namespace

CUnitMoveAnimal::CUnitMoveAnimal() : CUnit(kClassType) {}

CUnitMoveAnimal::~CUnitMoveAnimal() = default;

std::string CUnitMoveAnimal::GetName() const
{
    const std::string name = platform::res::ResString(kNameString);
    // The fixed name stands in when the string resource yields nothing.
    return name.empty() ? "Move Animal" : name;
}

std::string CUnitMoveAnimal::Label() const
{
    return PartLabel(*this);
}

// ---- Ports ----------------------------------------------------------------------

PortTable CUnitMoveAnimal::GetPortTable() const
{
    using T = CUnitMoveAnimal;
    // The order must follow the kPort constants, since a port number is the index into this table.
    // The assertion below checks the number of entries but not their order. Being static, the
    // table outlives the call that returns it.
    static constexpr PortDef kPorts[] = {
        MemberPort<T, &T::m_nCurX, &T::m_linkCurX>(kCaptionCurrentX, PortKind::Coordinate),
        MemberPort<T, &T::m_nCurY, &T::m_linkCurY>(kCaptionCurrentY, PortKind::Coordinate),
        MemberPort<T, &T::m_nPermitValue, &T::m_linkPermit>(kCaptionPermit, PortKind::Bit),
        MemberPort<T, &T::m_nResetValue, &T::m_linkReset>(kCaptionReset, PortKind::Bit),
        MemberPort<T, &T::m_nCurStep, &T::m_linkCurStep>(kCaptionCurrentStep, PortKind::Integer),
    };
    static_assert(std::size(kPorts) == kPortCount);
    return kPorts;
}

Value CUnitMoveAnimal::GetPortValue(int port)
{
    switch (port) {
    case kPortPermit:
    case kPortReset: {
        const bool permit = port == kPortPermit;
        // A link that yields a value wins over the constant. With the reset link unbound and
        // m_nResetValue 0 the answer is an Input value of 0.
        Value linked = EvalLink(permit ? m_linkPermit : m_linkReset);
        if (linked.kind != ValueKind::None)
            return linked;
        return Value::Integer(ValueKind::Input, permit ? m_nPermitValue : m_nResetValue);
    }
    case kPortCurrentX:
    case kPortCurrentY:
    case kPortCurrentStep: return Value::None(ValueKind::NoValue);
    default: return Value::None(ValueKind::Invalid);
    }
}

// ---- Path ---------------------------------------------------------------------------

UnitRect CUnitMoveAnimal::PathBounds() const
{
    // front() below needs at least one point.
    if (m_points.empty())
        return UnitRect{};
    // Starting from the first point and not from 0 keeps the origin out of the bounds. The points
    // 10, 20 and 30, 20 give x 10, y 20, width 20 and height 0.
    int left = m_points.front().x, right = left;
    int top = m_points.front().y, bottom = top;
    for (const Point& p : m_points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return UnitRect{left, top, right - left, bottom - top};
}

void CUnitMoveAnimal::FitSteps()
{
    // Four points keep three steps: surplus ones are cut and missing ones become 0. The empty case
    // stands apart because size() - 1 is unsigned and would wrap to a huge number.
    m_steps.resize(m_points.empty() ? 0 : m_points.size() - 1, 0);
}

void CUnitMoveAnimal::SetPath(std::vector<Point> points, std::vector<uint16_t> steps)
{
    // Only the path itself changes here. m_rect and m_commitPoints stay as they are until the
    // rectangle is set and committed, so RestoreRect would still bring back the earlier points.
    m_points = std::move(points);
    m_steps = std::move(steps);
    FitSteps();
}

// ---- Entry and editing ------------------------------------------------------------------

void CUnitMoveAnimal::BeginCreate(int x, int y)
{
    m_points.push_back(Point{x, y});
    // The rubber band starts with no length at the new point, so the first DrawCreating has no old
    // band elsewhere to invert.
    m_ptCreate = Point{x, y};
}

void CUnitMoveAnimal::EndCreate(UnitView*, int, int, int* state)
{
    // State 1 is left standing and nothing is committed, so further points can follow.
    if (*state == 1) {
        m_rect = PathBounds();
        return;
    }
    // Flag bits 1 and 2 write X and Y into the linked variables as the commit runs.
    *state = 0;
    CommitRect();
}

void CUnitMoveAnimal::EndCreateByDblClk(UnitView*, int, int, int* state)
{
    m_rect = PathBounds();
    *state = 0;
    // Gives m_steps one entry per segment before the loop writes to it by index.
    FitSteps();
    for (size_t i = 1; i < m_points.size(); ++i) {
        const double dx = m_points[i].x - m_points[i - 1].x;
        const double dy = m_points[i].y - m_points[i - 1].y;
        // Adding 0.5 before the cut rounds to the nearest whole number: from 0, 0 to 3, 4 gives 5,
        // while an offset of 3, 3 gives 4.24 and so 4. Two equal points give 0.
        m_steps[i - 1] = static_cast<uint16_t>(std::sqrt(dx * dx + dy * dy) + 0.5);
    }
    if (!m_points.empty()) {
        m_nCurX = m_points.front().x;
        m_nCurY = m_points.front().y;
    }
    // Comes after the rectangle and the path are final, because the commit copies the points that
    // Move and RestoreRect start from.
    CommitRect();
}

void CUnitMoveAnimal::DrawCreating(platform::gui::Canvas& dc, int x, int y)
{
    if (m_points.empty())
        return;
    const Point last = m_points.back();
    // In this mode a line inverts what is under it, so drawing the same line a second time removes
    // it. That works only while m_ptCreate holds exactly the end drawn last.
    const platform::gui::LineMode oldMode = dc.SetLineMode(platform::gui::LineMode::Not);
    const platform::gui::Pen oldPen = dc.SelectPen(kDottedPen);
    dc.MoveTo(last.x, last.y); // the previous band, inverted back
    dc.LineTo(m_ptCreate.x, m_ptCreate.y);
    m_ptCreate = Point{x, y};
    dc.MoveTo(last.x, last.y);
    dc.LineTo(m_ptCreate.x, m_ptCreate.y);
    // The caller's pen and line mode are put back, or later drawing on this canvas would be dotted
    // and inverting.
    dc.SelectPen(oldPen);
    dc.SetLineMode(oldMode);
}

int CUnitMoveAnimal::GetCursorAt(int x, int y) const
{
    const UnitRect r = PathBounds();
    // The right and bottom edges lie outside: with x 10 and width 20 the positions 10 to 29 count
    // as inside.
    const bool inside = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
    return inside ? kCursorSizeAll : 0;
}

void CUnitMoveAnimal::RestoreRect()
{
    CUnit::RestoreRect();
    m_points = m_commitPoints;
    // Going back to the committed points can change their number, so the steps are fitted again;
    // those of points added since are cut off.
    FitSteps();
}

void CUnitMoveAnimal::CommitRect()
{
    CUnit::CommitRect();
    // Rectangle and points are committed together, so that Move shifts both from the same starting
    // place.
    m_commitPoints = m_points;
}

void CUnitMoveAnimal::Move(UnitView* view, int x0, int y0, int x1, int y1)
{
    if (m_bLocked)
        return;
    if (view)
        view->SetCursor(kCursorSizeAll);
    // The base class gets no view; the cursor and the redraw are handled in this method.
    CUnit::Move(nullptr, x0, y0, x1, y1);
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    // The offset is added to the committed place and not to the present one, so repeated calls do
    // not add up. With a committed x of 10 and x0 of 100, x1 of 105 gives 15 and then 110 gives
    // 20, not 25. The points below follow the same rule.
    m_rect.x = m_rcCommit.x + dx;
    m_rect.y = m_rcCommit.y + dy;
    for (size_t i = 0; i < m_points.size(); ++i) {
        // A point entered since the last commit has no committed place: it moves from where it is.
        const Point from = i < m_commitPoints.size() ? m_commitPoints[i] : m_points[i];
        m_points[i] = Point{from.x + dx, from.y + dy};
    }
    // The current point stays equal to the first key point, which WriteDownload sends before the
    // path.
    if (!m_points.empty()) {
        m_nCurX = m_points.front().x;
        m_nCurY = m_points.front().y;
    }
    // The whole view is redrawn, as the lines at the former place may lie outside the new
    // rectangle.
    if (view)
        view->InvalidateRect(kWholeView);
}

// The rectangle follows from the key points, so dragging a handle changes nothing.
void CUnitMoveAnimal::DragHandle(UnitView*, int, int, int, int, int) {}

void CUnitMoveAnimal::Draw(platform::gui::Canvas& dc, int)
{
    const platform::gui::Pen oldPen = dc.SelectPen(kDottedPen);
    dc.Polyline(m_points);
    dc.SelectPen(oldPen);
}

// ---- Saved record ---------------------------------------------------------------------

void CUnitMoveAnimal::Save(SaveContext& ctx) const
{
    // Load reads the fields back in exactly this order, and GetSaveSize counts them; a change here
    // needs the same change in both.
    CUnit::Save(ctx);
    platform::ByteWriter& out = ctx.out;
    out.u16(kBlockVersion);                              // class version
    out.u8(static_cast<uint8_t>(m_nPermitValue));        // permit value
    out.u8(static_cast<uint8_t>(m_bRepeat));             // repeat
    out.u8(static_cast<uint8_t>(m_nResetValue));         // reset value
    out.u32(static_cast<uint32_t>(m_points.size()));     // point count n
    for (const Point& p : m_points) {                    // points
        out.i32(p.x);
        out.i32(p.y);
    }
    // Exactly n - 1 words must follow the points, because Load takes their number from n. A step
    // that m_steps lacks is written as 0.
    for (size_t i = 1; i < m_points.size(); ++i)         // n - 1 steps
        out.u16(i - 1 < m_steps.size() ? m_steps[i - 1] : 0);
    SaveLink(ctx, m_linkPermit);                         // permit link
    SaveLink(ctx, m_linkReset);                          // reset link
}

int CUnitMoveAnimal::GetSaveSize(const SaveScope& scope) const
{
    const size_t n = m_points.size();
    // Version, three single bytes and the count make 9 bytes. Two points add 16 and their one step
    // 2, so this line gives 27 before the links are added.
    size_t size = 2 + 3 + 4 + n * kPointBytes + (n == 0 ? 0 : (n - 1) * kStepBytes);
    size += static_cast<size_t>(GetLinkSaveSize(scope, m_linkPermit) + GetLinkSaveSize(scope, m_linkReset));
    return CUnit::GetSaveSize(scope) + static_cast<int>(size);
}

void CUnitMoveAnimal::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnit::Load(in, ctx);
    const uint16_t version = in.u16();
    // Checked before any field is read, since the layout that follows is known only for this
    // version.
    if (version > kBlockVersion)
        throw UnitLoadError(Label() + " was saved with block version " + std::to_string(version)
                            + ", which this editor cannot read (version 0 only).");
    m_nPermitValue = in.u8();
    m_bRepeat = in.u8();
    m_nResetValue = in.u8();
    // The count is checked against what remains before the path is sized.
    const size_t n = in.count(in.u32(), kPointBytes, "key point count");
    // Points and steps are read into locals and moved into the part after the links have loaded,
    // so an exception on the way leaves the former path in place.
    std::vector<Point> points(n);
    for (Point& p : points) {
        p.x = in.i32();
        p.y = in.i32();
    }
    // A record of no points (damaged or foreign) holds no steps.
    std::vector<uint16_t> steps(n == 0 ? 0 : in.count(n - 1, kStepBytes, "segment count"));
    for (uint16_t& s : steps)
        s = in.u16();
    LoadLink(in, ctx, m_linkPermit);
    LoadLink(in, ctx, m_linkReset);
    m_points = std::move(points);
    m_steps = std::move(steps);
    // The loaded path counts as committed; Move and RestoreRect start from it.
    m_commitPoints = m_points;
    // The current point is not in the saved record and is derived from the first key point.
    if (!m_points.empty()) {
        m_nCurX = m_points.front().x;
        m_nCurY = m_points.front().y;
    }
}

// ---- Download record ---------------------------------------------------------------------

int CUnitMoveAnimal::GetDownloadSize(DownloadContext& ctx)
{
    // WriteDownload sends a first point and then size() - 1 segments, which an empty path cannot
    // supply.
    if (m_points.empty())
        throw DownloadError(Label() + " has no key points: draw its path again before downloading.");
    // The record holds the point count in a word, so a larger count would be cut off.
    if (m_points.size() > 0xFFFF)
        throw DownloadError(Label() + " has " + std::to_string(m_points.size())
                            + " key points; the panel takes at most 65535.");
    // WriteDownload reads this mode to decide whether operands follow the signals. It therefore
    // has to run after this method, with the links unchanged in between.
    m_byDownMode = DownloadModeOf({&m_linkPermit, &m_linkReset});
    const int coord = CoordSize(ctx);
    int size = CUnit::GetDownloadSize(ctx);
    // The fixed fields come to 11 bytes. With 2-byte coordinates, two points and no link, the
    // first point adds 4 and the one segment 6, which makes 21 on top of the base size.
    size += 2 + 2 + 1 + 1 + 1 + 2 + 2;                   // current point, signals, repeat, step, count
    size += 2 * coord;                                   // first point
    size += static_cast<int>(m_points.size() - 1) * (2 * coord + 2); // segments
    // One bound link is enough for both operands to be counted, and WriteDownload writes both
    // under the same condition.
    if (m_byDownMode == kDownModeLinked)
        size += OperandRefSize(m_linkPermit) + OperandRefSize(m_linkReset);
    return size;
}

void CUnitMoveAnimal::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    if (m_points.empty())
        throw DownloadError(Label() + " has no key points: draw its path again before downloading.");
    const bool linked = m_byDownMode == kDownModeLinked;
    out.u8(kCode);                                       // code
    out.u8(m_byDownMode);                                // mode
    CUnit::WriteDownload(out, ctx);                      // children
    // The order of the fields from here on is the record's layout, and each width must agree with
    // the sum in GetDownloadSize.
    out.i16(static_cast<int16_t>(m_nCurX));              // current X, always 2 bytes
    out.i16(static_cast<int16_t>(m_nCurY));              // current Y
    out.u8(static_cast<uint8_t>(m_nPermitValue));        // permit value
    if (linked)
        WriteOperandRef(m_linkPermit, out, ctx);         // its operand
    out.u8(static_cast<uint8_t>(m_nResetValue));         // reset value
    if (linked)
        WriteOperandRef(m_linkReset, out, ctx);          // its operand
    out.u8(static_cast<uint8_t>(m_bRepeat));             // repeat
    out.u16(static_cast<uint16_t>(m_nCurStep));          // current step
    out.u16(static_cast<uint16_t>(m_points.size()));     // point count n
    WriteCoord(out, m_points.front().x, ctx);            // first point
    WriteCoord(out, m_points.front().y, ctx);
    for (size_t i = 1; i < m_points.size(); ++i) {       // segments
        // Segments are differences, not places: the points 10, 20, then 30, 20, then 30, 50 go out
        // as 10, 20, then 20, 0, then 0, 30.
        WriteCoord(out, m_points[i].x - m_points[i - 1].x, ctx);
        WriteCoord(out, m_points[i].y - m_points[i - 1].y, ctx);
        out.u16(i - 1 < m_steps.size() ? m_steps[i - 1] : 0);
    }
}

// ---- Registration -------------------------------------------------------------------------

void RegisterMoveAnimalParts(UnitRegistry& registry)
{
    UnitClassDescriptor d = DescribeClass<CUnitMoveAnimal>(CUnitMoveAnimal::kClassType, "CRunMoveAnimal",
                                                            CUnitMoveAnimal::kNameString);
    // The editor makes a path with its first point; a part without one is not downloaded.
    d.sample = [] {
        auto part = std::make_unique<CUnitMoveAnimal>();
        // Two points make one segment, so a single step belongs to them.
        part->SetPath({{10, 20}, {30, 20}}, {5});
        return std::unique_ptr<CUnit>(std::move(part));
    };
    registry.Register(std::move(d));
}
