/*
 * Lists the devices of the catalogue and turns the selected row into an ini path and a set of port
 * settings. One class serves both ports: on the download page an extra first row stands for the
 * unused port, so rows and device indexes differ by one there, which DeviceIndex evens out.
 * Choosing a row loads the device's defaults into m_comInfo, the settings dialog may then change
 * them, and OnWizardNext adds the typed station number last.
 */
#include "editor/shell/PageProject2.h"

#include <cstring>

#include "editor/model/SharedFunctionLibrary.h"
#include "editor/shell/WizardCatalogue.h"
#include "editor/shell/WizardPageSupport.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/resources/ResourceModule.h"

namespace gui = platform::gui;
using platform::res::ResString;

ComInfo DeviceComDefaults(const std::string& deviceIni)
{
    const platform::IniFile ini(platform::StoredToNative(deviceIni));
    auto get = [&](const char* key, int def) { return ini.GetInt("Communication", key, def); };
    ComInfo c;
    c.BaudRate = static_cast<uint32_t>(get("BaudRate", 0));
    c.DataBits = static_cast<uint32_t>(get("DataBits", 0));
    c.Parity = static_cast<uint32_t>(get("Parity", 0));
    c.StopBits = static_cast<uint32_t>(get("StopBits", 0));
    c.WaitTime = static_cast<uint16_t>(get("WaitTime", 0));
    c.IsSend = static_cast<uint32_t>(get("IsSend", 1));
    c.ExchangeWord = static_cast<uint32_t>(get("BigIsHighWord", 0));
    c.Retry = static_cast<uint32_t>(get("Retry", 3));
    c.StationNo = static_cast<uint16_t>(ini.GetInt("StationNo", "DeviceDefaultStationNo", 0));
    c.VirtualStation = 0;
    return c;
}

std::string CPageProject2::ParameterText(const ComInfo& c)
{
    // StopBits is a code and not a count: 0 shows "1", 1 shows "1.5" and 2 shows "2". A code above
    // 2 is shown as its number, while a parity above 2 gives an empty text.
    static const char* const kStopBits[] = {"1", "1.5", "2"};
    const std::string parity = c.Parity <= 2 ? ResString(kStrParityNone + static_cast<int>(c.Parity)) : std::string();
    const std::string stop = c.StopBits <= 2 ? kStopBits[c.StopBits] : std::to_string(c.StopBits);
    return std::to_string(c.BaudRate) + ", " + std::to_string(c.DataBits) + ", " + parity + ", " + stop;
}

CPageProject2::CPageProject2(std::string programDir)
    : PropertyPage(WizardTemplate(kTemplateId)), m_programDir(std::move(programDir))
{
}

bool CPageProject2::OnInitDialog()
{
    m_picture.Attach(*this);
    m_picture.Show(LoadPictureFile(platform::JoinPath(m_programDir, "bkImage.bmp")));
    SetItemText(kIdStation, "0");
    SetItemText(kIdPrompt, ResString(m_downloadPort ? kStrSelectDownload : kStrSelectPlc));
    OnSelChange(kIdDeviceList, [this] { OnDeviceChosen(); });
    OnClick(kIdSetting, [this] { OnSetting(); });
    FillList();
    return true;
}

void CPageProject2::FillList()
{
    gui::ListBox* list = GetList(kIdDeviceList);
    if (!list)
        return;
    m_devices = panel::LoadDeviceList(m_programDir).devices;
    if (m_downloadPort)
        list->AddString(ResString(kStrUnusedPort));
    for (const panel::DeviceListEntry& device : m_devices)
        list->AddString(platform::GbkToUtf8(device.deviceName));
    // Only the two item numbers are used here, so no series count is needed.
    const WizardChoices stored = ReadWizardChoices(m_programDir, 0);
    // slaveItem is taken as a device index: -1 selects row 0, the unused port, and 2 selects row
    // 3. A row outside the list falls back to the first one, or to no selection in an empty list.
    int index = m_downloadPort ? stored.slaveItem + 1 : stored.mainItem;
    if (index < 0 || index >= list->GetCount())
        index = list->GetCount() > 0 ? 0 : gui::kNoItem;
    list->SetCurSel(index);
    OnDeviceChosen();
}

int CPageProject2::DeviceIndex() const
{
    const gui::ListBox* list = GetList(kIdDeviceList);
    const int sel = list ? list->GetCurSel() : gui::kNoItem;
    // On the download page row 0 gives -1 and row 1 gives device 0. A missing selection also ends
    // as -1 through the range check below.
    const int device = m_downloadPort ? sel - 1 : sel;
    return device >= 0 && device < static_cast<int>(m_devices.size()) ? device : -1;
}

void CPageProject2::ShowPortSettings(bool show, bool station)
{
    // The station controls need both flags, since a device can have port settings without taking a
    // station number.
    ShowItem(kIdStation, show && station);
    ShowItem(kIdStationLabel, show && station);
    ShowItem(kIdSetting, show);
    ShowItem(kIdParameters, show);
    ShowItem(kIdParametersLabel, show);
}

void CPageProject2::OnDeviceChosen()
{
    const gui::ListBox* list = GetList(kIdDeviceList);
    m_selected = list ? list->GetCurSel() : gui::kNoItem;
    const int device = DeviceIndex();
    if (device < 0) {
        ShowPortSettings(false, false);
        // An empty ini path is what tells the reader of this page that no device is chosen;
        // m_comInfo is left as it was.
        m_deviceIni.clear();
        return;
    }
    const std::string& fileName = m_devices[static_cast<size_t>(device)].fileName;
    // The path keeps backslashes as stored paths do, so it goes through StoredToNative before each
    // file access.
    m_deviceIni = m_programDir + "\\Device\\" + fileName + "\\" + fileName + ".ini";
    // Replaces the whole record, so settings made for a previously selected device do not carry
    // over to this one.
    m_comInfo = DeviceComDefaults(m_deviceIni);
    const bool station =
        platform::ReadIniInt(platform::StoredToNative(m_deviceIni), "StationNo", "PanelWithStationNo", 0) != 0;
    ShowPortSettings(true, station);
    if (station)
        SetItemInt(kIdStation, m_comInfo.StationNo);
    SetItemText(kIdParameters, ParameterText(m_comInfo));
}

// OnSetting copies the bytes of one record over the other in both directions, which needs equal
// sizes.
static_assert(sizeof(FunctionComInfo) == sizeof(ComInfo));

void CPageProject2::OnSetting()
{
    FunctionComInfo edit;
    std::memcpy(&edit, &m_comInfo, sizeof edit);
    const auto changed = SharedFunctionLibrary().OnComInfoSet(edit, Widget());
    // No result or a result of 0 leaves m_comInfo and the shown parameters untouched, because the
    // dialog worked on a copy.
    if (!changed || *changed == 0)
        return;
    std::memcpy(static_cast<void*>(&m_comInfo), &edit, sizeof edit);
    SetItemText(kIdParameters, ParameterText(m_comInfo));
}

bool CPageProject2::OnSetActive()
{
    if (Sheet())
        Sheet()->SetWizardButtons(gui::wizard_buttons::Back | gui::wizard_buttons::Next);
    return true;
}

int CPageProject2::OnWizardNext()
{
    // The field counts only while it is shown. For a device without one, or when the field holds
    // no number, the station number already in m_comInfo stays.
    if (DeviceIndex() >= 0 && GetControl(kIdStation) && GetControl(kIdStation)->IsVisible())
        if (const auto station = GetItemInt(kIdStation))
            m_comInfo.StationNo = static_cast<uint16_t>(*station);
    return 0;
}
