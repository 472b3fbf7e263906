// The drawing of a character or number display's text with the run data's
// fonts: glyph by glyph along x from 0 into a text picture and, for a
// transparent text, into its mask, then placed on the target.
#include <algorithm>
#include <optional>

#include "platform/gui/Canvas.h"
#include "runtime/MonoBitmap.h"
#include "runtime/RunContext.h"
#include "runtime/RunData.h"
#include "runtime/RunText.h"

namespace gui = platform::gui;

namespace {

// Text past these sizes is cut.
constexpr int kMostTextWidth = 1024;
constexpr int kMostTextHeight = 768;

// The glyphs of a text: a byte with its top bit set and the byte after it
// (first byte in the low 8 bits) from the double-byte font when there is
// one, every other byte from the main font.
std::vector<RunGlyphView> GlyphsOf(const std::string& text, const CRunFont& main, const CRunFont* wide)
{
    std::vector<RunGlyphView> glyphs;
    glyphs.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<uint8_t>(text[i]);
        if ((byte & 0x80) && wide && i + 1 < text.size()) {
            glyphs.push_back(wide->GetGlyph(byte | static_cast<uint32_t>(static_cast<uint8_t>(text[++i])) << 8));
            continue;
        }
        glyphs.push_back(main.GetGlyph(byte));
    }
    return glyphs;
}

} // namespace

void CRunTextGlyphs::DrawText(RunContext* ctx, gui::Canvas& dc, const RunTextLook& look, const CRunFont* main,
                              const CRunFont* wide) const
{
    if (!main || !ctx || !ctx->data)
        return;
    const std::vector<RunGlyphView> glyphs = GlyphsOf(m_strText, *main, wide);
    int textWidth = 0;
    for (const RunGlyphView& g : glyphs)
        textWidth += g.width;
    const int textHeight = main->m_wHeight;
    const int width = std::min(textWidth, kMostTextWidth), height = std::min(textHeight, kMostTextHeight);
    if (width <= 0 || height <= 0)
        return;
    gui::Bitmap image(width, height, 32);
    std::optional<gui::Bitmap> mask;
    if (look.transparent) {
        mask.emplace(width, height, 32);
        mask->Fill(gui::kWhite);
    }
    std::optional<gui::Canvas> imageDc; // for the glyphs with a colour image
    int x = 0;
    for (const RunGlyphView& g : glyphs) {
        if (x >= width)
            break;
        if (g.image.empty()) {
            PaintMonoBits(image, x, 0, g.bitmap, g.width, g.height, look.back, look.fore);
        } else {
            const gui::Bitmap colour = ctx->data->CreateDIB(g.image, g.width, g.height);
            if (!colour.IsNull()) {
                if (!imageDc)
                    imageDc.emplace(image);
                imageDc->BitBlt(x, 0, g.width, g.height, colour, 0, 0, gui::blit::SourceCopy);
            }
        }
        if (mask)
            PaintMonoBits(*mask, x, 0, g.bitmap, g.width, g.height, gui::kWhite, gui::kBlack);
        x += g.width;
    }
    imageDc.reset();
    Place(dc, look, image, mask ? &*mask : nullptr, {textWidth, textHeight});
}
