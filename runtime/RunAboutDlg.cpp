#include "runtime/RunAboutDlg.h"

CRunAboutDlg::CRunAboutDlg(platform::res::DialogTemplate dialogTemplate, std::string version)
    : Dialog(std::move(dialogTemplate)), m_strVersion(std::move(version))
{
}

bool CRunAboutDlg::OnInitDialog()
{
    std::string text = GetItemText(kAboutVersion);
    if (const size_t at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, m_strVersion);
    SetItemText(kAboutVersion, text);
    return true;
}
