/*
 * Flips the 24 colour bits in place: 0x00102030 becomes 0x00EFDFCF.
 */
#include "editor/model/InvertRgb.h"

int InvertRgb(uint32_t* color)
{
    *color = ~*color & 0x00FFFFFFu;
    return 1;
}
