// Little-endian byte streams for every saved, download and panel record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Export.h"

VELT_API_BEGIN

namespace platform {

// The one error a reader of outside bytes raises: the input ended early or
// a count claims more than the bytes that remain.
class TruncatedInput : public std::runtime_error {
public:
    explicit TruncatedInput(const std::string& what) : std::runtime_error(what) {}
};

class ByteWriter {
public:
    void u8(uint8_t v) { m_bytes.push_back(v); }
    void u16(uint16_t v);
    void u32(uint32_t v);
    void i8(int8_t v) { u8(static_cast<uint8_t>(v)); }
    void i16(int16_t v) { u16(static_cast<uint16_t>(v)); }
    void i32(int32_t v) { u32(static_cast<uint32_t>(v)); }
    void f32(float v);
    void f64(double v);
    void bytes(std::span<const uint8_t> data);
    void bytes(const void* data, size_t n);
    // Exactly `width` bytes: the text cut or padded with zeros.
    void fixedString(std::string_view text, size_t width);
    // A u16 or u32 byte count, then the bytes.
    void string16(std::string_view text);
    void string32(std::string_view text);
    // The text's bytes up to its first zero, then a terminating zero.
    void zeroString(std::string_view text);
    void zeros(size_t n) { m_bytes.insert(m_bytes.end(), n, 0); }

    // Overwrite a value already written (for sizes and fix-ups known later).
    void patchU16(size_t offset, uint16_t v);
    void patchU32(size_t offset, uint32_t v);

    size_t size() const { return m_bytes.size(); }
    const std::vector<uint8_t>& data() const { return m_bytes; }
    std::vector<uint8_t> take() { return std::move(m_bytes); }

private:
    std::vector<uint8_t> m_bytes;
};

class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    explicit ByteReader(std::span<const uint8_t> data) : ByteReader(data.data(), data.size()) {}

    uint8_t u8();
    uint16_t u16();
    uint32_t u32();
    int8_t i8() { return static_cast<int8_t>(u8()); }
    int16_t i16() { return static_cast<int16_t>(u16()); }
    int32_t i32() { return static_cast<int32_t>(u32()); }
    float f32();
    double f64();
    // n bytes; refused before any allocation when fewer remain.
    std::vector<uint8_t> bytes(size_t n);
    void bytes(void* out, size_t n);
    // `width` bytes holding a zero-terminated text (the text up to the first zero).
    std::string fixedString(size_t width);
    std::string string16();
    std::string string32();
    // A text and its terminating zero; fails when no zero follows before
    // the end of the input.
    std::string zeroString();
    void skip(size_t n);
    // Fails unless at least n bytes remain (use before reserving for a count).
    void require(size_t n, const char* what = "record") const;
    // A count of items each at least `itemSize` bytes: refused when they cannot fit.
    size_t count(size_t n, size_t itemSize, const char* what = "count") const;

    size_t remaining() const { return m_size - m_pos; }
    size_t position() const { return m_pos; }
    bool atEnd() const { return m_pos == m_size; }
    const uint8_t* current() const { return m_data + m_pos; }

private:
    const uint8_t* take(size_t n, const char* what);

    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

} // namespace platform

VELT_API_END
