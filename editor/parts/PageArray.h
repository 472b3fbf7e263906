// CPageArray: the "Array" page of an array part (dialog 218): the element
// count, the element type and the current index. The sheet fills its
// members from the part before it runs; Apply resizes the part's array and
// sets its index, or refuses values the part or its record cannot hold.
#pragma once

#include "platform/gui/PropertySheet.h"

class CUnitArray;
class UnitView;

class CPageArray : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 218;
    static constexpr int kIdCount = 1323;
    static constexpr int kIdType = 9014;
    static constexpr int kIdIndex = 1164;

    CPageArray();

    int m_nCount = 0;
    int m_nType = 0;
    int m_nIndex = 0;

    // Copies the part's element count, type and index into the members.
    void FillFrom(const CUnitArray& unit);

    bool OnInitDialog() override;
    // Needs 0 <= index < count <= 65535 (and a text size of at most 65535);
    // else "Invalid Value" and nothing is applied.
    bool OnApply() override;
};

// Runs the array part's sheet modally: the "Array" page, then the action
// position page.
void RunArraySheet(CUnitArray& unit, UnitView* view);
