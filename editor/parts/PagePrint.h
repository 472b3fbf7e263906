// CPagePrint: the "Print" page of a print part (dialog 284): the direction
// it prints in. The sheet sets the direction before it runs; OK or Apply
// writes it into the sheet's part.
#pragma once

#include "platform/gui/PropertySheet.h"

class CPagePrint : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 284;
    static constexpr int kIdLeftRight = 9043; // "&Left-Right": direction 0
    static constexpr int kIdRightLeft = 9044; // "&Right-Left": direction 1

    CPagePrint();

    int m_nDirection = -1; // -1: no radio checked

    bool OnInitDialog() override;
    bool OnApply() override;
};
