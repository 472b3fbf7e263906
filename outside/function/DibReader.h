// Reads a BMP file into a device-independent bitmap: the info block (40-byte
// header, colour masks for bit fields, colour table) and the pixel rows
// (bottom-up, padded to 4 bytes).
//
// A plain file (40-byte header, uncompressed or bit fields, bottom-up) keeps
// its header, colour table and bits exactly as stored. Any other BMP that the
// image reader can decode (run-length coded, top-down, other header forms)
// becomes a 1-bit, 8-bit, 24-bit or 32-bit bitmap of the same pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace function_lib {

struct Dib {
    std::vector<uint8_t> info;
    std::vector<uint8_t> bits;
};

// The bitmap, or nothing with `error` saying why the file was refused.
std::optional<Dib> ReadDib(std::span<const uint8_t> file, std::string* error = nullptr);

// Bytes in one padded row of a bitmap `width` pixels wide at `bitCount` bits.
inline uint64_t DibStride(int64_t width, int bitCount)
{
    return ((static_cast<uint64_t>(width) * static_cast<uint64_t>(bitCount) + 31) / 32) * 4;
}

} // namespace function_lib
