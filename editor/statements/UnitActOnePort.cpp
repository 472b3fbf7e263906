#include "editor/statements/UnitActOnePort.h"

#include "common/ValueText.h"
#include "editor/model/RecordWriters.h"
#include "editor/statements/PageAct.h"
#include "editor/statements/PagePassword.h"
#include "editor/statements/StatementSheet.h"
#include "platform/Bytes.h"
#include "platform/resources/ResourceModule.h"

namespace {

namespace sm = statement_math;

constexpr PortDef OnePort(int captionId, int kind)
{
    return MemberPort<CUnitAct, &CUnitAct::m_nValue, &CUnitAct::m_linkValue>(captionId, kind, ValueKind::Int);
}

constexpr OnePortClass kDatalocationInput{StatementType::DatalocationInput, OnePort(34, PortKind::Character), 4,
                                          36, 37, true};
constexpr OnePortClass kInput{StatementType::Input, OnePort(45, PortKind::Character), 1, 47, 48, true};
constexpr OnePortClass kNot{StatementType::Not, OnePort(CUnitAct::kCaptionOperand, PortKind::Integer), 1, 57818,
                            CUnitAct::kCaptionOperand, false};
constexpr OnePortClass kOpenpassword{StatementType::OpenPassword, OnePort(61, PortKind::Integer), 4, 57819, 60, false};
constexpr OnePortClass kSpecial{StatementType::Special, OnePort(103, PortKind::Integer), 1, 102, 103, false, false};
constexpr OnePortClass kPassword{StatementType::Password, OnePort(67, PortKind::Integer), 1,
                                 CUnitActPassword::kSheetCaption, 67, false, false};

} // namespace

// ---- CUnitActOnePort ------------------------------------------------------------

CUnitActOnePort::CUnitActOnePort(const OnePortClass& kind) : CUnitAct(kind.type), m_kind(&kind) {}

std::string CUnitActOnePort::GetName() const
{
    return StatementTypeName(Kind().type);
}

PortTable CUnitActOnePort::GetPortTable() const
{
    return PortTable(&Kind().port, 1);
}

void CUnitActOnePort::FoldConstantLinks()
{
    FoldUnsignedLink(m_nValue, m_linkValue, Kind().width);
}

int CUnitActOnePort::GetDownloadSize(DownloadContext& ctx)
{
    if (!Kind().carriesLink) {
        m_byDownMode = kDownModeLinked;
        return CUnit::GetDownloadSize(ctx) + Kind().width;
    }
    SetDownMode({&m_linkValue});
    return CUnit::GetDownloadSize(ctx) + OperandSize(Kind().width, m_linkValue);
}

void CUnitActOnePort::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    if (Kind().carriesLink) {
        WriteStatementHead(out, ctx, *FixedOpcodeOf(Kind().type));
        WriteOperand(out, ctx, m_nValue, Kind().width, m_linkValue);     // value [ref]
        return;
    }
    m_byDownMode = kDownModeLinked;
    WriteStatementHead(out, ctx, *FixedOpcodeOf(Kind().type));
    for (int i = 0; i < Kind().width; ++i)                                // value, never a reference
        out.u8(static_cast<uint8_t>(static_cast<uint32_t>(m_nValue) >> (8 * i)));
}

void CUnitActOnePort::CheckDownloadLinks(std::vector<UncarriedLink>& out) const
{
    CUnitAct::CheckDownloadLinks(out);
    if (!Kind().carriesLink && m_linkValue.IsBound())
        out.push_back(UncarriedLink{this, kPortValue});
}

int CUnitActOnePort::ShowProperties(UnitView* view)
{
    CPageAct page;
    page.m_strCaption = platform::res::ResString(Kind().pageCaption);
    page.m_strValue = FormatValueText(m_nValue, Kind().hex ? OperandFormat::Hex : OperandFormat::Dec);
    if (Kind().width < 4)
        page.SetUnsignedWidth(Kind().width);
    RunStatementSheet(*this, view, Kind().sheetCaption, {&page});
    return 1;
}

// ---- The classes ----------------------------------------------------------------

CUnitActDatalocationInput::CUnitActDatalocationInput() : CUnitActOnePort(kDatalocationInput) {}

CUnitActInput::CUnitActInput() : CUnitActOnePort(kInput) {}

CUnitActNot::CUnitActNot() : CUnitActOnePort(kNot) {}

void CUnitActNot::FoldConstantLinks()
{
    FoldSignalLink(m_nValue, m_linkValue);
}

Value CUnitActNot::GetVarValue()
{
    bool signal = false;
    int kind = ValueKind::None;
    if (!ReadSignal(m_linkValue, m_nValue, signal, kind))
        return Value::None(kind);
    return Value::Integer(ValueKind::Input, sm::LogicNot(signal).integer);
}

CUnitActOpenpassword::CUnitActOpenpassword() : CUnitActOnePort(kOpenpassword) {}

Value CUnitActOpenpassword::GetVarValue()
{
    return Value::None(ValueKind::NoValue);
}

CUnitActSpecial::CUnitActSpecial() : CUnitActOnePort(kSpecial) {}

Value CUnitActSpecial::GetVarValue()
{
    return Value::None(ValueKind::NoValue);
}

// ---- CUnitActPassword ------------------------------------------------------------

CUnitActPassword::CUnitActPassword() : CUnitActOnePort(kPassword) {}

Value CUnitActPassword::GetVarValue()
{
    if (m_nValue == 0 && !m_linkValue.IsBound())
        return Value::Integer(ValueKind::Input, 1);
    return Value::None(ValueKind::NoValue);
}

int CUnitActPassword::ShowProperties(UnitView* view)
{
    CPagePassword page;
    page.m_nLevel = m_nValue;
    RunStatementSheet(*this, view, kSheetCaption, {&page});
    return 1;
}
