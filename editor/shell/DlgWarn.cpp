#include "editor/shell/DlgWarn.h"

#include <algorithm>

#include "editor/panel/DeviceObjects.h"
#include "editor/shell/DialogInt.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Prompt.h"
#include "platform/resources/ResourceModule.h"

namespace {

// An object combo item's data: the device flag and the object number.
constexpr intptr_t kDeviceBit = 0x100;

intptr_t ObjectData(bool device, int object)
{
    return (device ? kDeviceBit : 0) | (object & 0xFF);
}

} // namespace

CDlgWarn::CDlgWarn(platform::res::DialogTemplate dialogTemplate, int panelWidth, int panelHeight,
                   const panel::DeviceObjectTables* tables, platform::gui::Window* parent)
    : Dialog(std::move(dialogTemplate), parent), m_name(platform::res::ResString(kStrName)),
      m_panelWidth(panelWidth), m_panelHeight(panelHeight), m_tables(tables)
{
}

int CDlgWarn::PeriodIndex(int seconds)
{
    const int* end = kPeriodSeconds + kPeriods;
    const int* found = std::find(kPeriodSeconds, end, seconds);
    return found == end ? 0 : static_cast<int>(found - kPeriodSeconds);
}

int CDlgWarn::PeriodSeconds(int index)
{
    return index >= 0 && index < kPeriods ? kPeriodSeconds[index] : 0;
}

bool CDlgWarn::OnInitDialog()
{
    SetItemText(kNameEdit, m_name);
    SetItemInt(kWidthEdit, m_nWidth);
    SetItemInt(kHeightEdit, m_nHeight);
    SetItemText(kMessageEdit, m_message);
    SetItemInt(kStationEdit, m_nStation);
    FillObjects();
    if (platform::gui::ComboBox* pop = GetCombo(kPopCombo)) {
        pop->ResetContent();
        for (int i = 0; i < kPeriods; ++i)
            pop->AddString(platform::res::ResString(kStrFirstPeriod + i));
        pop->SetCurSel(PeriodIndex(m_nPopPeriod));
    }
    OnSelChange(kObjectCombo, [this] { ObjectChosen(); });
    ObjectChosen();
    return true;
}

// The bit objects of the main device, then of the panel, by name.
void CDlgWarn::FillObjects()
{
    platform::gui::ComboBox* combo = GetCombo(kObjectCombo);
    if (!combo)
        return;
    combo->ResetContent();
    if (!m_tables)
        return;
    const intptr_t current = ObjectData(m_bDevice, m_nObject);
    for (const bool device : {true, false})
        for (const devopt::DeviceObjectEntry& e : device ? m_tables->mainObjects : m_tables->panelObjects) {
            if (e.record.unitType != 0)
                continue;
            const int at = combo->AddString(std::string(e.record.name, strnlen(e.record.name, sizeof e.record.name)));
            combo->SetItemData(at, ObjectData(device, e.record.objectId));
            if (ObjectData(device, e.record.objectId) == current)
                combo->SetCurSel(at);
        }
}

// The station is given only for a device register, and only when the
// project configures a default station.
void CDlgWarn::ObjectChosen()
{
    if (const platform::gui::ComboBox* combo = GetCombo(kObjectCombo); combo && combo->GetCurSel() >= 0) {
        const intptr_t data = combo->GetItemData(combo->GetCurSel());
        m_bDevice = (data & kDeviceBit) != 0;
        m_nObject = static_cast<int>(data & 0xFF);
    }
    EnableItem(kStationEdit, m_bDevice && m_tables && m_tables->defaultStationNo != -1);
}

void CDlgWarn::ReadFields()
{
    m_name = GetItemText(kNameEdit);
    m_nWidth = DialogInt(GetItemInt(kWidthEdit));
    m_nHeight = DialogInt(GetItemInt(kHeightEdit));
    m_message = GetItemText(kMessageEdit);
    m_nStation = DialogInt(GetItemInt(kStationEdit));
    if (const platform::gui::ComboBox* pop = GetCombo(kPopCombo))
        m_nPopPeriod = PeriodSeconds(pop->GetCurSel());
}

int CDlgWarn::Refusal(int& field) const
{
    if (m_name.empty()) {
        field = kNameEdit;
        return kStrNameEmpty;
    }
    if (m_nWidth <= 0 || m_nWidth > m_panelWidth) {
        field = kWidthEdit;
        return kStrBadWidth;
    }
    if (m_nHeight <= 0 || m_nHeight > m_panelHeight) {
        field = kHeightEdit;
        return kStrBadHeight;
    }
    field = 0;
    return 0;
}

void CDlgWarn::OnOK()
{
    ReadFields();
    int field = 0;
    if (const int refusal = Refusal(field)) {
        platform::gui::MessageBox(platform::res::ResString(refusal), platform::res::ResString(kStrNewScreen),
                                  platform::gui::prompt_style::IconStop);
        if (platform::gui::Control* control = GetControl(field))
            control->SetFocus();
        return;
    }
    EndDialog(platform::gui::result::Ok);
}
