// CDlgOption: the "Option" dialog (255). The caller fills the public members
// before the run and reads them after OK: the grid steps, the default serial
// port, the autosave period, the zoom ratio of new views, and the project's
// hit-key error limit, merge, download, secure-code, undo and mouse-cursor
// options. The secure code is the panel's upload check value: its edit is
// masked.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gui/Dialog.h"

class CDlgOption : public platform::gui::Dialog {
public:
    static constexpr int kDialogId = 255;
    static constexpr int kIdMoveGrid = 9007;
    static constexpr int kIdGridSpacing = 9008;
    static constexpr int kIdComPort = 9078;
    static constexpr int kIdAutoSave = 1253;
    static constexpr int kIdPeriod = 9058;
    static constexpr int kIdZoomRatio = 1323;
    static constexpr int kIdHitKeyErrors = 9024;
    static constexpr int kIdOptimize = 23017;
    static constexpr int kIdDownloadAll = 9142;
    static constexpr int kIdSecureCodeValue = 9338;
    static constexpr int kIdSecureCode = 1254;
    static constexpr int kIdUndo = 9398;
    static constexpr int kIdShowMouseCursor = 9384;

    static constexpr int kMinGrid = 2;
    static constexpr int kMaxGrid = 50;
    static constexpr int kPortCount = 16;
    // The autosave periods offered, in minutes.
    static constexpr int kPeriodMinutes[8] = {1, 2, 3, 5, 10, 15, 30, 60};
    static constexpr int kPeriodCount = 8;
    static constexpr int kMillisecondsPerMinute = 60000;

    explicit CDlgOption(platform::gui::Window* parent = nullptr);

    // ---- Fields, in declaration order ---------------------------------------
    int m_nMoveGrid = kMinGrid;
    int m_nGridSpacing = kMinGrid;
    std::string m_strComPort = "COM1";
    int m_nSavePeriod = 0;            // milliseconds, 0 = off
    int m_nZoomRatio = 100;           // per cent
    int m_nHitKeyErrors = 10;
    int m_bOptimize = 1;
    int m_bDownloadAll = 0;
    uint32_t m_nSecureCodeValue = 0;
    int m_bSecureCode = 0;
    int m_bUndo = 1;
    int m_bShowMouseCursor = 0;

    bool OnInitDialog() override;
    void OnOK() override;

    // The entry of the period combo for a period in milliseconds: the first
    // whose minutes match, else the last; the first for 0.
    static int PeriodEntry(int periodMs);
    // The entry of the port combo for a port text "COM<n>" (n - 1), or -1
    // when the text names no port from 1 to 16.
    static int PortEntry(const std::string& port);

private:
    // 1254 only while "Down load All" is checked, 9338 only while both are.
    void UpdateSecureEnabling();
    bool ReadFields();
};
