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

namespace {

// The bucket part of every channel value, red and green (steps of 255/7,
// already times 32 and 4) and blue (steps of 85), rounded in double precision.
struct BucketParts {
    std::uint8_t red[256] = {}, green[256] = {}, blue[256] = {};
    constexpr BucketParts()
    {
        const double redGreenStep = 255.0 / 7.0;
        for (int v = 0; v < 256; ++v) {
            red[v] = static_cast<std::uint8_t>(static_cast<int>(v / redGreenStep + 0.5) * 32);
            green[v] = static_cast<std::uint8_t>(static_cast<int>(v / redGreenStep + 0.5) * 4);
            blue[v] = static_cast<std::uint8_t>(static_cast<int>(v / 85.0 + 0.5));
        }
    }
};

constexpr BucketParts kBucketParts;

inline int BucketOf(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return kBucketParts.red[r] + kBucketParts.green[g] + kBucketParts.blue[b];
}

} // namespace

int ColorBucketIndex(int r, int g, int b)
{
    return BucketOf(static_cast<std::uint8_t>(std::clamp(r, 0, 255)), static_cast<std::uint8_t>(std::clamp(g, 0, 255)),
                    static_cast<std::uint8_t>(std::clamp(b, 0, 255)));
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

namespace {

// Examines the colours of one bucket; a colour is taken when it is nearer
// than the best so far, so among equal distances the first visited wins.
inline void ExamineBucket(const ColorBuckets& buckets, int bucket, int r, int g, int b, int& best, ColorRef& bestColor,
                          bool& taken)
{
    const int count = buckets.Count(bucket);
    for (int i = 0; i < count; ++i) {
        const ColorRef c = buckets.Entry(bucket, i);
        const int d = SquaredDistance(r, g, b, c);
        if (d < best) {
            best = d;
            bestColor = c;
            taken = true;
        }
    }
}

} // namespace

bool NearestPaletteColor(const ColorBuckets& buckets, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b)
{
    const int centre = BucketOf(r, g, b);
    const int cr = centre / 32, cg = (centre / 4) % 8, cb = centre % 4;
    int best = 3 * 255 * 255;
    bool taken = false;
    ColorRef bestColor = 0;
    ExamineBucket(buckets, centre, r, g, b, best, bestColor, taken); // ring 0
    for (int ring = 1; ring <= 7 && !taken; ++ring) {
        // red outermost, then green, then blue, each ascending; only the
        // buckets on the surface of the ring
        for (int pr = std::max(cr - ring, 0); pr <= std::min(cr + ring, 7); ++pr)
            for (int pg = std::max(cg - ring, 0); pg <= std::min(cg + ring, 7); ++pg)
                for (int pb = std::max(cb - ring, 0); pb <= std::min(cb + ring, 3); ++pb)
                    if (OnRing(pr, pg, pb, cr, cg, cb, ring))
                        ExamineBucket(buckets, pr * 32 + pg * 4 + pb, r, g, b, best, bestColor, taken);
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

std::uint8_t NearestLevelIndex(const LevelTable& table, std::uint8_t value)
{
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
    return table.levels.empty() ? 0 : static_cast<std::uint8_t>(index);
}

namespace {

// The channel becomes its nearest level; answers the level's index.
std::uint8_t NearestLevel(const PanelSettings& panel, const LevelTable& table, int channel, std::uint8_t& value)
{
    if (table.levels.empty())
        return 0;
    const std::uint8_t index = panel.GetLevelIndices(channel)[value];
    value = table.levels[index];
    return index;
}

} // namespace

int NearestLevels16(const PanelSettings& panel, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b,
                    std::uint8_t& ri, std::uint8_t& gi, std::uint8_t& bi)
{
    ri = NearestLevel(panel, panel.GetRedLevels(), 0, r);
    gi = NearestLevel(panel, panel.GetGreenLevels(), 1, g);
    bi = NearestLevel(panel, panel.GetBlueLevels(), 2, b);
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
    return static_cast<std::uint8_t>(std::min(std::max(v, 0), 255));
}

// The panel value of one grey or mono pixel and its error.
template <DitherMode Mode> void ReduceGrey(int v, int& value, int& error)
{
    // Written without branches: the choice follows the picture, not a pattern.
    if constexpr (Mode == DitherMode::Mono) {
        const int white = v > 127; // white, error v - 255; else black, error v
        value = -white & 255;
        error = v - value;
    } else {
        const int m = v % 17;
        const int up = m > 8; // one grey up, error m - 17; else error m
        value = (v / 17 + up) * 17;
        error = m - 17 * up;
    }
}

// Error diffusion over one bitmap along a serpentine path: one error row per
// channel for the current row (from the row above) and one for the next, and
// a running carry per channel. Each error e gives 3/8 e to the next pixel of
// the row, 3/8 e to the pixel below and 1/4 e to the pixel below the next one.
// Errors are whole numbers, so every share is a whole number of eighths: the
// rows and carries hold eighths in integers, which gives exactly what float
// arithmetic gives, truncation towards zero included.
template <DitherMode Mode> void Dither(const PanelSettings& panel, const PixelBufferView& view)
{
    constexpr int channels = Mode == DitherMode::Mono || Mode == DitherMode::Grey ? 1 : 3;
    const int width = view.width;
    const int bytesPerPixel = view.bitsPerPixel / 8;
    const std::size_t rowSize = static_cast<std::size_t>(width);
    std::vector<int> currentRows(channels * rowSize, 0), nextRows(channels * rowSize, 0);
    for (int y = 0; y < view.height; ++y) {
        std::fill(nextRows.begin(), nextRows.end(), 0);
        int* current[channels];
        int* next[channels];
        int carry[channels];
        for (int ch = 0; ch < channels; ++ch) {
            current[ch] = currentRows.data() + ch * rowSize;
            next[ch] = nextRows.data() + ch * rowSize;
            carry[ch] = 0;
        }
        const int step = y % 2 == 0 ? 1 : -1;
        std::uint8_t* row = view.bits + static_cast<std::ptrdiff_t>(y) * view.stride;
        for (int i = 0, x = step > 0 ? 0 : width - 1; i < width; ++i, x += step) {
            std::uint8_t* pixel = row + static_cast<std::ptrdiff_t>(x) * bytesPerPixel;
            const int ahead = x + step;
            const bool hasAhead = ahead >= 0 && ahead < width;
            int errors[channels];
            if constexpr (channels == 1) {
                // trunc(carry + error of this column)
                const int v = Luma(pixel[2], pixel[1], pixel[0]) + (carry[0] + current[0][x]) / 8;
                int value;
                ReduceGrey<Mode>(v, value, errors[0]);
                pixel[0] = pixel[1] = pixel[2] = ClampByte(value);
            } else {
                int wanted[3]; // red, green, blue; the pixel's bytes are blue, green, red
                for (int ch = 0; ch < 3; ++ch) // trunc(carry + error of this column + 0.5)
                    wanted[ch] = pixel[2 - ch] + (carry[ch] + current[ch][x] + 4) / 8;
                std::uint8_t r = ClampByte(wanted[0]), g = ClampByte(wanted[1]), b = ClampByte(wanted[2]);
                if constexpr (Mode == DitherMode::Palette) {
                    NearestPaletteColor(panel.GetColorBuckets(), r, g, b);
                } else { // the levels of NearestLevels16, looked up
                    r = panel.GetNearestLevels(0)[r];
                    g = panel.GetNearestLevels(1)[g];
                    b = panel.GetNearestLevels(2)[b];
                }
                pixel[2] = r;
                pixel[1] = g;
                pixel[0] = b;
                errors[0] = wanted[0] - r;
                errors[1] = wanted[1] - g;
                errors[2] = wanted[2] - b;
            }
            for (int ch = 0; ch < channels; ++ch) {
                carry[ch] = 3 * errors[ch];
                next[ch][x] += 3 * errors[ch];
                if (hasAhead)
                    next[ch][ahead] += 2 * errors[ch];
            }
        }
        currentRows.swap(nextRows);
    }
}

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
    switch (mode) {
    case DitherMode::Mono:
        Dither<DitherMode::Mono>(panel, bitmap);
        break;
    case DitherMode::Grey:
        Dither<DitherMode::Grey>(panel, bitmap);
        break;
    case DitherMode::Palette:
        Dither<DitherMode::Palette>(panel, bitmap);
        break;
    case DitherMode::Levels:
        Dither<DitherMode::Levels>(panel, bitmap);
        break;
    case DitherMode::None:
        break;
    }
    return true;
}

} // namespace panel
