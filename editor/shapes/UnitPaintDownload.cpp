// The part of the native download record that every shape shares: its
// geometry and outline, each field followed by its operand reference when
// the record's mode byte is 0xFF.
#include "editor/model/RecordWriters.h"
#include "editor/shapes/UnitPaint.h"
#include "platform/Bytes.h"

std::array<const LinkRecord*, 7> CUnitPaint::SectionLinks() const
{
    return {&m_linkX, &m_linkY, &m_linkH, &m_linkW, &m_linkLineStyle, &m_linkLineWidth, &m_linkLineColor};
}

uint8_t CUnitPaint::SectionModeWith(std::initializer_list<const LinkRecord*> own) const
{
    for (const LinkRecord* link : SectionLinks())
        if (link->IsBound())
            return kDownModeLinked;
    return DownloadModeOf(own);
}

int CUnitPaint::GetDownloadSize(DownloadContext& ctx)
{
    m_byDownMode = SectionModeWith({});
    return SectionSize(ctx);
}

int CUnitPaint::SectionSize(const DownloadContext& ctx) const
{
    int size = 4 * CoordSize(ctx) + 1 + CoordSize(ctx) + ColorSize(ctx);
    if (m_byDownMode == kDownModeLinked)
        for (const LinkRecord* link : SectionLinks())
            size += OperandRefSize(*link);
    return size;
}

void CUnitPaint::WriteSection(platform::ByteWriter& out, DownloadContext& ctx, ColorRef lineColor) const
{
    WriteSection(out, ctx, {{{m_rect.x, &m_linkX}, {m_rect.y, &m_linkY}, {m_rect.h, &m_linkH}, {m_rect.w, &m_linkW}}},
                 lineColor);
}

void CUnitPaint::WriteSection(platform::ByteWriter& out, DownloadContext& ctx,
                              const std::array<SectionField, 4>& geometry, ColorRef lineColor) const
{
    const bool linked = m_byDownMode == kDownModeLinked;
    auto operand = [&](const LinkRecord& link) {
        if (linked)
            WriteOperandRef(link, out, ctx);
    };
    for (const SectionField& field : geometry) {     // X, Y, height, width or the shape's own four
        WriteCoord(out, field.value, ctx);
        operand(*field.link);
    }
    out.u8(GetLineStyleCode());                      // line style code
    operand(m_linkLineStyle);
    WriteCoord(out, m_nLineWidth, ctx);              // line width
    operand(m_linkLineWidth);
    WriteColor(out, lineColor, ctx);                 // line colour
    operand(m_linkLineColor);
}
