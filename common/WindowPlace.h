// Where a window of a given width opens beside a part's span on a screen
// line of a given total length: what the window position part answers in
// the editor and at run time alike.
#pragma once

#include "platform/Export.h"

VELT_API_BEGIN

// The window's coordinate beside the span [nearEdge, farEdge] with `space`
// between part and window: after the span when the window fits there, else
// before it, else `margin` from the line end it overflows less.
int WindowPlace(int nearEdge, int farEdge, int total, int window, int space, int margin);

VELT_API_END
