// The device-independent bitmap a picture part keeps (header block with its
// colour table, and pixel rows bottom-up padded to 4 bytes) and the one-bit
// mask beside it: the checks a stored picture must pass before anything
// reads it, its rendering into a bitmap of our canvas, its colour table, and
// the mask layout (rows top-down, each row whole 16-bit words, most
// significant bit first, a set bit transparent).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "editor/model/Value.h"
#include "editor/panel/PanelColorModel.h"
#include "platform/gui/Bitmap.h"

namespace dib {

inline constexpr int kHeaderSize = 40;
inline constexpr uint32_t kPlain = 0;     // uncompressed
inline constexpr uint32_t kBitFields = 3; // 16 or 32 bits with three colour masks

// The fields of the 40-byte header at the start of a header block.
struct Header {
    uint32_t size = 0;
    int32_t width = 0;
    int32_t height = 0; // positive: rows bottom-up; negative: top-down
    uint16_t planes = 0;
    uint16_t bitCount = 0;
    uint32_t compression = 0;
    uint32_t sizeImage = 0;
    uint32_t clrUsed = 0;

    int Rows() const { return height < 0 ? -height : height; }
    bool TopDown() const { return height < 0; }
    // Bytes of one padded pixel row.
    uint64_t Stride() const { return (static_cast<uint64_t>(width) * bitCount + 31) / 32 * 4; }
    // Entries of the colour table: the used count, else 2^bits up to 8 bits.
    uint64_t TableEntries() const;
    // Offset of the colour table in the block (after the colour masks of bit fields).
    uint64_t TableOffset() const;
};

// The header of a block of at least 40 bytes; nothing for a shorter one.
std::optional<Header> ReadHeader(std::span<const uint8_t> info);

// Why a header block and pixel rows cannot be used as a picture, or nothing
// when they can: a header of at least 40 bytes, a width above 0, a height
// other than 0, 1, 4, 8, 16, 24 or 32 bits per pixel, a block holding the
// header and its colour table, and pixel bytes covering every padded row.
std::optional<std::string> CheckPicture(std::span<const uint8_t> info, std::span<const uint8_t> bits);

// A 32-bit bitmap of the picture, rows top-down; empty when the picture
// fails CheckPicture or is compressed in another way than bit fields.
platform::gui::Bitmap Render(std::span<const uint8_t> info, std::span<const uint8_t> bits);

// A picture of the bitmap's pixels as a plain bottom-up picture of 24 or
// 32 bits per pixel: a 40-byte header without a colour table and the rows.
// Nothing for an empty bitmap.
struct Picture {
    std::vector<uint8_t> info;
    std::vector<uint8_t> bits;
};
std::optional<Picture> FromBitmap(const platform::gui::Bitmap& bitmap, int bitCount);

// Colour-table entry i as a colour (RGB of its red, green, blue bytes);
// nothing when the block holds no such entry.
std::optional<ColorRef> TableColor(std::span<const uint8_t> info, int index);
// Writes a colour into colour-table entry i (blue, green, red, 0); false
// when the block holds no such entry.
bool SetTableColor(std::span<uint8_t> info, int index, ColorRef color);

// The mask layout of a picture width pixels wide and `rows` rows high.
inline uint64_t MaskStride(int64_t width) { return width <= 0 ? 0 : static_cast<uint64_t>((width + 15) >> 4) << 1; }
inline uint64_t MaskSize(int64_t width, int64_t rows)
{
    return rows <= 0 ? 0 : MaskStride(width) * static_cast<uint64_t>(rows);
}
// The byte and bit of pixel (x, y) in a mask.
inline uint64_t MaskByte(int64_t width, int x, int y) { return MaskStride(width) * static_cast<uint64_t>(y) + (x >> 3); }
inline uint8_t MaskBit(int x) { return static_cast<uint8_t>(0x80 >> (x & 7)); }

// The pixels of a bitmap as the colour model and the panel pictures read them.
inline panel::PixelBufferView PixelView(platform::gui::Bitmap& b)
{
    return panel::PixelBufferView{b.IsNull() ? nullptr : b.Bits(), b.Width(), b.Height(), b.Stride(),
                                  b.BitsPerPixel()};
}

// A one-bit bitmap of a mask, white where a bit is set (transparent).
platform::gui::Bitmap MaskToBitmap(std::span<const uint8_t> mask, int width, int rows);
// The mask of the white pixels of a bitmap (any depth), at its size.
std::vector<uint8_t> MaskFromBitmap(const platform::gui::Bitmap& bitmap);

} // namespace dib
