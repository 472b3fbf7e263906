// The pages of the password and spell statements: CPagePassword (dialog
// 232), whether a password is asked and its level, and CPageSpell (dialog
// 299), the spell input state and the number of items. The sheet builder
// fills the members from the statement before the sheet runs; OK and Apply
// write them back into the sheet's statement.
#pragma once

#include "platform/gui/PropertySheet.h"

class CPagePassword : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 232;
    static constexpr int kIdPassword = 1253; // check box "&Password"
    static constexpr int kIdLevel = 9268;    // "Level1" to "Level9"
    static constexpr int kStrLevel = 57956;  // "Level"

    CPagePassword();

    int m_nLevel = 0;    // 0 none, 1 to 9
    int m_bPassword = 0; // the check box: set on init when the level is not 0

    // Fills the list with the nine levels and selects level - 1 (item 0
    // without a password); the list is enabled only while the box is checked.
    bool OnInitDialog() override;
    // The level becomes the selected index + 1 while the box is checked,
    // else 0; the statement takes it and is repainted.
    bool OnApply() override;

private:
    void EnableLevel();
};

class CPageSpell : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 299;
    static constexpr int kIdChinese = 1308; // radios: Chinese, Capital, Normal
    static constexpr int kIdCapital = 1309;
    static constexpr int kIdNormal = 1310;
    static constexpr int kIdCount = 1323;

    CPageSpell();

    int m_nStatus = -1; // index of the checked state button
    int m_nCount = 0;   // number of items

    bool OnInitDialog() override;
    // Refuses a count above the items a statement can number; else the
    // statement takes the state and that many items, every one of them
    // (old or new) with the value 0 and no link.
    bool OnApply() override;
};
