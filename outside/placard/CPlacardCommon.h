// CPlacardCommon: the position page of part sheets. The caller fills the
// public members from the part before the sheet runs; the page shows them,
// and on OK or Apply, when the user changed something, stores the edited
// values in the members and hands them to the part of its sheet
// (CProperty::m_pUnit) through the sheet's host.
#pragma once

#include <string>

#include "platform/gui/PropertySheet.h"
#include "platform/Export.h"

VELT_API_BEGIN

class CPlacardCommon : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 30200;
    static constexpr int kIdX = 1001;
    static constexpr int kIdY = 1002;
    static constexpr int kIdWidth = 1003;
    static constexpr int kIdHeight = 1004;
    static constexpr int kIdLocked = 1005;
    static constexpr int kIdAnchor = 1006;
    static constexpr int kMinCoordinate = -32768;
    static constexpr int kMaxCoordinate = 32767;

    // The main device's ini path and the panel folder, as the application gives them.
    CPlacardCommon(std::string deviceIniPath, std::string panelFolder);
    ~CPlacardCommon() override;

    int m_nX = 0;
    int m_nY = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_bLocked = 0;
    int m_bAnchor = 0; // proportional layout: the part follows its parent (layout mode 0)

    const std::string& DeviceIniPath() const { return m_deviceIniPath; }
    const std::string& PanelFolder() const { return m_panelFolder; }

    bool OnInitDialog() override;
    bool OnApply() override;

private:
    std::string m_deviceIniPath;
    std::string m_panelFolder;
    bool m_edited = false;
};

VELT_API_END
