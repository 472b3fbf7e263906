// The print-window page (dialog 285 "Print Window"): name, size, message and
// print direction of a print window, shown in a sheet without Apply
// captioned "Print". It checks nothing.
#pragma once

#include <string>

#include "platform/gui/PropertySheet.h"

class CPagePrintWindow : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 285;
    static constexpr int kNameEdit = 1000, kWidthEdit = 1233, kHeightEdit = 1234, kMessageEdit = 1097,
                         kLeftRight = 9043, kRightLeft = 9044;
    static constexpr int kStrName = 57691; // "Print Window"
    static constexpr int kNoDirection = -1;

    explicit CPagePrintWindow(platform::res::DialogTemplate dialogTemplate);

    bool OnInitDialog() override;
    void OnOK() override;

    std::string m_name;
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::string m_message;
    int m_nDirection = kNoDirection; // 0 left to right, 1 right to left
};

// Runs `page` in the sheet "Print" without Apply; true on OK.
bool RunPrintWindowSheet(CPagePrintWindow& page, platform::gui::Window* parent);
