// The download image: the header, the serialised tree of download nodes and
// the padding that makes the image plus the 512-byte system-parameter block
// behind it a whole number of 4096-byte pages. All values little-endian.
//
// Panel image:                         Run-data image:
//   0  u32 image length - 8              0  u32 image length - 8
//   4  u32 check word                    4  u32 check word
//   8  u32 mode word                     8  u32 PFW words (trend save areas included)
//  12  packed project source (or none)  12  u32 print flag
//   .  u32 start word                   16  the tree
//   .  u32 print flag
//   .  the tree
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "common/RunDataLayout.h"

class CDownNode;

// Capacity that asks for the run-data variant.
inline constexpr int64_t kRunDataCapacity = -1;

// Mode word of a panel image.
inline constexpr uint32_t kModeProjectSource = 1; // the zipped project source follows
inline constexpr uint32_t kModeUploadCode = 2;    // an upload code guards it

struct DownloadImageHeader {
    bool runData = false;
    uint32_t modeWord = 0;             // panel image
    uint32_t pfwWords = 0;             // run-data image
    std::vector<uint8_t> packedSource; // panel image; empty for none
    int64_t capacity = 0;              // free panel memory in bytes (panel image)
    uint32_t printFlag = 0;
};

// Bytes of the image whose header is `header` and whose tree takes
// `treeSize` bytes: header, source and tree, with 512 bytes added, rounded up
// to a page, less the 512 bytes again.
size_t DownloadImageLength(size_t treeSize, const DownloadImageHeader& header);
// Offset of the tree in that image.
size_t DownloadTreeOffset(const DownloadImageHeader& header);

// Lays the image out around the sized tree `root`, written with `base`
// added to every offset, and stamps the check word. An image past 32 bits
// refuses the build (DownloadError).
std::vector<uint8_t> LayOutDownloadImage(const CDownNode& root, const DownloadImageHeader& header, uint32_t base);
