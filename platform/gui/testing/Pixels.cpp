/*
 * Compares bitmap pixels with one colour, giving a count or rows of text, and renders a window's
 * widget into a bitmap.
 */
#include "platform/gui/testing/Pixels.h"

#include <QPixmap>
#include <QWidget>

namespace platform::gui::testing {

ColorRef PixelAt(const Bitmap& bitmap, int x, int y)
{
    return bitmap.GetPixel(x, y);
}

int CountPixels(const Bitmap& bitmap, ColorRef c, const Rect& area)
{
    // Right and bottom are exclusive: from 0, 0 to 2, 3 covers 6 pixels.
    const Rect r = area.IsEmpty() ? Rect{0, 0, bitmap.Width(), bitmap.Height()} : area;
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            n += bitmap.GetPixel(x, y) == c;
    return n;
}

std::string Picture(const Bitmap& bitmap, const Rect& area, ColorRef c, char on)
{
    // The leading newline keeps the first row aligned with the others in a message. An empty area
    // yields just this newline.
    std::string out = "\n";
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x)
            out += bitmap.GetPixel(x, y) == c ? on : '.';
        out += '\n';
    }
    return out;
}

Bitmap ShownPicture(const Window& window)
{
    if (!window.Exists())
        return {};
    return Bitmap::FromImage(window.Widget()->grab().toImage());
}

} // namespace platform::gui::testing
