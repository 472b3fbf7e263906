// The 512-byte block of system parameters that goes to the panel beside the
// download image and into the run-data file. Panels and the PC runtime take
// it as their retentive words PFW 0 to 255, so every offset below is also a
// PFW word (offset / 2). All values little-endian; every byte not written is 0.
#pragma once

#include <cstddef>

constexpr size_t kSysParamBlockSize = 512;

// Byte offsets of the block's fields.
namespace sysparam {
constexpr size_t kStartScreen = 2;         // u16, low 16 bits
constexpr size_t kBackgroundColor = 4;     // 1 to 3 bytes in the panel's colour form
constexpr size_t kScreenSaverMinutes = 20; // u16
constexpr size_t kScreenSaverScreen = 22;  // u16
constexpr size_t kHitKeyErrorLimit = 24;   // u16
constexpr size_t kFlags = 26;              // u16: bit 0 always, bit 1 show the mouse cursor
constexpr size_t kPsbSize = 30;            // u32
constexpr size_t kPswSize = 34;            // u32: visible plus hidden words
constexpr size_t kCacheSize = 38;          // u16
constexpr size_t kDownloadPort = 40;       // port group, 8 x u16
constexpr size_t kPlcPort = 60;            // port group, 8 x u16
constexpr size_t kPasswords = 120;         // 9 x u32, levels 1 to 9

// Byte offsets inside a port group.
constexpr size_t kPortBaud = 0;      // baud rate / 100
constexpr size_t kPortDataBits = 2;  // 8 - data bits
constexpr size_t kPortStopBits = 4;  // 2 - stop bits
constexpr size_t kPortParity = 6;    // 0 none, 1 odd, 2 even
constexpr size_t kPortStation = 8;   // station number of the panel
constexpr size_t kPortWait = 10;     // wait time
constexpr size_t kPortFlags = 12;    // bit 0 send, bit 1 word exchange
constexpr size_t kPortRetries = 14;  // retry count

// The PFW word that holds the field at byte `offset`.
constexpr int PfwWord(size_t offset) { return static_cast<int>(offset / 2); }
} // namespace sysparam
