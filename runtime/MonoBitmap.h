// One-bit pictures of the run data (the masks of images and pies, the
// glyphs of texts) as canvas bitmaps.
#pragma once

#include <cstdint>
#include <span>

#include "platform/gui/Bitmap.h"

// A 32-bit bitmap of packed rows of (width + 7) / 8 bytes, top row first,
// the leftmost pixel in the highest bit: `color0` for 0-bits, `color1` for
// 1-bits. A null bitmap for an empty size or too few bytes.
platform::gui::Bitmap CreateMonoBitmap(std::span<const uint8_t> bits, int width, int height,
                                       platform::gui::ColorRef color0, platform::gui::ColorRef color1);
