#include "outside/addrpane/CAddrpaneCommon.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "outside/propsy/CProperty.h"
#include "outside/propsy/PageTemplate.h"
#include "platform/Text.h"
#include "platform/gui/Prompt.h"

namespace {

using Group = CAddrpaneCommon::Group;

// The position every caller gives item 0; the template is laid out from it.
constexpr int kOriginX = 20;
constexpr int kOriginY = 10;

// Labels of the control groups.
constexpr int kIdUnitTypeLabel = 1201;
constexpr int kIdMemoryLabel = 1202;
constexpr int kIdObjectLabel = 1203;
constexpr int kIdStationLabel = 1205;
constexpr int kIdVirStationLabel = 1206;
constexpr int kIdDataTypeLabel = 1207;
constexpr int kIdRegNumberLabel = 1208;
constexpr int kIdSetDataLabel = 1209;

constexpr int kMaxStation = 255;
constexpr int kMaxRegNumber = 65535;

const char* const kUnitTypeNames[] = {"Bit", "Word", "Words"};
const std::pair<uint8_t, const char*> kDataTypeNames[] = {
    {1, "Bit"}, {2, "Byte"}, {4, "Word"}, {8, "Double word"}, {16, "Block"}};

platform::res::DialogTemplate AddrpaneTemplate()
{
    using C = CAddrpaneCommon;
    propsy::TemplateBuilder b(C::kDialogId, "Address", 250, 156);
    b.Static(kIdUnitTypeLabel, "Kind", 20, 12, 42, 8).DropList(C::kIdUnitType, 65, 10, 80, 60);
    b.Static(kIdMemoryLabel, "Memory", 20, 30, 42, 8).DropList(C::kIdMemory, 65, 28, 120, 60);
    b.Static(kIdObjectLabel, "Object", 20, 48, 42, 8).DropList(C::kIdObject, 65, 46, 80, 100);
    b.Static(C::kIdSummary, {}, 150, 48, 95, 8);
    for (int k = 0; k < C::kMaxFields; ++k) {
        const int x = k % 2 == 0 ? 20 : 125;
        const int y = 64 + (k / 2) * 16;
        b.Static(C::kIdFieldLabel + k, {}, x, y + 2, 43, 8).Edit(C::kIdField + k, x + 45, y, 55, 12);
    }
    b.Static(kIdStationLabel, "Station", 20, 100, 42, 8).Edit(C::kIdStation, 65, 98, 30, 12);
    b.Static(kIdVirStationLabel, "Virtual station", 105, 100, 60, 8).Edit(C::kIdVirStation, 170, 98, 30, 12);
    b.Static(kIdDataTypeLabel, "Data type", 20, 118, 42, 8).DropList(C::kIdDataType, 65, 116, 80, 80);
    b.Static(kIdRegNumberLabel, "Count", 155, 118, 30, 8).Edit(C::kIdRegNumber, 190, 116, 35, 12);
    b.Static(kIdSetDataLabel, "Value", 20, 136, 42, 8).Edit(C::kIdSetData, 65, 134, 160, 12);
    return b.Template();
}

std::string Name(const devopt::DeviceObjectEntry& entry)
{
    return std::string(entry.record.name, strnlen(entry.record.name, sizeof entry.record.name));
}

std::string Prefix(const devopt::DeviceFieldRecord& field)
{
    return std::string(field.prefix, strnlen(field.prefix, sizeof field.prefix));
}

// A field value in the field's radix, as the user types it.
std::string FieldText(uint32_t value, uint32_t radix)
{
    char text[16];
    std::snprintf(text, sizeof text, radix == 8 ? "%o" : radix == 16 ? "%x" : "%u", static_cast<unsigned>(value));
    return text;
}

// The typed text as a number in `radix`; false when it is not one.
bool ParseNumber(const std::string& text, int radix, long long* out)
{
    const char* begin = text.c_str();
    while (*begin == ' ')
        ++begin;
    if (!*begin)
        return false;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(begin, &end, radix);
    while (end && *end == ' ')
        ++end;
    if (errno != 0 || !end || *end)
        return false;
    *out = v;
    return true;
}

uint8_t LowestDataType(uint8_t types)
{
    return static_cast<uint8_t>(types & -types);
}

} // namespace

std::string AddrpaneAddressText(const devopt::DeviceObjectEntry& entry, const std::vector<uint32_t>& fields)
{
    std::string text = Name(entry);
    for (size_t i = 0; i < fields.size() && i < entry.fields.size(); ++i) {
        const devopt::DeviceFieldRecord& field = entry.fields[i];
        const std::string prefix = Prefix(field);
        char piece[64];
        if (field.radix == 8)
            std::snprintf(piece, sizeof piece, "%s%o", prefix.c_str(), static_cast<unsigned>(fields[i]));
        else if (field.radix == 10)
            std::snprintf(piece, sizeof piece, "%s%d", prefix.c_str(), static_cast<int>(fields[i]));
        else if (field.radix == 16)
            std::snprintf(piece, sizeof piece, "%s%x", prefix.c_str(), static_cast<unsigned>(fields[i]));
        else
            continue;
        text += piece;
    }
    return text;
}

CAddrpaneCommon::CAddrpaneCommon(std::string deviceIniPath, std::string panelFolder)
    : PropertyPage(AddrpaneTemplate()), m_deviceIniPath(std::move(deviceIniPath)),
      m_panelFolder(std::move(panelFolder))
{
}

CAddrpaneCommon::~CAddrpaneCommon() = default;

// ---- What the callers give --------------------------------------------------------------

int CAddrpaneCommon::AddItem(int x, int y)
{
    Item item;
    item.x = x;
    item.y = y;
    m_items.push_back(std::move(item));
    return static_cast<int>(m_items.size()) - 1;
}

CAddrpaneCommon::Item* CAddrpaneCommon::ItemAt(int item)
{
    return item >= 0 && item < static_cast<int>(m_items.size()) ? &m_items[item] : nullptr;
}

int CAddrpaneCommon::AddGroup(int item, Group group)
{
    Item* it = ItemAt(item);
    if (!it)
        return -1;
    it->groups.push_back(group);
    return item;
}

int CAddrpaneCommon::AddUnitType(int item) { return AddGroup(item, Group::UnitType); }
int CAddrpaneCommon::AddStation(int item) { return AddGroup(item, Group::Station); }
int CAddrpaneCommon::AddObject(int item) { return AddGroup(item, Group::Object); }
int CAddrpaneCommon::AddDataType(int item) { return AddGroup(item, Group::DataType); }
int CAddrpaneCommon::AddRegNumber(int item) { return AddGroup(item, Group::RegNumber); }
int CAddrpaneCommon::AddSetData(int item) { return AddGroup(item, Group::SetData); }

int CAddrpaneCommon::SetVar(int item, CUnitVar* var)
{
    Item* it = ItemAt(item);
    if (!it)
        return -1;
    it->var = var;
    return item;
}

int CAddrpaneCommon::ItemNoObjNO(int item)
{
    Item* it = ItemAt(item);
    if (!it)
        return -1;
    it->noObjectNumber = true;
    return item;
}

bool CAddrpaneCommon::IsBound() const
{
    return m_bound;
}

bool CAddrpaneCommon::Shows(Group group) const
{
    return !m_items.empty() && std::find(m_items[0].groups.begin(), m_items[0].groups.end(), group)
                                   != m_items[0].groups.end();
}

// ---- Tables -------------------------------------------------------------------------------------

const devopt::DeviceObjectList* CAddrpaneCommon::Table(AddrpaneTable table) const
{
    SheetHost* host = CProperty::HostOf(*this);
    return host ? host->AddressTable(table) : nullptr;
}

const devopt::DeviceObjectList* CAddrpaneCommon::CurrentTable() const
{
    if (m_edit.IsOut == 0)
        return Table(AddrpaneTable::Panel);
    return Table(m_edit.ComNO == 1 ? AddrpaneTable::Main : AddrpaneTable::Slave);
}

const devopt::DeviceObjectEntry* CAddrpaneCommon::CurrentObject() const
{
    const devopt::DeviceObjectList* table = CurrentTable();
    if (!table)
        return nullptr;
    for (const devopt::DeviceObjectEntry& e : *table)
        if (e.record.unitType == m_edit.UnitType && e.record.objectId == m_edit.ObjectType)
            return &e;
    return nullptr;
}

// ---- Showing the address ------------------------------------------------------------------------

bool CAddrpaneCommon::OnInitDialog()
{
    PlaceControls();
    SheetHost* host = CProperty::HostOf(*this);
    std::optional<AddrpaneAddress> read;
    if (host && !m_items.empty() && m_items[0].var)
        read = host->ReadAddress(*m_items[0].var);
    m_bound = read.has_value();
    if (m_bound)
        m_edit = std::move(*read);
    ShowGroups();
    FillAll();
    OnSelChange(kIdUnitType, [this] { OnUnitTypeChosen(); });
    OnSelChange(kIdMemory, [this] { OnMemoryChosen(); });
    OnSelChange(kIdObject, [this] { OnObjectChosen(); });
    OnSelChange(kIdDataType, [this] {
        const int sel = GetCombo(kIdDataType)->GetCurSel();
        if (sel != platform::gui::kNoItem)
            m_edit.DataType = static_cast<uint8_t>(GetCombo(kIdDataType)->GetItemData(sel));
        Edited();
    });
    for (int k = 0; k < kMaxFields; ++k)
        OnChange(kIdField + k, [this, k] { OnFieldTyped(k); });
    for (int id : {kIdStation, kIdVirStation, kIdRegNumber, kIdSetData})
        OnChange(id, [this] { Edited(); });
    return true;
}

void CAddrpaneCommon::PlaceControls()
{
    if (m_items.empty() || (m_items[0].x == kOriginX && m_items[0].y == kOriginY))
        return;
    const int dx = m_items[0].x - kOriginX;
    const int dy = m_items[0].y - kOriginY;
    for (platform::gui::Control* c : Controls()) {
        const platform::res::DialogControl& s = c->Template();
        c->Move(MapDialogRect({s.x + dx, s.y + dy, s.x + dx + s.cx, s.y + dy + s.cy}));
    }
}

void CAddrpaneCommon::ShowGroups()
{
    const std::pair<Group, std::vector<int>> groups[] = {
        {Group::UnitType, {kIdUnitTypeLabel, kIdUnitType}},
        {Group::Station, {kIdStationLabel, kIdStation, kIdVirStationLabel, kIdVirStation}},
        {Group::Object, {kIdMemoryLabel, kIdMemory, kIdObjectLabel, kIdObject, kIdSummary}},
        {Group::DataType, {kIdDataTypeLabel, kIdDataType}},
        {Group::RegNumber, {kIdRegNumberLabel, kIdRegNumber}},
        {Group::SetData, {kIdSetDataLabel, kIdSetData}},
    };
    for (const auto& [group, ids] : groups)
        for (int id : ids)
            ShowItem(id, Shows(group));
}

void CAddrpaneCommon::FillAll()
{
    m_filling = true;
    platform::gui::ComboBox* kinds = GetCombo(kIdUnitType);
    kinds->ResetContent();
    for (const char* name : kUnitTypeNames)
        kinds->AddString(name);
    kinds->SetCurSel(m_edit.UnitType < 3 ? m_edit.UnitType : platform::gui::kNoItem);
    FillMemory();
    FillObjects();
    FillFields();
    FillDataTypes();
    SetItemInt(kIdStation, m_edit.StationNO);
    SetItemInt(kIdVirStation, m_edit.VirStaNO);
    SetItemInt(kIdRegNumber, m_edit.RegNumber);
    SetItemText(kIdSetData, m_edit.value);
    EnableStation();
    UpdateSummary();
    m_filling = false;
}

void CAddrpaneCommon::FillMemory()
{
    platform::gui::ComboBox* memory = GetCombo(kIdMemory);
    memory->ResetContent();
    auto add = [&](const char* text, int data) { memory->SetItemData(memory->AddString(text), data); };
    add("Panel memory", kMemoryPanel);
    add("PLC port device", kMemoryMain);
    const devopt::DeviceObjectList* slave = Table(AddrpaneTable::Slave);
    const bool onSlave = m_edit.IsOut == 1 && m_edit.ComNO == 0;
    if ((slave && !slave->empty()) || onSlave)
        add("Download port device", kMemorySlave);
    const int current = m_edit.IsOut == 0 ? kMemoryPanel : m_edit.ComNO == 1 ? kMemoryMain : kMemorySlave;
    for (int i = 0; i < memory->GetCount(); ++i)
        if (memory->GetItemData(i) == current)
            memory->SetCurSel(i);
}

void CAddrpaneCommon::FillObjects()
{
    platform::gui::ComboBox* objects = GetCombo(kIdObject);
    objects->ResetContent();
    if (const devopt::DeviceObjectList* table = CurrentTable()) {
        for (const devopt::DeviceObjectEntry& e : *table) {
            if (e.record.unitType != m_edit.UnitType)
                continue;
            const int i = objects->AddString(platform::GbkToUtf8(Name(e)));
            objects->SetItemData(i, e.record.objectId);
            if (e.record.objectId == m_edit.ObjectType)
                objects->SetCurSel(i);
        }
    }
}

void CAddrpaneCommon::FillFields()
{
    const devopt::DeviceObjectEntry* entry = CurrentObject();
    for (int k = 0; k < kMaxFields; ++k) {
        const bool shown = Shows(Group::Object) && entry && k < static_cast<int>(entry->fields.size())
                           && k < static_cast<int>(m_edit.SegValue.size());
        ShowItem(kIdFieldLabel + k, shown);
        ShowItem(kIdField + k, shown);
        if (!shown)
            continue;
        const devopt::DeviceFieldRecord& field = entry->fields[k];
        const char* radix = field.radix == 8 ? " (oct)" : field.radix == 16 ? " (hex)" : "";
        const std::string prefix = Prefix(field);
        SetItemText(kIdFieldLabel + k, (prefix.empty() ? "Field " + std::to_string(k + 1) : prefix) + radix);
        SetItemText(kIdField + k, FieldText(m_edit.SegValue[k], field.radix));
    }
}

void CAddrpaneCommon::FillDataTypes()
{
    platform::gui::ComboBox* types = GetCombo(kIdDataType);
    types->ResetContent();
    const devopt::DeviceObjectEntry* entry = CurrentObject();
    // A bit address is a bit; a register takes what its object allows.
    const uint8_t allowed = m_edit.UnitType == 0 ? 1 : entry ? entry->record.dataTypes : m_edit.DataType;
    for (const auto& [type, name] : kDataTypeNames) {
        if (!(allowed & type))
            continue;
        const int i = types->AddString(name);
        types->SetItemData(i, type);
        if (type == m_edit.DataType)
            types->SetCurSel(i);
    }
}

void CAddrpaneCommon::UpdateSummary()
{
    const devopt::DeviceObjectEntry* entry = CurrentObject();
    SetItemText(kIdSummary, entry ? platform::GbkToUtf8(AddrpaneAddressText(*entry, m_edit.SegValue)) : std::string());
}

void CAddrpaneCommon::EnableStation()
{
    EnableItem(kIdStation, m_edit.IsOut == 1);
    EnableItem(kIdVirStation, m_edit.IsOut == 1);
}

// ---- The user's choices -----------------------------------------------------------------------

void CAddrpaneCommon::Edited()
{
    if (!m_filling)
        SetModified();
}

const devopt::DeviceObjectEntry* CAddrpaneCommon::FirstObjectOfKind() const
{
    if (const devopt::DeviceObjectList* table = CurrentTable())
        for (const devopt::DeviceObjectEntry& e : *table)
            if (e.record.unitType == m_edit.UnitType)
                return &e;
    return nullptr;
}

// The object becomes the address's; its fields keep their values where they
// still exist, and the data type becomes one the object allows.
void CAddrpaneCommon::TakeObject(const devopt::DeviceObjectEntry* entry)
{
    if (!entry)
        return;
    m_edit.ObjectType = entry->record.objectId;
    m_edit.SegValue.resize(entry->fields.size(), 0);
    const uint8_t allowed = m_edit.UnitType == 0 ? 1 : entry->record.dataTypes;
    if (!(allowed & m_edit.DataType))
        m_edit.DataType = LowestDataType(allowed) ? LowestDataType(allowed) : m_edit.DataType;
}

void CAddrpaneCommon::OnUnitTypeChosen()
{
    const int sel = GetCombo(kIdUnitType)->GetCurSel();
    if (sel == platform::gui::kNoItem)
        return;
    m_edit.UnitType = static_cast<uint8_t>(sel);
    std::fill(m_edit.SegValue.begin(), m_edit.SegValue.end(), 0);
    TakeObject(FirstObjectOfKind());
    FillAll();
    Edited();
}

void CAddrpaneCommon::OnMemoryChosen()
{
    platform::gui::ComboBox* memory = GetCombo(kIdMemory);
    const int sel = memory->GetCurSel();
    if (sel == platform::gui::kNoItem)
        return;
    const intptr_t data = memory->GetItemData(sel);
    m_edit.IsOut = data == kMemoryPanel ? 0 : 1;
    if (data != kMemoryPanel)
        m_edit.ComNO = data == kMemoryMain ? 1 : 0;
    std::fill(m_edit.SegValue.begin(), m_edit.SegValue.end(), 0);
    TakeObject(FirstObjectOfKind());
    FillAll();
    Edited();
}

void CAddrpaneCommon::OnObjectChosen()
{
    platform::gui::ComboBox* objects = GetCombo(kIdObject);
    const int sel = objects->GetCurSel();
    if (sel == platform::gui::kNoItem)
        return;
    m_edit.ObjectType = static_cast<uint8_t>(objects->GetItemData(sel));
    TakeObject(CurrentObject());
    FillAll();
    Edited();
}

void CAddrpaneCommon::OnFieldTyped(int k)
{
    const devopt::DeviceObjectEntry* entry = CurrentObject();
    long long v = 0;
    if (entry && k < static_cast<int>(m_edit.SegValue.size()) && k < static_cast<int>(entry->fields.size())
        && ParseNumber(GetItemText(kIdField + k), static_cast<int>(entry->fields[k].radix), &v) && v >= 0
        && v <= 0xFFFFFFFFll)
        m_edit.SegValue[k] = static_cast<uint32_t>(v);
    UpdateSummary();
    Edited();
}

// ---- Checking and writing back ---------------------------------------------------------------------

bool CAddrpaneCommon::Collect(bool tell)
{
    auto refuse = [&](int id, const std::string& text) {
        if (tell) {
            platform::gui::MessageBox(text, {}, platform::gui::prompt_style::IconWarning);
            if (platform::gui::Control* c = GetControl(id))
                c->SetFocus();
        }
        return false;
    };
    auto number = [&](int id, int radix, long long low, long long high, const std::string& what, long long* out) {
        if (ParseNumber(GetItemText(id), radix, out) && *out >= low && *out <= high)
            return true;
        return refuse(id, what + " must be a number from " + std::to_string(low) + " to " + std::to_string(high)
                              + ".");
    };
    long long v = 0;
    if (Shows(Group::Object)) {
        const devopt::DeviceObjectEntry* entry = CurrentObject();
        if (!entry)
            return refuse(kIdObject, "Choose an object for the address.");
        for (int k = 0; k < kMaxFields && k < static_cast<int>(entry->fields.size())
                        && k < static_cast<int>(m_edit.SegValue.size());
             ++k) {
            const devopt::DeviceFieldRecord& field = entry->fields[k];
            const int radix = static_cast<int>(field.radix);
            if (!ParseNumber(GetItemText(kIdField + k), radix, &v) || v < field.lowerIndex || v > field.upperIndex)
                return refuse(kIdField + k, "The address field " + std::to_string(k + 1) + " must lie from "
                                                + FieldText(field.lowerIndex, field.radix) + " to "
                                                + FieldText(field.upperIndex, field.radix) + ".");
            m_edit.SegValue[k] = static_cast<uint32_t>(v);
        }
    }
    if (Shows(Group::Station) && m_edit.IsOut == 1) {
        if (!number(kIdStation, 10, 0, kMaxStation, "The station", &v))
            return false;
        m_edit.StationNO = static_cast<int>(v);
        if (!number(kIdVirStation, 10, 0, kMaxStation, "The virtual station", &v))
            return false;
        m_edit.VirStaNO = static_cast<int>(v);
    }
    if (Shows(Group::RegNumber)) {
        if (!number(kIdRegNumber, 10, 0, kMaxRegNumber, "The register count", &v))
            return false;
        m_edit.RegNumber = static_cast<int>(v);
    }
    if (Shows(Group::SetData))
        m_edit.value = GetItemText(kIdSetData);
    return true;
}

bool CAddrpaneCommon::OnKillActive()
{
    return !IsBound() || Collect(true);
}

bool CAddrpaneCommon::OnApply()
{
    if (!IsBound())
        return true;
    if (!Collect(true))
        return false;
    if (SheetHost* host = CProperty::HostOf(*this))
        host->WriteAddress(*m_items[0].var, m_edit);
    SetModified(false);
    return true;
}
