// The argument contract of the screen-property library (hmi.ini [TempDLL]
// "ScreenProperty"): its one entry point, "_OnScreen@16", edits a screen's
// properties in a dialog of its own.
//
//   int OnScreen(ScreenProperties* screen, const uint16_t* idsInUse, int reserved, void* owner)
//
// `screen` holds the screen's values and is written back only on OK; its
// id is -1 for a new screen. `idsInUse` lists every screen id in use (the
// Screen folder's, then the system-template screens'), ended by a 0.
// `reserved` is 0; `owner` is the window the dialog belongs to (a
// platform::gui::Window*, may be null). The answer is 1 for OK, 2 for
// Cancel. The texts are bytes in the project's code page, NUL-ended.
#pragma once

#include <cstdint>

inline constexpr const char* kOnScreenEntry = "_OnScreen@16";
inline constexpr int kScreenPropertyOk = 1;
inline constexpr int kScreenPropertyCancel = 2;
inline constexpr int kScreenTextSize = 256;

struct ScreenProperties {
    int32_t id;
    char name[kScreenTextSize];
    char message[kScreenTextSize];
    int32_t width;
    int32_t height;
    uint32_t background; // COLORREF
};

using OnScreenFn = int(ScreenProperties* screen, const uint16_t* idsInUse, int reserved, void* owner);
