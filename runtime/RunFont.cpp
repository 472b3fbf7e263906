#include "runtime/RunFont.h"

#include <string_view>

#include "platform/Bytes.h"

namespace {

constexpr std::string_view kDigitCharacters = "0123456789ABCDEF -+.";
constexpr int kDigitGlyphs = 20;
constexpr int kAsciiGlyphs = 96;
constexpr int kWideGlyphs = 3755;
constexpr int kFallbackWidth = 16;
constexpr uint8_t kFallbackStripes = 0x0F;
// The glyph entry: u16 width, u32 offset.
constexpr size_t kGlyphEntrySize = 6;

// A reader at `offset` of the payload.
platform::ByteReader ReaderAt(std::span<const uint8_t> payload, uint32_t offset, const char* what)
{
    platform::ByteReader in(payload);
    in.require(offset, what);
    in.skip(offset);
    return in;
}

} // namespace

void CRunFont::Load(platform::ByteReader& entry, std::span<const uint8_t> payload)
{
    m_wHeight = entry.u16();                                      // height
    m_wCount = entry.u16();                                       // glyph count
    m_wPlain = entry.u16();                                       // plain flag
    const uint32_t listOffset = entry.u32();                      // glyph list
    platform::ByteReader list = ReaderAt(payload, listOffset, "glyph list");
    list.count(m_wCount, kGlyphEntrySize, "glyphs");
    m_glyphs.resize(m_wCount);
    for (CRunGlyph& glyph : m_glyphs) {
        glyph.m_wWidth = list.u16();                              // width
        platform::ByteReader data = ReaderAt(payload, list.u32(), "glyph");
        glyph.m_bitmap = data.bytes(data.u32());                  // bitmap
        if (m_wPlain == 0)
            glyph.m_image = data.bytes(data.u32());               // colour picture
    }
    m_fallback.assign(size_t{2} * m_wHeight, kFallbackStripes);
}

int CRunFont::IndexOf(uint32_t code) const
{
    switch (m_wCount) {
    case kDigitGlyphs: {
        const size_t at = code < 0x80 ? kDigitCharacters.find(static_cast<char>(code)) : std::string_view::npos;
        return at == std::string_view::npos ? -1 : static_cast<int>(at);
    }
    case kAsciiGlyphs:
        if (code < 32)
            return 0;
        return code <= 127 ? static_cast<int>(code - 32) : -1;
    case kWideGlyphs: {
        const long index = static_cast<long>((code >> 8) & 0xFF) + static_cast<long>(code & 0xFF) * 94 - 16705;
        return index >= 0 ? static_cast<int>(index) : -1;
    }
    default:
        return 0;
    }
}

RunGlyphView CRunFont::GetGlyph(uint32_t code) const
{
    const int index = IndexOf(code);
    if (index < 0 || static_cast<size_t>(index) >= m_glyphs.size())
        return {kFallbackWidth, m_wHeight, m_fallback, {}};
    const CRunGlyph& glyph = m_glyphs[static_cast<size_t>(index)];
    return {glyph.m_wWidth, m_wHeight, glyph.m_bitmap, glyph.m_image};
}
