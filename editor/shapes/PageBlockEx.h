// CPageBlockEx: the "Polygon Block" page (dialog 9004) of the polygon
// block's sheet: the direction of the band as one of four radio buttons and
// the block height. The sheet fills the members from the part; Apply
// writes them into it.
#pragma once

#include "platform/gui/PropertySheet.h"

class CUnitPaintBlockEx;

class CPageBlockEx : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 9004;
    static constexpr int kIdUpDown = 9102;
    static constexpr int kIdDownUp = 9103;
    static constexpr int kIdLeftRight = 1304;
    static constexpr int kIdRightLeft = 9052;
    static constexpr int kIdBlock = 1323;

    CPageBlockEx();

    int m_nBlock = 0;
    int m_nDirection = -1; // the radio index 0..3; -1 none chosen

    void FillFrom(const CUnitPaintBlockEx& block);

    bool OnInitDialog() override;
    // Refused, with the range message and the focus on the edit, for a
    // block height that is no integer.
    bool OnApply() override;
};
