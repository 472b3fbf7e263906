// CRunImage: one picture of the run data's picture table, as the editor's
// picture pool writes it: width and height as coordinates, u32 pixel byte
// count, u8 mask flag, the pixels (the panel's pixel rows), then with the
// flag a u32 mask byte count and the mask (1-bit rows, top row first). The
// bitmap and the mask are made the first time a part draws them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/gui/Bitmap.h"

namespace platform {
class ByteReader;
}

class CRunData;

class CRunImage {
public:
    // Reads the record at the reader's position; a record cut short raises
    // platform::TruncatedInput.
    void Load(platform::ByteReader& in, const CRunData& data);

    // The picture as a bitmap (CRunData::CreateDIB), made once; the pixel
    // bytes are then released. Null when the pixels do not fill the picture.
    const platform::gui::Bitmap& GetBitmap(const CRunData& data);
    // The mask, black for 0-bits and white for 1-bits, made once; none
    // without a mask.
    const platform::gui::Bitmap* GetMask();

    int m_nWidth = 0;
    int m_nHeight = 0;
    bool m_bHasMask = false;
    std::vector<uint8_t> m_pixels;
    std::vector<uint8_t> m_mask;

private:
    std::optional<platform::gui::Bitmap> m_bitmap;
    std::optional<platform::gui::Bitmap> m_maskBitmap;
};
