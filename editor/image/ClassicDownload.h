// The pieces of a classic panel's download that stand apart from the
// conversation (DownloadClassic, Down.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The bytes free for the image: the panel's free bytes, or, when the version
// check gave a memory limit, the limit less the used bytes. Nullopt when
// that leaves none (code 5, before anything is built).
std::optional<int64_t> ClassicFreeBytes(uint32_t freeBytes, uint32_t usedBytes, uint32_t memoryLimit);

// The download port's device ini of a multi-panel network: for the host
// (mode 1) <program>\Device\Multi_Host\Multi_Host.ini, for a slave (mode 2)
// the same with Multi_Slave; empty for a single panel (the project's own).
std::string NetworkDeviceIni(uint32_t networkMode, const std::string& programDir);
