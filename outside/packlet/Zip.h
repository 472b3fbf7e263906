// Packlet: one file packed into a zip archive and unpacked from it again.
// The archive holds one deflated entry; unpacking takes the archive's first
// entry, checks its sizes and its check sum and refuses anything larger than
// the limit it is given.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Export.h"

VELT_API_BEGIN

class CZip {
public:
    // Packs `sourcePath` into a new archive at `zipPath` as the entry
    // `entryName` (a bare name). A file at `zipPath` is replaced. False, with
    // `error` set and no archive left behind, when a file cannot be read or
    // written.
    static bool PackFile(const std::string& sourcePath, const std::string& zipPath, const std::string& entryName,
                         std::string* error = nullptr);
};

class CUnzip {
public:
    // The largest entry unpacked unless a smaller limit is given.
    static constexpr uint64_t kDefaultLimit = uint64_t{1} << 30;

    // Unpacks the first entry of the archive at `zipPath` to `targetPath`
    // (replacing a file there only once the whole entry has been read and
    // checked). False, with `error` set and the target untouched, when the
    // archive cannot be opened, holds no entry, is damaged, its check sum or
    // sizes do not match, or the entry is larger than `limit`.
    static bool UnpackFirst(const std::string& zipPath, const std::string& targetPath, std::string* error = nullptr,
                            uint64_t limit = kDefaultLimit);
};

VELT_API_END
