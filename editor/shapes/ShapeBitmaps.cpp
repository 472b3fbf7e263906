#include "editor/shapes/ShapeBitmaps.h"

#include <algorithm>

#include "editor/panel/PanelSettings.h"
#include "platform/gui/Canvas.h"

platform::gui::Bitmap ScreenBitmap(const panel::PanelSettings& panel, const UnitRect& box, int bitsPerPixel)
{
    const int width = std::max({panel.GetScreenWidth(), box.x + box.w, 1});
    const int height = std::max({panel.GetScreenHeight(), box.y + box.h, 1});
    return platform::gui::Bitmap(width, height, bitsPerPixel);
}

platform::gui::Bitmap InvertedBox(platform::gui::Bitmap& screen, const UnitRect& box)
{
    {
        platform::gui::Canvas dc(screen);
        dc.PatBlt(0, 0, screen.Width(), screen.Height(), platform::gui::blit::DestInvert);
    }
    return CopyOut(screen, box);
}

platform::gui::Bitmap CopyOut(const platform::gui::Bitmap& source, const UnitRect& box)
{
    platform::gui::Bitmap out(std::max(box.w, 1), std::max(box.h, 1), 32);
    platform::gui::Canvas dc(out);
    dc.BitBlt(0, 0, out.Width(), out.Height(), source, box.x, box.y, platform::gui::blit::SourceCopy);
    return out;
}

panel::PixelBufferView PixelsOf(platform::gui::Bitmap& bitmap)
{
    return panel::PixelBufferView{bitmap.IsNull() ? nullptr : bitmap.Bits(), bitmap.Width(), bitmap.Height(),
                                  bitmap.Stride(), bitmap.BitsPerPixel()};
}

platform::gui::RectF SmoothRectOf(const UnitRect& r)
{
    return {double(r.x), double(r.y), double(r.w), double(r.h)};
}

platform::gui::Rect GdiRectOf(const UnitRect& r)
{
    return {r.x, r.y, r.x + r.w, r.y + r.h};
}
