// The panel colour model: turns any colour or bitmap of the editor into what
// the chosen panel can show (black and white, 16 greys, a palette of 256
// colours, 16-bit colour of per-channel levels, or 24-bit colour), so that the
// editor draws a screen as the panel shows it.
//
// Preview and download search the palette differently: the preview
// (QuantizeColor, DitherBitmap, GetInverseColor with buckets) searches the
// buckets ring by ring and stops at the first ring that gives a colour; the
// download's panel codes and GetInverseColor without buckets search the whole
// palette (NearestPaletteIndex). The two can pick different entries.
#pragma once

#include "editor/panel/PanelSettings.h"

#include <cstdint>
#include <span>

namespace panel {

// Brightness 0..255: (299 r + 587 g + 114 b) / 1000, truncated.
int Luma(int r, int g, int b);
int Luma(ColorRef c);
// Of a pixel's bytes in memory order blue, green, red.
int Luma(const std::uint8_t* bgr);

// 3-3-2 bucket index R x 32 + G x 4 + B, each part rounded from the channel
// (red and green in steps of 255/7, blue in steps of 85); 0..255.
int ColorBucketIndex(int r, int g, int b);
int ColorBucketOf(ColorRef c);

// Nearest palette colour through the buckets, searched ring by ring around
// the colour's own bucket. Writes the channels and answers true, or leaves
// them and answers false when no colour was found.
bool NearestPaletteColor(const ColorBuckets& buckets, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b);
// Black or white by Luma > 127; answers 1.
int ToMono(std::uint8_t& r, std::uint8_t& g, std::uint8_t& b);
// One of the 16 greys 0, 17, ..., 255; answers 1.
int ToGray16(std::uint8_t& r, std::uint8_t& g, std::uint8_t& b);
// Each channel becomes its nearest level of the panel's table (a value midway
// between two levels takes the higher); the level indices go to ri, gi, bi. Answers 1.
int NearestLevels16(const PanelSettings& panel, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b,
                    std::uint8_t& ri, std::uint8_t& gi, std::uint8_t& bi);

// The walk of one channel over its ascending table: from the first entry,
// d := |level - value|; stop when d grows past the best so far, else take
// the entry, and stop at d = 0. Answers the level's index (0 for an empty table).
std::uint8_t NearestLevelIndex(const LevelTable& table, std::uint8_t value);

// Index of the palette entry with the least squared distance to `c` (the
// first of equal distances); -1 for an empty palette.
int NearestPaletteIndex(std::span<const ColorRef> palette, ColorRef c);

// Replaces `c` by the panel colour for it and answers true when a colour was
// computed (the top byte is then cleared); false leaves `c` as it was.
bool QuantizeColor(const PanelSettings& panel, ColorRef& c);
// The panel colour nearest to the inverse of `c` (each channel 255 - channel).
ColorRef GetInverseColor(const PanelSettings& panel, ColorRef c);
// Replaces a part's colour by the nearest one the panel can show.
void MatchPanelColor(const PanelSettings& panel, ColorRef& c);

// A view of a bitmap's pixels: rows of `stride` bytes, pixels of 24 or 32
// bits in memory order blue, green, red (then a fourth byte, left as it is),
// or of 1 bit (a picture read for the download may be one).
struct PixelBufferView {
    std::uint8_t* bits = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
    int bitsPerPixel = 0;
    // The colours of the bits 0 and 1 of a 1-bit buffer (leftmost pixel in
    // the highest bit); a 1-bit platform bitmap holds black and white.
    ColorRef oneBitColors[2] = {0x000000, 0xFFFFFF};
};

// Reduces the pixels in place to the panel's colours by error diffusion
// along a serpentine path (even rows left to right, odd rows right to left).
// A 1 x 1 bitmap, a panel without a reduction (24-bit, odd palette sizes) and a
// view that is not a 24- or 32-bit buffer stay untouched. Always answers true.
bool DitherBitmap(const PanelSettings& panel, PixelBufferView bitmap);

} // namespace panel
