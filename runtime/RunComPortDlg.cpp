/*
 * Ties two port lists to two ini keys through one table, which drives both the filling in
 * OnInitDialog and the writing in Save. The file counts ports from 1, the lists from 0.
 */
#include "runtime/RunComPortDlg.h"

#include "platform/IniFile.h"

namespace {

constexpr const char* kSection = "ComPort";

struct PortList {
    int id;
    const char* key;
};
constexpr PortList kLists[] = {{kComPortPlc, "Main"}, {kComPortDownload, "Slave"}};

} // namespace

CRunComPortDlg::CRunComPortDlg(platform::res::DialogTemplate dialogTemplate, std::string softwareIni)
    : Dialog(std::move(dialogTemplate)), m_strIni(std::move(softwareIni))
{
}

bool CRunComPortDlg::OnInitDialog()
{
    for (const PortList& list : kLists) {
        platform::gui::ComboBox* combo = GetCombo(list.id);
        // A template without one of the lists still serves the other.
        if (!combo)
            continue;
        for (int n = 1; n <= kComPortCount; ++n)
            combo->AddString("COM" + std::to_string(n));
        // A missing key reads as 0 and becomes -1; a stored 12 becomes 11. Both fall outside 0 to
        // 8 and leave the list without a choice.
        const int selection = platform::ReadIniInt(m_strIni, kSection, list.key, 0) - 1;
        combo->SetCurSel(selection >= 0 && selection < kComPortCount ? selection : platform::gui::kNoItem);
    }
    return true;
}

void CRunComPortDlg::OnOK()
{
    Save();
    Dialog::OnOK();
}

void CRunComPortDlg::OnCancel()
{
    // Cancelling does not discard a changed choice.
    Save();
    Dialog::OnCancel();
}

// A list without a choice keeps what the file holds: writing its index + 1
// would store 0, and the next start would open COM0.
void CRunComPortDlg::Save()
{
    for (const PortList& list : kLists) {
        const platform::gui::ComboBox* combo = GetCombo(list.id);
        const int selection = combo ? combo->GetCurSel() : platform::gui::kNoItem;
        if (selection >= 0)
            platform::WriteIniString(m_strIni, kSection, list.key, std::to_string(selection + 1));
    }
}
