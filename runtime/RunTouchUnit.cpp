/*
 * Enters an executing touch unit into the list being built, under touchLock, and offers derived
 * classes a rectangle test for their hits.
 */
#include "runtime/RunTouchUnit.h"

#include <mutex>

#include "runtime/RunContext.h"

int CRunTouchUnit::Execute(RunContext* ctx, platform::gui::Canvas* /*dc*/, CRunValue* /*result*/)
{
    if (!ctx)
        return 1;
    const std::lock_guard lock(ctx->touchLock);
    const size_t at = static_cast<size_t>(ctx->touchIndex);
    // An index past the end of the published list counts as a change too; testing the size first
    // guards the access.
    if (at >= ctx->touchList.size() || ctx->touchList[at] != this)
        ctx->touchListChanged = 1;
    ctx->touchListBuilt.push_back(this);
    ++ctx->touchIndex;
    return 1;
}

void CRunTouchUnit::OnPress(RunContext* ctx, const platform::gui::Point* /*hit*/)
{
    if (ctx)
        ctx->beepEvent.Set();
}

platform::gui::Point CRunTouchUnit::HitInside(RunContext* ctx, const CRunPosUnit& area, int x, int y) const
{
    const platform::gui::Point at = area.GetPos(ctx);
    const platform::gui::Point o = Origin();
    const int left = at.x + o.x;
    const int top = at.y + o.y;
    // The right and bottom edges are outside: left 10 and width 5 accept x from 10 to 14.
    if (x >= left && x < left + area.GetWidth(ctx) && y >= top && y < top + area.GetHeight(ctx))
        return {0, 0};
    return {-1, -1};
}
