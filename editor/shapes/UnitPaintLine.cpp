#include "editor/shapes/UnitPaintLine.h"

#include <cmath>
#include <cstdlib>

#include "editor/model/RecordWriters.h"
#include "platform/Bytes.h"
#include "platform/gui/Canvas.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kCaptionLineStyle = 152; // "Line Style"
constexpr int kCaptionLineWidth = 133; // "Width"
constexpr int kCaptionColor = 130;     // "Color"
constexpr platform::gui::ColorRef kGripColor = 0x000000;
constexpr platform::gui::ColorRef kOtherGripColor = 0x808080;

// The distance of (x, y) from the segment a-b, in floating point so that a
// shallow or steep line of any slope is measured alike.
double DistanceToSegment(int x, int y, int ax, int ay, int bx, int by)
{
    const double dx = bx - ax;
    const double dy = by - ay;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((x - ax) * dx + (y - ay) * dy) / length2 : 0.0;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return std::hypot(x - (ax + t * dx), y - (ay + t * dy));
}

bool OnGrip(int x, int y, int gx, int gy)
{
    return std::abs(x - gx) <= kGripHalfSize && std::abs(y - gy) <= kGripHalfSize;
}

} // namespace

CUnitPaintLine::CUnitPaintLine(const ProjectContext* project) : CUnitPaint(kClassType, project) {}

std::string CUnitPaintLine::GetName() const
{
    return platform::res::ResString(kNameString);
}

PortTable CUnitPaintLine::GetPortTable() const
{
    static constexpr PortDef kPorts[] = {
        kPortDefX,
        kPortDefY,
        kPortDefHeight,
        kPortDefWidth,
        LineStyleRow(kCaptionLineStyle),
        LineWidthRow(kCaptionLineWidth),
        LineColorRow(kCaptionColor),
    };
    return kPorts;
}

int CUnitPaintLine::SavedFillKind() const
{
    return m_nFillKind == FillKind::Solid && Light() != 0 ? FillKind::Meek : m_nFillKind;
}

ColorRef CUnitPaintLine::ShownColor()
{
    return GetMeekColor(LinkedColor(m_linkLineColor, m_crLine), Light());
}

// ---- Download ---------------------------------------------------------------------------

int CUnitPaintLine::GetDownloadSize(DownloadContext& ctx)
{
    const int section = CUnitPaint::GetDownloadSize(ctx); // sets the mode byte
    return CUnit::GetDownloadSize(ctx) + section;
}

void CUnitPaintLine::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    out.u8(kDownloadCode);                              // code
    out.u8(m_byDownMode);                               // mode
    CUnit::WriteDownload(out, ctx);                     // children
    WriteSection(out, ctx, GetMeekColor(m_crLine, Light()));
}

// ---- Drawing ----------------------------------------------------------------------------

void CUnitPaintLine::Draw(platform::gui::Canvas& dc, int)
{
    if (!m_bShow)
        return;
    const int width = LinkedInt(m_linkW, m_rect.w);
    const int height = LinkedInt(m_linkH, m_rect.h);
    const platform::gui::Pen old = dc.SelectPen(LinePen(LinkedInt(m_linkLineWidth, m_nLineWidth), ShownColor()));
    dc.MoveTo(m_rect.x, m_rect.y);
    dc.LineTo(m_rect.x + width, m_rect.y + height);
    dc.SelectPen(old);
}

void CUnitPaintLine::DrawHandles(platform::gui::Canvas& dc, bool primary)
{
    const platform::gui::Brush brush = platform::gui::Brush::Solid(primary ? kGripColor : kOtherGripColor);
    for (const auto& [x, y] : {std::pair{m_rect.x, m_rect.y}, std::pair{m_rect.x + m_rect.w, m_rect.y + m_rect.h}})
        dc.FillRect({x - kGripHalfSize, y - kGripHalfSize, x + kGripHalfSize + 1, y + kGripHalfSize + 1}, brush);
}

// ---- Editing ----------------------------------------------------------------------------

int CUnitPaintLine::HitTest(int x, int y) const
{
    const int x0 = m_rect.x, y0 = m_rect.y;
    const int x1 = x0 + m_rect.w, y1 = y0 + m_rect.h;
    if (OnGrip(x, y, x0, y0))
        return kGripStart;
    if (OnGrip(x, y, x1, y1))
        return kGripEnd;
    return DistanceToSegment(x, y, x0, y0, x1, y1) <= kGripHalfSize ? kHitInside : kHitNone;
}

void CUnitPaintLine::EndCreate(UnitView* view, int x, int y, int* state)
{
    if (*state == 1) {
        m_rect.w = x - m_rect.x;
        m_rect.h = y - m_rect.y;
    }
    *state = 0;
    CommitRect(); // also the linked variables' initial values the flags ask for
    if (view)
        view->InvalidateRect(Widened(m_rect, kGripHalfSize));
}

void CUnitPaintLine::InvertLine(platform::gui::Canvas& dc) const
{
    dc.MoveTo(m_rect.x, m_rect.y);
    dc.LineTo(m_rect.x + m_rect.w, m_rect.y + m_rect.h);
}

void CUnitPaintLine::DrawCreating(platform::gui::Canvas& dc, int x, int y)
{
    const platform::gui::LineMode mode = dc.SetLineMode(platform::gui::LineMode::Not);
    const platform::gui::Pen pen = dc.SelectPen(platform::gui::Pen::Solid(platform::gui::kBlack));
    InvertLine(dc);
    CUnit::DrawCreating(dc, x, y);
    InvertLine(dc);
    dc.SelectPen(pen);
    dc.SetLineMode(mode);
}

void CUnitPaintLine::DragHandle(UnitView* view, int x0, int y0, int x1, int y1, int handle)
{
    if (m_bLocked || handle < kGripTopLeft || handle > kGripLeft)
        return;
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    const UnitRect old = m_rect;
    UnitRect r = m_rcCommit;
    if (handle == kGripStart) {
        r.x += dx;
        r.y += dy;
        r.w -= dx;
        r.h -= dy;
    } else {
        r.w += dx;
        r.h += dy;
    }
    m_rect = r;
    if (view) {
        view->SetCursor(CursorForGrip(handle));
        view->InvalidateRect(Widened(old, kGripHalfSize));
        view->InvalidateRect(Widened(m_rect, kGripHalfSize));
    }
}
