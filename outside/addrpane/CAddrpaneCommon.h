// CAddrpaneCommon: the PLC address page. It is made with the main device's
// ini path and the panel folder; the callers then start item 0 at a dialog
// position (AddItem), choose the control groups it shows, in their order
// (unit type, station, object, data type, register count, the value a write
// part writes) and bind the variable part whose address the item edits
// (SetVar). The page edits that part's address in place on OK or Apply.
//
// This holds what the callers give the page; the page's controls come with
// the address editor. Until then the page shows what it was given and
// writes nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/gui/PropertySheet.h"

class CUnitVar;

class CAddrpaneCommon : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 30700;
    static constexpr int kIdSummary = 1001;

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

    bool OnInitDialog() override;
    bool OnApply() override { return true; }

private:
    int AddGroup(int item, Group group);
    Item* ItemAt(int item);

    std::string m_deviceIniPath;
    std::string m_panelFolder;
    std::vector<Item> m_items;
};
