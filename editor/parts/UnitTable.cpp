// CUnitTable: fields, ports, the saved and download records with the check
// of its cells, drawing and the sheet.
#include "editor/parts/UnitTable.h"

#include <iterator>
#include <string>

#include "editor/model/DownloadContext.h"
#include "editor/model/FixupList.h"
#include "editor/model/ProjectContext.h"
#include "editor/model/RecordWriters.h"
#include "editor/model/UnitRegistry.h"
#include "editor/panel/PanelColorModel.h"
#include "editor/parts/PageTable.h"
#include "editor/model/PartDownload.h"
#include "editor/parts/PartPorts.h"
#include "editor/parts/PositionPage.h"
#include "editor/parts/UnitPrint.h"
#include "platform/Bytes.h"
#include "platform/gui/Canvas.h"
#include "platform/resources/ResourceModule.h"

namespace {

namespace PortKind = records::PortKind;

constexpr int kCaptionLeft = 111; // "Top-Left Horizon"
constexpr int kCaptionTop = 112;  // "Top-Left Vertical"

// A count of the record's u16 fields: refused (DownloadError) outside 0..65535.
uint16_t CountU16(int value, const char* what, const CUnit& unit)
{
    if (value < 0 || value > 0xFFFF)
        throw DownloadError("The table \"" + unit.GetName() + "\" has " + std::to_string(value) + " " + what
                            + "; the panel takes 0 to 65535.");
    return static_cast<uint16_t>(value);
}

} // namespace

CUnitTable::CUnitTable(const ProjectContext* project) : CUnit(kClassType)
{
    m_pProject = project;
}

std::string CUnitTable::GetName() const
{
    const std::string name = platform::res::ResString(kNameString);
    return name.empty() ? "Table" : name;
}

// ---- Ports ----------------------------------------------------------------------

PortTable CUnitTable::GetPortTable() const
{
    using T = CUnitTable;
    constexpr int Panel = ValueKind::NoValue;
    static constexpr PortDef kPorts[] = {
        {kCaptionLeft, PortKind::Coordinate, kPortDefX.value, kPortDefX.link},
        {kCaptionTop, PortKind::Coordinate, kPortDefY.value, kPortDefY.link},
        {kCaptionHeight, PortKind::Coordinate, kPortDefHeight.value, kPortDefHeight.link},
        {kCaptionWidth, PortKind::Coordinate, kPortDefWidth.value, kPortDefWidth.link},
        MemberPort<T, &T::m_nStartViewRecord, &T::m_linkStartViewRecord>(57974, PortKind::Integer, Panel),
        MemberPort<T, &T::m_nCurExecuteRecord, &T::m_linkCurExecuteRecord>(57975, PortKind::Integer, Panel),
        MemberPort<T, &T::m_nCurExecuteField, &T::m_linkCurExecuteField>(57976, PortKind::Integer, Panel),
        MemberPort<T, &T::m_nTitleHeight, &T::m_linkTitleHeight>(57977, PortKind::Coordinate, ValueKind::Own),
        MemberPort<T, &T::m_nCellHeight, &T::m_linkCellHeight>(57980, PortKind::Coordinate, ValueKind::Own),
        MemberPort<T, &T::m_nHittingRecord, &T::m_linkHittingRecord>(57990, PortKind::Integer, Panel),
        MemberPort<T, &T::m_nHittingField, &T::m_linkHittingField>(57991, PortKind::Integer, Panel),
        MemberPort<T, &T::m_nCurCellX, &T::m_linkCurCellX>(57992, PortKind::Coordinate, Panel),
        MemberPort<T, &T::m_nCurCellY, &T::m_linkCurCellY>(57978, PortKind::Coordinate, Panel),
        MemberPort<T, &T::m_nCurCellWidth, &T::m_linkCurCellWidth>(57979, PortKind::Coordinate, Panel),
        MemberPort<T, &T::m_nCurCellHeight, &T::m_linkCurCellHeight>(57993, PortKind::Coordinate, Panel),
    };
    static_assert(std::size(kPorts) == kPortCount);
    return kPorts;
}

Value CUnitTable::GetPortValue(int port)
{
    if (port < kBasePortCount || port >= kPortCount)
        return CUnit::GetPortValue(port);
    return PanelOrLinkedValue(*this, port);
}

// ---- Saved record ---------------------------------------------------------------

void CUnitTable::Save(SaveContext& ctx) const
{
    CUnit::Save(ctx);
    platform::ByteWriter& out = ctx.out;
    out.u16(kBlockVersion);                                   // class version
    out.u32(static_cast<uint32_t>(m_nAllRecords));            // all records
    out.u32(static_cast<uint32_t>(m_nAllFields));             // all fields
    out.u32(static_cast<uint32_t>(m_nPageRecords));           // page records
    out.u8(static_cast<uint8_t>(m_nOption));                  // option byte
    out.u8(static_cast<uint8_t>(m_bStaticField));             // static field
    out.u8(static_cast<uint8_t>(m_bAutoAddField));            // auto add field
    out.u8(static_cast<uint8_t>(m_bAlternateXY));             // alternate XY
    out.u32(static_cast<uint32_t>(m_nTitleHeight));           // title height
    out.u32(static_cast<uint32_t>(m_nCellHeight));            // cell height
    out.u32(static_cast<uint32_t>(m_nStaticFieldCount));      // static field count
    out.u32(static_cast<uint32_t>(m_nAutoAddFieldCount));     // auto add field count
    for (int i = 0; i < m_nAllFields; ++i)                    // column widths
        out.u32(static_cast<size_t>(i) < m_widths.size() ? m_widths[static_cast<size_t>(i)] : 0);
}

int CUnitTable::GetSaveSize(const SaveScope& scope) const
{
    return CUnit::GetSaveSize(scope) + 2 + 3 * 4 + 4 * 1 + 4 * 4 + std::max(m_nAllFields, 0) * 4;
}

void CUnitTable::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnit::Load(in, ctx);
    const uint16_t version = in.u16();
    if (version > kBlockVersion)
        throw UnitLoadError("A table part's record has block version " + std::to_string(version)
                            + "; this editor reads version 0.");
    m_nAllRecords = in.i32();
    const int32_t fields = in.i32();
    m_nPageRecords = in.i32();
    m_nOption = in.u8();
    m_bStaticField = in.u8();
    m_bAutoAddField = in.u8();
    m_bAlternateXY = in.u8();
    m_nTitleHeight = in.i32();
    m_nCellHeight = in.i32();
    m_nStaticFieldCount = in.i32();
    m_nAutoAddFieldCount = in.i32();
    if (fields < 0)
        throw UnitLoadError("A table part's record has " + std::to_string(fields) + " fields.");
    const size_t count = in.count(static_cast<size_t>(fields), 4, "table column widths");
    std::vector<uint32_t> widths(count);
    for (uint32_t& width : widths)
        width = in.u32();
    m_nAllFields = fields;
    m_widths = std::move(widths);
}

// ---- Download record ----------------------------------------------------------

int64_t CUnitTable::MemberCountFor() const
{
    const int64_t header = (m_nOption & 0xFF) != 0 ? 1 : 0;
    int64_t count = 1; // the selection action
    if ((m_bAutoAddField & 0xFF) != 0)
        count += header + m_nPageRecords;
    if ((m_bStaticField & 0xFF) != 0)
        count += header + m_nAllRecords;
    return count + int64_t{m_nAllFields} * (header + m_nPageRecords);
}

int CUnitTable::GetDownloadSize(DownloadContext& ctx)
{
    CountU16(m_nAllRecords, "records", *this);
    CountU16(m_nPageRecords, "records on a page", *this);
    CountU16(m_nAllFields, "fields", *this);
    const int64_t cells = MemberCountFor();
    if (!m_memberList.empty() && static_cast<int64_t>(m_memberList.size()) != cells)
        throw DownloadError("The table \"" + GetName() + "\" on screen " + std::to_string(ctx.screenId) + " has "
                            + std::to_string(m_memberList.size()) + " members, but its records and fields take "
                            + std::to_string(cells) + " cells.");
    const LinkRecord* const links[] = {&m_linkX, &m_linkY};
    m_byDownMode = DownloadModeOf(links);
    const int coord = CoordSize(ctx);
    // Position and size, the three counts, the five one-byte flags and four
    // coordinates between them, the widths.
    return CUnit::GetDownloadSize(ctx) + 4 * coord + LinkRefsSize(m_byDownMode, links) + 2 + 2 + 1 + coord + 1
           + coord + 1 + coord + 1 + coord + 2 + 2 * m_nAllFields;
}

void CUnitTable::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    out.u8(kDownloadCode);                                    // code
    out.u8(m_byDownMode);                                     // mode
    CUnit::WriteDownload(out, ctx);                           // children: the cells
    WriteCoord(out, m_rect.x, ctx);                           // x
    WriteLinkRef(*this, m_linkX, out, ctx);
    WriteCoord(out, m_rect.y, ctx);                           // y
    WriteLinkRef(*this, m_linkY, out, ctx);
    WriteCoord(out, m_rect.h, ctx);                           // height
    WriteCoord(out, m_rect.w, ctx);                           // width
    out.u16(static_cast<uint16_t>(m_nAllRecords));            // all records
    out.u16(static_cast<uint16_t>(m_nPageRecords));           // page records
    out.u8(static_cast<uint8_t>(m_nOption));                  // option byte: the header flag
    WriteCoord(out, m_nTitleHeight, ctx);                     // title height
    out.u8(static_cast<uint8_t>(m_bAutoAddField));            // auto add field: the number column
    WriteCoord(out, m_nAutoAddFieldCount, ctx);               // its width
    out.u8(static_cast<uint8_t>(m_bStaticField));             // static field: the fixed column
    WriteCoord(out, m_nStaticFieldCount, ctx);                // its width
    out.u8(static_cast<uint8_t>(m_bAlternateXY));             // alternate XY
    WriteCoord(out, m_nCellHeight, ctx);                      // cell height
    out.u16(static_cast<uint16_t>(m_nAllFields));             // all fields
    for (int i = 0; i < m_nAllFields; ++i) {                  // column widths, low 16 bits
        const uint32_t width = static_cast<size_t>(i) < m_widths.size() ? m_widths[static_cast<size_t>(i)] : 0;
        out.u16(static_cast<uint16_t>(width));
    }
}

// ---- Drawing ------------------------------------------------------------------------

void CUnitTable::DragHandle(UnitView*, int, int, int, int, int) {}

void CUnitTable::Draw(platform::gui::Canvas& dc, int)
{
    if (!m_bShow)
        return;
    if (!m_memberList.empty()) {
        for (auto& member : m_memberList)
            member->Draw(dc, 1);
        return;
    }
    // No cells to show (none is made in the editor): the placeholder grid,
    // whatever its numbers say.
    const panel::PanelSettings& panel = Project().panel;
    const ColorRef background = panel.GetBackground();
    const UnitRect r = GetShowRect();
    const platform::gui::Pen pen = dc.SelectPen(platform::gui::Pen::Solid(panel::GetInverseColor(panel, background)));
    const platform::gui::Brush brush = dc.SelectBrush(platform::gui::Brush::Solid(background));
    dc.Rectangle({r.x, r.y, r.x + r.w, r.y + r.h});
    for (int i = 1; i <= r.w / kGridWidth; ++i) {
        dc.MoveTo(r.x + kGridWidth * i, r.y);
        dc.LineTo(r.x + kGridWidth * i, r.y + r.h);
    }
    for (int i = 1; i <= r.h / kGridHeight; ++i) {
        dc.MoveTo(r.x, r.y + kGridHeight * i);
        dc.LineTo(r.x + r.w, r.y + kGridHeight * i);
    }
    dc.SelectBrush(brush);
    dc.SelectPen(pen);
}

// ---- Sheet ----------------------------------------------------------------------------

int CUnitTable::ShowProperties(UnitView* view)
{
    CPageTable page;
    page.FillFrom(*this);
    RunPageAndPositionSheet(*this, view, platform::res::ResString(kNameString), page);
    return 1;
}

void RegisterTableParts(UnitRegistry& registry)
{
    registry.Register(DescribeClass<CUnitTable>(CUnitTable::kClassType, "CRunTable", CUnitTable::kNameString));
    registry.Register(DescribeClass<CUnitPrint>(CUnitPrint::kClassType, "CRunPrint", CUnitPrint::kNameString));
}
