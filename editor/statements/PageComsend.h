// CPageComsend (dialog 9015): the serial port and the content of a COM send
// statement. The sheet builder fills the members from the statement before
// the sheet runs; OK and Apply write them back into the sheet's statement.
#pragma once

#include <string>

#include "platform/gui/PropertySheet.h"

class CPageComsend : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 9015;
    static constexpr int kIdPort = 9078;    // "COM1" to "COM16"
    static constexpr int kIdContent = 9024;
    static constexpr int kPorts = 16;

    CPageComsend();

    int m_nPort = 0; // selected index of the port list
    std::string m_strContent;

    bool OnInitDialog() override;
    // Refuses, with a message naming the limit, a content longer than a
    // statement keeps or one that encodes to more bytes than its record
    // sends; otherwise the statement takes the port and the content.
    bool OnApply() override;
};
