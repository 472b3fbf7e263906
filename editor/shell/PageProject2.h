// The device pages of the project wizard: the device behind the PLC port,
// or (switched to the download port) behind the download port, chosen from
// the device catalogue, with its serial settings and station number.
#pragma once

#include <string>
#include <vector>

#include "editor/panel/DeviceList.h"
#include "editor/project/ComInfo.h"
#include "editor/shell/WizardPageSupport.h"
#include "platform/gui/PropertySheet.h"

class CPageProject2 : public platform::gui::PropertyPage {
public:
    static constexpr int kTemplateId = 194;
    static constexpr int kIdDeviceList = 1129;
    static constexpr int kIdPrompt = 16009;
    static constexpr int kIdStation = 1323;
    static constexpr int kIdStationLabel = 1324;
    static constexpr int kIdSetting = 9040;
    static constexpr int kIdParameters = 24004;
    static constexpr int kIdParametersLabel = 24005;
    static constexpr int kStrUnusedPort = 399;        // "Unuse Downlad Port"
    static constexpr int kStrSelectPlc = 57890;       // "Please select port PLC device:"
    static constexpr int kStrSelectDownload = 57891;  // "Please select port Download Device:"
    static constexpr int kStrParityNone = 58038;      // "None", then "Odd", "Even"

    explicit CPageProject2(std::string programDir);
    // Makes this the download port's page (before the sheet runs).
    void SetDownloadPort(bool download = true) { m_downloadPort = download; }
    bool IsDownloadPort() const { return m_downloadPort; }

    bool OnInitDialog() override;
    // Offers Back and Next: a device page always follows another page.
    bool OnSetActive() override;
    int OnWizardNext() override;

    // The selected list index as decimal text; on the download page the
    // index counts the "not used" entry in front.
    std::string GetSelectedItem() const { return std::to_string(m_selected); }
    // The chosen device's ini file (program folder in front); empty for a
    // download page left at "not used".
    const std::string& GetDeviceIniPath() const { return m_deviceIni; }
    void GetComSettings(ComInfo* out) const { *out = m_comInfo; }
    const platform::gui::Bitmap& GetShownPicture() const { return m_picture.Shown(); }

    // "9600, 8, Even, 1": baud rate, data bits, parity name, stop bits.
    static std::string ParameterText(const ComInfo& info);

private:
    void FillList();
    void OnDeviceChosen();
    void ShowPortSettings(bool show, bool station);
    void OnSetting();
    int DeviceIndex() const; // into m_devices; -1 for "not used" or none

    std::string m_programDir;
    PagePicture m_picture; // bkImage.bmp of the program folder
    bool m_downloadPort = false;
    std::vector<panel::DeviceListEntry> m_devices;
    std::string m_deviceIni;
    int m_selected = 0;
    ComInfo m_comInfo;
};

// The defaults of a device's port from its ini file: [Communication]
// BaudRate, DataBits, Parity, StopBits, WaitTime (0 each), IsSend (1),
// BigIsHighWord (0), Retry (3); [StationNo] DeviceDefaultStationNo (0);
// virtual station 0.
ComInfo DeviceComDefaults(const std::string& deviceIni);
