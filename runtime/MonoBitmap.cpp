#include "runtime/MonoBitmap.h"

namespace {

constexpr int kMaxPictureSide = 0x7FFF;

} // namespace

platform::gui::Bitmap CreateMonoBitmap(std::span<const uint8_t> bits, int width, int height,
                                       platform::gui::ColorRef color0, platform::gui::ColorRef color1)
{
    if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide)
        return {};
    const size_t rowBytes = (static_cast<size_t>(width) + 7) / 8;
    if (bits.size() / rowBytes < static_cast<size_t>(height))
        return {};
    platform::gui::Bitmap bitmap(width, height, 32);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = bits.data() + static_cast<size_t>(y) * rowBytes;
        for (int x = 0; x < width; ++x)
            bitmap.SetPixel(x, y, (row[x >> 3] & (0x80 >> (x & 7))) ? color1 : color0);
    }
    return bitmap;
}
