// The pages of the data statements: CPageData (dialog 271), the data
// cell's format and value, and CPageAssign (dialog 288), the assign
// statement's width, string length, format and value texts. The sheet
// builder fills the members from the statement before the sheet runs; OK
// and Apply write them back into the sheet's statement.
#pragma once

#include <string>

#include "platform/gui/PropertySheet.h"

class CPageData : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 271;
    static constexpr int kIdFormat = 9014; // "Dec", "Hex", "Float", "Unsigned"
    static constexpr int kIdValue = 1000;

    CPageData();

    int m_nFormat = -1; // selected index of the Format list
    std::string m_strValue;

    bool OnInitDialog() override;
    // The format from the list (no selection keeps the statement's), then
    // the text read by it ("0x" and "%x", "%f" as its bits, "%i"; no number
    // keeps the value); a number beyond 32 bits is refused and nothing is
    // written. The statement is repainted.
    bool OnApply() override;
};

class CPageAssign : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 288;
    static constexpr int kIdBitLength = 1272; // "BYTE", "WORD", "DWORD", "STRING"
    static constexpr int kIdStrLength = 1323;
    static constexpr int kIdDec = 9003;       // radios: Dec, Hex, Float, Unsigned
    static constexpr int kIdHex = 9004;
    static constexpr int kIdFloat = 9005;
    static constexpr int kIdUnsigned = 9011;
    static constexpr int kIdSource = 1270;
    static constexpr int kIdTarget = 1016;
    static constexpr int kStringWidth = 3;

    CPageAssign();

    int m_nBitLength = -1; // selected index of the Bit Length list
    int m_nStrLength = 0;
    int m_nFormat = -1;    // index of the checked format button
    std::string m_strSource;
    std::string m_strTarget;

    // The string length edit is enabled only for STRING and the format
    // buttons only for the other widths, now and on every change of the
    // width (which alone does not mark the page modified).
    bool OnInitDialog() override;
    // Refuses a string length outside 0..255 and, for the numeric widths,
    // a number text that does not fit the width; otherwise writes the
    // format and the width, for STRING shortens the length to the source
    // text or cuts the text to the length (the page shows the result),
    // then the length and both texts. The view is not repainted.
    bool OnApply() override;

private:
    void EnableForWidth(int width);
};
