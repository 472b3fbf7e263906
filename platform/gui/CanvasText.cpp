// Text output of the canvas: TextOut, DrawText and the text measures.
#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QPainterPath>
#include <QString>
#include <QStringList>

#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasRaster.h"

namespace platform::gui {

using detail::Mask;
using detail::RenderMask;

namespace {

QString FromUtf8(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

// Removes the mnemonic marks: "&x" shows x, "&&" shows one "&".
QString StripPrefix(const QString& text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        // The character after the mark is copied unseen, so a second mark in a pair is kept as
        // text. A mark at the very end has nothing to announce and is dropped.
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        else if (text[i] == '&')
            continue;
        out += text[i];
    }
    return out;
}

// The test is on a single UTF-16 code unit.
bool IsWide(QChar c) { return c.unicode() >= 0x2E80; }

// Greedy wrapping at spaces, and between wide (CJK) characters.
QStringList Wrap(const QString& line, int width, const QFontMetrics& m)
{
    QStringList out;
    QString current;
    int i = 0;
    while (i < line.size()) {
        int j = i;
        if (IsWide(line[i])) {
            j = i + 1;
        } else {
            // A word carries its trailing spaces along, so that joining words keeps the original
            // spacing.
            while (j < line.size() && line[j] != ' ' && !IsWide(line[j]))
                ++j;
            while (j < line.size() && line[j] == ' ')
                ++j;
        }
        const QString word = line.mid(i, j - i);
        // The new word is measured without its trailing spaces, so these alone never force a
        // break. A word wider than the width is not split: it gets a line of its own and runs
        // over.
        if (!current.isEmpty() && m.horizontalAdvance(current + word.trimmed()) > width) {
            out << current.trimmed();
            current.clear();
        }
        current += word;
        i = j;
    }
    // A line that was never broken keeps its spaces. An empty line still yields one empty string,
    // so blank lines keep their height in DrawText.
    out << (out.isEmpty() ? current : current.trimmed());
    return out;
}

} // namespace

Size Canvas::GetTextExtent(std::string_view utf8) const
{
    // Measured with the font at device size and then converted back, so the result matches what is
    // drawn at the current scale.
    const QFontMetrics m(ToQFont(m_state.font, m_state.mapping.ScaleY()));
    const Size device{m.horizontalAdvance(FromUtf8(utf8)), m.ascent() + m.descent()};
    return {m_state.mapping.LengthToLogical(device.cx), m_state.mapping.LengthToLogical(device.cy, true)};
}

TextMetrics Canvas::GetTextMetrics() const
{
    const QFont font = ToQFont(m_state.font, m_state.mapping.ScaleY());
    const QFontMetrics m(font);
    TextMetrics t;
    t.ascent = m.ascent();
    t.descent = m.descent();
    t.height = t.ascent + t.descent;
    t.externalLeading = std::max(0, m.leading());
    // The part of the line height beyond the font's pixel size: a height of 19 with a 16 pixel
    // font gives 3.
    t.internalLeading = std::max(0, t.height - font.pixelSize());
    t.aveCharWidth = m.averageCharWidth();
    t.maxCharWidth = m.maxWidth();
    return t;
}

// One line whose reference point (x, y) is in device pixels, aligned by the text alignment flags.
void Canvas::DrawTextLine(const QString& text, int x, int y, bool opaque)
{
    const QFont font = ToQFont(m_state.font, m_state.mapping.ScaleY());
    const QFontMetrics m(font);
    const int width = m.horizontalAdvance(text);
    // The horizontal and vertical alignments are separate bit fields, each compared as a whole
    // value below. Anything other than the named values means left or top.
    const uint32_t h = m_state.textAlign & 6;
    const uint32_t v = m_state.textAlign & 24;
    const int left = h == text_align::Center ? x - width / 2 : h == text_align::Right ? x - width : x;
    // Both text and cell are placed from the baseline: top alignment moves it down by the ascent,
    // bottom alignment up by the descent.
    const int baseline = v == text_align::Baseline ? y : v == text_align::Bottom ? y - m.descent() : y + m.ascent();
    const QRect cell(left, baseline - m.ascent(), width, m.ascent() + m.descent());

    QTransform rotation;
    // The escapement is in tenths of a degree counter-clockwise, while Qt turns clockwise for
    // positive angles, hence the minus sign: 900 becomes -90 and the text runs upwards. The two
    // translations make the reference point the centre of the turn.
    if (m_state.font.escapement != 0) {
        rotation.translate(x, y);
        rotation.rotate(-m_state.font.escapement / 10.0);
        rotation.translate(-x, -y);
    }
    const QRect bounds = rotation.mapRect(cell).adjusted(-2, -2, 2, 2);
    const QRect limit(0, 0, m_target->Width(), m_target->Height());
    // The background is filled with the line mode set to plain copying, whatever the caller has
    // chosen; the saved mode is put back at the end.
    const LineMode mode = std::exchange(m_state.lineMode, LineMode::CopyPen);
    // The cell is filled before the glyphs, which would otherwise be covered. It turns with the
    // text.
    if (opaque) {
        const Mask box = RenderMask(bounds, limit, false, [&](QPainter& p) {
            p.setTransform(rotation, true);
            p.fillRect(cell, Qt::white);
        });
        ApplyBrush(box, Brush::Solid(m_state.bkColor), nullptr);
    }
    const bool smooth = font.styleStrategy() & QFont::PreferAntialias;
    const Mask glyphs = RenderMask(bounds, limit, smooth, [&](QPainter& p) {
        p.setTransform(rotation, true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QPoint(left, baseline), text);
    });
    ForEachPixel(glyphs, [&](int px, int py, int coverage) {
        if (!smooth) {
            // Without smoothing a pixel is either text or untouched, decided at half coverage.
            if (coverage >= 128)
                m_target->SetPixel(px, py, m_state.textColor);
            return;
        }
        const ColorRef d = m_target->GetPixel(px, py);
        // Black text over white with coverage 128 gives 255 * 127 / 255 = 127.
        auto mix = [coverage](int a, int b) { return static_cast<uint8_t>((a * coverage + b * (255 - coverage)) / 255); };
        const ColorRef c = m_state.textColor;
        m_target->SetPixel(px, py, Rgb(mix(RedOf(c), RedOf(d)), mix(GreenOf(c), GreenOf(d)), mix(BlueOf(c), BlueOf(d))));
    });
    m_state.lineMode = mode;
}

void Canvas::TextOut(int x, int y, std::string_view utf8)
{
    const Point d = m_state.mapping.ToDevice(Point{x, y});
    DrawTextLine(FromUtf8(utf8), d.x, d.y, m_state.bkMode == BackgroundMode::Opaque);
}

int Canvas::DrawText(std::string_view utf8, Rect& rect, uint32_t flags)
{
    QString text = FromUtf8(utf8);
    if (!(flags & draw_text::NoPrefix))
        text = StripPrefix(text);
    const QFont font = ToQFont(m_state.font, m_state.mapping.ScaleY());
    const QFontMetrics m(font);
    // All layout below is in device pixels; only the returned height and the measured rectangle go
    // back to logical units.
    const Rect d = m_state.mapping.RectToDevice(rect);

    QStringList lines;
    if (flags & draw_text::SingleLine) {
        // Line breaks turn into spaces here, and WordBreak has no effect on a single line.
        lines << text.remove('\r').replace('\n', ' ');
    } else {
        for (const QString& line : text.remove('\r').split('\n'))
            lines << ((flags & draw_text::WordBreak) ? Wrap(line, d.Width(), m) : QStringList{line});
    }
    const int lineHeight = m.ascent() + m.descent();
    const int height = lineHeight * static_cast<int>(lines.size());
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, m.horizontalAdvance(line));

    // Only measures: the rectangle is changed and nothing is drawn. With WordBreak the width grows
    // only if a line is wider than the rectangle; otherwise it shrinks or grows to the widest
    // line. Three lines of 16 pixels give a height of 48.
    if (flags & draw_text::CalcRect) {
        Rect out = d;
        out.bottom = d.top + height;
        out.right = (flags & draw_text::WordBreak) ? std::max(d.right, d.left + widest) : d.left + widest;
        rect = m_state.mapping.RectToLogical(out);
        return m_state.mapping.LengthToLogical(height, true);
    }

    int y = d.top;
    // Vertical alignment applies to single lines only; several lines start at the top.
    if (flags & draw_text::SingleLine) {
        if (flags & draw_text::VCenter)
            y = d.top + (d.Height() - lineHeight) / 2;
        else if (flags & draw_text::Bottom)
            y = d.bottom - lineHeight;
    }
    // The clip, alignment and escapement changed below are all undone by Restore.
    const int saved = Save();
    if (!(flags & draw_text::NoClip)) {
        const Region box = Region::FromRect(d.Normalized());
        // An existing clip is narrowed, never widened, by the text rectangle.
        m_state.clip = m_state.clip ? Region::Combine(*m_state.clip, box, RegionOp::And) : box;
    }
    // The positions computed below are top left corners, so the caller's alignment must not shift
    // them again.
    m_state.textAlign = text_align::Left | text_align::Top;
    m_state.font.escapement = 0;
    const bool opaque = m_state.bkMode == BackgroundMode::Opaque;
    for (const QString& line : lines) {
        const int w = m.horizontalAdvance(line);
        const int x = (flags & draw_text::Right) ? d.right - w : (flags & draw_text::Center) ? d.left + (d.Width() - w) / 2 : d.left;
        DrawTextLine(line, x, y, opaque);
        y += lineHeight;
    }
    Restore(saved);
    return m_state.mapping.LengthToLogical(height, true);
}

} // namespace platform::gui
