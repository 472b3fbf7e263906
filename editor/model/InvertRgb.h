// The inverse of a colour, in which the frame part draws its bevel.
#pragma once

#include <cstdint>

// Replaces the colour by its inverse: each of red, green and blue x becomes
// 255 - x, the top byte 0. Answers 1.
int InvertRgb(uint32_t* color);
