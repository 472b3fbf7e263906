// Inside the canvas: coverage masks. Every figure is first rendered by Qt
// into a private mask; the canvas then combines the covered pixels with the
// bitmap itself (line modes, brush patterns, alpha), so that drawing works
// the same on 1-, 24- and 32-bit bitmaps.
#pragma once

#include <functional>

#include <QImage>
#include <QPainter>
#include <QRect>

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

// A mask of `bounds` (cut to `limit`), the painter set up for device
// coordinates with a white pen and brush ready to be replaced.
Mask RenderMask(const QRect& bounds, const QRect& limit, bool antialias, const std::function<void(QPainter&)>& draw);

} // namespace platform::gui::detail
