// The 512-byte block of system parameters that goes to the panel beside the
// download image (its layout: common/SysParamLayout.h).
#pragma once

#include "common/SysParamLayout.h"
#include "editor/model/DownloadContext.h"
#include "editor/project/ProjectSettings.h"

#include <array>
#include <cstddef>
#include <cstdint>

using SysParamBlock = std::array<uint8_t, kSysParamBlockSize>;

// The block from the project's current settings. It carries the level
// passwords, which the panel checks; the caller sends it and writes it nowhere
// else. The background colour takes the panel's colour form: the one the
// settings describe, or the panel form of the download.
SysParamBlock BuildSysParamBlock(const ProjectSettings& settings);
SysParamBlock BuildSysParamBlock(const ProjectSettings& settings, const PanelFormat& format);

