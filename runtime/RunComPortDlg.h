// CRunComPortDlg: the Com Port dialog (134). Its two lists (1008 the PLC
// port, 1009 the download port) offer COM1 to COM9 and start at SoftWare.ini
// [ComPort] Main and Slave; however it closes, each list that has a port
// chosen writes it back (a list without one keeps the stored value), and the
// ports open with them at the next start.
#pragma once

#include <string>

#include "platform/gui/Dialog.h"

inline constexpr int kDialogComPort = 134;
inline constexpr int kComPortPlc = 1008;      // [ComPort] Main
inline constexpr int kComPortDownload = 1009; // [ComPort] Slave
inline constexpr int kComPortCount = 9;

class CRunComPortDlg : public platform::gui::Dialog {
public:
    // `softwareIni`: the path of SoftWare.ini.
    CRunComPortDlg(platform::res::DialogTemplate dialogTemplate, std::string softwareIni);

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void Save();

    std::string m_strIni;
};
