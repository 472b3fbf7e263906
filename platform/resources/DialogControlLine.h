// One control line of a dialog template built in code (pages of the outside
// libraries, tests).
#pragma once

#include <cstdint>

#include "platform/resources/DialogTemplate.h"

namespace platform::res {

inline DialogControl ControlLine(ControlKind kind, int id, const char* text, int x, int y, int cx, int cy,
                                 uint32_t style = 0)
{
    DialogControl c;
    c.kind = kind;
    c.id = id;
    c.text = text;
    c.x = x;
    c.y = y;
    c.cx = cx;
    c.cy = cy;
    c.style = style;
    return c;
}

} // namespace platform::res
