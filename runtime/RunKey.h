// CRunKey: the touch key (type 34). Its record is the base position only;
// its four children are, in order, the released look, the pressed look, the
// release action and the press action. A press runs the press action on a
// worker and shows the pressed look from the next display cycle; a release
// runs the release action on a worker, or at once on the calling thread when
// the screen jump ends the press (ReleaseNow).
#pragma once

#include <atomic>

#include "runtime/RunTouchUnit.h"

class CRunKey final : public CRunTouchUnit {
public:
    enum Child { kReleasedLook, kPressedLook, kReleaseAction, kPressAction, kChildCount };

    // Attributes 0 x, 1 y, 2 the right edge, 3 the bottom edge, 4 the pressed flag.
    bool GetProperty(int attribute, CRunValue* out) override;
    // The position; a child count other than four fails the load.
    void Load(RunLoad& load) override;
    // Joins the touch list and runs the look of the pressed flag, answering
    // its result; empties the result value.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    void OnRelease(RunContext* ctx) override;
    void ReleaseNow(RunContext* ctx) override;
    // The key click, the context's pressed unit, the pressed flag, and the
    // press action to a worker.
    void OnPress(RunContext* ctx, const platform::gui::Point* hit) override;
    // (0, 0) inside the rectangle at the holder's origin, else (-1, -1).
    platform::gui::Point HitTest(RunContext* ctx, int x, int y) override;

    // The answer of the release action that ReleaseNow ran last.
    int m_nReleaseResult = 1;

private:
    // Ends the press: the flag and the context's pressed unit.
    void EndPress(RunContext* ctx);

    // Written on the UI or a statement's thread, read on the display thread.
    std::atomic<int> m_nPressed{0};
};
