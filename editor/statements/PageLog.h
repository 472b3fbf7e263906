// CPageLog ("Log", dialog 9012): the content text of the log statement in
// edit 9024. A change of the edit marks the page modified; Apply writes the
// text into the sheet's statement (in the project's code page), then runs
// the base Apply. A text of more than 65534 bytes in that code page is
// refused with a message.
#pragma once

#include <string>

#include "platform/gui/PropertySheet.h"

class CPageLog : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 9012;
    static constexpr int kIdContent = 9024;

    CPageLog();

    std::string m_strContent; // UTF-8, as the edit shows it; filled from the statement by its sheet

    bool OnInitDialog() override;
    bool OnApply() override;
};
