/*
 * Keeps the start, end and step of a counting loop and writes them to the project file and the
 * panel record; the counting itself is not done here. Start and end can each come from a link,
 * while the step is a plain number in both formats. The current value takes part as a port only,
 * so other statements can link to it, and the save and download methods pass it by.
 */
#include "editor/statements/UnitActFor.h"

#include "editor/model/FixupList.h"
#include "editor/model/RecordWriters.h"
#include "editor/statements/PageFor.h"
#include "editor/statements/StatementSheet.h"
#include "platform/Bytes.h"

namespace {

using F = CUnitActFor;

// Port numbers are positions in this table and have to match kPortStart, kPortEnd and
// kPortCurrent. The third entry has kind NoValue because it is an output.
constexpr PortDef kForPorts[] = {
    MemberPort<F, &F::m_nValue, &F::m_linkValue>(43, PortKind::Integer, ValueKind::Int),
    MemberPort<F, &F::m_nEnd, &F::m_linkEnd>(44, PortKind::Integer, ValueKind::Int),
    MemberPort<F, &F::m_nCurrent, &F::m_linkCurrent>(27, PortKind::Integer, ValueKind::NoValue),
};

} // namespace

CUnitActFor::CUnitActFor() : CUnitAct(kType) {}

std::string CUnitActFor::GetName() const
{
    return StatementTypeName(kType);
}

void CUnitActFor::Save(SaveContext& ctx) const
{
    CUnitAct::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    ctx.out.i32(m_nEnd);                                                  // end value
    ctx.out.i32(m_nStep);                                                 // step
    SaveLink(ctx, m_linkEnd);                                             // end's link
}

int CUnitActFor::GetSaveSize(const SaveScope& scope) const
{
    return CUnitAct::GetSaveSize(scope) + 2 + 4 + 4 + GetLinkSaveSize(scope, m_linkEnd);
}

void CUnitActFor::Load(platform::ByteReader& in, LoadContext& ctx)
{
    // Fields are read in the order Save wrote them, after the base record. m_nCurrent and
    // m_linkCurrent are not in this block and are not set here.
    CUnitAct::Load(in, ctx);
    in.u16();                                                             // block version (0)
    m_nEnd = in.i32();                                                    // end value
    m_nStep = in.i32();                                                   // step
    LoadLink(in, ctx, m_linkEnd);                                         // end's link
}

PortTable CUnitActFor::GetPortTable() const
{
    return kForPorts;
}

Value CUnitActFor::GetPortValue(int port)
{
    // Caught before the base is asked, so that the stored m_nCurrent is never given out as if it
    // were the counter's value.
    if (port == kPortCurrent)
        return Value::None(ValueKind::NoValue);
    return CUnit::GetPortValue(port);
}

void CUnitActFor::FoldConstantLinks()
{
    FoldIntLink(m_nValue, m_linkValue);
    FoldIntLink(m_nEnd, m_linkEnd);
    FoldIntLink(m_nCurrent, m_linkCurrent);
}

int CUnitActFor::GetDownloadSize(DownloadContext& ctx)
{
    // Only start and end decide the mode, since the step has no link. With both unlinked the
    // operands and step add 4 + 4 + 4 = 12 bytes.
    SetDownMode({&m_linkValue, &m_linkEnd});
    return CUnit::GetDownloadSize(ctx) + OperandSize(4, m_linkValue) + OperandSize(4, m_linkEnd) + 4;
}

void CUnitActFor::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    WriteStatementHead(out, ctx, StatementOpcode::For);
    WriteOperand(out, ctx, m_nValue, 4, m_linkValue);                     // start [ref]
    WriteOperand(out, ctx, m_nEnd, 4, m_linkEnd);                         // end [ref]
    out.i32(m_nStep);                                                     // step
}

int CUnitActFor::ShowProperties(UnitView* view)
{
    CPageFor page;
    // The page works on copies of the three numbers; the statement itself is handed to the sheet
    // separately.
    page.m_nEnd = m_nEnd;
    page.m_nStart = m_nValue;
    page.m_nStep = m_nStep;
    RunStatementSheet(*this, view, kSheetCaption, {&page}, SheetParent::View);
    return 1;
}
