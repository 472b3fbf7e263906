#include "editor/statements/UnitActCounter.h"

#include "editor/model/FixupList.h"
#include "editor/model/RecordWriters.h"
#include "editor/statements/PageCounter.h"
#include "editor/statements/StatementSheet.h"
#include "platform/Bytes.h"

namespace {

namespace sm = statement_math;

using C = CUnitActCounter;

constexpr PortDef kCounterPorts[] = {
    MemberPort<C, &C::m_nCount, &C::m_linkCount>(24, PortKind::Bit, ValueKind::Input),
    MemberPort<C, &C::m_nReset, &C::m_linkReset>(25, PortKind::Bit, ValueKind::Input),
    MemberPort<C, &C::m_nValue, &C::m_linkValue>(26, PortKind::Integer, ValueKind::Int),
    MemberPort<C, &C::m_wCurrent, &C::m_linkCurrent>(27, PortKind::Integer, ValueKind::NoValue),
    MemberPort<C, &C::m_nStatus, &C::m_linkStatus>(28, PortKind::Bit, ValueKind::NoValue),
};

} // namespace

CUnitActCounter::CUnitActCounter() : CUnitAct(kType) {}

std::string CUnitActCounter::GetName() const
{
    return StatementTypeName(kType);
}

void CUnitActCounter::Save(SaveContext& ctx) const
{
    CUnitAct::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    ctx.out.u8(static_cast<uint8_t>(m_nCount));                           // count signal
    ctx.out.u8(static_cast<uint8_t>(m_nReset));                           // reset signal
    ctx.out.u16(static_cast<uint16_t>(m_wCurrent));                       // current value
    ctx.out.u8(static_cast<uint8_t>(m_nStatus));                          // status
    SaveLink(ctx, m_linkCount);                                           // their links
    SaveLink(ctx, m_linkReset);
    SaveLink(ctx, m_linkCurrent);
    SaveLink(ctx, m_linkStatus);
}

int CUnitActCounter::GetSaveSize(const SaveScope& scope) const
{
    return CUnitAct::GetSaveSize(scope) + 2 + 1 + 1 + 2 + 1 + GetLinkSaveSize(scope, m_linkCount)
           + GetLinkSaveSize(scope, m_linkReset) + GetLinkSaveSize(scope, m_linkCurrent)
           + GetLinkSaveSize(scope, m_linkStatus);
}

void CUnitActCounter::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitAct::Load(in, ctx);
    in.u16();                                                             // block version (1)
    m_nCount = in.u8();                                                   // count signal
    m_nReset = in.u8();                                                   // reset signal
    m_wCurrent = in.u16();                                                // current value
    m_nStatus = in.u8();                                                  // status
    LoadLink(in, ctx, m_linkCount);                                       // their links
    LoadLink(in, ctx, m_linkReset);
    LoadLink(in, ctx, m_linkCurrent);
    LoadLink(in, ctx, m_linkStatus);
}

PortTable CUnitActCounter::GetPortTable() const
{
    return kCounterPorts;
}

Value CUnitActCounter::GetPortValue(int port)
{
    if (port == kPortCurrent || port == kPortStatus)
        return Value::None(ValueKind::NoValue);
    return CUnit::GetPortValue(port);
}

void CUnitActCounter::SetPortValue(int port, int value)
{
    if (port == kPortCurrent)
        m_wCurrent = value & 0xFFFF;
    else
        CUnitAct::SetPortValue(port, value);
}

void CUnitActCounter::FoldConstantLinks()
{
    FoldUnsignedLink(m_nValue, m_linkValue, 2);
    FoldSignalLink(m_nCount, m_linkCount);
    FoldSignalLink(m_nReset, m_linkReset);
}

Value CUnitActCounter::GetVarValue()
{
    const std::optional<int32_t> status =
        sm::ConstantCounterStatus(KnownSignal(m_linkCount, m_nCount), KnownSignal(m_linkReset, m_nReset));
    if (!status)
        return Value::None(ValueKind::NoValue);
    return Value::Integer(ValueKind::Input, *status);
}

int CUnitActCounter::GetDownloadSize(DownloadContext& ctx)
{
    SetDownMode({&m_linkCount, &m_linkReset, &m_linkValue});
    return CUnit::GetDownloadSize(ctx) + OperandSize(1, m_linkCount) + OperandSize(1, m_linkReset)
           + OperandSize(2, m_linkValue) + 2 + 1;
}

void CUnitActCounter::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    WriteStatementHead(out, ctx, StatementOpcode::Counter);
    WriteOperand(out, ctx, m_nCount, 1, m_linkCount);                     // count signal [ref]
    WriteOperand(out, ctx, m_nReset, 1, m_linkReset);                     // reset signal [ref]
    WriteOperand(out, ctx, m_nValue, 2, m_linkValue);                     // assign value [ref]
    out.u16(static_cast<uint16_t>(m_wCurrent));                           // current value
    out.u8(static_cast<uint8_t>(m_nStatus));                              // status
}

void CUnitActCounter::CheckDownloadLinks(std::vector<UncarriedLink>& out) const
{
    CUnitAct::CheckDownloadLinks(out);
    if (m_linkCurrent.IsBound())
        out.push_back(UncarriedLink{this, kPortCurrent});
    if (m_linkStatus.IsBound())
        out.push_back(UncarriedLink{this, kPortStatus});
}

int CUnitActCounter::ShowProperties(UnitView* view)
{
    CPageCounter page;
    page.m_nCountSel = m_nCount != 0 ? 0 : 1;
    page.m_nResetSel = m_nReset != 0 ? 0 : 1;
    page.m_nAssign = m_nValue;
    RunStatementSheet(*this, view, kSheetCaption, {&page}, SheetParent::View);
    return 1;
}
