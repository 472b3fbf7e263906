/*
 * Turns a grip drag into an anchor point and two factors, which ResizeContainer hands to
 * CUnit::Zoom. ResizeContainerInPlace wraps that call and adds the repaint.
 */
#include "editor/parts/ContainerResize.h"

std::optional<ContainerScale> ContainerScaleOf(const UnitRect& committed, int dx, int dy, int handle)
{
    const int cx = committed.x;
    const int cy = committed.y;
    const int cw = committed.w;
    const int ch = committed.h;
    const double w = cw == 0 ? 1.0 : cw;
    const double h = ch == 0 ? 1.0 : ch;
    // Left and top grips grow the box when dragged towards smaller coordinates, so their delta is
    // subtracted: width 100 with dx = -20 gives 1.2 for a left grip and 0.8 for a right one.
    const double grownLeft = (cw - dx) / w;
    const double grownRight = (cw + dx) / w;
    const double grownTop = (ch - dy) / h;
    const double grownBottom = (ch + dy) / h;
    switch (handle) {
    case kGripTopLeft: return ContainerScale{cx + cw, cy + ch, grownLeft, grownTop};
    case kGripTop: return ContainerScale{cx + cw, cy + ch, 1.0, grownTop};
    case kGripTopRight: return ContainerScale{cx, cy + ch, grownRight, grownTop};
    case kGripRight: return ContainerScale{cx, cy, grownRight, 1.0};
    case kGripBottomRight: return ContainerScale{cx, cy, grownRight, grownBottom};
    case kGripBottom: return ContainerScale{cx, cy, 1.0, grownBottom};
    case kGripBottomLeft: return ContainerScale{cx + cw, cy, grownLeft, grownBottom};
    case kGripLeft: return ContainerScale{cx + cw, cy + ch, grownLeft, 1.0};
    default: return std::nullopt;
    }
}

bool ResizeContainer(CUnit& container, int x0, int y0, int x1, int y1, int handle)
{
    if (container.m_bLocked)
        return false;
    // The factors rest on the committed rectangle and the whole drag from its start point, so they
    // do not depend on the current m_rect.
    const std::optional<ContainerScale> scale = ContainerScaleOf(container.m_rcCommit, x1 - x0, y1 - y0, handle);
    if (!scale)
        return false;
    container.Zoom(scale->anchorX, scale->anchorY, scale->sx, scale->sy);
    return true;
}

void ResizeContainerInPlace(CUnit& container, UnitView* view, int x0, int y0, int x1, int y1, int handle)
{
    // Copied before the resize, because the old place must still be known once the container has
    // been scaled.
    const UnitRect old = container.m_rect;
    if (!ResizeContainer(container, x0, y0, x1, y1, handle) || !view)
        return;
    view->InvalidateRect(Widened(old, kGripHalfSize));
    view->InvalidateRect(Widened(container.m_rect, kGripHalfSize));
}
