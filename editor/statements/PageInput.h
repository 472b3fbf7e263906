// The pages of the input units: CPageInputchar (dialog 9009) of the
// character input part and CPageInputdata (228) of the input value
// statement. The sheet builder fills the members from the unit before the
// sheet runs; OK and Apply write them back into the sheet's unit. A number
// that its one-byte record field cannot carry is refused.
#pragma once

#include "platform/gui/PropertySheet.h"

// The buffer size: the number of characters the operator may type.
class CPageInputchar : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 9009;
    static constexpr int kIdLength = 1323;

    CPageInputchar();

    int m_nLength = 0;

    bool OnInitDialog() override;
    // Refuses a length above 255; else writes it, then the base OnApply.
    bool OnApply() override;
};

// Mode, format, result choice, digit counts and source of an input value.
class CPageInputdata : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 228;
    static constexpr int kIdNumeric = 9027;
    static constexpr int kIdText = 9028;
    static constexpr int kIdDec = 9003;
    static constexpr int kIdHex = 9004;
    static constexpr int kIdFloat = 9005;
    static constexpr int kIdUnsigned = 9011;
    static constexpr int kIdResult = 1191;
    static constexpr int kIdTotal = 9029;
    static constexpr int kIdFloatDigits = 9030;
    static constexpr int kIdSource = 1307;

    CPageInputdata();

    int m_nTotalDigits = 0;
    int m_nFloatDigits = 0;
    int m_nMode = -1;
    int m_nFormat = -1;
    int m_nResult = 0;
    int m_nSource = -1;

    // The result list shows "Error" for any result choice but 0, else "Right".
    bool OnInitDialog() override;
    // Refuses a digit count above 255; else writes the result list's
    // selection, mode, format, both digit counts and the source, then the
    // base OnApply.
    bool OnApply() override;
};
