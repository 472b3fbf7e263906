// CRunAboutDlg: the About box (dialog 100) with the runtime's version in
// its static 1002 ("Dravona %s").
#pragma once

#include <string>

#include "platform/gui/Dialog.h"

inline constexpr int kDialogAbout = 100;
inline constexpr int kAboutVersion = 1002;

class CRunAboutDlg : public platform::gui::Dialog {
public:
    CRunAboutDlg(platform::res::DialogTemplate dialogTemplate, std::string version);

    bool OnInitDialog() override;

private:
    std::string m_strVersion;
};
