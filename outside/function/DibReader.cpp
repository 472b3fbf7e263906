/*
 * Turns the bytes of a BMP file into an info block and bottom-up pixel rows, by one of two routes.
 * ReadDib reads both headers and lets IsPlainForm choose: a plain file goes to CopyPlain, which
 * checks its sizes and copies the bytes, and any other form goes to Decode, which has QImage read
 * it and writes a new header and rows. Each refusal passes through Refuse, which sets the error
 * text and gives the empty result.
 */
#include "outside/function/DibReader.h"

#include "outside/function/FunctionApi.h"

#include "platform/Bytes.h"

#include <QImage>
#include <cstring>

namespace function_lib {

namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kPlain = 0;
constexpr uint32_t kBitFields = 3;
// The largest pixel block accepted: far beyond any panel picture, and small
// enough that sizes stay in the int32 the callers keep them in.
constexpr uint64_t kMaxBitsSize = 256u * 1024u * 1024u;

struct FileHeader {
    uint16_t type = 0;
    uint32_t size = 0;
    uint32_t offBits = 0;
};

std::optional<Dib> Refuse(std::string* error, const std::string& why)
{
    if (error)
        *error = why;
    return std::nullopt;
}

// Takes 2 + 4 + 4 + 4 = 14 bytes, which leaves the reader at the info header; ReadInfoHeader
// relies on being called next.
FileHeader ReadFileHeader(platform::ByteReader& in)
{
    FileHeader h;
    h.type = in.u16();
    h.size = in.u32();
    in.skip(4); // two reserved words
    h.offBits = in.u32();
    return h;
}

FunctionBitmapInfoHeader ReadInfoHeader(platform::ByteReader& in)
{
    FunctionBitmapInfoHeader h{};
    h.size = in.u32();
    if (h.size < kInfoHeaderSize)
        return h; // an older header form: only its size is of use here
    h.width = in.i32();
    h.height = in.i32();
    h.planes = in.u16();
    h.bitCount = in.u16();
    h.compression = in.u32();
    h.sizeImage = in.u32();
    h.xPelsPerMeter = in.i32();
    h.yPelsPerMeter = in.i32();
    h.clrUsed = in.u32();
    h.clrImportant = in.u32();
    return h;
}

// Decides whether the stored bytes can be used without decoding. A negative height means top-down
// rows, so it fails here and the file goes to Decode.
bool IsPlainForm(const FunctionBitmapInfoHeader& h)
{
    if (h.size != kInfoHeaderSize || h.width <= 0 || h.height <= 0 || h.planes != 1)
        return false;
    switch (h.bitCount) {
    case 1:
    case 4:
    case 8:
    case 24:
        return h.compression == kPlain;
    case 16:
    case 32:
        return h.compression == kPlain || h.compression == kBitFields;
    default:
        return false;
    }
}

// A plain bitmap copied as stored.
std::optional<Dib> CopyPlain(std::span<const uint8_t> file, const FileHeader& fh, const FunctionBitmapInfoHeader& h,
                             std::string* error)
{
    uint64_t colors = h.clrUsed;
    if (h.bitCount <= 8) {
        // A clrUsed of 0 means a full table in the BMP format: 256 entries at 8 bits, 2 at 1 bit.
        uint64_t most = 1u << h.bitCount;
        if (colors == 0)
            colors = most;
        if (colors > most)
            return Refuse(error, "colour table larger than the bit depth allows");
    } else if (colors > 256) {
        return Refuse(error, "colour table too large");
    }
    // With 8 bits and a full table this is 40 + 0 + 256 * 4 = 1064 bytes, so the pixels may start
    // at byte 1078 at the earliest. Bit fields add 12 bytes for three masks.
    uint64_t infoSize = kInfoHeaderSize + (h.compression == kBitFields ? 12 : 0) + colors * 4;
    uint64_t stride = DibStride(h.width, h.bitCount);
    // Computed in 64 bits: even the largest width and height at 32 bits per pixel stay below 2^64,
    // so the limit below sees the true size.
    uint64_t bitsSize = stride * static_cast<uint64_t>(h.height);
    if (bitsSize > kMaxBitsSize)
        return Refuse(error, "picture too large");
    if (kFileHeaderSize + infoSize > fh.offBits)
        return Refuse(error, "pixel offset inside the header");
    // The offset is tested first because the subtraction is unsigned and would wrap if the offset
    // lay past the end of the file.
    if (fh.offBits > file.size() || bitsSize > file.size() - fh.offBits)
        return Refuse(error, "pixel data truncated");
    Dib dib;
    dib.info.assign(file.begin() + kFileHeaderSize, file.begin() + kFileHeaderSize + infoSize);
    dib.bits.assign(file.begin() + fh.offBits, file.begin() + fh.offBits + bitsSize);
    return dib;
}

void PutHeader(Dib& dib, const QImage& image, int bitCount, uint32_t colors, uint64_t bitsSize)
{
    FunctionBitmapInfoHeader h{};
    h.size = kInfoHeaderSize;
    h.width = image.width();
    h.height = image.height();
    h.planes = 1;
    h.bitCount = static_cast<uint16_t>(bitCount);
    h.compression = kPlain;
    // The narrowing loses nothing, as Decode has already held bitsSize to kMaxBitsSize.
    h.sizeImage = static_cast<uint32_t>(bitsSize);
    h.xPelsPerMeter = image.dotsPerMeterX();
    h.yPelsPerMeter = image.dotsPerMeterY();
    h.clrUsed = colors;
    platform::ByteWriter w;
    w.u32(h.size);
    w.i32(h.width);
    w.i32(h.height);
    w.u16(h.planes);
    w.u16(h.bitCount);
    w.u32(h.compression);
    w.u32(h.sizeImage);
    w.i32(h.xPelsPerMeter);
    w.i32(h.yPelsPerMeter);
    w.u32(h.clrUsed);
    w.u32(h.clrImportant);
    // Only the 1-bit and 8-bit images carry a colour table, and its length matches clrUsed; for 24
    // and 32 bits the info block ends after the 40 header bytes.
    for (QRgb c : image.colorTable()) {
        w.u8(static_cast<uint8_t>(qBlue(c)));
        w.u8(static_cast<uint8_t>(qGreen(c)));
        w.u8(static_cast<uint8_t>(qRed(c)));
        w.u8(0);
    }
    dib.info = w.take();
}

// Any other BMP, decoded by the image reader and laid out as a plain bitmap.
std::optional<Dib> Decode(std::span<const uint8_t> file, std::string* error)
{
    QImage image = QImage::fromData(file.data(), static_cast<int>(file.size()), "BMP");
    if (image.isNull())
        return Refuse(error, "not a readable BMP file");
    int bitCount;
    if (image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB) {
        // A bitmap keeps the leftmost pixel in the highest bit of a byte, as Format_Mono does;
        // Format_MonoLSB has it in the lowest, so its rows could not be copied as they are.
        image = image.convertToFormat(QImage::Format_Mono);
        bitCount = 1;
    } else if (image.format() == QImage::Format_Indexed8) {
        bitCount = 8;
    } else if (image.hasAlphaChannel()) {
        image = image.convertToFormat(QImage::Format_ARGB32);
        bitCount = 32;
    } else {
        image = image.convertToFormat(QImage::Format_RGB888);
        bitCount = 24;
    }
    uint64_t stride = DibStride(image.width(), bitCount);
    uint64_t bitsSize = stride * static_cast<uint64_t>(image.height());
    if (bitsSize > kMaxBitsSize)
        return Refuse(error, "picture too large");
    // The bytes that hold pixels, without padding: 10 pixels at 1 bit need 2 bytes in a row of 4.
    // The rest of the row keeps the zeros set below.
    uint64_t rowBytes = (static_cast<uint64_t>(image.width()) * bitCount + 7) / 8;
    Dib dib;
    PutHeader(dib, image, bitCount, bitCount <= 8 ? static_cast<uint32_t>(image.colorCount()) : 0, bitsSize);
    dib.bits.assign(bitsSize, 0);
    for (int y = 0; y < image.height(); ++y) {
        uint8_t* row = dib.bits.data() + stride * static_cast<uint64_t>(image.height() - 1 - y);
        const uchar* line = image.constScanLine(y);
        if (bitCount == 24) {
            // Red, green, blue in the image; blue, green, red in the bitmap.
            for (int x = 0; x < image.width(); ++x) {
                row[3 * x] = line[3 * x + 2];
                row[3 * x + 1] = line[3 * x + 1];
                row[3 * x + 2] = line[3 * x];
            }
        } else {
            std::memcpy(row, line, rowBytes); // indexed rows, and 32-bit blue, green, red, alpha
        }
    }
    return dib;
}

} // namespace

std::optional<Dib> ReadDib(std::span<const uint8_t> file, std::string* error)
{
    try {
        platform::ByteReader in(file);
        FileHeader fh = ReadFileHeader(in);
        if (fh.type != 0x4D42) // "BM"
            return Refuse(error, "not a BMP file");
        FunctionBitmapInfoHeader h = ReadInfoHeader(in);
        // The answer of CopyPlain is final: a plain file with bad sizes is refused and not tried
        // again with Decode.
        if (IsPlainForm(h))
            return CopyPlain(file, fh, h, error);
    } catch (const platform::TruncatedInput&) {
        return Refuse(error, "BMP header truncated");
    }
    return Decode(file, error);
}

} // namespace function_lib
