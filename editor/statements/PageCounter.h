// The pages of the counter, edge and pulse statements: CPageCounter (dialog
// 278), CPageEdge (267) and CPagePulse (279). The sheet builder fills the
// members from the statement before the sheet runs; OK and Apply write
// them back into the sheet's statement.
#pragma once

#include <cstdint>

#include "platform/gui/PropertySheet.h"

// The counter page: the count and reset signals as Open (index 0, stored
// as 1) or Close (index 1, stored as 0), and the assign value.
class CPageCounter : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 278;
    static constexpr int kIdCountOpen = 1332;
    static constexpr int kIdCountClose = 1333;
    static constexpr int kIdResetOpen = 1237;
    static constexpr int kIdResetClose = 1238;
    static constexpr int kIdValue = 1323;

    CPageCounter();

    int m_nCountSel = -1;
    int m_nResetSel = -1;
    int m_nAssign = 0;

    bool OnInitDialog() override;
    // Refuses a value that is no unsigned number, or one above 65535 (the
    // record's u16), and writes nothing; else writes both signals and the
    // assign value.
    bool OnApply() override;
};

// The edge page: the edge type from the list ("Ascend", "Descend") and the
// operand, stored as 1 or 0.
class CPageEdge : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 267;
    static constexpr int kIdType = 9023;
    static constexpr int kIdValue = 1323;

    CPageEdge();

    int m_nType = -1;
    int m_nValue = 0;

    bool OnInitDialog() override;
    // The type as one byte (no selection stores 0xFF, a descending edge)
    // and the operand as 1 or 0; a text that is no 32-bit integer is
    // refused. Repaints the statement.
    bool OnApply() override;
};

// The pulse page: Permit or Forbid, the source ON or OFF, the period and
// Run Immediately.
class CPagePulse : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 279;
    static constexpr int kIdPermit = 9041;
    static constexpr int kIdForbid = 1240;
    static constexpr int kIdOn = 1332;
    static constexpr int kIdOff = 1333;
    static constexpr int kIdPeriod = 1323;
    static constexpr int kIdRunNow = 1253;

    CPagePulse();

    int m_nPermitSel = -1;
    int m_nSourceSel = -1;
    int m_nPeriod = 0;
    int m_bRunNow = 0;

    bool OnInitDialog() override;
    // As the counter page for the period (0..65535); writes the signals,
    // the period and the flag.
    bool OnApply() override;
};
