// CUnitPrint: ports, the saved and download records, drawing and the sheet.
#include "editor/parts/UnitPrint.h"

#include <iterator>
#include <string>

#include "editor/model/DownloadBuild.h"
#include "editor/model/DownloadContext.h"
#include "editor/model/FixupList.h"
#include "editor/model/ProjectContext.h"
#include "editor/model/RecordWriters.h"
#include "editor/parts/PagePrint.h"
#include "editor/model/PartDownload.h"
#include "editor/parts/PositionPage.h"
#include "editor/statements/UnitAct.h"
#include "platform/Bytes.h"
#include "platform/resources/ResourceModule.h"

CUnitPrint::CUnitPrint(const ProjectContext* project) : CUnit(kClassType)
{
    m_pProject = project;
}

std::string CUnitPrint::GetName() const
{
    const std::string name = platform::res::ResString(kNameString);
    return name.empty() ? "Print" : name;
}

PortTable CUnitPrint::GetPortTable() const
{
    namespace PortKind = records::PortKind;
    static constexpr PortDef kPorts[] = {
        {111, PortKind::Coordinate, kPortDefX.value, kPortDefX.link},      // "Top-Left Horizon"
        {112, PortKind::Coordinate, kPortDefY.value, kPortDefY.link},      // "Top-Left Vertical"
        {113, PortKind::Coordinate, kPortDefHeight.value, kPortDefHeight.link}, // "Bottom-Right Horizon"
        {114, PortKind::Coordinate, kPortDefWidth.value, kPortDefWidth.link},   // "Bottom-Right Vertical"
    };
    static_assert(std::size(kPorts) == kBasePortCount);
    return kPorts;
}

// ---- Saved record ---------------------------------------------------------------

void CUnitPrint::Save(SaveContext& ctx) const
{
    CUnit::Save(ctx);
    ctx.out.u16(kBlockVersion);                              // class version
    ctx.out.u8(static_cast<uint8_t>(m_nDirection));          // direction
}

int CUnitPrint::GetSaveSize(const SaveScope& scope) const
{
    return CUnit::GetSaveSize(scope) + 2 + 1;
}

void CUnitPrint::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnit::Load(in, ctx);
    const uint16_t version = in.u16();
    if (version > kBlockVersion)
        throw UnitLoadError("A print part's record has block version " + std::to_string(version)
                            + "; this editor reads version 1.");
    m_nDirection = in.u8();
}

// ---- Download record ----------------------------------------------------------

int CUnitPrint::GetDownloadSize(DownloadContext& ctx)
{
    ctx.build.flags.printFlag = 1;
    const LinkRecord* const links[] = {&m_linkX, &m_linkY, &m_linkH, &m_linkW};
    m_byDownMode = DownloadModeOf(links);
    return CUnit::GetDownloadSize(ctx) + PositionedHeadFieldsSize(ctx) + LinkRefsSize(m_byDownMode, links) + 1;
}

void CUnitPrint::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    WritePositionedHead(*this, kDownloadCode, out, ctx);     // code, mode, children, geometry
    out.u8(static_cast<uint8_t>(m_nDirection));              // direction
}

// ---- Drawing and sheet -------------------------------------------------------------

void CUnitPrint::Draw(platform::gui::Canvas& dc, int)
{
    if (m_bShow)
        DrawNameBox(dc, GetShowRect(), GetName(), Project().panel);
}

int CUnitPrint::ShowProperties(UnitView* view)
{
    CPagePrint page;
    page.m_nDirection = m_nDirection;
    RunPageAndPositionSheet(*this, view, platform::res::ResString(kSheetCaption), page);
    return 1;
}
