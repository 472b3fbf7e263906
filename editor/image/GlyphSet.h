// The glyph sets of the download image's fonts: each font of the font table
// becomes a key {u16 glyph height, u16 glyph count, u16 plain flag} whose
// payload lists the glyphs (key u16 glyph width, payload the glyph bitmap).
//
//   kind 0 (number font):    the 20 characters "0123456789ABCDEF -+."
//   kind 1 (character font): the codes 32 to 127
//   kind 2 (wide font):      the 3755 GB2312 characters 0xB0A1 to 0xD7F9 in
//                            the project's system font when a character
//                            display was written, else none
//
// A plain glyph is the character drawn black on white at (0, 0) in a
// picture of its own width and the font's height, kept as a mask record
// (u32 byte count, then the bits set where the glyph is black). A glyph of a
// font with a text effect adds u32 byte count and its colour picture in the
// panel's colour depth.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/LogFont.h"

class CDownNode;
struct PanelFormat;
struct TextFontRecord;

inline constexpr int kWideGlyphCount = 3755;
inline constexpr int kFontKeySize = 6;

// The characters of a font kind as UTF-8 texts, in glyph order; `wideCount`
// wide characters for kind 2.
std::vector<std::string> GlyphCharacters(uint32_t kind, int wideCount = kWideGlyphCount);

struct GlyphSet {
    uint16_t height = 0;
    uint16_t plain = 1;
    std::vector<uint16_t> widths;
    std::vector<std::vector<uint8_t>> glyphs; // each glyph's payload bytes
};

// Renders the glyphs of one font record. `characterFont`: a character
// display was written (the wide font then carries its glyphs).
GlyphSet RenderGlyphSet(const TextFontRecord& record, const platform::LogFont& systemFont, bool characterFont,
                        const PanelFormat& format);

// Appends the font's entry to the fonts node: its key and its glyph list.
void AddGlyphSetEntry(CDownNode& fonts, const GlyphSet& set);
