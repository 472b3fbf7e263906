#include "platform/gui/LogFont.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include <QFont>
#include <QFontMetricsF>

namespace platform::gui {

namespace {

struct FaceMapping {
    const char* face;
    const char* family;
};

// Stored faces (compared without case) and the families installed for them.
// The Chinese faces appear both in UTF-8 and in the project code page.
constexpr FaceMapping kFaces[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Tahoma", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"\xE5\xAE\x8B\xE4\xBD\x93", "WenQuanYi Zen Hei"}, // SimSun, UTF-8
    {"\xCB\xCE\xCC\xE5", "WenQuanYi Zen Hei"},         // SimSun, code page 936
    {"SimSun", "WenQuanYi Zen Hei"},
    {"\xE9\xBB\x91\xE4\xBD\x93", "WenQuanYi Zen Hei"}, // SimHei, UTF-8
    {"\xBA\xDA\xCC\xE5", "WenQuanYi Zen Hei"},         // SimHei, code page 936
};
constexpr const char* kDefaultFamily = "DejaVu Sans";

bool SameFace(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

std::string MapFaceName(std::string_view face)
{
    for (const auto& m : kFaces) {
        if (SameFace(face, m.face))
            return m.family;
    }
    return kDefaultFamily;
}

QFont ToQFont(const LogFont& font, double scale, bool smooth)
{
    QFont q(QString::fromStdString(MapFaceName(font.Face())));
    const int requested = font.height == 0 ? 12 : std::abs(font.height);
    int pixels = std::max(1, static_cast<int>(std::lround(requested * std::abs(scale))));
    q.setPixelSize(pixels);
    if (font.height > 0) {
        // A positive height is the whole cell: shrink the character height until the cell fits.
        QFontMetricsF m(q);
        if (m.height() > 0)
            pixels = std::max(1, static_cast<int>(std::lround(pixels * pixels / m.height())));
        q.setPixelSize(pixels);
    }
    const int weight = font.weight <= 0 ? 400 : std::clamp(font.weight, 1, 1000);
    q.setWeight(static_cast<QFont::Weight>(weight));
    q.setItalic(font.italic != 0);
    q.setUnderline(font.underline != 0);
    q.setStrikeOut(font.strikeOut != 0);
    const bool antialias = smooth || font.quality == 4 || font.quality == 5;
    q.setStyleStrategy(antialias ? QFont::PreferAntialias : QFont::NoAntialias);
    q.setHintingPreference(QFont::PreferFullHinting);
    return q;
}

} // namespace platform::gui
