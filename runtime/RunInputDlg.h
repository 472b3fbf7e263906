// CRunInputDlg: the pop-up input (dialog 132), a borderless dialog that lies
// on the requester's rectangle with its one edit (1001) filling it. The edit
// takes at most the requester's length; OK keeps its text in the panel's
// code page, cut to that length.
#pragma once

#include <string>

#include "platform/gui/Dialog.h"

inline constexpr int kDialogInput = 132;
inline constexpr int kInputEdit = 1001;

class CRunInputDlg : public platform::gui::Dialog {
public:
    // `screenRect` in screen pixels; `maxLength` in bytes of the code page.
    CRunInputDlg(platform::res::DialogTemplate dialogTemplate, platform::gui::Rect screenRect, int maxLength);

    bool OnInitDialog() override;
    void OnOK() override;

    // The text taken on OK (empty before).
    const std::string& Text() const { return m_strText; }

private:
    platform::gui::Rect m_screenRect;
    int m_nMaxLength;
    std::string m_strText;
};

// The first `limit` bytes of a text in the panel's code page, never ending
// in half of a double-byte character.
std::string CutCodePageText(const std::string& text, int limit);
