// InvertRgb: a colour turned into its complement, as the bevel of the frame
// part and the view's drawing take it.
#pragma once

#include "editor/model/Value.h"

// Inverts the red, green and blue bytes of *color in place and clears its
// top byte; answers 1.
int InvertRgb(ColorRef* color);
