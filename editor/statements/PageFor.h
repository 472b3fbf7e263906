// CPageFor (dialog 311): the start, end and step of a For statement. The
// sheet builder fills the members from the statement before the sheet
// runs; OK and Apply write them back into the sheet's statement.
#pragma once

#include "platform/gui/PropertySheet.h"

class CPageFor : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 311;
    static constexpr int kIdStart = 9022; // "&Run Value"
    static constexpr int kIdEnd = 9021;   // "&Stop Value"
    static constexpr int kIdStep = 1323;  // "St&ep"

    CPageFor();

    int m_nStart = 0;
    int m_nEnd = 0;
    int m_nStep = 0;

    bool OnInitDialog() override;
    // Refuses a text that is no 32-bit integer; refuses, with a message, a
    // step of 0 and a negative step while the start lies below the end
    // (the panel counts up while the counter is below the end: such a loop
    // would never end); else the statement takes the three values.
    bool OnApply() override;
};
