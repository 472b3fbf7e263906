// CUnitAlarm: ports, the saved block, record 0x57, the outline and the sheet.
#include "editor/parts/UnitAlarm.h"

#include <iterator>
#include <vector>

#include "editor/model/DownloadContext.h"
#include "editor/model/FixupList.h"
#include "editor/model/ProjectContext.h"
#include "editor/model/RecordWriters.h"
#include "editor/model/UnitRegistry.h"
#include "editor/panel/PanelColorModel.h"
#include "editor/model/PartDownload.h"
#include "editor/parts/PartLabel.h"
#include "editor/parts/PositionPage.h"
#include "editor/parts/UnitScrollText.h"
#include "platform/Bytes.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Pen.h"

namespace {

constexpr const char* kCaptionEnablePrev = "Enable Prev";
constexpr const char* kCaptionEnableNext = "Enable Next";

namespace PortKind = records::PortKind;

template <auto Value, auto Link>
constexpr PortDef SignalPort(const char* caption)
{
    PortDef def = MemberPort<CUnitAlarm, Value, Link>(0, PortKind::Bit, ValueKind::Input);
    def.caption = caption;
    return def;
}

} // namespace

CUnitAlarm::CUnitAlarm() : CUnitScrollBase(kClassType) {}

std::string CUnitAlarm::GetName() const
{
    return PartName(kNameString, "Alarm");
}

// ---- Ports --------------------------------------------------------------------------------

PortTable CUnitAlarm::GetPortTable() const
{
    using T = CUnitAlarm;
    static constexpr PortDef kPorts[] = {
        kPortDefX,
        kPortDefY,
        SignalPort<&T::m_nEnablePrev, &T::m_linkEnablePrev>(kCaptionEnablePrev),
        SignalPort<&T::m_nEnableNext, &T::m_linkEnableNext>(kCaptionEnableNext),
    };
    static_assert(std::size(kPorts) == kFirstMessagePort);
    return kPorts;
}

// ---- Saved block ------------------------------------------------------------------------------

void CUnitAlarm::Save(SaveContext& ctx) const
{
    CUnit::Save(ctx);
    ctx.out.u16(kBlockVersion);
    ctx.out.u32(static_cast<uint32_t>(m_nCount));
    ctx.out.u8(static_cast<uint8_t>(m_byOption));
    SaveMessages(ctx);
}

int CUnitAlarm::GetSaveSize(const SaveScope& scope) const
{
    return CUnit::GetSaveSize(scope) + 2 + 4 + 1 + MessagesSaveSize(scope);
}

void CUnitAlarm::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnit::Load(in, ctx);
    RefuseNewerBlock(*this, in.u16(), kBlockVersion);
    m_nCount = static_cast<int>(in.u32());
    m_byOption = in.u8();
    LoadMessages(in, ctx);
}

// ---- Download record -----------------------------------------------------------------------------

int CUnitAlarm::GetDownloadSize(DownloadContext& ctx)
{
    // The links whose references the record carries in mode 0xFF, in record order.
    std::vector<const LinkRecord*> links{&m_linkX, &m_linkY, &m_linkEnablePrev, &m_linkEnableNext};
    const std::vector<const LinkRecord*> messageLinks = MessageLinks();
    links.insert(links.end(), messageLinks.begin(), messageLinks.end());
    m_byDownMode = DownloadModeOf(links);
    const int messages = static_cast<int>(m_messages.size());
    return CUnit::GetDownloadSize(ctx) + 4 * CoordSize(ctx) + 2 + 1 + 1 + 1 + 2 + messages * (1 + 2)
           + LinkRefsSize(m_byDownMode, links);
}

void CUnitAlarm::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    out.u8(kCode);
    out.u8(m_byDownMode);
    CUnit::WriteDownload(out, ctx);                    // members and attached units
    WriteCoord(out, m_rect.x, ctx);                    // x
    WriteLinkRef(*this, m_linkX, out, ctx);
    WriteCoord(out, m_rect.y, ctx);                    // y
    WriteLinkRef(*this, m_linkY, out, ctx);
    WriteCoord(out, m_rect.h, ctx);                    // height, no reference
    WriteCoord(out, m_rect.w, ctx);                    // width, no reference
    out.u16(static_cast<uint16_t>(m_nCount));          // count word
    out.u8(static_cast<uint8_t>(m_byOption));          // option
    out.u8(static_cast<uint8_t>(m_nEnablePrev));       // Enable Prev
    WriteLinkRef(*this, m_linkEnablePrev, out, ctx);
    out.u8(static_cast<uint8_t>(m_nEnableNext));       // Enable Next
    WriteLinkRef(*this, m_linkEnableNext, out, ctx);
    out.u16(static_cast<uint16_t>(m_messages.size())); // messages
    for (const ScrollMessage& message : m_messages) {
        out.u8(static_cast<uint8_t>(*message.value));  // show value
        WriteLinkRef(*this, *message.link, out, ctx);
        out.u16(static_cast<uint16_t>(message.count)); // its count of line parts, as the panel reads it
    }
}

// ---- Drawing and sheet -------------------------------------------------------------------------------

void CUnitAlarm::Draw(platform::gui::Canvas& dc, int)
{
    if (!m_bShow)
        return;
    using namespace platform::gui;
    const panel::PanelSettings& panel = Project().panel;
    const ColorRef color = panel::GetInverseColor(panel, panel.GetBackground());
    const Pen oldPen = dc.SelectPen(Pen{PenStyle::Dash, 1, color});
    const BackgroundMode oldMode = dc.SetBkMode(BackgroundMode::Transparent);
    const UnitRect r = GetShowRect();
    dc.MoveTo(r.x, r.y);
    dc.LineTo(r.x, r.y + r.h);
    dc.LineTo(r.x + r.w, r.y + r.h);
    dc.LineTo(r.x + r.w, r.y);
    dc.LineTo(r.x, r.y);
    dc.SetBkMode(oldMode);
    dc.SelectPen(oldPen);
}

int CUnitAlarm::ShowProperties(UnitView* view)
{
    return RunPositionSheet(*this, view);
}

// ---- Registration ------------------------------------------------------------------------------------

void RegisterScrollParts(UnitRegistry& registry)
{
    registry.Register(DescribeClass<CUnitAlarm>(CUnitAlarm::kClassType, "CRunAlarm", CUnitAlarm::kNameString, true));
    registry.Register(
        DescribeClass<CUnitScrollText>(CUnitScrollText::kClassType, "CRunScrollText", CUnitScrollText::kNameString, true));
}
