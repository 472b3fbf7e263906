// CRunFont and CRunGlyph: the fonts of the run data, each a list of 1-bit
// glyph bitmaps the editor rendered (and, for a font with a text effect, a
// colour picture per glyph in the panel's pixel form).
//
// Font entry (10 bytes, in the font table): u16 height, u16 glyph count, u16
// plain flag (1 plain, 0 a colour picture follows each glyph), u32 offset of
// the glyph list. Glyph list: count entries of u16 width and u32 offset of
// the glyph. Glyph: u32 byte count and the bitmap (rows of (width + 7) / 8
// bytes, top row first, most significant bit leftmost); without the plain
// flag u32 byte count and the colour picture. Offsets count from the first
// byte of the payload.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {
class ByteReader;
}

class RunRecordBudget;

class CRunGlyph {
public:
    uint16_t m_wWidth = 0;
    std::vector<uint8_t> m_bitmap;
    std::vector<uint8_t> m_image; // none for a plain font
};

// What a character draws with.
struct RunGlyphView {
    int width = 0;
    int height = 0;
    std::span<const uint8_t> bitmap;
    std::span<const uint8_t> image; // empty: none
};

class CRunFont {
public:
    // Reads the font entry at the reader's position and the glyph list and
    // glyphs it points to in `image`, counting their bytes in `budget`. An
    // offset or a byte count past the image raises platform::TruncatedInput,
    // records that pass the budget records::RecordFormatError.
    void Load(platform::ByteReader& entry, std::span<const uint8_t> image, RunRecordBudget& budget);

    // The glyph of a character code by the font's character set: 20 glyphs
    // the digit font "0123456789ABCDEF -+.", 96 the codes 32 to 127 (codes
    // below 32 the space), 3755 the GB2312 characters (the first byte of the
    // character in the low byte of the code), any other count glyph 0. A
    // code without a glyph answers a striped glyph 16 pixels wide.
    RunGlyphView GetGlyph(uint32_t code) const;

    uint16_t m_wHeight = 0;
    uint16_t m_wCount = 0;
    uint16_t m_wPlain = 1;
    std::vector<CRunGlyph> m_glyphs;
    std::vector<uint8_t> m_fallback; // height x 2 bytes of 0x0F

private:
    // The glyph index of a code; -1 for none.
    int IndexOf(uint32_t code) const;
};
