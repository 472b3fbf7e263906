// The polyline's download records: the native forms 0x04 (open) and 0x03
// (closed) the panel draws itself, and the picture forms of a wide line or
// of a fill the panel cannot draw: 0x0B (outline mask), 0x0C (outline and
// fill masks) and 0x0D (a picture of the image pool).
#include "editor/model/DownloadContext.h"
#include "editor/model/PanelPicture.h"
#include "editor/model/RecordWriters.h"
#include "editor/shapes/ShapeBitmaps.h"
#include "editor/shapes/UnitPaintFold.h"
#include "platform/Bytes.h"
#include "platform/gui/Canvas.h"

using platform::gui::Brush;
using platform::gui::Pen;

namespace {

bool SolidOrMeek(int kind)
{
    return kind == FillKind::Solid || kind == FillKind::Meek;
}

} // namespace

uint8_t CUnitPaintFold::DownloadCode()
{
    const int width = ShownLineWidth();
    const bool filled = !m_bOpen && ShownFill();
    // More vertices than the native count byte holds go in a picture form, which carries them all.
    if (width == 1 && m_points.size() <= kMaxNativePoints && (!filled || SolidOrMeek(m_nFillKind)))
        return m_bOpen ? kCodePolyline : kCodePolygon;
    if (!m_bOpen && m_linkFill.IsBound()) // only the fill mask form carries the fill flag's link
        return kCodeFillMask;
    if (width >= 1 && !filled)
        return kCodeOutlineMask;
    return filled && SolidOrMeek(m_nFillKind) ? kCodeFillMask : kCodePicture;
}

UnitRect CUnitPaintFold::PictureBox()
{
    const int p = (ShownLineWidth() + 1) / 2;
    const UnitRect r = GetShowRect();
    return {r.x - p, r.y - p, r.w + 2 * p, r.h + 2 * p};
}

// ---- Sizes -----------------------------------------------------------------------------

int CUnitPaintFold::GetDownloadSize(DownloadContext& ctx)
{
    m_downCode = DownloadCode();
    const int base = CUnit::GetDownloadSize(ctx);
    if (m_downCode == kCodePolyline || m_downCode == kCodePolygon) {
        const bool closed = m_downCode == kCodePolygon;
        m_byDownMode = closed ? DownloadModeOf({&m_linkX, &m_linkY, &m_linkLineColor, &m_linkLineStyle, &m_linkFill,
                                                &m_linkFillColor[0]})
                              : DownloadModeOf({&m_linkX, &m_linkY, &m_linkLineColor, &m_linkLineStyle});
        return base + NativeSize(ctx);
    }
    return base + PictureSize(ctx, m_downCode);
}

int CUnitPaintFold::NativeSize(const DownloadContext& ctx) const
{
    const bool closed = m_downCode == kCodePolygon;
    int size = 4 * CoordSize(ctx) + 1 + 2 * CoordSize(ctx) * static_cast<int>(m_points.size()) + 1 + ColorSize(ctx);
    if (closed)
        size += 1 + ColorSize(ctx);
    if (m_byDownMode == kDownModeLinked) {
        for (const LinkRecord* link : {&m_linkX, &m_linkY, &m_linkLineStyle, &m_linkLineColor})
            size += OperandRefSize(*link);
        if (closed)
            size += OperandRefSize(m_linkFill) + OperandRefSize(m_linkFillColor[0]);
    }
    return size;
}

int CUnitPaintFold::PictureSize(const DownloadContext& ctx, uint8_t code)
{
    const UnitRect box = PictureBox();
    const bool linked = [&] {
        switch (code) {
        case kCodeOutlineMask: return DownloadModeOf({&m_linkX, &m_linkY, &m_linkLineColor}) == kDownModeLinked;
        case kCodeFillMask:
            return DownloadModeOf({&m_linkX, &m_linkY, &m_linkLineColor, &m_linkFill, &m_linkFillColor[0]})
                   == kDownModeLinked;
        default: return DownloadModeOf({&m_linkX, &m_linkY}) == kDownModeLinked;
        }
    }();
    m_byDownMode = linked ? kDownModeLinked : kDownModeConstant;
    int size = 2 * CoordSize(ctx);
    if (linked)
        size += OperandRefSize(m_linkX) + OperandRefSize(m_linkY);
    const int mask = GetMaskRecordSize(box.w, box.h, ctx.format);
    switch (code) {
    case kCodeOutlineMask:
        size += 2 * CoordSize(ctx) + 2 * ColorSize(ctx) + 1 + mask;
        if (linked)
            size += OperandRefSize(m_linkLineColor) + 2 * OperandRefSize(LinkRecord{});
        return size;
    case kCodeFillMask:
        size += 2 * CoordSize(ctx) + 2 * ColorSize(ctx) + 1 + 2 * mask;
        if (linked)
            size += OperandRefSize(m_linkLineColor) + OperandRefSize(m_linkFill) + OperandRefSize(m_linkFillColor[0]);
        return size;
    default: return size + 2;
    }
}

// ---- Records ---------------------------------------------------------------------------

void CUnitPaintFold::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    if (m_downCode == kCodePolyline || m_downCode == kCodePolygon)
        WriteNative(out, ctx);
    else
        WritePicture(out, ctx, m_downCode);
}

void CUnitPaintFold::WriteNative(platform::ByteWriter& out, DownloadContext& ctx)
{
    const bool linked = m_byDownMode == kDownModeLinked;
    auto operand = [&](const LinkRecord& link) {
        if (linked)
            WriteOperandRef(link, out, ctx);
    };
    out.u8(m_downCode);                                 // code
    out.u8(m_byDownMode);                               // mode
    CUnit::WriteDownload(out, ctx);                     // children
    WriteCoord(out, m_rect.x, ctx);                     // x
    operand(m_linkX);
    WriteCoord(out, m_rect.y, ctx);                     // y
    operand(m_linkY);
    WriteCoord(out, m_rect.h, ctx);                     // height
    WriteCoord(out, m_rect.w, ctx);                     // width
    out.u8(static_cast<uint8_t>(m_points.size()));      // vertex count (at most 255 here)
    for (const Point& p : RelativePoints()) {           // vertices from the top-left corner
        WriteCoord(out, p.x, ctx);
        WriteCoord(out, p.y, ctx);
    }
    out.u8(GetLineStyleCode());                         // line style
    operand(m_linkLineStyle);
    // As the editor draws it: a Meek polygon outlines in its meek colour.
    WriteColor(out, m_bOpen ? m_crLine : NativeLineColor(), ctx); // line colour
    operand(m_linkLineColor);
    if (m_downCode == kCodePolygon)
        WriteFillFields(out, ctx);                      // fill flag and colour
}

void CUnitPaintFold::WritePicture(platform::ByteWriter& out, DownloadContext& ctx, uint8_t code)
{
    const bool linked = m_byDownMode == kDownModeLinked;
    auto operand = [&](const LinkRecord& link) {
        if (linked)
            WriteOperandRef(link, out, ctx);
    };
    const UnitRect box = PictureBox();
    out.u8(code);                                       // code
    out.u8(m_byDownMode);                               // mode
    CUnit::WriteDownload(out, ctx);                     // children
    WriteCoord(out, box.x, ctx);                        // box left
    operand(m_linkX);
    WriteCoord(out, box.y, ctx);                        // box top
    operand(m_linkY);
    if (code == kCodePicture) {
        const std::vector<Point> points = ScreenPoints();
        const int width = ShownLineWidth();
        out.u16(static_cast<uint16_t>(AddShapePicture(ctx, box, [&](platform::gui::Canvas& dc) {
            dc.SelectPen(Pen::Solid(platform::gui::kWhite, width));
            dc.SelectBrush(Brush::Solid(platform::gui::kWhite));
            dc.Polygon(points);
        })));                                           // image index
        return;
    }
    WriteCoord(out, box.h, ctx);                        // box height
    WriteCoord(out, box.w, ctx);                        // box width
    WriteColor(out, m_crLine, ctx);                     // line colour
    operand(m_linkLineColor);
    if (code == kCodeOutlineMask) {
        out.u8(1);                                      // drawn transparently
        operand(LinkRecord{});
        WriteColor(out, 0, ctx);                        // colour of the mask's background
        operand(LinkRecord{});
        WriteMask(out, ctx, box, MaskKind::Outline);    // outline mask
        return;
    }
    WriteMask(out, ctx, box, MaskKind::OutlineAndFill); // outline and fill mask
    WriteFillFields(out, ctx);                          // fill flag and colour
    WriteMask(out, ctx, box, MaskKind::FillOnly);       // fill mask
}

void CUnitPaintFold::WriteMask(platform::ByteWriter& out, DownloadContext& ctx, const UnitRect& box, MaskKind kind)
{
    platform::gui::Bitmap mask = ScreenBitmap(*ctx.format.settings, box, 1);
    {
        platform::gui::Canvas dc(mask);
        const int width = ShownLineWidth();
        const std::vector<Point> points = ScreenPoints();
        dc.SelectPen(Pen::Solid(kind == MaskKind::FillOnly ? platform::gui::kBlack : platform::gui::kWhite, width));
        dc.SelectBrush(Brush::Solid(kind == MaskKind::Outline ? platform::gui::kBlack : platform::gui::kWhite));
        if (kind == MaskKind::Outline && m_bOpen)
            dc.Polyline(points);
        else
            dc.Polygon(points);
    }
    WriteShapeMask(out, ctx, mask, box);
}
