// CPageRange (dialog 227): the page of the range check statement: the
// checking value, the maximum and the minimum, each limit with its check
// box, and the format of all three. The sheet builder fills the members
// before the sheet runs; OK and Apply write them into the sheet's statement.
#pragma once

#include <string>

#include "platform/gui/PropertySheet.h"

class CPageRange : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 227;
    static constexpr int kIdValue = 1323;
    static constexpr int kIdCheckMax = 9019;
    static constexpr int kIdMax = 9021;
    static constexpr int kIdDec = 9003; // radios: Dec, Hex, Float, Unsigned
    static constexpr int kIdHex = 9004;
    static constexpr int kIdFloat = 9005;
    static constexpr int kIdUnsigned = 9011;
    static constexpr int kIdCheckMin = 9020;
    static constexpr int kIdMin = 9022;

    CPageRange();

    int m_bCheckMin = 0;
    int m_bCheckMax = 0;
    int m_nFormat = -1; // index of the checked format button
    int m_nValue = 0;   // the checking value
    int m_nMin = 0;
    int m_nMax = 0;

    // The three values as texts by the format (1 "%x", 2 "%f" of the bits,
    // 3 "%u", any other "%d"); a limit's edit is enabled while its check
    // box is ticked.
    bool OnInitDialog() override;
    // The three texts read by the format chosen on the page (no number
    // keeps a value; a number beyond 32 bits is refused and nothing is
    // written), then the value, the format, the maximum check and maximum,
    // the minimum check and minimum; the statement is repainted.
    bool OnApply() override;
};
