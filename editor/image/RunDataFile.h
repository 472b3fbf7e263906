// The two run-data files of a built project, both made of the run-data
// image, the system-parameter block and the PFW initial-value ranges:
// RunData.kmd of the PC runtime, written into its folder, and the run data
// a QD-series panel receives as its file "RunData.kmd".
//
// RunData.kmd: "KorvoHmi" (no NUL), u8 run mode (0 off-line, 1 on-line),
// u16 panel model code, u16 device type of the PLC device (the runtime's
// port 2), u16 device type of the download-port device (port 1; 0xFFFF for
// none), the image (L + 8 bytes), the 512-byte block, u32 range count and
// the ranges. The panel's run data: "QuelmarHmi" and a NUL, the two device
// types, the image, the block, the count and the ranges.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/RunDataLayout.h"
#include "editor/image/SysParamBlock.h"

struct DownloadBuild;
struct ProjectData;
struct ProjectFileEnv;

inline constexpr uint16_t kNoRunDataValue = kRunDataNoDevice; // a model code or device type that is not set

// The pieces both files carry.
struct RunDataPieces {
    uint16_t plcDeviceType = kNoRunDataValue;
    uint16_t downloadDeviceType = kNoRunDataValue;
    std::vector<uint8_t> image; // the run-data image: u32 L, check word, PFW words, print flag, the tree
    SysParamBlock block{};
    std::vector<uint8_t> ranges; // u32 count, then the ranges
};

// [descript] DeviceType of a device ini as the project stores its path;
// 0xFFFF for no device or no such key.
uint16_t RunDataDeviceType(const std::string& deviceIni, const std::string& programDir);
// [Panel] PanelModelCode of the panel folder's hmi.ini; 0xFFFF when it is not there.
uint16_t RunDataModelCode(const std::string& programDir, const std::string& panelFolder);

// Builds the pieces on `build`: the image with base 0 and capacity -1, the
// devices' request libraries loaded when asked. A build that fails throws
// DownloadError (or what the image builder throws).
RunDataPieces BuildRunDataPieces(DownloadBuild& build, ProjectData& project, const ProjectFileEnv& env,
                                 bool loadDeviceLibraries);

// The bytes of RunData.kmd.
std::vector<uint8_t> RunDataBytes(uint8_t runMode, uint16_t modelCode, const RunDataPieces& pieces);
// The bytes of the panel's run data, and their count by the file's formula:
// 11 + 4 + (L + 8) + 512 + 4 + per range 8 + 2 x (last - first + 1).
std::vector<uint8_t> PanelRunDataBytes(const RunDataPieces& pieces);
size_t PanelRunDataSize(const RunDataPieces& pieces, const ProjectData& project);
