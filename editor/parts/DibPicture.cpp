/*
 * Checks, decodes, builds and edits pictures stored as a header block plus pixel rows, and
 * converts one-bit masks to and from bitmaps. Render is the reading path: CheckPicture proves that
 * the sizes fit the two blocks, a Decoder is set up from the header, and each stored row is then
 * decoded without further checks on the pixel bytes. FromBitmap is the opposite path. The
 * colour-table functions work directly on the header block and do their own bounds checks.
 */
#include "editor/parts/DibPicture.h"

#include <climits>

namespace dib {

namespace {

// Puts the bytes together low first, whatever the alignment or byte order of the host. The caller
// must know that four bytes exist at the offset.
uint32_t Le32(std::span<const uint8_t> b, size_t at)
{
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8
         | static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

uint16_t Le16(std::span<const uint8_t> b, size_t at)
{
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

bool KnownDepth(int bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// One channel of a bit-field pixel: its mask's bits, scaled to 0..255.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    // Largest value the shifted channel can hold; 0 marks a channel without a mask.
    uint32_t max = 0;

    // A zero mask returns early because the search for the lowest set bit would find none. Mask
    // 0x03E0 gives shift 5 and max 31.
    explicit Channel(uint32_t m) : mask(m)
    {
        if (!mask)
            return;
        while (!((mask >> shift) & 1))
            ++shift;
        max = mask >> shift;
    }
    // Integer scaling that rounds down: in a 5-bit channel 16 becomes 16 * 255 / 31 = 131, and 31
    // becomes 255.
    uint8_t Of(uint32_t pixel) const
    {
        return max == 0 ? 0 : static_cast<uint8_t>(((pixel & mask) >> shift) * 255 / max);
    }
};

// Decodes the rows of one picture, with the channel masks chosen once at construction. It keeps a
// reference to the header and a view of the block, so both must outlive it.
struct Decoder {
    const Header& h;
    std::span<const uint8_t> info;
    uint64_t tableOffset;
    uint64_t entries;
    Channel red{0}, green{0}, blue{0};

    Decoder(const Header& header, std::span<const uint8_t> block)
        : h(header), info(block), tableOffset(header.TableOffset()), entries(header.TableEntries())
    {
        if (h.compression == kBitFields) {
            // The masks fill bytes 40 to 51 of the block, which is why Render asks for at least 52
            // bytes before it builds a decoder for bit fields.
            red = Channel(Le32(info, 40));
            green = Channel(Le32(info, 44));
            blue = Channel(Le32(info, 48));
        } else if (h.bitCount == 16) {
            // A plain 16-bit pixel holds five bits each of red, green and blue and ignores its top
            // bit, so 0x7FFF decodes to white.
            red = Channel(0x7C00);
            green = Channel(0x03E0);
            blue = Channel(0x001F);
        } else {
            red = Channel(0xFF0000);
            green = Channel(0x00FF00);
            blue = Channel(0x0000FF);
        }
    }

    // Blue, green, red of colour-table entry i; black past the table.
    void Entry(uint32_t i, uint8_t* out) const
    {
        const uint64_t at = tableOffset + 4ull * i;
        // Pixel values are not checked beforehand: with clrUsed = 10 an 8-bit pixel can still hold
        // 200, and it has to come out black instead of reading past the table.
        if (i >= entries || at + 4 > info.size()) {
            out[0] = out[1] = out[2] = 0;
            return;
        }
        out[0] = info[at];
        out[1] = info[at + 1];
        out[2] = info[at + 2];
    }

    void Fields(uint32_t pixel, uint8_t* out) const
    {
        out[0] = blue.Of(pixel);
        out[1] = green.Of(pixel);
        out[2] = red.Of(pixel);
    }

    // Row `src` decoded into the blue, green, red, 0 pixels of `out`.
    void Row(const uint8_t* src, uint8_t* out) const
    {
        const int w = h.width;
        switch (h.bitCount) {
        case 1:
        case 4:
        case 8: {
            const int bits = h.bitCount;
            const int perByte = 8 / bits;
            const uint32_t low = (1u << bits) - 1;
            for (int x = 0; x < w; ++x) {
                // The leftmost pixel sits in the highest bits. At 4 bits pixel 0 gets shift 4 and
                // pixel 1 gets shift 0 of the same byte.
                const int shift = 8 - bits * (x % perByte + 1);
                Entry((src[x / perByte] >> shift) & low, out + 4 * x);
            }
            break;
        }
        case 16:
            for (int x = 0; x < w; ++x)
                Fields(static_cast<uint32_t>(src[2 * x] | src[2 * x + 1] << 8), out + 4 * x);
            break;
        case 24:
            for (int x = 0; x < w; ++x) {
                out[4 * x] = src[3 * x];
                out[4 * x + 1] = src[3 * x + 1];
                out[4 * x + 2] = src[3 * x + 2];
            }
            break;
        default:
            if (h.compression == kBitFields) {
                for (int x = 0; x < w; ++x)
                    Fields(static_cast<uint32_t>(src[4 * x]) | static_cast<uint32_t>(src[4 * x + 1]) << 8
                               | static_cast<uint32_t>(src[4 * x + 2]) << 16
                               | static_cast<uint32_t>(src[4 * x + 3]) << 24,
                           out + 4 * x);
            } else {
                for (int x = 0; x < w; ++x) {
                    out[4 * x] = src[4 * x];
                    out[4 * x + 1] = src[4 * x + 1];
                    out[4 * x + 2] = src[4 * x + 2];
                }
            }
            break;
        }
        // The branches above write only three bytes per pixel, so the fourth is set here for every
        // depth.
        for (int x = 0; x < w; ++x)
            out[4 * x + 3] = 0;
    }
};

} // namespace

uint64_t Header::TableEntries() const
{
    // A stored count wins at any depth, even above 8 bits; without one, 8 bits give 256 entries
    // and 24 bits none.
    if (clrUsed != 0)
        return clrUsed;
    return bitCount <= 8 ? 1ull << bitCount : 0;
}

uint64_t Header::TableOffset() const
{
    // With a 40-byte header the three masks follow it as 12 extra bytes, so the table starts at
    // 52. A longer header already counts them in its own size.
    return static_cast<uint64_t>(size) + (compression == kBitFields && size == kHeaderSize ? 12 : 0);
}

std::optional<Header> ReadHeader(std::span<const uint8_t> info)
{
    if (info.size() < static_cast<size_t>(kHeaderSize))
        return std::nullopt;
    Header h;
    h.size = Le32(info, 0);
    h.width = static_cast<int32_t>(Le32(info, 4));
    h.height = static_cast<int32_t>(Le32(info, 8));
    h.planes = Le16(info, 12);
    h.bitCount = Le16(info, 14);
    h.compression = Le32(info, 16);
    h.sizeImage = Le32(info, 20);
    h.clrUsed = Le32(info, 32);
    return h;
}

// The order of the tests matters: the width must be positive before Stride casts it to unsigned,
// and the depth must be known before the table and the rows are measured.
std::optional<std::string> CheckPicture(std::span<const uint8_t> info, std::span<const uint8_t> bits)
{
    const std::optional<Header> h = ReadHeader(info);
    if (!h)
        return "its header block has " + std::to_string(info.size()) + " bytes, fewer than a header's 40";
    if (h->size < static_cast<uint32_t>(kHeaderSize) || h->size > info.size())
        return "its header gives a header size of " + std::to_string(h->size) + " bytes in a block of "
               + std::to_string(info.size());
    if (h->width <= 0)
        return "its width is " + std::to_string(h->width);
    // INT32_MIN has no positive counterpart in 32 bits, so Rows could not negate it.
    if (h->height == 0 || h->height == INT32_MIN)
        return "its height is " + std::to_string(h->height);
    if (!KnownDepth(h->bitCount))
        return "it has " + std::to_string(h->bitCount) + " bits per pixel";
    // Entries counted before any shift: no table is sized by a shift above 8 bits.
    const uint64_t table = h->TableOffset() + 4 * static_cast<uint64_t>(h->bitCount <= 8 ? h->TableEntries() : 0);
    // An 8-bit picture with a 40-byte header and clrUsed 0 needs 40 + 4 * 256 = 1064 bytes.
    if (table > info.size())
        return "its colour table needs " + std::to_string(table) + " bytes of a header block of "
               + std::to_string(info.size());
    // A row of 10 pixels at 24 bits takes (240 + 31) / 32 * 4 = 32 bytes. The product is formed in
    // 64 bits, which even the largest sides at 32 bits per pixel do not overflow.
    const uint64_t rows = h->Stride() * static_cast<uint64_t>(h->Rows());
    if (rows > bits.size())
        return "its rows need " + std::to_string(rows) + " bytes of pixels, " + std::to_string(bits.size())
               + " are stored";
    if (MaskSize(h->width, h->Rows()) > static_cast<uint64_t>(INT_MAX))
        return "it is too large for a mask";
    return std::nullopt;
}

platform::gui::Bitmap Render(std::span<const uint8_t> info, std::span<const uint8_t> bits)
{
    // A returned text is the reason for a refusal. Once past this test ReadHeader is known to give
    // a header, so its result can be dereferenced.
    if (CheckPicture(info, bits))
        return {};
    const Header h = *ReadHeader(info);
    // CheckPicture does not look at the compression, so other kinds are turned away here.
    if (h.compression != kPlain && !(h.compression == kBitFields && (h.bitCount == 16 || h.bitCount == 32)
                                     && info.size() >= 52))
        return {};
    platform::gui::Bitmap out(h.width, h.Rows(), 32);
    if (out.IsNull())
        return out;
    const Decoder decoder(h, info);
    const uint64_t stride = h.Stride();
    for (int y = 0; y < h.Rows(); ++y) {
        // The output runs top-down: for a bottom-up picture of 3 rows, output row 0 comes from
        // stored row 2.
        const int source = h.TopDown() ? y : h.Rows() - 1 - y;
        decoder.Row(bits.data() + stride * static_cast<uint64_t>(source), out.Row(y));
    }
    return out;
}

std::optional<Picture> FromBitmap(const platform::gui::Bitmap& bitmap, int bitCount)
{
    if (bitmap.IsNull() || (bitCount != 24 && bitCount != 32))
        return std::nullopt;
    Header h;
    h.width = bitmap.Width();
    h.height = bitmap.Height();
    h.bitCount = static_cast<uint16_t>(bitCount);
    const uint64_t stride = h.Stride();
    Picture p;
    // The zero fill also supplies the row padding and the fourth byte of 32-bit pixels, which the
    // loop below does not write.
    p.bits.assign(static_cast<size_t>(stride * static_cast<uint64_t>(h.height)), 0);
    // Stores the low byte first and does not grow the block, so info must have its size before the
    // first call.
    const auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            p.info[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
    };
    p.info.assign(static_cast<size_t>(kHeaderSize), 0);
    put32(0, kHeaderSize);
    put32(4, static_cast<uint32_t>(h.width));
    put32(8, static_cast<uint32_t>(h.height));
    p.info[12] = 1; // planes
    p.info[14] = static_cast<uint8_t>(bitCount);
    put32(20, static_cast<uint32_t>(p.bits.size())); // image size; compression 0: plain
    const int bytes = bitCount / 8;
    for (int y = 0; y < h.height; ++y) {
        // The header carries a positive height, so the rows go in bottom-up and y = 0 lands in the
        // last one.
        uint8_t* row = p.bits.data() + stride * static_cast<uint64_t>(h.height - 1 - y);
        for (int x = 0; x < h.width; ++x) {
            const ColorRef c = bitmap.GetPixel(x, y);
            row[bytes * x] = platform::gui::BlueOf(c);
            row[bytes * x + 1] = platform::gui::GreenOf(c);
            row[bytes * x + 2] = platform::gui::RedOf(c);
        }
    }
    return p;
}

// The bound is the size of the block, not the entry count of the header. In a plain picture with a
// 40-byte header entry 2 occupies bytes 48 to 51.
std::optional<ColorRef> TableColor(std::span<const uint8_t> info, int index)
{
    const std::optional<Header> h = ReadHeader(info);
    if (!h || index < 0)
        return std::nullopt;
    const uint64_t at = h->TableOffset() + 4ull * static_cast<uint64_t>(index);
    if (at + 4 > info.size())
        return std::nullopt;
    return platform::gui::Rgb(info[at + 2], info[at + 1], info[at]);
}

// Uses the same offset and bound as TableColor, so a colour written here is read back from the
// same entry. It changes the caller's block in place.
bool SetTableColor(std::span<uint8_t> info, int index, ColorRef color)
{
    const std::optional<Header> h = ReadHeader(info);
    if (!h || index < 0)
        return false;
    const uint64_t at = h->TableOffset() + 4ull * static_cast<uint64_t>(index);
    if (at + 4 > info.size())
        return false;
    info[at] = platform::gui::BlueOf(color);
    info[at + 1] = platform::gui::GreenOf(color);
    info[at + 2] = platform::gui::RedOf(color);
    info[at + 3] = 0;
    return true;
}

platform::gui::Bitmap MaskToBitmap(std::span<const uint8_t> mask, int width, int rows)
{
    platform::gui::Bitmap out(width, rows, 1);
    // A mask too short for its size is not copied at all; the bitmap is returned as it was
    // created.
    if (out.IsNull() || mask.size() < MaskSize(width, rows))
        return out;
    const uint64_t stride = MaskStride(width);
    // Only the bytes that carry pixels are copied, as the two row paddings may differ: width 17
    // has 3 such bytes in a mask row of 4.
    const size_t rowBytes = static_cast<size_t>((width + 7) / 8);
    for (int y = 0; y < rows; ++y) {
        const uint8_t* src = mask.data() + stride * static_cast<uint64_t>(y);
        uint8_t* dst = out.Row(y);
        for (size_t i = 0; i < rowBytes; ++i)
            dst[i] = src[i];
    }
    return out;
}

std::vector<uint8_t> MaskFromBitmap(const platform::gui::Bitmap& bitmap)
{
    const int w = bitmap.Width();
    const int rows = bitmap.Height();
    // Every pixel starts opaque and only exact white sets its bit; pixel (10, 0) sets 0x20 in byte
    // 1.
    std::vector<uint8_t> mask(static_cast<size_t>(MaskSize(w, rows)), 0);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < w; ++x)
            if (bitmap.GetPixel(x, y) == platform::gui::kWhite)
                mask[MaskByte(w, x, y)] |= MaskBit(x);
    return mask;
}

} // namespace dib
