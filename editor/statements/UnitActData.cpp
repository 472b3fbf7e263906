#include "editor/statements/UnitActData.h"

#include "common/ValueText.h"
#include "editor/model/DownloadContext.h"
#include "editor/model/FixupList.h"
#include "editor/model/RecordWriters.h"
#include "editor/statements/PageData.h"
#include "editor/statements/StatementSheet.h"
#include "platform/Bytes.h"

namespace {

using A = CUnitActDataAssign;

constexpr int kCaptionTarget = 32; // "Target Operand"
constexpr int kCaptionSource = 33; // "Source Operand"
constexpr size_t kMaxStrLength = 0xFF;

constexpr PortDef kAssignPorts[] = {
    MemberPort<A, &A::m_nTargetSlot, &A::m_linkValue>(kCaptionTarget, PortKind::Integer, ValueKind::Int),
    MemberPort<A, &A::m_nSourceSlot, &A::m_linkSource>(kCaptionSource, PortKind::Integer, ValueKind::Int),
};

// The bytes a text takes in a saved block: up to its first zero, and the zero.
int SavedTextSize(const std::string& text)
{
    return static_cast<int>(std::min(text.find('\0'), text.size())) + 1;
}

// The text of an integer in a format: "%x" for Hex, "%u" for Unsigned,
// "%d" for any other.
std::string IntegerText(int value, int format)
{
    switch (format) {
    case 1: return FormatValueText(value, ValueConversion::Hex);
    case 3: return FormatValueText(value, ValueConversion::Unsigned);
    default: return FormatValueText(value, ValueConversion::Dec);
    }
}

} // namespace

// ---- CUnitActData ---------------------------------------------------------------

CUnitActData::CUnitActData(int classType) : CUnitAct(classType) {}

void CUnitActData::Save(SaveContext& ctx) const
{
    CUnitAct::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    ctx.out.u8(static_cast<uint8_t>(m_nFormat));                          // format
}

int CUnitActData::GetSaveSize(const SaveScope& scope) const
{
    return CUnitAct::GetSaveSize(scope) + 2 + 1;
}

void CUnitActData::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitAct::Load(in, ctx);
    in.u16();                                                             // block version (1)
    m_nFormat = in.u8();                                                  // format
}

// ---- CUnitActDataValue ----------------------------------------------------------

CUnitActDataValue::CUnitActDataValue() : CUnitActData(kType) {}

std::string CUnitActDataValue::GetName() const
{
    return StatementTypeName(kType);
}

Value CUnitActDataValue::GetPortValue(int port)
{
    return Value::None(port == kPortValue ? ValueKind::NoValue : ValueKind::Invalid);
}

Value CUnitActDataValue::GetVarValue()
{
    return Value::None(ValueKind::NoValue);
}

int CUnitActDataValue::GetDownloadSize(DownloadContext& ctx)
{
    SetDownMode({&m_linkValue});
    return CUnit::GetDownloadSize(ctx) + OperandSize(4, m_linkValue);
}

void CUnitActDataValue::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    WriteStatementHead(out, ctx, StatementOpcode::DataValue);
    WriteOperand(out, ctx, m_nValue, 4, m_linkValue);                     // value [ref]
}

int CUnitActDataValue::ShowProperties(UnitView* view)
{
    CPageData page;
    page.m_nFormat = m_nFormat;
    page.m_strValue = TypedOperandText(m_nValue, m_nFormat);
    RunStatementSheet(*this, view, kSheetCaption, {&page}, SheetParent::View);
    return 1;
}

// ---- CUnitActDataAssign: saved block --------------------------------------------

CUnitActDataAssign::CUnitActDataAssign() : CUnitActData(kType) {}

std::string CUnitActDataAssign::GetName() const
{
    return StatementTypeName(kType);
}

void CUnitActDataAssign::Save(SaveContext& ctx) const
{
    CUnitActData::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    ctx.out.u8(m_byBitLength);                                            // width
    ctx.out.zeroString(m_strSource);                                      // source text
    SaveLink(ctx, m_linkSource);                                          // source link
    ctx.out.zeroString(m_strTarget);                                      // target text
    ctx.out.u8(m_byStrLength);                                            // string length
}

int CUnitActDataAssign::GetSaveSize(const SaveScope& scope) const
{
    return CUnitActData::GetSaveSize(scope) + 2 + 1 + SavedTextSize(m_strSource)
           + GetLinkSaveSize(scope, m_linkSource) + SavedTextSize(m_strTarget) + 1;
}

void CUnitActDataAssign::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitActData::Load(in, ctx);
    in.u16();                                                             // block version (0)
    m_byBitLength = in.u8();                                              // width
    m_strSource = in.zeroString();                                        // source text
    LoadLink(in, ctx, m_linkSource);                                      // source link
    m_strTarget = in.zeroString();                                        // target text
    m_byStrLength = in.u8();                                              // string length
}

// ---- CUnitActDataAssign: ports and folding --------------------------------------

PortTable CUnitActDataAssign::GetPortTable() const
{
    return kAssignPorts;
}

void CUnitActDataAssign::SetPortValue(int port, int value)
{
    if (port == kPortTarget)
        m_strTarget = std::to_string(value);
    else if (port == kPortSource)
        m_strSource = std::to_string(value);
}

std::optional<int> CUnitActDataAssign::ValueSize() const
{
    switch (m_byBitLength) {
    case kByte: return 1;
    case kWord: return 2;
    case kDword: return 4;
    case kString: return m_byStrLength;
    default: return std::nullopt;
    }
}

std::optional<std::vector<uint8_t>> CUnitActDataAssign::ValueBytes(const std::string& text) const
{
    const std::optional<int> size = ValueSize();
    if (!size)
        return std::nullopt;
    platform::ByteWriter out;
    if (m_byBitLength == kString) {
        out.fixedString(text, static_cast<size_t>(*size));
        return out.take();
    }
    const ValueTextResult r = ParseValueText(text, OperandFormatOf(m_nFormat));
    if (r.status == ValueTextResult::OutOfRange)
        return std::nullopt;
    const uint32_t bits = r.ok() ? static_cast<uint32_t>(r.Bits()) : 0; // no number: 0
    for (int i = 0; i < *size; ++i)
        out.u8(static_cast<uint8_t>(bits >> (8 * i)));
    return out.take();
}

Value CUnitActDataAssign::GetPortValue(int port)
{
    if (port != kPortTarget && port != kPortSource)
        return Value::None(ValueKind::Invalid);
    const LinkRecord& link = port == kPortTarget ? m_linkValue : m_linkSource;
    if (link.IsBound())
        return EvalLink(link);
    const std::optional<std::vector<uint8_t>> bytes = ValueBytes(port == kPortTarget ? m_strTarget : m_strSource);
    if (!bytes)
        return Value::None(ValueKind::NoValue);
    if (m_byBitLength == kString)
        return Value::Text(std::string(bytes->begin(), bytes->end()));
    uint32_t bits = 0;
    for (size_t i = 0; i < bytes->size(); ++i)
        bits |= static_cast<uint32_t>((*bytes)[i]) << (8 * i);
    const int kind = m_byBitLength == kByte ? ValueKind::Byte : m_byBitLength == kWord ? ValueKind::Word : ValueKind::DWord;
    return Value::Integer(kind, bits);
}

void CUnitActDataAssign::FoldConstantLinks()
{
    const Value v = EvalLink(m_linkSource);
    const int kind = v.BaseKind();
    if (kind == ValueKind::None || kind == ValueKind::Invalid) {
        m_linkSource.Clear();
        return;
    }
    if (m_byBitLength == kString) {
        const std::string* text = v.AsText();
        if (kind != ValueKind::String || !text)
            return;
        const std::string folded = text->substr(0, text->find('\0'));
        if (folded.size() > kMaxStrLength)
            return; // the length byte cannot count it: the panel reads the linked text
        m_strSource = folded;
        m_byStrLength = static_cast<uint8_t>(folded.size());
        m_linkSource.Clear();
        return;
    }
    if (m_nFormat == statement_math::kKindFloat)
        return; // no Float text gives the integer the panel would assign
    int intKind = ValueKind::None;
    const int n = GetLinkInt(m_linkSource, &intKind);
    if (intKind == ValueKind::Int) {
        m_strSource = IntegerText(n, m_nFormat);
        m_linkSource.Clear();
    }
}

// ---- CUnitActDataAssign: download record ----------------------------------------

int CUnitActDataAssign::GetDownloadSize(DownloadContext& ctx)
{
    const std::optional<int> size = ValueSize();
    if (!size)
        throw DownloadError("An assign statement has the width code " + std::to_string(m_byBitLength)
                            + ", which no panel knows (0 BYTE, 1 WORD, 2 DWORD, 3 STRING).");
    SetDownMode({&m_linkValue, &m_linkSource});
    return CUnit::GetDownloadSize(ctx) + 3 + 2 * *size + OperandRefSizeIfLinked(m_linkValue)
           + OperandRefSizeIfLinked(m_linkSource);
}

void CUnitActDataAssign::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    const std::optional<std::vector<uint8_t>> target = ValueBytes(m_strTarget);
    const std::optional<std::vector<uint8_t>> source = ValueBytes(m_strSource);
    if (!target || !source)
        throw DownloadError("The value \"" + (target ? m_strSource : m_strTarget)
                            + "\" of an assign statement is beyond 32 bits.");
    WriteStatementHead(out, ctx, StatementOpcode::DataAssign);
    out.u8(m_byBitLength);                                                // width
    out.u8(static_cast<uint8_t>(m_nFormat));                              // format code
    out.u8(static_cast<uint8_t>(*ValueSize()));                           // size
    out.bytes(*target);                                                   // target value
    WriteOperandRefIfLinked(out, ctx, m_linkValue);                       //   its reference
    out.bytes(*source);                                                   // source value
    WriteOperandRefIfLinked(out, ctx, m_linkSource);                      //   its reference
}

int CUnitActDataAssign::ShowProperties(UnitView* view)
{
    CPageAssign page;
    page.m_nBitLength = m_byBitLength;
    page.m_strSource = m_strSource;
    page.m_nStrLength = m_byStrLength;
    page.m_strTarget = m_strTarget;
    page.m_nFormat = m_nFormat;
    RunStatementSheet(*this, view, kSheetCaption, {&page}, SheetParent::View);
    return 1;
}
