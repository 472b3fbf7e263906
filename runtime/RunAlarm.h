// CRunAlarm: the alarm scroll list (type 87). It shows, one line each, the
// entries whose condition is on, in the order they came on (the newest at
// the bottom), and pages through them by the run context's scroll request.
// Record after the head: x and y (each with its operand in a linked
// record), height and width (no operands); u16 visible lines V; u8
// horizontal alignment (0 left, 1 centre, 2 right); u8 can-scroll-up and u8
// can-scroll-down, the initial flags (each with an operand in a linked
// record, which is not used); u16 entry count; per entry u8 condition (with
// its operand in a linked record) and u16 count of the parts of its line.
// The line parts are the children, the first entry's first; a total that
// differs from the child count fails the load.
//
// Each line is height / V high; its parts are moved side by side from the
// line's start and centred in the line's height, then run. A list of
// V = 0 shows no line.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/RunPosUnit.h"

class CRunAlarm final : public CRunPosUnit {
public:
    struct Entry {
        uint8_t condition = 0;
        CRunOperand op;
        std::vector<CRunUnit*> parts; // children of the list, in line order
        bool active = false;
    };

    // 0 x, 1 y (longs), 2 can scroll up, 3 can scroll down, 4 + i the loaded
    // condition of entry i (booleans); false for any other number.
    bool GetProperty(int attribute, CRunValue* out) override;
    void Load(RunLoad& load) override;
    // Empties the result value; brings the active list up to date, takes the
    // scroll request, places the first shown line and the scroll flags, and
    // draws at most V lines from it. 0 as soon as a line part answers 0 (the
    // rest are not run), else 1.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    int m_nVisible = 0;                            // V
    uint8_t m_byAlign = 0;
    std::vector<std::unique_ptr<Entry>> m_entries; // record order
    std::vector<Entry*> m_active;                  // activation order
    int m_nFirst = 0;                              // the first shown line
    bool m_bCanScrollUp = false;
    bool m_bCanScrollDown = false;

private:
    void LoadEntries(RunLoad& load);
    // Drops the entries gone off and appends those come on; whether one came on.
    bool UpdateActive(RunContext* ctx);
    // Applies and clears the context's scroll request.
    void TakeScroll(RunContext* ctx);
    int DrawLine(const Entry& entry, int line, RunContext* ctx, platform::gui::Canvas* dc);

    CRunOperand m_opScrollUp;   // read, not used
    CRunOperand m_opScrollDown;
};
