/*
 * Holds X and Y as raw 32-bit words, each with a format that says whether the word is an int or
 * the bits of a float. Port values, constant folding, evaluation and the sheet's texts all read a
 * word together with its format. The shared class does nearly all the work; the power and root
 * classes add a function for Evaluate and an opcode for WriteExponentRecord. Save, Load and
 * GetSaveSize describe one byte layout, and GetDownloadSize and WriteExponentRecord another, so a
 * changed field has to change in each method of its group.
 */
#include "editor/statements/UnitActExponent.h"

#include <bit>

#include "common/ValueText.h"
#include "editor/model/FixupList.h"
#include "editor/model/RecordWriters.h"
#include "editor/statements/PageExponent.h"
#include "editor/statements/StatementSheet.h"
#include "platform/Bytes.h"

namespace {

namespace sm = statement_math;

// An entry's position is its port number, so X has to stay first and Y second to agree with kPortX
// and kPortY. The kinds here are fixed to integer even for a float operand; GetPortValue looks at
// the format instead.
constexpr PortDef kExponentPorts[] = {
    MemberPort<CUnitActExponent, &CUnitActExponent::m_nValue, &CUnitActExponent::m_linkValue>(
        CUnitActExponent::kCaptionX, PortKind::Integer, ValueKind::Int),
    MemberPort<CUnitActExponent, &CUnitActExponent::m_nValueY, &CUnitActExponent::m_linkY>(
        CUnitActExponent::kCaptionY, PortKind::Integer, ValueKind::Int),
};

bool IsFloat(int format)
{
    return format == sm::kKindFloat;
}

} // namespace

CUnitActExponent::CUnitActExponent(int classType) : CUnitAct(classType) {}

// ---- Saved block ----------------------------------------------------------------

void CUnitActExponent::Save(SaveContext& ctx) const
{
    CUnitAct::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    ctx.out.u8(static_cast<uint8_t>(m_nFormatX));                         // X format
    ctx.out.i32(m_nValueY);                                               // Y
    ctx.out.u8(static_cast<uint8_t>(m_nFormatY));                         // Y format
    SaveLink(ctx, m_linkY);                                               // link of Y
}

int CUnitActExponent::GetSaveSize(const SaveScope& scope) const
{
    // Follows Save term by term: 2 + 1 + 4 + 1 = 8 bytes, plus the link of Y. X itself is missing
    // from the sum because this block adds only its format.
    return CUnitAct::GetSaveSize(scope) + 2 + 1 + 4 + 1 + GetLinkSaveSize(scope, m_linkY);
}

void CUnitActExponent::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitAct::Load(in, ctx);
    in.u16();                                                             // block version (0)
    m_nFormatX = in.u8();                                                 // X format
    m_nValueY = in.i32();                                                 // Y
    m_nFormatY = in.u8();                                                 // Y format
    LoadLink(in, ctx, m_linkY);                                           // link of Y
}

// ---- Ports ----------------------------------------------------------------------

PortTable CUnitActExponent::GetPortTable() const
{
    return kExponentPorts;
}

Value CUnitActExponent::GetPortValue(int port)
{
    if (port != kPortX && port != kPortY)
        return Value::None(ValueKind::Invalid);
    const LinkRecord& link = port == kPortX ? m_linkValue : m_linkY;
    // A link's value wins; kind None means the link gave nothing to use, and only then does the
    // stored constant count.
    Value v = EvalLink(link);
    if (v.kind != ValueKind::None)
        return v;
    const int bits = port == kPortX ? m_nValue : m_nValueY;
    // The same bits mean different numbers by format: 0x3F800000 is 1.0 as a float but 1065353216
    // as an int, hence bit_cast and not a numeric conversion.
    if (IsFloat(port == kPortX ? m_nFormatX : m_nFormatY))
        return Value::Real(std::bit_cast<float>(bits));
    return Value::Integer(ValueKind::Int, bits);
}

void CUnitActExponent::FoldConstantLinks()
{
    FoldOperand(m_nValue, m_linkValue, IsFloat(m_nFormatX));
    FoldOperand(m_nValueY, m_linkY, IsFloat(m_nFormatY));
}

// ---- Evaluation -----------------------------------------------------------------

Value CUnitActExponent::GetVarValue()
{
    // The shared class has no operation of its own and so no result; the two subclasses override
    // this and go through Evaluate.
    return Value::None(ValueKind::None);
}

Value CUnitActExponent::Evaluate(sm::Result (*compute)(double x, double y, bool floatResult))
{
    sm::Field x, y;
    int kind = ValueKind::None;
    // A failed read puts its reason in kind, which is passed on as the kind of the empty result. Y
    // is not read once X has failed.
    if (!ReadOperand(m_linkValue, m_nValue, IsFloat(m_nFormatX), x, kind))
        return Value::None(kind);
    if (!ReadOperand(m_linkY, m_nValueY, IsFloat(m_nFormatY), y, kind))
        return Value::None(kind);
    // One float operand is enough for a float result: int 2 to the power float 0.5 stays about
    // 1.414, while int 2 to the power int 3 gives the int 8.
    const bool floatResult = IsFloat(m_nFormatX) || IsFloat(m_nFormatY);
    return ResultValue(compute(sm::TypedNumber(x, m_nFormatX), sm::TypedNumber(y, m_nFormatY), floatResult));
}

// ---- Download record ------------------------------------------------------------

int CUnitActExponent::GetDownloadSize(DownloadContext& ctx)
{
    SetDownMode({&m_linkValue, &m_linkY});
    // Each operand takes a format byte and a 4-byte word, so two unlinked ones add 10 bytes;
    // OperandSize adds the reference of a linked one. The sum has to equal what
    // WriteExponentRecord puts after the head.
    return CUnit::GetDownloadSize(ctx) + 1 + OperandSize(4, m_linkValue) + 1 + OperandSize(4, m_linkY);
}

void CUnitActExponent::WriteExponentRecord(platform::ByteWriter& out, DownloadContext& ctx, StatementOpcode opcode)
{
    WriteStatementHead(out, ctx, opcode);
    out.u8(static_cast<uint8_t>(m_nFormatX));                             // X format
    WriteOperand(out, ctx, m_nValue, 4, m_linkValue);                     // X [ref]
    out.u8(static_cast<uint8_t>(m_nFormatY));                             // Y format
    WriteOperand(out, ctx, m_nValueY, 4, m_linkY);                        // Y [ref]
}

// ---- Sheet ----------------------------------------------------------------------

int CUnitActExponent::ShowProperties(UnitView* view)
{
    CPageExponent page;
    page.m_nFormatX = m_nFormatX;
    page.m_nFormatY = m_nFormatY;
    // The page edits text, so the word is formatted by its operand's format; printed as a plain
    // int, a float 1.0 would show up as 1065353216.
    page.m_strX = FormatValueText(m_nValue, OperandFormatOf(m_nFormatX));
    page.m_strY = FormatValueText(m_nValueY, OperandFormatOf(m_nFormatY));
    RunStatementSheet(*this, view, kSheetCaption, {&page}, SheetParent::View);
    return 1;
}

// ---- The two statements ---------------------------------------------------------

CUnitActExponentPow::CUnitActExponentPow() : CUnitActExponent(kType) {}

std::string CUnitActExponentPow::GetName() const
{
    return StatementTypeName(kType);
}

Value CUnitActExponentPow::GetVarValue()
{
    return Evaluate(&sm::Power);
}

void CUnitActExponentPow::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    WriteExponentRecord(out, ctx, StatementOpcode::ExponentPow);
}

CUnitActExponentSqrt::CUnitActExponentSqrt() : CUnitActExponent(kType) {}

std::string CUnitActExponentSqrt::GetName() const
{
    return StatementTypeName(kType);
}

Value CUnitActExponentSqrt::GetVarValue()
{
    // X = 27 and Y = 3 give 3, the cube root; Y is the degree of the root, not the exponent.
    return Evaluate(&sm::Root);
}

void CUnitActExponentSqrt::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    WriteExponentRecord(out, ctx, StatementOpcode::ExponentSqrt);
}
