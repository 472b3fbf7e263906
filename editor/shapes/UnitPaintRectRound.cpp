/*
 * Adds a corner size to the rectangle and carries it through the saved record, the download and
 * the drawing. Saving and loading go straight to the shape base and keep a block version of their
 * own, while the download reuses the rectangle's choice between native and picture form. The
 * picture form pairs the drawn box with a one-bit mask, and both must come from the same box.
 * Drawing uses a smooth path for most fills and the canvas's own RoundRect for the rest.
 */
#include "editor/shapes/UnitPaintRectRound.h"

#include <algorithm>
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
using platform::gui::Path;

namespace {

// The smooth figure of the rounded rectangle `r` with corners of cw x ch:
// four edges and four arcs; the plain rectangle when either is 0 or less.
Path RoundPath(const UnitRect& r, int cw, int ch)
{
    // The figure runs clockwise from the top edge, each arc beginning where the edge before it
    // ends. For a rectangle at 10,20 of 100 x 60 with 20 x 20 corners, the top edge goes from
    // 20,20 to 100,20, and the arc in the box at 90,20 turns from there to 110,30, the start of
    // the right edge.
    Path path;
    if (cw <= 0 || ch <= 0) {
        path.AddRectangle(SmoothRectOf(r));
        return path;
    }
    const double l = r.x, t = r.y, right = r.x + r.w, b = r.y + r.h;
    const double hw = cw / 2, hh = ch / 2;
    path.AddLine({l + hw, t}, {right - hw, t});
    path.AddArc({right - cw, t, double(cw), double(ch)}, 270, 90);
    path.AddLine({right, t + hh}, {right, b - hh});
    path.AddArc({right - cw, b - ch, double(cw), double(ch)}, 0, 90);
    path.AddLine({right - hw, b}, {l + hw, b});
    path.AddArc({l, b - ch, double(cw), double(ch)}, 90, 90);
    path.AddLine({l, b - hh}, {l, t + hh});
    path.AddArc({l, t, double(cw), double(ch)}, 180, 90);
    path.CloseFigure();
    return path;
}

} // namespace

CUnitPaintRectRound::CUnitPaintRectRound(const ProjectContext* project) : CUnitPaintRect(kClassType, project) {}

std::string CUnitPaintRectRound::GetName() const
{
    return platform::res::ResString(kNameString);
}

// ---- Saved record -----------------------------------------------------------------------

void CUnitPaintRectRound::Save(SaveContext& ctx) const
{
    // The rectangle's own Save is passed over, so its block version is not in this record. A field
    // added to CUnitPaintRect::Save would have to be added here as well, and likewise in the size
    // and in Load.
    CUnitPaint::Save(ctx);
    ctx.out.u16(kRoundBlockVersion);                    // block version
    ctx.out.u32(static_cast<uint32_t>(m_nCorner));      // corner
}

int CUnitPaintRectRound::GetSaveSize(const SaveScope& scope) const
{
    return CUnitPaint::GetSaveSize(scope) + 2 + 4;
}

void CUnitPaintRectRound::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitPaint::Load(in, ctx);
    const uint16_t version = in.u16();
    // There is no upper limit: a version above 4 is read like version 4, taking the corner from
    // the first four bytes.
    if (version == 0)
        throw UnitLoadError("A rounded rectangle's record has block version 0; versions 1 and up can be read.");
    // Set before the branches because only versions above 3 carry a corner; version 3 enters
    // neither branch and keeps this 10.
    m_nCorner = kDefaultCorner;
    if (version > 3)
        m_nCorner = static_cast<int32_t>(in.u32());     // corner
    else if (version < 3)
        LoadOldFill(in, ctx, version);
}

// ---- Download ---------------------------------------------------------------------------

UnitRect CUnitPaintRectRound::RoundPictureBox() const
{
    const UnitRect r = GetShowRect();
    // A line width of 1 gives p 0 and a width of 5 gives p 2, so 100 pixels become 104.
    // PictureMask repeats this formula for its offset, and the two must stay equal.
    const int p = (m_nLineWidth - 1) >> 1;
    return {r.x - p, r.y - p, r.w + 2 * p, r.h + 2 * p};
}

Bitmap CUnitPaintRectRound::PictureMask() const
{
    const UnitRect box = RoundPictureBox();
    const UnitRect r = GetShowRect();
    const int p = (m_nLineWidth - 1) >> 1;
    Bitmap mask(box.w, box.h, 1);
    Canvas dc(mask); // its default brush is white, its default pen black
    const int corner = std::max(m_nCorner, 0);
    // The mask begins at the corner of the box, not of the screen, so the shape lies at p,p.
    // AddShapePicture reads it from 0,0 over the full box size for the same reason.
    dc.RoundRect({p, p, r.w + 1, r.h + 1}, corner, corner);
    dc.PatBlt(0, 0, box.w, box.h, platform::gui::blit::DestInvert); // outside and outline set, inside clear
    return mask;
}

int CUnitPaintRectRound::GetDownloadSize(DownloadContext& ctx)
{
    // Called for both forms, as it also sets the download mode in the picture form. Only the
    // native record has the two bytes of the corner.
    const int size = CUnitPaintRect::GetDownloadSize(ctx);
    return DownloadsAsPicture() ? size : size + 2;
}

void CUnitPaintRectRound::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    if (DownloadsAsPicture()) {
        const Bitmap mask = PictureMask();
        // The mask is passed by address and has to live until the call returns. The box must be
        // RoundPictureBox, since PictureBox has another size than the mask.
        WritePictureRecord(out, ctx, RoundPictureBox(), &mask);
        return;
    }
    WriteNative(out, ctx, kNativeCode);
    // Only the low 16 bits are sent, and the corner is not limited to the rectangle as it is in
    // Draw.
    out.u16(static_cast<uint16_t>(m_nCorner));          // corner
}

// ---- Drawing ----------------------------------------------------------------------------

void CUnitPaintRectRound::Draw(Canvas& dc, int)
{
    if (!m_bShow)
        return;
    const UnitRect r = GetShowRect();
    // A corner of 50 on a 30 x 80 rectangle gives cw 30 and ch 50, so the arcs meet along the top
    // without crossing. Negative corners pass through, and RoundPath turns them into square ones.
    const int cw = std::min(m_nCorner, r.w);
    const int ch = std::min(m_nCorner, r.h);
    const Path path = RoundPath(r, cw, ch);
    const bool fill = ShownFill();
    const int kind = m_nFillKind;
    if (fill && (kind == FillKind::Solid || kind == FillKind::Meek)) {
        ColorRef brush = ShownFillColor(0);
        ColorRef line = ShownLineColor();
        // Meek uses the mixed colour for the outline too, so the line colour does not show with
        // this fill.
        if (kind == FillKind::Meek)
            brush = line = GetMeekColor(brush, m_fill.MeekRatio());
        dc.FillPath(platform::gui::SmoothBrush::Solid({brush, 255}), path);
        dc.DrawPath(platform::gui::SmoothPen{{line, 255}, double(ShownLineWidth())}, path);
        return;
    }
    if (fill && kind == FillKind::Hatch) {
        dc.FillPath(HatchBrush(r), path);
        return;
    }
    // The fill and the mask get the same cw and ch so that their corners agree. RoundPath deals
    // with negative sizes itself, but the mask's RoundRect needs them raised to 0.
    if (fill && (kind == FillKind::Linear || kind == FillKind::Centerar)) {
        // Shown through the rounded shape, so that the corners of the box keep the canvas.
        DrawCachedFillMasked(
            dc, r, [&](Canvas& c, const platform::gui::SmoothBrush& brush) { c.FillPath(brush, path); },
            [&](Canvas& mask) { mask.RoundRect(GdiRectOf(r), std::max(cw, 0), std::max(ch, 0)); });
        return;
    }
    // Dot, no fill (and a kind outside 0..5, as the rectangle draws it).
    const GdiTools tools = FillTools();
    const platform::gui::Pen pen = dc.SelectPen(tools.pen);
    const platform::gui::Brush brush = dc.SelectBrush(tools.brush);
    const int corner = std::max(m_nCorner, 0);
    dc.RoundRect(GdiRectOf(r), corner, corner);
    dc.SelectBrush(brush);
    dc.SelectPen(pen);
}

// Expects the caller to have set the Not line mode and a hollow brush. The rectangle is normalized
// because a drag to the left or upwards can leave it with negative sizes.
void CUnitPaintRectRound::InvertBand(Canvas& dc) const
{
    const int corner = std::max(m_nCorner, 0);
    dc.RoundRect(GdiRectOf(Normalized(m_rect)), corner, corner);
}

void CUnitPaintRectRound::DrawCreating(Canvas& dc, int x, int y)
{
    const int saved = dc.Save();
    // In this mode a second pass over the same pixels restores them, so the first InvertBand
    // removes the old band. CUnit::DrawCreating must stay between the two calls, as it changes the
    // rectangle they draw.
    dc.SetLineMode(platform::gui::LineMode::Not);
    dc.SelectBrush(platform::gui::Brush::Hollow());
    InvertBand(dc);
    CUnit::DrawCreating(dc, x, y);
    InvertBand(dc);
    dc.Restore(saved);
}
