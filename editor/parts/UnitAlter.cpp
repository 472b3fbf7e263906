// CUnitAlter, CUnitAlterIf and CUnitAlterSwitch: ports, constant folding,
// the saved class block and the download record.
#include "editor/parts/UnitAlter.h"

#include <iterator>

#include "editor/model/DownloadContext.h"
#include "editor/model/FixupList.h"
#include "editor/model/RecordWriters.h"
#include "editor/model/UnitRegistry.h"
#include "editor/model/PartDownload.h"
#include "editor/parts/UnitNop.h"
#include "platform/Bytes.h"

namespace {

constexpr int kPortKind = records::PortKind::Coordinate;
constexpr int kCaptionLeft = 111;   // "Top-Left Horizon"
constexpr int kCaptionTop = 112;    // "Top-Left Vertical"
constexpr int kCaptionRight = 113;  // "Bottom-Right Horizon"
constexpr int kCaptionBottom = 114; // "Bottom-Right Vertical"

template <class T> constexpr PortDef ConditionPort()
{
    return MemberPort<CUnitAlter, &CUnitAlter::m_nCurrent, &CUnitAlter::m_linkCondition>(
        T::kCaption, records::PortKind::Integer, ValueKind::Int);
}

#define ALTER_PORTS(T)                                                                                       \
    {kCaptionLeft, kPortKind, kPortDefX.value, kPortDefX.link, kPortDefX.valueKind},                         \
        {kCaptionTop, kPortKind, kPortDefY.value, kPortDefY.link, kPortDefY.valueKind},                      \
        {kCaptionRight, kPortKind, kPortDefHeight.value, kPortDefHeight.link, kPortDefHeight.valueKind},     \
        {kCaptionBottom, kPortKind, kPortDefWidth.value, kPortDefWidth.link, kPortDefWidth.valueKind},       \
        ConditionPort<T>()

} // namespace

CUnitAlter::CUnitAlter(int classType) : CUnit(classType) {}

CUnit* CUnitAlter::MemberAt(int index) const
{
    return index < 0 ? nullptr : CUnit::UnitAt(m_memberList, static_cast<size_t>(index));
}

PortTable CUnitAlterIf::GetPortTable() const
{
    static constexpr PortDef kPorts[] = {ALTER_PORTS(CUnitAlterIf)};
    return kPorts;
}

PortTable CUnitAlterSwitch::GetPortTable() const
{
    static constexpr PortDef kPorts[] = {ALTER_PORTS(CUnitAlterSwitch)};
    return kPorts;
}

#undef ALTER_PORTS

Value CUnitAlter::GetPortValue(int port)
{
    if (port == kPortCondition && !m_linkCondition.IsBound())
        return Value::Integer(ValueKind::Int, UnboundConditionValue());
    return CUnit::GetPortValue(port);
}

void CUnitAlter::FoldConstantLinks()
{
    CUnit::FoldConstantLinks();
    int kind = ValueKind::None;
    const int value = GetLinkInt(m_linkCondition, &kind);
    if (kind == ValueKind::Int) {
        m_nCurrent = IndexOfCondition(value);
        m_linkCondition.Clear();
    } else if (kind == ValueKind::None || kind == ValueKind::Invalid) {
        m_linkCondition.Clear();
    }
}

// ---- Saved class block ------------------------------------------------------------

void CUnitAlter::Save(SaveContext& ctx) const
{
    CUnit::Save(ctx);
    platform::ByteWriter& out = ctx.out;
    out.u16(kBlockVersion);                       // class version
    out.u8(static_cast<uint8_t>(m_bAddLock));     // add lock
    out.u8(static_cast<uint8_t>(m_nCurrent));     // current index, its low byte
    SaveLink(ctx, m_linkCondition);               // condition
}

int CUnitAlter::GetSaveSize(const SaveScope& scope) const
{
    return CUnit::GetSaveSize(scope) + 2 + 1 + 1 + GetLinkSaveSize(scope, m_linkCondition);
}

void CUnitAlter::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnit::Load(in, ctx);
    const uint16_t version = in.u16();            // class version
    if (version > kBlockVersion)
        throw UnitLoadError("The " + GetName() + " part's record has class version " + std::to_string(version)
                            + "; this editor reads version 1.");
    m_bAddLock = in.u8();                         // add lock
    m_nCurrent = in.u8();                         // current index
    LoadLink(in, ctx, m_linkCondition);           // condition
}

// ---- Download record ----------------------------------------------------------------

int CUnitAlter::GetDownloadSize(DownloadContext& ctx)
{
    m_byDownMode = DownloadModeOf({&m_linkCondition, &m_linkX, &m_linkY, &m_linkW, &m_linkH});
    const LinkRecord* links[] = {&m_linkX, &m_linkY, &m_linkH, &m_linkW, &m_linkCondition};
    return CUnit::GetDownloadSize(ctx) + PositionedHeadFieldsSize(ctx) + ChoiceSize()
         + LinkRefsSize(m_byDownMode, links);
}

void CUnitAlter::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    WritePositionedHead(*this, DownloadCode(), out, ctx); // code, mode, children, X, Y, height, width
    WriteChoice(out);                                     // choice
    WriteLinkRef(*this, m_linkCondition, out, ctx);       // condition reference
}

void CUnitAlterIf::WriteChoice(platform::ByteWriter& out) const
{
    out.u8(m_nCurrent == 0 ? 1 : 0);
}

void CUnitAlterSwitch::WriteChoice(platform::ByteWriter& out) const
{
    out.u16(static_cast<uint16_t>(m_nCurrent));
}

// ---- Registration -------------------------------------------------------------------

void RegisterAlterParts(UnitRegistry& registry)
{
    registry.Register(DescribeClass<CUnitAlterIf>(CUnitAlterIf::kClassType, "CRunAlterIf", 0));
    registry.Register(DescribeClass<CUnitAlterSwitch>(CUnitAlterSwitch::kClassType, "CRunAlterSwitch", 0));
}
