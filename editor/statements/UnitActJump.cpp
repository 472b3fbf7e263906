#include "editor/statements/UnitActJump.h"

#include <algorithm>

#include "editor/statements/OperandFormat.h"
#include "editor/statements/PageAct.h"
#include "editor/statements/StatementSheet.h"
#include "platform/resources/ResourceModule.h"

CUnitActJump::CUnitActJump() : CUnitAct(kType) {}

std::string CUnitActJump::GetName() const
{
    return StatementTypeName(kType);
}

namespace {

constexpr PortDef kJumpPorts[] = {
    MemberPort<CUnitActJump, &CUnitActJump::m_nValue, &CUnitActJump::m_linkValue>(CUnitActJump::kCaptionScreenId,
                                                                                  PortKind::Screen, ValueKind::Int),
};

} // namespace

PortTable CUnitActJump::GetPortTable() const
{
    return kJumpPorts;
}

bool CUnitActJump::JumpsToScreen(const std::vector<uint32_t>& ids)
{
    if (std::find(ids.begin(), ids.end(), static_cast<uint32_t>(m_nValue)) != ids.end())
        return true;
    return CUnit::JumpsToScreen(ids);
}

void CUnitActJump::FoldConstantLinks()
{
    FoldUnsignedLink(m_nValue, m_linkValue, kValueWidth);
}

int CUnitActJump::GetDownloadSize(DownloadContext& ctx)
{
    SetDownMode({&m_linkValue});
    return CUnit::GetDownloadSize(ctx) + OperandSize(kValueWidth, m_linkValue);
}

void CUnitActJump::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    WriteStatementHead(out, ctx, StatementOpcode::Jump);
    WriteOperand(out, ctx, m_nValue, kValueWidth, m_linkValue);           // screen number [ref]
}

int CUnitActJump::ShowProperties(UnitView* view)
{
    CPageAct page;
    page.m_strCaption = platform::res::ResString(kPageCaption);
    page.m_strValue = FormatValueText(m_nValue, OperandFormat::Dec);
    page.SetUnsignedWidth(kValueWidth);
    RunStatementSheet(*this, view, kSheetCaption, {&page});
    return 1;
}
