// The files that make a PC operator station: the runtime with the built
// project, copied from the runtime folder into a folder of the user's choice.
#pragma once

#include <string>
#include <vector>

// The station's files, as paths relative to the runtime folder ('/' between
// folders), in copy order: the run data, the screen library, the settings,
// the runtime and the shared libraries it loads, the device libraries and
// settings, one settings file per device that Device/Device.ini names under
// [TypeName] "Device0", "Device1" ... up to the first empty value, and every
// Panel/*.ini (the match without regard to case).
struct StationFileList {
    std::vector<std::string> files;
    // [TypeName] values that are not bare file names: not copied.
    std::vector<std::string> refused;
};
StationFileList OperatorStationFiles(const std::string& runtimeFolder);

struct StationPackResult {
    // One line per file that could not be copied, and per refused device name.
    std::vector<std::string> failures;
    bool ok() const { return failures.empty(); }
    // The lines as one message text; empty when all went well.
    std::string Message() const;
};
// Creates Device and Panel in `stationFolder` when missing and copies the
// list there, overwriting the listed files and leaving every other file as
// it is. A failed copy does not stop the others.
StationPackResult PackOperatorStation(const std::string& runtimeFolder, const std::string& stationFolder);
