/*
 * Stores, downloads and draws an axis-aligned rectangle whose line, fill and links all live in the
 * shape base. The saved record is the base's block plus a version number, and older versions bring
 * their fill in that second block. For the download, DownloadsAsPicture chooses between a native
 * record and a picture made by calling Draw on a bitmap. Size and writing both ask it, so the fill
 * must not change between them, and the size comes first because it sets the download mode of the
 * picture form.
 */
#include "editor/shapes/UnitPaintRect.h"

#include <string>

#include "editor/model/FixupList.h"
#include "editor/model/ProjectContext.h"
#include "editor/model/RecordWriters.h"
#include "editor/panel/PanelColorModel.h"
#include "editor/shapes/ShapeBitmaps.h"
#include "platform/Bytes.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Path.h"
#include "platform/resources/ResourceModule.h"

CUnitPaintRect::CUnitPaintRect(const ProjectContext* project) : CUnitPaint(kClassType, project) {}

CUnitPaintRect::CUnitPaintRect(int classType, const ProjectContext* project) : CUnitPaint(classType, project) {}

std::string CUnitPaintRect::GetName() const
{
    return platform::res::ResString(kNameString);
}

PortTable CUnitPaintRect::GetPortTable() const
{
    return FilledShapePorts();
}

void CUnitPaintRect::FoldConstantLinks()
{
    FoldFilledShapeLinks();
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
    // The old fill fields follow the version directly and have to be consumed here, also to leave
    // the reader at the end of the record.
    if (version < 3)
        LoadOldFill(in, ctx, version);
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
    // The line reaches further right and down than left and up. With a width of 4, before is 1 and
    // after is 2, so a rectangle at x 10 with w 100 gives a box at x 9 with w 103.
    const int before = (m_nLineWidth - 1) >> 1;
    const int after = (m_nLineWidth + 1) >> 1;
    return {r.x - before, r.y - before, r.w + before + after, r.h + before + after};
}

int CUnitPaintRect::GetDownloadSize(DownloadContext& ctx)
{
    // PictureRecordSize also sets m_byDownMode, which WritePictureRecord later uses to decide
    // whether the X and Y links are written.
    if (DownloadsAsPicture())
        return PictureRecordSize(ctx);
    const int size = CUnit::GetDownloadSize(ctx);
    return size + NativeFilledSize(ctx);
}

void CUnitPaintRect::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    if (DownloadsAsPicture())
        WritePictureRecord(out, ctx, PictureBox());
    else
        WriteNative(out, ctx, kNativeCode);
}

// The code is a parameter so that the rounded rectangle can write the same fields under its own
// code and append its corner.
void CUnitPaintRect::WriteNative(platform::ByteWriter& out, DownloadContext& ctx, uint8_t code)
{
    out.u8(code);                                       // code
    out.u8(m_byDownMode);                               // mode
    CUnit::WriteDownload(out, ctx);                     // children
    WriteSection(out, ctx, NativeLineColor());
    WriteFillFields(out, ctx);
}

// ---- Drawing ----------------------------------------------------------------------------

void CUnitPaintRect::Draw(platform::gui::Canvas& dc, int)
{
    // The picture form draws through here too, so a hidden rectangle gives a picture of the bare
    // screen bitmap.
    if (!m_bShow)
        return;
    const UnitRect r = GetShowRect();
    if (!FillsSmoothly()) {
        const GdiTools tools = FillTools();
        const platform::gui::Pen pen = dc.SelectPen(tools.pen);
        const platform::gui::Brush brush = dc.SelectBrush(tools.brush);
        dc.Rectangle(GdiRectOf(r));
        // The earlier brush and pen go back, so the caller's canvas keeps its own tools.
        dc.SelectBrush(brush);
        dc.SelectPen(pen);
        return;
    }
    if (m_nFillKind == FillKind::Hatch) {
        dc.FillRectangle(HatchBrush(r), SmoothRectOf(r));
        platform::gui::Path outline;
        outline.AddRectangle(SmoothRectOf(r));
        dc.DrawPath(platform::gui::SmoothPen{{ShownLineColor(), 255}, double(ShownLineWidth())}, outline);
        return;
    }
    DrawCachedFill(dc, r, [&](platform::gui::Canvas& c, const platform::gui::SmoothBrush& b) {
        c.FillRectangle(b, SmoothRectOf(r));
    });
}

void CUnitPaintRect::DragHandle(UnitView* view, int x0, int y0, int x1, int y1, int handle)
{
    CUnit::DragHandle(view, x0, y0, x1, y1, handle);
    // The cached fill was rendered for the rectangle before the drag; without the flag the old
    // size could still be shown.
    m_bCacheDirty = 1;
}
