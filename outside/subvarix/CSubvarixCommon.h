// CSubvarixCommon: the sub-variable page of containers (group, if, switch,
// key). AddUnit collects the variable parts inside a container; the page
// lists them by name and address and lets the user type a new address for
// each. On OK or Apply every address the user changed is handed to its
// variable part through the access the editor registers, which checks it
// against the device and writes it; a refused address keeps the page open.
// Cancel writes nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/gui/PropertySheet.h"

class CUnit;

// How the page finds and edits the variable parts; the editor registers it once.
struct SubvarixVarAccess {
    // Appends the variable parts inside the container, in order.
    std::function<void(CUnit& container, std::vector<CUnit*>& out)> collect;
    // The name and the address text shown for a variable part.
    std::function<std::string(const CUnit& var)> name;
    std::function<std::string(const CUnit& var)> address;
    // Sets the address from its text, checked against the main device's ini
    // file and the panel folder; false (the part untouched) when refused.
    std::function<bool(CUnit& var, const std::string& text, const std::string& deviceIniPath,
                       const std::string& panelFolder)>
        setAddress;
};
void SetSubvarixVarAccess(SubvarixVarAccess access);

class CSubvarixCommon : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 30400;
    static constexpr int kIdVars = 1001;    // list view: name, address
    static constexpr int kIdAddress = 1002; // the chosen variable's address

    CSubvarixCommon(std::string deviceIniPath, std::string panelFolder);
    ~CSubvarixCommon() override;

    // Collects the variable parts inside the container; the number found.
    int AddUnit(CUnit* part);
    int GetVarCount() const { return static_cast<int>(m_vars.size()); }

    bool OnInitDialog() override;
    bool OnApply() override;

private:
    struct Var {
        CUnit* unit = nullptr;
        std::string shown;  // the address text as read
        std::string edited; // the address text the user typed
    };

    int Selected() const;
    void ShowSelected();
    void AddressTyped();

    std::string m_deviceIniPath;
    std::string m_panelFolder;
    std::vector<Var> m_vars;
};
