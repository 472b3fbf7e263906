// A control line of a hand-made dialog template, for the dialog tests.
#pragma once

#include "platform/resources/DialogTemplate.h"

inline platform::res::DialogControl Ctl(platform::res::ControlKind kind, int id, const char* text, int x, int y,
                                        int cx, int cy, uint32_t style = 0)
{
    platform::res::DialogControl c;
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
