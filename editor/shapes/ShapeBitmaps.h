// The bitmaps the shapes draw their fills and pictures on, and their
// rectangles in the forms the drawing calls take.
#pragma once

#include "editor/model/Unit.h"
#include "editor/panel/PanelColorModel.h"
#include "platform/gui/Bitmap.h"

// A black bitmap of the panel's screen size, at least as large as `box`
// reaches, for a shape drawn at its screen place: 32 bits, or 1 for a mask.
platform::gui::Bitmap ScreenBitmap(const panel::PanelSettings& panel, const UnitRect& box, int bitsPerPixel = 32);
// `screen` inverted, then `box` of it copied out at 32 bits (pixels outside
// the screen black), as the colour form the mask records read.
platform::gui::Bitmap InvertedBox(platform::gui::Bitmap& screen, const UnitRect& box);
// A 32-bit copy of `box` of `source` (pixels outside it black).
platform::gui::Bitmap CopyOut(const platform::gui::Bitmap& source, const UnitRect& box);
// The pixels of a bitmap as the colour model and the panel pictures read them.
panel::PixelBufferView PixelsOf(platform::gui::Bitmap& bitmap);

// The rectangle for the smooth calls (left, top, width, height) and for the
// GDI-style calls (left, top, right, bottom).
platform::gui::RectF SmoothRectOf(const UnitRect& r);
platform::gui::Rect GdiRectOf(const UnitRect& r);
