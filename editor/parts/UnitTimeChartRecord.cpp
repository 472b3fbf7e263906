// CUnitTimeChart: the saved record (versions 0 and 1) and the download
// record.
#include <climits>

#include "editor/model/DownloadContext.h"
#include "editor/model/FixupList.h"
#include "editor/model/RecordWriters.h"
#include "editor/parts/UnitTimeChart.h"
#include "platform/Bytes.h"

namespace {

// The shortest saved scale entry: its value and a variable link.
constexpr size_t kShortestEntry = 4 + 4;
// The shortest saved line: colour, draw mode, text, scale flag.
constexpr size_t kShortestLine = 4 + 1 + TimeChartItem::kTextSize + 1;
// What the download record counts in one byte.
constexpr size_t kMaxByteCount = 0xFF;

// A saved count, refused when it does not fit an int.
int ReadCount(platform::ByteReader& in, const char* what)
{
    const uint32_t n = in.u32();
    if (n > static_cast<uint32_t>(INT_MAX))
        throw UnitLoadError(std::string("A time chart's ") + what + " of " + std::to_string(n) + " cannot be read.");
    return static_cast<int>(n);
}

} // namespace

// ---- Saved record ---------------------------------------------------------------

void CUnitTimeChart::Save(SaveContext& ctx) const
{
    CUnit::Save(ctx);
    platform::ByteWriter& out = ctx.out;
    out.u16(kBlockVersion);                                  // class version
    out.u8(static_cast<uint8_t>(m_bGrid));                   // grid on
    if (m_bGrid) {
        out.i32(m_nGridDivX);                                // grid lines X, Y
        out.i32(m_nGridDivY);
        out.u32(m_crBack);                                   // background
        out.u32(m_crGrid);                                   // grid colour
    }
    out.u32(m_crAxis);                                       // axis colour
    out.i32(m_nPickInfo);                                    // Current Pick Info
    out.i32(m_nLabelBits);                                   // label bits
    out.i32(m_nYScaleCount);                                 // m
    out.i32(m_nSavedB);                                      // saved B
    SaveLink(ctx, m_linkBase);                               // links of Base, Pick Address, Pick Info
    SaveLink(ctx, m_linkPickAddress);
    SaveLink(ctx, m_linkPickInfo);
    out.i32(m_nBase);                                        // Base
    out.u8(static_cast<uint8_t>(m_nPickMode));               // pick mode
    out.i32(m_nValueA);                                      // value A
    out.i32(m_nPickHead);                                    // Pick Head and its link
    SaveLink(ctx, m_linkPickHead);
    out.i32(m_nPickTail);                                    // Pick Tail and its link
    SaveLink(ctx, m_linkPickTail);
    out.i32(m_nPickAddress);                                 // Current Pick Address
    if (m_nPickMode == 0) {
        out.u8(static_cast<uint8_t>(m_nPickSubMode));        // sub-mode
        if (m_nPickSubMode == 0)
            out.i32(m_nPickParam);                           // parameter
    }
    out.i32(m_nSpan);                                        // span
    out.u32(static_cast<uint32_t>(m_pScales.size()));        // n
    out.i32(m_nSavedA);                                      // saved A
    for (const TimeScaleEntry& e : m_pScales) {              // the time scales
        out.i32(e.value);
        SaveLink(ctx, e.link);
    }
    SaveLines(ctx);
}

void CUnitTimeChart::SaveLines(SaveContext& ctx) const
{
    platform::ByteWriter& out = ctx.out;
    out.u32(static_cast<uint32_t>(m_items.size()));          // line count
    for (const auto& item : m_items) {
        out.u32(item->color);                                // line colour
        out.u8(static_cast<uint8_t>(item->drawMode));        // draw mode
        out.bytes(item->text.data(), item->text.size());     // text
        out.u8(item->scale ? 1 : 0);                         // has a scale
        if (!item->scale)
            continue;
        const TimeChartScale& s = *item->scale;
        out.u32(s.limitA);                                   // limits
        out.u32(s.limitB);
        out.u8(static_cast<uint8_t>(s.valueType));           // value type
        out.u8(static_cast<uint8_t>(s.flag));                // flag
        out.u8(static_cast<uint8_t>(s.extra));               // extra
        for (const TimeScaleEntry& e : s.yScales) {          // the m Y scales
            out.i32(e.value);
            SaveLink(ctx, e.link);
        }
    }
}

int CUnitTimeChart::GetSaveSize(const SaveScope& scope) const
{
    int size = CUnit::GetSaveSize(scope) + 2 + 1 + (m_bGrid ? 16 : 0) + 5 * 4;
    for (const LinkRecord* link : {&m_linkBase, &m_linkPickAddress, &m_linkPickInfo, &m_linkPickHead, &m_linkPickTail})
        size += GetLinkSaveSize(scope, *link);
    size += 4 + 1 + 4 + 4 + 4 + 4;                           // Base, pick mode, value A, head, tail, address
    if (m_nPickMode == 0)
        size += 1 + (m_nPickSubMode == 0 ? 4 : 0);
    size += 4 + 4 + 4;                                       // span, n, saved A
    for (const TimeScaleEntry& e : m_pScales)
        size += 4 + GetLinkSaveSize(scope, e.link);
    return size + LinesSaveSize(scope);
}

int CUnitTimeChart::LinesSaveSize(const SaveScope& scope) const
{
    int size = 4;
    for (const auto& item : m_items) {
        size += static_cast<int>(kShortestLine);
        if (!item->scale)
            continue;
        size += 4 + 4 + 3;
        for (const TimeScaleEntry& e : item->scale->yScales)
            size += 4 + GetLinkSaveSize(scope, e.link);
    }
    return size;
}

void CUnitTimeChart::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnit::Load(in, ctx);
    const uint16_t version = in.u16();
    if (version > kBlockVersion)
        throw UnitLoadError("A time chart's record has block version " + std::to_string(version)
                            + "; this editor reads versions 0 and 1.");
    LoadBlock(in, ctx, version);
}

void CUnitTimeChart::LoadBlock(platform::ByteReader& in, LoadContext& ctx, uint16_t version)
{
    m_bGrid = in.u8();
    if (m_bGrid) {
        if (version >= 1) {                                  // version 0 keeps the counts it has
            m_nGridDivX = in.i32();
            m_nGridDivY = in.i32();
        }
        m_crBack = in.u32();
        m_crGrid = in.u32();
    }
    m_crAxis = in.u32();
    m_nPickInfo = in.i32();
    m_nLabelBits = in.i32();
    m_nYScaleCount = ReadCount(in, "Y scale count");
    m_nSavedB = in.i32();
    LoadLink(in, ctx, m_linkBase);
    LoadLink(in, ctx, m_linkPickAddress);
    LoadLink(in, ctx, m_linkPickInfo);
    m_nBase = in.i32();
    if (version == 0)
        in.skip(1);
    m_nPickMode = in.u8();
    m_nValueA = in.i32();
    m_nPickHead = in.i32();
    LoadLink(in, ctx, m_linkPickHead);
    m_nPickTail = in.i32();
    LoadLink(in, ctx, m_linkPickTail);
    m_nPickAddress = in.i32();
    if (m_nPickMode == 0) {
        m_nPickSubMode = in.u8();
        if (m_nPickSubMode == 0)
            m_nPickParam = in.i32();
    }
    m_nSpan = in.i32();
    const size_t n = in.count(in.u32(), kShortestEntry, "time scale count");
    m_nSavedA = in.i32();
    m_nScaleCount = static_cast<int>(n);
    m_pScales.assign(n, TimeScaleEntry{});                   // sized before the links are queued
    for (TimeScaleEntry& e : m_pScales) {
        e.value = in.i32();
        LoadLink(in, ctx, e.link);
    }
    LoadLines(in, ctx);
}

void CUnitTimeChart::LoadLines(platform::ByteReader& in, LoadContext& ctx)
{
    const size_t lines = in.count(in.u32(), kShortestLine, "line count");
    m_items.clear();
    m_items.reserve(lines);
    for (size_t i = 0; i < lines; ++i) {
        auto item = std::make_unique<TimeChartItem>();       // its samples drawn anew
        item->color = in.u32();
        item->drawMode = in.u8();
        in.bytes(item->text.data(), item->text.size());
        const bool scaled = in.u8() != 0;
        if (scaled) {
            auto s = std::make_unique<TimeChartScale>();
            s->limitA = in.u32();
            s->limitB = in.u32();
            s->valueType = in.u8();
            s->flag = in.u8();
            s->extra = in.u8();
            s->yScales.assign(in.count(static_cast<size_t>(m_nYScaleCount), kShortestEntry, "Y scale count"),
                              TimeScaleEntry{});
            for (TimeScaleEntry& e : s->yScales) {
                e.value = in.i32();
                LoadLink(in, ctx, e.link);
            }
            item->scale = std::move(s);
        }
        m_items.push_back(std::move(item));
    }
}

// ---- Download record ----------------------------------------------------------

void CUnitTimeChart::CheckDownloadCounts() const
{
    if (m_items.size() <= kMaxByteCount && m_pScales.size() <= kMaxByteCount && m_nYScaleCount >= 0
        && m_nYScaleCount <= int{kMaxByteCount})
        return;
    throw DownloadError((m_strName.empty() ? std::string("A time chart") : "The time chart \"" + m_strName + "\"")
                        + " has " + std::to_string(m_items.size()) + " lines, " + std::to_string(m_pScales.size())
                        + " time scales and " + std::to_string(m_nYScaleCount)
                        + " Y scales; the panel takes at most 255 of each.");
}

int CUnitTimeChart::GetDownloadSize(DownloadContext& ctx)
{
    CheckDownloadCounts();
    m_byDownMode = kDownModeLinked;
    int size = CUnit::GetDownloadSize(ctx) + 4 * CoordSize(ctx);
    for (const LinkRecord* link : {&m_linkX, &m_linkY, &m_linkH, &m_linkW, &m_linkBase, &m_linkPickInfo})
        size += OperandRefSize(*link);
    size += 1 + (m_bGrid ? 2 + 2 * ColorSize(ctx) : 0) + ColorSize(ctx); // grid, its counts and colours, axis
    size += 1;                                                            // pick mode
    if (m_nPickMode == 0)
        size += 1 + (m_nPickSubMode == 0 ? 4 : 0) + OperandRefSize(m_linkPickHead) + OperandRefSize(m_linkPickTail);
    size += 4 + 4 + 4 + 1 + 1;                                            // value A, label bits, Base, counts
    for (const auto& item : m_items)
        size += ColorSize(ctx) + 2 + (item->scale ? 2 + 8 : 0);
    return size + 1 + 4;                                                  // n, span
}

void CUnitTimeChart::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    CheckDownloadCounts();
    out.u8(kDownloadCode);                                   // download code
    out.u8(m_byDownMode);                                    // mode byte, always 0xFF
    CUnit::WriteDownload(out, ctx);                          // members and attached units
    const std::pair<int, const LinkRecord*> geometry[] = {
        {m_rect.x, &m_linkX}, {m_rect.y, &m_linkY}, {m_rect.h, &m_linkH}, {m_rect.w, &m_linkW}};
    for (const auto& [value, link] : geometry) {             // x, y, height, width
        WriteCoord(out, value, ctx);
        WriteOperandRef(*link, out, ctx);
    }
    out.u8(static_cast<uint8_t>(m_bGrid));                   // grid on
    if (m_bGrid) {
        out.u8(static_cast<uint8_t>(m_nGridDivX));           // grid lines X, Y
        out.u8(static_cast<uint8_t>(m_nGridDivY));
        WriteColor(out, m_crGrid, ctx);                      // grid colour, then background
        WriteColor(out, m_crBack, ctx);
    }
    WriteColor(out, m_crAxis, ctx);                          // axis colour
    out.u8(static_cast<uint8_t>(m_nPickMode));               // pick mode
    if (m_nPickMode == 0) {
        out.u8(static_cast<uint8_t>(m_nPickSubMode));        // sub-mode
        if (m_nPickSubMode == 0)
            out.i32(m_nPickParam);                           // parameter
    }
    out.i32(m_nValueA);                                      // value A
    out.i32(m_nLabelBits);                                   // label bits
    out.i32(m_nBase);                                        // Base
    WriteOperandRef(m_linkBase, out, ctx);                   // references of Base and Pick Info
    WriteOperandRef(m_linkPickInfo, out, ctx);
    if (m_nPickMode == 0) {
        WriteOperandRef(m_linkPickHead, out, ctx);           // and of Pick Head and Pick Tail
        WriteOperandRef(m_linkPickTail, out, ctx);
    }
    out.u8(static_cast<uint8_t>(m_items.size()));            // line count
    out.u8(static_cast<uint8_t>(m_nYScaleCount));            // m
    for (const auto& item : m_items) {
        WriteColor(out, item->color, ctx);                   // line colour
        out.u8(static_cast<uint8_t>(item->drawMode));        // draw mode
        out.u8(item->scale ? 1 : 0);                         // has a scale
        if (item->scale) {
            out.u8(static_cast<uint8_t>(item->scale->valueType));
            out.u8(static_cast<uint8_t>(item->scale->flag));
            out.u32(item->scale->limitA);
            out.u32(item->scale->limitB);
        }
    }
    out.u8(static_cast<uint8_t>(m_pScales.size()));          // n
    out.i32(m_nSpan);                                        // span
}
