// The entry points of a device's rules library ("Tabulon"), which the editor
// loads for the device of each port while it builds a download image. The
// library gives the block of communication rules the panel keeps for the
// port. Every entry uses plain C types.
//
//   int _InitLibrary@8(void** context, const char* deviceIniPath)
//       Called once when the build begins; the library stores its handle in
//       *context. Non-zero on success; on failure the port has no rule block.
//
//   int _DownRules@16(void* context, const char* deviceIniPath,
//                     uint8_t** data, uint32_t* length)
//       Gives the port's rule block: *data points at *length bytes the
//       library owns until _DeleteData@8. Non-zero on success.
//
//   void _DeleteData@8(uint8_t* data, void* context)
//       Frees a block that _DownRules@16 gave.
//
//   void _TerminateLibrary@4(void* context)
//       Called once when the build ends; releases the handle.
#pragma once

#include <cstdint>

namespace tabulon {

using InitLibraryFn = int(void** context, const char* deviceIniPath);
using DownRulesFn = int(void* context, const char* deviceIniPath, std::uint8_t** data, std::uint32_t* length);
using DeleteDataFn = void(std::uint8_t* data, void* context);
using TerminateLibraryFn = void(void* context);

inline constexpr const char* kInitLibrary = "_InitLibrary@8";
inline constexpr const char* kDownRules = "_DownRules@16";
inline constexpr const char* kDeleteData = "_DeleteData@8";
inline constexpr const char* kTerminateLibrary = "_TerminateLibrary@4";

} // namespace tabulon
