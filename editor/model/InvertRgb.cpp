#include "editor/model/InvertRgb.h"

int InvertRgb(ColorRef* color)
{
    *color = ~*color & 0x00FFFFFFu;
    return 1;
}
