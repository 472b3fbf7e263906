#include "editor/statements/UnitActLight.h"

#include <algorithm>

#include "editor/model/DownloadContext.h"
#include "editor/model/FixupList.h"
#include "editor/model/RecordWriters.h"
#include "editor/statements/PageLight.h"
#include "editor/statements/StatementSheet.h"
#include "platform/Bytes.h"

namespace {

using L = CUnitActLight;

constexpr PortDef kLightPorts[] = {
    MemberPort<L, &L::m_nListSlot, &L::m_linkValue>(L::kCaptionUseData, PortKind::Integer, ValueKind::Bytes),
};

} // namespace

CUnitActLight::CUnitActLight() : CUnitAct(kType) {}

std::string CUnitActLight::GetName() const
{
    return StatementTypeName(kType);
}

void CUnitActLight::SetLeds(std::vector<uint8_t> leds)
{
    m_nValue = static_cast<int>(leds.size());
    m_ledList = std::move(leds);
}

std::vector<uint8_t> CUnitActLight::ListBytes() const
{
    std::vector<uint8_t> bytes = m_ledList;
    bytes.resize(static_cast<size_t>(std::max(m_nValue, 0)), 0);
    return bytes;
}

// ---- Saved block ----------------------------------------------------------------

void CUnitActLight::Save(SaveContext& ctx) const
{
    CUnitAct::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    ctx.out.bytes(ListBytes());                                           // the LED numbers
}

int CUnitActLight::GetSaveSize(const SaveScope& scope) const
{
    return CUnitAct::GetSaveSize(scope) + 2 + std::max(m_nValue, 0);
}

void CUnitActLight::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitAct::Load(in, ctx);
    in.u16();                                                             // block version (1)
    if (m_nValue < 0 || m_nValue > kMaxLeds)
        throw UnitLoadError("A Light statement counts " + std::to_string(m_nValue) + " LEDs; a list holds 0 to "
                            + std::to_string(kMaxLeds) + ".");
    m_ledList = in.bytes(in.count(static_cast<size_t>(m_nValue), 1, "LED count")); // the LED numbers
}

// ---- Port and folding -----------------------------------------------------------

PortTable CUnitActLight::GetPortTable() const
{
    return kLightPorts;
}

Value CUnitActLight::GetPortValue(int port)
{
    if (port != kPortValue)
        return Value::None(ValueKind::Invalid);
    if (m_linkValue.IsBound())
        return EvalLink(m_linkValue);
    return Value::Bytes(ListBytes());
}

void CUnitActLight::SetPortValue(int, int) {}

void CUnitActLight::FoldConstantLinks()
{
    if (!m_linkValue.IsBound())
        return;
    Value v = EvalLink(m_linkValue);
    if ((v.kind & 0xFF) != ValueKind::Bytes)
        return;
    if (auto* bytes = std::get_if<std::vector<uint8_t>>(&v.data))
        SetLeds(std::move(*bytes));
}

// ---- Download record ------------------------------------------------------------

int CUnitActLight::GetDownloadSize(DownloadContext& ctx)
{
    if (m_nValue > kMaxLeds)
        throw DownloadError("A Light statement takes " + std::to_string(m_nValue) + " LEDs from its link; its "
                            "record counts " + std::to_string(kMaxLeds) + " at most.");
    SetDownMode({&m_linkValue});
    return CUnit::GetDownloadSize(ctx) + OperandSize(1, m_linkValue) + std::max(m_nValue, 0);
}

void CUnitActLight::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    WriteStatementHead(out, ctx, StatementOpcode::Light);
    WriteOperand(out, ctx, m_nValue, 1, m_linkValue);                     // count [ref]
    out.bytes(ListBytes());                                               // the LED numbers
}

int CUnitActLight::ShowProperties(UnitView* view)
{
    CPageLight page;
    page.m_leds = ListBytes();
    RunStatementSheet(*this, view, "Light", {&page});
    return 1;
}
