#include "editor/image/DownloadImage.h"

#include <cstring>
#include <limits>

#include "editor/image/DownNode.h"
#include "editor/model/DownloadContext.h"

namespace {

uint32_t GetU32(std::span<const uint8_t> bytes, size_t at)
{
    return uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 | uint32_t{bytes[at + 2]} << 16
           | uint32_t{bytes[at + 3]} << 24;
}

void PutU32(std::span<uint8_t> bytes, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

} // namespace

size_t DownloadTreeOffset(const DownloadImageHeader& header)
{
    // length, check word, mode word (or PFW words), print flag
    size_t offset = 16;
    if (!header.runData)
        offset += header.packedSource.size() + 4; // the source and the start word
    return offset;
}

size_t DownloadImageLength(size_t treeSize, const DownloadImageHeader& header)
{
    size_t length = treeSize + DownloadTreeOffset(header);
    length += kImageParamRoom;
    length = (length + kImagePageSize - 1) / kImagePageSize * kImagePageSize;
    return length - kImageParamRoom;
}

std::vector<uint8_t> LayOutDownloadImage(const CDownNode& root, const DownloadImageHeader& header, uint32_t base)
{
    const size_t length = DownloadImageLength(root.GetTotalSize(), header);
    if (length > std::numeric_limits<uint32_t>::max())
        throw DownloadError("The download image is larger than 4 GB");
    std::vector<uint8_t> image(length, 0);
    std::span<uint8_t> out(image);

    PutU32(out, 0, static_cast<uint32_t>(length - 8));
    size_t at = 8;
    if (header.runData) {
        PutU32(out, at, header.pfwWords);
        at += 4;
    } else {
        PutU32(out, at, header.modeWord);
        at += 4;
        if (!header.packedSource.empty())
            std::memcpy(image.data() + at, header.packedSource.data(), header.packedSource.size());
        at += header.packedSource.size();
        // The free 16-bit words behind the image.
        const int64_t free = int64_t{header.capacity} - static_cast<int64_t>(length);
        PutU32(out, at, static_cast<uint32_t>(free / 2));
        at += 4;
    }
    PutU32(out, at, header.printFlag);
    at += 4;
    root.Write(out, at, base);
    PutU32(out, 4, ComputeImageCheckWord(image));
    return image;
}

uint32_t ComputeImageCheckWord(std::span<const uint8_t> image)
{
    uint32_t sum = 0;
    for (size_t at = 8; at + 4 <= image.size(); at += 4)
        sum += GetU32(image, at);
    return ~sum;
}

bool VerifyImageCheckWord(std::span<const uint8_t> image)
{
    if (image.size() < 8 || image.size() % 4 != 0)
        return false;
    if (GetU32(image, 0) != image.size() - 8)
        return false;
    return GetU32(image, 4) == ComputeImageCheckWord(image);
}
