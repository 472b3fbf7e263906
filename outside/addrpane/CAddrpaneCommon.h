// CAddrpaneCommon: the PLC address page. It is made with the main device's
// ini path and the panel folder; the callers then start item 0 at a dialog
// position (AddItem), choose the control groups it shows, in their order
// (unit type, station, object, data type, register count, the value a write
// part writes) and bind the variable part whose address the item edits
// (SetVar). The page edits that part's address in place on OK or Apply.
//
// The page reaches the part only through the sheet's host: it reads the
// address into a working copy when it is shown, offers the objects of the
// device-object tables the host gives (panel memory, the PLC port's device,
// the download port's device), checks what the user types, and hands the
// edited address back through the host on OK or Apply. On a sheet whose host
// cannot read the address, or without a part, the page shows its controls
// empty and writes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "outside/devopt/DeviceObject.h"
#include "outside/propsy/SheetHost.h"
#include "platform/gui/PropertySheet.h"
#include "platform/Export.h"

VELT_API_BEGIN

class CUnitVar;

// The address fields the page edits and the tables it offers.
using AddrpaneAddress = SheetAddress;
using AddrpaneTable = SheetTable;

class CAddrpaneCommon : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 30700;
    static constexpr int kIdSummary = 1001;   // the address as text
    static constexpr int kIdUnitType = 1101;  // bit, word, words
    static constexpr int kIdMemory = 1102;    // panel memory or a device
    static constexpr int kIdObject = 1103;    // the objects of that kind
    static constexpr int kIdStation = 1105;
    static constexpr int kIdVirStation = 1106;
    static constexpr int kIdDataType = 1107;
    static constexpr int kIdRegNumber = 1108;
    static constexpr int kIdSetData = 1109;
    static constexpr int kIdField = 1110;     // 1110 + k: field k (k < kMaxFields)
    static constexpr int kIdFieldLabel = 1120;
    static constexpr int kMaxFields = 4;

    // Items of the memory list, as their item data.
    static constexpr int kMemoryPanel = 0;
    static constexpr int kMemoryMain = 1;
    static constexpr int kMemorySlave = 2;

    // What an item shows, in the order the groups were added.
    enum class Group { UnitType, Station, Object, DataType, RegNumber, SetData };

    struct Item {
        int x = 0;
        int y = 0;
        std::vector<Group> groups;
        CUnitVar* var = nullptr;
        bool noObjectNumber = false; // ItemNoObjNO was called for the item
    };

    CAddrpaneCommon(std::string deviceIniPath, std::string panelFolder);
    ~CAddrpaneCommon() override;

    // Starts the next item at (x, y) of the page's dialog; its index.
    int AddItem(int x, int y);
    // The control groups of item `item`; each answers the item's index, or
    // -1 for an item that was not started.
    int AddUnitType(int item);
    int AddStation(int item);
    int AddObject(int item);
    int AddDataType(int item);
    int AddRegNumber(int item);
    int AddSetData(int item);
    // Binds the variable part whose address item `item` edits.
    int SetVar(int item, CUnitVar* var);
    // Called after SetVar by the Replace dialog.
    int ItemNoObjNO(int item);

    const std::vector<Item>& Items() const { return m_items; }
    const std::string& DeviceIniPath() const { return m_deviceIniPath; }
    const std::string& PanelFolder() const { return m_panelFolder; }
    // The address as the page holds it now (item 0).
    const AddrpaneAddress& EditedAddress() const { return m_edit; }

    bool OnInitDialog() override;
    // The typed values must be numbers in their ranges; a wrong one is shown
    // and keeps the page.
    bool OnKillActive() override;
    // Hands the edited address to the part of item 0.
    bool OnApply() override;

private:
    int AddGroup(int item, Group group);
    Item* ItemAt(int item);
    bool IsBound() const;
    bool Shows(Group group) const;

    const devopt::DeviceObjectList* Table(AddrpaneTable table) const;
    const devopt::DeviceObjectList* CurrentTable() const;
    const devopt::DeviceObjectEntry* CurrentObject() const;
    // The first object of the address's kind in the address's table.
    const devopt::DeviceObjectEntry* FirstObjectOfKind() const;

    void PlaceControls();
    void ShowGroups();
    void FillAll();
    void FillMemory();
    void FillObjects();
    void FillFields();
    void FillDataTypes();
    void UpdateSummary();
    void EnableStation();

    void OnUnitTypeChosen();
    void OnMemoryChosen();
    void OnObjectChosen();
    void OnFieldTyped(int k);
    void TakeObject(const devopt::DeviceObjectEntry* entry);
    void Edited();
    // Reads the typed values into the working copy; false (and, with
    // `tell`, a message) when one is not a number in its range.
    bool Collect(bool tell);

    std::string m_deviceIniPath;
    std::string m_panelFolder;
    std::vector<Item> m_items;
    AddrpaneAddress m_edit;
    bool m_filling = false;
    bool m_bound = false; // the host read the address of item 0
};

// The address as text: the object's name and each field's prefix and value
// in the field's radix (octal, decimal, lower-case hexadecimal).
std::string AddrpaneAddressText(const devopt::DeviceObjectEntry& entry, const std::vector<uint32_t>& fields);

VELT_API_END
