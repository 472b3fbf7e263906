// The 512-byte block of system parameters that goes to the panel beside the
// download image. The panel takes it as its retentive words 0 to 255.
#pragma once

#include "editor/model/DownloadContext.h"
#include "editor/project/ProjectSettings.h"

#include <array>
#include <cstddef>
#include <cstdint>

constexpr size_t kSysParamBlockSize = 512;

using SysParamBlock = std::array<uint8_t, kSysParamBlockSize>;

// Byte offsets of the block's fields; every byte not written is 0.
namespace sysparam {
constexpr size_t kStartScreen = 2;        // u16, low 16 bits
constexpr size_t kBackgroundColor = 4;    // 1 to 3 bytes in the panel's colour form
constexpr size_t kScreenSaverMinutes = 20; // u16
constexpr size_t kScreenSaverScreen = 22; // u16
constexpr size_t kHitKeyErrorLimit = 24;  // u16
constexpr size_t kFlags = 26;             // u16: bit 0 always, bit 1 show the mouse cursor
constexpr size_t kPsbSize = 30;           // u32
constexpr size_t kPswSize = 34;           // u32: visible plus hidden words
constexpr size_t kCacheSize = 38;         // u16
constexpr size_t kDownloadPort = 40;      // port group, 8 x u16
constexpr size_t kPlcPort = 60;           // port group, 8 x u16
constexpr size_t kPasswords = 120;        // 9 x u32, levels 1 to 9
} // namespace sysparam

// The block from the project's current settings. It carries the level
// passwords, which the panel checks; the caller sends it and writes it nowhere
// else. The background colour takes the panel's colour form: the one the
// settings describe, or the panel form of the download.
SysParamBlock BuildSysParamBlock(const ProjectSettings& settings);
SysParamBlock BuildSysParamBlock(const ProjectSettings& settings, const PanelFormat& format);

