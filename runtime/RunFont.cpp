/*
 * Loads a font's glyphs from the run data image and finds the glyph for a character code. The
 * glyph count doubles as the choice of character set in IndexOf. GetGlyph answers a view into the
 * font's own vectors, so a view must not outlive the font or a new Load.
 */
#include "runtime/RunFont.h"

#include <cstdint>
#include <string_view>

#include "platform/Bytes.h"
#include "runtime/RunImageReader.h"

namespace {

constexpr std::string_view kDigitCharacters = "0123456789ABCDEF -+.";
constexpr int kDigitGlyphs = 20;
constexpr int kAsciiGlyphs = 96;
constexpr int kWideGlyphs = 3755;
constexpr int kFallbackWidth = 16;
constexpr uint8_t kFallbackStripes = 0x0F;
// The glyph entry: u16 width, u32 offset.
constexpr size_t kGlyphEntrySize = 6;

} // namespace

void CRunFont::Load(platform::ByteReader& entry, std::span<const uint8_t> image, RunRecordBudget& budget)
{
    m_wHeight = entry.u16();                                      // height
    m_wCount = entry.u16();                                       // glyph count
    m_wPlain = entry.u16();                                       // plain flag
    const uint32_t listOffset = entry.u32();                      // glyph list
    platform::ByteReader list = ReaderAtOffset(image, listOffset, "the glyph list");
    list.count(m_wCount, kGlyphEntrySize, "the glyph list");
    // Both checks come before the resize, so a refused count allocates no glyphs.
    budget.Take(m_wCount * kGlyphEntrySize, "the glyph list at offset " + std::to_string(listOffset));
    m_glyphs.resize(m_wCount);
    for (CRunGlyph& glyph : m_glyphs) {
        glyph.m_wWidth = list.u16();                              // width
        const uint32_t at = list.u32();                           // glyph
        // Each glyph has its own reader, so glyphs may lie in any order.
        platform::ByteReader data = ReaderAtOffset(image, at, "a glyph");
        glyph.m_bitmap = data.bytes(data.u32());                  // bitmap
        if (m_wPlain == 0)
            glyph.m_image = data.bytes(data.u32());               // colour picture
        // Length words count too: a plain glyph with a 32-byte bitmap takes 36.
        budget.Take(data.position() - at, "the glyph at offset " + std::to_string(at));
    }
    m_fallback.assign(size_t{2} * m_wHeight, kFallbackStripes);
}

int CRunFont::IndexOf(uint32_t code) const
{
    switch (m_wCount) {
    case kDigitGlyphs: {
        // Without the range test the cast would cut 0x141 to 0x41 and find "A".
        const size_t at = code < 0x80 ? kDigitCharacters.find(static_cast<char>(code)) : std::string_view::npos;
        return at == std::string_view::npos ? -1 : static_cast<int>(at);
    }
    case kAsciiGlyphs:
        if (code < 32)
            return 0;
        return code <= 127 ? static_cast<int>(code - 32) : -1;
    case kWideGlyphs: {
        // Code 0xA1B0 gives 161 + 176 * 94 - 16705 = 0, the first glyph, and 0xA1B1 gives 94.
        // Signed arithmetic lets smaller codes go negative and answer -1.
        const int64_t index = int64_t{code >> 8} + int64_t{code & 0xFF} * 94 - 16705;
        return index >= 0 ? static_cast<int>(index) : -1;
    }
    default:
        return 0;
    }
}

RunGlyphView CRunFont::GetGlyph(uint32_t code) const
{
    const int index = IndexOf(code);
    // IndexOf does not check the upper end, so this does; it also catches glyph 0 of an empty
    // font.
    if (index < 0 || static_cast<size_t>(index) >= m_glyphs.size())
        return {kFallbackWidth, m_wHeight, m_fallback, {}};
    const CRunGlyph& glyph = m_glyphs[static_cast<size_t>(index)];
    return {glyph.m_wWidth, m_wHeight, glyph.m_bitmap, glyph.m_image};
}
