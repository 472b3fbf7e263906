// System words of PSW that the runtime fills from the run data and that the
// editor folds as constants where a part reads them, so that both give one
// value: the width and the height of some system windows.
#pragma once

#include <cstdint>

struct WindowSizeWords {
    uint16_t windowId;
    int widthWord;  // PSW word of the window's width
    int heightWord; // and of its height
};

inline constexpr WindowSizeWords kWindowSizeWords[] = {
    {60006, 22, 23}, {60007, 24, 25}, {60010, 110, 111}, {60005, 130, 131}, {60009, 132, 133},
};
