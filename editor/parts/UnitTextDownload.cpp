// CUnitText: the download record. The head (code, mode byte, children,
// geometry, alignment and, for a plain head, the colours) is followed by one
// of four bodies: the glyph mask of a static text (0x0F), the picture index
// of a text with effects (0x10), or the character (0x11) or number (0x12)
// display of a linked one.
#include <algorithm>
#include <cctype>

#include "editor/model/DownloadBuild.h"
#include "editor/model/PanelPicture.h"
#include "editor/model/RecordWriters.h"
#include "editor/panel/PanelSettings.h"
#include "editor/parts/UnitText.h"
#include "platform/Bytes.h"
#include "platform/Text.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"

using platform::gui::Bitmap;
using platform::gui::Canvas;
using platform::gui::Rect;
using platform::gui::Size;

namespace {

bool IsChineseFolder(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name == "CHINESE";
}

panel::PixelBufferView ViewOf(Bitmap& b)
{
    return panel::PixelBufferView{b.IsNull() ? nullptr : b.Bits(), b.Width(), b.Height(), b.Stride(),
                                  b.BitsPerPixel()};
}

// A 32-bit copy of `area` of `source`.
Bitmap CopyArea(const Bitmap& source, const Rect& area)
{
    Bitmap part(area.Width(), area.Height(), 32);
    for (int y = 0; y < area.Height(); ++y)
        for (int x = 0; x < area.Width(); ++x)
            part.SetPixel(x, y, source.GetPixel(area.left + x, area.top + y));
    return part;
}

// The glyph mask of a static text: the text block measured and drawn with
// one canvas and one font, so that its size and its bits agree.
class GlyphMask {
public:
    explicit GlyphMask(const CUnitText& text) : m_scratch(1, 1, 32), m_dc(m_scratch)
    {
        m_text = text.GetDisplayText();
        m_dc.SelectFont(text.m_logFont);
        m_size = MeasureLines(m_text, m_dc);
    }

    Size GetSize() const { return m_size; }

    // The block drawn white on black, each CR segment in its own line.
    Bitmap Render(int horizontalAlignment)
    {
        Bitmap picture(m_size.cx, m_size.cy, 32);
        if (picture.IsNull())
            return picture;
        m_dc.SelectBitmap(picture);
        m_dc.SetTextColor(platform::gui::kWhite);
        m_dc.SetBkColor(platform::gui::kBlack);
        m_dc.SetBkMode(platform::gui::BackgroundMode::Transparent);
        const uint32_t flags = static_cast<uint32_t>(std::clamp(horizontalAlignment, 0, 2))
                             | platform::gui::draw_text::WordBreak | platform::gui::draw_text::NoPrefix;
        const int lineHeight = m_dc.GetTextExtent("dd").cy;
        size_t start = 0;
        for (int line = 0;; ++line) {
            const size_t cr = m_text.find('\r', start);
            std::string segment = m_text.substr(start, cr == std::string::npos ? std::string::npos : cr - start);
            if (!segment.empty() && segment.front() == '\n')
                segment.erase(0, 1);
            Rect r{0, line * lineHeight, m_size.cx, (line + 1) * lineHeight};
            m_dc.DrawText(platform::GbkToUtf8(segment), r, flags);
            if (cr == std::string::npos)
                break;
            start = cr + 1;
        }
        m_dc.SelectBitmap(m_scratch);
        return picture;
    }

private:
    Bitmap m_scratch;
    Canvas m_dc;
    std::string m_text;
    Size m_size;
};

} // namespace

uint8_t CUnitText::GetDownloadCode() const
{
    if (IsLinked())
        return IsTextMode() ? kCodeCharacters : kCodeNumber;
    return m_style.HasEffect() ? kCodePicture : kCodeGlyphMask;
}

std::vector<const LinkRecord*> CUnitText::DownloadLinks() const
{
    std::vector<const LinkRecord*> links = {&m_linkX, &m_linkY, &m_linkH, &m_linkW, &m_linkHAlign, &m_linkVAlign};
    if (HasPlainHead())
        links.insert(links.end(), {&m_linkFore, &m_linkTransparent, &m_linkBack});
    if (IsLinked()) {
        links.push_back(&m_linkValue);
        if (!IsTextMode())
            links.insert(links.end(), {&m_linkLength, &m_linkDecimals, &m_linkLeadingZeros});
    }
    return links;
}

int CUnitText::GetDownloadSize(DownloadContext& ctx)
{
    const std::vector<const LinkRecord*> links = DownloadLinks();
    m_byDownMode = kDownModeConstant;
    for (const LinkRecord* link : links)
        if (link->IsBound())
            m_byDownMode = kDownModeLinked;

    int size = CUnit::GetDownloadSize(ctx);
    size += 4 * CoordSize(ctx) + 2;                    // geometry, alignments
    if (HasPlainHead())
        size += 2 * ColorSize(ctx) + 1;                // colours, transparent
    switch (GetDownloadCode()) {
    case kCodeCharacters:
    case kCodeNumber: size += GetRegisterBodySize(); break;
    case kCodePicture: size += 2; break;
    default: size += GetFontBodySize(ctx); break;
    }
    if (m_byDownMode != kDownModeConstant)
        for (const LinkRecord* link : links)
            size += OperandRefSize(*link);
    return size;
}

void CUnitText::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    const bool linked = m_byDownMode != kDownModeConstant;
    auto ref = [&](const LinkRecord& link) {
        if (linked)
            WriteOperandRef(link, out, ctx);
    };
    if (IsChineseFolder(ctx.languageFolder))
        ctx.build.flags.bChineseLanguage = true;
    const uint8_t code = GetDownloadCode();
    out.u8(code);                                                  // download code
    out.u8(m_byDownMode);                                          // mode byte
    CUnit::WriteDownload(out, ctx);                                // members and attached units
    WriteCoord(out, m_rect.x, ctx);                                // x
    ref(m_linkX);
    WriteCoord(out, m_rect.y, ctx);                                // y
    ref(m_linkY);
    WriteCoord(out, m_rect.h, ctx);                                // height
    ref(m_linkH);
    WriteCoord(out, m_rect.w, ctx);                                // width
    ref(m_linkW);
    out.u8(static_cast<uint8_t>(m_nHAlign));                       // horizontal alignment
    ref(m_linkHAlign);
    out.u8(static_cast<uint8_t>(m_nVAlign));                       // vertical alignment
    ref(m_linkVAlign);
    if (HasPlainHead()) {
        WriteColor(out, m_crFore, ctx);                            // fore colour
        ref(m_linkFore);
        out.u8(static_cast<uint8_t>(m_bTransparent));              // transparent
        ref(m_linkTransparent);
        WriteColor(out, m_crBack, ctx);                            // back colour
        ref(m_linkBack);
    }
    switch (code) {                                                // body
    case kCodeCharacters:
    case kCodeNumber: WriteRegisterBody(out, ctx, ctx.build.fonts); break;
    case kCodePicture: WritePictureBody(out, ctx); break;
    default: WriteFontBody(out, ctx); break;
    }
}

// ---- Glyph mask body (0x0F) ----------------------------------------------------------

void CUnitText::WriteFontBody(platform::ByteWriter& out, DownloadContext& ctx) const
{
    GlyphMask glyphs(*this);
    const Size size = glyphs.GetSize();
    WriteCoord(out, size.cy, ctx);                                 // block height
    WriteCoord(out, size.cx, ctx);                                 // block width
    Bitmap picture = glyphs.Render(m_nHAlign);
    MaskToPanelData(ViewOf(picture), platform::gui::kWhite, size.cx, size.cy, out, ctx.format); // mask record
}

int CUnitText::GetFontBodySize(DownloadContext& ctx) const
{
    const Size size = GlyphMask(*this).GetSize();
    return 2 * CoordSize(ctx) + GetMaskRecordSize(size.cx, size.cy, ctx.format);
}

// ---- Picture body (0x10) -----------------------------------------------------------------

void CUnitText::WritePictureBody(platform::ByteWriter& out, DownloadContext& ctx) const
{
    Bitmap screen = TextScreenPicture(*this, *ctx.format.settings);
    const std::string text = GetDisplayText();
    Rect covered;
    {
        Canvas dc(screen);
        covered = DrawStyledText(dc, m_style, text, EffectiveFore(), EffectiveBack(), true);
    }
    // The picture is what shows inside the part: the background covers the
    // part's rectangle, and an effect reaching past it is cut there.
    const UnitRect part = GetShowRect();
    covered = covered.Intersect(Rect{part.x, part.y, part.x + part.w, part.y + part.h})
                  .Intersect(Rect{0, 0, screen.Width(), screen.Height()});
    Bitmap picture = CopyArea(screen, covered);
    const std::vector<uint8_t> pixels = BitmapToPanelData(ViewOf(picture), covered.Width(), covered.Height(), ctx.format);
    std::vector<uint8_t> mask;
    if (m_bTransparent)
        mask = BuildTextMask(covered, text, ctx.format, screen.GetSize());
    const int index = ctx.AddImage(covered.Width(), covered.Height(), pixels, mask);
    out.u16(static_cast<uint16_t>(index));                         // picture index
}

std::vector<uint8_t> CUnitText::BuildTextMask(const Rect& area, const std::string& text, const PanelFormat& format,
                                              Size screen) const
{
    SELFFONTSTYLE white = m_style;
    white.crShadow = platform::gui::kWhite;
    white.crOutline = platform::gui::kWhite;
    for (ColorRef& c : white.crGradient)
        c = platform::gui::kWhite;
    text_style::SetWord(white, text_style::kFillColorCount, 0);
    Bitmap picture(std::max(screen.cx, 1), std::max(screen.cy, 1), 32);
    {
        Canvas dc(picture);
        DrawStyledText(dc, white, text, platform::gui::kWhite, platform::gui::kBlack, false);
    }
    // The drawing is white on black: the pixels it left black are the background.
    Bitmap copy = CopyArea(picture, area);
    platform::ByteWriter out;
    MaskToPanelData(ViewOf(copy), platform::gui::kBlack, area.Width(), area.Height(), out, format);
    return out.take();
}

// ---- Character and number displays (0x11, 0x12) ---------------------------------------------

int CUnitText::GetRegisterBodySize() const
{
    if (IsTextMode())
        return 1 + 1 + 2 + 2; // reserved, length, font index, companion index
    return 1 + 1 + 1 + 1 + 1 + 2; // reserved, kind, length, decimals, leading zeros, font index
}

void CUnitText::WriteRegisterBody(platform::ByteWriter& out, DownloadContext& ctx, TextFontTable& fonts) const
{
    const bool linked = m_byDownMode != kDownModeConstant;
    auto ref = [&](const LinkRecord& link) {
        if (linked)
            WriteOperandRef(link, out, ctx);
    };
    TextFontRecord record;
    record.style = m_style;
    record.fore = m_crFore;
    record.back = m_crBack;
    record.transparent = static_cast<uint32_t>(m_bTransparent);
    out.u8(0);                                                     // reserved
    ref(m_linkValue);                                              // value operand
    if (IsTextMode()) {
        out.u8(static_cast<uint8_t>(m_nLength));                   // length
        record.kind = TextFontRecord::kCharacterFont;
        record.font = m_bDefaultFont ? s_defaultFont : m_logFont;
        out.u16(fonts.FindOrAdd(record));                          // font index
        out.u16(m_bDefaultFont ? fonts.FindOrAdd(TextFontRecord::Companion()) : 0xFFFF); // companion index
        fonts.bCharacterFont = true;
        return;
    }
    out.u8(static_cast<uint8_t>(m_nNumKind));                      // kind
    out.u8(static_cast<uint8_t>(m_nLength));                       // length
    ref(m_linkLength);
    out.u8(static_cast<uint8_t>(m_nDecimals));                     // decimals
    ref(m_linkDecimals);
    out.u8(static_cast<uint8_t>(m_bLeadingZeros & 0xFF));          // leading zeros
    ref(m_linkLeadingZeros);
    record.kind = TextFontRecord::kNumberFont;
    record.font = m_logFont;
    out.u16(fonts.FindOrAdd(record));                              // font index
}
