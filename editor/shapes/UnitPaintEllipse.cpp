/*
 * Draws, saves and downloads an ellipse inscribed in the part's rectangle, leaning on the shape
 * base for ports, links and fill. Drawing takes one of three routes: plain GDI tools, a smooth
 * hatch with its own outline, or a gradient kept in the base's cache and copied through a mask. A
 * download is either a native record or a picture, and one test picks the form for both the size
 * and the writing. GetDownloadSize has to run before WriteDownload, because the native size pass
 * sets the mode byte that the writer puts out.
 */
#include "editor/shapes/UnitPaintEllipse.h"

#include <string>

#include "editor/model/FixupList.h"
#include "editor/model/RecordWriters.h"
#include "editor/shapes/ShapeBitmaps.h"
#include "platform/Bytes.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Path.h"
#include "platform/resources/ResourceModule.h"

using platform::gui::Bitmap;
using platform::gui::Canvas;

CUnitPaintEllipse::CUnitPaintEllipse(const ProjectContext* project) : CUnitPaint(kClassType, project) {}

std::string CUnitPaintEllipse::GetName() const
{
    return platform::res::ResString(kNameString);
}

PortTable CUnitPaintEllipse::GetPortTable() const
{
    return FilledShapePorts();
}

void CUnitPaintEllipse::FoldConstantLinks()
{
    FoldFilledShapeLinks();
}

// ---- Saved record -----------------------------------------------------------------------

void CUnitPaintEllipse::Save(SaveContext& ctx) const
{
    CUnitPaint::Save(ctx);
    ctx.out.u16(kEllipseBlockVersion);                  // block version
}

int CUnitPaintEllipse::GetSaveSize(const SaveScope& scope) const
{
    // The 2 is the u16 block version that Save appends, so the two must change together.
    return CUnitPaint::GetSaveSize(scope) + 2;
}

void CUnitPaintEllipse::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitPaint::Load(in, ctx);
    // Version 3 has nothing after its number. For versions 1 and 2 the old fill fields follow at
    // once, and LoadOldFill has to consume them to leave the reader at the end of the block.
    const uint16_t version = in.u16();
    if (version < 1 || version > kEllipseBlockVersion)
        throw UnitLoadError("An ellipse's record has block version " + std::to_string(version)
                            + "; versions 1 to 3 can be read.");
    if (version < 3)
        LoadOldFill(in, ctx, version);
}

// ---- Download ---------------------------------------------------------------------------

bool CUnitPaintEllipse::DownloadsAsPicture() const
{
    // Goes by the stored fill flag, whereas Draw asks ShownFill, which takes the flag's link into
    // account.
    return m_bFill && m_nFillKind != FillKind::Solid && m_nFillKind != FillKind::Meek;
}

UnitRect CUnitPaintEllipse::PictureBox() const
{
    const UnitRect r = GetShowRect();
    // Line width 5 gives e = 2, so a shown rectangle of 10, 20, 100, 50 becomes the box 8, 18,
    // 104, 54. Widths 1 and 2 give e = 0 and leave it as it is.
    const int e = (m_nLineWidth - 1) >> 1;
    return {r.x - e, r.y - e, r.w + 2 * e, r.h + 2 * e};
}

Bitmap CUnitPaintEllipse::PictureMask() const
{
    const UnitRect box = PictureBox();
    const UnitRect r = GetShowRect();
    Bitmap mask(box.w, box.h, 1);
    Canvas dc(mask); // its default brush is white
    // Either branch paints outline and inside in the same white, so the inversion below clears
    // both at once.
    if (m_nFillKind == FillKind::Dot) {
        dc.SelectPen(platform::gui::Pen::Solid(platform::gui::kWhite, 1));
        dc.Ellipse({0, 0, box.w, box.h});
    } else {
        const int k = (m_nLineWidth + 1) >> 1;
        dc.SelectPen(platform::gui::Pen::Solid(platform::gui::kWhite, m_nLineWidth));
        dc.Ellipse({k, k, r.w - 1, r.h - 1});
    }
    dc.PatBlt(0, 0, box.w, box.h, platform::gui::blit::DestInvert); // the corners set, the ellipse clear
    return mask;
}

int CUnitPaintEllipse::GetDownloadSize(DownloadContext& ctx)
{
    if (DownloadsAsPicture())
        return PictureRecordSize(ctx);
    const int size = CUnit::GetDownloadSize(ctx);
    return size + NativeFilledSize(ctx);
}

void CUnitPaintEllipse::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    if (!DownloadsAsPicture()) {
        WriteNative(out, ctx);
        return;
    }
    const Bitmap mask = PictureMask();
    WritePictureRecord(out, ctx, PictureBox(), &mask);
}

void CUnitPaintEllipse::WriteNative(platform::ByteWriter& out, DownloadContext& ctx)
{
    // With x = 10 and a width of 101 the centre is (10 + 111) / 2 = 60 and the semi-axis below is
    // (101 - 1) / 2 = 50. The horizontal semi-axis goes first and carries the width's link, while
    // the base's own geometry puts height before width.
    const UnitRect n = Normalized(m_rect);
    const int centreX = (n.x + (n.x + n.w)) / 2;
    const int centreY = (n.y + (n.y + n.h)) / 2;
    out.u8(kNativeCode);                                // code
    out.u8(m_byDownMode);                               // mode
    CUnit::WriteDownload(out, ctx);                     // children
    WriteSection(out, ctx,
                 {{{centreX, &m_linkX},                 // centre x
                   {centreY, &m_linkY},                 // centre y
                   {(m_rect.w - 1) / 2, &m_linkW},      // horizontal semi-axis
                   {(m_rect.h - 1) / 2, &m_linkH}}},    // vertical semi-axis
                 NativeLineColor());
    WriteFillFields(out, ctx);
}

// ---- Drawing ----------------------------------------------------------------------------

void CUnitPaintEllipse::Draw(Canvas& dc, int)
{
    if (!m_bShow)
        return;
    const UnitRect r = GetShowRect();
    // An unknown kind matters only while the fill is shown; with the fill off the outline is still
    // drawn.
    const bool knownKind = m_nFillKind >= 0 && m_nFillKind < FillKind::Count;
    if (!knownKind && ShownFill())
        return;
    if (!FillsSmoothly()) {
        const GdiTools tools = FillTools();
        const platform::gui::Pen pen = dc.SelectPen(tools.pen);
        const platform::gui::Brush brush = dc.SelectBrush(tools.brush);
        dc.Ellipse(GdiRectOf(r));
        dc.SelectBrush(brush);
        dc.SelectPen(pen);
        return;
    }
    if (m_nFillKind == FillKind::Hatch) {
        dc.FillEllipse(HatchBrush(r), SmoothRectOf(r));
        // FillEllipse paints only the inside, so the outline is stroked afterwards and lies on top
        // of the hatch.
        platform::gui::Path outline;
        outline.AddEllipse(SmoothRectOf(r));
        dc.DrawPath(platform::gui::SmoothPen{{ShownLineColor(), 255}, double(ShownLineWidth())}, outline);
        return;
    }
    DrawGradient(dc, r);
}

void CUnitPaintEllipse::DrawGradient(Canvas& dc, const UnitRect& r)
{
    platform::gui::Path figure;
    figure.AddEllipse(SmoothRectOf(r));
    // The ellipse's own outline becomes the boundary of a Centerar gradient, which would otherwise
    // run to the rectangle's corners. A Linear gradient ignores it.
    const std::vector<platform::gui::PointF> boundary = figure.Outline();
    DrawCachedFillMasked(
        dc, r, [&](Canvas& c, const platform::gui::SmoothBrush& brush) { c.FillEllipse(brush, SmoothRectOf(r)); },
        [&](Canvas& mask) { mask.Ellipse(GdiRectOf(r)); }, &boundary);
}

void CUnitPaintEllipse::InvertBand(Canvas& dc) const
{
    // While the band is spanned leftwards or upwards the rectangle can have negative extents,
    // hence the normalising.
    dc.Ellipse(GdiRectOf(Normalized(m_rect)));
}

void CUnitPaintEllipse::DrawCreating(Canvas& dc, int x, int y)
{
    const int saved = dc.Save();
    // Inverting the same pixels twice restores them, so both InvertBand calls must use the same
    // pen, and the hollow brush keeps the inside untouched. The pen's colour has no effect in this
    // mode.
    dc.SetLineMode(platform::gui::LineMode::Not);
    dc.SetBkMode(platform::gui::BackgroundMode::Transparent);
    dc.SelectBrush(platform::gui::Brush::Hollow());
    dc.SelectPen(LinePen(m_nLineWidth, m_crLine));
    InvertBand(dc);
    CUnit::DrawCreating(dc, x, y);
    InvertBand(dc);
    dc.Restore(saved);
}

void CUnitPaintEllipse::DragHandle(UnitView* view, int x0, int y0, int x1, int y1, int handle)
{
    CUnit::DragHandle(view, x0, y0, x1, y1, handle);
    // The cached gradient was rendered for the old size, so the next Draw has to render it again.
    m_bCacheDirty = 1;
}
