// The two pages of the trend map's sheet. Both write into the trend map
// that is their sheet's part, on OK and Apply; their radio groups are
// exchanged as the index of the selected button in dialog order, -1 when
// none is selected.
//
// CPageTrendView ("Aspect", dialog 290): pattern, alignment and direction.
// Its Apply repaints the sheet's view.
//
// CPageTrendData ("Trend Map", dialog 291): the total count (0 to 65535,
// checked: a refusal keeps the page), the value width, the order and the
// reference point.
#pragma once

#include "platform/gui/PropertySheet.h"

class CUnitTrend;
class UnitView;

class CPageTrendView : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 290;
    static constexpr int kIdHorizon = 1277;
    static constexpr int kIdVertical = 1278;
    static constexpr int kIdFold = 9000;
    static constexpr int kIdDot = 9001;
    static constexpr int kIdColumn = 9002;
    static constexpr int kIdHead = 1143;
    static constexpr int kIdMiddle = 1144;
    static constexpr int kIdTail = 1145;

    CPageTrendView();

    int m_nPattern = -1;
    int m_nAlign = -1;
    int m_nDirection = -1;

    void FillFrom(const CUnitTrend& unit);

    bool OnInitDialog() override;
    bool OnApply() override;
};

class CPageTrendData : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 291;
    static constexpr int kIdCount = 1323;
    static constexpr int kIdByte = 1284;
    static constexpr int kIdWord = 1285;
    static constexpr int kIdDWord = 1283;
    static constexpr int kIdLeftRight = 9043;
    static constexpr int kIdRightLeft = 9044;
    static constexpr int kIdBottomRight = 9052;
    static constexpr int kIdBottomLeft = 1304;
    static constexpr int kMaxCount = 65535;

    CPageTrendData();

    int m_nDataType = -1;
    int m_nOrder = -1;
    int m_nTotalCount = 0;
    int m_nRefPoint = -1;

    void FillFrom(const CUnitTrend& unit);

    bool OnInitDialog() override;
    // Leaving the page exchanges it: a count out of range keeps it shown.
    bool OnKillActive() override;
    bool OnApply() override;

private:
    // Reads the controls into the members; false (with a message) when the
    // count is not a whole number from 0 to 65535.
    bool Exchange();
};

// Runs the trend map's own sheet modally: view, data, colour and position pages.
int RunTrendSheet(CUnitTrend& unit, UnitView* view);
