#include "editor/statements/UnitActEdge.h"

#include "editor/model/FixupList.h"
#include "editor/model/RecordWriters.h"
#include "editor/statements/PageCounter.h"
#include "editor/statements/StatementSheet.h"
#include "platform/Bytes.h"

namespace {

namespace sm = statement_math;

using P = CUnitActPulse;

constexpr PortDef kPulsePorts[] = {
    MemberPort<P, &P::m_nPermit, &P::m_linkPermit>(68, PortKind::Bit, ValueKind::Input),
    MemberPort<P, &P::m_nSource, &P::m_linkSource>(69, PortKind::Bit, ValueKind::Input),
    MemberPort<P, &P::m_nValue, &P::m_linkValue>(70, PortKind::Integer, ValueKind::Int),
};

} // namespace

// ---- CUnitActEdge ---------------------------------------------------------------

CUnitActEdge::CUnitActEdge() : CUnitAct(kType) {}

std::string CUnitActEdge::GetName() const
{
    return StatementTypeName(kType);
}

void CUnitActEdge::Save(SaveContext& ctx) const
{
    CUnitAct::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    ctx.out.u8(m_byEdgeType);                                             // edge type
}

int CUnitActEdge::GetSaveSize(const SaveScope& scope) const
{
    return CUnitAct::GetSaveSize(scope) + 2 + 1;
}

void CUnitActEdge::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitAct::Load(in, ctx);
    in.u16();                                                             // block version (1)
    m_byEdgeType = in.u8();                                               // edge type
}

void CUnitActEdge::FoldConstantLinks()
{
    FoldSignalLink(m_nValue, m_linkValue);
}

Value CUnitActEdge::GetVarValue()
{
    const std::optional<int32_t> r = sm::ConstantEdge(KnownSignal(m_linkValue, m_nValue), m_byEdgeType == 0);
    if (!r)
        return Value::None(ValueKind::NoValue);
    return Value::Integer(ValueKind::Int, *r);
}

int CUnitActEdge::GetDownloadSize(DownloadContext& ctx)
{
    SetDownMode({&m_linkValue});
    return CUnit::GetDownloadSize(ctx) + OperandSize(1, m_linkValue);
}

void CUnitActEdge::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    WriteStatementHead(out, ctx, EdgeOpcode(m_byEdgeType));
    WriteOperand(out, ctx, m_nValue, 1, m_linkValue);                     // operand [ref]
}

int CUnitActEdge::ShowProperties(UnitView* view)
{
    CPageEdge page;
    page.m_nType = m_byEdgeType;
    page.m_nValue = m_nValue;
    RunStatementSheet(*this, view, kSheetCaption, {&page}, SheetParent::View);
    return 1;
}

// ---- CUnitActPulse --------------------------------------------------------------

CUnitActPulse::CUnitActPulse() : CUnitAct(kType) {}

std::string CUnitActPulse::GetName() const
{
    return StatementTypeName(kType);
}

void CUnitActPulse::Save(SaveContext& ctx) const
{
    CUnitAct::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    ctx.out.u8(static_cast<uint8_t>(m_nPermit));                          // permit signal
    ctx.out.u8(static_cast<uint8_t>(m_nSource));                          // source signal
    SaveLink(ctx, m_linkPermit);                                          // their links
    SaveLink(ctx, m_linkSource);
    ctx.out.u8(static_cast<uint8_t>(m_bRunNow));                          // run immediately
}

int CUnitActPulse::GetSaveSize(const SaveScope& scope) const
{
    return CUnitAct::GetSaveSize(scope) + 2 + 1 + 1 + GetLinkSaveSize(scope, m_linkPermit)
           + GetLinkSaveSize(scope, m_linkSource) + 1;
}

void CUnitActPulse::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitAct::Load(in, ctx);
    const uint16_t version = in.u16();                                    // block version
    m_nPermit = in.u8();                                                  // permit signal
    m_nSource = in.u8();                                                  // source signal
    LoadLink(in, ctx, m_linkPermit);                                      // their links
    LoadLink(in, ctx, m_linkSource);
    if (version > 1)
        m_bRunNow = in.u8();                                              // run immediately
}

PortTable CUnitActPulse::GetPortTable() const
{
    return kPulsePorts;
}

Value CUnitActPulse::GetPortValue(int port)
{
    return CUnit::GetPortValue(port);
}

void CUnitActPulse::FoldConstantLinks()
{
    FoldUnsignedLink(m_nValue, m_linkValue, 2);
    FoldSignalLink(m_nPermit, m_linkPermit);
    FoldSignalLink(m_nSource, m_linkSource);
}

Value CUnitActPulse::GetVarValue()
{
    const std::optional<int32_t> r =
        sm::ConstantPulse(KnownSignal(m_linkPermit, m_nPermit), KnownSignal(m_linkSource, m_nSource),
                          KnownUnsigned(m_linkValue, m_nValue, 2), m_bRunNow != 0);
    if (!r)
        return Value::None(ValueKind::NoValue);
    return Value::Integer(ValueKind::Input, *r);
}

int CUnitActPulse::GetDownloadSize(DownloadContext& ctx)
{
    SetDownMode({&m_linkPermit, &m_linkSource, &m_linkValue});
    return CUnit::GetDownloadSize(ctx) + OperandSize(1, m_linkPermit) + OperandSize(1, m_linkSource)
           + OperandSize(2, m_linkValue) + 1;
}

void CUnitActPulse::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    WriteStatementHead(out, ctx, StatementOpcode::Pulse);
    WriteOperand(out, ctx, m_nPermit, 1, m_linkPermit);                   // permit signal [ref]
    WriteOperand(out, ctx, m_nSource, 1, m_linkSource);                   // source signal [ref]
    WriteOperand(out, ctx, m_nValue, 2, m_linkValue);                     // period [ref]
    out.u8(static_cast<uint8_t>(m_bRunNow));                              // run immediately
}

int CUnitActPulse::ShowProperties(UnitView* view)
{
    CPagePulse page;
    page.m_nPermitSel = m_nPermit != 0 ? 0 : 1;
    page.m_nSourceSel = m_nSource != 0 ? 0 : 1;
    page.m_nPeriod = m_nValue;
    page.m_bRunNow = m_bRunNow;
    RunStatementSheet(*this, view, kSheetCaption, {&page}, SheetParent::View);
    return 1;
}
