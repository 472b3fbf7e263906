// The result codes of every step of a transfer: one byte that ends in one
// text in the dialog.
#pragma once

#include <cstdint>

namespace down_result {

inline constexpr int kOk = 0;
inline constexpr int kCancelled = 1;
inline constexpr int kTimeOut = 2;
inline constexpr int kPanelMismatch = 3;
inline constexpr int kPanelMismatch2 = 4;
inline constexpr int kPanelMemory = 5;
inline constexpr int kPasswordError = 6;   // upload: the panel refused the code
inline constexpr int kLackProject = 7;     // upload: the panel keeps no project source
inline constexpr int kNoComPort = 10;
inline constexpr int kPswLack = 11;
inline constexpr int kCheckText = 12;      // the version check composed its own text
// Ours: the transfer ends, after the finish frame, with a text of its own
// (CDown::m_strResultText): an image that cannot be built, PFW ranges that
// do not fit the panel's PFW area; an upload that is refused or cannot be
// unpacked.
inline constexpr int kOwnText = 20;
inline constexpr int kPanelErrorBase = 128; // + a classic panel's error byte
inline constexpr int kQDFileError = 193;

} // namespace down_result
