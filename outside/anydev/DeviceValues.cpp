#include "outside/anydev/DeviceValues.h"

#include <algorithm>

namespace anydev {

namespace {

constexpr int kMaxElements = 0x10000;

uint32_t LittleEndian(const std::vector<uint8_t>& bytes, size_t count)
{
    uint32_t v = 0;
    for (size_t i = 0; i < count && i < bytes.size(); ++i)
        v |= uint32_t{bytes[i]} << (8 * i);
    return v;
}

std::vector<uint8_t> LittleEndianBytes(uint32_t v, size_t count)
{
    std::vector<uint8_t> bytes(count);
    for (size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<uint8_t>(v >> (8 * i));
    return bytes;
}

// The element count of an access other than a block.
int CoilsOf(int access)
{
    switch (access) {
    case kAccessBit: return 1;
    case kAccessByte: return 8;
    case kAccessWord: return 16;
    case kAccessDWord: return 32;
    default: return 0;
    }
}

int RegistersOf(int access)
{
    switch (access) {
    case kAccessBit:
    case kAccessByte:
    case kAccessWord: return 1;
    case kAccessDWord: return 2;
    default: return 0;
    }
}

bool IsBlock(const RequestRecord& record)
{
    return record.kind == kRequestCyclic || record.access == kAccessBlock;
}

DWORD JoinWords(uint16_t first, uint16_t second, WordOrder order)
{
    return order.highWordFirst ? (DWORD{first} << 16 | second) : (DWORD{second} << 16 | first);
}

} // namespace

std::optional<Span> SpanOf(const RequestRecord& record)
{
    if ((record.object != kCoils && record.object != kRegisters) || record.reg < 1)
        return std::nullopt;
    Span span;
    span.object = static_cast<Object>(record.object);
    span.address = static_cast<uint16_t>(record.reg - 1);
    if (IsBlock(record))
        span.quantity = record.count;
    else
        span.quantity = span.object == kCoils ? CoilsOf(record.access) : RegistersOf(record.access);
    const bool unwritable = record.kind == kRequestWrite && span.object == kRegisters
                         && (record.access == kAccessBit || record.access == kAccessByte);
    if (span.quantity <= 0 || record.reg - 1 + span.quantity > kMaxElements || unwritable)
        return std::nullopt;
    return span;
}

void StoreValue(const RequestRecord& record, const Span& span, const std::vector<uint8_t>& bytes, WordOrder order,
                CRunValue& value)
{
    if (IsBlock(record)) {
        value.SetData(static_cast<int>(bytes.size()), bytes.data());
        return;
    }
    if (span.object == kCoils) {
        switch (record.access) {
        case kAccessBit: value.SetBool(LittleEndian(bytes, 1) & 1); break;
        case kAccessByte: value.SetByte(static_cast<BYTE>(LittleEndian(bytes, 1))); break;
        case kAccessWord: value.SetWord(static_cast<WORD>(LittleEndian(bytes, 2))); break;
        default: value.SetDWord(LittleEndian(bytes, 4)); break;
        }
        return;
    }
    const uint16_t first = static_cast<uint16_t>(LittleEndian(bytes, 2));
    switch (record.access) {
    case kAccessBit: value.SetBool((first >> (record.bit & 15)) & 1); break;
    case kAccessByte: value.SetByte(static_cast<BYTE>(first)); break;
    case kAccessWord: value.SetWord(first); break;
    default: {
        std::vector<uint8_t> high(bytes.begin() + std::min<size_t>(2, bytes.size()), bytes.end());
        value.SetDWord(JoinWords(first, static_cast<uint16_t>(LittleEndian(high, 2)), order));
        break;
    }
    }
}

std::optional<std::vector<uint8_t>> ElementsOf(const RequestRecord& record, const Span& span, const CRunValue& value,
                                               WordOrder order)
{
    const size_t bytes = span.object == kCoils ? (static_cast<size_t>(span.quantity) + 7) / 8
                                               : 2 * static_cast<size_t>(span.quantity);
    if (value.GetKind() == kValueEmpty)
        return std::nullopt;
    if (record.access == kAccessBlock) {
        const BYTE* data = value.GetData();
        if (!data || value.GetSize() < static_cast<int>(bytes))
            return std::nullopt;
        return std::vector<uint8_t>(data, data + bytes);
    }
    if (span.object == kCoils)
        return LittleEndianBytes(record.access == kAccessBit ? (value.GetBool() ? 1 : 0) : value.GetDWord(), bytes);
    if (record.access == kAccessWord)
        return LittleEndianBytes(value.GetWord(), 2);
    const DWORD v = value.GetDWord();
    const uint16_t low = static_cast<uint16_t>(v), high = static_cast<uint16_t>(v >> 16);
    const uint32_t inOrder = order.highWordFirst ? (uint32_t{low} << 16 | high) : v;
    return LittleEndianBytes(inOrder, 4);
}

std::vector<uint8_t> LineToWords(const std::vector<uint8_t>& line)
{
    std::vector<uint8_t> words(line);
    for (size_t i = 0; i + 1 < words.size(); i += 2)
        std::swap(words[i], words[i + 1]);
    return words;
}

std::vector<uint8_t> WordsToLine(const std::vector<uint8_t>& words)
{
    return LineToWords(words);
}

} // namespace anydev
