// The settings of the panel template a project uses: palette and panel codes,
// colour depth, 16-bit level tables, invalid and background colours, screen
// size, window and margin spaces and coordinate width. LoadPanelIni fills them
// from the template's hmi.ini; the colour model (PanelColorModel.h) and the
// record writers read them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace panel {

// A colour as 0x00BBGGRR: red in the low byte, green in the second, blue in the third.
using ColorRef = std::uint32_t;

constexpr ColorRef Rgb(int r, int g, int b)
{
    return static_cast<ColorRef>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(ColorRef c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(ColorRef c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(ColorRef c) { return static_cast<int>((c >> 16) & 0xFF); }

inline constexpr ColorRef kWhite = 0xFFFFFF;
inline constexpr ColorRef kDefaultInvalidColor = 0xFEFEFE;

// 256 buckets, one per 3-3-2 bucket index, each a 32-bit count followed by
// room for 20 colours. Every palette colour stands in the bucket of its own
// index, in palette order. All words zero means "not built".
class ColorBuckets {
public:
    static constexpr int kBucketCount = 256;
    static constexpr int kCapacity = 20;

    // Clears the buckets and files every colour of `palette`. When a bucket
    // would hold more than kCapacity colours nothing is filed: the buckets stay
    // cleared and the answer is false.
    bool Build(std::span<const ColorRef> palette);
    void Clear() { m_words.fill(0); }
    // True when any word of the buckets is non-zero.
    bool HasBuckets() const;
    int Count(int bucket) const { return static_cast<int>(m_words[Base(bucket)]); }
    ColorRef Entry(int bucket, int i) const { return m_words[Base(bucket) + 1 + i]; }

private:
    static constexpr std::size_t Base(int bucket) { return static_cast<std::size_t>(bucket) * (kCapacity + 1); }
    std::array<std::uint32_t, kBucketCount * (kCapacity + 1)> m_words{};
};

// The intensities one channel of a 16-bit panel can show, ascending;
// 2^length entries, length 0..8.
struct LevelTable {
    int length = 0;
    std::vector<std::uint8_t> levels{0};
};

class PanelSettings {
public:
    // Back to the state of no panel: no palette, depth 0, white background ...
    void Reset() { *this = PanelSettings(); }

    // Palette (g_PanelPalette) and the panel code of each entry (g_PanelColorCodes).
    const std::vector<ColorRef>& GetPanelPalette() const { return m_palette; }
    const std::vector<std::uint8_t>& GetPanelColorCodes() const { return m_codes; }
    int GetPaletteCount() const { return static_cast<int>(m_palette.size()); }
    // Takes a palette of at most 256 colours with one code each and, for 256
    // colours, builds the buckets. False when the sizes do not fit (nothing
    // changes) or when the buckets could not be built (palette kept, buckets cleared).
    bool SetPalette(std::vector<ColorRef> colours, std::vector<std::uint8_t> codes);

    // The bucket index of the 256-colour palette.
    const ColorBuckets& GetColorBuckets() const { return m_buckets; }
    bool BuildColorBuckets() { return m_buckets.Build(m_palette); }
    void ClearColorBuckets() { m_buckets.Clear(); }
    bool HasColorBuckets() const { return m_buckets.HasBuckets(); }

    // Colour depth in bits (g_byColorBits): 1, 4, 8, 16 or 24; 0 when unknown.
    int GetColorBits() const { return m_colorBits; }
    void SetColorBits(int bits) { m_colorBits = static_cast<std::uint8_t>(bits); }

    // 16-bit level tables and their bit widths (RedLength, GreenLength, BlueLength).
    const LevelTable& GetRedLevels() const { return m_red; }
    const LevelTable& GetGreenLevels() const { return m_green; }
    const LevelTable& GetBlueLevels() const { return m_blue; }
    int GetRedLength() const { return m_red.length; }
    int GetGreenLength() const { return m_green.length; }
    int GetBlueLength() const { return m_blue.length; }
    // False (nothing changes) unless every table has 2^length entries, length 0..8.
    bool SetLevelTables(LevelTable red, LevelTable green, LevelTable blue);
    // The nearest level's index of every value of channel 0 red, 1 green, 2
    // blue, worked out once per table with the walk of NearestLevels16.
    const std::array<std::uint8_t, 256>& GetLevelIndices(int channel) const { return m_levelIndex[channel]; }
    // The nearest level itself of every value of a channel.
    const std::array<std::uint8_t, 256>& GetNearestLevels(int channel) const { return m_levelValue[channel]; }

    // Colour that marks transparent pixels of a group turned into a picture.
    ColorRef GetInvalidColor() const { return m_invalidColor; }
    void SetInvalidColor(ColorRef c) { m_invalidColor = c & 0xFFFFFF; }
    // Default screen background (g_crBackground).
    ColorRef GetBackground() const { return m_background; }
    void SetBackground(ColorRef c) { m_background = c & 0xFFFFFF; }

    // Screen size (g_nScreenWidth, g_nScreenHeight).
    int GetScreenWidth() const { return m_screenWidth; }
    int GetScreenHeight() const { return m_screenHeight; }
    void SetScreenSize(int width, int height) { m_screenWidth = width; m_screenHeight = height; }

    // Gaps between a part and its window, and the margins, used by the
    // window-position part.
    int GetWindowHorSpace() const { return m_windowHorSpace; }
    int GetWindowVerSpace() const { return m_windowVerSpace; }
    int GetMarginHorSpace() const { return m_marginHorSpace; }
    int GetMarginVerSpace() const { return m_marginVerSpace; }
    void SetWindowSpaces(int hor, int ver) { m_windowHorSpace = hor; m_windowVerSpace = ver; }
    void SetMarginSpaces(int hor, int ver) { m_marginHorSpace = hor; m_marginVerSpace = ver; }

    // Coordinate width of download records in bits (g_byCoordBits): 8, 16 or 32; 0 unknown.
    int GetCoordBits() const { return m_coordBits; }
    void SetCoordBits(int bits) { m_coordBits = static_cast<std::uint8_t>(bits); }

private:
    std::vector<ColorRef> m_palette;
    std::vector<std::uint8_t> m_codes;
    ColorBuckets m_buckets;
    std::uint8_t m_colorBits = 0;
    LevelTable m_red, m_green, m_blue;
    std::array<std::array<std::uint8_t, 256>, 3> m_levelIndex{};
    std::array<std::array<std::uint8_t, 256>, 3> m_levelValue{};
    ColorRef m_invalidColor = kDefaultInvalidColor;
    ColorRef m_background = kWhite;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
    int m_windowHorSpace = 0;
    int m_windowVerSpace = 0;
    int m_marginHorSpace = 0;
    int m_marginVerSpace = 0;
    std::uint8_t m_coordBits = 0;
};

} // namespace panel
