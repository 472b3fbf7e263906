// CUnitText: the text it shows, its measuring and its drawing with the
// three text effects (displaced copies, outline, fill).
#include <algorithm>
#include <cmath>

#include "editor/model/ProjectContext.h"
#include "editor/panel/PanelSettings.h"
#include "editor/parts/UnitText.h"
#include "platform/NumberText.h"
#include "platform/Text.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"

using platform::gui::Canvas;
using platform::gui::Point;
using platform::gui::PointF;
using platform::gui::Rect;
using platform::gui::RectF;
using platform::gui::Size;

namespace {

// The placeholder of a wide character: U+4E2D in the project code page.
const std::string kWidePlaceholder = "\xD6\xD0";

// A whole number as shown: its digits padded with zeros to at least
// decimals + 1 so that a digit stands before the point, the point before the
// last `decimals` digits, the sign in front of the digits, and then zeros
// after the sign or blanks in front up to the width (the point not counted),
// as the panel shows a number: 5 with 2 decimals is "0.05", -5 is "-0.05".
std::string NumberWithPoint(std::string digits, bool negative, int width, int decimals, bool zeros)
{
    const size_t places = static_cast<size_t>(std::max(decimals, 0));
    if (places > 0 && digits.size() < places + 1)
        digits.insert(0, places + 1 - digits.size(), '0');
    const int room = width - static_cast<int>(digits.size()) - (negative ? 1 : 0);
    if (zeros && room > 0)
        digits.insert(0, static_cast<size_t>(room), '0');
    if (places > 0)
        digits.insert(digits.size() - places, ".");
    std::string text = negative ? "-" + digits : digits;
    if (!zeros && room > 0)
        text.insert(0, static_cast<size_t>(room), ' ');
    return text;
}

std::string Placeholder(int mode, int kind, int length, int decimals, bool wide)
{
    if (mode == CUnitText::kModeText) {
        if (!wide)
            return std::string(static_cast<size_t>(std::max(length, 0)), 'A');
        std::string s;
        for (int i = 0; i < (length + 1) / 2; ++i)
            s += kWidePlaceholder;
        return s;
    }
    std::string s(static_cast<size_t>(std::max(length, 0)), kind == CUnitText::kKindHex ? 'F' : '0');
    if (decimals > 0) {
        const int at = length - decimals;
        s.insert(static_cast<size_t>(std::max(at, 0)), ".");
    }
    if (kind == CUnitText::kKindSigned)
        s.insert(0, "-");
    return s;
}

// The segments of a text between its CR characters (an LF stays in the next segment).
std::vector<std::string> SplitAtCr(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t cr = text.find('\r', start);
        lines.push_back(text.substr(start, cr == std::string::npos ? std::string::npos : cr - start));
        if (cr == std::string::npos)
            return lines;
        start = cr + 1;
    }
}

// A segment as it is drawn: UTF-8, without the LF that followed its CR.
std::string DrawnLine(const std::string& segment)
{
    const size_t skip = !segment.empty() && segment.front() == '\n' ? 1 : 0;
    return platform::GbkToUtf8(std::string_view(segment).substr(skip));
}

int RoundHalfAway(float v)
{
    return static_cast<int>(v > 0 ? v + 0.5f : v - 0.5f);
}

platform::gui::SmoothColor Opaque(ColorRef c)
{
    return platform::gui::SmoothColor{c & 0xFFFFFF, 255};
}

// The brush of the fill effect: a gradient from top to bottom over the text
// through the colours in use (word 9: 2 to 5, fewer counts as 2); the first
// colour gives way to the next by the place word 16 names, the others follow
// at even steps.
platform::gui::SmoothBrush FillBrush(const SELFFONTSTYLE& s, const RectF& box)
{
    const int count = std::clamp(static_cast<int>(text_style::Word(s, text_style::kFillColorCount)), 2, 5);
    const float middle = std::isfinite(s.fGradientMiddle) ? std::clamp(s.fGradientMiddle, 0.0f, 1.0f) : 0.5f;
    std::vector<platform::gui::SmoothColor> colors{Opaque(s.crGradient[0])};
    std::vector<float> positions{0.0f};
    for (int i = 1; i < count; ++i) {
        colors.push_back(Opaque(s.crGradient[i]));
        positions.push_back(middle + (1.0f - middle) * static_cast<float>(i - 1) / static_cast<float>(count - 1));
    }
    colors.push_back(colors.back());
    positions.push_back(1.0f);
    platform::gui::SmoothBrush brush = platform::gui::SmoothBrush::Linear(
        box, platform::gui::LinearMode::Vertical, colors.front(), colors.back());
    brush.SetInterpolationColors(colors, positions);
    return brush;
}

Rect Union(const Rect& a, const Rect& b)
{
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

Rect OuterRect(const RectF& r, double grow)
{
    return {static_cast<int>(std::floor(r.x - grow)), static_cast<int>(std::floor(r.y - grow)),
            static_cast<int>(std::ceil(r.x + r.width + grow)), static_cast<int>(std::ceil(r.y + r.height + grow))};
}

} // namespace

// ---- Display text ----------------------------------------------------------------

std::string CUnitText::GetDisplayText() const
{
    if (IsLinked())
        return Placeholder(IsTextMode() ? kModeText : kModeNumber, m_nNumKind, m_nLength, m_nDecimals,
                           m_bDefaultFont != 0);
    if (IsTextMode())
        return m_strText;
    const int w = m_nLength;
    const int d = m_nDecimals;
    const bool zeros = m_bLeadingZeros != 0;
    switch (m_nNumKind) {
    case kKindSigned: {
        const int64_t v = m_nValue;
        return NumberWithPoint(std::to_string(v < 0 ? -v : v), v < 0, w, d, zeros);
    }
    case kKindHex:
        return NumberWithPoint(platform::FormatNumber("%x", static_cast<unsigned>(m_nValue)), false, w, d, zeros);
    case kKindFloat:
        return zeros ? platform::FormatNumber("%0*.*f", w, d, m_dValue)
                     : platform::FormatNumber("%*.*f", w, d, m_dValue);
    default:
        return NumberWithPoint(std::to_string(static_cast<uint32_t>(m_nValue)), false, w, d, zeros);
    }
}

Point CUnitText::RotatePoint(int degrees, unsigned length)
{
    const float a = static_cast<float>(degrees) * 3.1415926f / 180.0f;
    const float x = std::cos(a) * static_cast<float>(length);
    const float y = -(std::sin(a) * static_cast<float>(length));
    return {RoundHalfAway(x), RoundHalfAway(y)};
}

Size MeasureLines(const std::string& text, const Canvas& dc)
{
    const std::vector<std::string> lines = SplitAtCr(text);
    int widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, dc.GetTextExtent(DrawnLine(line)).cx);
    const int lineHeight = dc.GetTextExtent("dd").cy;
    return {widest, lineHeight * static_cast<int>(lines.size())};
}

// ---- Drawing ------------------------------------------------------------------------

ColorRef CUnitText::EffectiveFore() const
{
    int kind = ValueKind::None;
    const ColorRef c = const_cast<CUnitText*>(this)->GetLinkColor(m_linkFore, &kind);
    return kind == ValueKind::Color ? c : m_crFore;
}

ColorRef CUnitText::EffectiveBack() const
{
    int kind = ValueKind::None;
    const ColorRef c = const_cast<CUnitText*>(this)->GetLinkColor(m_linkBack, &kind);
    return kind == ValueKind::Color ? c : m_crBack;
}

namespace {

// Where a text block stands in the part: its lines and its top-left corner.
struct TextLayout {
    std::vector<std::string> lines; // the CR segments
    int left = 0;
    int top = 0;
    Size block;                     // the widest line, the height of all lines
    int lineHeight = 0;
    int hAlign = 0;
};

// Near (0), centre (1) or far (2) placement of `size` in `room`.
int Place(int align, int room, int size)
{
    return align == 1 ? (room - size) / 2 : align == 2 ? room - size : 0;
}

// Each line in the fore colour, aligned within the block.
void DrawPlainLines(Canvas& dc, const TextLayout& layout, ColorRef fore)
{
    namespace dt = platform::gui::draw_text;
    dc.SetTextColor(fore);
    const auto mode = dc.SetBkMode(platform::gui::BackgroundMode::Transparent);
    const uint32_t align = layout.hAlign == 1 ? dt::Center : layout.hAlign == 2 ? dt::Right : dt::Left;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const int y = layout.top + static_cast<int>(i) * layout.lineHeight;
        Rect r{layout.left, y, layout.left + layout.block.cx, y + layout.lineHeight};
        dc.DrawText(DrawnLine(layout.lines[i]), r, align | dt::SingleLine | dt::NoPrefix | dt::NoClip);
    }
    dc.SetBkMode(mode);
}

// The text as a path, each line placed by the horizontal alignment, moved by (dx, dy).
platform::gui::Path TextPath(const Canvas& dc, const TextLayout& layout, const platform::gui::LogFont& font, int dx,
                             int dy)
{
    platform::gui::Path path;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const std::string line = DrawnLine(layout.lines[i]);
        const int w = dc.GetTextExtent(line).cx;
        const int x = layout.left + Place(layout.hAlign, layout.block.cx, w);
        const int y = layout.top + static_cast<int>(i) * layout.lineHeight;
        path.AddString(line, font, PointF{static_cast<double>(x + dx), static_cast<double>(y + dy)});
    }
    return path;
}

// The displacements of the copies: word 3 chooses one copy by (1, 1) or
// (-1, -1), one copy per distance from word 5 down to 1, or one copy at
// distance word 5, each turned by the angle of word 4.
std::vector<Point> ShadowOffsets(const SELFFONTSTYLE& style)
{
    std::vector<Point> offsets;
    const int mode = text_style::Word(style, text_style::kShadowMode);
    const int angle = text_style::Word(style, text_style::kShadowAngle);
    const int distance = text_style::Word(style, text_style::kShadowDistance);
    if (mode == 2)
        offsets.push_back({1, 1});
    else if (mode == 3)
        offsets.push_back({-1, -1});
    else if (mode == 1)
        for (int n = distance; n >= 1; --n)
            offsets.push_back(CUnitText::RotatePoint(angle, static_cast<unsigned>(n)));
    else
        offsets.push_back(CUnitText::RotatePoint(angle, static_cast<unsigned>(std::max(distance, 0))));
    return offsets;
}

// The three effects through the smooth painter: the displaced copies, the
// body (the fill brush with the fill switch on, else the text colour) and
// the outline. Grows `covered` by what they drew.
void DrawEffects(Canvas& dc, const TextLayout& layout, const platform::gui::LogFont& font,
                 const SELFFONTSTYLE& style, ColorRef fore, Rect& covered)
{
    const platform::gui::Path body = TextPath(dc, layout, font, 0, 0);
    const RectF box = body.IsEmpty() ? RectF{double(layout.left), double(layout.top), double(layout.block.cx),
                                             double(layout.block.cy)}
                                     : body.Bounds();
    if (style.bShadow) {
        const auto brush = platform::gui::SmoothBrush::Solid(Opaque(style.crShadow));
        for (const Point& o : ShadowOffsets(style)) {
            const platform::gui::Path copy = TextPath(dc, layout, font, o.x, o.y);
            dc.FillPath(brush, copy);
            if (!copy.IsEmpty())
                covered = Union(covered, OuterRect(copy.Bounds(), 1));
        }
    }
    dc.FillPath(style.bGradient ? FillBrush(style, box) : platform::gui::SmoothBrush::Solid(Opaque(fore)), body);
    double grow = 1;
    if (style.bOutline) {
        const double width = std::max(style.nOutlineWidth, 1);
        dc.DrawPath(platform::gui::SmoothPen{Opaque(style.crOutline), width}, body);
        grow += width / 2;
    }
    if (!body.IsEmpty())
        covered = Union(covered, OuterRect(box, grow));
}

} // namespace

Rect CUnitText::DrawStyledText(Canvas& dc, const SELFFONTSTYLE& style, const std::string& text, ColorRef fore,
                               ColorRef back, bool drawBackground) const
{
    fore &= 0xFFFFFF;
    back &= 0xFFFFFF;
    const platform::gui::LogFont& font = DrawingFont();
    const platform::gui::LogFont previous = dc.SelectFont(font);
    const UnitRect part = GetShowRect();
    TextLayout layout;
    layout.lines = SplitAtCr(text);
    layout.block = MeasureLines(text, dc);
    layout.lineHeight = dc.GetTextExtent("dd").cy;
    layout.hAlign = m_nHAlign;
    layout.left = part.x + Place(m_nHAlign, part.w, layout.block.cx);
    layout.top = part.y + Place(m_nVAlign, part.h, layout.block.cy);

    Rect covered{layout.left, layout.top, layout.left + layout.block.cx, layout.top + layout.block.cy};
    if (drawBackground) {
        const Rect partRect{part.x, part.y, part.x + part.w, part.y + part.h};
        dc.FillRect(partRect, platform::gui::Brush::Solid(back));
        covered = Union(covered, partRect);
    }
    if (style.HasEffect())
        DrawEffects(dc, layout, font, style, fore, covered);
    else
        DrawPlainLines(dc, layout, fore);
    dc.SelectFont(previous);
    return covered;
}

void CUnitText::Draw(Canvas& dc, int /*flag*/)
{
    if (!m_bShow)
        return;
    DrawStyledText(dc, m_style, GetDisplayText(), EffectiveFore(), EffectiveBack(), m_bTransparent == 0);
}

// A screen-sized scratch picture, at least as large as the part.
platform::gui::Bitmap TextScreenPicture(const CUnit& part, const panel::PanelSettings& panel)
{
    const UnitRect r = part.GetShowRect();
    const int width = std::max({panel.GetScreenWidth(), r.x + r.w, 1});
    const int height = std::max({panel.GetScreenHeight(), r.y + r.h, 1});
    return platform::gui::Bitmap(width, height, 32);
}

Size CUnitText::MeasureText() const
{
    platform::gui::Bitmap picture = TextScreenPicture(*this, Project().panel);
    Canvas dc(picture);
    const Rect covered = DrawStyledText(dc, m_style, GetDisplayText(), 0x000000, 0xFFFFFF, false);
    return {covered.Width(), covered.Height()};
}
