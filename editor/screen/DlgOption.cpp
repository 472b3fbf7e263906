/*
 * Moves the option members into the controls when the dialog opens and back into the members on
 * OK. OnOK collects the port and the period in locals, lets ReadFields check the numbers, and
 * stores everything only when all are accepted. The download and secure-code flags are the
 * exception: their click handlers store them at once, because UpdateSecureEnabling works from the
 * members and not from the buttons.
 */
#include "editor/screen/DlgOption.h"

#include <climits>
#include <cstdio>

#include "outside/propsy/PageFields.h"
#include "platform/resources/ResourceModule.h"

CDlgOption::CDlgOption(platform::gui::Window* parent) : Dialog(platform::res::DialogOrEmpty(kDialogId), parent) {}

// For example, 300000 ms is 5 minutes and gives entry 3, while 240000 ms matches no entry and
// gives the last, 7 (60 minutes).
int CDlgOption::PeriodEntry(int periodMs)
{
    // Autosave off still selects a period, so ticking the box later starts from 1 minute instead
    // of an empty choice.
    if (periodMs == 0)
        return 0;
    for (int i = 0; i < kPeriodCount; ++i)
        if (kPeriodMinutes[i] * kMillisecondsPerMinute == periodMs)
            return i;
    return kPeriodCount - 1;
}

int CDlgOption::PortEntry(const std::string& port)
{
    // "COM3" gives 2 and "COM17" gives -1. Text after the number is not looked at, so "COM3:" also
    // gives 2.
    int n = 0;
    if (std::sscanf(port.c_str(), "COM%d", &n) != 1 || n < 1 || n > kPortCount)
        return -1;
    return n - 1;
}

bool CDlgOption::OnInitDialog()
{
    if (platform::gui::ComboBox* ports = GetCombo(kIdComPort)) {
        for (int n = 1; n <= kPortCount; ++n) {
            char text[16];
            std::snprintf(text, sizeof text, "COM%d", n);
            ports->AddString(text);
        }
        // An unknown port gives -1, which leaves the combo without a choice; OnOK then keeps the
        // port text as it was.
        ports->SetCurSel(PortEntry(m_strComPort));
    }
    if (platform::gui::ComboBox* periods = GetCombo(kIdPeriod)) {
        for (int minutes : kPeriodMinutes)
            periods->AddString(std::to_string(minutes));
        periods->SetCurSel(PeriodEntry(m_nSavePeriod));
    }
    CheckButton(kIdAutoSave, m_nSavePeriod != 0 ? 1 : 0);
    EnableItem(kIdPeriod, m_nSavePeriod != 0);

    SetItemInt(kIdMoveGrid, m_nMoveGrid);
    SetItemInt(kIdGridSpacing, m_nGridSpacing);
    SetItemInt(kIdZoomRatio, m_nZoomRatio);
    SetItemInt(kIdHitKeyErrors, m_nHitKeyErrors);
    SetItemInt(kIdSecureCodeValue, m_nSecureCodeValue);
    CheckButton(kIdOptimize, m_bOptimize ? 1 : 0);
    CheckButton(kIdDownloadAll, m_bDownloadAll ? 1 : 0);
    CheckButton(kIdSecureCode, m_bSecureCode ? 1 : 0);
    CheckButton(kIdUndo, m_bUndo ? 1 : 0);
    CheckButton(kIdShowMouseCursor, m_bShowMouseCursor ? 1 : 0);
    UpdateSecureEnabling();

    OnClick(kIdAutoSave, [this] { EnableItem(kIdPeriod, IsButtonChecked(kIdAutoSave) != 0); });
    OnClick(kIdDownloadAll, [this] {
        m_bDownloadAll = IsButtonChecked(kIdDownloadAll);
        UpdateSecureEnabling();
    });
    OnClick(kIdSecureCode, [this] {
        m_bSecureCode = IsButtonChecked(kIdSecureCode);
        UpdateSecureEnabling();
    });
    return true;
}

void CDlgOption::UpdateSecureEnabling()
{
    // The value needs both flags, so clearing the download box disables it even while the
    // secure-code flag stays set.
    EnableItem(kIdSecureCode, m_bDownloadAll != 0);
    EnableItem(kIdSecureCodeValue, m_bDownloadAll != 0 && m_bSecureCode != 0);
}

bool CDlgOption::ReadFields()
{
    // Into locals first: a refused field leaves every member as it was.
    int moveGrid = m_nMoveGrid, gridSpacing = m_nGridSpacing, zoom = m_nZoomRatio, hitKeys = m_nHitKeyErrors;
    uint32_t secureCode = m_nSecureCodeValue;
    // The checks stop at the first refused field. The secure code is read even while its edit is
    // disabled.
    if (!propsy::ReadIntField(*this, kIdMoveGrid, kMinGrid, kMaxGrid, moveGrid)
        || !propsy::ReadIntField(*this, kIdGridSpacing, kMinGrid, kMaxGrid, gridSpacing)
        || !propsy::ReadIntField(*this, kIdZoomRatio, 1, INT_MAX, zoom)
        || !propsy::ReadIntField(*this, kIdHitKeyErrors, 0, INT_MAX, hitKeys)
        || !propsy::ReadUnsignedField(*this, kIdSecureCodeValue, secureCode))
        return false;
    m_nMoveGrid = moveGrid;
    m_nGridSpacing = gridSpacing;
    m_nZoomRatio = zoom;
    m_nHitKeyErrors = hitKeys;
    m_nSecureCodeValue = secureCode;
    m_bOptimize = IsButtonChecked(kIdOptimize);
    m_bDownloadAll = IsButtonChecked(kIdDownloadAll);
    m_bSecureCode = IsButtonChecked(kIdSecureCode);
    m_bUndo = IsButtonChecked(kIdUndo);
    m_bShowMouseCursor = IsButtonChecked(kIdShowMouseCursor);
    return true;
}

void CDlgOption::OnOK()
{
    const platform::gui::ComboBox* ports = GetCombo(kIdComPort);
    const platform::gui::ComboBox* periods = GetCombo(kIdPeriod);
    std::string port = m_strComPort;
    if (ports && ports->GetCurSel() >= 0)
        port = ports->GetLBText(ports->GetCurSel()); // none chosen: the old port stays
    int period = 0;
    // The period stays 0, meaning off, unless the box is ticked and an entry is chosen; entry 3
    // gives 5 * 60000 = 300000 ms.
    if (IsButtonChecked(kIdAutoSave) && periods && periods->GetCurSel() >= 0)
        period = kPeriodMinutes[periods->GetCurSel()] * kMillisecondsPerMinute;
    // A refused number leaves the dialog open, with the port and the period not yet stored.
    if (!ReadFields())
        return;
    m_strComPort = port;
    m_nSavePeriod = period;
    EndDialog(platform::gui::result::Ok);
}
