// CUnitWnd and CUnitXYTrend: fields, ports, constant folding, the saved and
// download records, the window coordinate and the previews.
#include "editor/parts/UnitWnd.h"

#include <array>
#include <iterator>
#include <vector>

#include "common/WindowPlace.h"
#include "editor/model/DownloadContext.h"
#include "editor/model/FixupList.h"
#include "editor/model/ProjectContext.h"
#include "editor/model/RecordWriters.h"
#include "editor/model/UnitRegistry.h"
#include "editor/panel/PanelColorModel.h"
#include "editor/model/PartDownload.h"
#include "editor/parts/PartLabel.h"
#include "editor/parts/PartPorts.h"
#include "editor/parts/PreviewRandom.h"
#include "editor/statements/UnitAct.h"
#include "platform/Bytes.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Pen.h"

namespace {

constexpr int kCaptionTotal = 191;         // "Total Length"
constexpr int kCaptionWindow = 192;        // "Window Width"
constexpr int kCaptionHorDistance = 57969; // "Hor Distance"
constexpr int kCaptionVerDistance = 57970; // "Ver Distance"
constexpr int kCaptionPickOver = 57971;    // "Pick Over"
constexpr int kCaptionPattern = 186;       // "Pattern"
constexpr int kCaptionColor = 130;         // "Color"
constexpr int kCaptionRealCount = 187;     // "Real Data Count"

namespace PortKind = records::PortKind;

} // namespace

// ---- CUnitWnd: ports ----------------------------------------------------------------

CUnitWnd::CUnitWnd() : CUnit(kClassType) {}

std::string CUnitWnd::GetName() const
{
    return PartName(kNameString, "Window Position");
}

PortTable CUnitWnd::GetPortTable() const
{
    using T = CUnitWnd;
    static constexpr PortDef kPorts[] = {
        kPortDefX,
        kPortDefY,
        {kCaptionHeight, PortKind::Coordinate, kPortDefHeight.value, kPortDefHeight.link},
        {kCaptionWidth, PortKind::Coordinate, kPortDefWidth.value, kPortDefWidth.link},
        MemberPort<T, &T::m_nTotalLength, &T::m_linkTotal>(kCaptionTotal, PortKind::Coordinate),
        MemberPort<T, &T::m_nWindowWidth, &T::m_linkWindow>(kCaptionWindow, PortKind::Coordinate),
    };
    static_assert(std::size(kPorts) == kPortCount);
    return kPorts;
}

Value CUnitWnd::GetPortValue(int port)
{
    if (port < kBasePortCount || port >= kPortCount)
        return CUnit::GetPortValue(port);
    return LinkedOrOwnValue(*this, port);
}

void CUnitWnd::FoldConstantLinks()
{
    CUnit::FoldConstantLinks();
    FoldIntLink(m_nTotalLength, m_linkTotal);
    FoldIntLink(m_nWindowWidth, m_linkWindow);
}

// ---- CUnitWnd: the window coordinate ------------------------------------------------

Value CUnitWnd::GetVarValue()
{
    int kind = ValueKind::None;
    int total = GetLinkInt(m_linkTotal, &kind);
    if (kind == ValueKind::NoValue || kind == ValueKind::Invalid)
        return Value::None(kind);
    if (kind == ValueKind::None)
        total = m_nTotalLength;
    int win = GetLinkInt(m_linkWindow, &kind);
    if (kind == ValueKind::NoValue || kind == ValueKind::Invalid)
        return Value::None(kind);
    if (kind == ValueKind::None)
        win = m_nWindowWidth;

    const panel::PanelSettings& panel = Project().panel;
    const UnitRect r = GetShowRect();
    const bool horizontal = m_byDirection == kHorizontal;
    const int nearEdge = horizontal ? r.x : r.y;
    const int farEdge = horizontal ? r.x + r.w : r.y + r.h;
    const int space = horizontal ? panel.GetWindowHorSpace() : panel.GetWindowVerSpace();
    const int margin = horizontal ? panel.GetMarginHorSpace() : panel.GetMarginVerSpace();
    return Value::Integer(ValueKind::Int, WindowPlace(nearEdge, farEdge, total, win, space, margin));
}

// ---- CUnitWnd: saved and download records ---------------------------------------------

void CUnitWnd::Save(SaveContext& ctx) const
{
    CUnit::Save(ctx);
    platform::ByteWriter& out = ctx.out;
    out.u16(kBlockVersion);                              // version
    out.u8(static_cast<uint8_t>(m_byDirection));         // direction
    out.u32(static_cast<uint32_t>(m_nTotalLength));      // total length
    out.u32(static_cast<uint32_t>(m_nWindowWidth));      // window width
    SaveLink(ctx, m_linkTotal);
    SaveLink(ctx, m_linkWindow);
}

int CUnitWnd::GetSaveSize(const SaveScope& scope) const
{
    return CUnit::GetSaveSize(scope) + 2 + 1 + 4 + 4 + GetLinkSaveSize(scope, m_linkTotal)
           + GetLinkSaveSize(scope, m_linkWindow);
}

void CUnitWnd::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnit::Load(in, ctx);
    RefuseNewerBlock(*this, in.u16(), kBlockVersion);
    m_byDirection = in.u8();
    m_nTotalLength = static_cast<int>(in.u32());
    m_nWindowWidth = static_cast<int>(in.u32());
    LoadLink(in, ctx, m_linkTotal);
    LoadLink(in, ctx, m_linkWindow);
}

namespace {

std::array<const LinkRecord*, 6> WndLinks(const CUnitWnd& w)
{
    return {&w.m_linkX, &w.m_linkY, &w.m_linkH, &w.m_linkW, &w.m_linkTotal, &w.m_linkWindow};
}

} // namespace

int CUnitWnd::GetDownloadSize(DownloadContext& ctx)
{
    const auto links = WndLinks(*this);
    m_byDownMode = DownloadModeOf({links[0], links[1], links[2], links[3], links[4], links[5]});
    return CUnit::GetDownloadSize(ctx) + PositionedHeadFieldsSize(ctx) + 2 * CoordSize(ctx) + 1
           + LinkRefsSize(m_byDownMode, links);
}

void CUnitWnd::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    WritePositionedHead(*this, kCode, out, ctx);   // code, mode, children, area
    WriteCoord(out, m_nTotalLength, ctx);          // total length
    WriteLinkRef(*this, m_linkTotal, out, ctx);
    WriteCoord(out, m_nWindowWidth, ctx);          // window width
    WriteLinkRef(*this, m_linkWindow, out, ctx);
    out.u8(static_cast<uint8_t>(m_byDirection));   // direction
}

void CUnitWnd::Draw(platform::gui::Canvas& dc, int)
{
    if (m_bShow)
        DrawNameBox(dc, GetShowRect(), "WinPos", Project().panel);
}

// ---- CUnitXYTrend: ports ----------------------------------------------------------------

CUnitXYTrend::CUnitXYTrend() : CUnit(kClassType)
{
    for (int i = 0; i < kSampleCount; ++i) {
        m_nSampleX[i] = preview_random::Next(100);
        m_nSampleY[i] = preview_random::Next(100);
    }
}

std::string CUnitXYTrend::GetName() const
{
    return PartName(kNameString, "XYTrend");
}

PortTable CUnitXYTrend::GetPortTable() const
{
    using T = CUnitXYTrend;
    namespace VK = ValueKind;
    static constexpr PortDef kPorts[] = {
        kPortDefX,
        kPortDefY,
        kPortDefHeight,
        kPortDefWidth,
        MemberPort<T, &T::m_nHorDistance, &T::m_linkHorDistance>(kCaptionHorDistance, PortKind::Integer, VK::NoValue),
        MemberPort<T, &T::m_nVerDistance, &T::m_linkVerDistance>(kCaptionVerDistance, PortKind::Integer, VK::NoValue),
        MemberPort<T, &T::m_nPattern, &T::m_linkPattern>(kCaptionPattern, PortKind::Choice, VK::Byte),
        MemberPort<T, &T::m_crColor, &T::m_linkColor>(kCaptionColor, PortKind::Color, VK::Color),
        MemberPort<T, &T::m_nDataCount, &T::m_linkDataCount>(kCaptionRealCount, PortKind::Integer, VK::NoValue),
        MemberPort<T, &T::m_nPickOver, &T::m_linkPickOver>(kCaptionPickOver, PortKind::Bit, VK::NoValue),
    };
    static_assert(std::size(kPorts) == kPortCount);
    return kPorts;
}

Value CUnitXYTrend::GetPortValue(int port)
{
    if (port < kBasePortCount || port >= kPortCount)
        return CUnit::GetPortValue(port);
    Value v = PanelOrLinkedValue(*this, port);
    if (port == kPortPattern && v.kind == ValueKind::Byte && v.AsInteger())
        return Value::Integer(ValueKind::Byte, *v.AsInteger() & 0xFF); // the pattern's low byte
    return v;
}

void CUnitXYTrend::FoldConstantLinks()
{
    CUnit::FoldConstantLinks();
    FoldColorLink(m_crColor, m_linkColor);
    FoldIntLink(m_nHorDistance, m_linkHorDistance);
    FoldIntLink(m_nVerDistance, m_linkVerDistance);
}

// ---- CUnitXYTrend: saved and download records ---------------------------------------------

void CUnitXYTrend::Save(SaveContext& ctx) const
{
    CUnit::Save(ctx);
    ctx.out.u16(kBlockVersion);
    const PortTable ports = GetPortTable();
    auto& self = const_cast<CUnitXYTrend&>(*this); // the table hands out mutable slots; nothing is written
    for (int port = kPortHorDistance; port < kPortCount; ++port) { // value, then link, in port order
        const PortDef& def = ports[static_cast<size_t>(port)];
        ctx.out.u32(static_cast<uint32_t>(*def.value(self)));
        SaveLink(ctx, *def.link(self));
    }
}

int CUnitXYTrend::GetSaveSize(const SaveScope& scope) const
{
    int size = CUnit::GetSaveSize(scope) + 2 + 6 * 4;
    for (const LinkRecord* link : {&m_linkHorDistance, &m_linkVerDistance, &m_linkPattern, &m_linkColor,
                                   &m_linkDataCount, &m_linkPickOver})
        size += GetLinkSaveSize(scope, *link);
    return size;
}

void CUnitXYTrend::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnit::Load(in, ctx);
    RefuseNewerBlock(*this, in.u16(), kBlockVersion);
    const PortTable ports = GetPortTable();
    for (int port = kPortHorDistance; port < kPortCount; ++port) {
        const PortDef& def = ports[static_cast<size_t>(port)];
        *def.value(*this) = static_cast<int>(in.u32());
        if (port == kPortColor)
            panel::MatchPanelColor(Project().panel, m_crColor); // snapped before its link is read
        LoadLink(in, ctx, *def.link(*this));
    }
}

namespace {

// The links whose references the record carries in mode 0xFF.
std::array<const LinkRecord*, 8> ReferencedLinks(const CUnitXYTrend& t)
{
    return {&t.m_linkX,           &t.m_linkY,           &t.m_linkH,     &t.m_linkW,
            &t.m_linkHorDistance, &t.m_linkVerDistance, &t.m_linkColor, &t.m_linkPickOver};
}

} // namespace

int CUnitXYTrend::GetDownloadSize(DownloadContext& ctx)
{
    m_byDownMode = DownloadModeOf({&m_linkX, &m_linkY, &m_linkH, &m_linkW, &m_linkHorDistance, &m_linkVerDistance,
                                   &m_linkPattern, &m_linkColor, &m_linkDataCount, &m_linkPickOver});
    return CUnit::GetDownloadSize(ctx) + PositionedHeadFieldsSize(ctx) + 2 * CoordSize(ctx) + 1 + ColorSize(ctx) + 2
           + 1 + LinkRefsSize(m_byDownMode, ReferencedLinks(*this));
}

void CUnitXYTrend::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    WritePositionedHead(*this, kCode, out, ctx);     // code, mode, children, area
    WriteCoord(out, m_nHorDistance, ctx);            // Hor Distance
    WriteLinkRef(*this, m_linkHorDistance, out, ctx);
    WriteCoord(out, m_nVerDistance, ctx);            // Ver Distance
    WriteLinkRef(*this, m_linkVerDistance, out, ctx);
    out.u8(static_cast<uint8_t>(m_nPattern));        // Pattern
    WriteColor(out, m_crColor, ctx);                 // Color
    WriteLinkRef(*this, m_linkColor, out, ctx);
    out.u16(static_cast<uint16_t>(m_nDataCount));    // Real Data Count, low 16 bits
    out.u8(static_cast<uint8_t>(m_nPickOver));       // Pick Over
    WriteLinkRef(*this, m_linkPickOver, out, ctx);
}

// ---- CUnitXYTrend: preview ---------------------------------------------------------------------

void CUnitXYTrend::PreviewPoints(int (&x)[kSampleCount], int (&y)[kSampleCount]) const
{
    const UnitRect r = GetShowRect();
    for (int i = 0; i < kSampleCount; ++i) {
        x[i] = static_cast<int>(r.x + r.w * m_nSampleX[i] / 100.0);
        y[i] = static_cast<int>(r.y + r.h - r.h * m_nSampleY[i] / 100.0);
    }
}

void CUnitXYTrend::Draw(platform::gui::Canvas& dc, int)
{
    if (!m_bShow)
        return;
    int x[kSampleCount];
    int y[kSampleCount];
    PreviewPoints(x, y);
    if (m_nPattern == kPatternFold) {
        std::vector<platform::gui::Point> points;
        for (int i = 0; i < kSampleCount; ++i)
            points.push_back({x[i], y[i]});
        const platform::gui::Pen old = dc.SelectPen(platform::gui::Pen::Solid(m_crColor, 1));
        dc.Polyline(points);
        dc.SelectPen(old);
    } else if (m_nPattern == kPatternDot) {
        const platform::gui::Brush brush = platform::gui::Brush::Solid(m_crColor);
        for (int i = 0; i < kSampleCount; ++i)
            dc.FillRect({x[i] - 2, y[i] - 2, x[i] + 2, y[i] + 2}, brush);
    }
}

// ---- Registration -------------------------------------------------------------------------------

void RegisterWndParts(UnitRegistry& registry)
{
    registry.Register(DescribeClass<CUnitWnd>(CUnitWnd::kClassType, "CRunWnd", CUnitWnd::kNameString));
    registry.Register(DescribeClass<CUnitXYTrend>(CUnitXYTrend::kClassType, "CRunXYTrend", CUnitXYTrend::kNameString));
}
