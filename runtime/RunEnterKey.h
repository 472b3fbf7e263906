// CRunEnterKey: the key of a hardware key code (0x23). Its record after the
// head (its four members are the children, as the touch key's: the released
// and the pressed look, the release and the press action) is x [op], y
// [op] and the u8 key code [op]. On the PC it shows its released look and,
// when that look is a positioned part, takes the look's rectangle as its
// touch area: a press there hands the key code to the waiting keypad input,
// as the key-input statement does. The actions are not run.
#pragma once

#include <atomic>

#include "runtime/RunField.h"
#include "runtime/RunTouchUnit.h"

class CRunEnterKey final : public CRunTouchUnit {
public:
    // 0 x, 1 y (2 and 3: 0), 4 the pressed flag, 5 the key code's constant.
    bool GetProperty(int attribute, CRunValue* out) override;
    void Load(RunLoad& load) override;
    // Runs the released look, answering its result, and joins the touch
    // list when the look is a positioned part; empties the result.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    // The key click, the pressed flag and the key code (the operand's long,
    // else the constant) to the waiting keypad input.
    void OnPress(RunContext* ctx, const platform::gui::Point* hit) override;
    void OnRelease(RunContext* ctx) override;
    void ReleaseNow(RunContext* ctx) override;
    // (0, 0) inside the released look's rectangle at the holder's origin,
    // else (-1, -1).
    platform::gui::Point HitTest(RunContext* ctx, int x, int y) override;

    RunField m_keyCode;

private:
    // The released look when it is a positioned part.
    CRunPosUnit* TouchArea() const;

    std::atomic<int> m_nPressed{0};
};
