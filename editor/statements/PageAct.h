// CPageAct: the page of a statement whose only setting is its value
// (dialog 221): the port caption in static 1167 and the value as text in
// edit 1000. The sheet builder fills the caption and the value text (and
// the range the statement's record can carry) before the sheet runs. On OK
// or Apply the page reads the text back into the statement's m_nValue:
// as hexadecimal for the User Input and Location Command Input statements,
// as a decimal integer for every other statement.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gui/PropertySheet.h"

class CPageAct : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 221;
    static constexpr int kIdCaption = 1167;
    static constexpr int kIdValue = 1000;

    CPageAct();

    std::string m_strCaption; // the port caption (static 1167)
    std::string m_strValue;   // the value as text (edit 1000)
    // The numbers the statement's record carries; a number read outside
    // them is refused with a message. Hexadecimal texts are compared as
    // their unsigned 32-bit pattern. By default every 32-bit number, signed
    // or unsigned.
    int64_t m_nMin = INT32_MIN;
    int64_t m_nMax = UINT32_MAX;
    // The range of an unsigned field of `width` bytes (1, 2 or 4).
    void SetUnsignedWidth(int width);

    bool OnInitDialog() override;
    bool OnApply() override;

    // What reading a text gives for a statement of class type `typeId`:
    // Stored (value set), Kept (the old value stays, without a message) or
    // Refused (out of range: a message, and the old value stays).
    enum class ReadResult { Stored, Kept, Refused };
    ReadResult ReadValue(int typeId, const std::string& text, int& value) const;
    // True for the classes whose page reads hexadecimal.
    static bool ReadsHex(int typeId);
};
