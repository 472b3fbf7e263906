#include "editor/statements/UnitActConvert.h"

#include <bit>

#include "editor/model/FixupList.h"
#include "editor/model/RecordWriters.h"
#include "editor/statements/PageConvert.h"
#include "editor/statements/StatementSheet.h"
#include "platform/Bytes.h"

namespace {

namespace sm = statement_math;

constexpr int kCaptionSourceValue = 18;
constexpr int kCaptionSrcMin = 19;
constexpr int kCaptionSrcMax = 20;
constexpr int kCaptionDstMin = 21;
constexpr int kCaptionDstMax = 22;
constexpr int kCaptionRatio = 57962; // "Source Ratio"

using C = CUnitActConvert;
using X = CUnitActConvertEx;

constexpr PortDef kConvertPorts[] = {
    MemberPort<C, &C::m_nValue, &C::m_linkValue>(kCaptionSourceValue, PortKind::Integer, ValueKind::Int),
    MemberPort<C, &C::m_nSrcMin, &C::m_linkSrcMin>(kCaptionSrcMin, PortKind::Integer, ValueKind::Int),
    MemberPort<C, &C::m_nSrcMax, &C::m_linkSrcMax>(kCaptionSrcMax, PortKind::Integer, ValueKind::Int),
    MemberPort<C, &C::m_nDstMin, &C::m_linkDstMin>(kCaptionDstMin, PortKind::Integer, ValueKind::Int),
    MemberPort<C, &C::m_nDstMax, &C::m_linkDstMax>(kCaptionDstMax, PortKind::Integer, ValueKind::Int),
};

constexpr PortDef kConvertExPorts[] = {
    kConvertPorts[0], kConvertPorts[1], kConvertPorts[2], kConvertPorts[3], kConvertPorts[4],
    MemberPort<X, &X::m_nRatio, &X::m_linkRatio>(kCaptionRatio, PortKind::Integer, ValueKind::Int),
};

bool IsFloat(int format)
{
    return format == sm::kKindFloat;
}

} // namespace

CUnitActConvert::CUnitActConvert() : CUnitActConvert(kType) {}

CUnitActConvert::CUnitActConvert(int classType) : CUnitAct(classType)
{
    m_nValue = 50;
}

std::string CUnitActConvert::GetName() const
{
    return StatementTypeName(kType);
}

// ---- Saved block ----------------------------------------------------------------

void CUnitActConvert::Save(SaveContext& ctx) const
{
    CUnitAct::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    ctx.out.u8(static_cast<uint8_t>(m_nSrcFormat));                       // source format
    ctx.out.i32(m_nSrcMin);                                               // source minimum
    SaveLink(ctx, m_linkSrcMin);                                          //   its link
    ctx.out.i32(m_nSrcMax);                                               // source maximum
    SaveLink(ctx, m_linkSrcMax);                                          //   its link
    ctx.out.u8(static_cast<uint8_t>(m_nDstFormat));                       // target format
    ctx.out.i32(m_nDstMin);                                               // target minimum
    SaveLink(ctx, m_linkDstMin);                                          //   its link
    ctx.out.i32(m_nDstMax);                                               // target maximum
    SaveLink(ctx, m_linkDstMax);                                          //   its link
}

int CUnitActConvert::GetSaveSize(const SaveScope& scope) const
{
    return CUnitAct::GetSaveSize(scope) + 2 + 1 + 4 + GetLinkSaveSize(scope, m_linkSrcMin) + 4
           + GetLinkSaveSize(scope, m_linkSrcMax) + 1 + 4 + GetLinkSaveSize(scope, m_linkDstMin) + 4
           + GetLinkSaveSize(scope, m_linkDstMax);
}

void CUnitActConvert::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitAct::Load(in, ctx);
    in.u16();                                                             // block version (1)
    m_nSrcFormat = in.u8();                                               // source format
    m_nSrcMin = in.i32();                                                 // source minimum
    LoadLink(in, ctx, m_linkSrcMin);
    m_nSrcMax = in.i32();                                                 // source maximum
    LoadLink(in, ctx, m_linkSrcMax);
    m_nDstFormat = in.u8();                                               // target format
    m_nDstMin = in.i32();                                                 // target minimum
    LoadLink(in, ctx, m_linkDstMin);
    m_nDstMax = in.i32();                                                 // target maximum
    LoadLink(in, ctx, m_linkDstMax);
}

// ---- Ports ----------------------------------------------------------------------

PortTable CUnitActConvert::GetPortTable() const
{
    return kConvertPorts;
}

Value CUnitActConvert::GetPortValue(int port)
{
    if (port < 0 || port > kPortDstMax)
        return Value::None(ValueKind::Invalid);
    int* value = nullptr;
    LinkRecord* link = nullptr;
    GetPort(port, &value, &link);
    Value v = EvalLink(*link);
    if (v.kind != ValueKind::None)
        return v;
    if (IsFloat(port < kPortDstMin ? m_nSrcFormat : m_nDstFormat))
        return Value::Real(std::bit_cast<float>(*value));
    return Value::Integer(ValueKind::Int, *value);
}

void CUnitActConvert::FoldConstantLinks()
{
    FoldOperand(m_nValue, m_linkValue, IsFloat(m_nSrcFormat), true);
    FoldOperand(m_nSrcMin, m_linkSrcMin, IsFloat(m_nSrcFormat));
    FoldOperand(m_nSrcMax, m_linkSrcMax, IsFloat(m_nSrcFormat));
    FoldOperand(m_nDstMin, m_linkDstMin, IsFloat(m_nDstFormat), true);
    FoldOperand(m_nDstMax, m_linkDstMax, IsFloat(m_nDstFormat));
}

// ---- Evaluation -----------------------------------------------------------------

bool CUnitActConvert::ReadOperands(Operands& ops, int& kind)
{
    struct Read {
        const LinkRecord& link;
        int stored;
        int format;
        bool raw;
        double& out;
    };
    const Read reads[] = {
        {m_linkSrcMax, m_nSrcMax, m_nSrcFormat, false, ops.srcMax},
        {m_linkSrcMin, m_nSrcMin, m_nSrcFormat, false, ops.srcMin},
        {m_linkValue, m_nValue, m_nSrcFormat, true, ops.value},
        {m_linkDstMax, m_nDstMax, m_nDstFormat, false, ops.dstMax},
        {m_linkDstMin, m_nDstMin, m_nDstFormat, true, ops.dstMin},
    };
    for (const Read& r : reads) {
        sm::Field field;
        if (!ReadOperand(r.link, r.stored, IsFloat(r.format), field, kind, r.raw))
            return false;
        r.out = sm::TypedNumber(field, r.format, r.raw);
    }
    return true;
}

Value CUnitActConvert::GetVarValue()
{
    Operands ops;
    int kind = ValueKind::None;
    if (!ReadOperands(ops, kind))
        return Value::None(kind);
    return ResultValue(sm::Convert(ops.srcMax, ops.srcMin, ops.value, ops.dstMax, ops.dstMin, m_nDstFormat));
}

// ---- Download record ------------------------------------------------------------

int CUnitActConvert::ConvertFieldsSize() const
{
    return 1 + OperandSize(4, m_linkSrcMax) + OperandSize(4, m_linkSrcMin) + OperandSize(4, m_linkValue) + 1
           + OperandSize(4, m_linkDstMax) + OperandSize(4, m_linkDstMin);
}

int CUnitActConvert::GetDownloadSize(DownloadContext& ctx)
{
    SetDownMode({&m_linkValue, &m_linkSrcMin, &m_linkSrcMax, &m_linkDstMin, &m_linkDstMax});
    return CUnit::GetDownloadSize(ctx) + ConvertFieldsSize();
}

void CUnitActConvert::WriteConvertFields(platform::ByteWriter& out, DownloadContext& ctx)
{
    out.u8(static_cast<uint8_t>(m_nSrcFormat));                           // source format
    WriteOperand(out, ctx, m_nSrcMax, 4, m_linkSrcMax);                   // source maximum [ref]
    WriteOperand(out, ctx, m_nSrcMin, 4, m_linkSrcMin);                   // source minimum [ref]
    WriteOperand(out, ctx, m_nValue, 4, m_linkValue);                     // source value [ref]
    out.u8(static_cast<uint8_t>(m_nDstFormat));                           // target format
    WriteOperand(out, ctx, m_nDstMax, 4, m_linkDstMax);                   // target maximum [ref]
    WriteOperand(out, ctx, m_nDstMin, 4, m_linkDstMin);                   // target minimum [ref]
}

void CUnitActConvert::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    WriteStatementHead(out, ctx, StatementOpcode::Convert);
    WriteConvertFields(out, ctx);
}

// ---- Sheet ----------------------------------------------------------------------

int CUnitActConvert::ShowProperties(UnitView* view)
{
    CPageConvert page;
    page.FillFrom(*this);
    RunStatementSheet(*this, view, kSheetCaption, {&page}, SheetParent::View);
    return 1;
}

// ---- The ratio conversion -------------------------------------------------------

CUnitActConvertEx::CUnitActConvertEx() : CUnitActConvert(kType) {}

std::string CUnitActConvertEx::GetName() const
{
    return StatementTypeName(kType);
}

void CUnitActConvertEx::Save(SaveContext& ctx) const
{
    CUnitActConvert::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    ctx.out.i32(m_nRatio);                                                // ratio
    SaveLink(ctx, m_linkRatio);                                           //   its link
}

int CUnitActConvertEx::GetSaveSize(const SaveScope& scope) const
{
    return CUnitActConvert::GetSaveSize(scope) + 2 + 4 + GetLinkSaveSize(scope, m_linkRatio);
}

void CUnitActConvertEx::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitActConvert::Load(in, ctx);
    in.u16();                                                             // block version (1)
    m_nRatio = in.i32();                                                  // ratio
    LoadLink(in, ctx, m_linkRatio);
}

PortTable CUnitActConvertEx::GetPortTable() const
{
    return kConvertExPorts;
}

Value CUnitActConvertEx::GetPortValue(int port)
{
    if (port == kPortRatio)
        return CUnit::GetPortValue(port);
    return CUnitActConvert::GetPortValue(port);
}

void CUnitActConvertEx::FoldConstantLinks()
{
    CUnitActConvert::FoldConstantLinks();
    FoldIntLink(m_nRatio, m_linkRatio);
}

Value CUnitActConvertEx::GetVarValue()
{
    Operands ops;
    int kind = ValueKind::None;
    if (!ReadOperands(ops, kind))
        return Value::None(kind);
    sm::Field ratio;
    if (!ReadOperand(m_linkRatio, m_nRatio, false, ratio, kind))
        return Value::None(kind);
    return ResultValue(sm::ConvertRatio(ops.srcMax, ops.srcMin, ops.value, ops.dstMax, ops.dstMin,
                                        sm::TypedNumber(ratio, sm::kKindSigned), m_nDstFormat));
}

int CUnitActConvertEx::GetDownloadSize(DownloadContext& ctx)
{
    SetDownMode({&m_linkValue, &m_linkSrcMin, &m_linkSrcMax, &m_linkDstMin, &m_linkDstMax, &m_linkRatio});
    return CUnit::GetDownloadSize(ctx) + ConvertFieldsSize() + OperandSize(4, m_linkRatio);
}

void CUnitActConvertEx::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    WriteStatementHead(out, ctx, StatementOpcode::ConvertEx);
    WriteConvertFields(out, ctx);
    WriteOperand(out, ctx, m_nRatio, 4, m_linkRatio);                     // ratio [ref]
}

int CUnitActConvertEx::ShowProperties(UnitView* view)
{
    CPageConvertEx page;
    page.FillFrom(*this);
    page.m_nRatio = m_nRatio;
    RunStatementSheet(*this, view, kSheetCaption, {&page}, SheetParent::View);
    return 1;
}
