#include "runtime/RunVarDevice.h"

#include <mutex>

#include "common/records/AddressBlock.h"
#include "platform/Bytes.h"
#include "runtime/RunContext.h"
#include "runtime/RunData.h"
#include "runtime/RunPort.h"
#include "runtime/RunRequest.h"
#include "runtime/RunScreen.h"

namespace {

constexpr int kFlagWordPort1 = 26; // PFW26
constexpr int kFlagWordPort2 = 36; // PFW36
constexpr WORD kSwapWords = 0x0002;

} // namespace

DWORD PortWordOrder(RunContext* ctx, int port, DWORD value)
{
    if (!ctx || !ctx->data)
        return value;
    const WORD flags = ctx->data->Pfw().GetWord(port == 1 ? kFlagWordPort1 : kFlagWordPort2);
    return flags & kSwapWords ? (value << 16) | (value >> 16) : value;
}

// ---- CRunVarDevice ---------------------------------------------------------------------

void CRunVarDevice::Load(RunLoad& load)
{
    CRunUnit::Load(load);
    PlcAddress address;
    records::AddressOperands operands;
    records::ReadAddressBlock(load.in, true, IsLinked(), address, &operands); // address block
    m_byAccess = DataTypeCode(address.DataType);
    m_nPort = address.ComNO + 1;
    m_byVirtualStation = static_cast<uint8_t>(address.VirStaNO);
    m_station.m_dwValue = static_cast<uint32_t>(address.StationNO);
    m_byObject = address.ObjectType;
    m_reg.m_dwValue = address.SegValue.size() > 0 ? address.SegValue[0] : 0;
    m_second.m_dwValue = address.SegValue.size() > 1 ? address.SegValue[1] : 0;
    m_wCount = static_cast<uint16_t>(address.RegNumber);
    if (IsLinked()) {
        m_station.m_op.Bind(load, operands.station);
        m_reg.m_op.Bind(load, operands.fields[0]);
        m_second.m_op.Bind(load, operands.fields[1]);
    }
}

RequestRecord CRunVarDevice::Record(RunContext* ctx) const
{
    RequestRecord r;
    r.kind = kRequestRead;
    r.station = FieldLong(ctx, m_station);
    r.object = m_byObject;
    r.access = m_byAccess;
    r.reg = FieldLong(ctx, m_reg);
    r.bit = FieldLong(ctx, m_second);
    r.count = m_wCount;
    return r;
}

CRunPort* CRunVarDevice::Port(RunContext* ctx) const
{
    return ctx && ctx->data ? ctx->data->FindPort(m_nPort) : nullptr;
}

// ---- CRunVarReadDevice -----------------------------------------------------------------

int CRunVarReadDevice::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    if (!result)
        return 1;
    CRunPort* port = Port(ctx);
    if (!port) {
        result->Empty();
        return 1;
    }
    const RequestRecord record = Record(ctx);
    CRunValue value;
    bool held = false;
    {
        const std::lock_guard lock(port->ValueLock());
        if (m_pNode && RequestsMatch(m_held, record)) {
            m_pNode->GetValueLocked(value);
            m_pNode->Refresh();
            held = true;
        }
    }
    if (!held) {
        m_held = record;
        port->Request(record, &value, &m_pNode);
    }
    if (m_byAccess == kAccessDWord && value.GetKind() != kValueEmpty && value.GetKind() != kValueBuffer)
        value.SetDWord(PortWordOrder(ctx, m_nPort, value.GetDWord()));
    result->Copy(value);
    return 1;
}

// ---- CRunVarReadFixed ------------------------------------------------------------------

void CRunVarReadFixed::Load(RunLoad& load)
{
    CRunVarDevice::Load(load);
    m_wBlock = load.in.u16();                                             // read-block index
    m_wPlace = load.in.u16();                                             // place in the block
}

int CRunVarReadFixed::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    if (!result)
        return 1;
    CRunPort* port = Port(ctx);
    CRunReadBlock* block = m_pScreen ? m_pScreen->FindReadBlock(m_wBlock, m_nPort) : nullptr;
    if (!port || !block) {
        result->Empty();
        return 1;
    }
    port->DecodeReadBlock(Record(ctx), *result, block, m_wPlace);
    return 1;
}

// ---- CRunVarWriteDevice ----------------------------------------------------------------

void CRunVarWriteDevice::Load(RunLoad& load)
{
    CRunVarDevice::Load(load);
    m_data.Load(load, IsLinked());                                        // length, operand, constant data
}

CRunValue CRunVarWriteDevice::Value(RunContext* ctx) const
{
    CRunValue operand;
    const CRunValue* linked = m_data.m_data.Evaluate(ctx, &operand) ? &operand : nullptr;
    CRunValue value;
    switch (m_byAccess) {
    case kAccessBit:
    case kAccessByte: value.SetByte(static_cast<BYTE>(m_data.Number(m_byAccess, linked))); break;
    case kAccessWord: value.SetWord(static_cast<WORD>(m_data.Number(m_byAccess, linked))); break;
    case kAccessDWord: value.SetDWord(PortWordOrder(ctx, m_nPort, m_data.Number(m_byAccess, linked))); break;
    case kAccessBlock: {
        const std::vector<uint8_t> block = m_data.Block(linked);
        value.SetData(static_cast<int>(block.size()), block.data());
        break;
    }
    default: break;
    }
    return value;
}

int CRunVarWriteDevice::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    if (CRunPort* port = Port(ctx)) {
        RequestRecord record = Record(ctx);
        record.kind = kRequestWrite;
        CRunValue value = Value(ctx);
        port->Request(record, &value, nullptr);
    }
    if (result)
        result->Empty();
    return 1;
}
