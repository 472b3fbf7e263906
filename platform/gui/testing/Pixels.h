// Reading a bitmap's pixels in tests.
#pragma once

#include <string>

#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Window.h"

namespace platform::gui::testing {

ColorRef PixelAt(const Bitmap& bitmap, int x, int y);
// Pixels of `area` (the whole bitmap when empty) that have colour c.
int CountPixels(const Bitmap& bitmap, ColorRef c, const Rect& area = {});
// The pixels of `area` as rows of characters: `on` for colour c, '.' for
// any other; for readable failure messages.
std::string Picture(const Bitmap& bitmap, const Rect& area, ColorRef c, char on = '#');

// What a window shows, rendered from its widget as the screen would get it
// (a null bitmap for a window that does not exist).
Bitmap ShownPicture(const Window& window);

} // namespace platform::gui::testing
