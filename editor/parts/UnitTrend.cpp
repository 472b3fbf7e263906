// CUnitTrend: fields, ports, constant folding, the saved and download
// records and the preview.
#include "editor/parts/UnitTrend.h"

#include <array>
#include <iterator>
#include <vector>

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
#include "platform/Bytes.h"
#include "platform/Text.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Pen.h"

namespace {

constexpr int kCaptionAlign = 180;      // "Align"
constexpr int kCaptionColor = 130;      // "Color"
constexpr int kCaptionData = 30;        // "Data"
constexpr int kCaptionDataBlock = 181;  // "Data Block"
constexpr int kCaptionDataType = 182;   // "Data Type"
constexpr int kCaptionDirection = 183;  // "Direction"
constexpr int kCaptionDistance = 184;   // "Distance"
constexpr int kCaptionOrder = 185;      // "Order"
constexpr int kCaptionPattern = 186;    // "Pattern"
constexpr int kCaptionRealCount = 187;  // "Real Data Count"
constexpr int kCaptionTotalCount = 188; // "Total Data Count"

namespace PortKind = records::PortKind;

// The largest data type: a value of 1 << 2 bytes.
constexpr int kMaxDataType = CUnitTrend::kDataDWord;

// Bytes of the block after its version: align, colour, nine bytes, total count.
constexpr int kBlockBytes = 2 + 1 + 4 + 9 + 4;

} // namespace

CUnitTrend::CUnitTrend() : CUnit(kClassType)
{
    const panel::PanelSettings& panelSettings = Project().panel;
    m_crColor = panel::GetInverseColor(panelSettings, panelSettings.GetBackground());
    for (int& sample : m_nSample)
        sample = preview_random::Next(100);
}

CUnitTrend::~CUnitTrend() = default;

std::string CUnitTrend::GetName() const
{
    return PartName(kNameString, "Trend Map");
}

// ---- Ports ----------------------------------------------------------------------

PortTable CUnitTrend::GetPortTable() const
{
    using T = CUnitTrend;
    namespace VK = ValueKind;
    static constexpr PortDef kPorts[] = {
        kPortDefX,
        kPortDefY,
        kPortDefHeight,
        kPortDefWidth,
        MemberPort<T, &T::m_byAlign, &T::m_linkAlign>(kCaptionAlign, PortKind::Choice, VK::Byte),
        MemberPort<T, &T::m_crColor, &T::m_linkColor>(kCaptionColor, PortKind::Color, VK::Color),
        MemberPort<T, &T::m_nData, &T::m_linkData>(kCaptionData, PortKind::Integer, VK::NoValue),
        MemberPort<T, &T::m_byDataBlock, &T::m_linkDataBlock>(kCaptionDataBlock, PortKind::Integer, VK::NoValue),
        MemberPort<T, &T::m_byDataType, &T::m_linkDataType>(kCaptionDataType, PortKind::Choice, VK::Byte),
        MemberPort<T, &T::m_byDirection, &T::m_linkDirection>(kCaptionDirection, PortKind::Choice, VK::Byte),
        MemberPort<T, &T::m_nDistance, &T::m_linkDistance>(kCaptionDistance, PortKind::Integer, VK::Int),
        MemberPort<T, &T::m_byOrder, &T::m_linkOrder>(kCaptionOrder, PortKind::Choice, VK::Byte),
        MemberPort<T, &T::m_byPattern, &T::m_linkPattern>(kCaptionPattern, PortKind::Choice, VK::Byte),
        MemberPort<T, &T::m_nRealCount, &T::m_linkRealCount>(kCaptionRealCount, PortKind::Integer, VK::NoValue),
        MemberPort<T, &T::m_nTotalCount, &T::m_linkTotalCount>(kCaptionTotalCount, PortKind::Integer, VK::Int),
    };
    static_assert(std::size(kPorts) == kPortCount);
    return kPorts;
}

Value CUnitTrend::GetPortValue(int port)
{
    if (port < kBasePortCount || port >= kPortCount)
        return CUnit::GetPortValue(port);
    return PanelOrLinkedValue(*this, port);
}

void CUnitTrend::FoldConstantLinks()
{
    CUnit::FoldConstantLinks();
    FoldIntLink(m_nTotalCount, m_linkTotalCount);
    // Real Data Count goes as 16 bits followed by its reference: a constant
    // beyond them keeps its link, and the panel reads the linked value whole.
    int kind = ValueKind::None;
    const int realCount = GetLinkInt(m_linkRealCount, &kind);
    if (kind != ValueKind::Int || (realCount >= 0 && realCount <= 0xFFFF))
        FoldIntLink(m_nRealCount, m_linkRealCount);
    FoldIntLink(m_nDistance, m_linkDistance);
    FoldColorLink(m_crColor, m_linkColor);
}

// ---- Saved record ---------------------------------------------------------------

namespace {

// The links of ports 4 to 14, in port order.
template <class T> auto SavedLinks(T& t)
{
    return std::array{&t.m_linkAlign,     &t.m_linkColor,   &t.m_linkData,    &t.m_linkDataBlock,
                      &t.m_linkDataType,  &t.m_linkDirection, &t.m_linkDistance, &t.m_linkOrder,
                      &t.m_linkPattern,   &t.m_linkRealCount, &t.m_linkTotalCount};
}

} // namespace

void CUnitTrend::Save(SaveContext& ctx) const
{
    CUnit::Save(ctx);
    platform::ByteWriter& out = ctx.out;
    out.u16(kBlockVersion);                             // version
    out.u8(static_cast<uint8_t>(m_byAlign));            // Align
    out.u32(m_crColor);                                 // Color
    out.u8(static_cast<uint8_t>(m_nData));              // Data, low byte
    out.u8(static_cast<uint8_t>(m_byDataBlock));        // Data Block
    out.u8(static_cast<uint8_t>(m_byDataType));         // Data Type
    out.u8(static_cast<uint8_t>(m_byDirection));        // Direction
    out.u8(static_cast<uint8_t>(m_nDistance));          // Distance, low byte
    out.u8(static_cast<uint8_t>(m_byRefPoint));         // reference point
    out.u8(static_cast<uint8_t>(m_byOrder));            // Order
    out.u8(static_cast<uint8_t>(m_byPattern));          // Pattern
    out.u8(static_cast<uint8_t>(m_nRealCount));         // Real Data Count, low byte
    out.u32(static_cast<uint32_t>(m_nTotalCount));      // Total Data Count
    for (const LinkRecord* link : SavedLinks(*this))    // links of ports 4 to 14
        SaveLink(ctx, *link);
}

int CUnitTrend::GetSaveSize(const SaveScope& scope) const
{
    int size = CUnit::GetSaveSize(scope) + kBlockBytes;
    for (const LinkRecord* link : SavedLinks(*this))
        size += GetLinkSaveSize(scope, *link);
    return size;
}

void CUnitTrend::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnit::Load(in, ctx);
    const uint16_t version = in.u16();
    if (version > kBlockVersion)
        throw UnitLoadError(PartLabel(*this) + " was saved with block version " + std::to_string(version)
                            + ", which this editor cannot read (version 0 only).");
    m_byAlign = in.u8();
    m_crColor = in.u32();
    m_nData = in.u8();
    m_byDataBlock = in.u8();
    m_byDataType = in.u8();
    m_byDirection = in.u8();
    m_nDistance = in.u8();
    m_byRefPoint = in.u8();
    m_byOrder = in.u8();
    m_byPattern = in.u8();
    m_nRealCount = in.u8();
    m_nTotalCount = static_cast<int>(in.u32());
    for (LinkRecord* link : SavedLinks(*this))
        LoadLink(in, ctx, *link);
}

// ---- Download record ------------------------------------------------------------

namespace {

// The links whose references the record carries, x, y, height and width first.
template <class T> auto ReferencedLinks(T& t)
{
    return std::array<const LinkRecord*, 8>{&t.m_linkX,         &t.m_linkY,     &t.m_linkH,        &t.m_linkW,
                                            &t.m_linkRealCount, &t.m_linkColor, &t.m_linkDistance, &t.m_linkDataBlock};
}

} // namespace

void CUnitTrend::RefuseDamagedDataType() const
{
    if (m_byDataType < 0 || m_byDataType > kMaxDataType)
        throw DownloadError(PartLabel(*this) + " has data type " + std::to_string(m_byDataType)
                            + "; a value is a byte (0), a word (1) or a double word (2).");
}

int CUnitTrend::GetDownloadSize(DownloadContext& ctx)
{
    RefuseDamagedDataType();
    m_byDownMode = kDownModeLinked;
    return CUnit::GetDownloadSize(ctx) + PositionedHeadFieldsSize(ctx) + 2 + 2 + 1 + ColorSize(ctx) + 1 + 1 + 1
           + CoordSize(ctx) + 1 + 1 + 1 + (1 << m_byDataType) + LinkRefsSize(m_byDownMode, ReferencedLinks(*this));
}

void CUnitTrend::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    RefuseDamagedDataType();
    WritePositionedHead(*this, kCode, out, ctx);         // code, mode (always 0xFF), children, area
    out.u16(static_cast<uint16_t>(m_nTotalCount));       // Total Data Count, low 16 bits
    out.u16(static_cast<uint16_t>(m_nRealCount));        // Real Data Count
    WriteLinkRef(*this, m_linkRealCount, out, ctx);
    out.u8(static_cast<uint8_t>(m_byPattern));           // Pattern
    WriteColor(out, m_crColor, ctx);                     // Color
    WriteLinkRef(*this, m_linkColor, out, ctx);
    out.u8(static_cast<uint8_t>(m_byDirection));         // Direction
    out.u8(static_cast<uint8_t>(m_byOrder));             // Order
    out.u8(static_cast<uint8_t>(m_byAlign));             // Align
    WriteCoord(out, m_nDistance, ctx);                   // Distance
    WriteLinkRef(*this, m_linkDistance, out, ctx);
    out.u8(static_cast<uint8_t>(m_byRefPoint));          // reference point
    out.u8(static_cast<uint8_t>(m_byDataBlock));         // Data Block
    WriteLinkRef(*this, m_linkDataBlock, out, ctx);
    out.u8(static_cast<uint8_t>(m_byDataType + 2));      // value type
    out.zeros(size_t{1} << m_byDataType);                // value
}

// ---- Preview ---------------------------------------------------------------------

void CUnitTrend::PreviewPoints(int (&x)[kSampleCount], int (&y)[kSampleCount]) const
{
    const UnitRect r = GetShowRect();
    const int bottom = r.y + r.h;
    for (int i = 0; i < kSampleCount; ++i) {
        const int s = i + 2 * m_byAlign;
        if (m_byDirection == kVertical) {
            x[i] = r.x + static_cast<int>(m_nSample[i] * (r.w - 4) / 100.0);
            y[i] = r.y + static_cast<int>(s * (r.h - 4) / 9.0);
        } else {
            x[i] = r.x + static_cast<int>(s * (r.w - 4) / 9.0);
            y[i] = bottom - static_cast<int>(m_nSample[i] * (r.h - 4) / 100.0);
        }
    }
}

void CUnitTrend::Draw(platform::gui::Canvas& dc, int)
{
    if (!m_bShow)
        return;
    int x[kSampleCount];
    int y[kSampleCount];
    PreviewPoints(x, y);
    const UnitRect r = GetShowRect();
    const platform::gui::Brush brush = platform::gui::Brush::Solid(m_crColor);
    switch (m_byPattern) {
    case kPatternFold: {
        std::vector<platform::gui::Point> points;
        for (int i = 0; i < kSampleCount; ++i)
            points.push_back({x[i], y[i]});
        const platform::gui::Pen old = dc.SelectPen(platform::gui::Pen::Solid(m_crColor, 1));
        dc.Polyline(points);
        dc.SelectPen(old);
        break;
    }
    case kPatternDot:
        for (int i = 0; i < kSampleCount; ++i)
            dc.FillRect({x[i] - 2, y[i] - 2, x[i] + 2, y[i] + 2}, brush);
        break;
    case kPatternColumn:
        for (int i = 1; i < kSampleCount; ++i) { // the first point has no column
            if (m_byDirection == kVertical)
                dc.FillRect({r.x, y[i] - 1, x[i], y[i] + 1}, brush);
            else
                dc.FillRect({x[i] - 1, y[i], x[i] + 1, r.y + r.h}, brush);
        }
        break;
    default: break;
    }
}

// ---- Registration -------------------------------------------------------------------

void RegisterTrendParts(UnitRegistry& registry)
{
    registry.Register(DescribeClass<CUnitTrend>(CUnitTrend::kClassType, "CRunTrend", CUnitTrend::kNameString));
}
