/*
 * Moves an alarm window's settings between the public members and the dialog's controls. The
 * trigger's object is picked in a combo whose item data packs the device flag and the object
 * number; a choice is unpacked into the members, and the Devopt library then fills the field
 * controls to suit. OK reads the plain controls into the members, checks them there, and only then
 * asks Devopt for the field values, so the members count as the result only once the dialog has
 * ended with Ok.
 */
#include "editor/shell/DlgWarn.h"

#include <algorithm>

#include "common/records/AddressBlock.h"
#include "editor/panel/DeviceObjects.h"
#include "editor/shell/DialogInt.h"
#include "platform/Library.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Prompt.h"
#include "platform/resources/ResourceModule.h"

namespace {

// An object combo item's data: the device flag and the object number.
constexpr intptr_t kDeviceBit = 0x100;

// Device object 5 packs to 0x105 and panel object 5 to 0x005; the number is cut to its low 8 bits
// so that it cannot run into the flag.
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

// A stored 300 gives index 5; 7 is not in the table and gives 0, the choice without repeat.
int CDlgWarn::PeriodIndex(int seconds)
{
    const int* end = kPeriodSeconds + kPeriods;
    const int* found = std::find(kPeriodSeconds, end, seconds);
    return found == end ? 0 : static_cast<int>(found - kPeriodSeconds);
}

int CDlgWarn::PeriodSeconds(int index)
{
    // A negative index, as from a combo without a choice, gives 0 seconds.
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
    // FillObjects has selected the stored object if the list holds it. Otherwise nothing is
    // selected, the register stays as handed over and the field controls are not initialised.
    if (TakeObject())
        if (auto* init = Devopt<devopt::InitObjectValueFn>(devopt::kInitObjectValue))
            init(this, kFieldEdit, kFieldCombo, &m_tables->mainObjects, &m_tables->panelObjects, m_bDevice,
                 m_nObject, kUnitBit, m_nField1, m_nField2, 0);
    EnableItem(kStationEdit, m_bDevice && m_tables && m_tables->defaultStationNo != -1);
    return true;
}

// A non-null result means that m_tables is set, which the callers rely on when they pass its lists
// without a test of their own.
template <class F> F* CDlgWarn::Devopt(const char* entry) const
{
    return m_tables && m_tables->devopt ? m_tables->devopt->Function<F>(entry) : nullptr;
}

const devopt::DeviceObjectList& CDlgWarn::ObjectsOfRegister() const
{
    return m_bDevice ? m_tables->mainObjects : m_tables->panelObjects;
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
            // The record's name may fill its array without a terminating zero, so the length is
            // bounded by the array size.
            const int at = combo->AddString(std::string(e.record.name, strnlen(e.record.name, sizeof e.record.name)));
            combo->SetItemData(at, ObjectData(device, e.record.objectId));
            if (ObjectData(device, e.record.objectId) == current)
                combo->SetCurSel(at);
        }
}

bool CDlgWarn::TakeObject()
{
    const platform::gui::ComboBox* combo = GetCombo(kObjectCombo);
    if (!combo || combo->GetCurSel() < 0)
        return false;
    const intptr_t data = combo->GetItemData(combo->GetCurSel());
    m_bDevice = (data & kDeviceBit) != 0;
    m_nObject = static_cast<int>(data & 0xFF);
    return true;
}

// Devopt refills the field controls for the new object. The station is
// given only for a device register, and only when the project configures a
// default station.
void CDlgWarn::ObjectChosen()
{
    if (TakeObject())
        if (auto* change = Devopt<devopt::ChangeVarItemFn>(devopt::kChangeVarItem))
            change(this, kFieldEdit, kFieldCombo, &ObjectsOfRegister(), m_nObject, kUnitBit);
    EnableItem(kStationEdit, m_bDevice && m_tables && m_tables->defaultStationNo != -1);
}

bool CDlgWarn::ReadFieldControls(int& field)
{
    auto* read = Devopt<devopt::FieldCtrlToArrayFn>(devopt::kFieldCtrlToArray);
    if (!read)
        return true; // the register keeps its values
    uint16_t values[2] = {};
    int bad = 0;
    // A negative count means a bad field, whose control id comes back in bad; otherwise it is the
    // number of values read. With a count of 1 the second field becomes kNoField.
    const int count = read(this, kFieldEdit, kFieldCombo, &m_tables->mainObjects, &m_tables->panelObjects, m_bDevice,
                           m_nObject, kUnitBit, values, 2, &bad);
    if (count < 0) {
        field = bad;
        return false;
    }
    if (count == 0)
        return true; // an object without fields
    m_nField1 = values[0];
    m_nField2 = count >= 2 ? values[1] : kNoField;
    return true;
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

// The first failing check wins, in the order name, width, height. A size equal to the panel's
// passes: on a panel 800 wide, 800 is accepted and 801 refused.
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
    const int refusal = Refusal(field);
    // Skipped when the plain values are refused, so that field keeps the control Refusal chose and
    // the register's field values stay unchanged.
    const bool fieldsRead = refusal == 0 && ReadFieldControls(field);
    if (refusal || !fieldsRead) {
        platform::gui::MessageBox(refusal ? platform::res::ResString(refusal) : std::string(kBadFieldText),
                                  platform::res::ResString(kStrNewScreen), platform::gui::prompt_style::IconStop);
        if (platform::gui::Control* control = GetControl(field))
            control->SetFocus();
        return;
    }
    EndDialog(platform::gui::result::Ok);
}
