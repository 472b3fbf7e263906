// The resize the containers share (IF, SWITCH, group, key): dragging a grip
// scales the container about the opposite corner or edge, and every member
// with it, through CUnit::Zoom. The caller repaints: the conditional
// containers the whole view, the group and the key the old and new places.
#pragma once

#include <optional>

#include "editor/model/Unit.h"

// The point the container scales about and its two factors.
struct ContainerScale {
    int anchorX = 0;
    int anchorY = 0;
    double sx = 1.0;
    double sy = 1.0;
};

// Grip `handle` (3..10) of the committed rectangle dragged by (dx, dy); a
// committed width or height of 0 divides as 1. None for a number that names
// no grip.
std::optional<ContainerScale> ContainerScaleOf(const UnitRect& committed, int dx, int dy, int handle);

// Unless the container is locked: scales it and its members for the grip
// dragged from (x0, y0) to (x1, y1). True when it was scaled.
bool ResizeContainer(CUnit& container, int x0, int y0, int x1, int y1, int handle);

// ResizeContainer, then the view repaints the old and the new rectangle,
// each grown by the grips.
void ResizeContainerInPlace(CUnit& container, UnitView* view, int x0, int y0, int x1, int y1, int handle);
