/*
 * Saves, evaluates, downloads and edits the statements that take two operands and an operator.
 * CUnitActOpte holds what the three concrete statements share: the port table, the right operand
 * with its link, and the common part of the saved record. Compare and General append their formats
 * to that record and read the operands as int or float by them; Logic appends nothing and treats
 * both operands as signals. An operand is its link's value while the link is bound, else its
 * stored 32 bits. GetDownloadSize also settles the mode through SetDownMode and WriteDownload does
 * not, so the size has to be asked for first.
 */
#include "editor/statements/UnitActOpte.h"

#include <bit>

#include "editor/model/FixupList.h"
#include "editor/model/RecordWriters.h"
#include "editor/statements/PageOpte.h"
#include "editor/statements/StatementSheet.h"
#include "platform/Bytes.h"

namespace {

namespace sm = statement_math;

using O = CUnitActOpte;

// A port's number is its place in this table, so the rows must stay in the order of kPortLeft (0)
// and kPortRight (1). Each row ties a caption to the member with the number and the member with
// its link.
constexpr PortDef kOptePorts[] = {
    MemberPort<O, &O::m_nValue, &O::m_linkValue>(O::kCaptionLeft, PortKind::Integer, ValueKind::Int),
    MemberPort<O, &O::m_nRight, &O::m_linkRight>(O::kCaptionRight, PortKind::Integer, ValueKind::Int),
};

// Tests for the float kind alone; any other format value, even one outside the known formats, is
// therefore read as an integer.
bool IsFloat(int format)
{
    return format == sm::kKindFloat;
}

} // namespace

// ---- CUnitActOpte ---------------------------------------------------------------

CUnitActOpte::CUnitActOpte(int classType) : CUnitAct(classType) {}

// The order of the writes is the file format: Load reads the same fields in the same order. The
// left operand is missing here because it belongs to the CUnitAct record that comes first.
void CUnitActOpte::Save(SaveContext& ctx) const
{
    CUnitAct::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    ctx.out.u8(m_byOperator);                                             // operator
    ctx.out.i32(m_nRight);                                                // right operand
    SaveLink(ctx, m_linkRight);                                           //   its link
}

int CUnitActOpte::GetSaveSize(const SaveScope& scope) const
{
    // Version 2, operator 1 and right operand 4 make 7 bytes, plus what the link takes in this
    // scope. A field added to Save has to be counted here as well.
    return CUnitAct::GetSaveSize(scope) + 2 + 1 + 4 + GetLinkSaveSize(scope, m_linkRight);
}

void CUnitActOpte::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitAct::Load(in, ctx);
    // The version is read to step over its two bytes and is not tested; without this read the
    // later fields would start two bytes early.
    in.u16();                                                             // block version (1)
    m_byOperator = in.u8();                                               // operator
    m_nRight = in.i32();                                                  // right operand
    LoadLink(in, ctx, m_linkRight);                                       //   its link
}

PortTable CUnitActOpte::GetPortTable() const
{
    return kOptePorts;
}

Value CUnitActOpte::GetPortValue(int port)
{
    // This reading knows no operand format. Compare and General replace it with TypedPortValue;
    // Logic, which has no format, keeps it.
    return CUnit::GetPortValue(port);
}

Value CUnitActOpte::TypedPortValue(int port, int format)
{
    if (port != kPortLeft && port != kPortRight)
        return Value::None(ValueKind::Invalid);
    const LinkRecord& link = port == kPortLeft ? m_linkValue : m_linkRight;
    // A bound link decides the value alone: neither the stored number nor the format is looked at.
    if (link.IsBound())
        return EvalLink(link);
    const int bits = port == kPortLeft ? m_nValue : m_nRight;
    // The field keeps a float as its bit pattern, so the bits are reinterpreted and not converted:
    // 0x3F800000 gives 1.0 here, but 1065353216 through the integer return below.
    if (IsFloat(format))
        return Value::Real(std::bit_cast<float>(bits));
    return Value::Integer(ValueKind::Int, bits);
}

// ---- CUnitActOpteCompare --------------------------------------------------------

CUnitActOpteCompare::CUnitActOpteCompare() : CUnitActOpte(kType) {}

std::string CUnitActOpteCompare::GetName() const
{
    return NameByField(kCompareOperatorNames, m_byOperator);
}

void CUnitActOpteCompare::Save(SaveContext& ctx) const
{
    CUnitActOpte::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    // The format is an int in memory and one byte in the record, so it has to stay within 0 to 255
    // to survive a save and a load.
    ctx.out.u8(static_cast<uint8_t>(m_nFormat));                          // format
}

int CUnitActOpteCompare::GetSaveSize(const SaveScope& scope) const
{
    return CUnitActOpte::GetSaveSize(scope) + 2 + 1;
}

void CUnitActOpteCompare::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitActOpte::Load(in, ctx);
    in.u16();                                                             // block version (1)
    m_nFormat = in.u8();                                                  // format
}

Value CUnitActOpteCompare::GetPortValue(int port)
{
    return TypedPortValue(port, m_nFormat);
}

void CUnitActOpteCompare::FoldConstantLinks()
{
    // GetVarValue passes the same format test and the same last argument to ReadOperand. Change
    // them together, or an operand could read differently once its link has been folded.
    FoldOperand(m_nValue, m_linkValue, IsFloat(m_nFormat), true);
    FoldOperand(m_nRight, m_linkRight, IsFloat(m_nFormat), true);
}

Value CUnitActOpteCompare::GetVarValue()
{
    sm::Field left, right;
    int kind = ValueKind::None;
    // The left operand is read first and its failure ends the evaluation, so when neither link
    // gives a number the kind returned is the left one's.
    if (!ReadOperand(m_linkValue, m_nValue, IsFloat(m_nFormat), left, kind, true))
        return Value::None(kind);
    if (!ReadOperand(m_linkRight, m_nRight, IsFloat(m_nFormat), right, kind, true))
        return Value::None(kind);
    // One number kind serves both sides because the statement has a single format, so the two
    // numbers are compared in the same form.
    const int numberKind = sm::TwoOperandKind(m_nFormat);
    const sm::Result r = sm::Compare(sm::TypedNumber(left, numberKind, true), sm::TypedNumber(right, numberKind, true),
                                     m_byOperator);
    if (!r.HasValue())
        return Value::None(ValueKind::NoValue);
    return Value::Integer(ValueKind::Input, r.integer);
}

int CUnitActOpteCompare::GetDownloadSize(DownloadContext& ctx)
{
    SetDownMode({&m_linkValue, &m_linkRight});
    // With no link bound this adds 2 + 4 + 4 = 10 bytes to CUnit's part; OperandSize accounts for
    // a reference where a link is bound. The sum has to match what WriteDownload puts out.
    return CUnit::GetDownloadSize(ctx) + 2 + OperandSize(4, m_linkValue) + OperandSize(4, m_linkRight);
}

void CUnitActOpteCompare::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    WriteStatementHead(out, ctx, StatementOpcode::Compare);
    out.u8(m_byOperator);                                                 // operator
    out.u8(static_cast<uint8_t>(m_nFormat));                              // format
    WriteOperand(out, ctx, m_nValue, 4, m_linkValue);                     // left [ref]
    WriteOperand(out, ctx, m_nRight, 4, m_linkRight);                     // right [ref]
}

int CUnitActOpteCompare::ShowProperties(UnitView* view)
{
    CPageCompare page;
    page.m_nOperator = m_byOperator;
    page.m_nFormat = m_nFormat;
    // The texts come from the stored numbers, also while a link is bound; the format decides
    // whether the bits are shown as a float or an int.
    page.m_strLeft = TypedOperandText(m_nValue, m_nFormat);
    page.m_strRight = TypedOperandText(m_nRight, m_nFormat);
    RunStatementSheet(*this, view, kSheetCaption, {&page}, SheetParent::View);
    return 1;
}

// ---- CUnitActOpteGeneral --------------------------------------------------------

CUnitActOpteGeneral::CUnitActOpteGeneral() : CUnitActOpte(kType) {}

std::string CUnitActOpteGeneral::GetName() const
{
    return NameByField(kGeneralOperatorNames, m_byOperator);
}

void CUnitActOpteGeneral::Save(SaveContext& ctx) const
{
    CUnitActOpte::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    ctx.out.u8(static_cast<uint8_t>(m_nLeftFormat));                      // left format
    ctx.out.u8(static_cast<uint8_t>(m_nRightFormat));                     // right format
}

int CUnitActOpteGeneral::GetSaveSize(const SaveScope& scope) const
{
    return CUnitActOpte::GetSaveSize(scope) + 2 + 2;
}

void CUnitActOpteGeneral::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitActOpte::Load(in, ctx);
    in.u16();                                                             // block version (1)
    m_nLeftFormat = in.u8();                                              // left format
    m_nRightFormat = in.u8();                                             // right format
}

Value CUnitActOpteGeneral::GetPortValue(int port)
{
    // A port that is neither operand gets the right format here, which has no effect, since
    // TypedPortValue turns such a port away before it uses the format.
    return TypedPortValue(port, port == kPortLeft ? m_nLeftFormat : m_nRightFormat);
}

void CUnitActOpteGeneral::FoldConstantLinks()
{
    FoldOperand(m_nValue, m_linkValue, IsFloat(m_nLeftFormat), true);
    FoldOperand(m_nRight, m_linkRight, IsFloat(m_nRightFormat), true);
}

Value CUnitActOpteGeneral::GetVarValue()
{
    sm::Field left, right;
    int kind = ValueKind::None;
    if (!ReadOperand(m_linkValue, m_nValue, IsFloat(m_nLeftFormat), left, kind, true))
        return Value::None(kind);
    if (!ReadOperand(m_linkRight, m_nRight, IsFloat(m_nRightFormat), right, kind, true))
        return Value::None(kind);
    // Each operand becomes a double by its own format before the two meet, so mixed formats work:
    // a Float 1.5 plus an integer 2 gives 3.5, and the result is a float because one side is.
    const double a = sm::TypedNumber(left, sm::TwoOperandKind(m_nLeftFormat), true);
    const double b = sm::TypedNumber(right, sm::TwoOperandKind(m_nRightFormat), true);
    return ResultValue(sm::Arithmetic(a, b, m_byOperator, IsFloat(m_nLeftFormat) || IsFloat(m_nRightFormat)));
}

int CUnitActOpteGeneral::GetDownloadSize(DownloadContext& ctx)
{
    SetDownMode({&m_linkValue, &m_linkRight});
    return CUnit::GetDownloadSize(ctx) + 1 + 1 + OperandSize(4, m_linkValue) + 1 + OperandSize(4, m_linkRight);
}

void CUnitActOpteGeneral::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    WriteStatementHead(out, ctx, StatementOpcode::General);
    out.u8(m_byOperator);                                                 // operator
    out.u8(static_cast<uint8_t>(m_nLeftFormat));                          // left format
    WriteOperand(out, ctx, m_nValue, 4, m_linkValue);                     // left [ref]
    // The right format stands between the operands, behind the left one's reference if there is
    // one, so its offset depends on the left link.
    out.u8(static_cast<uint8_t>(m_nRightFormat));                         // right format
    WriteOperand(out, ctx, m_nRight, 4, m_linkRight);                     // right [ref]
}

int CUnitActOpteGeneral::ShowProperties(UnitView* view)
{
    CPageArith page;
    page.m_nOperator = m_byOperator;
    page.m_nLeftFormat = m_nLeftFormat;
    page.m_nRightFormat = m_nRightFormat;
    page.m_strLeft = TypedOperandText(m_nValue, m_nLeftFormat);
    page.m_strRight = TypedOperandText(m_nRight, m_nRightFormat);
    RunStatementSheet(*this, view, kSheetCaption, {&page}, SheetParent::View);
    return 1;
}

// ---- CUnitActOpteLogic ----------------------------------------------------------

CUnitActOpteLogic::CUnitActOpteLogic() : CUnitActOpte(kType) {}

std::string CUnitActOpteLogic::GetName() const
{
    // An operator has to be known here, in LogicOpcode and in IsNot alike, or the name shown and
    // the record written would disagree.
    return NameByField(kLogicOperatorNames, m_byOperator);
}

void CUnitActOpteLogic::FoldConstantLinks()
{
    FoldSignalLink(m_nValue, m_linkValue);
    FoldSignalLink(m_nRight, m_linkRight);
}

Value CUnitActOpteLogic::GetVarValue()
{
    bool left = false, right = false;
    int kind = ValueKind::None;
    if (!ReadSignal(m_linkValue, m_nValue, left, kind))
        return Value::None(kind);
    if (!ReadSignal(m_linkRight, m_nRight, right, kind))
        return Value::None(kind);
    sm::Result r;
    // The choice goes by the opcode and not by the operator byte, so the editor evaluates the same
    // operation that WriteDownload names in the record.
    switch (LogicOpcode(m_byOperator)) {
    case StatementOpcode::LogicOr: r = sm::LogicOr(left, right); break;
    case StatementOpcode::Not: r = sm::LogicNot(left); break;
    default: r = sm::LogicAnd(left, right); break;
    }
    return Value::Integer(ValueKind::Input, r.integer);
}

int CUnitActOpteLogic::GetDownloadSize(DownloadContext& ctx)
{
    // Not writes no right operand, so a link left on the right port must not raise the mode or add
    // bytes. Unlinked, Not adds 1 byte to CUnit's part, and the other operators add 2.
    if (IsNot()) {
        SetDownMode({&m_linkValue});
        return CUnit::GetDownloadSize(ctx) + OperandSize(1, m_linkValue);
    }
    SetDownMode({&m_linkValue, &m_linkRight});
    return CUnit::GetDownloadSize(ctx) + OperandSize(1, m_linkValue) + OperandSize(1, m_linkRight);
}

void CUnitActOpteLogic::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    WriteStatementHead(out, ctx, LogicOpcode(m_byOperator));
    WriteOperand(out, ctx, m_nValue, 1, m_linkValue);                     // left, low byte [ref]
    // The opcode tells the panel whether a second operand follows, so IsNot has to agree with
    // LogicOpcode; otherwise the bytes after this one would be misread.
    if (!IsNot())
        WriteOperand(out, ctx, m_nRight, 1, m_linkRight);                 // right, low byte [ref]
}

int CUnitActOpteLogic::ShowProperties(UnitView* view)
{
    CPageLogic page;
    page.m_nOperator = m_byOperator;
    page.m_nLeft = m_nValue;
    page.m_nRight = m_nRight;
    // The page is a local object, so the sheet may use its address only until this method returns.
    RunStatementSheet(*this, view, kSheetCaption, {&page}, SheetParent::View);
    return 1;
}
