/*
 * Expands packed one-bit rows into 32-bit pixels of two colours, and draws pictures through a
 * mask. CreateMonoBitmap and PaintMonoBits share the size check in FitsBits, which must pass
 * before a row is read.
 */
#include "runtime/MonoBitmap.h"

#include <algorithm>

#include "platform/gui/Canvas.h"

namespace {

constexpr int kMaxPictureSide = 0x7FFF;

// A colour as a pixel of a 32-bit bitmap: blue, green, red, unused.
uint32_t Pixel32(platform::gui::ColorRef c)
{
    return 0xFF000000u | (static_cast<uint32_t>(platform::gui::RedOf(c)) << 16)
           | (static_cast<uint32_t>(platform::gui::GreenOf(c)) << 8) | platform::gui::BlueOf(c);
}

} // namespace

namespace {

// Whether packed rows of `width` x `height` pixels fit a picture and `bits`.
bool FitsBits(std::span<const uint8_t> bits, int width, int height)
{
    if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide)
        return false;
    // Rows are padded to whole bytes: a width of 10 takes 2. Dividing the size by this avoids
    // overflow and allows spare bytes at the end.
    const size_t rowBytes = (static_cast<size_t>(width) + 7) / 8;
    return bits.size() / rowBytes >= static_cast<size_t>(height);
}

} // namespace

platform::gui::Bitmap CreateMonoBitmap(std::span<const uint8_t> bits, int width, int height,
                                       platform::gui::ColorRef color0, platform::gui::ColorRef color1)
{
    if (!FitsBits(bits, width, height))
        return {};
    platform::gui::Bitmap bitmap(width, height, 32);
    PaintMonoBits(bitmap, 0, 0, bits, width, height, color0, color1);
    return bitmap;
}

bool PaintMonoBits(platform::gui::Bitmap& target, int x, int y, std::span<const uint8_t> bits, int width,
                   int height, platform::gui::ColorRef color0, platform::gui::ColorRef color1)
{
    if (!FitsBits(bits, width, height) || target.IsNull() || target.BitsPerPixel() != 32)
        return false;
    const size_t rowBytes = (static_cast<size_t>(width) + 7) / 8;
    const uint32_t pixels[2] = {Pixel32(color0), Pixel32(color1)};
    // Clips to the target: with x = -3, width 10 and a target 5 wide, columns 3 to 7 land on
    // pixels 0 to 4.
    const int firstColumn = std::max(0, -x), endColumn = std::min(width, target.Width() - x);
    const int firstRow = std::max(0, -y), endRow = std::min(height, target.Height() - y);
    for (int row = firstRow; row < endRow; ++row) {
        const uint8_t* in = bits.data() + static_cast<size_t>(row) * rowBytes;
        auto* out = reinterpret_cast<uint32_t*>(target.Row(y + row));
        // The leftmost pixel is the highest bit of its byte, so column 0 shifts by 7 and column 7
        // by 0.
        for (int column = firstColumn; column < endColumn; ++column)
            out[x + column] = pixels[(in[column >> 3] >> (7 - (column & 7))) & 1];
    }
    return true;
}

void BlitThroughMask(platform::gui::Canvas& dc, int x, int y, int width, int height,
                     const platform::gui::Bitmap& image, const platform::gui::Bitmap& mask)
{
    namespace blit = platform::gui::blit;
    // The order matters. Where the mask is all ones, the two inversions cancel and the target
    // stays; where it is zero, the AND clears the pixel and the last step leaves the image.
    dc.BitBlt(x, y, width, height, image, 0, 0, blit::SourceInvert);
    dc.BitBlt(x, y, width, height, mask, 0, 0, blit::SourceAnd);
    dc.BitBlt(x, y, width, height, image, 0, 0, blit::SourceInvert);
}
