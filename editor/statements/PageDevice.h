// The pages of the device control statements: CPageBeep (dialog 304), the
// buzzer's mode and switch; CPageLcd (305), the backlight's switch; CPageRtc
// (277), the clock field and the value to set. The sheet builder fills the
// members from the statement before the sheet runs; OK and Apply write them
// back into the sheet's statement.
#pragma once

#include "platform/gui/PropertySheet.h"

class CPageBeep : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 304;
    static constexpr int kIdOne = 1330;      // group "Diabolo Mode": One, Continue
    static constexpr int kIdContinue = 1331;
    static constexpr int kIdOpen = 1332;     // group "Spring": Open, Close
    static constexpr int kIdClose = 1333;

    CPageBeep();

    int m_nMode = -1;   // index of the checked mode button
    int m_nSpring = -1; // index of the checked switch button

    bool OnInitDialog() override;
    // The statement takes the switch and the mode.
    bool OnApply() override;
};

class CPageLcd : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 305;
    static constexpr int kIdOpen = 1332; // group "Mode": Open, Close
    static constexpr int kIdClose = 1333;

    CPageLcd();

    int m_nMode = -1; // index of the checked button

    bool OnInitDialog() override;
    // The statement takes the switch.
    bool OnApply() override;
};

class CPageRtc : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 277;
    static constexpr int kIdKind = 9042;  // the seven clock fields
    static constexpr int kIdValue = 1323;

    CPageRtc();

    int m_nKind = -1; // selected index of the field list
    int m_nValue = 0;

    // The list offers the clock fields only: the template's list ends in
    // an empty item, a field no panel sets, which is left out.
    bool OnInitDialog() override;
    // Refuses a value that is no integer or does not fit the record's byte
    // (0 to 255); else the statement takes the field and the value.
    bool OnApply() override;
};
