// The entry points of a device's request library ("DownLoad"), which the
// editor loads for the device of each port while it builds a download image.
//
// The library shapes the screen's cyclic device reads into the frames the
// device can answer in one request, and encodes each fixed device read of a
// part as its place in those frames. Every entry uses plain C types so that
// a library built apart from the editor can serve it.
//
//   int _InitLibrary@8(void** context, const char* deviceIniPath)
//       Called once when the build begins. The library reads the device ini
//       (path as given, already a native path) and stores its own handle in
//       *context. Non-zero on success; on failure the port has no library.
//
//   void _TerminateLibrary@4(void* context)
//       Called once when the build ends; releases the handle.
//
//   uint32_t _FrameForm@12(void* context, const PollBlock* block, PollBlock* frames)
//       `block` is one run of consecutive registers of one virtual station,
//       station, object type and second field. The library splits it into
//       the frames the device reads at once and writes them to `frames`,
//       which has room for block->count entries, in register order; it
//       answers their number. The frames keep the block's station, object
//       and second field, lie inside it, cover it exactly, and each holds 1
//       to 65535 registers. The editor checks this and refuses any other answer.
//
//   int _DownUnit@36(void* context, const PollTable* table, uint8_t* buffer,
//                    int* position, uint32_t virStation, uint32_t station,
//                    uint32_t objectType, uint32_t first, uint32_t second)
//       Called by a fixed device read while it writes its record. `table` is
//       the port's poll table of the screen being written; `second` is 0xFFFF
//       for an address of one field. The library writes 4 bytes at
//       buffer + *position (the caller provides them) and adds 4 to
//       *position: u16 the number of the table entry that holds the register,
//       u16 its place in that entry (0xFFFF, 0xFFFF when no entry holds it).
//       Non-zero when an entry holds it.
//
//   int _InitCount@0()
//       Ours, for the tests: the calls of _InitLibrary@8 since the library
//       was loaded (a test keeps it loaded to read it).
#pragma once

#include <cstdint>

extern "C" {

// One block of registers of a poll table (and one frame of _FrameForm@12).
struct PollBlock {
    std::uint8_t virStation; // virtual station
    std::uint8_t station;    // PLC station
    std::uint8_t objectType; // object type of the device
    std::uint8_t reserved;   // 0
    std::uint32_t first;     // first register (first address field)
    std::uint32_t second;    // second address field; 0xFFFF for addresses of one field
    std::uint32_t count;     // number of registers
};

// The poll table of one port for the screen being written.
struct PollTable {
    const PollBlock* blocks;
    std::uint32_t count;
};

} // extern "C"

namespace downlib {

inline constexpr std::uint32_t kNoSecondField = 0xFFFF;
inline constexpr std::uint32_t kMaxFrameCount = 0xFFFF;

using InitLibraryFn = int(void** context, const char* deviceIniPath);
using TerminateLibraryFn = void(void* context);
using FrameFormFn = std::uint32_t(void* context, const PollBlock* block, PollBlock* frames);
using DownUnitFn = int(void* context, const PollTable* table, std::uint8_t* buffer, int* position,
                       std::uint32_t virStation, std::uint32_t station, std::uint32_t objectType,
                       std::uint32_t first, std::uint32_t second);

inline constexpr const char* kInitLibrary = "_InitLibrary@8";
inline constexpr const char* kTerminateLibrary = "_TerminateLibrary@4";
inline constexpr const char* kFrameForm = "_FrameForm@12";
inline constexpr const char* kDownUnit = "_DownUnit@36";
inline constexpr const char* kInitCount = "_InitCount@0";
using InitCountFn = int();

} // namespace downlib
