// CUnitScrollText: ports, the saved block, record 0x4E, placing and drawing.
#include "editor/parts/UnitScrollText.h"

#include <cstdlib>
#include <iterator>
#include <vector>

#include "editor/model/DownloadContext.h"
#include "editor/model/FixupList.h"
#include "editor/model/ProjectContext.h"
#include "editor/model/RecordWriters.h"
#include "editor/panel/PanelColorModel.h"
#include "editor/model/PartDownload.h"
#include "editor/parts/PartLabel.h"
#include "editor/parts/UnitText.h"
#include "platform/Bytes.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Pen.h"

namespace {

constexpr int kCaptionScroll = 57958; // "Scroll"

} // namespace

CUnitScrollText::CUnitScrollText(const ProjectContext* project) : CUnitScrollBase(kClassType)
{
    if (project)
        BindProject(project);
    m_rect.x = 0;
    m_rect.w = Project().panel.GetScreenWidth();
}

std::string CUnitScrollText::GetName() const
{
    return PartName(kNameString, "Scroll Text");
}

// ---- Ports --------------------------------------------------------------------------------

PortTable CUnitScrollText::GetPortTable() const
{
    using T = CUnitScrollText;
    static constexpr PortDef kPorts[] = {
        MemberPort<T, &T::m_nScroll, &T::m_linkScroll>(kCaptionScroll, records::PortKind::Bit, ValueKind::Input),
    };
    static_assert(std::size(kPorts) == kFirstMessagePort);
    return kPorts;
}

// ---- Saved block ------------------------------------------------------------------------------

void CUnitScrollText::Save(SaveContext& ctx) const
{
    CUnit::Save(ctx);
    ctx.out.u16(kBlockVersion);
    ctx.out.u8(static_cast<uint8_t>(m_nScroll));
    SaveLink(ctx, m_linkScroll);
    ctx.out.u16(static_cast<uint16_t>(m_nStep));
    ctx.out.u8(static_cast<uint8_t>(m_byOption));
    SaveMessages(ctx);
}

int CUnitScrollText::GetSaveSize(const SaveScope& scope) const
{
    return CUnit::GetSaveSize(scope) + 2 + 1 + GetLinkSaveSize(scope, m_linkScroll) + 2 + 1
           + MessagesSaveSize(scope);
}

void CUnitScrollText::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnit::Load(in, ctx);
    RefuseNewerBlock(*this, in.u16(), kBlockVersion);
    m_nScroll = in.u8();
    LoadLink(in, ctx, m_linkScroll);
    m_nStep = in.u16();
    m_byOption = in.u8();
    LoadMessages(in, ctx);
}

// ---- Download record -----------------------------------------------------------------------------

int CUnitScrollText::MemberWidth(const CUnit& member)
{
    if (const auto* text = dynamic_cast<const CUnitText*>(&member))
        return text->MeasureText().cx;
    return std::abs(member.m_rect.w);
}

int CUnitScrollText::GetDownloadSize(DownloadContext& ctx)
{
    std::vector<const LinkRecord*> links = MessageLinks();
    links.insert(links.begin(), &m_linkScroll);
    m_byDownMode = DownloadModeOf(links);
    int size = CUnit::GetDownloadSize(ctx) + 1 + CoordSize(ctx) + 1 + 2;
    for (const ScrollMessage& message : m_messages)
        size += 1 + 2 + message.count * CoordSize(ctx);
    return size + LinkRefsSize(m_byDownMode, links); // references only in mode 0xFF, as written
}

void CUnitScrollText::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    out.u8(kCode);
    out.u8(m_byDownMode);
    CUnit::WriteDownload(out, ctx);                    // members and attached units
    out.u8(static_cast<uint8_t>(m_nScroll));           // Scroll
    WriteLinkRef(*this, m_linkScroll, out, ctx);
    WriteCoord(out, m_nStep, ctx);                     // step
    out.u8(static_cast<uint8_t>(m_byOption));          // option
    out.u16(static_cast<uint16_t>(m_messages.size())); // messages
    auto member = m_memberList.begin();                // walked once across all messages
    for (const ScrollMessage& message : m_messages) {
        out.u8(static_cast<uint8_t>(*message.value));
        WriteLinkRef(*this, *message.link, out, ctx);
        out.u16(static_cast<uint16_t>(message.count));
        for (int k = 0; k < message.count; ++k) {
            if (member == m_memberList.end()) {
                WriteCoord(out, 0, ctx); // a member the list lacks
                continue;
            }
            WriteCoord(out, MemberWidth(**member), ctx);
            ++member;
        }
    }
}

// ---- Placing and drawing ---------------------------------------------------------------------------

void CUnitScrollText::EndCreate(UnitView* view, int, int y, int* state)
{
    if (*state == 1) {
        m_rect.x = 0;
        m_rect.y = y;
        m_rect.w = Project().panel.GetScreenWidth();
        m_rect.h = (view ? view->MeasureText(GetName()) : MeasureTextOnCanvas(GetName())).cy;
    }
    CommitRect();
    if (view)
        view->InvalidateRect(m_rect);
    *state = 0;
}

void CUnitScrollText::DragHandle(UnitView*, int, int, int, int, int) {}

void CUnitScrollText::Draw(platform::gui::Canvas& dc, int)
{
    if (!m_bShow)
        return;
    if (!m_messages.empty() && !m_memberList.empty()) {
        int left = m_messages.front().count;
        for (auto it = m_memberList.begin(); it != m_memberList.end() && left > 0; ++it, --left)
            (*it)->Draw(dc, 1);
        return;
    }
    using namespace platform::gui;
    const panel::PanelSettings& panel = Project().panel;
    const ColorRef color = panel::GetInverseColor(panel, panel.GetBackground());
    const Pen oldPen = dc.SelectPen(Pen{PenStyle::Dot, 1, color});
    const ColorRef oldText = dc.SetTextColor(color);
    const BackgroundMode oldMode = dc.SetBkMode(BackgroundMode::Transparent);
    const UnitRect r = GetShowRect();
    const int width = panel.GetScreenWidth() > 0 ? panel.GetScreenWidth() : r.x + r.w;
    dc.TextOut(r.x, r.y, GetName());
    for (int y : {r.y, r.y + r.h}) {
        dc.MoveTo(0, y);
        dc.LineTo(width, y);
    }
    dc.SetBkMode(oldMode);
    dc.SetTextColor(oldText);
    dc.SelectPen(oldPen);
}
