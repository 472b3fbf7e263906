// CPageHorsePosition ("Position", dialog 9060): the scroll text band's
// place down the screen ("PosY", edit 1115) and its height (edit 1234). A
// change of either marks the page modified; Apply runs the base Apply,
// then writes both into the sheet's part and repaints the view.
#pragma once

#include "platform/gui/PropertySheet.h"

class CUnitScrollText;

class CPageHorsePosition : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 9060;
    static constexpr int kIdPosY = 1115;
    static constexpr int kIdHeight = 1234;

    CPageHorsePosition();

    int m_nPosY = 0;
    int m_nHeight = 0;

    void FillFrom(const CUnitScrollText& unit);

    bool OnInitDialog() override;
    bool OnApply() override;
};
