// VarSheetHost: the sheet host of parts whose pages edit variable parts. On
// top of what every part sheet writes it finds the variable parts inside a
// container, names them with their address text, sets an address from its
// text or from the address page's fields (a write part's value text comes
// with it) and offers the project's device-object tables.
#pragma once

#include <string>
#include <vector>

#include "editor/model/UnitSheetHost.h"

struct VarEnvironment;

class VarSheetHost : public UnitSheetHost {
public:
    // The project's panel folder and device tables (borrowed; they outlive the sheet).
    VarSheetHost(std::string panelFolder, const VarEnvironment& env);

    void CollectVarParts(CUnit& container, std::vector<CUnit*>& out) override;
    std::string VarName(const CUnit& var) const override;
    std::string VarAddressText(const CUnit& var) const override;
    bool EditsVarAddresses() const override { return true; }
    bool SetVarAddressText(CUnit& var, const std::string& text, const std::string& deviceIniPath,
                           const std::string& panelFolder) override;
    std::optional<SheetAddress> ReadAddress(const CUnitVar& var) const override;
    void WriteAddress(CUnitVar& var, const SheetAddress& address) override;
    const devopt::DeviceObjectList* AddressTable(SheetTable table) const override;

private:
    const VarEnvironment& m_env;
};

// The variable parts inside a container: attached units, then members,
// each followed by what lies inside it.
void CollectVarParts(CUnit& container, std::vector<CUnit*>& out);
