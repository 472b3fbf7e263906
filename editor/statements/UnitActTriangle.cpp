/*
 * Implements two sibling statements that evaluate trigonometric functions, the first direct and
 * the second inverse, on one operand. The first reads its operand in a selectable format, the
 * second always as a float; either way the operand sits in the base's int field, with a float kept
 * as its bit pattern. Evaluation goes through ReadOperand, which covers both the link and the
 * constant. The write methods do not set the down mode themselves, so GetDownloadSize has to run
 * before WriteDownload.
 */
#include "editor/statements/UnitActTriangle.h"

#include <bit>

#include "common/ValueText.h"
#include "editor/model/FixupList.h"
#include "editor/model/RecordWriters.h"
#include "editor/statements/PageTriangle.h"
#include "editor/statements/StatementSheet.h"
#include "platform/Bytes.h"

// ---- CUnitActTriangle -----------------------------------------------------------

CUnitActTriangle::CUnitActTriangle() : CUnitAct(kType) {}

std::string CUnitActTriangle::GetName() const
{
    // The name follows the chosen function, so it changes when the function does.
    return NameByField(kTriangleNames, m_byFunction);
}

void CUnitActTriangle::Save(SaveContext& ctx) const
{
    CUnitAct::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    ctx.out.u8(static_cast<uint8_t>(m_nFormat));                          // format
    ctx.out.u8(m_byFunction);                                             // function
    ctx.out.u8(m_byUnit);                                                 // unit
}

int CUnitActTriangle::GetSaveSize(const SaveScope& scope) const
{
    // Two bytes of version, then one each for format, function and unit.
    return CUnitAct::GetSaveSize(scope) + 2 + 3;
}

void CUnitActTriangle::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitAct::Load(in, ctx);
    in.u16();                                                             // block version (0)
    m_nFormat = in.u8();                                                  // format
    m_byFunction = in.u8();                                               // function
    m_byUnit = in.u8();                                                   // unit
}

Value CUnitActTriangle::GetPortValue(int port)
{
    if (port != kPortValue)
        return Value::None(ValueKind::Invalid);
    // Kind None is the sign that the link gave nothing, and only then does the constant apply.
    // Other kinds are passed on as they are, including those that carry no value.
    Value v = EvalLink(m_linkValue);
    if (v.kind != ValueKind::None)
        return v;
    // The bits are reinterpreted, not converted: a stored 0x3F800000 reads as 1.0.
    if (m_nFormat == statement_math::kKindFloat)
        return Value::Real(std::bit_cast<float>(m_nValue));
    return Value::Integer(ValueKind::Int, m_nValue);
}

void CUnitActTriangle::FoldConstantLinks()
{
    // The float flag must use the same test as GetPortValue and GetVarValue, so that a folded
    // constant is stored in the form they read.
    FoldOperand(m_nValue, m_linkValue, m_nFormat == statement_math::kKindFloat);
}

Value CUnitActTriangle::GetVarValue()
{
    namespace sm = statement_math;
    sm::Field operand;
    int kind = ValueKind::None;
    // On failure kind holds the reason, and it is passed on so that the caller sees why there is
    // no value.
    if (!ReadOperand(m_linkValue, m_nValue, m_nFormat == sm::kKindFloat, operand, kind))
        return Value::None(kind);
    const double angle = sm::TriangleAngle(operand, m_nFormat);
    // Only kUnitAngle is compared, so every other unit byte, even an unexpected one from a loaded
    // block, counts as the second unit.
    return ResultValue(sm::Trigonometric(angle, m_byFunction, m_byUnit != kUnitAngle, m_nFormat));
}

int CUnitActTriangle::GetDownloadSize(DownloadContext& ctx)
{
    SetDownMode({&m_linkValue});
    // The 3 stands for function, unit and format; OperandSize adds the four operand bytes and the
    // reference.
    return CUnit::GetDownloadSize(ctx) + 3 + OperandSize(4, m_linkValue);
}

void CUnitActTriangle::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    WriteStatementHead(out, ctx, StatementOpcode::Triangle);
    // The order here is function, unit, format, whereas the saved block puts the format first, so
    // the two layouts cannot share code.
    out.u8(m_byFunction);                                                 // function
    out.u8(m_byUnit);                                                     // unit
    out.u8(static_cast<uint8_t>(m_nFormat));                              // format
    WriteOperand(out, ctx, m_nValue, 4, m_linkValue);                     // operand [ref]
}

int CUnitActTriangle::ShowProperties(UnitView* view)
{
    CPageTriangle page;
    page.m_nFormat = m_nFormat;
    page.m_nFunction = m_byFunction;
    page.m_nUnit = m_byUnit;
    // Operand text is made for formats 0 to 3 only; with another format the page keeps its initial
    // text.
    if (m_nFormat >= 0 && m_nFormat <= 3)
        page.m_strOperand = FormatValueText(m_nValue, OperandFormatOf(m_nFormat));
    RunStatementSheet(*this, view, kSheetCaption, {&page}, SheetParent::View);
    return 1;
}

// ---- CUnitActATriangle ----------------------------------------------------------

CUnitActATriangle::CUnitActATriangle() : CUnitAct(kType) {}

std::string CUnitActATriangle::GetName() const
{
    return NameByField(kATriangleNames, m_byFunction);
}

void CUnitActATriangle::Save(SaveContext& ctx) const
{
    CUnitAct::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    ctx.out.u8(m_byFunction);                                             // function
    ctx.out.u8(m_byUnit);                                                 // unit
}

int CUnitActATriangle::GetSaveSize(const SaveScope& scope) const
{
    // One byte less than the sibling's block, because the operand is always a float and no format
    // is saved.
    return CUnitAct::GetSaveSize(scope) + 2 + 2;
}

void CUnitActATriangle::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitAct::Load(in, ctx);
    // The version is read only to step past it; both versions are taken to have the same layout.
    in.u16();                                                             // block version (0 or 1)
    m_byFunction = in.u8();                                               // function
    m_byUnit = in.u8();                                                   // unit
}

void CUnitActATriangle::FoldConstantLinks()
{
    // The fixed true matches GetVarValue and ShowProperties, which both treat m_nValue as float
    // bits.
    FoldOperand(m_nValue, m_linkValue, true);
}

Value CUnitActATriangle::GetVarValue()
{
    namespace sm = statement_math;
    sm::Field operand;
    int kind = ValueKind::None;
    if (!ReadOperand(m_linkValue, m_nValue, true, operand, kind))
        return Value::None(kind);
    // Narrowed to single precision, the precision of the operand in the download record.
    const auto input = static_cast<float>(sm::TypedNumber(operand, sm::kKindFloat));
    return ResultValue(sm::InverseTrigonometric(input, m_byFunction, m_byUnit != kUnitAngle));
}

int CUnitActATriangle::GetDownloadSize(DownloadContext& ctx)
{
    SetDownMode({&m_linkValue});
    return CUnit::GetDownloadSize(ctx) + 2 + OperandSize(4, m_linkValue);
}

void CUnitActATriangle::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    WriteStatementHead(out, ctx, StatementOpcode::ATriangle);
    out.u8(m_byFunction);                                                 // function
    out.u8(m_byUnit);                                                     // unit
    WriteOperand(out, ctx, m_nValue, 4, m_linkValue);                     // operand (float bits) [ref]
}

int CUnitActATriangle::ShowProperties(UnitView* view)
{
    CPageATriangle page;
    // A numeric cast would be wrong here: it would show a stored 1.0 as 1065353216.
    page.m_fOperand = std::bit_cast<float>(m_nValue);
    page.m_nFunction = m_byFunction;
    page.m_nUnit = m_byUnit;
    RunStatementSheet(*this, view, kSheetCaption, {&page}, SheetParent::View);
    return 1;
}
