#include "editor/statements/UnitActDevice.h"

#include "editor/model/FixupList.h"
#include "editor/model/RecordWriters.h"
#include "editor/statements/PageDevice.h"
#include "editor/statements/StatementSheet.h"
#include "platform/Bytes.h"

namespace {

constexpr int kCaptionSpring = 11; // "Spring"

constexpr PortDef kSpringPorts[] = {
    MemberPort<CUnitAct, &CUnitAct::m_nValue, &CUnitAct::m_linkValue>(kCaptionSpring, PortKind::Integer,
                                                                      ValueKind::Int),
};

} // namespace

// ---- CUnitActBeep ---------------------------------------------------------------

CUnitActBeep::CUnitActBeep() : CUnitAct(kType) {}

std::string CUnitActBeep::GetName() const
{
    return StatementTypeName(kType);
}

void CUnitActBeep::Save(SaveContext& ctx) const
{
    CUnitAct::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    ctx.out.u8(m_byMode);                                                 // mode
}

int CUnitActBeep::GetSaveSize(const SaveScope& scope) const
{
    return CUnitAct::GetSaveSize(scope) + 2 + 1;
}

void CUnitActBeep::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitAct::Load(in, ctx);
    in.u16();                                                             // block version (0)
    m_byMode = in.u8();                                                   // mode
}

PortTable CUnitActBeep::GetPortTable() const
{
    return kSpringPorts;
}

void CUnitActBeep::FoldConstantLinks()
{
    FoldSignalLink(m_nValue, m_linkValue);
}

int CUnitActBeep::GetDownloadSize(DownloadContext& ctx)
{
    m_byDownMode = kDownModeLinked;
    return CUnit::GetDownloadSize(ctx) + 1 + OperandSize(1, m_linkValue);
}

void CUnitActBeep::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    m_byDownMode = kDownModeLinked;
    WriteStatementHead(out, ctx, StatementOpcode::Beep);
    out.u8(m_byMode);                                                     // mode
    WriteOperand(out, ctx, m_nValue, 1, m_linkValue);                     // switch, its reference
}

int CUnitActBeep::ShowProperties(UnitView* view)
{
    CPageBeep page;
    page.m_nMode = m_byMode;
    page.m_nSpring = m_nValue;
    RunStatementSheet(*this, view, kSheetCaption, {&page}, SheetParent::View);
    return 1;
}

// ---- CUnitActLcd ----------------------------------------------------------------

CUnitActLcd::CUnitActLcd() : CUnitAct(kType) {}

std::string CUnitActLcd::GetName() const
{
    return StatementTypeName(kType);
}

PortTable CUnitActLcd::GetPortTable() const
{
    return kSpringPorts;
}

void CUnitActLcd::FoldConstantLinks()
{
    FoldSignalLink(m_nValue, m_linkValue);
}

int CUnitActLcd::GetDownloadSize(DownloadContext& ctx)
{
    m_byDownMode = kDownModeLinked;
    return CUnit::GetDownloadSize(ctx) + OperandSize(1, m_linkValue);
}

void CUnitActLcd::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    m_byDownMode = kDownModeLinked;
    WriteStatementHead(out, ctx, StatementOpcode::Lcd);
    WriteOperand(out, ctx, m_nValue, 1, m_linkValue);                     // switch, its reference
}

int CUnitActLcd::ShowProperties(UnitView* view)
{
    if (m_nKind != kNoKind && CUnit::ShowProperties(view) == 1)
        return 1;
    CPageLcd page;
    page.m_nMode = m_nValue;
    RunStatementSheet(*this, view, kSheetCaption, {&page}, SheetParent::View);
    return 1;
}

// ---- CUnitActRtc ----------------------------------------------------------------

CUnitActRtc::CUnitActRtc() : CUnitAct(kType) {}

std::string CUnitActRtc::GetName() const
{
    return StatementTypeName(kType);
}

void CUnitActRtc::Save(SaveContext& ctx) const
{
    CUnitAct::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    ctx.out.u8(m_byField);                                                // clock field
}

int CUnitActRtc::GetSaveSize(const SaveScope& scope) const
{
    return CUnitAct::GetSaveSize(scope) + 2 + 1;
}

void CUnitActRtc::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitAct::Load(in, ctx);
    in.u16();                                                             // block version (1)
    m_byField = in.u8();                                                  // clock field
}

void CUnitActRtc::FoldConstantLinks()
{
    FoldUnsignedLink(m_nValue, m_linkValue, 1);
}

int CUnitActRtc::GetDownloadSize(DownloadContext& ctx)
{
    SetDownMode({&m_linkValue});
    return CUnit::GetDownloadSize(ctx) + 1 + OperandSize(1, m_linkValue);
}

void CUnitActRtc::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    WriteStatementHead(out, ctx, StatementOpcode::Rtc);
    out.u8(m_byField);                                                    // clock field
    WriteOperand(out, ctx, m_nValue, 1, m_linkValue);                     // value [ref]
}

int CUnitActRtc::ShowProperties(UnitView* view)
{
    CPageRtc page;
    page.m_nKind = m_byField;
    page.m_nValue = m_nValue;
    RunStatementSheet(*this, view, kSheetCaption, {&page}, SheetParent::View);
    return 1;
}
