/*
 * Converts a drawn pixel buffer into the panel's bytes, as picture data or as a one-bit key mask.
 * Both paths check the source depth, take a zeroed buffer of the size GetImageDataSize gives, and
 * let PackRows or PackBands pull each pixel through a callback; 16 and 24-bit pictures are written
 * byte by byte instead. The size calculation and the packing loops have to agree, because the
 * loops write without bounds checks.
 */
#include "editor/model/PanelPicture.h"

#include <climits>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "editor/model/RecordWriters.h"
#include "platform/Bytes.h"
#include "platform/IniFile.h"

namespace {

// The colour of a pixel as 0x00BBGGRR, none outside the buffer.
std::optional<ColorRef> ReadPixel(const panel::PixelBufferView& view, int x, int y)
{
    // Callers may ask for a picture larger than the buffer, so this test keeps the reads below
    // within it.
    if (!view.bits || x < 0 || y < 0 || x >= view.width || y >= view.height)
        return std::nullopt;
    if (view.bitsPerPixel == 1) {
        const uint8_t byte = view.bits[static_cast<size_t>(y) * static_cast<size_t>(view.stride) + (x >> 3)];
        // The leftmost pixel is the top bit: x = 10 reads byte 1 and shifts it right by 5.
        return view.oneBitColors[byte >> (7 - (x & 7)) & 1] & 0xFFFFFF;
    }
    if (view.bitsPerPixel != 24 && view.bitsPerPixel != 32)
        return std::nullopt;
    const uint8_t* p = view.bits + static_cast<size_t>(y) * static_cast<size_t>(view.stride)
                       + static_cast<size_t>(x) * static_cast<size_t>(view.bitsPerPixel / 8);
    // The bytes lie in blue, green, red order; the fourth byte of a 32-bit pixel is ignored.
    return panel::Rgb(p[2], p[1], p[0]);
}

// Refuses a buffer whose pixels ReadPixel cannot read, rather than taking
// it for a black picture or an empty mask.
void CheckSourceDepth(const panel::PixelBufferView& view)
{
    const int bits = view.bitsPerPixel;
    // A view without bits passes, and its pixels then count as outside the buffer.
    if (view.bits && bits != 1 && bits != 24 && bits != 32)
        throw DownloadError("A picture of " + std::to_string(bits)
                            + " bits per pixel cannot be converted for the download.");
}

ColorRef PixelOrBlack(const panel::PixelBufferView& view, int x, int y)
{
    return ReadPixel(view, x, y).value_or(0);
}

// Panel codes of the colours met so far: pictures hold few colours, and the
// palette search runs over the whole palette.
class CodeCache {
public:
    explicit CodeCache(const PanelFormat& format) : m_format(format) {}
    uint8_t operator()(ColorRef c)
    {
        auto it = m_codes.find(c);
        // The palette code is computed only at a colour's first appearance.
        if (it == m_codes.end())
            it = m_codes.emplace(c, PanelColorCode(m_format, c)).first;
        return it->second;
    }

private:
    // Held by reference, so the format must outlive the cache.
    const PanelFormat& m_format;
    std::unordered_map<ColorRef, uint8_t> m_codes;
};

// Packs `bits`-bit codes of each row most significant bits first; a row
// starts at a new byte.
void PackRows(std::vector<uint8_t>& data, int width, int height, int bits, auto&& codeAt)
{
    // Rounds up to whole bytes: 10 pixels of 2 bits are 20 bits and take 3 bytes.
    const size_t rowBytes = (static_cast<size_t>(width) * bits + 7) >> 3;
    const unsigned mask = (1u << bits) - 1;
    for (int y = 0; y < height; ++y) {
        uint8_t* row = data.data() + rowBytes * static_cast<size_t>(y);
        size_t bit = 0; // from the row's most significant bit
        for (int x = 0; x < width; ++x) {
            const unsigned code = codeAt(x, y) & mask;
            // Bits are only ever set here, so the buffer must arrive zeroed. With 2-bit codes,
            // pixel 5 starts at bit 10 and fills masks 0x20 and 0x10 of byte 1.
            for (int k = bits - 1; k >= 0; --k, ++bit)
                if (code >> k & 1)
                    row[bit >> 3] |= static_cast<uint8_t>(0x80 >> (bit & 7));
        }
    }
}

// Bands of eight rows, one byte per column: bit b of byte (i, x) is bit 0
// of the value of pixel (x, 8 i + b).
void PackBands(std::vector<uint8_t>& data, int width, int height, auto&& bitAt)
{
    for (int band = 0; band * 8 < height; ++band)
        for (int x = 0; x < width; ++x) {
            uint8_t byte = 0;
            // The last band may be partial: at height 12, band 1 covers rows 8 to 11 and its bits
            // 4 to 7 stay 0.
            for (int b = 0; b < 8 && band * 8 + b < height; ++b)
                if (bitAt(x, band * 8 + b) & 1)
                    byte |= static_cast<uint8_t>(1u << b);
            data[static_cast<size_t>(band) * static_cast<size_t>(width) + static_cast<size_t>(x)] = byte;
        }
}

} // namespace

int GetPictureDataType(const std::string& hmiIniPath)
{
    return platform::ReadIniInt(hmiIniPath, "Generate", "Image_Picture_DataType", 0);
}

int GetImageDataSize(int width, int height, int bitsPerPixel, int pictureDataType)
{
    if (width <= 0 || height <= 0 || bitsPerPixel <= 0)
        return 0;
    // Widened to 64 bits so the products can pass INT_MAX and be caught below: 50000 x 50000 at 24
    // bits needs 7,500,000,000 bytes.
    const int64_t w = width, h = height, bits = bitsPerPixel;
    int64_t size = 0;
    // A 10 x 12 one-bit picture takes 2 x 12 = 24 bytes in rows, but 10 x 2 = 20 in bands.
    if (pictureDataType == kPictureRows)
        size = ((w * bits + 7) >> 3) * h;
    else if (pictureDataType == kPictureBands)
        size = w * ((h * bits + 7) >> 3);
    if (size > INT_MAX)
        throw DownloadError("A picture of " + std::to_string(width) + " x " + std::to_string(height)
                            + " pixels is too large for the download.");
    return static_cast<int>(size);
}

std::vector<uint8_t> BitmapToPanelData(const panel::PixelBufferView& pixels, int width, int height,
                                       const PanelFormat& format)
{
    const int type = format.pictureDataType;
    const int bits = format.colorBits;
    if (type != kPictureRows && type != kPictureBands)
        return {};
    // PackBands keeps one bit per pixel, so deeper codes would lose their upper bits.
    if (type == kPictureBands && bits != 1)
        throw DownloadError("The panel template lays pictures out in bands of eight rows "
                            "(Image_Picture_DataType 1), which needs a 1-bit panel; this panel has "
                            + std::to_string(bits) + " bits per pixel.");
    if (bits > 8 && bits != 16 && bits != 24)
        throw DownloadError("Pictures cannot be converted to a colour depth of " + std::to_string(bits) + " bits.");
    CheckSourceDepth(pixels);
    std::vector<uint8_t> data(static_cast<size_t>(GetImageDataSize(width, height, bits, type)), 0);
    // An empty picture ends here, before any colour is looked up.
    if (data.empty())
        return data;
    CodeCache code(format);
    if (type == kPictureBands) {
        PackBands(data, width, height, [&](int x, int y) { return code(PixelOrBlack(pixels, x, y)); });
    } else if (bits <= 8) {
        PackRows(data, width, height, bits, [&](int x, int y) { return code(PixelOrBlack(pixels, x, y)); });
    } else {
        // Whole-byte pixels follow each other without row padding, so one running offset is
        // enough.
        size_t at = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const ColorRef c = PixelOrBlack(pixels, x, y);
                if (bits == 16) {
                    const uint16_t word = PanelColor16(format, c);
                    // Low byte first: the word 0x1234 is stored as 34 12.
                    data[at++] = static_cast<uint8_t>(word);
                    data[at++] = static_cast<uint8_t>(word >> 8);
                } else {
                    data[at++] = static_cast<uint8_t>(panel::BlueOf(c));
                    data[at++] = static_cast<uint8_t>(panel::GreenOf(c));
                    data[at++] = static_cast<uint8_t>(panel::RedOf(c));
                }
            }
    }
    return data;
}

std::vector<uint8_t> MaskBits(const panel::PixelBufferView& pixels, ColorRef key, int width, int height,
                              const PanelFormat& format)
{
    const int type = format.pictureDataType;
    CheckSourceDepth(pixels);
    std::vector<uint8_t> data(static_cast<size_t>(GetImageDataSize(width, height, 1, type)), 0);
    if (data.empty())
        return data;
    auto isKey = [&](int x, int y) {
        const std::optional<ColorRef> c = ReadPixel(pixels, x, y);
        // A pixel outside the buffer has no colour and gives 0 even for a black key, whereas
        // picture data would show it as black.
        return c && *c == (key & 0xFFFFFF) ? 1u : 0u;
    };
    // Any layout other than these two gave an empty buffer and has already returned, so the else
    // branch means rows.
    if (type == kPictureBands)
        PackBands(data, width, height, isKey);
    else
        PackRows(data, width, height, 1, isKey);
    return data;
}

void MaskToPanelData(const panel::PixelBufferView& pixels, ColorRef key, int width, int height,
                     platform::ByteWriter& out, const PanelFormat& format)
{
    const std::vector<uint8_t> bits = MaskBits(pixels, key, width, height, format);
    // The count is written even when there are no mask bits, so the record is at least four bytes
    // long.
    out.u32(static_cast<uint32_t>(bits.size())); // byte count
    out.bytes(bits);                              // mask bits
}

int GetMaskRecordSize(int width, int height, const PanelFormat& format)
{
    // The 4 is the count word; this has to change together with MaskToPanelData.
    return 4 + GetImageDataSize(width, height, 1, format);
}
