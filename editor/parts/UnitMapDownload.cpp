// CUnitMap: the download record 0x0D (mode, children, X, Y, picture index)
// and its picture pool entry.
#include "editor/model/DownloadBuild.h"
#include "editor/model/PanelPicture.h"
#include "editor/model/RecordWriters.h"
#include "editor/parts/DibPicture.h"
#include "editor/model/PartDownload.h"
#include "editor/parts/UnitMap.h"
#include "platform/Bytes.h"
#include "platform/gui/Canvas.h"

using platform::gui::Bitmap;
using platform::gui::Canvas;
using platform::gui::Size;

namespace blit = platform::gui::blit;

int CUnitMap::GetDownloadSize(DownloadContext& ctx)
{
    // The mode is settled here and WriteDownload writes it as it finds it, so the size has to be
    // asked for before the record is written.
    m_byDownMode = DownloadModeOf({&m_linkX, &m_linkY});
    int size = CUnit::GetDownloadSize(ctx);
    // With coordinates of 2 bytes this adds 2 * 2 + 2 = 6 bytes.
    size += 2 * CoordSize(ctx) + 2;                     // X, Y, picture index
    const LinkRecord* links[] = {&m_linkX, &m_linkY};
    return size + LinkRefsSize(m_byDownMode, links);
}

void CUnitMap::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    out.u8(kCode);                                      // download code
    out.u8(m_byDownMode);                               // mode byte
    CUnit::WriteDownload(out, ctx);                     // members and attached units
    WriteCoord(out, m_rect.x, ctx);                     // X
    WriteLinkRef(*this, m_linkX, out, ctx);
    WriteCoord(out, m_rect.y, ctx);                     // Y
    WriteLinkRef(*this, m_linkY, out, ctx);
    // The picture joins the context's images only at this point, while the record is being
    // written, and the index it gets there is stored as a word.
    out.u16(static_cast<uint16_t>(AddImageEntry(ctx))); // picture index
}

Bitmap CUnitMap::DownloadPicture(bool runData)
{
    const Size size = PartSize();
    // A bitmap built for another part size is out of date and is made again.
    if (!m_bmpShow || m_bmpShow->GetSize() != size)
        RebuildBitmap();
    // The watermark may be painted into this bitmap, so it is a copy; Draw goes on using
    // m_bmpShow.
    Bitmap picture = m_bmpShow ? m_bmpShow->Copy() : Bitmap(size.cx, size.cy, 32);
    // This happens when the rebuild failed and an earlier bitmap remained: one of 50 by 40 in a
    // part of 80 by 60 fills only the top left corner.
    if (picture.GetSize() != size) { // no bitmap of the part's size: what there is, at the top left
        Bitmap sized(size.cx, size.cy, 32);
        if (!sized.IsNull())
            Canvas(sized).BitBlt(0, 0, size.cx, size.cy, picture, 0, 0, blit::SourceCopy);
        picture = std::move(sized);
    }
    if (picture.IsNull() || !runData)
        return picture;
    Canvas dc(picture);
    // The bitmap holds just the part, so its origin is 0, 0 and not the part's place in the view.
    DrawWatermark(dc, 0, 0);
    return picture;
}

int CUnitMap::AddImageEntry(DownloadContext& ctx)
{
    const Size size = PartSize();
    Bitmap picture = DownloadPicture(ctx.build.flags.bRunDataBuild);
    const std::vector<uint8_t> pixels = BitmapToPanelData(dib::PixelView(picture), size.cx, size.cy, ctx.format);
    // An opaque part passes an empty mask on to AddImage.
    std::vector<uint8_t> mask;
    if (IsTransparent()) {
        const Bitmap own = MaskBitmap();
        // The mask has the picture's own size but the pixels have the part's, so it is stretched
        // to match them pixel for pixel.
        Bitmap stretched(size.cx, size.cy, 1);
        if (!own.IsNull() && !stretched.IsNull()) {
            Canvas dc(stretched);
            dc.SetStretchMode(platform::gui::StretchMode::ColorOnColor);
            dc.StretchBlt(0, 0, size.cx, size.cy, own, 0, 0, own.Width(), own.Height(), blit::SourceCopy);
        }
        platform::ByteWriter record;
        // White marks the see-through pixels here just as in Draw.
        MaskToPanelData(dib::PixelView(stretched), platform::gui::kWhite, size.cx, size.cy, record, ctx.format);
        mask = record.take();
    }
    return ctx.AddImage(size.cx, size.cy, pixels, mask);
}
