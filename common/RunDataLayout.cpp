/*
 * Sums an image's words and checks them against its header, assembling each word from bytes so
 * host byte order and alignment do not matter.
 */
#include "common/RunDataLayout.h"

namespace {

uint32_t GetU32(std::span<const uint8_t> bytes, size_t at)
{
    return uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 | uint32_t{bytes[at + 2]} << 16
           | uint32_t{bytes[at + 3]} << 24;
}

} // namespace

uint32_t ComputeImageCheckWord(std::span<const uint8_t> image)
{
    uint32_t sum = 0;
    for (size_t at = kImageCheckedFrom; at + 4 <= image.size(); at += 4)
        sum += GetU32(image, at);
    return ~sum;
}

bool VerifyImageCheckWord(std::span<const uint8_t> image)
{
    // Must come first: it keeps both header reads in bounds and the later size - 8 from wrapping.
    if (image.size() < kImageCheckedFrom || image.size() % 4 != 0)
        return false;
    if (GetU32(image, kImageLengthWord) != image.size() - 8)
        return false;
    return GetU32(image, kImageCheckWord) == ComputeImageCheckWord(image);
}
