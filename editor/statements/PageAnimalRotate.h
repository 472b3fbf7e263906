// CPageAnimalRotate (dialog 9075): the page of the rotate animation
// statement: the period, the sequence as a list of states (Random) or a
// range (Continue), and the enable, repeat, wrap and reset check boxes.
// The sheet builder fills the members before the sheet runs; OK and Apply
// write them into the sheet's statement.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/PropertySheet.h"

// The states of a list text: split at every comma from the left (a comma
// at the very end adds no part; an empty text is one part), each part read
// by its leading decimal number, 0 when it has none.
std::vector<int64_t> ParseStateList(std::string_view text);
// The states written with "%d" and joined by commas.
std::string StateListText(const std::vector<int>& states);

class CPageAnimalRotate : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 9075;
    static constexpr int kIdPeriod = 2007;
    static constexpr int kIdRandom = 9142;   // first radio: index 0, the list
    static constexpr int kIdStates = 9024;
    static constexpr int kIdContinue = 9141; // index 1, the range
    static constexpr int kIdStart = 1017;
    static constexpr int kIdEnd = 1116;
    static constexpr int kIdEnable = 9385;
    static constexpr int kIdRepeat = 9386;
    static constexpr int kIdWrap = 9384;
    static constexpr int kIdReset = 9398;

    CPageAnimalRotate();

    int m_bEnable = 0; // the permit value
    int m_bRepeat = 0;
    int m_bWrap = 0;
    int m_bReset = 0;  // the reset value
    int m_nPeriod = 0; // tenths of a second
    int m_nMode = -1;  // 0 list (Random), 1 range (Continue)
    int m_nStart = 0;
    int m_nEnd = 0;
    std::string m_strStates;

    // Random enables the list and disables Start and End, Continue the
    // opposite; the wrap box is enabled only while Repeat is on. Every
    // edit but the choice of Random or Continue marks the page modified.
    bool OnInitDialog() override;
    // Refuses a period, start, end or state outside 0..65535 and more than
    // 255 states (nothing is written); otherwise writes the flags, the
    // period and the mode, then the range or the list.
    bool OnApply() override;

private:
    void EnableForMode(int mode);
    bool ReadNumber(int id, int& value);
};
