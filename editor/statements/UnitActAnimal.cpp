#include "editor/statements/UnitActAnimal.h"

#include <stdexcept>
#include <string>

#include "editor/model/DownloadContext.h"
#include "editor/model/FixupList.h"
#include "editor/model/RecordWriters.h"
#include "editor/statements/PageAnimalRotate.h"
#include "editor/statements/StatementSheet.h"
#include "platform/Bytes.h"

namespace {

using A = CUnitActAnimal;

constexpr PortDef kAnimalPorts[] = {
    MemberPort<A, &A::m_nPermit, &A::m_linkPermit>(A::kCaptionPermit, PortKind::Bit, ValueKind::Int),
    MemberPort<A, &A::m_nValue, &A::m_linkValue>(A::kCaptionReset, PortKind::Bit, ValueKind::Int),
};

} // namespace

// ---- CUnitActAnimal -------------------------------------------------------------

CUnitActAnimal::CUnitActAnimal(int classType) : CUnitAct(classType) {}

void CUnitActAnimal::Save(SaveContext& ctx) const
{
    CUnitAct::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    ctx.out.u8(static_cast<uint8_t>(m_bRepeat));                          // repeat
    ctx.out.u8(static_cast<uint8_t>(m_nPermit));                          // permit
    SaveLink(ctx, m_linkPermit);                                          //   its link
}

int CUnitActAnimal::GetSaveSize(const SaveScope& scope) const
{
    return CUnitAct::GetSaveSize(scope) + 2 + 1 + 1 + GetLinkSaveSize(scope, m_linkPermit);
}

void CUnitActAnimal::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitAct::Load(in, ctx);
    in.u16();                                                             // block version (0)
    m_bRepeat = in.u8();                                                  // repeat
    m_nPermit = in.u8();                                                  // permit
    LoadLink(in, ctx, m_linkPermit);                                      //   its link
}

PortTable CUnitActAnimal::GetPortTable() const
{
    return kAnimalPorts;
}

Value CUnitActAnimal::GetPortValue(int port)
{
    return CUnit::GetPortValue(port);
}

void CUnitActAnimal::FoldConstantLinks()
{
    FoldSignalLink(m_nPermit, m_linkPermit);
    FoldSignalLink(m_nValue, m_linkValue);
}

// ---- CUnitActAnimalRotate: the sequence -----------------------------------------

CUnitActAnimalRotate::CUnitActAnimalRotate() : CUnitActAnimal(kType) {}

std::string CUnitActAnimalRotate::GetName() const
{
    return StatementTypeName(kType);
}

void CUnitActAnimalRotate::SetMode(int mode)
{
    if (mode != m_nMode)
        m_states.clear();
    m_nMode = mode;
}

void CUnitActAnimalRotate::SetStates(std::vector<int> states)
{
    if (states.size() > kMaxStates)
        throw std::length_error("a rotate animation takes at most 255 states");
    m_states = std::move(states);
}

// ---- CUnitActAnimalRotate: saved block ------------------------------------------

void CUnitActAnimalRotate::Save(SaveContext& ctx) const
{
    CUnitActAnimal::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    ctx.out.i32(m_nPeriod);                                               // period
    ctx.out.u8(static_cast<uint8_t>(m_bWrap));                            // wrap
    ctx.out.u8(static_cast<uint8_t>(m_nMode));                            // mode
    if (m_nMode == kModeRange) {
        ctx.out.i32(m_nStart);                                            // start
        ctx.out.i32(m_nEnd);                                              // end
        return;
    }
    ctx.out.u32(static_cast<uint32_t>(m_states.size()));                  // number of states
    for (int state : m_states)
        ctx.out.i32(state);                                               // states
}

int CUnitActAnimalRotate::GetSaveSize(const SaveScope& scope) const
{
    const int sequence = m_nMode == kModeRange ? 8 : 4 + 4 * static_cast<int>(m_states.size());
    return CUnitActAnimal::GetSaveSize(scope) + 2 + 4 + 1 + 1 + sequence;
}

void CUnitActAnimalRotate::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitActAnimal::Load(in, ctx);
    const uint16_t version = in.u16();                                    // block version
    m_nPeriod = in.i32();                                                 // period
    m_bWrap = version != 0 ? in.u8() : 0;                                 // wrap (not in version 0)
    m_nMode = in.u8();                                                    // mode
    m_states.clear();
    if (m_nMode == kModeRange) {
        m_nStart = in.i32();                                              // start
        m_nEnd = in.i32();                                                // end
        return;
    }
    const uint32_t count = in.u32();                                      // number of states
    if (count > kMaxStates)
        throw platform::TruncatedInput("rotate animation: " + std::to_string(count)
                                       + " states, more than the 255 a record can count");
    m_states.resize(in.count(count, 4, "rotate animation states"));
    for (int& state : m_states)
        state = in.i32();                                                 // states
}

// ---- CUnitActAnimalRotate: evaluation and download record -----------------------

Value CUnitActAnimalRotate::GetVarValue()
{
    return Value::None(ValueKind::NoValue);
}

int CUnitActAnimalRotate::GetDownloadSize(DownloadContext& ctx)
{
    if (m_states.size() > kMaxStates)
        throw DownloadError("A rotate animation has " + std::to_string(m_states.size())
                            + " states; its record counts 255 at most.");
    SetDownMode({&m_linkPermit, &m_linkValue});
    const int sequence = m_nMode == kModeRange ? 4 : 1 + 2 * static_cast<int>(m_states.size());
    return CUnit::GetDownloadSize(ctx) + OperandSize(1, m_linkPermit) + OperandSize(1, m_linkValue) + 1
           + (HasWrapByte() ? 1 : 0) + 2 + 1 + sequence;
}

void CUnitActAnimalRotate::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    WriteStatementHead(out, ctx, StatementOpcode::AnimalRotate);
    WriteOperand(out, ctx, m_nPermit, 1, m_linkPermit);                   // permit [ref]
    WriteOperand(out, ctx, m_nValue, 1, m_linkValue);                     // reset [ref]
    out.u8(static_cast<uint8_t>(m_bRepeat));                              // repeat
    if (HasWrapByte())
        out.u8(static_cast<uint8_t>(m_bWrap));                            // wrap
    out.u16(static_cast<uint16_t>(m_nPeriod));                            // period
    out.u8(static_cast<uint8_t>(m_nMode));                                // mode
    if (m_nMode == kModeRange) {
        out.u16(static_cast<uint16_t>(m_nStart));                         // start
        out.u16(static_cast<uint16_t>(m_nEnd));                           // end
        return;
    }
    out.u8(static_cast<uint8_t>(m_states.size()));                        // number of states
    for (int state : m_states)
        out.u16(static_cast<uint16_t>(state));                            // states
}

// ---- CUnitActAnimalRotate: sheet ------------------------------------------------

int CUnitActAnimalRotate::ShowProperties(UnitView* view)
{
    CPageAnimalRotate page;
    page.m_bEnable = m_nPermit;
    page.m_bRepeat = m_bRepeat;
    page.m_bWrap = m_bWrap;
    page.m_bReset = m_nValue;
    page.m_nMode = m_nMode;
    page.m_nPeriod = m_nPeriod;
    if (m_nMode == kModeRange) {
        page.m_nStart = m_nStart;
        page.m_nEnd = m_nEnd;
    } else {
        page.m_strStates = StateListText(m_states);
    }
    RunStatementSheet(*this, view, GetName(), {&page});
    return 1;
}
