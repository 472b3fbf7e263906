#include "editor/image/DownloadImage.h"

#include <cstring>
#include <limits>

#include "editor/image/DownNode.h"
#include "editor/model/DownloadContext.h"

namespace {

void PutU32(std::span<uint8_t> bytes, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

} // namespace

size_t DownloadTreeOffset(const DownloadImageHeader& header)
{
    // length, check word, mode word (or PFW words), print flag
    size_t offset = kRunImageTree;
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

    PutU32(out, kImageLengthWord, static_cast<uint32_t>(length - 8));
    size_t at = kImageCheckedFrom;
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
        const int64_t free = header.capacity - static_cast<int64_t>(length);
        PutU32(out, at, static_cast<uint32_t>(free / 2));
        at += 4;
    }
    PutU32(out, at, header.printFlag);
    at += 4;
    root.Write(out, at, base);
    PutU32(out, kImageCheckWord, ComputeImageCheckWord(image));
    return image;
}
