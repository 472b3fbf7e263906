// The About box (dialog 100): the product and version line, and the owner
// text from custom.dat [OWNER].
#pragma once

#include <string>

#include "platform/gui/Dialog.h"

class CAboutDlg : public platform::gui::Dialog {
public:
    static constexpr int kDialogId = 100;
    static constexpr int kVersionText = 1217;
    static constexpr int kOwnerText = 1216;

    // `versionText` goes into control 1217; the owner text is read from the
    // custom.dat in `programDir`.
    CAboutDlg(platform::res::DialogTemplate dialogTemplate, std::string versionText, std::string programDir);
    bool OnInitDialog() override;

private:
    std::string m_versionText;
    std::string m_programDir;
};

// "<name>\n" then the tel and fax texts each followed by two blanks when
// not empty, the web text, a further "\n" when any of those three is given,
// and the license text.
std::string BuildOwnerText(const std::string& name, const std::string& tel, const std::string& fax,
                           const std::string& web, const std::string& license);
// The owner text from custom.dat [OWNER] name (default: string 194), tel,
// fax, web and license (default: empty), each at most 259 characters.
std::string ReadOwnerText(const std::string& programDir);
