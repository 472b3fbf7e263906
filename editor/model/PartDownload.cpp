#include "editor/model/PartDownload.h"

#include "editor/model/RecordWriters.h"
#include "editor/model/Unit.h"
#include "platform/Bytes.h"

int LinkRefsSize(uint8_t mode, std::span<const LinkRecord* const> links)
{
    int size = 0;
    if (mode != kDownModeConstant)
        for (const LinkRecord* link : links)
            size += OperandRefSize(*link);
    return size;
}

void WriteLinkRef(const CUnit& unit, const LinkRecord& link, platform::ByteWriter& out, DownloadContext& ctx)
{
    if (unit.m_byDownMode != kDownModeConstant)
        WriteOperandRef(link, out, ctx);
}

void WritePositionedHead(CUnit& unit, uint8_t code, platform::ByteWriter& out, DownloadContext& ctx)
{
    out.u8(code);                                    // download code
    out.u8(unit.m_byDownMode);                       // mode byte
    unit.CUnit::WriteDownload(out, ctx);             // members and attached units
    WriteCoord(out, unit.m_rect.x, ctx);             // x
    WriteLinkRef(unit, unit.m_linkX, out, ctx);
    WriteCoord(out, unit.m_rect.y, ctx);             // y
    WriteLinkRef(unit, unit.m_linkY, out, ctx);
    WriteCoord(out, unit.m_rect.h, ctx);             // height
    WriteLinkRef(unit, unit.m_linkH, out, ctx);
    WriteCoord(out, unit.m_rect.w, ctx);             // width
    WriteLinkRef(unit, unit.m_linkW, out, ctx);
}

int PositionedHeadFieldsSize(const DownloadContext& ctx)
{
    return 4 * CoordSize(ctx);
}
