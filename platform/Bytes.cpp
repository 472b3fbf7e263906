#include "platform/Bytes.h"

namespace platform {

void ByteWriter::u16(uint16_t v)
{
    const uint8_t b[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
    m_bytes.insert(m_bytes.end(), b, b + 2);
}

void ByteWriter::u32(uint32_t v)
{
    const uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                          static_cast<uint8_t>(v >> 24)};
    m_bytes.insert(m_bytes.end(), b, b + 4);
}

void ByteWriter::f32(float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    u32(bits);
}

void ByteWriter::f64(double v)
{
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    u32(static_cast<uint32_t>(bits));
    u32(static_cast<uint32_t>(bits >> 32));
}

void ByteWriter::bytes(std::span<const uint8_t> data)
{
    m_bytes.insert(m_bytes.end(), data.begin(), data.end());
}

void ByteWriter::bytes(const void* data, size_t n)
{
    auto p = static_cast<const uint8_t*>(data);
    m_bytes.insert(m_bytes.end(), p, p + n);
}

void ByteWriter::fixedString(std::string_view text, size_t width)
{
    size_t n = std::min(text.size(), width);
    bytes(text.data(), n);
    zeros(width - n);
}

void ByteWriter::string16(std::string_view text)
{
    if (text.size() > 0xFFFF)
        throw std::length_error("text longer than a u16 count can hold");
    u16(static_cast<uint16_t>(text.size()));
    bytes(text.data(), text.size());
}

void ByteWriter::zeroString(std::string_view text)
{
    const size_t n = std::min(text.find('\0'), text.size());
    bytes(text.data(), n);
    u8(0);
}

void ByteWriter::string32(std::string_view text)
{
    u32(static_cast<uint32_t>(text.size()));
    bytes(text.data(), text.size());
}

void ByteWriter::patchU16(size_t offset, uint16_t v)
{
    if (offset + 2 > m_bytes.size())
        throw std::out_of_range("patch beyond the written bytes");
    m_bytes[offset] = static_cast<uint8_t>(v);
    m_bytes[offset + 1] = static_cast<uint8_t>(v >> 8);
}

void ByteWriter::patchU32(size_t offset, uint32_t v)
{
    if (offset + 4 > m_bytes.size())
        throw std::out_of_range("patch beyond the written bytes");
    for (int i = 0; i < 4; ++i)
        m_bytes[offset + i] = static_cast<uint8_t>(v >> (8 * i));
}

const uint8_t* ByteReader::take(size_t n, const char* what)
{
    require(n, what);
    const uint8_t* p = m_data + m_pos;
    m_pos += n;
    return p;
}

void ByteReader::require(size_t n, const char* what) const
{
    if (n > remaining())
        throw TruncatedInput(std::string(what) + ": needs " + std::to_string(n) + " bytes at offset "
                             + std::to_string(m_pos) + ", " + std::to_string(remaining()) + " remain");
}

size_t ByteReader::count(size_t n, size_t itemSize, const char* what) const
{
    if (itemSize != 0 && n > remaining() / itemSize)
        throw TruncatedInput(std::string(what) + ": " + std::to_string(n) + " items cannot fit in the "
                             + std::to_string(remaining()) + " bytes that remain");
    return n;
}

uint8_t ByteReader::u8() { return *take(1, "u8"); }

uint16_t ByteReader::u16()
{
    const uint8_t* p = take(2, "u16");
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t ByteReader::u32()
{
    const uint8_t* p = take(4, "u32");
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

float ByteReader::f32()
{
    uint32_t bits = u32();
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}

double ByteReader::f64()
{
    require(8, "f64");
    uint64_t lo = u32();
    uint64_t hi = u32();
    uint64_t bits = lo | (hi << 32);
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

std::vector<uint8_t> ByteReader::bytes(size_t n)
{
    const uint8_t* p = take(n, "bytes");
    return std::vector<uint8_t>(p, p + n);
}

void ByteReader::bytes(void* out, size_t n)
{
    const uint8_t* p = take(n, "bytes");
    if (n)
        std::memcpy(out, p, n);
}

std::string ByteReader::fixedString(size_t width)
{
    const uint8_t* p = take(width, "fixed text");
    size_t n = 0;
    while (n < width && p[n] != 0)
        ++n;
    return std::string(reinterpret_cast<const char*>(p), n);
}

std::string ByteReader::zeroString()
{
    const auto* end =
        remaining() > 0 ? static_cast<const uint8_t*>(std::memchr(current(), 0, remaining())) : nullptr;
    if (!end)
        throw TruncatedInput("text: no terminating zero in the " + std::to_string(remaining())
                             + " bytes at offset " + std::to_string(position()));
    const size_t n = static_cast<size_t>(end - current());
    const uint8_t* p = take(n + 1, "text");
    return std::string(reinterpret_cast<const char*>(p), n);
}

std::string ByteReader::string16()
{
    size_t n = u16();
    const uint8_t* p = take(n, "text");
    return std::string(reinterpret_cast<const char*>(p), n);
}

std::string ByteReader::string32()
{
    size_t n = u32();
    const uint8_t* p = take(n, "text");
    return std::string(reinterpret_cast<const char*>(p), n);
}

void ByteReader::skip(size_t n) { take(n, "skip"); }

} // namespace platform
