// The picture form of the shapes: the shape drawn on a bitmap of the
// download's screen, its box converted to panel data and put in the image
// pool, and the one-bit masks the shapes write beside or into their records.
#include "editor/model/DownloadContext.h"
#include "editor/model/PanelPicture.h"
#include "editor/model/RecordWriters.h"
#include "editor/shapes/ShapeBitmaps.h"
#include "editor/shapes/UnitPaint.h"
#include "platform/Bytes.h"
#include "platform/gui/Canvas.h"

namespace {

// A fixed black start: equal shapes give equal pictures, which the pool
// shares, and the shapes' masks rely on it.
platform::gui::Bitmap DrawnScreen(CUnitPaint& shape, DownloadContext& ctx, const UnitRect& box)
{
    platform::gui::Bitmap screen = ScreenBitmap(*ctx.format.settings, box);
    platform::gui::Canvas dc(screen);
    shape.Draw(dc, 1);
    return screen;
}

std::vector<uint8_t> PictureData(platform::gui::Bitmap& screen, DownloadContext& ctx, const UnitRect& box)
{
    platform::gui::Bitmap picture = CopyOut(screen, box);
    return BitmapToPanelData(PixelsOf(picture), box.w, box.h, ctx.format);
}

void WriteMaskOf(platform::ByteWriter& out, DownloadContext& ctx, const platform::gui::Bitmap& drawing,
                 const UnitRect& box)
{
    // The colour form of the drawing: MaskToPanelData reads 24 and 32 bits only.
    platform::gui::Bitmap colour = CopyOut(drawing, box);
    MaskToPanelData(PixelsOf(colour), platform::gui::kWhite, box.w, box.h, out, ctx.format);
}

std::vector<uint8_t> MaskRecord(DownloadContext& ctx, const platform::gui::Bitmap& drawing, const UnitRect& box)
{
    platform::ByteWriter out;
    WriteMaskOf(out, ctx, drawing, box);
    return out.take();
}

} // namespace

void CUnitPaint::WriteShapeMask(platform::ByteWriter& out, DownloadContext& ctx, const platform::gui::Bitmap& screen,
                                const UnitRect& box)
{
    WriteMaskOf(out, ctx, screen, box);
}

int CUnitPaint::AddShapePicture(DownloadContext& ctx, const UnitRect& box, const platform::gui::Bitmap* mask)
{
    platform::gui::Bitmap screen = DrawnScreen(*this, ctx, box);
    const std::vector<uint8_t> pixels = PictureData(screen, ctx, box);
    std::vector<uint8_t> maskRecord;
    if (mask)
        maskRecord = MaskRecord(ctx, *mask, {0, 0, box.w, box.h});
    return ctx.AddImage(box.w, box.h, pixels, maskRecord);
}

int CUnitPaint::PictureRecordSize(DownloadContext& ctx)
{
    m_byDownMode = DownloadModeOf({&m_linkX, &m_linkY});
    int size = CUnit::GetDownloadSize(ctx) + 2 * CoordSize(ctx) + 2;
    if (m_byDownMode == kDownModeLinked)
        size += OperandRefSize(m_linkX) + OperandRefSize(m_linkY);
    return size;
}

void CUnitPaint::WritePictureRecord(platform::ByteWriter& out, DownloadContext& ctx, const UnitRect& box,
                                    const platform::gui::Bitmap* mask)
{
    const bool linked = m_byDownMode == kDownModeLinked;
    out.u8(kPictureCode);                               // code
    out.u8(m_byDownMode);                               // mode
    CUnit::WriteDownload(out, ctx);                     // children
    WriteCoord(out, box.x, ctx);                        // left
    if (linked)
        WriteOperandRef(m_linkX, out, ctx);
    WriteCoord(out, box.y, ctx);                        // top
    if (linked)
        WriteOperandRef(m_linkY, out, ctx);
    out.u16(static_cast<uint16_t>(AddShapePicture(ctx, box, mask))); // picture index
}

int CUnitPaint::AddShapePicture(DownloadContext& ctx, const UnitRect& box,
                                const std::function<void(platform::gui::Canvas&)>& maskOver)
{
    platform::gui::Bitmap screen = DrawnScreen(*this, ctx, box);
    const std::vector<uint8_t> pixels = PictureData(screen, ctx, box);
    {
        platform::gui::Canvas dc(screen);
        maskOver(dc);
        dc.PatBlt(box.x, box.y, box.w, box.h, platform::gui::blit::DestInvert);
    }
    return ctx.AddImage(box.w, box.h, pixels, MaskRecord(ctx, screen, box));
}
