#include "editor/panel/PanelColorModel.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

namespace panel {

int Luma(int r, int g, int b)
{
    return (299 * r + 587 * g + 114 * b) / 1000;
}

int Luma(ColorRef c)
{
    return Luma(RedOf(c), GreenOf(c), BlueOf(c));
}

int Luma(const std::uint8_t* bgr)
{
    return Luma(bgr[2], bgr[1], bgr[0]);
}

int ColorBucketIndex(int r, int g, int b)
{
    const double redGreenStep = 255.0 / 7.0;
    const int red = static_cast<int>(std::clamp(r, 0, 255) / redGreenStep + 0.5);
    const int green = static_cast<int>(std::clamp(g, 0, 255) / redGreenStep + 0.5);
    const int blue = static_cast<int>(std::clamp(b, 0, 255) / 85.0 + 0.5);
    return red * 32 + green * 4 + blue;
}

int ColorBucketOf(ColorRef c)
{
    return ColorBucketIndex(RedOf(c), GreenOf(c), BlueOf(c));
}

namespace {

int SquaredDistance(int r, int g, int b, ColorRef c)
{
    const int dr = r - RedOf(c), dg = g - GreenOf(c), db = b - BlueOf(c);
    return dr * dr + dg * dg + db * db;
}

// True when bucket part (pr, pg, pb) lies on the surface of the ring around the centre.
bool OnRing(int pr, int pg, int pb, int cr, int cg, int cb, int ring)
{
    return std::abs(pr - cr) == ring || std::abs(pg - cg) == ring || std::abs(pb - cb) == ring;
}

} // namespace

bool NearestPaletteColor(const ColorBuckets& buckets, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b)
{
    const int centre = ColorBucketIndex(r, g, b);
    const int cr = centre / 32, cg = (centre / 4) % 8, cb = centre % 4;
    int best = 3 * 255 * 255;
    bool taken = false;
    ColorRef bestColor = 0;
    for (int ring = 0; ring <= 7 && !taken; ++ring) {
        for (int pr = std::max(cr - ring, 0); pr <= std::min(cr + ring, 7); ++pr)
            for (int pg = std::max(cg - ring, 0); pg <= std::min(cg + ring, 7); ++pg)
                for (int pb = std::max(cb - ring, 0); pb <= std::min(cb + ring, 3); ++pb) {
                    if (!OnRing(pr, pg, pb, cr, cg, cb, ring))
                        continue;
                    const int bucket = pr * 32 + pg * 4 + pb;
                    for (int i = 0; i < buckets.Count(bucket); ++i) {
                        const ColorRef c = buckets.Entry(bucket, i);
                        const int d = SquaredDistance(r, g, b, c);
                        if (d < best) {
                            best = d;
                            bestColor = c;
                            taken = true;
                        }
                    }
                }
    }
    if (!taken)
        return false;
    r = static_cast<std::uint8_t>(RedOf(bestColor));
    g = static_cast<std::uint8_t>(GreenOf(bestColor));
    b = static_cast<std::uint8_t>(BlueOf(bestColor));
    return true;
}

int ToMono(std::uint8_t& r, std::uint8_t& g, std::uint8_t& b)
{
    const std::uint8_t v = Luma(r, g, b) > 127 ? 255 : 0;
    r = g = b = v;
    return 1;
}

int ToGray16(std::uint8_t& r, std::uint8_t& g, std::uint8_t& b)
{
    const auto v = static_cast<std::uint8_t>((Luma(r, g, b) + 8) / 17 * 17);
    r = g = b = v;
    return 1;
}

namespace {

// The walk of one channel over its ascending table; answers the level index.
std::uint8_t NearestLevel(const LevelTable& table, std::uint8_t& value)
{
    if (table.levels.empty())
        return 0;
    std::size_t index = 255;
    int best = 256;
    for (std::size_t k = 0; k < table.levels.size(); ++k) {
        const int d = std::abs(static_cast<int>(table.levels[k]) - value);
        if (d > best)
            break;
        best = d;
        index = k;
        if (d == 0)
            break;
    }
    value = table.levels[index];
    return static_cast<std::uint8_t>(index);
}

} // namespace

int NearestLevels16(const PanelSettings& panel, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b,
                    std::uint8_t& ri, std::uint8_t& gi, std::uint8_t& bi)
{
    ri = NearestLevel(panel.GetRedLevels(), r);
    gi = NearestLevel(panel.GetGreenLevels(), g);
    bi = NearestLevel(panel.GetBlueLevels(), b);
    return 1;
}

int NearestPaletteIndex(std::span<const ColorRef> palette, ColorRef c)
{
    int best = INT_MAX;
    int index = -1;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int d = SquaredDistance(RedOf(c), GreenOf(c), BlueOf(c), palette[i]);
        if (d < best) {
            best = d;
            index = static_cast<int>(i);
        }
    }
    return index;
}

bool QuantizeColor(const PanelSettings& panel, ColorRef& c)
{
    auto r = static_cast<std::uint8_t>(RedOf(c));
    auto g = static_cast<std::uint8_t>(GreenOf(c));
    auto b = static_cast<std::uint8_t>(BlueOf(c));
    bool computed = true;
    switch (panel.GetPaletteCount()) {
    case 2:
        ToMono(r, g, b);
        break;
    case 16:
        ToGray16(r, g, b);
        break;
    case 256:
        computed = NearestPaletteColor(panel.GetColorBuckets(), r, g, b);
        break;
    case 0:
        if (panel.GetColorBits() == 16) {
            std::uint8_t ri, gi, bi;
            NearestLevels16(panel, r, g, b, ri, gi, bi);
        }
        break;
    default:
        break;
    }
    if (computed)
        c = Rgb(r, g, b);
    return computed;
}

ColorRef GetInverseColor(const PanelSettings& panel, ColorRef c)
{
    auto r = static_cast<std::uint8_t>(255 - RedOf(c));
    auto g = static_cast<std::uint8_t>(255 - GreenOf(c));
    auto b = static_cast<std::uint8_t>(255 - BlueOf(c));
    const ColorRef inverse = Rgb(r, g, b);
    if (panel.GetPaletteCount() == 0) {
        if (panel.GetColorBits() != 16)
            return inverse;
        std::uint8_t ri, gi, bi;
        NearestLevels16(panel, r, g, b, ri, gi, bi);
        return Rgb(r, g, b);
    }
    if (panel.HasColorBuckets())
        return NearestPaletteColor(panel.GetColorBuckets(), r, g, b) ? Rgb(r, g, b) : inverse;
    return panel.GetPanelPalette()[static_cast<std::size_t>(NearestPaletteIndex(panel.GetPanelPalette(), inverse))];
}

void MatchPanelColor(const PanelSettings& panel, ColorRef& c)
{
    QuantizeColor(panel, c);
}

void MatchPanelColor(ColorRef& c)
{
    MatchPanelColor(CurrentPanelSettings(), c);
}

namespace {

enum class DitherMode { None, Mono, Grey, Palette, Levels };

DitherMode ModeOf(const PanelSettings& panel)
{
    switch (panel.GetPaletteCount()) {
    case 2:
        return DitherMode::Mono;
    case 16:
        return DitherMode::Grey;
    case 256:
        return DitherMode::Palette;
    case 0:
        return panel.GetColorBits() == 16 ? DitherMode::Levels : DitherMode::None;
    default:
        return DitherMode::None;
    }
}

std::uint8_t ClampByte(int v)
{
    return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

// Error diffusion over one bitmap: one error row per channel for the current
// row and one for the next, and a running carry per channel.
class Ditherer {
public:
    Ditherer(const PanelSettings& panel, PixelBufferView view, DitherMode mode)
        : m_panel(panel), m_view(view), m_mode(mode), m_bytesPerPixel(view.bitsPerPixel / 8),
          m_channels(mode == DitherMode::Mono || mode == DitherMode::Grey ? 1 : 3),
          m_current(static_cast<std::size_t>(m_channels) * static_cast<std::size_t>(view.width), 0.0f),
          m_next(m_current.size(), 0.0f)
    {
    }

    void Run()
    {
        for (int y = 0; y < m_view.height; ++y) {
            std::fill(m_next.begin(), m_next.end(), 0.0f);
            m_carry[0] = m_carry[1] = m_carry[2] = 0.0f;
            m_step = y % 2 == 0 ? 1 : -1;
            std::uint8_t* row = m_view.bits + static_cast<std::ptrdiff_t>(y) * m_view.stride;
            for (int i = 0, x = m_step > 0 ? 0 : m_view.width - 1; i < m_view.width; ++i, x += m_step) {
                std::uint8_t* pixel = row + static_cast<std::ptrdiff_t>(x) * m_bytesPerPixel;
                if (m_channels == 1)
                    GreyPixel(pixel, x);
                else
                    ColourPixel(pixel, x);
            }
            m_current.swap(m_next);
        }
    }

private:
    float& Current(int channel, int x) { return m_current[Index(channel, x)]; }
    std::size_t Index(int channel, int x) const
    {
        return static_cast<std::size_t>(channel) * static_cast<std::size_t>(m_view.width) + static_cast<std::size_t>(x);
    }

    // Carries 3/8 of the error to the next pixel of the row, 3/8 to the pixel
    // below and 1/4 to the pixel below the next one, when there is one.
    void Spread(int channel, int x, float e)
    {
        m_carry[channel] = 0.375f * e;
        m_next[Index(channel, x)] += 0.375f * e;
        const int ahead = x + m_step;
        if (ahead >= 0 && ahead < m_view.width)
            m_next[Index(channel, ahead)] += 0.25f * e;
    }

    void GreyPixel(std::uint8_t* pixel, int x)
    {
        const int v = Luma(pixel) + static_cast<int>(m_carry[0] + Current(0, x));
        int value, error;
        if (m_mode == DitherMode::Mono) {
            value = v > 127 ? 255 : 0;
            error = v > 127 ? v - 255 : v;
        } else {
            int q = v / 17;
            const int m = v % 17;
            error = m;
            if (m > 8) {
                ++q;
                error = m - 17;
            }
            value = q * 17;
        }
        pixel[0] = pixel[1] = pixel[2] = ClampByte(value);
        Spread(0, x, static_cast<float>(error));
    }

    void ColourPixel(std::uint8_t* pixel, int x)
    {
        // channel 0 red, 1 green, 2 blue; the pixel's bytes are blue, green, red
        int wanted[3];
        for (int ch = 0; ch < 3; ++ch)
            wanted[ch] = pixel[2 - ch] + static_cast<int>(m_carry[ch] + Current(ch, x) + 0.5f);
        std::uint8_t r = ClampByte(wanted[0]), g = ClampByte(wanted[1]), b = ClampByte(wanted[2]);
        if (m_mode == DitherMode::Palette) {
            NearestPaletteColor(m_panel.GetColorBuckets(), r, g, b);
        } else {
            std::uint8_t ri, gi, bi;
            NearestLevels16(m_panel, r, g, b, ri, gi, bi);
        }
        pixel[2] = r;
        pixel[1] = g;
        pixel[0] = b;
        Spread(0, x, static_cast<float>(wanted[0] - r));
        Spread(1, x, static_cast<float>(wanted[1] - g));
        Spread(2, x, static_cast<float>(wanted[2] - b));
    }

    const PanelSettings& m_panel;
    PixelBufferView m_view;
    DitherMode m_mode;
    int m_bytesPerPixel;
    int m_channels;
    std::vector<float> m_current;
    std::vector<float> m_next;
    float m_carry[3] = {0.0f, 0.0f, 0.0f};
    int m_step = 1;
};

bool IsDitherable(const PixelBufferView& v)
{
    if (!v.bits || v.width <= 0 || v.height <= 0)
        return false;
    if (v.bitsPerPixel != 24 && v.bitsPerPixel != 32)
        return false;
    if (v.width == 1 && v.height == 1)
        return false;
    return static_cast<long long>(v.stride) >= static_cast<long long>(v.width) * (v.bitsPerPixel / 8);
}

} // namespace

bool DitherBitmap(const PanelSettings& panel, PixelBufferView bitmap)
{
    const DitherMode mode = ModeOf(panel);
    if (mode == DitherMode::None || !IsDitherable(bitmap))
        return true;
    Ditherer(panel, bitmap, mode).Run();
    return true;
}

} // namespace panel
