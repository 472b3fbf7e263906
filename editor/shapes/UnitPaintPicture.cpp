// The picture form of the shapes: the shape drawn on a bitmap of the
// download's screen, its box converted to panel data and put in the image pool.
#include "editor/model/DownloadContext.h"
#include "editor/model/PanelPicture.h"
#include "editor/model/RecordWriters.h"
#include "editor/shapes/ShapeBitmaps.h"
#include "editor/shapes/UnitPaint.h"
#include "platform/Bytes.h"
#include "platform/gui/Canvas.h"

int CUnitPaint::AddShapePicture(DownloadContext& ctx, const UnitRect& box, const platform::gui::Bitmap* mask)
{
    // A fixed black start: equal shapes give equal pictures, which the pool
    // shares, and the shapes' masks rely on it.
    platform::gui::Bitmap screen = ScreenBitmap(*ctx.format.settings, box);
    {
        platform::gui::Canvas dc(screen);
        Draw(dc, 1);
    }
    platform::gui::Bitmap picture = CopyOut(screen, box);
    const std::vector<uint8_t> pixels = BitmapToPanelData(PixelsOf(picture), box.w, box.h, ctx.format);
    std::vector<uint8_t> maskRecord;
    if (mask) {
        // The colour form of the one-bit mask: MaskToPanelData reads 24 and 32 bits only.
        platform::gui::Bitmap colour = CopyOut(*mask, {0, 0, mask->Width(), mask->Height()});
        platform::ByteWriter out;
        MaskToPanelData(PixelsOf(colour), platform::gui::kWhite, box.w, box.h, out, ctx.format);
        maskRecord = out.take();
    }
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
