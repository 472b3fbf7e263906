// CUnitScatrix: fields, ports, constant folding, the saved and download
// records, the preview and the sheet.
#include "editor/parts/UnitScatrix.h"

#include <array>
#include <iterator>
#include <memory>
#include <vector>

#include "editor/model/DownloadContext.h"
#include "editor/model/FixupList.h"
#include "editor/model/ProjectContext.h"
#include "editor/model/RecordWriters.h"
#include "editor/model/UnitRegistry.h"
#include "editor/model/PartDownload.h"
#include "editor/parts/PartLabel.h"
#include "editor/parts/PartPorts.h"
#include "editor/parts/PositionPage.h"
#include "editor/parts/PreviewRandom.h"
#include "platform/Bytes.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Pen.h"

namespace {

constexpr int kCaptionFirstScan = 58074;    // "Screen First Scan"
constexpr int kCaptionFrameColor = 58066;   // "Frame Color"
constexpr int kCaptionBackColor = 136;      // "Back Color"
constexpr int kCaptionFoldColor = 274;      // "Fold Color"
constexpr int kCaptionPointColor = 58067;   // "Point Color"
constexpr int kCaptionDrawMode = 58068;     // "Draw Mode"
constexpr int kCaptionBufferSize = 405;     // "Buffer Size"
constexpr int kCaptionXPickData = 58071;    // "X Pick Data"
constexpr int kCaptionYPickData = 58072;    // "Y Pick Data"
constexpr int kCaptionXDataAddress = 58069; // "X Data Address"
constexpr int kCaptionYDataAddress = 58070; // "Y Data Address"
constexpr int kCaptionDrawAgain = 58075;    // "Draw again"

namespace PortKind = records::PortKind;

} // namespace

CUnitScatrix::CUnitScatrix() : CUnit(kClassType)
{
    for (int i = 0; i < kSampleCount; ++i) {
        m_nSampleX[i] = preview_random::Next(100);
        m_nSampleY[i] = preview_random::Next(100);
    }
}

std::string CUnitScatrix::GetName() const
{
    return PartName(kNameString, "XY Poly Map");
}

// ---- Ports ----------------------------------------------------------------------

PortTable CUnitScatrix::GetPortTable() const
{
    using T = CUnitScatrix;
    namespace VK = ValueKind;
    static constexpr PortDef kPorts[] = {
        kPortDefX,
        kPortDefY,
        kPortDefHeight,
        kPortDefWidth,
        MemberPort<T, &T::m_nFirstScan, &T::m_linkFirstScan>(kCaptionFirstScan, PortKind::Bit, VK::NoValue),
        MemberPort<T, &T::m_crFrame, &T::m_linkFrame>(kCaptionFrameColor, PortKind::Color, VK::Color),
        MemberPort<T, &T::m_crBack, &T::m_linkBack>(kCaptionBackColor, PortKind::Color, VK::Color),
        MemberPort<T, &T::m_crFold, &T::m_linkFold>(kCaptionFoldColor, PortKind::Color, VK::Color),
        MemberPort<T, &T::m_crPoint, &T::m_linkPoint>(kCaptionPointColor, PortKind::Color, VK::Color),
        MemberPort<T, &T::m_nDrawMode, &T::m_linkDrawMode>(kCaptionDrawMode, PortKind::Choice, VK::DWord),
        MemberPort<T, &T::m_nBufferSize, &T::m_linkBufferSize>(kCaptionBufferSize, PortKind::Integer, VK::DWord),
        MemberPort<T, &T::m_nXPickData, &T::m_linkXPickData>(kCaptionXPickData, PortKind::Integer, VK::NoValue),
        MemberPort<T, &T::m_nYPickData, &T::m_linkYPickData>(kCaptionYPickData, PortKind::Integer, VK::NoValue),
        MemberPort<T, &T::m_nXDataAddress, &T::m_linkXDataAddress>(kCaptionXDataAddress, PortKind::Integer,
                                                                   VK::NoValue),
        MemberPort<T, &T::m_nYDataAddress, &T::m_linkYDataAddress>(kCaptionYDataAddress, PortKind::Integer,
                                                                   VK::NoValue),
        MemberPort<T, &T::m_bRegisterControl, &T::m_linkDrawAgain>(kCaptionDrawAgain, PortKind::Bit, VK::Byte),
    };
    static_assert(std::size(kPorts) == kPortCount);
    return kPorts;
}

Value CUnitScatrix::GetPortValue(int port)
{
    if (port < kBasePortCount || port >= kPortCount)
        return CUnit::GetPortValue(port);
    switch (port) {
    case kPortFrameColor:
    case kPortBackColor:
    case kPortFoldColor:
    case kPortPointColor:
    case kPortBufferSize:
        return LinkedOrOwnValue(*this, port);
    case kPortDrawMode:
        return m_bRegisterControl ? Value::None(ValueKind::NoValue) : Value::Integer(ValueKind::DWord, m_nDrawMode);
    case kPortDrawAgain:
        return m_bRegisterControl ? Value::None(ValueKind::NoValue) : Value::Integer(ValueKind::Byte, 0);
    default:
        // First scan, the pick data and the data addresses: values only the
        // panel has. (X and Y Pick Data answer so too, so that a link to
        // them survives the folding of the part that holds it.)
        return Value::None(ValueKind::NoValue);
    }
}

namespace {

// Folds a link whose value comes with exactly `kind`; a link that gives
// nothing or names no port is cleared; any other keeps its link.
void FoldOfKind(CUnit& unit, int& field, LinkRecord& link, int kind)
{
    const Value v = unit.EvalLink(link);
    if (v.kind == kind && v.AsInteger()) {
        field = static_cast<int>(*v.AsInteger());
        link.Clear();
    } else if (v.kind == ValueKind::None || v.kind == ValueKind::Invalid) {
        link.Clear();
    }
}

} // namespace

void CUnitScatrix::FoldConstantLinks()
{
    CUnit::FoldConstantLinks();
    FoldColorLink(m_crFrame, m_linkFrame);
    FoldColorLink(m_crBack, m_linkBack);
    FoldColorLink(m_crFold, m_linkFold);
    FoldColorLink(m_crPoint, m_linkPoint);
    FoldOfKind(*this, m_nDrawMode, m_linkDrawMode, ValueKind::Byte);
    FoldOfKind(*this, m_nBufferSize, m_linkBufferSize, ValueKind::DWord);
}

// ---- Saved record ---------------------------------------------------------------

namespace {

void SaveFormat(platform::ByteWriter& out, const CUnitScatrix::ValueFormat& f)
{
    for (int v : {f.first, f.second, f.upper, f.lower})
        out.u32(static_cast<uint32_t>(v));
}

void LoadFormat(platform::ByteReader& in, CUnitScatrix::ValueFormat& f)
{
    for (int* v : {&f.first, &f.second, &f.upper, &f.lower})
        *v = static_cast<int>(in.u32());
}

template <class T> auto SavedLinks(T& t)
{
    return std::array{&t.m_linkFirstScan, &t.m_linkBufferSize, &t.m_linkDrawAgain,   &t.m_linkDrawMode,
                      &t.m_linkFrame,     &t.m_linkBack,       &t.m_linkFold,        &t.m_linkPoint,
                      &t.m_linkXPickData, &t.m_linkYPickData,  &t.m_linkXDataAddress, &t.m_linkYDataAddress};
}

} // namespace

void CUnitScatrix::Save(SaveContext& ctx) const
{
    CUnit::Save(ctx);
    platform::ByteWriter& out = ctx.out;
    auto u32 = [&out](int v) { out.u32(static_cast<uint32_t>(v)); };
    out.u16(kBlockVersion);
    SaveLink(ctx, m_linkFirstScan);                 // the first-scan value is not saved
    out.u8(static_cast<uint8_t>(m_bDynamicSize));
    u32(m_nBufferSize);
    SaveLink(ctx, m_linkBufferSize);
    u32(m_bRegisterControl);
    SaveLink(ctx, m_linkDrawAgain);
    u32(m_nDrawMode);
    SaveLink(ctx, m_linkDrawMode);
    u32(m_nDrawStyle);
    u32(m_bTransparent);
    for (auto [colour, link] : {std::pair{m_crFrame, &m_linkFrame}, std::pair{m_crBack, &m_linkBack},
                                std::pair{m_crFold, &m_linkFold}, std::pair{m_crPoint, &m_linkPoint}}) {
        out.u32(colour);
        SaveLink(ctx, *link);
    }
    u32(m_nPointSize);
    out.u8(static_cast<uint8_t>(m_nPointShape));
    u32(m_nLineWidth);
    out.u8(static_cast<uint8_t>(m_nLineStyle));
    u32(m_bShareBuffer);
    u32(m_nXPickReg);
    u32(m_nYPickReg);
    for (auto [value, link] : {std::pair{m_nXPickData, &m_linkXPickData}, std::pair{m_nYPickData, &m_linkYPickData},
                               std::pair{m_nXDataAddress, &m_linkXDataAddress},
                               std::pair{m_nYDataAddress, &m_linkYDataAddress}}) {
        u32(value);
        SaveLink(ctx, *link);
    }
    SaveFormat(out, m_xFormat);
    SaveFormat(out, m_yFormat);
}

int CUnitScatrix::GetSaveSize(const SaveScope& scope) const
{
    // version, dynamic size, three u32 with links, style, transparent, four
    // colours, point size and shape, line width and style, three u32, four
    // u32 with links, two formats
    int size = CUnit::GetSaveSize(scope) + 2 + 1 + 3 * 4 + 2 * 4 + 4 * 4 + 5 + 5 + 3 * 4 + 4 * 4 + 2 * 16;
    for (const LinkRecord* link : SavedLinks(*this))
        size += GetLinkSaveSize(scope, *link);
    return size;
}

void CUnitScatrix::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnit::Load(in, ctx);
    const uint16_t version = in.u16();
    if (version > kBlockVersion)
        throw UnitLoadError(PartLabel(*this) + " was saved with block version " + std::to_string(version)
                            + ", which this editor cannot read (version 1 at most).");
    auto u32 = [&in] { return static_cast<int>(in.u32()); };
    m_nFirstScan = 0;
    LoadLink(in, ctx, m_linkFirstScan);
    m_bDynamicSize = in.u8();
    m_nBufferSize = u32();
    LoadLink(in, ctx, m_linkBufferSize);
    m_bRegisterControl = u32();
    LoadLink(in, ctx, m_linkDrawAgain);
    m_nDrawMode = u32();
    LoadLink(in, ctx, m_linkDrawMode);
    m_nDrawStyle = u32();
    m_bTransparent = u32();
    for (auto [colour, link] : {std::pair{&m_crFrame, &m_linkFrame}, std::pair{&m_crBack, &m_linkBack},
                                std::pair{&m_crFold, &m_linkFold}, std::pair{&m_crPoint, &m_linkPoint}}) {
        *colour = in.u32();
        LoadLink(in, ctx, *link);
    }
    m_nPointSize = u32();
    m_nPointShape = in.u8();
    m_nLineWidth = u32();
    m_nLineStyle = in.u8();
    m_bShareBuffer = u32();
    m_nXPickReg = u32();
    m_nYPickReg = u32();
    for (auto [value, link] : {std::pair{&m_nXPickData, &m_linkXPickData}, std::pair{&m_nYPickData, &m_linkYPickData},
                               std::pair{&m_nXDataAddress, &m_linkXDataAddress},
                               std::pair{&m_nYDataAddress, &m_linkYDataAddress}}) {
        *value = u32();
        LoadLink(in, ctx, *link);
    }
    LoadFormat(in, m_xFormat);
    LoadFormat(in, m_yFormat);
}

// ---- Download record ------------------------------------------------------------

namespace {

// The links whose references the record carries, in its order.
std::vector<const LinkRecord*> ReferencedLinks(const CUnitScatrix& s)
{
    std::vector<const LinkRecord*> links{&s.m_linkX, &s.m_linkY, &s.m_linkH, &s.m_linkW, &s.m_linkFirstScan};
    if (s.m_bDynamicSize)
        links.push_back(&s.m_linkBufferSize);
    links.insert(links.end(), {&s.m_linkXPickData, &s.m_linkXDataAddress});
    if (!s.m_bShareBuffer)
        links.insert(links.end(), {&s.m_linkYPickData, &s.m_linkYDataAddress});
    if (s.m_bRegisterControl)
        links.insert(links.end(), {&s.m_linkDrawAgain, &s.m_linkDrawMode});
    links.insert(links.end(), {&s.m_linkFrame, &s.m_linkBack, &s.m_linkFold, &s.m_linkPoint});
    return links;
}

void WriteFormat(platform::ByteWriter& out, const CUnitScatrix::ValueFormat& f)
{
    out.u8(static_cast<uint8_t>(f.first));
    out.u8(static_cast<uint8_t>(f.second));
    out.u32(static_cast<uint32_t>(f.upper));
    out.u32(static_cast<uint32_t>(f.lower));
}

constexpr int kFormatBytes = 1 + 1 + 4 + 4;

} // namespace

int CUnitScatrix::GetDownloadSize(DownloadContext& ctx)
{
    m_byDownMode = kDownModeLinked;
    int size = CUnit::GetDownloadSize(ctx) + PositionedHeadFieldsSize(ctx);
    size += 1 + 4 + 1 + 4;                 // dynamic size, buffer size, shared buffer, X pick register
    if (!m_bShareBuffer)
        size += 4;                         // Y pick register
    size += 2 * kFormatBytes + 3 + 1;      // formats, style, register control, draw mode, transparent
    size += 4 * ColorSize(ctx) + 4 + 1 + 4 + 1;
    const std::vector<const LinkRecord*> links = ReferencedLinks(*this);
    return size + LinkRefsSize(m_byDownMode, links);
}

void CUnitScatrix::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    WritePositionedHead(*this, kCode, out, ctx);            // code, mode (always 0xFF), children, area
    WriteLinkRef(*this, m_linkFirstScan, out, ctx);         // Screen First Scan
    out.u8(static_cast<uint8_t>(m_bDynamicSize));
    out.u32(static_cast<uint32_t>(m_nBufferSize));
    if (m_bDynamicSize)
        WriteLinkRef(*this, m_linkBufferSize, out, ctx);
    out.u8(static_cast<uint8_t>(m_bShareBuffer));
    out.u32(static_cast<uint32_t>(m_nXPickReg));
    WriteLinkRef(*this, m_linkXPickData, out, ctx);
    WriteLinkRef(*this, m_linkXDataAddress, out, ctx);
    if (!m_bShareBuffer) {
        out.u32(static_cast<uint32_t>(m_nYPickReg));
        WriteLinkRef(*this, m_linkYPickData, out, ctx);
        WriteLinkRef(*this, m_linkYDataAddress, out, ctx);
    }
    WriteFormat(out, m_xFormat);
    WriteFormat(out, m_yFormat);
    out.u8(static_cast<uint8_t>(m_nDrawStyle));
    out.u8(static_cast<uint8_t>(m_bRegisterControl));
    out.u8(static_cast<uint8_t>(m_nDrawMode));
    if (m_bRegisterControl) {
        WriteLinkRef(*this, m_linkDrawAgain, out, ctx);
        WriteLinkRef(*this, m_linkDrawMode, out, ctx);
    }
    out.u8(static_cast<uint8_t>(m_bTransparent));
    for (auto [colour, link] : {std::pair{m_crFrame, &m_linkFrame}, std::pair{m_crBack, &m_linkBack},
                                std::pair{m_crFold, &m_linkFold}, std::pair{m_crPoint, &m_linkPoint}}) {
        WriteColor(out, colour, ctx);
        WriteLinkRef(*this, *link, out, ctx);
    }
    out.u32(static_cast<uint32_t>(m_nPointSize));
    out.u8(static_cast<uint8_t>(m_nPointShape));
    out.u32(static_cast<uint32_t>(m_nLineWidth));
    out.u8(static_cast<uint8_t>(m_nLineStyle));
}

// ---- Preview ---------------------------------------------------------------------

void CUnitScatrix::PreviewPoints(int (&x)[kSampleCount], int (&y)[kSampleCount]) const
{
    const UnitRect r = GetShowRect();
    for (int i = 0; i < kSampleCount; ++i) {
        x[i] = static_cast<int>(r.x + r.w * m_nSampleX[i] / 100.0);
        y[i] = static_cast<int>(r.y + r.h - r.h * m_nSampleY[i] / 100.0);
    }
}

void CUnitScatrix::Draw(platform::gui::Canvas& dc, int)
{
    using namespace platform::gui;
    if (!m_bShow)
        return;
    const UnitRect r = GetShowRect();
    const Pen oldPen = dc.SelectPen(Pen::Solid(m_crFrame, 1));
    const Brush oldBrush = dc.SelectBrush(m_bTransparent ? Brush::Hollow() : Brush::Solid(m_crBack));
    dc.Rectangle({r.x, r.y, r.x + r.w, r.y + r.h});

    int x[kSampleCount];
    int y[kSampleCount];
    PreviewPoints(x, y);
    const bool fold = m_nDrawStyle == kStyleFold || m_nDrawStyle == kStyleBoth;
    const bool marks = m_nDrawStyle == kStyleMarks || m_nDrawStyle == kStyleBoth;
    if (fold && m_nLineStyle >= 0 && m_nLineStyle <= static_cast<int>(PenStyle::InsideFrame)) {
        std::vector<Point> points;
        for (int i = 0; i < kSampleCount; ++i)
            points.push_back({x[i], y[i]});
        dc.SelectPen(Pen{static_cast<PenStyle>(m_nLineStyle), m_nLineWidth, m_crFold});
        dc.Polyline(points);
    }
    if (marks && (m_nPointShape == kShapeSquare || m_nPointShape == kShapeCircle)) {
        const Brush brush = Brush::Solid(m_crPoint);
        dc.SelectPen(Pen::Solid(m_crPoint, 1));
        dc.SelectBrush(brush);
        const int s = m_nPointSize;
        for (int i = 0; i < kSampleCount; ++i) {
            const Rect mark{x[i] - s, y[i] - s, x[i] + s, y[i] + s};
            if (m_nPointShape == kShapeSquare)
                dc.FillRect(mark, brush);
            else
                dc.Ellipse(mark);
        }
    }
    dc.SelectBrush(oldBrush);
    dc.SelectPen(oldPen);
}

// ---- The sheet ---------------------------------------------------------------------

int CUnitScatrix::ShowProperties(UnitView* view)
{
    return RunPositionSheet(*this, view);
}

// ---- Registration -------------------------------------------------------------------

void RegisterScatrixParts(UnitRegistry& registry)
{
    registry.Register(DescribeClass<CUnitScatrix>(CUnitScatrix::kClassType, "CRunScatrix", CUnitScatrix::kNameString));
}
