// The window statements: open (0x2E: x, y coordinates, u16 id [the value],
// u8 display mode, each [op]), close (0x2F: u16 id [op]), the editor's Hold
// (0x30: u8 display mode [op], no window), and the call of a window by a
// trigger (0x19: x, y, u16 id [the value], u8 pop byte, each [op]).
#pragma once

#include "runtime/RunAct.h"
#include "runtime/RunField.h"

class CRunScreen;

inline constexpr int kWndModePrint = 2; // the editor's "Independence": printed, not shown

class CRunActWndOpen : public CRunAct {
public:
    CRunActWndOpen() : CRunAct(2) {}
    void Load(RunLoad& load) override;
    // 0 x, 1 y, 2 the id, 3 the mode, as loaded.
    bool GetProperty(int attribute, CRunValue* out) override;
    // The window of the id joins the open windows (again when it is open);
    // mode 2 prepares it for printing, every other mode places it at the
    // statement's position to be shown. Empties the result.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    RunField m_x;
    RunField m_y;
    RunField m_mode;
};

class CRunActWndClose : public CRunAct {
public:
    CRunActWndClose() : CRunAct(2) {}
    // The window of the id, when it is open, leaves the open windows (its
    // first entry). Empties the result.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;
};

// The editor's Hold record names no window: the mode is read and nothing
// done; the result is emptied.
class CRunActWndIsOpen : public CRunAct {
public:
    CRunActWndIsOpen() : CRunAct(1) {}
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;
};

class CRunActCall : public CRunAct {
public:
    CRunActCall() : CRunAct(2) {}
    void Load(RunLoad& load) override;
    // The trigger is the pop operand's value where it evaluates, else the
    // pop byte. On its rise the window of the id is placed at (x, y), made
    // this statement's and opened; on its fall the first open window of the
    // id is closed. Empties the result.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    RunField m_x;
    RunField m_y;
    RunField m_pop;
    int m_nPrevious = 0;
};

// Removes the first entry of `window` from the open windows; false when it is not open.
bool CloseOpenWindow(RunContext& ctx, const CRunScreen* window);
