// The packed form of a ResourceSet: the one data block a language library
// carries.
//
// Layout (little-endian):
//   header     magic "VELTRES" + 0 (8 bytes), u16 format version, u16 0,
//              u32 total size, u32 CRC-32 of every byte after the header,
//              u32 entry count
//   directory  per entry: u16 type, u16 0, u32 id, u32 offset, u32 size
//   payloads   one per entry, at its offset, exactly its size
#pragma once

#include "platform/resources/Resources.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Export.h"

VELT_API_BEGIN

namespace platform::res {

// A data block that is truncated, corrupt or of an unknown format.
class ResourceError : public std::runtime_error {
public:
    explicit ResourceError(const std::string& what) : std::runtime_error(what) {}
};

enum class ResourceType : uint16_t {
    String = 1,
    Menu = 2,
    Accelerators = 3,
    Toolbar = 4,
    Bitmap = 5,
    Icon = 6,
    IconGroup = 7,
    Dialog = 8,
    ComboLists = 9,
    Version = 10,
};

constexpr uint16_t kResourceFormatVersion = 1;
constexpr size_t kResourceHeaderSize = 24;
constexpr size_t kResourceEntrySize = 16;

std::vector<uint8_t> PackResources(const ResourceSet& set);
// Checks every offset, size and count of the block and reads it whole;
// throws ResourceError saying what is wrong.
ResourceSet UnpackResources(std::span<const uint8_t> block);

} // namespace platform::res

VELT_API_END
