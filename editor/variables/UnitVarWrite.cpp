#include "editor/variables/UnitVarWrite.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "common/ValueText.h"
#include "editor/model/DownloadContext.h"
#include "editor/model/FixupList.h"
#include "editor/model/RecordWriters.h"
#include "editor/model/VarEnvironment.h"
#include "editor/variables/VarSheet.h"
#include "platform/Bytes.h"

namespace {

// Bytes per register of a block when the object is in no table entry.
constexpr int kDefaultRegisterBytes = 2;

// The text up to its first zero byte, as it is saved and converted.
std::string_view TextOf(const std::string& s)
{
    return std::string_view(s.c_str(), std::strlen(s.c_str()));
}

} // namespace

int64_t DecimalNumberOf(const std::string& text)
{
    return LeadingDecimal(TextOf(text)).value_or(0);
}

int64_t IntegerNumberOf(const std::string& text)
{
    return LeadingInteger(TextOf(text)).value_or(0);
}

float FloatNumberOf(const std::string& text)
{
    return static_cast<float>(LeadingFloat(TextOf(text)).value_or(0.0));
}

CUnitVarWrite::CUnitVarWrite() : CUnitVar(kType, nullptr) {}

CUnitVarWrite::CUnitVarWrite(const ProjectContext* project) : CUnitVar(kType, project) {}

std::string CUnitVarWrite::GetName() const
{
    return "WRITE";
}

std::unique_ptr<CUnitVar> CUnitVarWrite::CreateSame() const
{
    return std::make_unique<CUnitVarWrite>(m_pProject);
}

// ---- Saved block -----------------------------------------------------------------------

void CUnitVarWrite::Save(SaveContext& ctx) const
{
    CUnitVar::Save(ctx);
    platform::ByteWriter& out = ctx.out;
    const std::string_view text = TextOf(m_strValue);
    out.u16(kBlockVersion);                                               // record version
    out.u32(static_cast<uint32_t>(text.size() + 1));                      // length L, zero counted
    out.bytes(text.data(), text.size());                                  // text
    out.u8(0);                                                            //   and its zero
    SaveLink(ctx, m_linkInput);                                           // input link
}

int CUnitVarWrite::GetSaveSize(const SaveScope& scope) const
{
    return CUnitVar::GetSaveSize(scope) + 2 + 4 + static_cast<int>(TextOf(m_strValue).size()) + 1
           + GetLinkSaveSize(scope, m_linkInput);
}

void CUnitVarWrite::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitVar::Load(in, ctx);
    const uint16_t v = in.u16();                                          // record version
    if (v < 1 || v > kBlockVersion)
        throw UnitLoadError("unknown write part record version " + std::to_string(v));
    if (v == 1)                                                           // version 1: 4 bytes before
        in.skip(4);
    const size_t length = v >= 3 ? in.u32() : in.u8();                    // length: u8 before 3
    in.require(length, "write part text");
    m_strValue = in.fixedString(length);                                  // text and its zero
    LoadLink(in, ctx, m_linkInput);                                       // input link
}

// ---- Download ------------------------------------------------------------------------------

int CUnitVarWrite::GetByteCount() const
{
    switch (m_addr.DataType) {
    case kDataBit:
    case kDataByte: return 1;
    case kDataWord: return 2;
    case kDataDWord: return 4;
    case kDataBlock: {
        const devopt::DeviceObjectEntry* entry = FindObjectByNumber(AddressTable(), m_addr.ObjectType);
        const int64_t perRegister = entry ? entry->record.bitLength / 8 : kDefaultRegisterBytes;
        const int64_t count = perRegister * std::max(m_addr.RegNumber, 0); // in 64 bits: a damaged count must not wrap
        return static_cast<int>(std::min<int64_t>(count, std::numeric_limits<int>::max()));
    }
    default: return 0;
    }
}

std::vector<uint8_t> CUnitVarWrite::ConvertValue() const
{
    const std::string text(TextOf(m_strValue));
    const int count = GetByteCount();
    platform::ByteWriter out;
    switch (m_addr.DataType) {
    case kDataBit:
    case kDataByte: out.u8(static_cast<uint8_t>(DecimalNumberOf(text))); break;
    case kDataWord: out.u16(static_cast<uint16_t>(DecimalNumberOf(text))); break;
    case kDataDWord:
        if (text.find('.') != std::string::npos)
            out.f32(FloatNumberOf(text));
        else
            out.u32(static_cast<uint32_t>(IntegerNumberOf(text)));
        break;
    case kDataBlock: {
        // The first bytes of the text; a shorter text is filled with zeros.
        std::vector<uint8_t> bytes(static_cast<size_t>(count), 0);
        std::memcpy(bytes.data(), text.data(), std::min(text.size(), bytes.size()));
        return bytes;
    }
    default: break;
    }
    return out.take();
}

int CUnitVarWrite::GetDownloadSize(DownloadContext& ctx)
{
    m_byDownMode = GetLinkType(m_linkInput) != kLinkUnbound ? kDownModeLinked : kDownModeConstant;
    int size = CUnitVar::GetDownloadSize(ctx);
    const int count = GetByteCount();
    if (count > 0xFFFF)
        throw DownloadError("The write to " + GetAddressText() + " carries " + std::to_string(count)
                            + " bytes; a write record carries at most 65535.");
    size += 2;                                                            // byte count
    if (m_byDownMode != kDownModeConstant)
        size += OperandRefSize(m_linkInput);                              // input operand
    return size + count;                                                  // constant value
}

void CUnitVarWrite::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    out.u8(m_addr.IsOut == 0 ? kCodePanel : kCodeDevice);                 // download code
    out.u8(m_byDownMode);                                                 // mode byte
    CUnitVar::WriteDownload(out, ctx);                                    // children, address block
    out.u16(static_cast<uint16_t>(GetByteCount()));                       // byte count
    if (m_byDownMode != kDownModeConstant)
        WriteOperandRef(m_linkInput, out, ctx);                           // input operand
    out.bytes(ConvertValue());                                            // constant value
}

// ---- Ports ------------------------------------------------------------------------------------

int CUnitVarWrite::GetPortCount() const
{
    return CUnitVar::GetPortCount() + 1;
}

bool CUnitVarWrite::GetPort(int port, int** value, LinkRecord** link)
{
    if (port != InputPort())
        return CUnitVar::GetPort(port, value, link);
    if (value)
        *value = &m_nInputSlot;
    if (link)
        *link = &m_linkInput;
    return true;
}

uint8_t CUnitVarWrite::PortIndexOf(const int* value) const
{
    return value == &m_nInputSlot ? static_cast<uint8_t>(InputPort()) : CUnitVar::PortIndexOf(value);
}

void CUnitVarWrite::GetPortInfo(std::vector<PortInfo>& out) const
{
    CUnitVar::GetPortInfo(out);
    out.push_back(PortInfo{kCaptionInput, kPortKindInteger});
}

Value CUnitVarWrite::GetPortValue(int port)
{
    if (port < InputPort())
        return CUnitVar::GetPortValue(port);
    if (port > InputPort())
        return Value::None(ValueKind::Invalid);
    Value linked = EvalLink(m_linkInput);
    if (linked.kind != ValueKind::None)
        return linked;
    const std::string text(TextOf(m_strValue));
    switch (m_addr.DataType) {
    case kDataBit: return Value::Integer(ValueKind::Input, DecimalNumberOf(text) == 1 ? 1 : 0);
    case kDataByte: return Value::Integer(ValueKind::Byte, DecimalNumberOf(text));
    case kDataWord: return Value::Integer(ValueKind::Word, DecimalNumberOf(text));
    case kDataDWord: return Value::Integer(ValueKind::DWord, DecimalNumberOf(text));
    case kDataBlock: {
        std::vector<uint8_t> bytes(static_cast<size_t>(std::max(m_addr.RegNumber, 0)), 0);
        std::memcpy(bytes.data(), text.data(), std::min(text.size(), bytes.size()));
        return Value::Bytes(std::move(bytes));
    }
    default: return Value::None(ValueKind::None);
    }
}

void CUnitVarWrite::FoldConstantLinks()
{
    CUnitVar::FoldConstantLinks();
    int kind = ValueKind::None;
    const int v = GetLinkInt(m_linkInput, &kind);
    if (kind == ValueKind::Int) {
        m_strValue = std::to_string(v);
        m_linkInput.unit = m_linkInput.var = nullptr;
    } else if (kind == ValueKind::None || kind == ValueKind::Invalid) {
        m_linkInput.unit = m_linkInput.var = nullptr;
    }
}

bool CUnitVarWrite::NamesVariable(const CUnit* var, const LinkRecord* except) const
{
    return (&m_linkInput != except && m_linkInput.var == var) || CUnitVar::NamesVariable(var, except);
}

// ---- Address operations ------------------------------------------------------------------------

int CUnitVarWrite::CopyAddress(const CUnitVar& source, unsigned mask)
{
    CUnitVar::CopyAddress(source, mask);
    if (mask & address_mask::Class) {
        if (const auto* write = dynamic_cast<const CUnitVarWrite*>(&source))
            m_strValue = write->m_strValue;
    }
    return 1;
}

int CUnitVarWrite::IsSameAddress(const CUnitVar& other, unsigned mask) const
{
    if (!CUnitVar::IsSameAddress(other, mask))
        return 0;
    if (!(mask & address_mask::Class))
        return 1;
    const auto* write = dynamic_cast<const CUnitVarWrite*>(&other);
    return write && write->GetType() == GetType() && TextOf(write->m_strValue) == TextOf(m_strValue) ? 1 : 0;
}

int CUnitVarWrite::ShowProperties(UnitView* view)
{
    RunVarSheet(*this, view, kCaptionSheet, true);
    return 1;
}
