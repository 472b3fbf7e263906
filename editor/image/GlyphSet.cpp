/*
 * Turns one font record into the glyph payloads of the download image and appends them to the
 * fonts node. RenderGlyphSet picks the characters and the font, measures them, then draws each
 * glyph either as a plain 1-bit mask or, for a font with an effect, as a mask followed by a colour
 * picture. The measured widths, the set's widths and the set's glyphs run parallel in the order
 * GlyphCharacters gives, and AddGlyphSetEntry pairs them by index. Nothing is kept between calls.
 */
#include "editor/image/GlyphSet.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "editor/image/DownNode.h"
#include "editor/model/DownloadContext.h"
#include "editor/model/PanelPicture.h"
#include "editor/model/TextFontTable.h"
#include "editor/parts/SelfFontStyle.h"
#include "platform/Bytes.h"
#include "platform/Text.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Path.h"
#include "platform/gui/SmoothBrush.h"

using platform::gui::Bitmap;
using platform::gui::Canvas;
using platform::gui::LogFont;

namespace {

constexpr const char* kDigitCharacters = "0123456789ABCDEF -+.";
constexpr const char* kWideSample = "\xE5\x9B\xBD"; // the character "guo" of GB2312 0xB9FA

// Style words of the effect block.
constexpr int kWordShadow = 0;
constexpr int kWordOutline = 1;
constexpr int kWordFill = 2;
constexpr int kWordShadowMode = 3;
constexpr int kWordShadowAngle = 4;
constexpr int kWordShadowDistance = 5;
constexpr int kWordShadowColor = 6;
constexpr int kWordOutlineWidth = 7;
constexpr int kWordOutlineColor = 8;
constexpr int kWordFillColor = 11;

// One nonzero switch word is enough. Colours, widths and angles do not count, so a style that only
// has an outline colour is still drawn plain.
bool HasEffect(const SELFFONTSTYLE& style)
{
    return text_style::Word(style, kWordShadow) != 0 || text_style::Word(style, kWordOutline) != 0
           || text_style::Word(style, kWordFill) != 0;
}

// Clamps where a bare cast would wrap: 70000 becomes 65535 instead of 4464, and -1 becomes 0
// instead of 65535.
uint16_t Field16(int v)
{
    return static_cast<uint16_t>(std::clamp(v, 0, 0xFFFF));
}

panel::PixelBufferView ViewOf(Bitmap& bitmap)
{
    return {bitmap.Bits(), bitmap.Width(), bitmap.Height(), bitmap.Stride(), bitmap.BitsPerPixel()};
}

// The picture reduced to black and white, as a 1-bit picture takes it.
void Threshold(Bitmap& picture, int width, int height)
{
    // Converts only the glyph's own cell. The picture is as wide as the widest glyph, and the
    // columns beyond `width` are not part of this glyph's record.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.SetPixel(x, y, platform::gui::IsWhiteBit(picture.GetPixel(x, y)) ? platform::gui::kWhite
                                                                                     : platform::gui::kBlack);
}

std::vector<uint8_t> MaskRecord(Bitmap& picture, int width, int height, const PanelFormat& format)
{
    platform::ByteWriter out;
    MaskToPanelData(ViewOf(picture), platform::gui::kBlack, width, height, out, format);
    return out.take();
}

// One height for the whole set, one width per character in the order of the characters.
struct Measured {
    int height = 0;
    std::vector<int> widths;
};

// For a wide font one sample stands for the set: its drawn height becomes the height and its width
// is repeated for every entry of `characters`. Otherwise the height is that of "lg" and each
// character is measured by itself. The 1 by 1 bitmap only gives the canvas something to measure
// on.
Measured Measure(const LogFont& font, const std::vector<std::string>& characters, bool wide)
{
    Bitmap scratch(1, 1, 32);
    Canvas dc(scratch);
    dc.SelectFont(font);
    Measured m;
    if (wide) {
        platform::gui::Rect r{0, 0, 0, 0};
        dc.DrawText(kWideSample, r, platform::gui::draw_text::CalcRect | platform::gui::draw_text::NoPrefix);
        m.height = r.Height();
        m.widths.assign(characters.size(), dc.GetTextExtent(kWideSample).cx);
    } else {
        m.height = dc.GetTextExtent("lg").cy;
        for (const std::string& c : characters)
            m.widths.push_back(dc.GetTextExtent(c).cx);
    }
    return m;
}

void RenderPlain(GlyphSet& set, const LogFont& font, const std::vector<std::string>& characters,
                 const Measured& m, const PanelFormat& format)
{
    // `widths` must not be empty, since the result of max_element is dereferenced; RenderGlyphSet
    // returns before this point when there are no characters. The lower bound of 1 keeps the
    // bitmap valid when all the widths are 0.
    const int maxWidth = std::max(1, *std::max_element(m.widths.begin(), m.widths.end()));
    Bitmap picture(maxWidth, std::max(1, m.height), 32);
    Canvas dc(picture);
    dc.SelectFont(font);
    dc.SetTextColor(platform::gui::kBlack);
    dc.SetBkColor(platform::gui::kWhite);
    dc.SetBkMode(platform::gui::BackgroundMode::Opaque);
    for (size_t i = 0; i < characters.size(); ++i) {
        // The picture is reused, so without this a narrow glyph could keep pixels of a wider one
        // drawn before it.
        picture.Fill(platform::gui::kWhite);
        dc.TextOut(0, 0, characters[i]);
        Threshold(picture, m.widths[i], m.height);
        set.glyphs.push_back(MaskRecord(picture, m.widths[i], m.height, format));
    }
}

// The glyph with its effects: displaced copies, the body in the text or fill
// colour, the outline; on the background colour unless the font is transparent.
void DrawEffectGlyph(Canvas& dc, const TextFontRecord& record, const std::string& character)
{
    using namespace platform::gui;
    const SELFFONTSTYLE& s = record.style;
    // Drops the top byte of the stored colour and draws fully opaque.
    auto colour = [](uint32_t c) { return SmoothColor{c & 0xFFFFFF, 255}; };
    auto path = [&](double dx, double dy) {
        Path p;
        p.AddString(character, record.font, PointF{dx, dy});
        return p;
    };
    // The shadow is drawn first so that body and outline lie over it. Mode 2 shifts it by (1, 1),
    // mode 3 by (-1, -1); other modes use distance and angle. Distance 10 at 30 degrees gives dx =
    // 9 (8.66 rounded) and dy = -5, the sine negated because y grows downwards.
    if (text_style::Word(s, kWordShadow)) {
        const int mode = text_style::Word(s, kWordShadowMode);
        int dx = 1, dy = 1;
        if (mode == 3) {
            dx = dy = -1;
        } else if (mode != 2) {
            const int distance = std::max(text_style::Word(s, kWordShadowDistance), 0);
            const double angle = text_style::Word(s, kWordShadowAngle) * 3.14159265358979323846 / 180.0;
            dx = static_cast<int>(std::lround(distance * std::cos(angle)));
            dy = static_cast<int>(std::lround(-distance * std::sin(angle)));
        }
        dc.FillPath(SmoothBrush::Solid(colour(static_cast<uint32_t>(text_style::Word(s, kWordShadowColor)))),
                    path(dx, dy));
    }
    const Path body = path(0, 0);
    const uint32_t bodyColour =
        text_style::Word(s, kWordFill) ? static_cast<uint32_t>(text_style::Word(s, kWordFillColor)) : record.fore;
    dc.FillPath(SmoothBrush::Solid(colour(bodyColour)), body);
    // Stroked after the fill, along the same path, so the body cannot cover the line. A width
    // below 1 is drawn as 1.
    if (text_style::Word(s, kWordOutline)) {
        const double width = std::max(text_style::Word(s, kWordOutlineWidth), 1);
        dc.DrawPath(SmoothPen{colour(static_cast<uint32_t>(text_style::Word(s, kWordOutlineColor))), width}, body);
    }
}

// Each payload is the mask record, then the byte count of the colour picture, then the picture.
// All three bitmaps are shared by the glyphs and filled anew for each.
void RenderEffect(GlyphSet& set, const TextFontRecord& record, const std::vector<std::string>& characters,
                  const Measured& m, const PanelFormat& format)
{
    const int maxWidth = std::max(1, *std::max_element(m.widths.begin(), m.widths.end()));
    const int height = std::max(1, m.height);
    // Drawn on white and on black: a pixel either changed is covered by the glyph.
    Bitmap onWhite(maxWidth, height, 32), onBlack(maxWidth, height, 32), coverage(maxWidth, height, 32);
    Canvas white(onWhite), black(onBlack);
    const bool opaque = record.transparent == 0;
    for (size_t i = 0; i < characters.size(); ++i) {
        const int w = m.widths[i];
        onWhite.Fill(opaque ? record.back & 0xFFFFFF : platform::gui::kWhite);
        onBlack.Fill(opaque ? record.back & 0xFFFFFF : platform::gui::kBlack);
        DrawEffectGlyph(white, record, characters[i]);
        DrawEffectGlyph(black, record, characters[i]);
        coverage.Fill(platform::gui::kWhite);
        // One background would miss glyph pixels of its own colour: a white body leaves onWhite
        // unchanged and shows only on onBlack, a black body the other way round. An opaque font
        // covers its whole cell, background included.
        for (int y = 0; y < m.height; ++y)
            for (int x = 0; x < w; ++x)
                if (opaque || onWhite.GetPixel(x, y) != platform::gui::kWhite
                    || onBlack.GetPixel(x, y) != platform::gui::kBlack)
                    coverage.SetPixel(x, y, platform::gui::kBlack);
        platform::ByteWriter out;
        out.bytes(MaskRecord(coverage, w, m.height, format));
        // Taken from the black drawing, so the uncovered pixels of a transparent font are stored
        // as black; only the mask tells them from black parts of the glyph.
        const std::vector<uint8_t> pixels = BitmapToPanelData(ViewOf(onBlack), w, m.height, format);
        out.u32(static_cast<uint32_t>(pixels.size()));
        out.bytes(pixels);
        set.glyphs.push_back(out.take());
    }
}

} // namespace

std::vector<std::string> GlyphCharacters(uint32_t kind, int wideCount)
{
    std::vector<std::string> out;
    if (kind == TextFontRecord::kNumberFont) {
        for (const char* c = kDigitCharacters; *c; ++c)
            out.emplace_back(1, *c);
    } else if (kind == TextFontRecord::kCharacterFont) {
        for (int c = 32; c <= 127; ++c)
            out.emplace_back(1, static_cast<char>(c));
    } else {
        // A row has 94 cells (0xA1 to 0xFE). 3755 characters are 39 full rows and 89 cells of row
        // 0xD7, which ends at 0xF9. Both loops test the count: the inner one stops within a row,
        // the outer one keeps further rows from starting. A count of 0 gives an empty list.
        for (int row = 0xB0; row <= 0xD7 && static_cast<int>(out.size()) < wideCount; ++row)
            for (int cell = 0xA1; cell <= 0xFE && static_cast<int>(out.size()) < wideCount; ++cell) {
                const char gbk[2] = {static_cast<char>(row), static_cast<char>(cell)};
                out.push_back(platform::GbkToUtf8(std::string_view(gbk, 2)));
            }
    }
    return out;
}

GlyphSet RenderGlyphSet(const TextFontRecord& record, const platform::LogFont& systemFont, bool characterFont,
                        const PanelFormat& format)
{
    GlyphSet set;
    // Every kind other than the number and character fonts is treated as wide; its record's own
    // font and style are then not used.
    const bool wide = record.kind != TextFontRecord::kNumberFont && record.kind != TextFontRecord::kCharacterFont;
    const LogFont font = wide ? systemFont : record.font;
    const std::vector<std::string> characters = GlyphCharacters(record.kind, characterFont ? kWideGlyphCount : 0);
    // A wide font is measured by the sample alone, so the height is known even when no wide glyphs
    // are wanted. Such a set goes out with its height and no glyphs.
    const Measured m = Measure(font, wide ? std::vector<std::string>{kWideSample} : characters, wide);
    set.height = Field16(m.height);
    if (characters.empty())
        return set;
    // Spreads the sample's single width over all the wide characters, as the renderer needs one
    // width per glyph.
    const Measured all = wide ? Measured{m.height, std::vector<int>(characters.size(), m.widths.front())} : m;
    for (int w : all.widths)
        set.widths.push_back(Field16(w));
    if (!wide && HasEffect(record.style)) {
        set.plain = 0;
        RenderEffect(set, record, characters, all, format);
    } else {
        RenderPlain(set, font, characters, all, format);
    }
    return set;
}

// The list is attached first and filled through the pointer AddEntry returns. Width keys may
// repeat, as in a wide font where all are equal, so a glyph is identified by its position and the
// order must stay that of GlyphCharacters.
void AddGlyphSetEntry(CDownNode& fonts, const GlyphSet& set)
{
    platform::ByteWriter key;
    key.u16(set.height);                                // glyph height
    key.u16(static_cast<uint16_t>(set.glyphs.size()));  // glyph count
    key.u16(set.plain);                                 // plain flag
    CDownNode* list = fonts.AddEntry(key.take(), CDownNode::MakeKeyed());
    for (size_t i = 0; i < set.glyphs.size(); ++i) {
        platform::ByteWriter width;
        width.u16(set.widths[i]);                       // glyph width
        list->AddEntry(width.take(), CDownNode::MakeTable(set.glyphs[i]));
    }
}
