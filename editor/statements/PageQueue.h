// The pages of the data queue statements: CPageQueue (dialog 292), the
// queue's count, entry length, base, head and tail; CPagePick (293), the
// pick statement's queue and entries; CPageLocate (309), the location
// statement's count and function id; CPageSearch (310), the search
// direction. The statement fills the members before its sheet runs; OK and
// Apply write them back into the sheet's statement. Every change of a
// field marks the page modified.
#pragma once

#include <cstdint>

#include "platform/gui/PropertySheet.h"

class CUnitActQueue;
class CUnitActQueuePick;

class CPageQueue : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 292;
    static constexpr int kIdBase = 1292;
    static constexpr int kIdLength = 1296;
    static constexpr int kIdCount = 1302;
    static constexpr int kIdHead = 1293;
    static constexpr int kIdTail = 1294;

    CPageQueue();

    int m_nBase = 0;
    int m_nLength = 0;
    int m_nCount = 0;
    int m_nHead = 0;
    int m_nTail = 0;

    // The members from the statement's queue values.
    void Fill(const CUnitActQueue& queue);

    bool OnInitDialog() override;
    // Signed integers each; a Length that the record holds in one byte
    // outside 0..255 is refused and nothing is written. Stores Count as the
    // Data Number, Length as the Data Length, Base, Head and Tail.
    bool OnApply() override;
};

class CPagePick : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 293;
    static constexpr int kIdCount = 1302;
    static constexpr int kIdPickingUnits = 1295;
    static constexpr int kIdLength = 1296;
    static constexpr int kIdBitType = 9014; // "Bool", "Byte", "Word", "DWord", "String"
    static constexpr int kIdBase = 1292;
    static constexpr int kIdHead = 1293;
    static constexpr int kIdTail = 1294;
    static constexpr int kIdStringLength = 1348;

    CPagePick();

    uint32_t m_dwCount = 0;
    int m_nPickingUnits = 0;
    int m_nLength = 0;
    int m_nBitType = -1;
    int m_nBase = 0;
    int m_nHead = 0;
    int m_nTail = 0;
    int m_nStringLength = 0;

    // The members from the statement.
    void Fill(const CUnitActQueuePick& pick);

    bool OnInitDialog() override;
    // Count unsigned, the others signed; Picking Units and the String
    // length outside 0..65535 and a Length outside 0..255 are refused and
    // nothing is written. Picking Units and the String length are stored
    // in their 16 bits, the type as its low byte.
    bool OnApply() override;
};

class CPageLocate : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 309;
    static constexpr int kIdCounts = 1323;
    static constexpr int kIdFunctionId = 1354;

    CPageLocate();

    int m_nCounts = 0;
    int m_nFunctionId = 0;

    bool OnInitDialog() override;
    // Signed integers; stores them as Counts and Control.
    bool OnApply() override;
};

class CPageSearch : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 310;
    static constexpr int kIdForward = 9044;
    static constexpr int kIdBack = 9043;

    CPageSearch();

    int m_nDirection = -1; // index of the checked button: 0 forward, 1 back

    bool OnInitDialog() override;
    // Stores the index's low byte as the direction.
    bool OnApply() override;
};
