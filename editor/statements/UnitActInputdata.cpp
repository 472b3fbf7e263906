#include "editor/statements/UnitActInputdata.h"

#include "editor/model/FixupList.h"
#include "editor/model/RecordWriters.h"
#include "editor/statements/PageInput.h"
#include "editor/statements/StatementSheet.h"
#include "platform/Bytes.h"

namespace {

using I = CUnitActInputdata;

constexpr PortDef kInputdataPorts[] = {
    MemberPort<I, &I::m_nTotalDigits, &I::m_linkTotalDigits>(49, PortKind::Integer, ValueKind::Int),
    MemberPort<I, &I::m_nFloatDigits, &I::m_linkFloatDigits>(50, PortKind::Integer, ValueKind::Int),
    MemberPort<I, &I::m_nResult, &I::m_linkResult>(51, PortKind::Bit, ValueKind::Input),
    MemberPort<I, &I::m_byInputValue, &I::m_linkInputValue>(52, PortKind::OwnType, ValueKind::NoValue),
    MemberPort<I, &I::m_byContent, &I::m_linkContent>(53, PortKind::Integer, ValueKind::NoValue),
    MemberPort<I, &I::m_nStatus, &I::m_linkStatus>(54, PortKind::Bit, ValueKind::NoValue),
};

} // namespace

CUnitActInputdata::CUnitActInputdata() : CUnitAct(kType) {}

std::string CUnitActInputdata::GetName() const
{
    return StatementTypeName(kType);
}

void CUnitActInputdata::Save(SaveContext& ctx) const
{
    CUnitAct::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    ctx.out.u8(static_cast<uint8_t>(m_nMode));                            // mode
    ctx.out.u8(static_cast<uint8_t>(m_nFormat));                          // format
    ctx.out.u8(static_cast<uint8_t>(m_nResult));                          // result choice
    ctx.out.u8(static_cast<uint8_t>(m_nTotalDigits));                     // total digits
    ctx.out.u8(static_cast<uint8_t>(m_nFloatDigits));                     // float digits
    ctx.out.u8(static_cast<uint8_t>(m_byInputValue));                     // value
    ctx.out.u8(static_cast<uint8_t>(m_byContent));                        // content
    ctx.out.u8(static_cast<uint8_t>(m_nStatus));                          // status
    ctx.out.u8(static_cast<uint8_t>(m_nSource));                          // source
    SaveLink(ctx, m_linkContent);                                         // links of ports 4, 3, 0, 1, 2, 5
    SaveLink(ctx, m_linkInputValue);
    SaveLink(ctx, m_linkTotalDigits);
    SaveLink(ctx, m_linkFloatDigits);
    SaveLink(ctx, m_linkResult);
    SaveLink(ctx, m_linkStatus);
}

int CUnitActInputdata::GetSaveSize(const SaveScope& scope) const
{
    int size = CUnitAct::GetSaveSize(scope) + 2 + 9;
    for (const LinkRecord* link : {&m_linkContent, &m_linkInputValue, &m_linkTotalDigits, &m_linkFloatDigits,
                                   &m_linkResult, &m_linkStatus})
        size += GetLinkSaveSize(scope, *link);
    return size;
}

void CUnitActInputdata::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitAct::Load(in, ctx);
    const uint16_t version = in.u16();                                    // block version
    m_nMode = in.u8();                                                    // mode
    m_nFormat = in.u8();                                                  // format
    m_nResult = in.u8();                                                  // result choice
    m_nTotalDigits = in.u8();                                             // total digits
    m_nFloatDigits = in.u8();                                             // float digits
    m_byInputValue = in.u8();                                             // value
    m_byContent = in.u8();                                                // content
    m_nStatus = in.u8();                                                  // status
    m_nSource = version > 1 ? in.u8() : kUserInput;                       // source
    LoadLink(in, ctx, m_linkContent);                                     // links of ports 4, 3, 0, 1, 2, 5
    LoadLink(in, ctx, m_linkInputValue);
    LoadLink(in, ctx, m_linkTotalDigits);
    LoadLink(in, ctx, m_linkFloatDigits);
    LoadLink(in, ctx, m_linkResult);
    LoadLink(in, ctx, m_linkStatus);
}

PortTable CUnitActInputdata::GetPortTable() const
{
    return kInputdataPorts;
}

Value CUnitActInputdata::GetPortValue(int port)
{
    if (port >= kPortValue && port <= kPortStatus)
        return Value::None(ValueKind::NoValue);
    return CUnit::GetPortValue(port);
}

void CUnitActInputdata::SetPortValue(int port, int value)
{
    if (port == kPortValue || port == kPortContent)
        value &= 0xFF;
    CUnitAct::SetPortValue(port, value);
}

void CUnitActInputdata::FoldConstantLinks()
{
    FoldByteLink(m_nTotalDigits, m_linkTotalDigits);
    FoldByteLink(m_nFloatDigits, m_linkFloatDigits);
    FoldIntLink(m_nResult, m_linkResult);
}

Value CUnitActInputdata::GetVarValue()
{
    return Value::None(ValueKind::NoValue);
}

int CUnitActInputdata::GetDownloadSize(DownloadContext& ctx)
{
    const int base = CUnit::GetDownloadSize(ctx);
    if (m_nMode == kText) {
        SetDownMode({&m_linkContent, &m_linkTotalDigits});
        return base + OperandSize(1, m_linkContent) + OperandSize(1, m_linkTotalDigits) + 1;
    }
    SetDownMode({&m_linkContent, &m_linkTotalDigits, &m_linkFloatDigits, &m_linkResult});
    return base + OperandSize(1, m_linkContent) + 1 + OperandSize(1, m_linkTotalDigits)
           + OperandSize(1, m_linkFloatDigits) + OperandSize(1, m_linkResult);
}

void CUnitActInputdata::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    WriteStatementHead(out, ctx, InputDataOpcode(m_nMode));
    WriteOperand(out, ctx, m_byContent, 1, m_linkContent);                // content [ref]
    if (m_nMode == kText) {
        WriteOperand(out, ctx, m_nTotalDigits, 1, m_linkTotalDigits);     // total digits [ref]
        out.u8(static_cast<uint8_t>(m_nSource));                          // source
        return;
    }
    out.u8(static_cast<uint8_t>(m_nFormat));                              // format
    WriteOperand(out, ctx, m_nTotalDigits, 1, m_linkTotalDigits);         // total digits [ref]
    WriteOperand(out, ctx, m_nFloatDigits, 1, m_linkFloatDigits);         // float digits [ref]
    WriteOperand(out, ctx, m_nResult == kResultRight ? 1 : 0, 1, m_linkResult); // result flag [ref]
}

void CUnitActInputdata::CheckDownloadLinks(std::vector<UncarriedLink>& out) const
{
    CUnitAct::CheckDownloadLinks(out);
    if (m_linkInputValue.IsBound())
        out.push_back(UncarriedLink{this, kPortValue});
    if (m_linkStatus.IsBound())
        out.push_back(UncarriedLink{this, kPortStatus});
}

int CUnitActInputdata::ShowProperties(UnitView* view)
{
    CPageInputdata page;
    page.m_nTotalDigits = m_nTotalDigits;
    page.m_nFloatDigits = m_nFloatDigits;
    page.m_nMode = m_nMode;
    page.m_nFormat = m_nFormat;
    page.m_nResult = m_nResult;
    page.m_nSource = m_nSource;
    RunStatementSheet(*this, view, kSheetCaption, {&page});
    return 1;
}
