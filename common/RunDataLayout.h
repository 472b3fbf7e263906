// The run-data file RunData.kmd, which the editor writes beside the PC
// runtime and the runtime reads, and the download image it carries. All
// values little-endian.
//
//   0  8 bytes  "KorvoHmi" (no NUL)
//   8  u8       run mode: 0 off-line (simulated devices), 1 on-line
//   9  u16      panel model code
//  11  u16      device type of the PLC device (runtime port 2)
//  13  u16      device type of the download-port device (runtime port 1),
//               0xFFFF when there is none
//  15  the download image, run-data variant
//   .  the 512-byte system-parameter block
//   .  u32 range count, then per range u32 first, u32 last and the words
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "common/SysParamLayout.h"
#include "platform/Export.h"

VELT_API_BEGIN

inline constexpr std::string_view kRunDataMagic = "KorvoHmi";
inline constexpr size_t kRunDataModeOffset = 8;
inline constexpr size_t kRunDataModelCodeOffset = 9;
inline constexpr size_t kRunDataPlcDeviceOffset = 11;
inline constexpr size_t kRunDataDownloadDeviceOffset = 13;
inline constexpr size_t kRunDataImageOffset = 15;

inline constexpr uint8_t kRunModeOffLine = 0;
inline constexpr uint8_t kRunModeOnLine = 1;
inline constexpr uint16_t kRunDataNoDevice = 0xFFFF;

// The image and the 512 bytes behind it (the system-parameter block) fill a
// whole number of pages.
inline constexpr size_t kImagePageSize = 4096;
inline constexpr size_t kImageParamRoom = kSysParamBlockSize;

// Header words of the image: u32 image length - 8, u32 check word; the check
// word covers the words from offset 8 on.
inline constexpr size_t kImageLengthWord = 0;
inline constexpr size_t kImageCheckWord = 4;
inline constexpr size_t kImageCheckedFrom = 8;
// The run-data variant goes on with u32 PFW words (trend save areas
// included), u32 print flag and the tree.
inline constexpr size_t kRunImagePfwWords = 8;
inline constexpr size_t kRunImagePrintFlag = 12;
inline constexpr size_t kRunImageTree = 16;

// Entry of a table node of the tree: u16 the child's own child count, u32
// offset of the child. A keyed node's entry is the key, then the u32 offset.
inline constexpr size_t kDownTableEntrySize = 6;
inline constexpr size_t kDownKeyOffsetSize = 4;

// The root of the tree is a table of five keyed nodes, in this order, with
// entries of these sizes.
enum RunDataRootNode { kRootScreens, kRootWindows, kRootFonts, kRootImages, kRootRules, kRootNodeCount };
inline constexpr size_t kScreenEntrySize = 6;  // u16 screen id
inline constexpr size_t kWindowEntrySize = 11; // u16 id, u16 width, u16 height, u8 frame
inline constexpr size_t kFontEntrySize = 10;   // u16 glyph height, u16 glyph count, u16 plain flag
inline constexpr size_t kImageEntrySize = 4;   // no key
inline constexpr size_t kRuleEntrySize = 6;    // u16 port (0 download port, 1 PLC port)
inline constexpr size_t kRootEntrySizes[kRootNodeCount] = {kScreenEntrySize, kWindowEntrySize, kFontEntrySize,
                                                           kImageEntrySize, kRuleEntrySize};

// Poll entries of a screen's image: per port, port 0 first, a u16 count, then
// the 9-byte entries: u8 virtual station, u8 station, u8 object type, u16
// first register, u16 second field, u16 register count.
inline constexpr size_t kPollCountSize = 2;
inline constexpr int kPollEntrySize = 9;

// The bitwise NOT of the wrapping sum of the u32 words from offset 8 to the
// end of the image (a whole number of words).
uint32_t ComputeImageCheckWord(std::span<const uint8_t> image);
// True when the image's length word and check word match its bytes.
bool VerifyImageCheckWord(std::span<const uint8_t> image);

VELT_API_END
