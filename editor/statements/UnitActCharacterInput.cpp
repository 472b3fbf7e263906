/*
 * Gives a screen part its ports, its saved block, its download record and its drawing, with a
 * strict split between inputs and outputs. The geometry and buffer size are inputs and go into the
 * download with their references. The four outputs only lend their port numbers and links to other
 * units: reading one yields no value, and a bound output link is reported by CheckDownloadLinks
 * instead of being written. GetDownloadSize picks the mode and has to run before WriteDownload.
 */
#include "editor/statements/UnitActCharacterInput.h"

#include "editor/model/FixupList.h"
#include "editor/model/PartDownload.h"
#include "editor/model/RecordWriters.h"
#include "editor/statements/PageInput.h"
#include "editor/statements/StatementSheet.h"
#include "editor/statements/UnitAct.h"
#include "platform/Bytes.h"

namespace {

using C = CUnitActCharacterInput;

constexpr platform::gui::ColorRef kBlack = 0x000000;

// A base geometry port with the caption and PortKind of the part's sheet.
constexpr PortDef Geometry(PortDef def, int captionId)
{
    // The definition arrives by value, so the shared base definition keeps its own caption and
    // kind.
    def.captionId = captionId;
    def.kind = PortKind::Coordinate;
    return def;
}

// Position is the port number, so height is port 2 and width is port 3, and the later rows have to
// match the kPort constants. The one-byte outputs sit in int members because a port row points at
// an int.
constexpr PortDef kCharacterInputPorts[] = {
    Geometry(kPortDefX, 111),      // "Top-Left Horizon"
    Geometry(kPortDefY, 112),      // "Top-Left Vertical"
    Geometry(kPortDefHeight, 132), // "Height"
    Geometry(kPortDefWidth, 133),  // "Width"
    MemberPort<C, &C::m_nBufferSize, &C::m_linkBufferSize>(405, PortKind::Integer, ValueKind::Int),
    MemberPort<C, &C::m_byContent, &C::m_linkContent>(53, PortKind::Integer, ValueKind::NoValue),
    MemberPort<C, &C::m_nStatus, &C::m_linkStatus>(54, PortKind::Bit, ValueKind::NoValue),
    MemberPort<C, &C::m_byResult, &C::m_linkResult>(51, PortKind::Bit, ValueKind::NoValue),
    MemberPort<C, &C::m_nBits, &C::m_linkBits>(49, PortKind::Integer, ValueKind::NoValue),
};

// Depends on the outputs being numbered without a gap, from content (5) to bits (8).
// CheckDownloadLinks relies on the same run of numbers.
bool IsOutput(int port)
{
    return port >= C::kPortContent && port <= C::kPortBits;
}

} // namespace

CUnitActCharacterInput::CUnitActCharacterInput() : CUnit(kType) {}

std::string CUnitActCharacterInput::GetName() const
{
    return StatementTypeName(kType);
}

void CUnitActCharacterInput::Save(SaveContext& ctx) const
{
    CUnit::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    // One byte holds the size, so it must not exceed kMaxBufferSize; 256 would be written as 0.
    // The outputs and their links are left out of the block.
    ctx.out.u8(static_cast<uint8_t>(m_nBufferSize));                      // buffer size
    SaveLink(ctx, m_linkBufferSize);                                      // its link
}

int CUnitActCharacterInput::GetSaveSize(const SaveScope& scope) const
{
    return CUnit::GetSaveSize(scope) + 2 + 1 + GetLinkSaveSize(scope, m_linkBufferSize);
}

void CUnitActCharacterInput::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnit::Load(in, ctx);
    in.u16();                                                             // block version (0)
    m_nBufferSize = in.u8();                                              // buffer size
    LoadLink(in, ctx, m_linkBufferSize);                                  // its link
}

PortTable CUnitActCharacterInput::GetPortTable() const
{
    return kCharacterInputPorts;
}

Value CUnitActCharacterInput::GetPortValue(int port)
{
    // Outputs are caught before the base is asked, so the numbers in their slots are not handed to
    // linked units as known values.
    if (IsOutput(port))
        return Value::None(ValueKind::NoValue);
    return CUnit::GetPortValue(port);
}

void CUnitActCharacterInput::SetPortValue(int port, int value)
{
    // These two ports stand for single bytes: 0x1FF is stored as 0xFF and -1 as 255. Status and
    // bits go through at full width.
    if (port == kPortContent || port == kPortResult)
        value &= 0xFF;
    CUnit::SetPortValue(port, value);
}

// As links to constants are kept too, they still count when GetDownloadSize chooses the mode.
void CUnitActCharacterInput::FoldConstantLinks() {}

Value CUnitActCharacterInput::GetVarValue()
{
    return Value::None(ValueKind::NoValue);
}

int CUnitActCharacterInput::GetDownloadSize(DownloadContext& ctx)
{
    // One list feeds both the mode and the size of the references, so the two cannot disagree. A
    // new linkable input has to be added here as well as to the written record.
    const LinkRecord* const inputs[] = {&m_linkX, &m_linkY, &m_linkW, &m_linkH, &m_linkBufferSize};
    m_byDownMode = DownloadModeOf(inputs);
    // The single 1 is the buffer size byte; the four coordinates are counted by
    // PositionedHeadFieldsSize.
    return CUnit::GetDownloadSize(ctx) + PositionedHeadFieldsSize(ctx) + 1 + LinkRefsSize(m_byDownMode, inputs);
}

void CUnitActCharacterInput::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    // Covers everything up to and including the four coordinates with their references, which
    // leaves only the buffer size to write here.
    WritePositionedHead(*this, OpcodeByte(StatementOpcode::CharacterInput), out, ctx);
    out.u8(static_cast<uint8_t>(m_nBufferSize));                          // buffer size
    WriteLinkRef(*this, m_linkBufferSize, out, ctx);                      //   its reference
}

void CUnitActCharacterInput::CheckDownloadLinks(std::vector<UncarriedLink>& out) const
{
    CUnit::CheckDownloadLinks(out);
    // The order has to follow the port numbers, because the index becomes the port: i = 2 is the
    // result and reports port 7.
    const LinkRecord* const outputs[] = {&m_linkContent, &m_linkStatus, &m_linkResult, &m_linkBits};
    for (int i = 0; i < 4; ++i)
        if (outputs[i]->IsBound())
            out.push_back(UncarriedLink{this, kPortContent + i});
}

void CUnitActCharacterInput::Draw(platform::gui::Canvas& dc, int)
{
    if (m_bShow)
        DrawNameBox(dc, m_rect, GetName(), kBlack);
}

int CUnitActCharacterInput::ShowProperties(UnitView* view)
{
    CPageInputchar page;
    // Only the buffer size is handed to this page; position and size are not among its fields.
    page.m_nLength = m_nBufferSize;
    RunStatementSheet(*this, view, kSheetCaption, {&page}, SheetParent::None, SheetPosition::Placard);
    return 1;
}
