#include "common/WindowPlace.h"

int WindowPlace(int nearEdge, int farEdge, int total, int window, int space, int margin)
{
    const int after = farEdge - (total - window - space); // overflow past the line's end when placed after
    const int before = window + space - nearEdge;         // overflow before the line's start when placed before
    if (after <= 0)
        return farEdge + space;
    if (before <= 0)
        return nearEdge - space - window;
    if (before < after)
        return margin;
    return total - window - margin;
}
