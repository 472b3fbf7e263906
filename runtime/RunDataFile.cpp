/*
 * Finds the run data file in the program folder, reads it whole and splits it into header fields
 * and payload. ReadRunDataFile does the file work and hands the bytes to ParseRunDataFile, which
 * works on memory alone. Both report failure by returning false with a sentence in why, and the
 * caller's RunDataFile stays untouched until the size and the magic have been accepted.
 */
#include "runtime/RunDataFile.h"

#include <algorithm>
#include <optional>

#include "platform/Bytes.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace {

constexpr const char* kRunDataFileName = "RunData.kmd";

} // namespace

bool ParseRunDataFile(std::span<const uint8_t> bytes, RunDataFile& file, std::string& why)
{
    // This test has to stay ahead of the magic comparison, which reads from bytes without a limit
    // of its own. A file of exactly kRunDataImageOffset bytes passes and gives an empty payload.
    if (bytes.size() < kRunDataImageOffset) {
        why = "RunData.kmd holds " + std::to_string(bytes.size()) + " bytes, fewer than its "
              + std::to_string(kRunDataImageOffset) + "-byte header.";
        return false;
    }
    if (!std::equal(kRunDataMagic.begin(), kRunDataMagic.end(), bytes.begin())) {
        why = "RunData.kmd does not start with \"" + std::string(kRunDataMagic) + "\".";
        return false;
    }
    platform::ByteReader in(bytes);
    in.skip(kRunDataModeOffset);
    file.runMode = in.u8();                                       // run mode
    file.modelCode = in.u16();                                    // panel model code
    file.plcDevice = in.u16();                                    // device type of port 2
    file.downloadDevice = in.u16();                               // device type of port 1
    file.payload.assign(bytes.begin() + kRunDataImageOffset, bytes.end());
    return true;
}

bool ReadRunDataFile(RunDataFile& file, std::string& why)
{
    const std::string path = platform::JoinPath(platform::GetProgramDir(), kRunDataFileName);
    const std::optional<std::string> found = platform::FindCaseInsensitive(path);
    if (!found) {
        why = "There is no RunData.kmd in the program folder " + platform::GetProgramDir() + ".";
        return false;
    }
    std::string error;
    const std::optional<std::vector<uint8_t>> bytes = platform::ReadWholeFile(*found, &error);
    if (!bytes) {
        why = "RunData.kmd cannot be read: " + error;
        return false;
    }
    return ParseRunDataFile(*bytes, file, why);
}
