// Colours as the records store them: 0x00BBGGRR (red in the low byte).
#pragma once

#include <cstdint>

#include <QColor>

#include "platform/Export.h"

VELT_API_BEGIN

namespace platform::gui {

using ColorRef = uint32_t;

// Rgb(0x12, 0x34, 0x56) gives 0x563412. The casts widen each byte before it is shifted.
constexpr ColorRef Rgb(uint8_t r, uint8_t g, uint8_t b)
{
    return static_cast<ColorRef>(r) | (static_cast<ColorRef>(g) << 8) | (static_cast<ColorRef>(b) << 16);
}
constexpr uint8_t RedOf(ColorRef c) { return c & 0xFF; }
constexpr uint8_t GreenOf(ColorRef c) { return (c >> 8) & 0xFF; }
constexpr uint8_t BlueOf(ColorRef c) { return (c >> 16) & 0xFF; }

constexpr ColorRef kBlack = 0x000000;
constexpr ColorRef kWhite = 0xFFFFFF;

// 0xAARRGGBB of Qt from a colour reference.
constexpr uint32_t ToQRgb(ColorRef c, uint8_t alpha = 255)
{
    // Red and blue change places: the reference 0x0000FF, pure red, becomes 0xFFFF0000 at full
    // alpha.
    return (static_cast<uint32_t>(alpha) << 24) | (static_cast<uint32_t>(RedOf(c)) << 16)
        | (static_cast<uint32_t>(GreenOf(c)) << 8) | BlueOf(c);
}
// The reverse of ToQRgb, except that the alpha is dropped.
constexpr ColorRef FromQRgb(uint32_t rgb)
{
    return Rgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}
// Passes the channels one by one, because QColor would read a plain number in Qt's order and swap
// red and blue.
inline QColor ToQColor(ColorRef c, uint8_t alpha = 255)
{
    return QColor(RedOf(c), GreenOf(c), BlueOf(c), alpha);
}

} // namespace platform::gui

VELT_API_END
