// CPageBlock: the "Block" page of a block part (dialog 275): the horizontal
// and vertical alignment and the block's width and height. The sheet fills
// its members from the part before it runs; OK or Apply writes them into
// the sheet's part and repaints the sheet's view.
#pragma once

#include "platform/gui/PropertySheet.h"

class CUnitBlock;
class UnitView;

class CPageBlock : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 275;
    static constexpr int kIdLeft = 1143;
    static constexpr int kIdCenter = 1144;
    static constexpr int kIdRight = 1145;
    static constexpr int kIdTop = 1146;
    static constexpr int kIdMiddle = 1147;
    static constexpr int kIdBottom = 1148;
    static constexpr int kIdWidth = 1233;
    static constexpr int kIdHeight = 1234;

    CPageBlock();

    int m_nHAlign = -1; // -1: no radio checked
    int m_nVAlign = -1;
    int m_nBlockWidth = 0;
    int m_nBlockHeight = 0;

    // Copies the part's alignments and block size into the members.
    void FillFrom(const CUnitBlock& unit);

    bool OnInitDialog() override;
    bool OnApply() override;

private:
    void ReadControls();
};

// Runs the block part's sheet modally: the "Block" page, the colour page and
// the position page, in this order. Answers the sheet's result.
int RunBlockSheet(CUnitBlock& unit, UnitView* view);
