// The pages of the window position's and the XY trend's sheets. Both write
// into their sheet's part; their radio groups are exchanged as the index of
// the selected button in dialog order, -1 when none is selected.
//
// CPageWinpos ("Window", dialog 276): total length, window width and the
// direction. No control marks it modified; Apply runs the base Apply
// first, then writes the three values.
//
// CPageXYTrend ("XY Trend", dialog 131): the pattern. Both radios mark it
// modified; Apply writes the pattern, then runs the base Apply.
#pragma once

#include "platform/gui/PropertySheet.h"

class CUnitWnd;
class CUnitXYTrend;

class CPageWinpos : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 276;
    static constexpr int kIdTotal = 1000;
    static constexpr int kIdWindow = 1323;
    static constexpr int kIdHorizontal = 9056;
    static constexpr int kIdVertical = 1196;

    CPageWinpos();

    int m_nTotalLength = 0;
    int m_nWindowWidth = 0;
    int m_nDirection = -1;

    void FillFrom(const CUnitWnd& unit);

    bool OnInitDialog() override;
    bool OnApply() override;
};

class CPageXYTrend : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 131;
    static constexpr int kIdFold = 9000;
    static constexpr int kIdDot = 9001;

    CPageXYTrend();

    int m_nPattern = -1;

    void FillFrom(const CUnitXYTrend& unit);

    bool OnInitDialog() override;
    bool OnApply() override;
};
