// The project source a classic panel keeps beside its download image: the
// project file zipped, framed with its length and, when the secure-code
// option is on, the 32-bit upload code in front:
//   [u32 upload code] u32 zip length, zip length bytes of zip.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

struct ProjectData;
struct ProjectFileEnv;

// The folder below the program folder where packing and upload keep their files.
inline constexpr const char* kUploadFolderName = "UpLoad";
inline constexpr const char* kUploadProjectName = "Velt.vqj";
inline constexpr const char* kUploadZipName = "Velt.zip";

// Packs (`pack` true) the file at `source` into the file of the same name
// with the extension ".zip", or unpacks the zip file at `source` (whose name
// must end in "zip") into the file of the same name with the extension
// ".vqj". An older result file is replaced. The result's path in `result`;
// false, with `error` set, when the file cannot be packed or unpacked.
// Unpacking refuses an entry larger than `limit` bytes (none given: the zip
// reader's own limit).
bool ZipProject(const std::string& source, std::string* result, bool pack, std::string* error = nullptr,
                std::optional<uint64_t> limit = std::nullopt);

// The zipped project source that an upload read from a panel: written to
// <program folder>/UpLoad/Velt.zip, unpacked (no entry larger than `limit`)
// to UpLoad/Velt.vqj and checked to be a project file; the zip is removed.
// The project file's path; nullopt, with `error` set and no file left
// behind, when it cannot be unpacked.
std::optional<std::string> UnpackUploadedSource(std::span<const uint8_t> zip, const std::string& programDir,
                                                uint64_t limit, std::string* error);

// The packed source of `project`: the project file written to <program
// folder>/UpLoad/Velt.vqj, zipped, read back, both files removed, then
// framed. Empty, with `error` set, on any failure (the image is then built
// without a project source).
std::vector<uint8_t> PackProjectSource(const ProjectData& project, const ProjectFileEnv& env,
                                       std::string* error = nullptr);

// A packed source that cannot be unpacked: what is wrong, for the user.
class PackedSourceError : public std::runtime_error {
public:
    explicit PackedSourceError(const std::string& what) : std::runtime_error(what) {}
};

struct UnpackedSource {
    std::optional<uint32_t> uploadCode; // when the source carries one
    std::vector<uint8_t> projectBytes;  // the project file as it was packed
};

// Unpacks a packed source (with the upload code in front when
// `hasUploadCode`). Every length is checked against the bytes that remain,
// the zip against its check sum and sizes, the project file against its
// magic and version. Works in <program folder of env>/UpLoad and leaves no
// file there. Throws PackedSourceError.
UnpackedSource UnpackProjectSource(std::span<const uint8_t> packed, bool hasUploadCode, const ProjectFileEnv& env);
