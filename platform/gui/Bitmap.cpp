/*
 * Keeps the pixels in a QImage whose format matches the promised byte layout and reaches them by
 * arithmetic on the rows. The constructor fixes the format, FromImage copies through SetPixel, and
 * the rectangle Fill writes 32-bit rows itself but leaves other depths to SetPixel. Coordinates
 * are checked or clipped before a row is touched.
 */
#include "platform/gui/Bitmap.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform::gui {

namespace {

QImage::Format FormatOf(int bits)
{
    switch (bits) {
    case 1: return QImage::Format_Mono;
    case 24: return QImage::Format_BGR888;
    case 32: return QImage::Format_RGB32;
    default: throw std::invalid_argument("bitmap depth " + std::to_string(bits) + " is not 1, 24 or 32");
    }
}

} // namespace

Bitmap::Bitmap(int width, int height, int bitsPerPixel) : m_bits(bitsPerPixel)
{
    // Looked up before the size test, so a bad depth throws even for an empty size.
    const QImage::Format format = FormatOf(bitsPerPixel);
    if (width <= 0 || height <= 0)
        return;
    m_image = QImage(width, height, format);
    if (bitsPerPixel == 1)
        m_image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    m_image.fill(0);
}

Bitmap Bitmap::FromImage(const QImage& image, int bitsPerPixel)
{
    Bitmap b(image.width(), image.height(), bitsPerPixel);
    if (b.IsNull())
        return b;
    // One common format first, so the loop can read a source of any depth as QRgb.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < b.Height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < b.Width(); ++x)
            b.SetPixel(x, y, FromQRgb(src[x]));
    }
    return b;
}

Bitmap Bitmap::Copy() const
{
    Bitmap b;
    b.m_image = m_image.copy();
    b.m_bits = m_bits;
    return b;
}

ColorRef Bitmap::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return kBlack;
    const uint8_t* row = Row(y);
    switch (m_bits) {
    // The high bit is the leftmost pixel: x = 10 is byte 1, mask 0x80 >> 2 = 0x20.
    case 1: return (row[x >> 3] & (0x80 >> (x & 7))) ? kWhite : kBlack;
    case 24: return Rgb(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
    default: return Rgb(row[x * 4 + 2], row[x * 4 + 1], row[x * 4]);
    }
}

void Bitmap::SetPixel(int x, int y, ColorRef c)
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return;
    // The non-const Row detaches the image from copies that share its pixels, so they keep their
    // old content.
    uint8_t* row = Row(y);
    switch (m_bits) {
    case 1:
        if (IsWhiteBit(c))
            row[x >> 3] |= static_cast<uint8_t>(0x80 >> (x & 7));
        else
            row[x >> 3] &= static_cast<uint8_t>(~(0x80 >> (x & 7)));
        break;
    case 24:
        row[x * 3] = BlueOf(c);
        row[x * 3 + 1] = GreenOf(c);
        row[x * 3 + 2] = RedOf(c);
        break;
    default:
        row[x * 4] = BlueOf(c);
        row[x * 4 + 1] = GreenOf(c);
        row[x * 4 + 2] = RedOf(c);
        row[x * 4 + 3] = 0xFF;
        break;
    }
}

void Bitmap::Fill(ColorRef c)
{
    Fill(Rect{0, 0, Width(), Height()}, c);
}

void Bitmap::Fill(const Rect& r, ColorRef c)
{
    // Clipping here lets the row loop below write without bounds tests; reversed edges are put in
    // order first.
    const Rect area = r.Normalized().Intersect(Rect{0, 0, Width(), Height()});
    if (area.IsEmpty())
        return;
    if (m_bits != 32) {
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                SetPixel(x, y, c);
        return;
    }
    // The same bytes SetPixel writes, as one little-endian word: pure red is 0xFFFF0000, stored as
    // 00 00 FF FF.
    const uint32_t pixel = 0xFF000000u | (static_cast<uint32_t>(RedOf(c)) << 16)
                         | (static_cast<uint32_t>(GreenOf(c)) << 8) | BlueOf(c);
    for (int y = area.top; y < area.bottom; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(Row(y));
        std::fill(row + area.left, row + area.right, pixel);
    }
}

QImage Bitmap::ToImage() const
{
    return m_image.convertToFormat(QImage::Format_RGB32);
}

} // namespace platform::gui
