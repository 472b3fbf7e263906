// A memory bitmap of 1, 24 or 32 bits per pixel with direct access to its
// pixel rows. Rows run top to bottom, each `Stride()` bytes (a multiple of
// four). 32 bits: bytes blue, green, red, unused. 24 bits: blue, green, red.
// 1 bit: the leftmost pixel in the highest bit, 0 black and 1 white.
#pragma once

#include <cstdint>

#include <QImage>

#include "platform/gui/Color.h"
#include "platform/gui/Geometry.h"
#include "platform/Export.h"

VELT_API_BEGIN

namespace platform::gui {

class Bitmap {
public:
    Bitmap() = default;
    // A bitmap cleared to black. Other depths than 1, 24 and 32 are refused
    // (std::invalid_argument); a non-positive size gives an empty bitmap.
    Bitmap(int width, int height, int bitsPerPixel = 32);
    // A copy of a Qt image at the given depth (pictures read through Qt).
    static Bitmap FromImage(const QImage& image, int bitsPerPixel = 32);

    // Copies share their pixels until one of them is written; Copy makes
    // an independent copy at once.
    Bitmap Copy() const;

    bool IsNull() const { return m_image.isNull(); }
    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }
    Size GetSize() const { return {Width(), Height()}; }
    int BitsPerPixel() const { return m_bits; }
    int Stride() const { return static_cast<int>(m_image.bytesPerLine()); }
    uint8_t* Bits() { return m_image.bits(); }
    const uint8_t* Bits() const { return m_image.constBits(); }
    uint8_t* Row(int y) { return m_image.scanLine(y); }
    const uint8_t* Row(int y) const { return m_image.constScanLine(y); }
    size_t ByteCount() const { return static_cast<size_t>(m_image.sizeInBytes()); }

    // Pixels outside the bitmap read as black and ignore writes. A 1-bit
    // bitmap stores white for colours of at least half brightness.
    ColorRef GetPixel(int x, int y) const;
    void SetPixel(int x, int y, ColorRef color);
    void Fill(ColorRef color);
    // Fills the part of `rect` that lies inside the bitmap.
    void Fill(const Rect& rect, ColorRef color);

    // The pixels as a 32-bit Qt image (for showing on a widget or saving).
    QImage ToImage() const;
    const QImage& Image() const { return m_image; }

private:
    QImage m_image;
    int m_bits = 32;
};

// The value a 1-bit bitmap stores for a colour.
inline bool IsWhiteBit(ColorRef c)
{
    return RedOf(c) + GreenOf(c) + BlueOf(c) >= 3 * 128;
}

} // namespace platform::gui

VELT_API_END
