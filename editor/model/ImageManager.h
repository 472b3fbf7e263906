// The download's picture pool: every picture that goes to the panel is kept
// once, with its mask, in insertion order; parts write the 16-bit index of
// their picture. The builder empties the pool before it builds an image and
// serialises the entries into the image's picture table afterwards.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "editor/model/DownloadContext.h"

// One pooled picture: its size, its pixel data in the panel's depth and
// layout, and its mask record (u32 byte count, then the bits) or none.
class CImageSource {
public:
    CImageSource(int width, int height, std::vector<uint8_t> pixels, std::vector<uint8_t> mask);

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    const std::vector<uint8_t>& GetPixels() const { return m_pixels; }
    bool HasMask() const { return !m_mask.empty(); }
    const std::vector<uint8_t>& GetMask() const { return m_mask; }

    // Same size and pixel bytes; both without a mask, or both with masks
    // whose first GetImageDataSize(width, height, 1) bits bytes are equal.
    bool Equals(const PanelFormat& format, int width, int height, std::span<const uint8_t> pixels,
                std::span<const uint8_t> mask) const;

    // The download form: width and height as coordinates, u32 pixel byte
    // count, u8 mask flag, the pixels, then the mask record when flagged.
    std::vector<uint8_t> Serialize(const PanelFormat& format) const;
    int GetSerializedSize(const PanelFormat& format) const;

private:
    int m_width;
    int m_height;
    std::vector<uint8_t> m_pixels;
    std::vector<uint8_t> m_mask;
};

class CImageManager : public ImageTable {
public:
    // The first equal entry's index, else a new entry's, made from copies of
    // the counted bytes. Pixels or a mask record shorter than the picture's
    // size are refused (std::invalid_argument); so is a pool of 65536 pictures
    // (DownloadError), since the records carry u16 indices.
    int FindOrAdd(const PanelFormat& format, int width, int height, std::span<const uint8_t> pixels,
                  std::span<const uint8_t> mask) override;
    // Deletes every entry.
    void Clear() { m_entries.clear(); }
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    // The entry at an index; none at or above the count (or below 0).
    const CImageSource* GetAt(int index) const;

private:
    std::vector<std::unique_ptr<CImageSource>> m_entries;
};
