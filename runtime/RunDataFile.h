// The file RunData.kmd that the editor writes into the runtime's program
// folder: the header (its layout in common/RunDataLayout.h) and the payload
// behind it, which CRunData::Load reads.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/RunDataLayout.h"

struct RunDataFile {
    uint8_t runMode = kRunModeOffLine;
    uint16_t modelCode = 0;
    uint16_t plcDevice = 0;                     // the device type of port 2
    uint16_t downloadDevice = kRunDataNoDevice; // of port 1; kRunDataNoDevice: no port 1
    std::vector<uint8_t> payload;
};

// The header and the payload of the file's bytes; false, with why in one
// line, for bytes shorter than the header or with another magic.
bool ParseRunDataFile(std::span<const uint8_t> bytes, RunDataFile& file, std::string& why);
// RunData.kmd of the program folder (its name matched without regard to
// case); false, with why, when it is missing, unreadable or not run data.
bool ReadRunDataFile(RunDataFile& file, std::string& why);
