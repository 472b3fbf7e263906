// One-bit pictures of the run data (the masks of images and pies, the
// glyphs of texts) as canvas bitmaps, and the drawing of a picture through
// such a mask.
#pragma once

#include <cstdint>
#include <span>

#include "platform/gui/Bitmap.h"

namespace platform::gui {
class Canvas;
}

// A 32-bit bitmap of packed rows of (width + 7) / 8 bytes, top row first,
// the leftmost pixel in the highest bit: `color0` for 0-bits, `color1` for
// 1-bits. A null bitmap for an empty size or too few bytes.
platform::gui::Bitmap CreateMonoBitmap(std::span<const uint8_t> bits, int width, int height,
                                       platform::gui::ColorRef color0, platform::gui::ColorRef color1);

// Paints the same rows into the 32-bit `target` with their top left corner
// at (x, y); what falls outside the target is left out. False, painting
// nothing, for an empty size, too few bytes or a target of another depth.
bool PaintMonoBits(platform::gui::Bitmap& target, int x, int y, std::span<const uint8_t> bits, int width,
                   int height, platform::gui::ColorRef color0, platform::gui::ColorRef color1);

// Draws the width x height pixels of `image` at (x, y) through `mask`: the
// image by exclusive-or, the mask by AND, the image by exclusive-or again.
// Where the mask is black the image shows, where it is white the target
// keeps its pixels.
void BlitThroughMask(platform::gui::Canvas& dc, int x, int y, int width, int height,
                     const platform::gui::Bitmap& image, const platform::gui::Bitmap& mask);
