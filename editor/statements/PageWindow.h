// The pages of the window statements: CPageCall (dialog 247) of Call
// Window and CPageWindow (269) of the window statement. The sheet builder
// fills the members from the statement before the sheet runs; OK and Apply
// write them back into the sheet's statement. A window id the records'
// u16 cannot carry is refused.
#pragma once

#include "platform/gui/PropertySheet.h"

// The window id and the pop choice ("Pop", "Hide").
class CPageCall : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 247;
    static constexpr int kIdWindow = 1000;
    static constexpr int kIdPop = 9012;

    CPageCall();

    int m_nWindowId = 0;
    int m_nPop = 0;

    // Shows the id and selects the choice; typing the id and choosing mark
    // the page modified.
    bool OnInitDialog() override;
    // Writes the id and the choice into the statement.
    bool OnApply() override;
};

// The window id, the action ("Open", "Close", "Hold") and the display
// mode (Hide, Show, Independence), which only Open offers.
class CPageWindow : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 269;
    static constexpr int kIdWindow = 1323;
    static constexpr int kIdAct = 9053;
    static constexpr int kIdHide = 9054;
    static constexpr int kIdShow = 9055;
    static constexpr int kIdIndependence = 1197;

    CPageWindow();

    int m_nWindowId = 0;
    int m_nAct = -1;
    int m_nMode = -1;

    // Shows the fields; the mode buttons are enabled while the action is
    // Open. Every change marks the page modified.
    bool OnInitDialog() override;
    // Writes id, action and mode (each action and mode as one byte) into
    // the statement and repaints it.
    bool OnApply() override;

private:
    void EnableModes();
};
