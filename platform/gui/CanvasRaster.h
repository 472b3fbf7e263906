// Inside the canvas: coverage masks. Every figure is first rendered by Qt
// into a private mask; the canvas then combines the covered pixels with the
// bitmap itself (line modes, brush patterns, alpha), so that drawing works
// the same on 1-, 24- and 32-bit bitmaps.
#pragma once

#include <functional>

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>

#include "platform/gui/Canvas.h"

namespace platform::gui::detail {

struct Mask {
    QRect box;     // device pixels covered by the image
    QImage image;  // alpha channel = coverage

    bool IsEmpty() const { return image.isNull(); }
    int At(int x, int y) const
    {
        if (!box.contains(x, y))
            return 0;
        return qAlpha(reinterpret_cast<const QRgb*>(image.constScanLine(y - box.top()))[x - box.left()]);
    }
};

// The pixels of a bitmap inside it, 32-bit rows read and written in place.
class PixelAccess {
public:
    explicit PixelAccess(Bitmap& b)
        : m_bitmap(b), m_bits(b.BitsPerPixel() == 32 ? b.Bits() : nullptr), m_stride(b.Stride())
    {
    }
    ColorRef Get(int x, int y) const
    {
        if (!m_bits)
            return m_bitmap.GetPixel(x, y);
        const uint8_t* p = m_bits + static_cast<qsizetype>(y) * m_stride + x * 4;
        return Rgb(p[2], p[1], p[0]);
    }
    void Set(int x, int y, ColorRef c)
    {
        if (!m_bits) {
            m_bitmap.SetPixel(x, y, c);
            return;
        }
        uint8_t* p = m_bits + static_cast<qsizetype>(y) * m_stride + x * 4;
        p[0] = BlueOf(c);
        p[1] = GreenOf(c);
        p[2] = RedOf(c);
        p[3] = 0xFF;
    }

private:
    Bitmap& m_bitmap;
    uint8_t* m_bits;
    qsizetype m_stride;
};

// A mask of `bounds` (cut to `limit`), the painter set up for device
// coordinates with a white pen and brush ready to be replaced.
Mask RenderMask(const QRect& bounds, const QRect& limit, bool antialias, const std::function<void(QPainter&)>& draw);

} // namespace platform::gui::detail

namespace platform::gui {

template <class Fn>
void Canvas::ForEachPixel(const detail::Mask& mask, Fn&& fn)
{
    if (mask.IsEmpty())
        return;
    QRegion area(mask.box.intersected(QRect(0, 0, m_target->Width(), m_target->Height())));
    if (m_state.clip)
        area = area.intersected(m_state.clip->Q());
    const uchar* bits = mask.image.constBits();
    const qsizetype stride = mask.image.bytesPerLine();
    const int left = mask.box.left(), top = mask.box.top();
    for (const QRect& r : area) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(bits + (y - top) * stride);
            for (int x = r.left(); x <= r.right(); ++x) {
                const int coverage = qAlpha(row[x - left]);
                if (coverage > 0)
                    fn(x, y, coverage);
            }
        }
    }
}

} // namespace platform::gui
