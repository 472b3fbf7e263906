// CRunTouchUnit: the base of the parts that take touches (the touch key and
// the touch table). Its operations follow CRunUnit's in this slot order:
// OnRelease, ReleaseNow, OnPress, HitTest. Every display cycle a touch unit
// that executes joins the touch list the cycle builds; the main window
// publishes that list after the cycle and asks it, last-drawn first, which
// unit a press hits.
#pragma once

#include "platform/gui/Geometry.h"
#include "runtime/RunPosUnit.h"

class CRunTouchUnit : public CRunPosUnit {
public:
    // Base: joins the touch list being built (and marks it changed when the
    // published list holds another unit at this place); answers 1. A part
    // draws first, then calls the base.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    // The press that this unit took ends.
    virtual void OnRelease(RunContext* ctx) = 0;
    // The press ends at once, without its release actions' wait.
    virtual void ReleaseNow(RunContext* ctx) = 0;
    // Base: the key click (the beep event). A part records the press and
    // hands its actions to a worker.
    virtual void OnPress(RunContext* ctx, const platform::gui::Point* hit);
    // The hit cell (column, row) of a point relative to the LCD, or (-1, -1).
    virtual platform::gui::Point HitTest(RunContext* ctx, int x, int y) = 0;

protected:
    // (0, 0) when the point lies in the current rectangle of `area` (this
    // unit or a member of it) at this unit's holder's origin, else (-1, -1).
    platform::gui::Point HitInside(RunContext* ctx, const CRunPosUnit& area, int x, int y) const;
};
