#include "editor/shapes/UnitPaintRect.h"

#include <string>

#include "editor/model/FixupList.h"
#include "editor/model/ProjectContext.h"
#include "editor/model/RecordWriters.h"
#include "editor/panel/PanelColorModel.h"
#include "platform/Bytes.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Path.h"
#include "platform/resources/ResourceModule.h"

namespace {

platform::gui::RectF RectOf(const UnitRect& r)
{
    return {double(r.x), double(r.y), double(r.w), double(r.h)};
}

} // namespace

CUnitPaintRect::CUnitPaintRect(const ProjectContext* project) : CUnitPaint(kClassType, project) {}

std::string CUnitPaintRect::GetName() const
{
    return platform::res::ResString(kNameString);
}

PortTable CUnitPaintRect::GetPortTable() const
{
    static constexpr PortDef kHead[] = {
        kPortDefX,
        kPortDefY,
        kPortDefHeight,
        kPortDefWidth,
        LineStyleRow(kCaptionFrameStyle),
        LineWidthRow(kCaptionFrameWidth),
        LineColorRow(kCaptionFrameColor),
        FillFlagRow(kCaptionIsFill, ValueKind::Input),
    };
    static const FillPortTables kTables(kHead);
    return kTables.For(m_nFillKind);
}

void CUnitPaintRect::FoldConstantLinks()
{
    CUnitPaint::FoldConstantLinks();
    FoldByteLink(m_bFill, m_linkFill); // the record writes the flag in one byte
    FoldFillLinks();
}

// ---- Saved record -----------------------------------------------------------------------

void CUnitPaintRect::Save(SaveContext& ctx) const
{
    CUnitPaint::Save(ctx);
    ctx.out.u16(kRectBlockVersion);                     // block version
}

int CUnitPaintRect::GetSaveSize(const SaveScope& scope) const
{
    return CUnitPaint::GetSaveSize(scope) + 2;
}

void CUnitPaintRect::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitPaint::Load(in, ctx);
    const uint16_t version = in.u16();
    if (version < 1 || version > kRectBlockVersion)
        throw UnitLoadError("A rectangle's record has block version " + std::to_string(version)
                            + "; versions 1 to 3 can be read.");
    if (version < 3)
        LoadOldFill(in, ctx, version);
}

void CUnitPaintRect::LoadOldFill(platform::ByteReader& in, LoadContext& ctx, uint16_t version)
{
    m_bFill = in.u8();                                  // fill flag
    LoadLink(in, ctx, m_linkFill);
    m_nFillKind = FillKind::Solid;
    if (version == 2) {
        m_nFillKind = in.u8();                          // fill kind
        const uint8_t value = in.u8();                  // Meek ratio or Dot density
        if (m_nFillKind == FillKind::Meek)
            m_fill.word[1] = static_cast<uint32_t>(int32_t{static_cast<int8_t>(value)});
        else if (m_nFillKind == FillKind::Dot)
            m_fill.word[0] = value;
    }
    if (m_nFillKind == FillKind::Solid || m_nFillKind == FillKind::Meek) {
        m_fill.word[0] = in.u32();                      // fill colour
        panel::MatchPanelColor(Project().panel, m_fill.word[0]);
        LoadLink(in, ctx, m_linkFillColor[0]);
    } else {
        in.skip(4);
        SkipLink(in);
    }
}

// ---- Download ---------------------------------------------------------------------------

bool CUnitPaintRect::DownloadsAsPicture() const
{
    const int k = m_nFillKind;
    return m_bFill && (k == FillKind::Dot || k == FillKind::Hatch || k == FillKind::Linear || k == FillKind::Centerar);
}

UnitRect CUnitPaintRect::PictureBox() const
{
    const UnitRect r = GetShowRect();
    const int before = (m_nLineWidth - 1) >> 1;
    const int after = (m_nLineWidth + 1) >> 1;
    return {r.x - before, r.y - before, r.w + before + after, r.h + before + after};
}

int CUnitPaintRect::GetDownloadSize(DownloadContext& ctx)
{
    int size = CUnit::GetDownloadSize(ctx);
    if (DownloadsAsPicture()) {
        m_byDownMode = DownloadModeOf({&m_linkX, &m_linkY});
        size += 2 * CoordSize(ctx) + 2;
        if (m_byDownMode == kDownModeLinked)
            size += OperandRefSize(m_linkX) + OperandRefSize(m_linkY);
        return size;
    }
    m_byDownMode = SectionModeWith({&m_linkFill, &m_linkFillColor[0]});
    size += SectionSize(ctx) + 1 + ColorSize(ctx);
    if (m_byDownMode == kDownModeLinked)
        size += OperandRefSize(m_linkFill) + OperandRefSize(m_linkFillColor[0]);
    return size;
}

void CUnitPaintRect::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    if (DownloadsAsPicture())
        WritePicture(out, ctx);
    else
        WriteNative(out, ctx);
}

void CUnitPaintRect::WriteNative(platform::ByteWriter& out, DownloadContext& ctx)
{
    const bool linked = m_byDownMode == kDownModeLinked;
    const bool meek = m_nFillKind == FillKind::Meek;
    const ColorRef meekColour = GetMeekColor(m_fill.word[0], m_fill.MeekRatio());
    out.u8(kNativeCode);                                // code
    out.u8(m_byDownMode);                               // mode
    CUnit::WriteDownload(out, ctx);                     // children
    WriteSection(out, ctx, meek && m_bFill ? meekColour : m_crLine);
    out.u8(static_cast<uint8_t>(m_bFill));              // fill flag
    if (linked)
        WriteOperandRef(m_linkFill, out, ctx);
    WriteColor(out, meek ? meekColour : m_fill.word[0], ctx); // fill colour
    if (linked)
        WriteOperandRef(m_linkFillColor[0], out, ctx);
}

void CUnitPaintRect::WritePicture(platform::ByteWriter& out, DownloadContext& ctx)
{
    const bool linked = m_byDownMode == kDownModeLinked;
    const UnitRect box = PictureBox();
    out.u8(kPictureCode);                               // code
    out.u8(m_byDownMode);                               // mode
    CUnit::WriteDownload(out, ctx);                     // children
    WriteCoord(out, box.x, ctx);                        // left
    if (linked)
        WriteOperandRef(m_linkX, out, ctx);
    WriteCoord(out, box.y, ctx);                        // top
    if (linked)
        WriteOperandRef(m_linkY, out, ctx);
    out.u16(static_cast<uint16_t>(AddShapePicture(ctx, box))); // picture index
}

// ---- Drawing ----------------------------------------------------------------------------

void CUnitPaintRect::Draw(platform::gui::Canvas& dc, int)
{
    if (!m_bShow)
        return;
    const UnitRect r = GetShowRect();
    if (!FillsSmoothly()) {
        const GdiTools tools = FillTools();
        const platform::gui::Pen pen = dc.SelectPen(tools.pen);
        const platform::gui::Brush brush = dc.SelectBrush(tools.brush);
        dc.Rectangle({r.x, r.y, r.x + r.w, r.y + r.h});
        dc.SelectBrush(brush);
        dc.SelectPen(pen);
        return;
    }
    if (m_nFillKind == FillKind::Hatch) {
        dc.FillRectangle(HatchBrush(r), RectOf(r));
        platform::gui::Path outline;
        outline.AddRectangle(RectOf(r));
        dc.DrawPath(platform::gui::SmoothPen{{ShownLineColor(), 255}, double(ShownLineWidth())}, outline);
        return;
    }
    DrawCachedFill(dc, r, [&](platform::gui::Canvas& c, const platform::gui::SmoothBrush& b) {
        c.FillRectangle(b, RectOf(r));
    });
}

void CUnitPaintRect::DragHandle(UnitView* view, int x0, int y0, int x1, int y1, int handle)
{
    CUnit::DragHandle(view, x0, y0, x1, y1, handle);
    m_bCacheDirty = 1;
}
