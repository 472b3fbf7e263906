// A control line of a hand-made dialog template, for the dialog tests.
#pragma once

#include "platform/resources/DialogControlLine.h"

inline platform::res::DialogControl Ctl(platform::res::ControlKind kind, int id, const char* text, int x, int y,
                                        int cx, int cy, uint32_t style = 0)
{
    return platform::res::ControlLine(kind, id, text, x, y, cx, cy, style);
}
