// CSubvarixCommon: the sub-variable page of containers (group, if, switch,
// key). AddUnit collects the variable parts inside a container; the page
// lists them by name and address and lets the user type a new address for
// each. The sheet's host finds the variable parts, names them and, on OK or
// Apply, sets every address the user changed, checked against the project's
// device tables; a refused address keeps the page open.
// Cancel writes nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/gui/PropertySheet.h"
#include "platform/Export.h"

VELT_API_BEGIN

class CUnit;
class SheetHost;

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

    SheetHost& Host() const;
    int Selected() const;
    void ShowSelected();
    void AddressTyped();

    std::string m_deviceIniPath;
    std::string m_panelFolder;
    std::vector<Var> m_vars;
};

VELT_API_END
