/*
 * Keeps data and what derives from it in step: both setters check sizes first, then replace the
 * palette or level tables and renew the buckets or per-value lookups.
 */
#include "editor/panel/PanelSettings.h"

#include "editor/panel/PanelColorModel.h"

#include <algorithm>

namespace panel {

bool ColorBuckets::Build(std::span<const ColorRef> palette)
{
    Clear();
    for (ColorRef c : palette) {
        const std::size_t base = Base(ColorBucketOf(c));
        // Bucket 2 has its count at word 42 and colours at 43 to 62; a 21st would overwrite bucket
        // 3's count at 63.
        if (m_words[base] >= kCapacity) {
            Clear();
            return false;
        }
        m_words[base + 1 + m_words[base]] = c;
        ++m_words[base];
    }
    return true;
}

bool ColorBuckets::HasBuckets() const
{
    return std::any_of(m_words.begin(), m_words.end(), [](std::uint32_t w) { return w != 0; });
}

bool PanelSettings::SetPalette(std::vector<ColorRef> colours, std::vector<std::uint8_t> codes)
{
    if (colours.size() > 256 || colours.size() != codes.size())
        return false;
    for (ColorRef& c : colours)
        c &= 0xFFFFFF;
    m_palette = std::move(colours);
    m_codes = std::move(codes);
    // Sizes other than 256 build no buckets, so those of the replaced palette must go here.
    m_buckets.Clear();
    return m_palette.size() != 256 || BuildColorBuckets();
}

bool PanelSettings::SetLevelTables(LevelTable red, LevelTable green, LevelTable blue)
{
    auto fits = [](const LevelTable& t) {
        // The range is tested first because shifting by a negative length is undefined.
        return t.length >= 0 && t.length <= 8 && t.levels.size() == (std::size_t{1} << t.length);
    };
    if (!fits(red) || !fits(green) || !fits(blue))
        return false;
    m_red = std::move(red);
    m_green = std::move(green);
    m_blue = std::move(blue);
    const LevelTable* tables[3] = {&m_red, &m_green, &m_blue};
    for (int ch = 0; ch < 3; ++ch)
        for (int v = 0; v < 256; ++v) {
            // With levels 0 and 255, value 127 gives index 0 and 128 gives index 1.
            m_levelIndex[ch][v] = NearestLevelIndex(*tables[ch], static_cast<std::uint8_t>(v));
            m_levelValue[ch][v] = tables[ch]->levels[m_levelIndex[ch][v]];
        }
    return true;
}

} // namespace panel
