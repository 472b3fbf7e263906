/*
 * Pools pictures so that equal ones share one index. FindOrAdd checks the caller's spans against
 * the size the panel format demands, trims them to the counted bytes, compares them with each
 * stored entry in turn and copies them only when none matches. The entries carry no format of
 * their own, so one pool has to be filled, compared and serialised with the same PanelFormat.
 */
#include "editor/model/ImageManager.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "editor/model/PanelPicture.h"
#include "editor/model/RecordWriters.h"
#include "platform/Bytes.h"

namespace {

uint32_t MaskCount(std::span<const uint8_t> mask)
{
    // Little-endian, so 18 00 00 00 gives 24. The top byte is widened before its shift because
    // 0x80 or more, shifted by 24 as an int, would reach the sign bit. The caller guarantees four
    // bytes.
    return static_cast<uint32_t>(mask[0] | mask[1] << 8 | mask[2] << 16) | static_cast<uint32_t>(mask[3]) << 24;
}

// The mask record's bytes to keep: the count word and the bits it counts,
// at least the picture's mask size.
std::span<const uint8_t> CheckedMask(std::span<const uint8_t> mask, size_t maskSize)
{
    if (mask.empty())
        return mask;
    // The length test has to come first, since MaskCount reads four bytes.
    if (mask.size() < 4 || MaskCount(mask) < maskSize || mask.size() - 4 < MaskCount(mask))
        throw std::invalid_argument("a picture's mask record is shorter than its picture");
    // Bytes after the counted ones are dropped: a 30-byte record with count 24 keeps 28. The
    // result still views the caller's memory.
    return mask.first(4 + MaskCount(mask));
}

} // namespace

CImageSource::CImageSource(int width, int height, std::vector<uint8_t> pixels, std::vector<uint8_t> mask)
    : m_width(width), m_height(height), m_pixels(std::move(pixels)), m_mask(std::move(mask))
{
}

bool CImageSource::Equals(const PanelFormat& format, int width, int height, std::span<const uint8_t> pixels,
                          std::span<const uint8_t> mask) const
{
    if (width != m_width || height != m_height)
        return false;
    const size_t size = static_cast<size_t>(GetImageDataSize(width, height, format.colorBits, format));
    // Both length tests protect std::equal from reading past either buffer; bytes beyond the
    // picture's size don't count.
    if (pixels.size() < size || m_pixels.size() < size || !std::equal(pixels.begin(), pixels.begin() + size, m_pixels.begin()))
        return false;
    if (mask.empty() || m_mask.empty())
        return mask.empty() && m_mask.empty();
    const size_t maskSize = static_cast<size_t>(GetImageDataSize(width, height, 1, format));
    // The count words are skipped, so masks whose counts differ can still be equal.
    return mask.size() >= 4 + maskSize && m_mask.size() >= 4 + maskSize
           && std::equal(mask.begin() + 4, mask.begin() + 4 + static_cast<ptrdiff_t>(maskSize), m_mask.begin() + 4);
}

std::vector<uint8_t> CImageSource::Serialize(const PanelFormat& format) const
{
    platform::ByteWriter out;
    WriteCoord(out, m_width, format);                      // width
    WriteCoord(out, m_height, format);                     // height
    out.u32(static_cast<uint32_t>(m_pixels.size()));       // pixel byte count
    out.u8(HasMask() ? 1 : 0);                             // mask flag
    out.bytes(m_pixels);                                   // pixels
    if (HasMask())
        out.bytes(m_mask);                                 // mask record
    return out.take();
}

int CImageSource::GetSerializedSize(const PanelFormat& format) const
{
    // Has to follow the layout in Serialize; an absent mask adds 0.
    return 2 * CoordSize(format) + 4 + 1 + static_cast<int>(m_pixels.size()) + static_cast<int>(m_mask.size());
}

int CImageManager::FindOrAdd(const PanelFormat& format, int width, int height, std::span<const uint8_t> pixels,
                             std::span<const uint8_t> mask)
{
    const size_t size = static_cast<size_t>(GetImageDataSize(width, height, format.colorBits, format));
    if (pixels.size() < size)
        throw std::invalid_argument("a picture's pixel data is shorter than its picture");
    mask = CheckedMask(mask, static_cast<size_t>(GetImageDataSize(width, height, 1, format)));
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i]->Equals(format, width, height, pixels, mask))
            return static_cast<int>(i);
    // Tested after the search, so a full pool still answers for a picture it already holds.
    if (m_entries.size() > 0xFFFF)
        throw DownloadError("The download holds more than 65536 different pictures.");
    m_entries.push_back(std::make_unique<CImageSource>(width, height,
                                                       std::vector<uint8_t>(pixels.begin(), pixels.begin() + size),
                                                       std::vector<uint8_t>(mask.begin(), mask.end())));
    return static_cast<int>(m_entries.size() - 1);
}

const CImageSource* CImageManager::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    // The pool keeps ownership; the pointer survives later additions but not Clear.
    return m_entries[static_cast<size_t>(index)].get();
}
