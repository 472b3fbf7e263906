#include "runtime/RunImage.h"

#include "platform/Bytes.h"
#include "runtime/MonoBitmap.h"
#include "runtime/RunData.h"

void CRunImage::Load(platform::ByteReader& in, const CRunData& data)
{
    m_nWidth = data.ReadCoord(in);                                // width
    m_nHeight = data.ReadCoord(in);                               // height
    const uint32_t pixelBytes = in.u32();                         // pixel byte count
    m_bHasMask = in.u8() != 0;                                    // mask flag
    m_pixels = in.bytes(pixelBytes);                              // pixels
    if (m_bHasMask)
        m_mask = in.bytes(in.u32());                              // mask
}

const platform::gui::Bitmap& CRunImage::GetBitmap(const CRunData& data)
{
    if (!m_bitmap) {
        m_bitmap = data.CreateDIB(m_pixels, m_nWidth, m_nHeight);
        m_pixels = {};
    }
    return *m_bitmap;
}

const platform::gui::Bitmap* CRunImage::GetMask()
{
    if (!m_bHasMask)
        return nullptr;
    if (!m_maskBitmap) {
        m_maskBitmap = CreateMonoBitmap(m_mask, m_nWidth, m_nHeight, platform::gui::kBlack, platform::gui::kWhite);
        m_mask = {};
    }
    return &*m_maskBitmap;
}
