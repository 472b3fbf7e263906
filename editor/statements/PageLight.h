// CPageLight (dialog 281 "LED"): the LED numbers of the Light statement,
// one list item each, edited in place: a double click places the edit over
// the item, and the edit's text replaces the item when the edit loses the
// focus. Add appends "0" (up to 255 items), Delete removes the selected
// item or the last one. Every change marks the page modified.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gui/PropertySheet.h"

class CPageLight : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 281;
    static constexpr int kIdList = 1129;
    static constexpr int kIdEdit = 1323;
    static constexpr int kIdAdd = 3003;
    static constexpr int kIdDelete = 3004;

    CPageLight();

    std::vector<uint8_t> m_leds; // filled from the statement by its sheet

    bool OnInitDialog() override;
    // Each item read by its leading decimal number (none gives 0); an item
    // outside 0..255 is refused with a message naming it and nothing is
    // written. Else the list becomes the statement's.
    bool OnApply() override;

private:
    void OnAdd();
    void OnDelete();
    void OnEditItem();
    void OnEditDone();
    void EnableAdd();
};
