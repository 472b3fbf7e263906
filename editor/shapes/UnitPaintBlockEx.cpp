/*
 * Implements a polygon filled in a back colour, with a band in a second colour that grows from one
 * of its four sides up to a level. The eight linkable values appear in the same order in the port
 * table, in DownloadLinks and in the download record. Load mirrors Save field by field, and
 * GetDownloadSize must run before WriteDownload because it chooses the mode that decides whether
 * operands are written. Both the record and the drawing take their vertices through Closed, so the
 * outline ends where it starts.
 */
#include "editor/shapes/UnitPaintBlockEx.h"

#include "editor/model/FixupList.h"
#include "editor/model/ProjectContext.h"
#include "editor/model/RecordWriters.h"
#include "platform/Bytes.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Region.h"

using platform::gui::Canvas;

namespace {

constexpr int kCaptionAreaX = 120;       // "Area Horizon Coordinate"
constexpr int kCaptionAreaY = 121;       // "Area Vertical Coordinate"
constexpr int kCaptionAreaHeight = 123;  // "Area Height"
constexpr int kCaptionAreaWidth = 122;   // "Area Width"
constexpr int kCaptionBlockHeight = 57616;     // "Block Height"
constexpr int kCaptionBlockFrame = 57833;      // "Frame Color"
constexpr int kCaptionBackColor = 388;         // "Back Color"
constexpr int kCaptionBlockColor = 126;        // "Block Color"

// Works on a copy, so the shared port rows keep their own captions; being constexpr, it can be
// used in the constant table below.
constexpr PortDef Renamed(PortDef def, int captionId)
{
    def.captionId = captionId;
    return def;
}

// A member pointer cannot name one element of an array, so the back colour gets accessor functions
// where other rows use MemberPort. The cast is unchecked and holds only for a CUnitPaintBlockEx,
// the class whose port table lists it. Reading the unsigned word through an int pointer is allowed
// by the language.
int* BackColour(CUnit& unit)
{
    return reinterpret_cast<int*>(&static_cast<CUnitPaintBlockEx&>(unit).m_fill.word[0]);
}

LinkRecord* BackColourLink(CUnit& unit)
{
    return &static_cast<CUnitPaintBlockEx&>(unit).m_linkFillColor[0];
}

// An empty palette gives 0, which is black.
ColorRef FirstPaletteColour(const ProjectContext& project)
{
    const std::vector<ColorRef>& palette = project.panel.GetPanelPalette();
    return palette.empty() ? 0 : palette.front();
}

} // namespace

CUnitPaintBlockEx::CUnitPaintBlockEx(const ProjectContext* project)
    : CUnitPaintFold(kClassType, project), m_crBlock(FirstPaletteColour(Project()))
{
}

std::string CUnitPaintBlockEx::GetName() const
{
    return "BlockEx";
}

// ---- Ports ---------------------------------------------------------------------------

PortTable CUnitPaintBlockEx::GetPortTable() const
{
    // A port's number is its place in this table, 0 to 7, so moving a row renumbers the ports.
    // Height comes before width.
    static constexpr PortDef kPorts[] = {
        Renamed(kPortDefX, kCaptionAreaX),
        Renamed(kPortDefY, kCaptionAreaY),
        Renamed(kPortDefHeight, kCaptionAreaHeight),
        Renamed(kPortDefWidth, kCaptionAreaWidth),
        MemberPort<CUnitPaintBlockEx, &CUnitPaintBlockEx::m_nBlock, &CUnitPaintBlockEx::m_linkBlock>(
            kCaptionBlockHeight, records::PortKind::Integer, ValueKind::Own),
        LineColorRow(kCaptionBlockFrame),
        PortDef{kCaptionBackColor, records::PortKind::Color, BackColour, BackColourLink, ValueKind::Color},
        MemberPort<CUnitPaintBlockEx, &CUnitPaintBlockEx::m_crBlock, &CUnitPaintBlockEx::m_linkBlockColor>(
            kCaptionBlockColor, records::PortKind::Color, ValueKind::Color),
    };
    return kPorts;
}

Value CUnitPaintBlockEx::GetPortValue(int port)
{
    // An index outside the table is answered with an empty value and does not reach the base
    // class.
    if (port < 0 || port >= GetPortCount())
        return Value::None(ValueKind::None);
    return CUnitPaintFold::GetPortValue(port);
}

void CUnitPaintBlockEx::FoldConstantLinks()
{
    // Calls CUnit directly and passes over the folding of the classes in between, so beyond the
    // place and size only the four links named here are folded.
    CUnit::FoldConstantLinks(); // X, Y, height and width
    FoldIntLink(m_nBlock, m_linkBlock);
    FoldColorLink(m_crLine, m_linkLineColor);
    FoldColorLink(m_fill.word[0], m_linkFillColor[0]);
    FoldColorLink(m_crBlock, m_linkBlockColor);
}

// ---- Saved record ----------------------------------------------------------------------

void CUnitPaintBlockEx::Save(SaveContext& ctx) const
{
    CUnitPaintFold::Save(ctx);
    platform::ByteWriter& out = ctx.out;
    out.u16(kBlockVersion);                             // version
    // Written unsigned but read back with i32, which keeps a negative height intact.
    out.u32(static_cast<uint32_t>(m_nBlock));           // block height
    out.u32(m_crBlock);                                 // block colour
    out.u8(static_cast<uint8_t>(m_nDirection));         // direction
    SaveLink(ctx, m_linkBlock);
    SaveLink(ctx, m_linkBlockColor);
}

int CUnitPaintBlockEx::GetSaveSize(const SaveScope& scope) const
{
    // The 11 bytes are version 2, block height 4, block colour 4 and direction 1.
    return CUnitPaintFold::GetSaveSize(scope) + 11 + GetLinkSaveSize(scope, m_linkBlock)
           + GetLinkSaveSize(scope, m_linkBlockColor);
}

void CUnitPaintBlockEx::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitPaintFold::Load(in, ctx);
    // The value is not used, but the two bytes must be consumed to reach the block height.
    in.u16();                                           // version: the only one there is
    m_nBlock = in.i32();
    m_crBlock = in.u32();
    m_nDirection = in.u8();
    LoadLink(in, ctx, m_linkBlock);
    LoadLink(in, ctx, m_linkBlockColor);
}

// ---- Download ----------------------------------------------------------------------------

std::array<const LinkRecord*, 8> CUnitPaintBlockEx::DownloadLinks() const
{
    // GetDownloadSize takes both the mode and the operand bytes from this list, so it must name
    // exactly the links WriteDownload passes to its operand calls.
    return {&m_linkX,         &m_linkY,         &m_linkH,           &m_linkW,
            &m_linkBlock,     &m_linkLineColor, &m_linkFillColor[0], &m_linkBlockColor};
}

// Repeats the first vertex at the end unless the part's own outline already ends there: an open
// triangle comes back with four points. The test looks at the part and not at the argument, so
// pass only the part's own vertices, in whatever coordinates.
std::vector<CUnitPaintBlockEx::Point> CUnitPaintBlockEx::Closed(std::vector<Point> points) const
{
    // A block without vertices (only a damaged file has one) stays without.
    if (!points.empty() && !EndsAtStart())
        points.push_back(points.front());
    return points;
}

int CUnitPaintBlockEx::GetDownloadSize(DownloadContext& ctx)
{
    const std::array<const LinkRecord*, 8> links = DownloadLinks();
    m_byDownMode = DownloadModeOf(std::span<const LinkRecord* const>(links));
    // Only the number matters here, so the stored points serve; WriteDownload sends
    // RelativePoints, which must yield as many.
    const int vertices = static_cast<int>(Closed(m_points).size());
    // Five coordinates (x, y, height, width, block height), the direction byte, three colours, the
    // 2-byte vertex count, then two coordinates for each vertex.
    int size = CUnit::GetDownloadSize(ctx) + 5 * CoordSize(ctx) + 1 + 3 * ColorSize(ctx) + 2
               + 2 * CoordSize(ctx) * vertices;
    if (m_byDownMode == kDownModeLinked)
        for (const LinkRecord* link : links)
            size += OperandRefSize(*link);
    return size;
}

void CUnitPaintBlockEx::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    const bool linked = m_byDownMode == kDownModeLinked;
    auto operand = [&](const LinkRecord& link) {
        if (linked)
            WriteOperandRef(link, out, ctx);
    };
    out.u8(kDownloadCode);                              // code
    out.u8(m_byDownMode);                               // mode
    CUnit::WriteDownload(out, ctx);                     // children
    WriteCoord(out, m_rect.x, ctx);                     // x
    operand(m_linkX);
    WriteCoord(out, m_rect.y, ctx);                     // y
    operand(m_linkY);
    WriteCoord(out, m_rect.h, ctx);                     // height
    operand(m_linkH);
    WriteCoord(out, m_rect.w, ctx);                     // width
    operand(m_linkW);
    out.u8(static_cast<uint8_t>(m_nDirection));         // direction
    WriteCoord(out, m_nBlock, ctx);                     // block height
    operand(m_linkBlock);
    WriteColor(out, m_crLine, ctx);                     // frame colour
    operand(m_linkLineColor);
    WriteColor(out, m_fill.word[0], ctx);               // back colour
    operand(m_linkFillColor[0]);
    WriteColor(out, m_crBlock, ctx);                    // block colour
    operand(m_linkBlockColor);
    const std::vector<Point> vertices = Closed(RelativePoints());
    out.u16(static_cast<uint16_t>(vertices.size()));    // vertex count
    for (const Point& p : vertices) {                   // vertices from the top-left corner
        WriteCoord(out, p.x, ctx);
        WriteCoord(out, p.y, ctx);
    }
}

// ---- Drawing -----------------------------------------------------------------------------

UnitRect CUnitPaintBlockEx::BandRect() const
{
    const UnitRect r = GetShowRect();
    // The level wraps at the height: with height 100, a block of 130 shows 30, and one of 100
    // shows no band. The test for 0 avoids a division by zero, and a negative block gives no band
    // either. For the sideways directions the result can exceed the width; Draw cuts off the
    // excess.
    const int v = r.h == 0 ? 0 : m_nBlock % r.h; // the editor's preview of the level, in every direction
    if (v <= 0)
        return {};
    switch (m_nDirection) {
    case kUpDown: return {r.x, r.y, r.w, v};
    // Measured from the bottom edge: y 20, height 100 and level 30 give a band from 90 to 120.
    case kDownUp: return {r.x, r.y + r.h - v, r.w, v};
    case kLeftRight: return {r.x, r.y, v, r.h};
    case kRightLeft: return {r.x + r.w - v, r.y, v, r.h};
    default: return {};
    }
}

void CUnitPaintBlockEx::Draw(Canvas& dc, int)
{
    if (!m_bShow)
        return;
    const std::vector<Point> points = Closed(ScreenPoints());
    // The previous pen and brush are kept and selected again right after the polygon is drawn.
    const platform::gui::Pen pen = dc.SelectPen(LinePen(1, LinkedColor(m_linkLineColor, m_crLine)));
    const platform::gui::Brush brush =
        dc.SelectBrush(platform::gui::Brush::Solid(LinkedColor(m_linkFillColor[0], m_fill.word[0])));
    dc.Polygon(points);
    dc.SelectBrush(brush);
    dc.SelectPen(pen);
    const UnitRect band = BandRect();
    if (band.w <= 0 || band.h <= 0 || points.empty())
        return;
    using platform::gui::Region;
    // The band is a plain rectangle, so it is intersected with the polygon to stay inside the
    // outline. It is painted second, over the back colour. Its colour follows its link, while the
    // level comes from m_nBlock as stored.
    const Region block = Region::Combine(Region::FromRect({band.x, band.y, band.x + band.w, band.y + band.h}),
                                         Region::FromPolygon(points, platform::gui::FillMode::Alternate),
                                         platform::gui::RegionOp::And);
    dc.FillRegion(block, platform::gui::Brush::Solid(LinkedColor(m_linkBlockColor, m_crBlock)));
}
