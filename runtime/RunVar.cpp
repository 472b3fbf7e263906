#include "runtime/RunVar.h"

#include <bit>
#include <climits>
#include <cstring>

#include "common/Register.h"
#include "common/RequestRecord.h"
#include "common/records/PanelMemory.h"
#include "platform/Bytes.h"
#include "runtime/RunContext.h"
#include "runtime/RunData.h"

namespace {

constexpr int kBitsPerWord = 16;

// An index of a register operation; past every area (int) when it does not fit.
int Index(int64_t v)
{
    return v < 0 || v > INT_MAX ? -1 : static_cast<int>(v);
}

} // namespace

// ---- CRunVarPanel ----------------------------------------------------------------------

void CRunVarPanel::Load(RunLoad& load)
{
    CRunUnit::Load(load);
    PlcAddress address;
    records::AddressOperands operands;
    records::ReadAddressBlock(load.in, false, IsLinked(), address, &operands); // address block
    m_byAccess = DataTypeCode(address.DataType);
    m_byArea = address.ObjectType;
    m_a.m_dwValue = address.SegValue.size() > 0 ? address.SegValue[0] : 0;
    m_b.m_dwValue = address.SegValue.size() > 1 ? address.SegValue[1] : 0;
    m_wCount = static_cast<uint16_t>(address.RegNumber);
    if (IsLinked()) {
        m_a.m_op.Bind(load, operands.fields[0]);
        m_b.m_op.Bind(load, operands.fields[1]);
    }
}

CRegister* CRunVarPanel::Area(RunContext* ctx) const
{
    if (!ctx || !ctx->data)
        return nullptr;
    switch (m_byArea) {
    case kObjectPSB: return &ctx->data->Psb();
    case kObjectPSW: return &ctx->data->Psw();
    case kObjectPFW: return &ctx->data->Pfw();
    default: return nullptr;
    }
}

int CRunVarPanel::BitIndex(RunContext* ctx) const
{
    const int64_t a = FieldDWord(ctx, m_a);
    if (m_byArea == kObjectPSB)
        return Index(a);
    return Index(a * kBitsPerWord + FieldDWord(ctx, m_b));
}

// ---- CRunVarRead -----------------------------------------------------------------------

int CRunVarRead::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    if (!result)
        return 1;
    CRegister* area = Area(ctx);
    if (!area)
        return StopOnFault(ctx);
    const int a = Index(FieldDWord(ctx, m_a));
    const bool bits = m_byArea == kObjectPSB;
    switch (m_byAccess) {
    case kAccessBit: result->SetBool(area->GetBit(BitIndex(ctx))); break;
    case kAccessWord: result->SetWord(area->GetWord(a)); break;
    case kAccessDWord: result->SetDWord(area->GetDWord(a)); break;
    case kAccessBlock:
        if (bits) {
            result->Empty();
        } else {
            std::vector<uint8_t> block(static_cast<size_t>(m_wCount) * 2);
            if (a < 0 || a > INT_MAX / 2 || !area->ReadBlock(2 * a, block.data(), static_cast<int>(block.size())))
                std::fill(block.begin(), block.end(), 0);
            result->SetData(static_cast<int>(block.size()), block.data());
        }
        break;
    default: result->Empty(); break;
    }
    return 1;
}

// ---- CRunVarWrite ----------------------------------------------------------------------

void CRunVarWrite::Load(RunLoad& load)
{
    CRunVarPanel::Load(load);
    m_data.Load(load, IsLinked());                                        // length, operand, constant data
}

int CRunVarWrite::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    CRegister* area = Area(ctx);
    if (!area)
        return StopOnFault(ctx);
    // A statement the data pulls that stops on a fault stops this list too,
    // and nothing is written.
    CRunValue value;
    const CRunValue* linked = nullptr;
    if (m_data.m_data.IsBound()) {
        ctx->resultFlag = 0;
        if (m_data.m_data.Evaluate(ctx, &value))
            linked = &value;
        if (ctx->resultFlag.load() != 0)
            return 0;
    }
    const int a = Index(FieldDWord(ctx, m_a));
    const bool bits = m_byArea == kObjectPSB;
    switch (m_byAccess) {
    case kAccessBit: area->SetBit(BitIndex(ctx), static_cast<int>(m_data.Number(m_byAccess, linked))); break;
    case kAccessWord: area->SetWord(a, static_cast<WORD>(m_data.Number(m_byAccess, linked))); break;
    case kAccessDWord: area->SetDWord(a, m_data.Number(m_byAccess, linked)); break;
    case kAccessBlock: {
        const std::vector<uint8_t> data = m_data.Block(linked);
        if (!data.empty() && a >= 0 && (bits || a <= INT_MAX / 2))
            area->WriteBlock(bits ? a : 2 * a, data.data(), static_cast<int>(data.size()));
        break;
    }
    default: break;
    }
    if (result)
        result->Empty();
    return 1;
}
