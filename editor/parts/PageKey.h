// CPageKey: the "Key" page of the key part (dialog 223): the kind (touch or
// enter key), the touch key's width and height, and the enter key's code
// from the panel's key names, or none with "&Setting". The key names and
// the full key list come from the function library; the key code is the
// position of the chosen name in the full list, 255 for none.
#pragma once

#include <string>
#include <vector>

#include "platform/gui/PropertySheet.h"

class CUnitKey;

class CPageKey : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 223;
    static constexpr int kIdKind = 1174;
    static constexpr int kIdWidth = 1233;
    static constexpr int kIdHeight = 1234;
    static constexpr int kIdSetting = 1253;
    static constexpr int kIdCode = 1007;
    static constexpr int kKindTouch = 0;
    static constexpr int kKindEnter = 1;

    CPageKey();

    int m_nKind = kKindTouch;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_bSetting = 0;
    int m_nKeyCode = 0;
    std::vector<std::string> m_allCodes; // the text of every key code, by code

    // The part's kind, size and key code.
    void FillFrom(const CUnitKey& unit);

    bool OnInitDialog() override;
    // Kind, size and key code into the part; the view repaints.
    bool OnApply() override;

    // The key code of the chosen name: its first position in the full list;
    // 255 when the list holds no such text.
    int CodeOfName(const std::string& name) const;

private:
    // The enabling of the kind now chosen.
    void ShowKind();
    void SettingClicked();
};
