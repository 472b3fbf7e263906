// The alarm-window dialog (dialog 280 "Warn Window"): name, size and message
// of an alarm window, the register of its trigger (device or panel memory,
// bit object, field values, station) and how often the window pops up again.
// An empty name, or a width or height of 0 or less or above the panel's, is
// refused with the focus on the field, and the dialog stays open. The field
// controls are Devopt's, through the library the project keeps loaded:
// without it they stay empty and the register keeps the values handed over;
// a field that holds no number of its object is refused like the size.
#pragma once

#include <cstdint>
#include <string>

#include "outside/devopt/DeviceObject.h"
#include "platform/gui/Dialog.h"

namespace panel {
struct DeviceObjectTables;
}

class CDlgWarn : public platform::gui::Dialog {
public:
    static constexpr int kDialogId = 280;
    static constexpr int kNameEdit = 1000, kWidthEdit = 1233, kHeightEdit = 1234, kMessageEdit = 1097,
                         kObjectCombo = 1264, kStationEdit = 1263, kFieldEdit = 1265, kFieldCombo = 1266,
                         kPopCombo = 9058;
    static constexpr int kStrName = 57696;        // "Alarm Window"
    static constexpr int kStrNameEmpty = 57692;   // "Name is empty"
    static constexpr int kStrBadWidth = 57694;    // "Invalid screen width"
    static constexpr int kStrBadHeight = 57695;   // "Invalid screen height"
    static constexpr int kStrNewScreen = 57693;   // "New Screen"
    static constexpr int kStrFirstPeriod = 57697; // "No repeat pop", then the seven periods
    static constexpr const char* kBadFieldText = "Invalid register address";
    static constexpr uint16_t kNoField = 0xFFFF;
    static constexpr int kPeriods = 8;
    static constexpr int kPeriodSeconds[kPeriods] = {0, 5, 10, 30, 60, 300, 600, 1800};

    // `tables`: the project's device objects (borrowed, may be null).
    CDlgWarn(platform::res::DialogTemplate dialogTemplate, int panelWidth, int panelHeight,
             const panel::DeviceObjectTables* tables, platform::gui::Window* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;

    // The pop period's combo index of a stored value (0 for a value that is
    // none of the choices), and the seconds of an index.
    static int PeriodIndex(int seconds);
    static int PeriodSeconds(int index);
    // The string id of the message refusing these values, or 0; `field` is
    // set to the control that takes the focus.
    int Refusal(int& field) const;

    std::string m_name;
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::string m_message;
    // The trigger's register.
    bool m_bDevice = false;
    int m_nObject = 0;
    uint16_t m_nField1 = 0;
    uint16_t m_nField2 = kNoField;
    int m_nStation = 0;
    int m_nPopPeriod = 0; // seconds

private:
    void FillObjects();
    // The object combo's choice into the register; true when one is chosen.
    bool TakeObject();
    void ObjectChosen();
    void ReadFields();
    // Devopt's field controls into the register's field values; false, with
    // the bad control's id in `field`, when one holds no number of its field.
    bool ReadFieldControls(int& field);
    const devopt::DeviceObjectList& ObjectsOfRegister() const;
    template <class F> F* Devopt(const char* entry) const;

    int m_panelWidth;
    int m_panelHeight;
    const panel::DeviceObjectTables* m_tables;
};
