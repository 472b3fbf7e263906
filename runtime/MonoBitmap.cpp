#include "runtime/MonoBitmap.h"

namespace {

constexpr int kMaxPictureSide = 0x7FFF;

// A colour as a pixel of a 32-bit bitmap: blue, green, red, unused.
uint32_t Pixel32(platform::gui::ColorRef c)
{
    return 0xFF000000u | (static_cast<uint32_t>(platform::gui::RedOf(c)) << 16)
           | (static_cast<uint32_t>(platform::gui::GreenOf(c)) << 8) | platform::gui::BlueOf(c);
}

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
    const uint32_t pixels[2] = {Pixel32(color0), Pixel32(color1)};
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = bits.data() + static_cast<size_t>(y) * rowBytes;
        auto* out = reinterpret_cast<uint32_t*>(bitmap.Row(y));
        for (int x = 0; x < width; ++x)
            out[x] = pixels[(row[x >> 3] >> (7 - (x & 7))) & 1];
    }
    return bitmap;
}
